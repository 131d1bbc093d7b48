// The stick-figure subject scenes of 他, 你, 我 and noun A: the members, every code as a
// row, the hand positions of the arm codes, the holds, scripts and budget; their walks are
// in stick_subject_walks_test.cpp.
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/actor_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// The name must be known to findScene, since its result is used without a check.
int spentOf(SceneFixture& f, const char* scene) {
    return f.scene.budgetSpent[static_cast<std::size_t>(*findScene(scene))];
}

// A file position of 0,0 makes each member fall back to its own default place. Code 30 then
// separates the members: those that close a script consume it and lower figureShown, while the
// others stall and touch neither the cursor nor the flag.
TEST(StickSubjects, MembersStandAtTheirDefaultAndOnlyThreeOfThemCloseAScript) {
    struct Member {
        const char* name;
        Scene scene;
        ScreenPoint standsAt;
        bool closes;
    };
    const Member members[] = {
        {"他 (04)", sceneHeSubject04, {1000, 700}, true}, {"他 (05)", sceneHeSubject05, {500, 700}, false},
        {"他 (07)", sceneHeSubject07, {1000, 700}, true}, {"你 (06)", sceneYouSubject06, {1000, 700}, false},
        {"我 (04)", sceneISubject04, {1000, 700}, true},  {"noun A", scenePersonASubject, {1000, 700}, true},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        SceneFixture f;
        f.subjectFile("0,0,");
        f.script(&ActionScripts::subjectActions, {30});
        // Raised first, so that both outcomes can be seen: lowered by a closing member, kept by
        // the rest.
        f.scene.flags.figureShown = 1;
        // Called directly and not through play, because the strokes are of no interest here.
        m.scene(f.world);
        EXPECT_EQ(f.scene.subjectPos, m.standsAt);
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, m.closes ? 1 : 0);
        EXPECT_EQ(f.scene.flags.figureShown, m.closes ? 0 : 1);
        // Set by every member, even when the code in the script is not one it handles.
        EXPECT_EQ(f.scene.walk.walkStep, 20);
        EXPECT_EQ(f.sync(), "0");
    }
}

// Each row plays one code with the state that earlier codes or other scenes would have left, so
// the rows can be read and changed independently. Rows in pairs show what a code does with
// figureShown up and with it down.
TEST(StickSubjects, He04EveryCodeAsARow) {
    constexpr ScreenPoint fig{300, 700}, beyond{380, 400};
    // The target lies on the figure's own line, y = 700, so the expected poses all stay at that
    // height.
    const auto atObjectLine = [](SceneFixture& f) { f.world.senses.objectTarget = {160, 700}; };
    const auto shown = [=](SceneFixture& f) {
        atObjectLine(f);
        f.scene.flags.figureShown = 1;
    };
    // Gives the walk end without the object's turn: figureShown stays down, so the code draws its
    // new pose without taking the previous one away.
    const auto standing = [](SceneFixture& f) { f.scene.subjectWalkEnd = {300, 700}; };
    const auto shownAtSecond = [](SceneFixture& f) {
        f.scene.flags.figureShown = 1;
        f.scene.actor2ObjectPos = {300, 400};
    };
    // Returns a check for a given flag value. v is copied into the inner lambda because that runs
    // later, when v itself no longer exists.
    const auto flagIs = [](int v) { return [=](SceneFixture& f) { EXPECT_EQ(f.scene.flags.figureShown, v); }; };
    // With the turn, codes 3 to 5 repeat the previous pose and then draw the next. Codes 31 and 33
    // draw the same pointing figure, but 31 needs the flag and lowers it, to take the figure away,
    // whereas 33 draws whatever the flag says and leaves it as it was.
    const std::vector<CodeCase> cases = {
        {"0 is a quiet step", [](SceneFixture&) {}, 0, {},
         [](SceneFixture& f) { EXPECT_EQ(spentOf(f, "sceneHeSubject04"), 1); }},
        {"2 bends at the walk end", shown, 2, {stick(arrivalPose, fig)},
         [](SceneFixture& f) {
             // The walk end agrees with the place where the bend is drawn, so the following codes
             // find the figure there.
             EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{300, 700}));
             EXPECT_EQ(f.scene.flags.figureShown, 0);
         }},
        {"3 after the object's turn erases the bend and grasps", shown, 3,
         {stick(arrivalPose, fig), stick(bowPose, fig)}, [](SceneFixture& f) { expectHands(f, {272, 723}, {336, 676}); }},
        {"3 without the turn grasps over the bend", standing, 3, {stick(bowPose, fig)},
         [](SceneFixture& f) { expectHands(f, {272, 723}, {336, 676}); }},
        {"4 lowers arm 2 and keeps the left hand",
         [=](SceneFixture& f) {
             shown(f);
             // A marker no arm position would give. It has to survive code 4, which publishes the
             // right hand alone.
             f.world.followUp.leftHandPos = {1, 1};
         },
         4, {stick(bowPose, fig), stick(bowArmsDownPose, fig)}, [](SceneFixture& f) { expectHands(f, {1, 1}, {336, 676}); }},
        {"5 straightens up", shown, 5, {stick(bowArmsDownPose, fig), stick(armBackPose, fig)},
         [](SceneFixture& f) { expectHands(f, {291, 727}, {320, 704}); }},
        {"5 without the turn publishes nothing", standing, 5, {stick(armBackPose, fig)},
         [](SceneFixture& f) { expectHands(f, {}, {}); }},
        {"6 takes the figure away", shown, 6, {stick(armBackPose, fig)},
         [](SceneFixture& f) { expectHands(f, {298, 727}, {328, 713}); }},
        {"6 without the turn draws nothing", standing, 6, {}},
        {"7 flashes the standing figure", shown, 7, {stick(standingPose, fig), stick(standingPose, fig)}, flagIs(0)},
        {"8 stands and records the spot", shown, 8, {stick(standingPose, fig)},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.actor2WalkEnd, (ScreenPoint{300, 700})); }},
        {"9 takes the standing figure away and hands over the carry",
         [=](SceneFixture& f) {
             standing(f);
             f.scene.flags.figureShown = 1;
             // The span that code 9 must copy into the carry; the check below expects the same 37
             // there.
             f.scene.walk.walkSpan = 37;
         },
         9, {stick(standingPose, fig)},
         [](SceneFixture& f) {
             EXPECT_EQ(f.scene.carry.carryStart, 8);
             EXPECT_EQ(f.scene.carry.carrySpan, 37);
             EXPECT_EQ(f.scene.carry.carryStride, 20);
         }},
        {"11 clears the three flags when the give flag is 1",
         [](SceneFixture& f) { f.scene.flags.poseDrawnFlag2 = 1; }, 11, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.flags.poseDrawnFlag2, 0); }},
        {"12 reaches out beyond the second target", shownAtSecond, 12, {stick(heldFigurePose, beyond)}, flagIs(0)},
        {"12 does not answer the give flag alone", [](SceneFixture& f) { f.scene.flags.poseDrawnFlag2 = 1; }, 12, {},
         [](SceneFixture& f) { EXPECT_EQ(f.scene.flags.poseDrawnFlag2, 1); }},
        {"13 publishes the hands at the second target",
         [](SceneFixture& f) {
             // Code 13 answers to either giving flag: this row raises poseDrawnFlag2, the next one
             // poseDrawnFlag. The next row has no second target, so its hands are measured from
             // (0, 0) and come out as (-87, -25) and (-1, 33).
             f.scene.flags.poseDrawnFlag2 = 1;
             f.scene.actor2ObjectPos = {300, 400};
         },
         13, {}, [](SceneFixture& f) { expectHands(f, {212, 374}, {298, 433}); }},
        {"13 without a second target", [](SceneFixture& f) { f.scene.flags.poseDrawnFlag = 1; }, 13, {},
         [](SceneFixture& f) { expectHands(f, {-87, -25}, {-1, 33}); }},
        {"14 draws the arm back", shownAtSecond, 14,
         {stick(heldFigurePose, beyond), stick(halfReachPose, beyond), stick(halfReachPose, beyond),
          stick(halfReachPose, beyond)}},
        {"19 hands the turn back", shown, 19, {}, flagIs(0)},
        {"20 hands the turn back", shown, 20, {}, flagIs(0)},
        {"30 clears figureShown", shown, 30, {}, flagIs(0)},
        {"31 takes the pointing figure away", shown, 31, {stick(heldFigurePose, fig)}, flagIs(0)},
        {"32 without the turn draws nothing", [](SceneFixture&) {}, 32, {}},
        {"33 points whatever the flag", shown, 33, {stick(heldFigurePose, fig)}, flagIs(1)},
        {"15 is not handled", shown, 15, {},
         [](SceneFixture& f) {
             // A code that is not handled costs nothing: neither the cursor nor the budget moves,
             // so the scene can wait on it for any number of steps.
             EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0);
             EXPECT_EQ(spentOf(f, "sceneHeSubject04"), 0);
         }},
        {"a negative code is not handled", shown, -1, {},
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.subjectCursor, 0); }},
    };
    playCodeCases(sceneHeSubject04, &ActionScripts::subjectActions, "300,700,", cases);
}

// 我 (04) holds its left hand one less in x than the other members here at codes 3, 5 and 6, and
// one less in y at code 3. These are the numbers the rows of 他 (04) expect as well, so the two
// share one arm and the rest another.
TEST(StickSubjects, TheLeftArmOfTheGraspDependsOnTheMember) {
    struct Hands {
        const char* name;
        Scene scene;
        ScreenPoint code3, code5, code6;
    };
    const Hands members[] = {
        {"他 (05)", sceneHeSubject05, {273, 724}, {292, 727}, {299, 727}},
        {"他 (07)", sceneHeSubject07, {273, 724}, {292, 727}, {299, 727}},
        {"你 (06)", sceneYouSubject06, {273, 724}, {292, 727}, {299, 727}},
        {"noun A", scenePersonASubject, {273, 724}, {292, 727}, {299, 727}},
        {"我 (04)", sceneISubject04, {272, 723}, {291, 727}, {298, 727}},
    };
    for (const Hands& m : members) {
        SCOPED_TRACE(m.name);
        SceneFixture f;
        f.subjectFile("300,700,");
        f.world.senses.objectTarget = {160, 700};
        f.script(&ActionScripts::subjectActions, {3, 5, 6});
        // The order of this list has to match the codes 3, 5, 6 in the script, since each pass
        // plays the next one.
        for (const ScreenPoint left : {m.code3, m.code5, m.code6}) {
            // Raised before every step, because code 5 publishes no hands without the turn and an
            // earlier code may have lowered the flag.
            f.scene.flags.figureShown = 1;
            m.scene(f.world);
            EXPECT_EQ(f.world.followUp.leftHandPos, left);
        }
    }
}

// The two holds work differently by member. An answer hold of 1 stops 他 (04) with its pointing
// figure, while the step hold does not stop it at all; 他 (05) and noun A do stop at the step hold
// and show a tick.
TEST(StickSubjects, TheHoldsDrawTheirMarkAndKeepTheCursor) {
    struct Case {
        const char* name;
        Scene scene;
        int poseHold, stepHold;
        std::vector<Drawing> drawn;
        int cursor;
    };
    const Case cases[] = {
        {"他 (04) held by the answer", sceneHeSubject04, 1, 0, {stick(heldFigurePose, {400, 700})}, 0},
        {"他 (04) plays past the step hold", sceneHeSubject04, 0, 1, {stick(heldFigurePose, {400, 700})}, 1},
        {"他 (05) held by the step hold", sceneHeSubject05, 0, 1, {tick({300, 700})}, 0},
        {"noun A held by the step hold", scenePersonASubject, 0, 1, {tick({300, 700})}, 0},
        {"a hold of 2 draws nothing", sceneISubject04, 2, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        // The pointing figure follows this position, while the tick of the step hold is expected
        // at (300, 700) whatever the file says.
        f.subjectFile("400,700,");
        f.scene.holds.answerFigureHold = c.poseHold;
        f.scene.holds.subjectStepHold = c.stepHold;
        f.script(&ActionScripts::subjectActions, {33});
        EXPECT_EQ(f.play(c.scene), strokesOf(c.drawn));
        // Needed beside the drawing: 他 (04) draws the same figure when held and when it plays code
        // 33, and only the cursor, 0 or 1, tells the two apart.
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, c.cursor);
        EXPECT_EQ(f.sync(), "0");
    }
}

// The same script ends at different places. 他 (05) does not handle 30 and stays at index 9, while
// 他 (04) consumes it and stops at index 10, on code 40.
TEST(StickSubjects, ScriptsStopAtTheFirstCodeAMemberDoesNotHandle) {
    // 拿 with punctuation mode 0: 0-8, then 30.
    for (const auto& [scene, end] : {std::pair<Scene, int>{sceneHeSubject05, 9}, {sceneHeSubject04, 10}}) {
        SceneFixture f;
        f.script(&ActionScripts::subjectActions, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30, 40});
        // Twelve calls for eleven codes, so the cursor stops because of the code it meets and not
        // because the calls ran out.
        for (int i = 0; i < 12; ++i) scene(f.world);
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, end);
    }
    // 翻 in 我 (04) without the object's turn: only code 33 draws.
    SceneFixture f;
    f.subjectFile("400,700,");
    f.script(&ActionScripts::subjectActions, {31, 32, 33});
    EXPECT_TRUE(f.play(sceneISubject04).empty());
    EXPECT_TRUE(f.play(sceneISubject04).empty());
    EXPECT_EQ(f.play(sceneISubject04), strokesOf({stick(heldFigurePose, {400, 700})}));
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 3);
    // The two silent steps are paid for like the one that draws, which makes 3.
    EXPECT_EQ(spentOf(f, "sceneISubject04"), 3);
}

// Once the budget is spent a step no longer draws or touches figureShown, but it still moves the
// cursor. Otherwise the script would stay at the same code for good.
TEST(StickSubjects, ASpentBudgetStillAdvancesAndCodes3And7StillCount) {
    for (const int code : {1, 2, 3, 4, 7}) {
        SceneFixture f;
        f.world.senses.actionCountOn = 1;
        f.scene.flags.figureShown = 1;
        f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneHeSubject07"))] = 20;
        f.script(&ActionScripts::subjectActions, {code});
        EXPECT_TRUE(f.play(sceneHeSubject07).empty()) << code;
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, 1);
        // The two comparisons bind tighter than the question mark, so codes 3 and 7 expect 1 and
        // the other three expect 0.
        EXPECT_EQ(f.scene.book.actionCount, code == 3 || code == 7 ? 1 : 0) << code;
        EXPECT_EQ(f.scene.flags.figureShown, 1);
    }
}

TEST(StickSubjects, TheMembersOwnCodes) {
    const auto shown = [](SceneFixture& f) { f.scene.flags.figureShown = 1; };
    const auto none = [](SceneFixture&) {};
    const std::vector<SceneCodeCase> cases = {
        {"他 (07) shows the sprite", sceneHeSubject07, none, 0, {sprite(standingPose, {260, 700})}},
        {"他 (07) swaps the sprite for the bar-dot", sceneHeSubject07, none, 33,
         {sprite(standingPose, {260, 700}), barDot({280, 700}, 1.5f)}},
        {"我 (04) blinks the pointing figure", sceneISubject04, none, 19,
         {stick(heldFigurePose, {400, 650}), stick(heldFigurePose, {400, 650})}},
        {"noun A takes the pointing figure away on line 700", scenePersonASubject, shown, 31,
         {stick(heldFigurePose, {400, 700})}},
        {"noun A points at x 260", scenePersonASubject, none, 33, {stick(heldFigurePose, {260, 700})}},
    };
    playSceneCodeCases(&ActionScripts::subjectActions, "400,650,", cases);
}

// Code 7 writes the end time although the budget is gone, and leaves the start time alone. The
// negative start and end values are ones the clock cannot give, so any write to either field would
// show.
TEST(StickSubjects, NounAStopsTheClockAtCode7EvenWithTheBudgetSpent) {
    SceneFixture f;
    const platform::Clock& clock = f.world.os.clock;
    while (clock.millisSinceStart() < 2) {
    }  // so that a reading differs from a zero
    f.world.senses.elapsedTimeOn = 1;
    f.scene.book.elapsedStart = -7;
    f.scene.book.elapsedEnd = -5;
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("scenePersonASubject"))] = 20;
    f.script(&ActionScripts::subjectActions, {7, 6});
    // The scene reads the clock at some moment between these two readings. Checking against both
    // bounds avoids a test that fails when a millisecond passes during the call.
    const long before = clock.millisSinceStart();
    scenePersonASubject(f.world);
    const long after = clock.millisSinceStart();
    EXPECT_GE(f.scene.book.elapsedEnd, before);
    EXPECT_LE(f.scene.book.elapsedEnd, after);
    EXPECT_EQ(f.scene.book.elapsedStart, -7);
    // Another code leaves the clock alone.
    f.scene.book.elapsedEnd = -5;
    scenePersonASubject(f.world);
    // Shows that code 6 was really consumed. Without this, the unchanged end time could also come
    // from a step that stalled.
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 2);
    EXPECT_EQ(f.scene.book.elapsedEnd, -5);
}

}  // namespace
}  // namespace quor::scenes
