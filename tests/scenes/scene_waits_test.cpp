// How each scene paces itself: the busy waits one step asks for, as the delay records them.
#include <gtest/gtest.h>

#include <vector>

#include "scenes/actor_scenes.h"
#include "scenes/character_scenes.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/poses.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::SceneFixture;

// Checks how long scenes keep the program in busy waits and where in a step those waits fall. The
// fixture's delay records the pass count of each wait; a test gives a script one code, plays one
// step and compares the record with the expected list, often built by this helper. Where the order
// matters, a callback hooked into the delay samples what has been drawn or published at each wait.
// The position files hold "0,0,", which puts the subject at its default (1000, 700).
std::vector<long long> times(int n, long long passes) { return std::vector<long long>(static_cast<std::size_t>(n), passes); }

struct Case {
    const char* name;
    void (*scene)(World&);
    lexicon::ActionCodes ActionScripts::*script;
    int code;
    // One entry for each wait, in the order asked for, holding its number of passes; an empty list
    // means that the step must not wait.
    std::vector<long long> waits;
};

TEST(SceneWaits, EachSceneWaitsAsItsOwnRowsSay) {
    const auto subject = &ActionScripts::subjectActions;
    const auto object = &ActionScripts::objectActions;
    const auto actor1 = &ActionScripts::actor1Actions;
    // The walk counts follow from 18 outbound and 19 return frames: one wait in each gives 37, a
    // second one in the return frames gives 18 + 2 * 19 = 56, and two in the outbound frames alone
    // give 36. The strike's sum is 16. Sibling scenes are listed with the same code because their
    // pauses differ: code 1 waits 37 times for the question sprite and not at all for the command
    // sprite.
    const Case cases[] = {
        {"谁 bends", sceneWho, subject, 2, times(1, 600'000)},
        {"谁 grasps", sceneWho, subject, 3, times(2, 600'000)},
        {"谁 lowers its arm", sceneWho, subject, 4, times(1, 600'000)},
        {"谁 straightens", sceneWho, subject, 5, times(4, 600'000)},
        {"谁 leaves", sceneWho, subject, 6, {}},
        {"谁 flashes", sceneWho, subject, 7, times(1, 600'000)},
        {"谁 answers", sceneWho, subject, 1, {}},
        {"我 (06) bends without a pause", sceneISubject06, subject, 2, {}},
        {"爷爷 bends", sceneGrandpaSubject05, subject, 2, times(1, 1'000'000)},
        {"父亲 bends", sceneFatherSubject05, subject, 2, times(1, 1'000'000)},
        {"the question sprite walks in", sceneSpriteZeroSubject05, subject, 1, times(37, 20'000)},
        {"the question sprite bends", sceneSpriteZeroSubject05, subject, 2, times(1, 20'000)},
        {"the question sprite grasps", sceneSpriteZeroSubject05, subject, 3, times(1, 20'000)},
        {"the question sprite lowers its arm", sceneSpriteZeroSubject05, subject, 4, {}},
        {"the question sprite stands", sceneSpriteZeroSubject05, subject, 8, times(1, 20'000)},
        {"the command sprite walks in", sceneSpriteZeroSubject06, subject, 1, {}},
        {"the command sprite bends", sceneSpriteZeroSubject06, subject, 2, {}},
        {"the command sprite stands", sceneSpriteZeroSubject06, subject, 8, {}},
        {"the statement sprite walks in", sceneSpriteZeroSubject04, subject, 1, times(37, 20'000)},
        {"the statement sprite bends", sceneSpriteZeroSubject04, subject, 2, {}},
        {"the statement sprite drops its arms", sceneSpriteZeroSubject04, subject, 6, times(1, 20'000)},
        {"the statement sprite stands", sceneSpriteZeroSubject04, subject, 8, times(1, 20'000)},
        {"the exclaimed placeholder walks in", sceneSpriteZeroSubject07, subject, 1, times(37, 20'000)},
        {"the exclaimed placeholder stands", sceneSpriteZeroSubject07, subject, 8, {}},
        {"the exclaimed sprite pauses twice in each return frame", sceneSpriteSubject07, subject, 1,
         times(56, 20'000)},
        {"the detailed figure walks in, pausing twice in each outbound frame", sceneCharacterSubject04, subject, 1,
         times(36, 20'000)},
        {"the detailed figure waves without a pause", sceneCharacterSubject04, subject, 8, {}},
        {"person A walks on the spot", scenePersonAActor1, actor1, 1, times(35, 20'000)},
        {"person A bends", scenePersonAActor1, actor1, 2, {}},
        {"person A grasps", scenePersonAActor1, actor1, 3, times(1, 20'000)},
        {"person A lowers its arm", scenePersonAActor1, actor1, 4, times(1, 20'000)},
        {"person A straightens", scenePersonAActor1, actor1, 5, {}},
        {"person A drops its arms", scenePersonAActor1, actor1, 6, times(1, 20'000)},
        {"person A steps", scenePersonAActor1, actor1, 17, times(7, 600)},
        {"person A walks to the object without a pause", scenePersonAActor1, actor1, 42, {}},
        {"person A strikes", scenePersonAActor1, actor1, 43, times(3 * 2 + 1 + 4 * 2 + 1, 600)},
        {"the walking sprite of a question bends", sceneSpriteSubject05, subject, 2, times(1, 1'000)},
        {"the walking sprite of a statement grasps", sceneSpriteSubject04, subject, 3, times(1, 1'000)},
        {"the walking sprite of a statement lowers its arm", sceneSpriteSubject04, subject, 4, times(1, 1'000)},
        {"the walking sprite walks to the object without a pause", sceneSpriteSubject05, subject, 1, {}},
        {"the walking sprite of a command bends without a pause", sceneSpriteSubject06, subject, 2, {}},
        {"the sprite object shows itself and pauses", sceneSpriteObject07, object, 3, times(1, 20'000)},
        {"the sprite object shows itself", sceneSpriteObject07, object, 2, {}},
        {"the fruit-object apple's code 17 only takes the turn", sceneAppleFruitObject07, object, 17, {}},
        {"an apple row's code 17 is a pause", sceneAppleObject05, object, 17, times(1, 20'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile("0,0,");
        f.objectFile("0,0,");
        f.script(c.script, {c.code});
        f.t.os.delay.clearRecorded();
        f.play(c.scene);
        EXPECT_EQ(f.t.os.delay.recorded(), c.waits);
    }
}

// Where in a step each wait falls: what the step had drawn and which left hand it had
// published by then.
TEST(SceneWaits, WaitsFallBetweenTheDrawingsInTheirOrder) {
    using testing::Drawing;
    using testing::sprite;
    using testing::stick;
    // The point (-1, -1) is put into leftHandPos before the step, so a hand that still equals it
    // has not been written yet.
    const ScreenPoint at{1000, 700}, unpublished{-1, -1};
    const ScreenPoint left3{973, 724}, left5{992, 727};
    // A snapshot taken during one wait. The drawings are cumulative: all since the step began, not
    // just those since the wait before.
    struct Moment {
        std::vector<Drawing> drawn;
        ScreenPoint leftHand;
    };
    struct OrderCase {
        const char* name;
        void (*scene)(World&);
        int code;
        long long passes;
        std::vector<Moment> moments;  // one per wait
    };
    const auto S = sprite(arrivalPose, at), S1 = sprite(bowPose, at), S2 = sprite(bowArmsDownPose, at),
               U = sprite(armBackPose, at);
    // Read a row wait by wait. For code 5 of sceneWho the first wait finds nothing drawn, the
    // second S2, the third the same drawing with the hand now at left5, and the fourth S2 and U.
    // Moving a wait past the publishing of the hand would fail here, although the recorded pass
    // counts stay equal.
    const OrderCase cases[] = {
        {"谁 grasps: S, wait, S1, wait, the hand", sceneWho, 3, 600'000,
         {{{S}, unpublished}, {{S, S1}, unpublished}}},
        {"谁 straightens: wait, S2, wait, the hands, wait, U, wait", sceneWho, 5, 600'000,
         {{{}, unpublished}, {{S2}, unpublished}, {{S2}, left5}, {{S2, U}, left5}}},
        {"谁 lowers its arm after one wait", sceneWho, 4, 600'000, {{{}, unpublished}}},
        {"我 (04) blinks for 100 rounds between its two drawings", sceneISubject04, 19, 100,
         {{{stick(heldFigurePose, at)}, unpublished}}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile("0,0,");
        f.world.followUp.leftHandPos = unpublished;
        f.script(&ActionScripts::subjectActions, {c.code});
        std::vector<std::vector<testing::Stroke>> drawn;
        std::vector<ScreenPoint> hands;
        f.t.os.delay.clearRecorded();
        // The callback runs inside each wait, in mid-step, and copies the state because the scene
        // goes on to change it.
        f.t.os.delay.watch([&](long long) {
            drawn.push_back(quor::testing::strokesOf(f.t.os.windows.drawingDc().trace()));
            hands.push_back(f.world.followUp.leftHandPos);
        });
        f.play(c.scene);
        EXPECT_EQ(f.t.os.delay.recorded(), times(static_cast<int>(c.moments.size()), c.passes));
        // Has to stop the test on a mismatch, since the loop below indexes drawn by moment.
        ASSERT_EQ(drawn.size(), c.moments.size());
        for (std::size_t i = 0; i < c.moments.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(drawn[i], testing::strokesOf(c.moments[i].drawn));
            EXPECT_EQ(hands[i], c.moments[i].leftHand);
        }
    }
    // After the grasp the hand is published.
    SceneFixture f;
    // A grasp's last wait comes before its hand is written, so the watcher above sees only (-1,
    // -1). This second play looks once the step is over.
    f.subjectFile("0,0,");
    f.script(&ActionScripts::subjectActions, {3});
    f.play(sceneWho);
    EXPECT_EQ(f.world.followUp.leftHandPos, left3);
}

// The detailed figure's walk in: 18 outbound frames, then 19 back, each drawn and erased.
TEST(SceneWaits, TheDetailedFigureWaitsAfterEachDrawingOfItsOutboundFramesOnly) {
    SceneFixture f;
    f.subjectFile("0,0,");
    f.script(&ActionScripts::subjectActions, {1});
    std::vector<std::size_t> strokesAtWait;
    f.t.os.delay.watch([&](long long) {
        strokesAtWait.push_back(quor::testing::strokesOf(f.t.os.windows.drawingDc().trace()).size());
    });
    const std::size_t all = f.play(sceneCharacterSubject04).size();
    // The 37 frames, each drawn and erased, make 74 drawings. The assertions make sure that the
    // strokes per drawing are neither 0 nor rounded, as the expected counts are multiples of them.
    const std::size_t perDrawing = all / (2 * 37);
    ASSERT_GT(perDrawing, 0u);
    ASSERT_EQ(all, perDrawing * 2 * 37);
    std::vector<std::size_t> expected;
    // Waits follow drawings 1 to 36, the drawing and the erasing of the 18 outbound frames, so
    // wait n finds n * perDrawing strokes. The 38 drawings of the way back add no wait.
    for (std::size_t drawings = 1; drawings <= 2 * 18; ++drawings) expected.push_back(drawings * perDrawing);
    EXPECT_EQ(strokesAtWait, expected);
}

TEST(SceneWaits, TheWalkingSpritePausesAfterErasingPose5OnlyOnItsTurn) {
    for (const int shown : {0, 1}) {
        SceneFixture f;
        f.subjectFile("0,0,");
        f.scene.flags.figureShown = shown;
        f.script(&ActionScripts::subjectActions, {6});
        f.play(sceneSpriteSubject04);
        // The flag doubles as the expected count: 1 gives one wait of 1000 passes, 0 an empty
        // list.
        EXPECT_EQ(f.t.os.delay.recorded(), times(shown, 1'000)) << shown;
    }
}

TEST(SceneWaits, ASpentBudgetWaitsNoMore) {
    SceneFixture f;
    f.subjectFile("0,0,");
    // This is the whole budget of 20 codes. Code 5 would otherwise wait four times, so an empty
    // record shows that it was not performed.
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneWho"))] = 20;
    f.script(&ActionScripts::subjectActions, {5});
    f.play(sceneWho);
    EXPECT_TRUE(f.t.os.delay.recorded().empty());
}

}  // namespace
}  // namespace quor::scenes
