// The clause-actor answer scenes: their figures, the counted codes, and the robot rule
// with its harm markers.
#include <gtest/gtest.h>

#include "glyph_expect.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/poses.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::Expected;
using testing::SceneFixture;
using testing::plain;
using testing::stick;
using testing::strokesOf;

TEST(ClauseActorAnswerScenes, FiguresAndCountsAsRows) {
    // The script is a pointer to member because the scenes read different scripts; each row names
    // the one its scene follows.
    struct Case {
        const char* name;
        void (*scene)(World&);
        lexicon::ActionCodes ActionScripts::*script;
        int code;
        std::vector<testing::Drawing> drawn;
        int cursorAfter;
        int countAfter;
    };
    const auto a2o = &ActionScripts::actor2ObjectActions;
    // The standing figure is expected at x 370, which is the object's 160 plus 210. A cursor of 0
    // marks a code that does not let the script go on, such as 1 for person A or 7 for the mouth.
    const Case cases[] = {
        {"person A stands right of the object", scenePersonAOfActor2Question, a2o, 43,
         {stick(strideStandPose, {370, 700})}, 1, 0},
        {"person A counts 18", scenePersonAOfActor2Question, a2o, 18, {}, 1, 1},
        {"person A does not handle 1", scenePersonAOfActor2Question, a2o, 1, {}, 0, 0},
        {"the mouth stands on 3", sceneMouthOfActor2Question, a2o, 3, {stick(strideStandPose, {370, 700})}, 1, 0},
        {"the mouth holds at 7", sceneMouthOfActor2Question, a2o, 7, {}, 0, 0},
        {"the robot of clause 1 on 41", scenePersonCOfActor1, &ActionScripts::actor1ObjectActions, 41,
         {plain(plainPose, {160, 700})}, 1, 0},
        {"the robot of clause 2 stands on 42", scenePersonCActor2Question, &ActionScripts::actor2Actions, 42,
         {plain(plainPose, {160, 700})}, 1, 0},
        {"the robot of clause 2 counts nothing", scenePersonCActor2Question, &ActionScripts::actor2Actions, 18, {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile("0,0,");
        f.objectFile("0,0,");
        // Counting is on for every row, so a count of 0 comes from the scene itself. The robot of
        // clause 2 performs 18 and moves its cursor but adds nothing, while person A counts the
        // same code.
        f.world.senses.actionCountOn = 1;
        f.script(c.script, {c.code});
        EXPECT_EQ(f.play(c.scene), strokesOf(c.drawn));
        const auto& cur = f.world.senses.cursors;
        // Each row drives one script and the other two cursors stay 0 in a fresh world, so the sum
        // is the cursor of the scene under test.
        EXPECT_EQ(cur.actor2ObjectCursor + cur.actor1ObjectCursor + cur.actor2Cursor, c.cursorAfter);
        EXPECT_EQ(f.scene.book.actionCount, c.countAfter);
    }
}

// Code 43 walks and swings in both runs, but the cross and the printed rule appear only when the
// codes before it have left their markers.
TEST(ClauseActorAnswerScenes, TheRobotRuleNeedsAllThreeMarkers) {
    for (const bool after42 : {false, true}) {
        SCOPED_TRACE(after42 ? "after 42" : "43 alone");
        SceneFixture f;
        f.subjectFile("100,650,");
        f.world.followUp.canHitFlag = 1;
        if (after42) f.script(&ActionScripts::actor2Actions, {0, 41, 42, 43});
        else f.script(&ActionScripts::actor2Actions, {43});
        std::vector<quor::testing::Stroke> last;
        // Each play overwrites the strokes, so only those of the final code, 43, are compared.
        for (int step = 0; step < (after42 ? 4 : 1); ++step) last = f.play(scenePersonCActor2Question);
        std::vector<testing::Drawing> walk;
        // Each passing frame is expected as two identical drawings in a row, the second taking
        // away the first.
        const auto twice = [&](const drawing::StickFigurePose& p, ScreenPoint at) {
            walk.push_back(plain(p, at));
            walk.push_back(plain(p, at));
        };
        // The walk starts from the subject's x of 100 in steps of 40: 140, 180, 220. The three
        // swings then stay at 220.
        twice(plainPose, {140, 650});
        twice(plainPose, {180, 650});
        twice(plainPose, {220, 650});
        twice(robotSwingPose, {220, 650});
        twice(robotSwingPose, {220, 650});
        twice(robotSwingPose, {220, 650});
        // Drawn once, so this figure remains after the step. With six pairs before it, the walk
        // makes 13 figures.
        walk.push_back(plain(plainPose, {220, 650}));
        Expected cross;
        if (after42) drawing::drawCrossMark(cross.at(1.2f, {600, 700}));
        // The cross comes before the walk in the expected strokes, and the comparison is sensitive
        // to order. Without the earlier codes this list starts empty.
        auto expected = cross.strokes();
        const auto figures = strokesOf(walk);
        expected.insert(expected.end(), figures.begin(), figures.end());
        EXPECT_EQ(last, expected);
        EXPECT_EQ(f.log(), after42 ? "123456789机器人不得伤害人类！保护并服务人类是机器人的天职。" : "123456789");
        const AnswerExchange& a = f.world.answers;
        // Code 43 alone leaves this third marker, so it is set in both runs. The other two stay 0
        // unless 0, 41 and 42 were played first, and that is what holds the rule back.
        EXPECT_EQ(a.harmMarker3, 999);
        EXPECT_EQ(a.harmMarker1, after42 ? 123456789 : 0);
        EXPECT_EQ(a.harmMarker2, after42 ? 99999999 : 0);
        EXPECT_EQ(f.world.robotVariantObject.variantField, 123456789);
        EXPECT_EQ(f.sync(), "2");
    }
}

}  // namespace
}  // namespace quor::scenes
