/*
 * Plays the introduction and music scenes code by code and checks what reaches the screen, the log
 * and the shell. Both scenes pick their point on every step, whatever the code, and then act on
 * it: the introduction shows spheres, strokes or a text document, and the music scene shows a
 * prompt and asks the shell to open a song. Opening something also minimises the scene window, so
 * the tests look at that state next to the shell's requests.
 */
#include <gtest/gtest.h>

#include "gl_scene_fixture.h"
#include "gl_scenes/media_scenes.h"

namespace quor::gl {
namespace {

using testing::GlFixture;
using platform::GlOp;

constexpr const char* prompt = "仅显示一页，看完整数据，请关闭该窗口后，查看已经打开的文件  ";
// The scene window of the last step was minimised.
bool sceneWindowMinimised(GlFixture& f) {
    // There may be no scene window at all, which counts as not minimised; the id must be tested
    // before it is dereferenced.
    const auto id = f.t.os.windows.sceneWindow();
    return id && f.t.os.windows.record(*id).minimised;
}

// The pick of the introduction at its row origin (268, 700): 536 / 3280 - 1 = -0.836585 and 1 -
// 1400 / 1858 = 0.246502. The tests write 0,0 to the object file, and the labels show that this is
// not the point used.
constexpr const char* labels = "=====posXb========-0.836585=====posYb========0.246502=====posZb========1";

TEST(IntroductionScene, EveryCode) {
    // The field shownBefore is figureShown before the step. It decides whether codes 0, 6 and 7 do
    // their work: with the figure already shown they neither draw nor wait, yet the code is still
    // taken.
    struct Case { int code; int shownBefore; int spheres; std::size_t waits; int strokes; int cursor; };
    const Case cases[] = {
        {0, 0, 0, 1, 0, 1}, {0, 1, 0, 0, 0, 1}, {1, 0, 2, 2, 0, 1}, {2, 1, 0, 0, 0, 1}, {5, 0, 0, 0, 0, 1},
        {6, 0, 1, 1, 0, 1}, {6, 1, 0, 0, 0, 1}, {7, 0, 1, 1, 0, 1}, {7, 1, 0, 0, 0, 1}, {8, 1, 0, 0, 0, 1},
        {30, 0, 0, 0, 2, 1}, {32, 1, 0, 0, 2, 1}, {9, 0, 0, 0, 0, 0}, {34, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        f.world.senses.numeralValue = 2;
        f.world.scene.flags.figureShown = c.shownBefore;
        f.script(&lexicon::ActionScripts::objectActions, {c.code});
        const auto drawn = f.play(sceneIntroduction);
        EXPECT_EQ(f.calls(GlOp::swap).size(), static_cast<std::size_t>(c.spheres));
        EXPECT_EQ(f.calls(GlOp::pace).size(), c.waits);
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(c.strokes));
        EXPECT_EQ(f.objectCursor(), c.cursor);
        // The origin is set on every step, even for codes such as 9 or -1 that are not taken.
        EXPECT_EQ(f.world.scene.objectRowOrigin, (scenes::ScreenPoint{268, 700}));
        // Codes taken below 30 end with the flag set. Codes 30 and 32, and those not taken, keep
        // the earlier value.
        EXPECT_EQ(f.world.scene.flags.figureShown, c.cursor == 1 && c.code < 30 ? 1 : c.shownBefore);
        EXPECT_FALSE(sceneWindowMinimised(f));  // only the document's code minimises
    }
}

TEST(IntroductionScene, TheHandSphereAndItsLabelsPrintTheHandsYTwice) {
    GlFixture f;
    f.objectFile("0,0,");
    // Three different values, so that the log tells which coordinate each label prints.
    f.world.gl.tubeHandX = 1, f.world.gl.tubeHandY = 0.7f, f.world.gl.tubeHandZ = 3;
    f.script(&lexicon::ActionScripts::objectActions, {6});
    f.play(sceneIntroduction);
    EXPECT_EQ(f.log(), std::string(labels) + "jjjjjjjjjjjjjjjj----pX0--------------------------1"
                                             "jjjjjjjjjjjjjjjj----pY0--------------------------0.7"
                                             "jjjjjjjjjjjjjjjj----pY0--------------------------0.7");
    // The hand's y is reduced by 0.6 in double and then made a float; in float it would differ.
    const float y = static_cast<float>(static_cast<double>(0.7f) - 0.6);
    // Guards the check below: if both ways of rounding gave the same float for 0.7, that check
    // could not tell them apart.
    ASSERT_NE(y, 0.7f - 0.6f);
    EXPECT_EQ(f.calls(GlOp::translate).front().args, (std::array<double, 4>{-3, y, -7, 0}));
}

TEST(IntroductionScene, TheDocumentIsShownLineByLineCutToItsBufferAndThenOpened) {
    GlFixture f;
    f.objectFile("0,0,");
    // Covers a carriage return, a line longer than the buffer, an empty line and a last line
    // without a newline.
    std::string doc = "第一行\r\n" + std::string(1500, 'a') + "\n\nlast";
    f.t.os.files.write("d:\\简介.txt", doc, platform::OpenMode::createTruncate);
    f.script(&lexicon::ActionScripts::objectActions, {33});
    f.play(sceneIntroduction);
    const auto texts = f.textsOfLastStep();
    // The prompt and four lines of the document.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, prompt);
    // Holds when a Chinese character or full-width comma takes two bytes: 29 * 2 plus two spaces
    // is 60. In UTF-8 the same text would take 89 bytes.
    EXPECT_EQ(std::string(prompt).size(), 60u);
    EXPECT_EQ(texts[1].text, "第一行\r");
    // 999 characters and the terminator fill a buffer of 1000. The other 501 are dropped and do
    // not appear as a line of their own.
    EXPECT_EQ(texts[2].text, std::string(999, 'a'));
    EXPECT_EQ(texts[3].text, "");
    EXPECT_EQ(texts[4].text, "last");
    // Lines start at y = 50 and stand 15 apart, so the fourth is at 95.
    EXPECT_EQ(texts[4].y, 50 + 15 * 3);
    ASSERT_EQ(f.t.os.shell.requests().size(), 1u);
    EXPECT_EQ(f.t.os.shell.requests()[0].outcome, platform::ShellOutcome::wouldOpen);
    EXPECT_EQ(f.log(), labels);
    EXPECT_TRUE(sceneWindowMinimised(f));
}

TEST(IntroductionScene, SixtyLinesEndAt935AndAMissingDocumentShowsOnlyThePrompt) {
    GlFixture f;
    std::string doc;
    for (int i = 0; i < 60; ++i) doc += "line\n";
    f.t.os.files.write("d:\\简介.txt", doc, platform::OpenMode::createTruncate);
    f.script(&lexicon::ActionScripts::objectActions, {33});
    f.play(sceneIntroduction);
    // The sixtieth line stands at 50 + 15 * 59 = 935. The newline that ends the document adds no
    // empty line after it.
    EXPECT_EQ(f.textsOfLastStep().back().y, 935);

    GlFixture missing;
    missing.objectFile("0,0,");
    missing.script(&lexicon::ActionScripts::objectActions, {33});
    missing.play(sceneIntroduction);
    ASSERT_EQ(missing.textsOfLastStep().size(), 1u);
    // The failed open is logged after the labels of the pick, and the step goes on to the shell
    // request.
    EXPECT_EQ(missing.log(), std::string(labels) + "===打开文件失败！===");
    ASSERT_EQ(missing.t.os.shell.requests().size(), 1u);  // asked all the same
    EXPECT_EQ(missing.t.os.shell.requests()[0].outcome, platform::ShellOutcome::notARegularFile);
}

TEST(IntroductionScene, WhileAnswersAreShownOnlyTheAppleIsDrawn) {
    GlFixture f;
    f.objectFile("0,0,");
    f.world.scene.holds.answerShowMode = 1;
    f.script(&lexicon::ActionScripts::objectActions, {3});
    const auto drawn = f.play(sceneIntroduction);
    EXPECT_EQ(drawn, scenes::testing::strokesOf({scenes::testing::apple({300, 700}, 6, 1.57f)}));
    // The code stays in the script, so a later step can still take it.
    EXPECT_EQ(f.objectCursor(), 0);
    EXPECT_EQ(f.log(), labels);
}

TEST(MusicScene, EveryCode) {
    struct Case { int code; int cursor; bool prompt; std::string log; bool opened; };
    // Code 0 shows the prompt and opens the song, 33 logs a failure and opens it as well, 9 and 10
    // are taken without effect, and 1 is not taken.
    const Case cases[] = {
        {0, 1, true, "", true}, {9, 1, false, "", false}, {10, 1, false, "", false},
        {33, 1, false, "===打开文件失败！999===", true}, {1, 0, false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlFixture f;
        // The point checked at the end is that of (1000, 700), so the position written here does
        // not decide the pick.
        f.subjectFile("0,0,");
        f.script(&lexicon::ActionScripts::subjectActions, {c.code});
        f.play(sceneMusic);
        EXPECT_EQ(f.subjectCursor(), c.cursor);
        const auto texts = f.textsOfLastStep();
        EXPECT_EQ(texts.size(), c.prompt ? 1u : 0u);
        if (c.prompt) {
            EXPECT_EQ(texts[0].text, "音乐即将播放，听音乐，关闭该窗口后，可看到已经打开音乐播放窗口  ");
        }
        EXPECT_EQ(f.log(), c.log);
        EXPECT_EQ(f.opened(), c.opened ? std::vector<std::string>{"d:\\Kalimba.Mp3"} : std::vector<std::string>{});
        EXPECT_EQ(sceneWindowMinimised(f), c.opened);  // after asking the shell
        // The subject's point at (1000, 700), picked whatever the code.
        EXPECT_NEAR(f.world.gl.subjectPoint.x, 2 * 1000.0 / 3280 - 1, 1e-6);
    }
}

}  // namespace
}  // namespace quor::gl
