// The fruit's year: stages with their labels, the members' differences, the density
// test against the stone and the travel after it.
#include <gtest/gtest.h>

#include "glyph_expect.h"
#include "scenes/nature_answer_scenes.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::Expected;
using testing::SceneFixture;

// One row of the stage table: the scene is played once with `code` as the scripted action. The
// defaults suit a code that draws its fruit and moves the cursor from 0 to 1; a row with
// cursorAfter 0 claims the scene leaves the script standing on that code. When drawsFruit is
// false, fruitAt is not read.
struct StageCase {
    const char* name;
    void (*scene)(World&);
    int code;
    const char* label;  // nullptr: none
    ScreenPoint labelAt;
    bool pear;
    ScreenPoint fruitAt;
    bool drawsFruit = true;
    int cursorAfter = 1;
};

TEST(FruitYearScenes, StagesAsRows) {
    const StageCase cases[] = {
        {"04 blossoms", sceneAppleSubject04, 1, "开花结果", {530, 450}, false, {530, 500}},
        {"04 autumn starts", sceneAppleSubject04, 5, "立秋", {530, 490}, false, {500, 500}},
        {"04 ripe", sceneAppleSubject04, 7, "成熟", {530, 650}, false, {520, 530}},
        {"04 seed", sceneAppleSubject04, 0, nullptr, {}, false, {260, 700}},
        {"04 does not handle 8", sceneAppleSubject04, 8, nullptr, {}, false, {}, false, 0},
        {"05 blossoms without a label", sceneAppleSubject05, 1, nullptr, {}, false, {530, 500}},
        {"05 turns red", sceneAppleSubject05, 6, "变红", {530, 500}, false, {510, 500}},
        {"05 code 0 draws nothing", sceneAppleSubject05, 0, nullptr, {}, false, {}, false},
        {"105 code 2 at (700, 400)", sceneAppleSubject105, 2, nullptr, {}, false, {700, 400}},
        {"105 code 4 only spends", sceneAppleSubject105, 4, nullptr, {}, false, {}, false},
        {"105 does not handle 5", sceneAppleSubject105, 5, nullptr, {}, false, {}, false, 0},
        {"pear seed", scenePearSubject, 0, nullptr, {}, true, {500, 500}},
        {"pear grows", scenePearSubject, 2, "生长", {530, 460}, true, {530, 500}},
    };
    // A new fixture for each row keeps cursors, flags and texts of one code from reaching the
    // next.
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile("0,0,");
        // Starts away from 0 so that the check after code 0 proves a reset; with a start of 0 it
        // would pass even if the scene never wrote the value.
        f.world.senses.numeralValue = 3;
        f.script(&ActionScripts::subjectActions, {c.code});
        Expected e;
        // With drawsFruit false nothing is drawn on the expected context, so the comparison then
        // demands a step without strokes.
        if (c.drawsFruit) {
            // Scale 6, body 0 and a quarter-turn stem are also the defaults of Expected::apple, so
            // both fruits are expected in the same size and attitude.
            if (c.pear) drawing::drawPear(e.at(6, c.fruitAt), 0, drawing::quarterTurn);
            else e.apple(c.fruitAt);
        }
        EXPECT_EQ(f.play(c.scene), e.strokes());
        const auto texts = f.textsOfLastStep();
        if (c.label) {
            // ASSERT, because texts[0] below needs an element; a failure here ends the whole test,
            // including the rows still to come.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, c.label);
            EXPECT_EQ((ScreenPoint{texts[0].x, texts[0].y}), c.labelAt);
        } else {
            EXPECT_TRUE(texts.empty());
        }
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, c.cursorAfter);
        if (c.code == 0) {
            EXPECT_EQ(f.world.senses.numeralValue, 0);
        }
    }
}

// The fruit smashes the stone: both scripts 0, 1, 23, 24, 25, the fruit first in every pass.
TEST(FruitYearScenes, TheDensityTestAgainstTheStone) {
    // Holds what differs between the two apple scenes once the same scripts have run: the
    // implausible flag and the x of the last travel frame.
    struct Member {
        void (*scene)(World&);
        int implausibleAfter;
        int lastFrameX;
    };
    const Member members[] = {{sceneAppleSubject05, 1, 640}, {sceneAppleSubject04, 0, 1000}};
    for (const Member& m : members) {
        SceneFixture f;
        f.subjectFile("0,0,");
        f.script(&ActionScripts::subjectActions, {0, 1, 23, 24, 25});
        f.script(&ActionScripts::objectActions, {0, 1, 23, 24, 25});
        std::vector<quor::testing::Stroke> testStep;
        // One pass per script entry, so pass 3 is the step of code 24, whose strokes are kept. The
        // fruit must play before the stone within a pass, since both work on the same world.
        for (int pass = 0; pass < 5; ++pass) {
            auto drawn = f.play(m.scene);
            if (pass == 3) testStep = drawn;
            sceneStoneObject(f.world);
        }
        const SceneResults& r = f.world.sentence.sceneResults;
        EXPECT_EQ(r.sceneVerdict, 0);
        EXPECT_EQ(r.sceneAnswerText, "主语密度小于宾语密度");
        EXPECT_EQ(r.implausibleFlag, m.implausibleAfter);
        EXPECT_EQ(f.scene.walk.walkFrames, 17);  // the stone broke up at 25
        Expected head, tail;
        // Only the two ends of the step are spelled out: the cross and the resting apple open it,
        // and the last travel frame closes it. That frame is listed twice because a second drawing
        // with the XOR pen erases the first.
        drawing::drawCrossMark(head.at(0.8f, {580, 600}));
        head.apple({1000, 700});
        tail.apple({m.lastFrameX, 700});
        tail.apple({m.lastFrameX, 700});
        const auto front = head.strokes(), back = tail.strokes();
        // std::equal with three iterators reads as many elements as the expected range has, so a
        // shorter testStep would be read past its end without this check.
        ASSERT_GE(testStep.size(), front.size() + back.size());
        EXPECT_TRUE(std::equal(front.begin(), front.end(), testStep.begin()));
        // Reverse iterators line the two sequences up at their last stroke, whatever number of
        // frames lies between.
        EXPECT_TRUE(std::equal(back.rbegin(), back.rend(), testStep.rbegin()));
    }
}

TEST(FruitYearScenes, EqualDensitiesPass) {
    SceneFixture f;
    f.subjectFile("0,0,");
    f.scene.nature.objectDensity = {10, 8};
    f.script(&ActionScripts::subjectActions, {23, 24});
    sceneAppleSubject05(f.world);
    // Cleared between codes 23 and 24, so the 1 expected at the end must come from the second
    // step.
    f.scene.flags.figureShown = 0;
    sceneAppleSubject05(f.world);
    // Compared with a fresh SceneResults, so a passed test leaves neither a verdict nor an answer
    // text, unlike the stone test above.
    EXPECT_EQ(f.world.sentence.sceneResults, SceneResults{});
    EXPECT_EQ(f.scene.flags.figureShown, 1);
}

TEST(FruitYearScenes, TheAppleFalls) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {500, 700};
    f.script(&ActionScripts::subjectActions, {3});
    const auto drawn = f.play(sceneAppleSubject105);
    Expected e;
    e.apple({700, 400});
    // The first apple is drawn once; each falling frame is drawn and erased 40 lower than the
    // last, at y 440, 480, 520 and 560. That makes 1 + 4 * 2 = 9 apples, at x 700 throughout,
    // whatever the subject file and the target say.
    for (int count = 1; count <= 4; ++count)
        for (int twice = 0; twice < 2; ++twice) e.apple({700, 400 + 40 * count});
    EXPECT_EQ(drawn, e.strokes());
}

}  // namespace
}  // namespace quor::scenes
