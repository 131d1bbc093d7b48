/*
 * Runs the disc, stick and ten-minutes scenes one step at a time and checks what each script code
 * leaves behind. A test puts a code into the script that the scene reads, plays the scene, then
 * compares the recorded OpenGL calls, the flags in the world and the script cursor with a table. A
 * cursor of 1 means the step took the code, and 0 means it left the code in place. The call record
 * grows over the life of a fixture, so the table tests build a new one for each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gl_scene_fixture.h"
#include "gl_scenes/media_scenes.h"

namespace quor::gl {
namespace {

using testing::GlFixture;
using platform::GlOp;

// What a step drew and waited: frames shown, waits, the turn it added.
struct Played {
    int frames;
    std::size_t waits;
    double lastWait;
    float spin;
    // 1 when the step took its code, 0 when the code is not one the scene acts on.
    int cursor;
};

// The scene and the cursor it moves are passed separately, because the scenes here read different
// scripts. The counts cover the calls recorded so far in the fixture, not just this step, so pass
// a fixture that has not been played or whose calls were cleared.
Played play(GlFixture& f, void (*scene)(World&), int lexicon::ScriptCursors::*cursor) {
    const float before = f.world.gl.spinAngle;
    f.play(scene);
    const auto paces = f.calls(GlOp::pace);
    // A step without waits reports 0 as its last wait, since back() on an empty vector is
    // undefined.
    return {static_cast<int>(f.calls(GlOp::swap).size()), paces.size(), paces.empty() ? 0 : paces.back().args[0],
            f.world.gl.spinAngle - before, f.world.senses.cursors.*cursor};
}

void expectPlayed(const Played& got, const Played& want) {
    EXPECT_EQ(got.frames, want.frames);
    EXPECT_EQ(got.waits, want.waits);
    EXPECT_EQ(got.lastWait, want.lastWait);
    // The turn is built up from float steps and then subtracted, so it is compared with a small
    // tolerance; the other fields must match exactly.
    EXPECT_FLOAT_EQ(got.spin, want.spin);
    EXPECT_EQ(got.cursor, want.cursor);
}

TEST(DiscScenes, EveryCodeOfBothDiscs) {
    // The field shown is the value of figureShown expected after the step. A row such as 1000
    // frames, 1001 waits and a turn of 1500 means 1.5 degrees a frame and one wait more than there
    // are frames.
    struct Case { void (*scene)(World&); int code; Played want; int shown; };
    const Case cases[] = {
        {sceneDiscObject, 30, {0, 0, 0, 0, 1}, 0},
        {sceneDiscObject, 65, {1000, 1001, 8e7, 1500, 1}, 1},
        {sceneDiscObject, 66, {1000, 1001, 8e5, 1500, 1}, 1},
        {sceneDiscObject, 68, {1000, 1001, 8e5, 1500, 1}, 1},
        {sceneDiscObject, 88, {0, 0, 0, 0, 0}, 0},
        {sceneDiscObject, 0, {0, 0, 0, 0, 0}, 0},
        {sceneDiscComplement, 88, {1000, 1001, 8e5, 1500, 1}, 1},
        {sceneDiscComplement, 89, {101, 101, 1e6, 0, 1}, 1},
        {sceneDiscComplement, 90, {1, 1, 8e6, 0, 1}, 1},
        {sceneDiscComplement, 91, {1, 1, 8e6, 0, 1}, 1},
        {sceneDiscComplement, 92, {90, 91, 1e4, 0, 1}, 1},
        {sceneDiscComplement, 93, {90, 91, 1e7, 0, 1}, 1},
        {sceneDiscComplement, 95, {6, 7, 1e8, 0, 1}, 1},
        {sceneDiscComplement, 84, {0, 0, 0, 0, 0}, 0},
        {sceneDiscComplement, 65, {0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        const bool complement = c.scene == sceneDiscComplement;
        f.script(complement ? &lexicon::ActionScripts::postureActions2 : &lexicon::ActionScripts::objectActions,
                 {c.code});
        // Code 30 clears the flag and so starts from 1, while the codes that set it start from 0.
        // Either way the step has to change the value for the check to pass.
        f.world.scene.flags.figureShown = c.code == 30 ? 1 : 0;
        // A point away from the origin, so that codes which reset it can be told from codes which
        // leave it alone.
        f.world.gl.subjectPoint = {1, 1, 1};
        const Played got = play(f, c.scene, complement ? &lexicon::ScriptCursors::postureCursor2
                                                       : &lexicon::ScriptCursors::objectCursor);
        expectPlayed(got, c.want);
        EXPECT_EQ(f.world.scene.flags.figureShown, c.shown);
        // In this table that means 92, 93 and 95. Code 94 keeps the flags it finds and has its own
        // test below.
        EXPECT_EQ(f.world.gl.posture2Shown, c.code >= 92 && c.code <= 95 ? 1 : 0);
        // 89, 92 and 93 put the figure back at the origin.
        const bool reset = complement && (c.code == 89 || c.code == 92 || c.code == 93);
        EXPECT_EQ(f.world.gl.subjectPoint, (reset ? WorldPoint{} : WorldPoint{1, 1, 1}));
    }
}

TEST(DiscScenes, DiscsStandWhereTheirPlacementSays) {
    struct Case { void (*scene)(World&); int code; std::array<double, 4> translate; double scale; };
    const Case cases[] = {
        {sceneDiscComplement, 90, {8.3f, 8.5f, 0, 0}, 1.6f},
        {sceneDiscComplement, 91, {-1.7f, -1.5f, -10, 0}, 1.6f},  // the figure at the origin
        {sceneDiscComplement, 88, {-2.2f, -1, -6, 0}, 1.6f},       // the hand before it was published
    };
    for (const auto& c : cases) {
        GlFixture f;
        f.script(&lexicon::ActionScripts::postureActions2, {c.code});
        f.play(c.scene);
        EXPECT_EQ(f.calls(GlOp::translate).front().args, c.translate);
        EXPECT_EQ(f.calls(GlOp::scale).front().args[0], c.scale);
        EXPECT_EQ(f.calls(GlOp::rotate).front().args[2], 1);  // about the y axis
    }
    // The disc as complement prints its banner first; the spaced labels of a pick at (0, 0).
    GlFixture f;
    f.play(sceneDiscComplement);
    // The pick at (0, 0) gives x = 2 * 0 / 3280 - 1 = -1 and y = 1 - 0 = 1.
    EXPECT_EQ(f.log(), "----圆盘----圆盘---\n=====posXb= =======-1=====posYb= =======1=====posZb= =======1");
    // No script was set, so there is no code to take and the cursor stays at its start.
    EXPECT_EQ(f.world.senses.cursors.postureCursor2, 0);
}

TEST(DiscScenes, TheTwoFlagsOfTheLyingCodesChangeOnlyTogether) {
    // Each pair has exactly one flag set. Code 94 must leave such a mixed state as it is, not
    // level the two flags.
    for (const auto& [figure, disc] : {std::pair{1, 0}, std::pair{0, 1}}) {
        GlFixture f;
        f.world.scene.flags.figureShown = figure;
        f.world.gl.posture2Shown = disc;
        f.script(&lexicon::ActionScripts::postureActions2, {94});
        f.play(sceneDiscComplement);
        EXPECT_EQ(f.world.scene.flags.figureShown, figure);
        EXPECT_EQ(f.world.gl.posture2Shown, disc);
    }
}

TEST(StickScene, EveryCode) {
    struct Case { int code; Played want; int shown; };
    // Every case starts with figureShown at 1, so the 0 expected for codes 0 and 31 shows that
    // they clear it. Codes 35 and 61 are not taken and draw nothing.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 1}, 0},    {31, {0, 0, 0, 0, 1}, 0},    {34, {0, 0, 0, 0, 1}, 1},
        {57, {1, 0, 0, 0, 1}, 1},   {58, {1, 0, 0, 0, 1}, 1},    {59, {10, 20, 1e8, 300, 1}, 1},
        {60, {10, 10, 1e8, 300, 1}, 1}, {35, {0, 0, 0, 0, 0}, 1}, {61, {0, 0, 0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        f.world.scene.flags.figureShown = 1;
        f.script(&lexicon::ActionScripts::objectActions, {c.code});
        expectPlayed(play(f, sceneStickObject, &lexicon::ScriptCursors::objectCursor), c.want);
        EXPECT_EQ(f.world.scene.flags.figureShown, c.shown);
        EXPECT_EQ(f.world.senses.pose.poseMode, c.code == 34 ? 20 : 0);
    }
}

TEST(StickScene, TheRodTurnsAboutXAndTheHandLineFollowsIt) {
    GlFixture f;
    f.objectFile("500,300,");
    f.world.gl.spinAngle = 10;
    f.world.gl.tubeHandX = 1.5f;
    // Each play takes one code: 58 draws the rod once at the picked point, then 59 swings it at
    // the hand.
    f.script(&lexicon::ActionScripts::objectActions, {58, 59});
    f.play(sceneStickObject);
    EXPECT_EQ(f.calls(GlOp::rotate).front().args, (std::array<double, 4>{10, 1, 0, 0}));
    EXPECT_EQ(f.calls(GlOp::translate).front().args[0], static_cast<float>(2 * 500.0 / 3280 - 1));
    EXPECT_EQ(f.log(), "----棍子-----棍子---\n=====posXb= =======-0.695122=====posYb= =======0.677072"
                       "=====posZb= =======1=====pX0 xx=====1.5=====pX0 xx=====0=====pX0 xx=====0"
                       "=====-----=====棍子-----棍子----");
    // A swing turns by 30 a frame from where the angle stood, about the hand.
    f.gl().clearCalls();
    // The calls were cleared, so the counts below belong to the swing alone.
    f.play(sceneStickObject);
    const auto turns = f.calls(GlOp::rotate);
    ASSERT_EQ(turns.size(), 10u);
    // Frame i is drawn at 10 + 30 * i degrees, so the tenth stands at 10 + 30 * 9 = 280. The
    // single frame of code 58 had left the angle at 10.
    EXPECT_EQ(turns[9].args[0], 280);
    EXPECT_EQ(f.calls(GlOp::translate).front().args[0], 1.5);
}

TEST(TenMinutesScene, EveryCode) {
    // The field marks is the value expected of both posture1Shown and figureShown, which start at
    // 0 here.
    struct Case { int code; int cursor; bool view; int marks; std::size_t waits; };
    // Code 94 sets up the view and both flags like 92 and 93 but neither waits nor draws. Code 95
    // is taken without any of these effects, and 84 is not taken.
    const Case cases[] = {{0, 1, false, 0, 0}, {92, 1, true, 1, 20}, {93, 1, true, 1, 20},
                          {94, 1, true, 1, 0}, {95, 1, false, 0, 0}, {84, 0, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        // Not 0, so that the reset done by code 0 can be seen.
        f.world.senses.numeralValue = 3;
        f.script(&lexicon::ActionScripts::postureActions1, {c.code});
        const auto drawn = f.play(sceneTenMinutesAdverbial);
        EXPECT_EQ(f.world.senses.cursors.postureCursor1, c.cursor);
        EXPECT_EQ(f.viewSetUp(), c.view);
        EXPECT_EQ(f.world.gl.posture1Shown, c.marks);
        EXPECT_EQ(f.world.scene.flags.figureShown, c.marks);
        EXPECT_EQ(f.calls(GlOp::pace).size(), c.waits);
        EXPECT_EQ(f.world.senses.numeralValue, c.code == 0 ? 0 : 3);
        // Twenty XOR apples at (200, 300): each stroke drawn an even number of times.
        EXPECT_EQ(drawn.size(), c.waits ? 40u : 0u);
        EXPECT_EQ(f.log(), "");
    }
}

}  // namespace
}  // namespace quor::gl
