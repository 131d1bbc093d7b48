// The scene step over a fresh world: the position file and its parse, the sync file, the
// hold, the budget and the cursor rule, shown on the actor scenes.
#include "scenes/scene_step.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "scenes/actor_scenes.h"
#include "scenes/poses.h"
#include "scenes/scene_files.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using testing::SceneFixture;

// Runs scene steps on a fresh fixture world and checks what they leave behind: positions, parsed
// values, the sync file's bytes, the log, the script cursor and the drawn strokes. A test lays out
// the input first (position file, script, flags, sentence index) and then calls a scene function,
// runSceneStep or the sync writer itself. The parsed values and the raw read buffer live in the
// scene state and outlast a step, so bytes read by one scene can show through in the next. That is
// why a row here can carry an earlier text besides the current one.
struct PositionCase {
    const char* name;
    const char* earlier;  // read by an earlier step; nullptr: none
    const char* text;     // nullptr: no file
    ScreenPoint expected;
    std::vector<int> values;  // the first values after the step
};

// New text overwrites the read buffer from its start and nothing ends it, so the tail of a longer
// earlier text is parsed again. "300,400," over "1000,700,12,34," stops just before the old comma
// at index 8, which closes an empty field read as 0, and 12 and 34 follow. "80,70," leaves the
// "00" of 700 as its third field, hence 0 before 300 and 400.
TEST(SceneStep, ThePositionFileGivesThePositionInUse) {
    // The buffer must hold two commas before anything is parsed: "812,640" leaves the values at 0.
    // The default (1000, 700) is taken only when both numbers are 0, so "0,640," is used as it
    // stands. Larger numbers are cut to 10000 or -10000, in the values as well as in the position.
    const PositionCase cases[] = {
        {"two numbers", nullptr, "812,640,", {812, 640}, {812, 640}},
        {"one comma parses nothing", nullptr, "812,640", {1000, 700}, {0, 0}},
        {"zeros give the default", nullptr, "0,0,", {1000, 700}, {0, 0}},
        {"no digits read as zero", nullptr, "a,b,", {1000, 700}, {0, 0}},
        {"one zero is used", nullptr, "0,640,", {0, 640}, {0, 640}},
        {"blank, sign and a tail", nullptr, " 812,+640,5", {812, 640}, {812, 640}},
        {"an empty file leaves the earlier bytes", "812,640,", "", {812, 640}, {812, 640}},
        {"an empty file before any read", nullptr, "", {1000, 700}, {0, 0}},
        {"a shorter text keeps the longer tail", "1000,700,300,400,", "80,70,", {80, 70}, {80, 70, 0, 300, 400}},
        {"an empty field between", "1000,700,12,34,", "300,400,", {300, 400}, {300, 400, 0, 12, 34}},
        {"one digit over a longer number", "1000,700,", "5", {5000, 700}, {5000, 700}},
        {"no file keeps the earlier values", "500,600,", nullptr, {500, 600}, {500, 600}},
        {"huge numbers are held", nullptr, "99999999999,-123456789012,", {10000, -10000}, {10000, -10000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        if (c.earlier) {
            f.subjectFile(c.earlier);
            // The earlier read goes through actor 1 and the checked one through actor 2, so a kept
            // number in actor2Pos shows that the buffer is shared between scenes.
            sceneHeActor1(f.world);
        }
        if (c.text) f.subjectFile(c.text);
        else f.removeSubjectFile();
        sceneHeActor2(f.world);
        EXPECT_EQ(f.scene.actor2Pos, c.expected);
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(f.scene.subjectFile.values[i], c.values[i]) << i;
    }
}

TEST(SceneStep, PresetsSetTheirSpotsAndAmountsInTurnAfterTheFile) {
    // Rows apply from top to bottom and may copy another spot, so their order decides the result.
    // subjectWalkEnd must take (812, 640) before the second row moves subjectPos; swapped, both
    // would end at (1000, 600). objectRowOrigin likewise has to catch (70, 80) before objectTarget
    // changes.
    static constexpr SceneDescription points{.scene = sceneNamed("sceneHeActor1"),
                                             .presets = {{Spot::subjectWalkEnd, Spot::subjectPos},
                                                         {Spot::subjectPos, {1000, 600}},
                                                         {Spot::objectRowOrigin, Spot::objectTarget},
                                                         {Spot::objectTarget, {300, 600}}}};
    static constexpr SceneDescription amounts{.scene = sceneNamed("sceneHeActor1"), .positionFile = PositionFile::none,
                                              .presets = {{Amount::walkStep, 20}, {}, {Amount::rowSpacing, 40}}};
    SceneFixture f;
    f.subjectFile("812,640,");
    f.world.senses.objectTarget = {70, 80};
    f.scene.walk.walkStride = 3;
    runSceneStep(f.world, points);
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{812, 640}));  // the file's point, before the next row
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{1000, 600}));
    EXPECT_EQ(f.scene.objectRowOrigin, (ScreenPoint{70, 80}));
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{300, 600}));
    runSceneStep(f.world, amounts);
    EXPECT_EQ(f.scene.walk.walkStep, 20);
    EXPECT_EQ(f.scene.walk.walkStride, 3);  // an empty row sets nothing
    EXPECT_EQ(f.scene.objectRowSpacing, 40);
}

TEST(SceneStep, AMissingFileIsReportedOnEveryStepAndTheDefaultHolds) {
    // No position file is laid out, so both steps fail to read one, and the log must hold the
    // message twice. The default differs by actor: (800, 700) for actor3Pos, (1000, 700) for
    // actor2Pos.
    SceneFixture f;
    sceneHeActor3(f.world);
    sceneIActor2(f.world);
    EXPECT_EQ(f.log(), std::string(sceneFileFailure) + std::string(sceneFileFailure));
    EXPECT_EQ(f.scene.actor3Pos, (ScreenPoint{800, 700}));
    EXPECT_EQ(f.scene.actor2Pos, (ScreenPoint{1000, 700}));
    EXPECT_EQ(f.sync(), "2");  // the sync file is still written
}

TEST(SceneStep, APositionTextIsReadUpTo199Bytes) {
    SceneFixture f;
    std::string text = "300,400,";
    // The 8 bytes of "300,400," and 191 of the 192 spaces make up the 199 bytes that are read. Had
    // the 9 been parsed, values[2] would be 9.
    text += std::string(192, ' ') + "9,";  // the 200th byte and on are not read
    f.subjectFile(text);
    sceneHeActor1(f.world);
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{300, 400}));
    EXPECT_EQ(f.scene.subjectFile.readBuffer.back(), '\0');
    EXPECT_EQ(f.scene.subjectFile.values[2], 0);
}

TEST(SceneStep, TheSyncFileHoldsTheSentenceIndexPlusTheActor) {
    // A subject scene adds 0 to the index: sceneYouSubject04 at index 3 writes 3, while
    // sceneIActor3 at index 2 writes 5.
    struct Case {
        void (*scene)(World&);
        int sentenceIndex;
        const char* bytes;
    } const cases[] = {
        {sceneHeActor1, 0, "1"}, {sceneIActor3, 2, "5"}, {sceneHeActor3, 3, "6"},
        {sceneIActor2, 0, "2"},  {sceneYouSubject04, 3, "3"}, {sceneSheActor1, 9, "10"},
        {scenePersonAActor2, 1, "3"}, {sceneSeenSubject, 0, "0"},
    };
    for (const auto& c : cases) {
        SceneFixture f;
        f.world.intake.book.sentenceIndex = c.sentenceIndex;
        f.subjectFile("1000,700,");
        c.scene(f.world);
        EXPECT_EQ(f.sync(), c.bytes);
    }
    SceneFixture drink;  // the drink scene reads and writes no file
    sceneItDrink(drink.world);
    EXPECT_FALSE(drink.sync().has_value());
    EXPECT_EQ(drink.log(), "");
}

// Steps of one run rewrite the one file in place; after each its bytes are exactly the
// newest value, a shorter one leaving nothing of the longer before it.
TEST(SceneStep, TheSyncFileIsRewrittenInPlaceStepAfterStep) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    // The literal is split before the d because a hex escape takes in every hex digit after it,
    // and d is one.
    const auto path = f.t.dir.data() / "\xe8\xaf\xad\xe9\x9f\xb3\xe5\x90\x8c\xe6\xad\xa5" "d.txt";
    // The inode tells a rewrite in place from a new file renamed over the old one, which would
    // have another number. A failed stat gives 0.
    const auto inode = [&] {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    };
    // Shorter numbers follow longer ones on purpose: without truncation, "0" over "10" would leave
    // "00", and "4" over "100" would leave "400".
    struct Step {
        void (*scene)(World&);
        int sentenceIndex;
        const char* bytes;
    } const steps[] = {
        {sceneSheActor1, 9, "10"}, {sceneSeenSubject, 0, "0"}, {sceneIActor3, 97, "100"},
        {sceneHeActor1, 3, "4"},   {sceneIActor2, 1, "3"},
    };
    ino_t first = 0;
    for (const auto& s : steps) {
        f.world.intake.book.sentenceIndex = s.sentenceIndex;
        s.scene(f.world);
        EXPECT_EQ(f.sync(), s.bytes);
        if (first == 0) first = inode();
        EXPECT_EQ(inode(), first) << s.bytes;
    }
    EXPECT_EQ(f.log(), "");

    // Removed between steps, the file is created again; a link put in its place is not
    // followed, the step says the file failed, and the next step tries again.
    std::filesystem::remove(path);
    // The same f.scene.syncFile that the steps above used is passed on, so the removal has to be
    // noticed in spite of that earlier use.
    writeSyncFile(f.t.os.files, f.t.os.console, f.scene.syncFile, 1234);
    EXPECT_EQ(f.sync(), "1234");
    const auto outside = f.t.dir.path() / "outside.txt";
    std::ofstream(outside) << "precious";
    std::filesystem::remove(path);
    std::filesystem::create_symlink(outside, path);
    writeSyncFile(f.t.os.files, f.t.os.console, f.scene.syncFile, 5);
    EXPECT_EQ(f.log(), sceneFileFailure);
    std::filesystem::remove(path);
    writeSyncFile(f.t.os.files, f.t.os.console, f.scene.syncFile, 5);
    EXPECT_EQ(f.sync(), "5");
    EXPECT_EQ(f.log(), sceneFileFailure);
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

// A file with another name elsewhere (a hard link) would carry the number there: it is
// refused as a link is, whether it was linked before the step opened it or after.
TEST(SceneStep, TheSyncFileIsNotWrittenThroughAHardLink) {
    SceneFixture f;
    const auto path = f.t.dir.data() / "\xe8\xaf\xad\xe9\x9f\xb3\xe5\x90\x8c\xe6\xad\xa5" "d.txt";
    const auto outside = f.t.dir.path() / "outside.txt";
    const auto contentOf = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::ofstream(outside) << "precious";
    // The second name exists before the first write, so the refusal has to come when the file is
    // first opened.
    std::filesystem::create_hard_link(outside, path);
    writeSyncFile(f.t.os.files, f.t.os.console, f.scene.syncFile, 5);
    EXPECT_EQ(f.log(), sceneFileFailure);
    EXPECT_EQ(contentOf(outside), "precious");

    std::filesystem::remove(path);
    writeSyncFile(f.t.os.files, f.t.os.console, f.scene.syncFile, 6);
    EXPECT_EQ(f.sync(), "6");
    const auto laterLink = f.t.dir.path() / "later.txt";
    // This link is added after a successful write through the same syncFile. A check made only on
    // the first write would miss it, and 7 would reach later.txt.
    std::filesystem::create_hard_link(path, laterLink);
    writeSyncFile(f.t.os.files, f.t.os.console, f.scene.syncFile, 7);
    EXPECT_EQ(f.log(), std::string(sceneFileFailure) + std::string(sceneFileFailure));
    EXPECT_EQ(contentOf(laterLink), "6");
}

TEST(SceneStep, AHeldSceneDrawsItsAnswerFigureOnlyWhileTheFlagIsOne) {
    // A flag of 2 holds the scene as 1 does, but without the figure: either way the cursor and the
    // budget stay at 0, so code 1 is neither performed nor spent. The hold does not skip the file
    // work, as the position and the sync file show.
    for (const int flag : {1, 2}) {
        SceneFixture f;
        f.subjectFile("500,600,");
        f.script(&ActionScripts::actor1Actions, {1});
        f.scene.holds.answerFigureHold = flag;
        const auto drawn = f.play(sceneIActor1);
        EXPECT_EQ(drawn, flag == 1 ? testing::strokesOf({testing::stick(heldFigurePose, {300, 700})})
                                   : std::vector<testing::Stroke>{});
        EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 0);
        EXPECT_EQ(f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneIActor1"))], 0);
        EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{500, 600}));
        EXPECT_EQ(f.sync(), "1");
    }
}

TEST(SceneStep, CodesTheSceneDoesNotHandleStopItsScript) {
    struct Case {
        void (*scene)(World&);
        lexicon::ActionCodes ActionScripts::*script;
        int lexicon::ScriptCursors::*cursor;
        int code;
        bool handled;
    } const cases[] = {
        {sceneHeActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, 30, false},
        {sceneHeActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, 39, false},
        {sceneHeActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, -1, false},
        {sceneHeActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, 38, true},
        {sceneIActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, 30, false},
        {sceneIActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, 65, false},
        {sceneIActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, 61, true},
        {sceneSheActor1, &ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor, 3, false},
        {scenePersonAActor2, &ActionScripts::actor2Actions, &lexicon::ScriptCursors::actor2Cursor, 11, false},
        {sceneItDrink, &ActionScripts::drinkActions, &lexicon::ScriptCursors::subjectCursor, 16, false},
        {sceneSeenSubject, &ActionScripts::subjectActions, &lexicon::ScriptCursors::subjectCursor, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SceneFixture f;
        f.subjectFile("1000,700,");
        f.script(c.script, {c.code});
        // An unhandled code keeps the cursor on itself, so every step meets it again and the
        // cursor stays at 0. A handled one lets the cursor move on through the entries after it,
        // to 3.
        for (int step = 0; step < 3; ++step) c.scene(f.world);
        EXPECT_EQ(f.world.senses.cursors.*c.cursor, c.handled ? 3 : 0);
    }
}

TEST(SceneStep, TheBudgetLastsTwentyCodesAndTheCursorMovesOn) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    f.world.senses.actionCountOn = 1;
    f.script(&ActionScripts::actor1Actions, {});
    auto& script = f.world.senses.scripts.actor1Actions;
    // Entries 0 to 21 hold the same drawing code, two more than the budget, so only the budget can
    // explain why the 21st step draws nothing.
    for (std::size_t i = 0; i < 22; ++i) script[i] = 9;  // draws the standing figure
    script[22] = 3;  // counts also when the budget is spent
    script[23] = 4;
    for (int step = 0; step < 20; ++step) EXPECT_FALSE(f.play(sceneHeActor1).empty());
    EXPECT_TRUE(f.play(sceneHeActor1).empty());  // the 21st is not performed
    EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 21);
    // The first of these two steps passes the last 9, at entry 21; the second meets the 3 at entry
    // 22.
    sceneHeActor1(f.world);
    sceneHeActor1(f.world);
    EXPECT_EQ(f.scene.book.actionCount, 1);  // code 3 counted, code 4 did not
    sceneHeActor1(f.world);
    EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 24);
    EXPECT_EQ(f.scene.book.actionCount, 1);
}

TEST(SceneStep, ACursorOutsideItsScriptIsAnUnhandledCode) {
    for (const int cursor : {-1, 200, 100000}) {
        SceneFixture f;
        // The step must not read outside the script, nor pull the cursor back into it: the value
        // stays as it was set.
        f.world.senses.cursors.actor1Cursor = cursor;
        EXPECT_TRUE(f.play(sceneHeActor1).empty());
        EXPECT_EQ(f.world.senses.cursors.actor1Cursor, cursor);
    }
}

TEST(SceneStep, EveryStepDrawsOnTheOneSceneSurface) {
    SceneFixture f;
    f.subjectFile("1000,700,");
    sceneHeActor1(f.world);
    const platform::Surface* first = f.t.os.windows.sceneSurface();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 50; ++i) sceneHeActor1(f.world);
    // A step that made a surface of its own would change this pointer. The drawing context is
    // checked too, as it could still be bound to another surface.
    EXPECT_EQ(f.t.os.windows.sceneSurface(), first);
    EXPECT_EQ(&f.t.os.windows.drawingDc().surface(), first);
}

}  // namespace
}  // namespace quor::scenes
