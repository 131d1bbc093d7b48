/*
 * Checks the robot's methods, which are found by name in robotMethods, and the check that halts
 * the action scripts when the sentence holds a harmful act against a person. The check reads the
 * sentence slots and leaves its verdict in the cursors and canHitFlag.
 */
#include "lexicon/robot_behaviours.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using quor::testing::TestWorld;
using C = intake::Component;

TEST(Robot, TheMethodTableHoldsItsThreeBehavioursAndNothingRunsThem) {
    TestWorld t;
    // An unknown name gives an empty RobotMethod, which must not be called.
    const auto named = [](std::string_view name) {
        for (const auto& row : robotMethods)
            if (row.name == name) return row.method;
        return RobotMethod{};
    };
    EXPECT_EQ(named("机器人::非法行为"), &robotForbiddenActCheck);
    ASSERT_NE(named("机器人::s0100000rr"), nullptr);
    EXPECT_EQ(t.log(), "");
    named("机器人::行为法人")(t.world);
    EXPECT_EQ(t.log(), "call 人类A::s0300000rr\n");
}

TEST(Robot, TheForbiddenActCheckStopsEveryScriptOnlyForAHarmfulActAtAPerson) {
    struct Case { const char* predicate; int predicateSlot; const char* object; int objectSlot; bool stops; };
    // A stop needs the verb, the object and both slots to fit: predicate slot 3 and object slot 4
    // let the same words pass.
    const Case cases[] = {
        {"打", 1, "人", 1, true}, {"踹", 2, "人", 3, true}, {"打", 3, "人", 1, false},
        {"打", 1, "人", 4, false}, {"拿", 1, "人", 1, false}, {"打", 1, "苹果", 1, false},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.world.sentence.slots.slot(C::predicate, c.predicateSlot).word = c.predicate;
        t.world.sentence.slots.slot(C::object, c.objectSlot).word = c.object;
        t.world.senses.scripts.store(ActionArray::subject, 0, 41);
        robotForbiddenActCheck(t.world);
        const auto& cursors = t.world.senses.cursors;
        EXPECT_EQ(cursors.subjectCursor, c.stops ? -200 : 0) << c.predicate << c.object;
        // Only the subject's script was given an entry, yet the stop must reach the third actor's
        // cursor too.
        EXPECT_EQ(cursors.actor3Cursor, c.stops ? -200 : 0);
        EXPECT_EQ(t.world.followUp.canHitFlag, c.stops ? -1 : 0);
    }
}

}  // namespace
}  // namespace quor::lexicon
