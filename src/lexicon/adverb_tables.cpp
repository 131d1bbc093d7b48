// The adverb, preposition and conjunction tables (d, pba, pbei, cc): test lines, the tube
// figure's slow motion, the walk target of a 把 sentence, and the clause-link labels of
// the actors. p and c register nothing.
#include <algorithm>

#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

void setSlowMotion(World& world) { world.senses.slowMotionValue = 150; }
void printBa(World& world) { printLine(world, "把"); }
void printBei(World& world) { printLine(world, "被"); }
// Both coordinates are replaced together. Of the 把 rows only the one with digits 00500000 comes
// here.
void setBaObjectTarget(World& world) { world.senses.objectTarget = {260, 700}; }
// Only ever raises the flag; no handler in these tables puts it back to 0.
void setFollowActor1(World& world) { world.senses.followActor1Flag = 1; }

// What a conjunction leaves in an actor's clause-link slot.
struct ClauseLink {
    ClauseLinkSlotId slot;
    // An array and not a pointer, because a template argument may not point to a string literal. A
    // mark that does not fit with its closing zero fails to compile, and a shorter one is padded
    // with zeros.
    char mark[clauseLinkMarkBytes];
    // In the rows below the level equals the last sense digit of the key: 或者 with digits 00000003
    // gives level 3.
    int level;
    // Follows the slot in the rows below: 1 for a, 2 for b, 3 for c.
    int value;
};

// Each distinct link makes its own plain function taking only the world, so a row can name it just
// as it names printBa, with no data to pass along.
template <ClauseLink link>
void fillClauseLink(World& world) {
    ClauseLinkSlot& slot = world.senses.clauseLink(link.slot);
    // The full width is copied, padding included, so a short mark leaves nothing of a longer one
    // before it. The last conjunction to fill a slot wins: 因为 and then 不仅 leave "->" in slot a.
    std::copy_n(link.mark, clauseLinkMarkBytes, slot.mark.begin());
    slot.level = link.level;
    slot.value = link.value;
}

constexpr ClauseLinkSlotId A = ClauseLinkSlotId::a, B = ClauseLinkSlotId::b, C = ClauseLinkSlotId::c;

constexpr SenseEffect printsBei{printBei, "prints \"被\""};

// A key is the whole tagged word without its "$": the word, "_ss", eight sense digits and the tag.
// The same word with other digits is another key and needs its own row.
constexpr SenseRow dRows[] = {
    {"都_ss00500000d", testLineSevenNines},
    {"很_ss00600000d", testLineSevenNines},
    {"能_ss15000520d", doesNothing},
    {"狠狠_ss15000410d", doesNothing},
    {"分别_ss15000410d", doesNothing},
    {"最_ss14000520d", doesNothing},
    {"已经_ss15000020d", doesNothing},
    {"慢慢_ss00500400d", {setSlowMotion, "sets the tube figure's slow motion to 150 frames"}},
};

constexpr SenseRow pbaRows[] = {
    {"把_ss00100000pba", {printBa, "prints \"把\""}},
    {"把_ss00500600pba", doesNothing},
    {"把_ss00500000pba", {setBaObjectTarget, "sets the walk target of the subject and actors to (260, 700)"}},
    {"把_ss00500400pba", doesNothing},
    {"把_ss00500500pba", doesNothing},
    {"把_ss00500700pba", doesNothing},
};

// These keys differ only in their sixth sense digit, 4 to 7, and share one effect.
constexpr SenseRow pbeiRows[] = {
    {"被_ss00500700pbei", printsBei},
    {"被_ss00500500pbei", printsBei},
    {"被_ss00500400pbei", printsBei},
    {"被_ss00500600pbei", printsBei},
};

// slot | mark | level | value
constexpr SenseRow ccRows[] = {
    {"因为_ss00000002cc",
     {fillClauseLink<ClauseLink{A, "●", 2, 1}>, "fills clause label a (●, level 2, value 1), which no scene draws"}},
    {"并且_ss00000002cc",
     {fillClauseLink<ClauseLink{B, "||", 2, 2}>, "fills clause label b (||, level 2, value 2), which 他's actor 1 and 2 scenes draw"}},
    {"所以_ss00000001cc",
     {fillClauseLink<ClauseLink{C, "▲", 1, 3}>, "fills clause label c (▲, level 1, value 3), which 他's actor 3 scene draws"}},
    {"和_ss00000000cc", {setFollowActor1, "sets the flag by which some subject scenes follow actor 1's script"}},
    {"不仅_ss00000002cc",
     {fillClauseLink<ClauseLink{A, "->", 2, 1}>, "fills clause label a (->, level 2, value 1), which no scene draws"}},
    {"而且_ss00000001cc",
     {fillClauseLink<ClauseLink{C, "->", 1, 3}>, "fills clause label c (->, level 1, value 3), which 他's actor 3 scene draws"}},
    {"或者_ss00000001cc",
     {fillClauseLink<ClauseLink{A, "㈩", 1, 1}>, "fills clause label a (㈩, level 1, value 1), which no scene draws"}},
    {"或者_ss00000002cc",
     {fillClauseLink<ClauseLink{B, "㈩", 2, 2}>, "fills clause label b (㈩, level 2, value 2), which 他's actor 1 and 2 scenes draw"}},
    {"或者_ss00000003cc",
     {fillClauseLink<ClauseLink{C, "㈩", 3, 3}>, "fills clause label c (㈩, level 3, value 3), which 他's actor 3 scene draws"}},
    {"但是_ss00000001cc",
     {fillClauseLink<ClauseLink{C, "丁", 1, 3}>, "fills clause label c (丁, level 1, value 3), which 他's actor 3 scene draws"}},
    {"或者_ss00000000cc", doesNothing},
    {"所以_ss00000000cc", doesNothing},
};

// Pairs each table's tag with its rows, whose keys end in that same tag. A new row array is handed
// out only once it is listed here.
constexpr TableRows tables[] = {
    {senseTable("d"), dRows},
    {senseTable("pba"), pbaRows},
    {senseTable("pbei"), pbeiRows},
    {senseTable("cc"), ccRows},
};

}  // namespace

// The span views the constant array above, which lasts for the whole run, so callers may keep it
// and own nothing.
std::span<const TableRows> adverbSenseTables() { return tables; }

}  // namespace quor::lexicon
