// The body-part and whole-body scenes: every pose code as a row (flags written and kept,
// figureShown after), the latch, the budget, and the pick's console labels.
#include <array>

#include <gtest/gtest.h>

#include "scenes/nature_answer_scenes.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::SceneFixture;

constexpr int o = 7;  // a value no code writes: the flag was kept
using Flags = std::array<int, 6>;
constexpr Flags untouched{o, o, o, o, o, o};

// Gathers the flags in the order of the brace lists in the rows, so one comparison covers all six
// and a failure prints them together.
Flags flagsOf(const lexicon::PoseFlags& p) {
    return {p.poseActive, p.poseMode, p.poseArg1, p.poseArg2, p.poseArg3, p.poseArg4};
}

// One code played once from cursor 0. The default cursorAfter of 1 means the scene performed the
// code. Rows for a code the scene does not handle give 0, because such a code leaves the cursor
// where it was.
struct PoseCase {
    const char* name;
    void (*scene)(World&);
    int code;
    int shownBefore;
    Flags after;
    int shownAfter;
    int cursorAfter = 1;
};

// The 04 scenes set figureShown to 1 on the codes they perform and the 00 scenes to 0, except that
// code 25 of both hands leaves it alone. Under the latch, a figureShown of 1 keeps the flags from
// being written while the cursor still moves: left hand 04 with code 21 starts at 1 and ends with
// untouched flags and cursor 1. Raises are not latched, so right hand 04 with code 24 writes {1,
// 1, 31, 32} from the same start.
TEST(BodyPartScenes, EveryKindOfCodeAsARow) {
    const PoseCase cases[] = {
        {"right hand 04 does not handle 19", sceneRightHandObject04, 19, 0, untouched, 0, 0},
        {"left hand 04 marks on 0-19", sceneLeftHandObject04, 5, 0, untouched, 1},
        {"left hand 04 latched swing stays shut", sceneLeftHandObject04, 21, 1, untouched, 1},
        {"left hand 04 raise when open", sceneLeftHandObject04, 24, 0, {1, 1, 29, 30, o, o}, 1},
        {"left hand 04 release keeps arg 2", sceneLeftHandObject04, 23, 0, {0, 0, 0, o, o, o}, 1},
        {"right hand 04 raise is not latched", sceneRightHandObject04, 24, 1, {1, 1, 31, 32, o, o}, 1},
        {"right hand 04 28 releases the swing", sceneRightHandObject04, 28, 0, {0, 0, 0, o, o, o}, 1},
        {"both hands 04 swing", sceneBothHandsObject04, 20, 0, {1, 2, 30, 32, o, o}, 1},
        {"both hands 04 25 leaves figureShown", sceneBothHandsObject04, 25, 0, untouched, 0},
        {"both hands 04 26 releases all four", sceneBothHandsObject04, 26, 0, {0, 0, 0, 0, 0, 0}, 1},
        {"left leg 04 raises both hands", sceneLeftLegObject04, 24, 0, {1, 4, 29, 30, 31, 32}, 1},
        {"left leg 04 stride", sceneLeftLegObject04, 28, 0, {1, 3, 88, 89, 120, o}, 1},
        {"right leg 04 stride", sceneRightLegObject04, 28, 0, {1, 3, 84, 85, 120, o}, 1},
        {"leg 04 release keeps arg 4", sceneRightLegObject04, 30, 0, {0, 0, 0, 0, 0, o}, 1},
        {"waist 04 does not handle 32", sceneWaistObject04, 32, 0, untouched, 0, 0},
        {"waist 04 bow", sceneWaistObject04, 33, 1, {1, 14, 29, 30, 31, 32}, 1},
        {"waist 04 release is latched", sceneWaistObject04, 34, 1, untouched, 1},
        {"somersault 04 sets the whole body", sceneSomersaultObject04, 31, 0, {1, 20, 29, 30, 31, 32}, 1},
        {"dance 04 releases the whole body", sceneDanceObject04, 36, 0, {0, 0, 0, 0, 0, 0}, 1},
        {"both arms does not handle 50", sceneBothArmsObject, 50, 0, untouched, 0, 0},
        {"both arms 81 marks", sceneBothArmsObject, 81, 0, untouched, 1},
        {"mouth 84 marks", sceneMouthObject, 84, 0, untouched, 1},
        {"left hand 00 21 clears figureShown", sceneLeftHandObject00, 21, 1, untouched, 0},
        {"left hand 00 raise", sceneLeftHandObject00, 24, 1, {1, 1, 29, 30, o, o}, 0},
        {"right hand 00 swing", sceneRightHandObject00, 20, 0, {1, 1, 32, o, o, o}, 1},
        {"right hand 00 release keeps args 2-4", sceneRightHandObject00, 23, 1, {0, 0, 0, o, o, o}, 0},
        {"both hands 00 25 leaves figureShown", sceneBothHandsObject00, 25, 1, untouched, 1},
        {"both hands 00 28 releases two", sceneBothHandsObject00, 28, 1, {0, 0, 0, 0, o, o}, 0},
        {"left leg 00 26 releases nothing", sceneLeftLegObject00, 26, 0, untouched, 1},
        {"right leg 00 stride", sceneRightLegObject00, 28, 1, {1, 3, 84, 85, 120, o}, 0},
        {"waist 00 bow", sceneWaistObject00, 33, 1, {1, 14, 29, 30, 31, 32}, 0},
        {"somersault 00 release", sceneSomersaultObject00, 33, 1, {0, 0, 0, 0, 0, 0}, 0},
        {"dance 00 sets the whole body", sceneDanceObject00, 34, 1, {1, 20, 29, 30, 31, 32}, 0},
        {"dance 00 does not handle 37", sceneDanceObject00, 37, 1, untouched, 1, 0},
        {"negative codes are not handled", sceneLeftHandObject00, -1, 0, untouched, 0, 0},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        auto& pose = f.world.senses.pose;
        // Filling every flag with 7 first separates a written zero from a flag left alone. On a
        // fresh world a release that gives {0, 0, 0, o, o, o} could not be told from one that
        // clears all six.
        pose.poseActive = pose.poseMode = pose.poseArg1 = pose.poseArg2 = pose.poseArg3 = pose.poseArg4 = o;
        // Must be set before the play, since the latched codes read it to decide whether to write
        // the flags.
        f.scene.flags.figureShown = c.shownBefore;
        f.script(&ActionScripts::objectActions, {c.code});
        // These scenes only write state for other scenes to read, so no row may leave a stroke.
        EXPECT_TRUE(f.play(c.scene).empty());
        EXPECT_EQ(flagsOf(pose), c.after);
        EXPECT_EQ(f.scene.flags.figureShown, c.shownAfter);
        EXPECT_EQ(f.world.senses.cursors.objectCursor, c.cursorAfter);
        // Holds on every row, also where the code is not handled, so placing the target does not
        // depend on the code.
        EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{160, 700}));
    }
}

// Somersault 00 sets all sixteen slots on 31, leaves them on 32 and zeroes them on 33. The three
// calls share one world, so each reads the next code of the script.
TEST(BodyPartScenes, FullPoseSlots) {
    constexpr std::array<int, 16> whole{33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 82, 84, 85, 86, 87, 89};
    SceneFixture f;
    auto& slots = f.world.senses.pose.fullPoseSet;
    f.script(&ActionScripts::objectActions, {31, 32, 33});
    sceneSomersaultObject00(f.world);
    EXPECT_EQ(slots, whole);
    sceneSomersaultObject00(f.world);
    EXPECT_EQ(slots, whole);
    sceneSomersaultObject00(f.world);
    EXPECT_EQ(slots, (std::array<int, 16>{}));

    // The waist writes and releases the first ten slots only.
    slots = whole;
    // The somersault calls moved this cursor to 3. The waist scene reads the same cursor, so it
    // has to go back for the new script to begin at its first code.
    f.world.senses.cursors.objectCursor = 0;
    f.script(&ActionScripts::objectActions, {33, 34});
    f.scene.flags.figureShown = 0;
    sceneWaistObject04(f.world);
    // The bow on 33 leaves figureShown at 1, and the release on 34 is latched. Without this reset
    // the second call would move the cursor but keep the ten slots filled.
    f.scene.flags.figureShown = 0;
    sceneWaistObject04(f.world);
    // The slots were seeded with the whole-body set, so the last six values, 82 to 89, can survive
    // only if neither waist code touches them.
    EXPECT_EQ(slots, (std::array<int, 16>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 82, 84, 85, 86, 87, 89}));
}

TEST(BodyPartScenes, TheBudgetEndsTheEffectsNotTheCursor) {
    SceneFixture f;
    auto& pose = f.world.senses.pose;
    f.script(&ActionScripts::objectActions, {20});
    // Going back to cursor 0 replays the single code 20 on each pass, until the scene's budget is
    // used up.
    for (int step = 0; step < 20; ++step) {
        f.world.senses.cursors.objectCursor = 0;
        sceneRightHandObject04(f.world);
    }
    // Both values are cleared so that any further write would show. A figureShown of 0 also rules
    // out the latch as the reason why nothing is written.
    pose.poseArg1 = 0;
    f.scene.flags.figureShown = 0;
    f.world.senses.cursors.objectCursor = 0;
    sceneRightHandObject04(f.world);
    EXPECT_EQ(pose.poseArg1, 0);
    EXPECT_EQ(f.scene.flags.figureShown, 0);
    // A spent budget still lets the script go on. If the cursor stopped here, the codes after this
    // one would never be reached.
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 1);
    // Another body-part scene still has its own budget.
    f.world.senses.cursors.objectCursor = 0;
    // The same code 20 in the 00 scene writes 32 at once, which shows that the plays are counted
    // per scene and not per code or per world.
    sceneRightHandObject00(f.world);
    EXPECT_EQ(pose.poseArg1, 32);
}

TEST(BodyPartScenes, TheLegSwingOutlivesItsScript) {
    SceneFixture f;
    f.script(&ActionScripts::objectActions, {20, 21, 22, 23});
    for (int step = 0; step < 4; ++step) sceneLeftLegObject00(f.world);
    const auto& p = f.world.senses.pose;
    // The codes 21 to 23 are all performed, as the cursor of 4 shows, yet none of them releases
    // the swing. The last two zeros come from the fresh world, since this test does not fill the
    // flags with 7.
    EXPECT_EQ((Flags{p.poseActive, p.poseMode, p.poseArg1, p.poseArg2, p.poseArg3, p.poseArg4}),
              (Flags{1, 2, 30, 32, 0, 0}));
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 4);
}

// On the fresh context the pick is the object position in normalised device coordinates:
// (160, 700) on the 3280 x 1858 window gives x = 320 / 3280 - 1 and y = 2 * 1158 / 1858 - 1.
TEST(BodyPartScenes, ThePickScenesPrintTheObjectsWorldPosition) {
    struct Case {
        void (*scene)(World&);
        const char* start;  // up to the depth's value, which depends on the new depth buffer
    };
    // The two printing scenes differ in the blanks inside their labels, and those blanks are part
    // of the expected text. The 1158 behind y is 1858 - 700, because window y runs down and device
    // y runs up; the values are printed to six decimals.
    const Case cases[] = {
        {sceneSomersaultObject04, "=====posXb= =======-0.902439=====posYb= =======0.246502=====posZb= ======="},
        {sceneBothArmsObject, "=====posXb========-0.902439=====posYb========0.246502=====posZb========"},
        {sceneMouthObject, ""},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        f.objectFile("0,0,");
        f.script(&ActionScripts::objectActions, {30});
        c.scene(f.world);
        EXPECT_EQ(f.log().substr(0, std::string_view(c.start).size()), c.start);
        // An empty start makes the prefix comparison above true for any log, so the silent mouth
        // scene needs this check of the whole log.
        if (!*c.start) {
            EXPECT_EQ(f.log(), "");
        }
        // The pick is stored for every scene in the table, including the one that prints nothing.
        EXPECT_DOUBLE_EQ(f.world.gl.objectPoint.x, 320.0 / 3280 - 1);
    }
}

}  // namespace
}  // namespace quor::scenes
