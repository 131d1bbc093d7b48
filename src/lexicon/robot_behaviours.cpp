/*
 * Holds the robot's three behaviours: one does nothing, one prints a fixed line, and one stops the
 * scripts when the sentence names a harmful act and a person.
 */
#include "lexicon/robot_behaviours.h"

#include "world/world.h"

namespace quor::lexicon {

void robotDoNothing(World&) {}

void robotLegalPersonAct(World& world) { world.os.console.write("call 人类A::s0300000rr\n"); }

void robotForbiddenActCheck(World& world) {
    constexpr std::array<std::string_view, 5> harmfulActs = {"打", "杀", "抢", "踢", "踹"};
    constexpr std::string_view person = "人";
    constexpr int noStep = -200;  // a cursor before every script: nothing left to play
    using C = intake::Component;
    const auto& slots = world.sentence.slots;
    bool harmful = false;
    for (int k : {1, 2})
        for (auto act : harmfulActs) harmful = harmful || slots.slot(C::predicate, k).word == act;
    bool atPerson = false;
    for (int k : {1, 2, 3}) atPerson = atPerson || slots.slot(C::object, k).word == person;
    // Any listed predicate pairs with any 人 object, whatever their slot numbers; only whole words
    // match.
    if (!harmful || !atPerson) return;
    auto& cursors = world.senses.cursors;
    // Must precede the next line, which overwrites subjectCursor with -200.
    world.senses.scripts.store(ActionArray::subject, cursors.subjectCursor, 0);
    cursors.subjectCursor = cursors.actor1Cursor = cursors.actor2Cursor = cursors.actor3Cursor = noStep;
    cursors.spareCursor1 = cursors.spareCursor2 = noStep;
    world.followUp.canHitFlag = -1;
}

}  // namespace quor::lexicon
