/*
 * Sends the current token to the sense table that belongs to its tag. The route is looked up first
 * from the tag letter and the whole tag, and a token without a route has no effect here. It reads
 * the intake's current token, which must be set before the call.
 */
#include "analysis/word_actions.h"

#include <array>

#include "world/world.h"

namespace quor::analysis {
namespace {

struct TagGroup {
    std::string_view letter;
    std::array<std::string_view, 16> members;  // in the order they are tried
};

// The groups in the order they are tried; inside a group the bare letter comes last.
constexpr std::array<TagGroup, 22> tagGroups = {{
    {"r", {"rr", "rz", "rzt", "rzs", "rzv", "ry", "ryt", "rys", "ryv", "rg", "r"}},
    {"n", {"nr", "nr1", "nr2", "nrj", "nrf", "ns", "nsf", "nt", "nz", "nl", "ng", "nw", "n"}},
    {"t", {"tg", "t"}},
    {"s", {"s"}},
    {"f", {"f"}},
    {"v", {"vd", "vn", "vshi", "vyou", "vf", "vx", "vi", "vl", "vg", "v"}},
    {"a", {"ad", "an", "al", "ag", "a"}},
    {"b", {"bl", "b"}},
    {"z", {"z"}},
    {"m", {"mq", "m"}},
    {"q", {"qv", "qt", "q"}},
    {"d", {"d"}},
    {"p", {"pba", "pbei", "p"}},
    {"c", {"cc", "c"}},
    {"u", {"uzhe", "ule", "uguo", "ude1", "ude2", "ude3", "usuo", "udeng", "uyy", "udh", "uls", "uzhi", "ulian", "u"}},
    {"e", {"e"}},
    {"y", {"y"}},
    {"o", {"o"}},
    {"h", {"h"}},
    {"k", {"k"}},
    {"x", {"xx", "xu", "URL", "x"}},
    {"w", {"wkz", "wky", "wyz", "wyy", "wj", "ww", "wt", "wd", "wf", "wn", "wm", "ws", "wp", "wb", "wh", "w"}},
}};

}  // namespace

std::optional<lexicon::SenseTableId> routeByPosTag(std::string_view tagLetter, std::string_view tag) {
    for (const auto& group : tagGroups) {
        if (group.letter != tagLetter) continue;
        // Shorter groups leave empty places in the array; skipping them keeps an empty tag from
        // matching one.
        for (const auto member : group.members)
            if (!member.empty() && member == tag) return lexicon::findSenseTable(tag);
        // Each letter has one group, so no later group could match: letter "a" with tag "adj" ends
        // here.
        return std::nullopt;
    }
    return std::nullopt;
}

void runWordAction(World& world) {
    const auto& cur = world.intake.current;
    const auto table = routeByPosTag(cur.tagLetter, cur.tag);
    if (!table) return;
    lexicon::dispatchSense(world, *table, cur.token);
    // Must follow the dispatch, or a handler's own numeral value would win.
    if (cur.tag == measureTag) world.senses.numeralValue = measureCount;
}

}  // namespace quor::analysis
