/*
 * Goes through the sentence's word slots by component and dispatches each token to the sense table
 * of its tag. Predicates are handled once, ahead of the repeated passes over adverbials,
 * complements, subjects and objects. The choice of a route is kept apart from its effects: one
 * function only compares tags, the other dispatches and writes echoes. The slots must already be
 * filled, and the sum of four cursors is stored at the end.
 */
#include "dialogue/acting.h"

#include <array>
#include <span>
#include <string>

#include "lexicon/sense_tables.h"
#include "world/world.h"

namespace quor::dialogue {
namespace {

using intake::Component;

// The tag classes in the order they are tried; inside a class the tags in the order they
// are tried. Each tag's route goes to the sense table of that same tag (n: the scene table).
struct TagClass {
    // The position of a tag matters only at the end of its list, because an open last route
    // returns that entry for tags that match nothing else.
    std::string_view letter;
    std::span<const std::string_view> tags;
};
constexpr std::string_view rTags[] = {"rr", "rz", "rzt", "rzs", "rzv", "ry", "ryt", "rys", "ryv", "rg", "r"};
constexpr std::string_view nTags[] = {"nr", "nr1", "nr2", "nrj", "nrf", "ns", "nsf", "nt", "nz", "nl", "ng", "nw", "n"};
constexpr std::string_view tTags[] = {"t", "tg"};
constexpr std::string_view sTags[] = {"s"};
constexpr std::string_view fTags[] = {"f"};
constexpr std::string_view vTags[] = {"vd", "vn", "vshi", "vyou", "vf", "vx", "vi", "vl", "vg", "v"};
constexpr std::string_view aTags[] = {"ad", "an", "al", "ag", "a"};
constexpr std::string_view mTags[] = {"mq", "m"};
constexpr std::string_view qTags[] = {"qv", "qt", "q"};
constexpr std::string_view eTags[] = {"e"};
constexpr std::string_view yTags[] = {"y"};
constexpr std::string_view xTags[] = {"xx", "xu", "x"};
// Letters without a class here, such as "d" or "p", get no route, so words with those tags are
// passed over unless the verb fallback applies.
constexpr std::array<TagClass, 12> tagClasses = {{
    {"r", rTags}, {"n", nTags}, {"t", tTags}, {"s", sTags}, {"f", fTags}, {"v", vTags},
    {"a", aTags}, {"m", mTags}, {"q", qTags}, {"e", eTags}, {"y", yTags}, {"x", xTags},
}};

int componentCode(ActedComponent c) {
    switch (c) {
        case ActedComponent::predicate: return Component::predicate;
        case ActedComponent::adverbial: return Component::adverbial;
        case ActedComponent::complement: return Component::complement;
        case ActedComponent::subject: return Component::subject;
        case ActedComponent::object: return Component::object;
    }
    return Component::none;
}

// Classes whose last route takes every tag of its letter that no earlier route took.
bool lastRouteIsOpen(ActedComponent c, int k, std::string_view letter) {
    // For these three components the first item needs an exact tag. From item 2 on, an unlisted
    // tag with letter "a" goes to table "a", while an unlisted "v" tag still gets no route.
    const bool middleList =
        c == ActedComponent::adverbial || c == ActedComponent::complement || c == ActedComponent::subject;
    if (middleList && k >= 2) return letter == "a" || letter == "x";
    // For objects only item 8 is open, and for other letters: an unlisted "n" tag there goes to
    // "n", but in item 7 it is dropped.
    if (c == ActedComponent::object && k == 8) return letter == "r" || letter == "n";
    return false;
}

// Tokens the predicate items write after some of their routes.
enum class EchoText { predicateSlot1, predicateSlot2, lastToken };
// The item range includes both ends, and the tags are compared with the route taken, not with the
// word's own tag.
struct PredicateEcho {
    int fromItem, toItem;
    bool firstSentenceOnly;
    std::span<const std::string_view> afterTags;
    EchoText text;
};
constexpr std::string_view vEcho[] = {"v"};
constexpr std::string_view rrEcho[] = {"rr"};
constexpr std::string_view otherPronounEcho[] = {"rz", "rzt", "rzs", "rzv", "ry", "ryt", "rys", "ryv", "rg", "r"};
constexpr std::string_view numeralEcho[] = {"mq", "m"};
// The ranges don't overlap, so at most one entry fits an item; item 3 has none. An "rz" route in
// item 4 writes the token of predicate item 1, and a numeral in items 5 to 8 writes the intake's
// current token.
constexpr PredicateEcho predicateEchoes[] = {
    {1, 1, true, vEcho, EchoText::predicateSlot1},
    {2, 2, false, rrEcho, EchoText::predicateSlot2},
    {4, 4, false, otherPronounEcho, EchoText::predicateSlot1},
    {5, 8, false, numeralEcho, EchoText::lastToken},
};

void echoAfterPredicateRoute(World& world, int k, std::string_view routedTag) {
    const bool first = world.intake.book.firstSentence;
    for (const auto& echo : predicateEchoes) {
        if (k < echo.fromItem || k > echo.toItem || (echo.firstSentenceOnly && !first)) continue;
        for (const auto tag : echo.afterTags) {
            if (tag != routedTag) continue;
            const std::string text = echo.text == EchoText::predicateSlot1   ? world.sentence.slots.slot(Component::predicate, 1).token
                                     : echo.text == EchoText::predicateSlot2 ? world.sentence.slots.slot(Component::predicate, 2).token
                                                                             : world.intake.current.token;
            world.os.console.write(text);
            return;
        }
    }
}

void routeList(World& world, ActedComponent c) {
    const int count = world.sentence.slots.of(componentCode(c)).count;
    // The count can exceed the number of slots, so the loop is bounded by the slots. It was read
    // before the first dispatch, so the number of items stays fixed for the whole list.
    for (int k = 1; k <= analysis::slotsPerComponent; ++k)
        if (count >= k) routeWordByTag(world, c, k);
}

struct Banner {
    std::string_view first, later;
};
constexpr Banner predicateBanner{"NNNNNNNNNNN-----------过滤谓语结束------------NNNNNNNNNNNN", "NNNNN---过滤谓语结束---NNNNN"};
constexpr Banner subjectBanner{"----过滤主语结束----", "-过滤主语结束--"};
constexpr Banner objectBanner{"NNNNNNNNNNN---------过滤宾语结束--------", "----过滤宾语结束----"};

void printBanner(World& world, const Banner& banner) {
    world.os.console.write(world.intake.book.firstSentence ? banner.first : banner.later);
}

}  // namespace

std::optional<std::string_view> actingRoute(ActedComponent c, int k, std::string_view letter, std::string_view tag) {
    for (const auto& tagClass : tagClasses) {
        if (tagClass.letter != letter) continue;
        for (std::size_t i = 0; i < tagClass.tags.size(); ++i) {
            const bool last = i + 1 == tagClass.tags.size();
            // The result points into the constant tag lists, so it stays valid after the caller's
            // tag is gone.
            if (tagClass.tags[i] == tag || (last && lastRouteIsOpen(c, k, letter))) return tagClass.tags[i];
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string_view> routeWordByTag(World& world, ActedComponent c, int k) {
    const auto& slots = world.sentence.slots.of(componentCode(c));
    // Items count from 1, so k must lie between 1 and the number of slots; 0 would wrap round to a
    // huge index.
    const auto row = static_cast<std::size_t>(k - 1);
    const std::string& letter = slots.tagLetters[row];
    // Copied, so the handler's argument doesn't change if the slot is rewritten during the
    // dispatch.
    const std::string token = slots.slots[row].token;

    const std::optional<std::string_view> routed = actingRoute(c, k, letter, slots.tags[row]);
    if (routed) {
        // The lookup result is dereferenced directly, so every tag added to the lists above needs
        // a sense table.
        lexicon::dispatchSense(world, *lexicon::findSenseTable(*routed), token);
        if (c == ActedComponent::predicate) echoAfterPredicateRoute(world, k, *routed);
    } else if (const auto& fallback = unroutedVerbFallback;
               c == fallback.component && k == fallback.item && letter == fallback.tagLetter &&
               !world.intake.book.firstSentence && world.intake.current.tag == fallback.lastTokenTag) {
        // Dispatches the intake's current token rather than the item's own. The function still
        // returns an empty route in this case.
        lexicon::dispatchSense(world, *lexicon::findSenseTable(fallback.table), world.intake.current.token);
    }
    return routed;
}

void actSentence(World& world) {
    auto& state = world.speechActing;
    routeList(world, ActedComponent::predicate);
    printBanner(world, predicateBanner);
    state.actingRounds = actingPassCount;
    // The counter lives in the world and is read again before each pass, so anything that changes
    // it during a dispatch changes the number of passes left. The subject banner is written in
    // every pass, the object banner once after the last.
    while (state.actingRounds != 0) {
        routeList(world, ActedComponent::adverbial);
        routeList(world, ActedComponent::complement);
        routeList(world, ActedComponent::subject);
        printBanner(world, subjectBanner);
        routeList(world, ActedComponent::object);
        --state.actingRounds;
    }
    printBanner(world, objectBanner);
    const auto& cursors = world.senses.cursors;
    // Summed after the last pass, so it reflects where the dispatches left the cursors: 1, 0, 2
    // and 0 give 3.
    world.sentence.plus0 = cursors.subjectCursor + cursors.actor1Cursor + cursors.actor2Cursor + cursors.actor3Cursor;
    world.os.console.printf("-------plus0-------%d", world.sentence.plus0);
}

}  // namespace quor::dialogue
