// The pronoun tables: rr acts the personal pronouns and kinship words out through their
// scenes, ry the question words; rz, rzt, rzs, rzv, ryt, rys, ryv and rg hold only the five
// test entries.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

// Not the flag that 几 raises as a numeral: 几_ss14000520ry sets howManyFlag here, while
// 几_ss14000520m sets howManyNumeralFlag and a count of 2.
void setHowManyFlag(World& world) { world.senses.howManyFlag = 1; }

// The same word reaches different scenes through its digits: 我_ss11000410rr plays sceneIActor1,
// 我_ss11000420rr sceneIActor2 and 我_ss11000430rr sceneIActor3. The rows are in no sorted order and
// need none, because the table is filled into a map; a new key may go anywhere as long as it is
// not a repeat. Three senses, one of 她 and two of 他, are known without a scene.
constexpr SenseRow rrRows[] = {
    {"她_ss00310600rr", scene("sceneSheVerbObject06")},
    {"她_ss00310500rr", scene("sceneSheVerbObject05")},
    {"她_ss00310400rr", scene("sceneSheVerbObject04")},
    {"她_ss00310401rr", scene("sceneSheVerbObject0401")},
    {"它_ss00310000rr", scene("sceneItDrink")},
    {"她_ss00500500rr", doesNothing},
    {"她_ss00300500rr", scene("sceneSheGiveObject05")},
    {"她_ss00100500rr", scene("sceneSheSubject05")},
    {"他_ss00100500rr", scene("sceneHeSubject05")},
    {"他_ss00100700rr", scene("sceneHeSubject07")},
    {"你_ss00100600rr", scene("sceneYouSubject06")},
    {"我_ss00100400rr", scene("sceneISubject04")},
    {"我_ss00100600rr", scene("sceneISubject06")},
    {"我_ss00100700rr", scene("sceneISubject07")},
    {"他_ss00100400rr", scene("sceneHeSubject04")},
    {"他_ss00310400rr", scene("sceneHeVerbObject04")},
    {"他_ss00310700rr", scene("sceneHeVerbObject07")},
    {"他_ss20100300rr", doesNothing},
    {"爷爷_ss00100500rr", scene("sceneGrandpaSubject05")},
    {"父亲_ss00100500rr", scene("sceneFatherSubject05")},
    {"我_ss11000410rr", scene("sceneIActor1")},
    {"我_ss11000430rr", scene("sceneIActor3")},
    {"我_ss11000420rr", scene("sceneIActor2")},
    {"他_ss11000430rr", scene("sceneHeActor3")},
    {"他_ss11000420rr", scene("sceneHeActor2")},
    {"他_ss11000410rr", scene("sceneHeActor1")},
    {"她_ss00300401rr", scene("sceneSheGiveObject0401")},
    {"她_ss11000410rr", scene("sceneSheActor1")},
    {"我_ss00310400rr", scene("sceneIVerbObject04")},
    {"你_ss00100400rr", scene("sceneYouSubject04")},
    {"他_ss20100700rr", doesNothing},
};

// 什么 has two spellings of key: 什么s00400500ry, without the underscore, prints a test line, while
// 什么_ss00300500ry plays a scene. 几 is the one question word here that sets a flag and plays no
// scene.
constexpr SenseRow ryRows[] = {
    {"fun1", testLine1},
    {"fun2", testLine2},
    {"fun3", testLine3},
    {"什么s00400500ry", testLineEights},
    {"什么_ss00300500ry", scene("sceneWhatObject")},
    {"啥_ss00300500ry", scene("sceneWhatColloquialObject")},
    {"谁_ss00100500ry", scene("sceneWho")},
    {"几_ss14000520ry", {setHowManyFlag, "sets the how-many flag of the counting answers"}},
};

// Eight tags point at the same testEntries array, so an edit to that array shows in all of them;
// rr is the one table here without the fun keys.
constexpr TableRows tables[] = {
    {senseTable("rr"), rrRows},
    {senseTable("rz"), testEntries},
    {senseTable("rzt"), testEntries},
    {senseTable("rzs"), testEntries},
    {senseTable("rzv"), testEntries},
    {senseTable("ry"), ryRows},
    {senseTable("ryt"), testEntries},
    {senseTable("rys"), testEntries},
    {senseTable("ryv"), testEntries},
    {senseTable("rg"), testEntries},
};

}  // namespace

std::span<const TableRows> pronounSenseTables() { return tables; }

}  // namespace quor::lexicon
