// The frame of the tube-figure scene: its position file and pick, the hold, the budget,
// and the codes it does not handle.
#include <gtest/gtest.h>

#include "tube_man_fixture.h"

namespace quor::gl::testing {
namespace {

// The last case lacks its second comma and so falls back to the default, as "0,0," does. The
// labels for x and y end in eight dashes, so a ninth is the minus sign: 640 gives 1280 / 3280 - 1
// = -0.609756, and 480 gives 1 - 960 / 1858 = 0.483315.
TEST(TubeManFrame, EveryStepPicksTheSubjectPositionAndPrintsIt) {
    struct Case {
        const char* file;
        const char* printed;
    };
    const Case cases[] = {
        // The default (1000, 700): 2000 / 3280 - 1 and 1 - 1400 / 1858.
        {"0,0,", "------posX0---------0.390244------posY0--------0.246502------posZ0--------1"},
        {"640,480,", "------posX0---------0.609756------posY0--------0.483315------posZ0--------1"},
        {"640,480", "------posX0---------0.390244------posY0--------0.246502------posZ0--------1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TubeFixture f;
        f.subjectFile(c.file);
        f.script({33});
        f.play();
        EXPECT_EQ(f.printed(), c.printed);
        // The context must be the first call recorded, as GL drawing needs a current context.
        EXPECT_EQ(f.gl().calls().front().op, GlOp::createContext);
        EXPECT_EQ(f.world.scene.walk.walkStep, 20);
        EXPECT_EQ(f.world.scene.walk.walkStride, 20);
        EXPECT_EQ(f.t.os.files.readUpTo(scenes::speechSyncPath, 10), "0");
    }
}

// The failure message comes first, then the same default position as for "0,0,". Code 0 is still
// consumed, so the cursor reaches 1.
TEST(TubeManFrame, AMissingFileIsReportedAndTheStepGoesOn) {
    TubeFixture f;
    f.t.os.files.remove(scenes::subjectPositionPath);
    f.script({0});
    f.play();
    EXPECT_EQ(f.printed(), "创建文件失败0！------posX0---------0.390244------posY0--------0.246502------posZ0--------1");
    EXPECT_EQ(f.cursor(), 1);
}

// With the hold set, the position is still picked and printed, but code 26 stays at the cursor,
// spends no budget, draws no frame and leaves the flag alone.
TEST(TubeManFrame, TheHoldStillPicksButStepsNothing) {
    TubeFixture f;
    f.world.scene.holds.subjectStepHold = 1;
    f.world.scene.flags.figureShown = 1;
    f.script({26});
    f.play();
    EXPECT_EQ(f.printed(), "------posX0---------0.390244------posY0--------0.246502------posZ0--------1");
    EXPECT_EQ(f.cursor(), 0);
    EXPECT_EQ(f.spent(), 0);
    EXPECT_EQ(f.world.scene.flags.figureShown, 1);
    EXPECT_TRUE(f.frames().empty());
}

TEST(TubeManFrame, AnUnhandledCodeStaysAtTheCursor) {
    for (const int code : {15, 21, 28, 41, 52, 69, 79, 96, -1}) {
        SCOPED_TRACE(code);
        TubeFixture f;
        f.script({code});
        f.play();
        // A second step meets the same code again, which shows that an unhandled code is not
        // skipped later: it blocks the script entries behind it.
        f.play();
        EXPECT_EQ(f.cursor(), 0);
        EXPECT_EQ(f.spent(), 0);
        EXPECT_EQ(f.printedByCode(), "");
    }
}

TEST(TubeManFrame, ASpentBudgetOnlyAdvancesTheCursor) {
    for (const int code : {1, 2, 26, 27, 35, 46, 58, 85, 93}) {
        SCOPED_TRACE(code);
        TubeFixture f;
        // 20 is the whole budget, so each code below is passed over without a frame, a wait or
        // text of its own. The flag starts at 1 so that a code clearing it would be noticed.
        f.spend(20);
        f.world.scene.flags.figureShown = 1;
        f.script({code});
        f.play();
        EXPECT_EQ(f.cursor(), 1);
        EXPECT_EQ(f.spent(), 20);
        EXPECT_TRUE(f.frames().empty());
        EXPECT_TRUE(f.timeline().empty());
        EXPECT_EQ(f.printedByCode(), "");
        EXPECT_EQ(f.world.scene.flags.figureShown, 1);
    }
}

TEST(TubeManFrame, CodesThreeAndSevenCountAndTimeAlsoWithTheBudgetSpent) {
    TubeFixture f;
    f.spend(20);
    f.world.senses.actionCountOn = 1;
    f.world.senses.elapsedTimeOn = 1;
    // A negative start cannot meet the check below, so the test passes only if a code writes this
    // field. Of the three codes, 3 and 7 raise the count to 2 and 4 adds nothing.
    f.world.scene.book.elapsedEnd = -5;
    f.script({3, 7, 4});
    f.play();
    f.play();
    f.play();
    EXPECT_EQ(f.world.scene.book.actionCount, 2);
    EXPECT_GE(f.world.scene.book.elapsedEnd, 0);
    EXPECT_EQ(f.cursor(), 3);
}

TEST(TubeManFrame, TheBudgetLastsTwentyCodesOverTheRun) {
    TubeFixture f;
    // One code is left: the first 0 takes the count from 19 to 20, the second moves only the
    // cursor, to 2.
    f.spend(19);
    f.script({0, 0});
    f.play();
    EXPECT_EQ(f.spent(), 20);
    f.play();
    EXPECT_EQ(f.spent(), 20);
    EXPECT_EQ(f.cursor(), 2);
}

}  // namespace
}  // namespace quor::gl::testing

namespace quor::gl::testing {
namespace {

// A display that remembers the windows it was asked to show.
struct ShowingDisplay final : platform::DisplayBackend {
    std::vector<platform::WindowRecord> changes;
    int scenePictures = 0;
    bool present() const override { return true; }
    void windowChanged(platform::WindowId, const platform::WindowRecord& r) override { changes.push_back(r); }
    bool showPixels(platform::WindowId, const platform::Surface& s, const platform::PixelRect&) override {
        // The comparison adds 1 for a picture of the scene's width, 3280, and 0 for one of another
        // width.
        scenePictures += s.width() == 3280;
        return true;
    }
    void poll(std::vector<platform::InputEvent>&) override {}
};

// Every step's window shows as the scene, never as a window of its own over it, and each
// frame the step swaps is shown.
TEST(TubeManFrame, WithADisplayEveryStepShowsTheSceneSurface) {
    auto display = std::make_unique<ShowingDisplay>();
    // Taken before the move below: the world then owns the display, and the object itself stays
    // where it is, so the reference holds as long as the world lives.
    ShowingDisplay& seen = *display;
    quor::testing::TestWorld t(std::move(display), [](platform::Settings& s) {
        s.headless = false;
        s.recordGl = false;
    });
    platform::Platform& os = t.os;
    World& world = t.world;
    world.senses.scripts.subjectActions[0] = 26;
    sceneTubeManSubject(world);
    EXPECT_EQ(os.windows.sceneSurface()->pixel(2000, 300), platform::Colorref::rgb(128, 255, 0));
    sceneTubeManSubject(world);  // code 0 draws nothing on its new, blank window
    EXPECT_EQ(os.windows.sceneSurface()->pixel(2000, 300), platform::Colorref{});
    // Without a recorded change the loop below would check nothing and pass.
    ASSERT_FALSE(seen.changes.empty());
    for (const platform::WindowRecord& r : seen.changes) {
        if (r.visible) {
            EXPECT_TRUE(r.onSceneSurface);
        }
    }
    EXPECT_GE(seen.scenePictures, 3);  // code 26's frame and the two steps
}

}  // namespace
}  // namespace quor::gl::testing
