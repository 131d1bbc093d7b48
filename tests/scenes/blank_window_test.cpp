// Every step draws on a window that opened blank: its picture is what that step drew, so
// a redraw of an earlier step's pose shows that pose instead of erasing it, and nothing of
// an earlier step stays behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "scenes/actor_scenes.h"
#include "scenes/character_scenes.h"
#include "scenes/object_scenes.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

constexpr platform::Colorref red{0x0000FF}, yellow{0x00FFFF}, magenta{0xFF00FF}, black{};

const platform::Surface& picture(SceneFixture& f) { return *f.t.os.windows.sceneSurface(); }
platform::Colorref pixel(SceneFixture& f, int x, int y) { return picture(f).pixel(x, y); }
std::vector<std::uint8_t> copyOf(const platform::Surface& s) { return {s.rgb().begin(), s.rgb().end()}; }

// 我想拿苹果！ given twice: both calls show 想 and the figure, the same picture.
TEST(BlankWindow, TheStillFirstPersonPictureIsWholeOnEveryCall) {
    SceneFixture f;
    f.world.senses.thinkFlag = 1;
    sceneISubject07(f.world);
    EXPECT_EQ(pixel(f, 260, 650), red);  // the trunk, hip (260, 700)
    const auto first = copyOf(picture(f));
    sceneISubject07(f.world);
    EXPECT_EQ(pixel(f, 260, 650), red);
    EXPECT_EQ(copyOf(picture(f)), first);
}

// The exclamative 拿 script: code 0 draws the code-2 pose, code 1 walks in, and code 2
// draws the code-2 pose once more, which shows on its own window as step 1's did.
TEST(BlankWindow, TheExclamationsCode2PoseShowsAgainAtStep3) {
    SceneFixture f;
    f.script(&ActionScripts::subjectActions, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30});
    sceneSpriteSubject07(f.world);
    EXPECT_EQ(pixel(f, 244, 687), yellow);  // the bent trunk from (260, 700) at 2.45
    const auto step1 = copyOf(picture(f));
    sceneSpriteSubject07(f.world);
    EXPECT_EQ(pixel(f, 244, 687), black);  // the walk-in leaves nothing
    sceneSpriteSubject07(f.world);
    EXPECT_EQ(copyOf(picture(f)), step1);
}

// The statement's 拿 script with the 30 behind it: code 6 leaves only the strokes in which
// the code-5 and code-6 poses differ (their trunks cancel); code 30, three steps later,
// shows the whole standing figure, and step 1's tick is gone. (260, 690) lies on the
// trunk alone; higher up, arm 1 of the standing pose crosses it.
TEST(BlankWindow, TheStatementsCode30ShowsTheStandingFigure) {
    SceneFixture f;
    f.script(&ActionScripts::subjectActions, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30});
    sceneSpriteZeroSubject04(f.world);
    EXPECT_EQ(pixel(f, 390, 685), yellow);  // the tick's stroke from (380, 700) to (400, 670)
    for (int step = 2; step <= 7; ++step) sceneSpriteZeroSubject04(f.world);
    EXPECT_EQ(pixel(f, 260, 690), black);
    for (int step = 8; step <= 10; ++step) sceneSpriteZeroSubject04(f.world);
    EXPECT_EQ(pixel(f, 260, 690), yellow);  // the upright trunk from (260, 700) to (260, 600)
    EXPECT_EQ(pixel(f, 390, 685), black);
}

// The person-name subject stoops at code 2; the object step after it opens its own window,
// where nothing of the stooped figure shows.
TEST(BlankWindow, AnObjectStepDoesNotShowTheSubjectsStoopedPose) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.objectTarget = {160, 700};
    f.script(&ActionScripts::subjectActions, {2});
    f.script(&ActionScripts::verbObjectActions, {1});
    scenePersonASubject(f.world);
    EXPECT_EQ(pixel(f, 980, 684), magenta);  // S's trunk from (1000, 700) at 2.45
    sceneSheVerbObject04(f.world);
    const auto pixels = picture(f).rgb();
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b == 0; }));  // code 1 draws nothing
}

}  // namespace
}  // namespace quor::scenes
