// Snapshots: numbered PNG pictures of the scene surface, lossless, written at the end of
// every scene step; a place that cannot take them is said once, and no picture is written
// through a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/signals/interruption.h"
#include "platform/snapshots/snapshots.h"
#include "support/file_size_limit.h"
#include "support/scoped_working_dir.h"
#include "support/temp_dir.h"

#include <stb_image.h>

namespace quor::platform {
namespace {

TEST(Snapshots, WriteNumberedPngPicturesOfTheSurface) {
    quor::testing::TempDir dir;
    Surface s(30, 20, {0x0000FF});
    s.setPixel(3, 4, {0xFF0000});
    Notes notes(nullptr);
    Snapshots off(std::nullopt, notes);
    EXPECT_FALSE(off.write(s).has_value());
    Snapshots on(dir.path() / "shots", notes);
    const auto first = on.write(s);
    const auto second = on.write(s);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "scene-00001.png");
    EXPECT_EQ(second->filename(), "scene-00002.png");
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(first->c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(px[0], 0xFF);  // red first
    EXPECT_EQ(px[2], 0);
    const int i = (4 * 30 + 3) * 3;
    EXPECT_EQ(px[i], 0);
    EXPECT_EQ(px[i + 2], 0xFF);
    stbi_image_free(px);
    EXPECT_TRUE(notes.recorded().empty());
}

// A picture is read (its owed frames drawn) before it is written: an interrupt noted by
// then ends the run before the file is made.
TEST(SnapshotsDeathTest, AnInterruptNotedEndsTheRunBeforeAPictureIsWritten) {
    quor::testing::TempDir dir;
    EXPECT_EXIT(
        {
            Notes notes(nullptr);
            Snapshots shots(dir.path() / "shots", notes);
            const Surface s(30, 20);
            endRunOnInterrupt();
            std::raise(SIGINT);
            shots.write(s);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "shots" / "scene-00001.png"));
}

// A place where no picture can go is said once, with the whole path of the picture and
// why; the run goes on and tries each picture.
TEST(Snapshots, APlaceThatCannotTakeThemIsSaidOnce) {
    quor::testing::TempDir dir;
    const Surface s(30, 20, {0x0000FF});
    const auto file = dir.path() / "a-file";
    { std::ofstream(file) << "x"; }
    const auto readOnly = dir.path() / "read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto dangling = dir.path() / "dangling";
    std::filesystem::create_symlink(dir.path() / "nowhere", dangling);
    const std::string danglingWhy =
        "cannot be written (" + dangling.string() + " is a symbolic link to " + (dir.path() / "nowhere").string() +
        ", which does not exist)";
    const std::string fileWhy = "cannot be written (" + file.string() + " is not a directory)";
    struct Case {
        std::filesystem::path place;
        std::filesystem::path shown;  // the place as messages name it
        std::string why;
        bool rootWrites;
    };
    const quor::testing::ScopedWorkingDir inDir(dir.path());  // "a-file" is named from it
    for (const Case& c : {Case{file, file, fileWhy, false}, Case{"a-file", file, fileWhy, false},
                          Case{readOnly, readOnly, "permission denied", true}, Case{dangling, dangling, danglingWhy, false}}) {
        SCOPED_TRACE(c.place);
        if (c.rootWrites && ::geteuid() == 0) continue;  // permissions do not bind root
        Notes notes(nullptr);
        Snapshots shots(c.place, notes);
        EXPECT_FALSE(shots.write(s).has_value());
        EXPECT_FALSE(shots.write(s).has_value());
        ASSERT_EQ(notes.recorded().size(), 1u);
        EXPECT_TRUE(notes.recorded()[0].starts_with("QUOR_SNAPSHOTS: " + (c.shown / "scene-00001.png").string() + " "))
            << notes.recorded()[0];
        EXPECT_NE(notes.recorded()[0].find(c.why), std::string::npos) << notes.recorded()[0];
    }
    EXPECT_EQ(std::filesystem::file_size(file), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

// A picture that cannot be written whole (a full disk, as a limit on file sizes makes it)
// is removed, not left cut short or empty; the first is said with the system's reason, and
// the run goes on to the next picture.
TEST(Snapshots, APictureThatCannotBeWrittenWholeIsRemovedAndSaidWithWhy) {
    quor::testing::TempDir dir;
    const Surface s(sceneWidth, sceneHeight, {0xFFFFFF});  // thousands of bytes even so
    const auto shots = dir.path() / "shots";
    Notes notes(nullptr);
    Snapshots snapshots(shots, notes);
    {
        const quor::testing::FileSizeLimit full(4096);
        EXPECT_FALSE(snapshots.write(s).has_value());
        EXPECT_FALSE(snapshots.write(s).has_value());
    }
    EXPECT_FALSE(std::filesystem::exists(shots / "scene-00001.png"));
    EXPECT_FALSE(std::filesystem::exists(shots / "scene-00002.png"));
    EXPECT_EQ(snapshots.write(s), shots / "scene-00003.png");
    EXPECT_EQ(notes.recorded(), std::vector<std::string>{"QUOR_SNAPSHOTS: " + (shots / "scene-00001.png").string() +
                                                         " could not be written (File too large); the run goes on, and "
                                                         "later pictures that cannot be written are not said"});
}

// A picture's name that leads elsewhere (a hard link, a symbolic link) is not written
// through; the first is said, and the run goes on with the next picture.
TEST(Snapshots, AreNeverWrittenThroughALink) {
    quor::testing::TempDir dir;
    const Surface s(30, 20, {0x0000FF});
    const auto shots = dir.path() / "shots";
    std::filesystem::create_directory(shots);
    const auto outside = [&](int k) { return dir.path() / ("outside-" + std::to_string(k)); };
    for (int k : {1, 2}) std::ofstream(outside(k)) << "keep me";
    std::filesystem::create_hard_link(outside(1), shots / "scene-00001.png");
    std::filesystem::create_symlink(outside(2), shots / "scene-00002.png");
    Notes notes(nullptr);
    Snapshots snapshots(shots, notes);
    EXPECT_FALSE(snapshots.write(s).has_value());
    EXPECT_FALSE(snapshots.write(s).has_value());
    EXPECT_EQ(snapshots.write(s), shots / "scene-00003.png");
    for (int k : {1, 2}) {
        std::ifstream in(outside(k));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me") << k;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(shots / "scene-00002.png"));
    ASSERT_EQ(notes.recorded().size(), 1u);
    EXPECT_EQ(notes.recorded()[0], "QUOR_SNAPSHOTS: " + (shots / "scene-00001.png").string() +
                                       " has another name (a hard link), so it is not written; the run goes on, and "
                                       "later pictures that cannot be written are not said");
}

// The fast compression stays lossless: a whole scene surface, flat colour with a band of
// pixels that all differ, reads back pixel for pixel.
TEST(Snapshots, APictureReadsBackWithEveryPixelOfTheSurface) {
    quor::testing::TempDir dir;
    Surface s(sceneWidth, sceneHeight, {0xFFFFFF});
    for (int y = 100; y < 400; ++y)
        for (int x = 0; x < sceneWidth; ++x)
            s.setPixel(x, y, {static_cast<std::uint32_t>((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFFu});
    s.setPixel(sceneWidth - 1, sceneHeight - 1, {0x123456});
    const auto path = dir.path() / "s.png";
    ASSERT_TRUE(writePng(s, path, nullptr));
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, sceneWidth);
    EXPECT_EQ(h, sceneHeight);
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(std::equal(s.rgb().begin(), s.rgb().end(), px));
    stbi_image_free(px);
}

TEST(Snapshots, EverySceneStepShownWritesTheSceneSurface) {
    quor::testing::TempDir dir;
    Settings settings = Settings::forTests(dir.data(), dir.work());
    settings.snapshots = dir.path() / "shots";
    Platform os(settings);
    os.sceneStepShown();  // no scene yet: nothing to write
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "shots" / "scene-00001.png"));
    ASSERT_TRUE(os.windows.registerClass({"RenderWindow", 0, 0, nullptr}));
    const auto id = os.windows.createWindow({"RenderWindow", "Drumel", 0, 0, sceneWidth, sceneHeight});
    os.windows.attachSceneSurface(*id);
    os.sceneStepShown();
    os.sceneStepShown();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / "scene-00001.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shots" / "scene-00002.png"));
}

// A place given with a trailing slash is named as without it: the slash would have the
// dangling link followed, and the system's "File exists" said in place of the link.
TEST(Snapshots, APlaceWithATrailingSlashIsSaidAsWithout) {
    quor::testing::TempDir dir;
    const Surface s(30, 20, {0x0000FF});
    const auto dangling = dir.path() / "dangling";
    std::filesystem::create_symlink(dir.path() / "nowhere", dangling);
    const auto file = dir.path() / "a-file";
    { std::ofstream(file) << "x"; }
    const std::string danglingWhy =
        dangling.string() + " is a symbolic link to " + (dir.path() / "nowhere").string() + ", which does not exist";
    struct Case {
        std::string given;
        std::string why;
    };
    const Case cases[] = {
        {dangling.string(), danglingWhy},
        {dangling.string() + "/", danglingWhy},
        {dangling.string() + "//", danglingWhy},
        {file.string() + "/", file.string() + " is not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        Notes notes(nullptr);
        Snapshots shots(std::filesystem::path(c.given), notes);
        EXPECT_FALSE(shots.write(s).has_value());
        ASSERT_EQ(notes.recorded().size(), 1u);
        const auto picture = (std::filesystem::path(c.given) / "scene-00001.png").lexically_normal();
        EXPECT_EQ(notes.recorded()[0], "QUOR_SNAPSHOTS: " + picture.string() + " cannot be written (" + c.why +
                                           "); the run goes on, and later pictures that cannot be written are not "
                                           "said");
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "nowhere"));
}

// A place and the target of its link are named with their control bytes escaped, so that
// the note stays one line and moves no terminal's cursor.
TEST(Snapshots, APlaceWithControlBytesIsNamedOnOneLine) {
    quor::testing::TempDir dir;
    const Surface s(30, 20, {0x0000FF});
    const auto dangling = dir.path() / "shots\n\x1b[2J";
    std::filesystem::create_symlink(dir.path() / "nowhere\nquor: x", dangling);
    Notes notes(nullptr);
    Snapshots shots(dangling, notes);
    EXPECT_FALSE(shots.write(s).has_value());
    const std::string d = dir.path().lexically_normal().string();
    EXPECT_EQ(notes.recorded(), std::vector<std::string>{"QUOR_SNAPSHOTS: " + d + "/shots\\n\\x1b[2J/scene-00001.png "
                                                         "cannot be written (" + d + "/shots\\n\\x1b[2J is a symbolic "
                                                         "link to " + d + "/nowhere\\nquor: x, which does not exist); "
                                                         "the run goes on, and later pictures that cannot be written "
                                                         "are not said"});
}

}  // namespace
}  // namespace quor::platform
