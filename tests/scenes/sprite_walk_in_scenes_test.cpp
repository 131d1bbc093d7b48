// The sprite scenes that walk in to (260, 700): the placeholder subject of the four
// sentence types and the sprite of an exclamation, their shared take codes and each
// member's own codes as rows.
#include <gtest/gtest.h>

#include "code_case.h"
#include "scenes/character_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

using Scene = void (*)(World&);
// The standing place used for most expected drawings below. It is also where the last frame of
// walkIn falls: 1000 - 20 * 37 = 260.
constexpr ScreenPoint at{260, 700};

// Reads the budget counter of one scene by its name. The lookup result is dereferenced without a
// check, so the name has to be one that findScene knows; a misspelt one would not give a clean
// test failure.
int spentOf(SceneFixture& f, const char* scene) { return f.scene.budgetSpent[static_cast<std::size_t>(*findScene(scene))]; }

// Builds the expected walk as 37 places, each drawn twice in the same pose, which makes 74
// drawings. The second copy matters: in these tests a repeated drawing stands for taking the
// figure away, so the walk leaves nothing standing at its end.
std::vector<Drawing> walkIn() {
    std::vector<Drawing> frames;
    int c = 1;
    // Eighteen outbound poses, 8 to 25. With c = 1 the first stands at x = 980, with c = 18 the
    // last at x = 640.
    for (int n = 8; n <= 25; ++n, ++c) frames.insert(frames.end(), 2, sprite(walkPose(n, true), {1000 - 20 * c, 700}));
    // c runs on from 19 instead of starting again, so the pose numbers fall while x keeps falling
    // too: pose 26 at x = 620, and pose 8 at x = 260 for c = 37.
    for (int n = 26; n >= 8; --n, ++c) frames.insert(frames.end(), 2, sprite(walkPose(n, false), {1000 - 20 * c, 700}));
    return frames;
}

// Plays codes 0 to 8 through one fixture per member, one code for each call of play, so every
// expectation depends on the steps before it. Steps 3 to 6 first repeat the previous pose, which
// takes it away, and then draw the next one.
TEST(SpriteWalkIn, TheTakeScriptInEveryMember) {
    const std::pair<Scene, const char*> members[] = {
        {sceneSpriteZeroSubject04, "sceneSpriteZeroSubject04"}, {sceneSpriteZeroSubject05, "sceneSpriteZeroSubject05"},
        {sceneSpriteZeroSubject06, "sceneSpriteZeroSubject06"}, {sceneSpriteZeroSubject07, "sceneSpriteZeroSubject07"},
        {sceneSpriteSubject07, "sceneSpriteSubject07"}};
    for (const auto& [scene, name] : members) {
        SCOPED_TRACE(name);
        SceneFixture f;
        f.subjectFile("500,300,");
        f.world.senses.actionCountOn = 1;
        f.script(&ActionScripts::subjectActions, {0, 1, 2, 3, 4, 5, 6, 7, 8});
        // Code 0 is played for its advance alone. What it draws differs between members (a tick, a
        // sprite or nothing), so it is checked in the rows of EachMembersOwnCodes instead.
        f.play(scene);
        EXPECT_EQ(f.play(scene), strokesOf(walkIn()));
        // The position in the subject file reaches subjectPos, yet the sprite is still expected at
        // (260, 700): its place does not follow the file.
        EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{500, 300}));
        // Raised by hand so that the 0 expected after code 2 shows a real clearing. The flag is
        // then left down, and codes 3 to 6 draw their pairs without it.
        f.scene.flags.figureShown = 1;
        EXPECT_EQ(f.play(scene), strokesOf({sprite(arrivalPose, at)}));
        EXPECT_EQ(f.scene.flags.figureShown, 0);
        EXPECT_EQ(f.play(scene), strokesOf({sprite(arrivalPose, at), sprite(bowPose, at)}));
        // Code 3 publishes the left hand alone, 27 less in x and 24 more in y than the standing
        // place. The right hand follows with code 4.
        expectHands(f, {233, 724}, {});
        EXPECT_EQ(f.play(scene), strokesOf({sprite(bowPose, at), sprite(bowArmsDownPose, at)}));
        expectHands(f, {233, 724}, {296, 676});
        EXPECT_EQ(f.play(scene), strokesOf({sprite(bowArmsDownPose, at), sprite(armBackPose, at)}));
        expectHands(f, {252, 727}, {280, 704});
        // Code 5 has just left (252, 727) here. Without this reset the next check could not tell a
        // member that publishes the left hand again at code 6 from one that leaves it alone.
        f.world.followUp.leftHandPos = {};
        EXPECT_EQ(f.play(scene), strokesOf({sprite(armBackPose, at), sprite(standingPose, at)}));
        // The comparison goes through string_view because == on two const char pointers would
        // compare addresses, not the text.
        const bool sprite07 = std::string_view(name) == "sceneSpriteSubject07";
        expectHands(f, sprite07 ? ScreenPoint{252, 727} : ScreenPoint{}, {280, 704});
        EXPECT_TRUE(f.play(scene).empty());
        // Code 7 draws no strokes but writes a text. One text appears because one display, the
        // action count, is switched on; with the elapsed time on as well there are two, as the
        // spent-budget test shows.
        EXPECT_EQ(f.textsOfLastStep().size(), 1u);
        EXPECT_EQ(f.scene.book.actionCount, 7);
        EXPECT_TRUE(f.play(scene).empty());
        // Code 8 raises figureShown again, which code 2 had cleared.
        EXPECT_EQ(f.scene.flags.figureShown, 1);
        // All nine codes cost one unit each, including those that draw nothing.
        EXPECT_EQ(spentOf(f, name), 9);
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, 9);
    }
}

// Gives each row a new fixture and a script of a single code, so no pose or flag is carried from
// row to row. That is why code 33 of sceneSpriteZeroSubject07 lists the standing sprite itself
// before its bar-dot: the row shows both drawings of that one step.
TEST(SpriteWalkIn, EachMembersOwnCodes) {
    struct Case {
        Scene scene;
        int code;
        std::vector<Drawing> drawn;  // an unhandled code: none, and the cursor stays
        // Defaults to true so that only the stalling rows need to spell it out.
        bool handled = true;
    };
    const std::vector<Case> cases = {
        {sceneSpriteZeroSubject05, 0, {}},
        {sceneSpriteZeroSubject05, 11, {bar({400, 700}, 6)}},
        {sceneSpriteZeroSubject05, 12, {}},
        {sceneSpriteZeroSubject05, 14, {}, false},
        {sceneSpriteZeroSubject05, 29, {}, false},
        {sceneSpriteZeroSubject05, 30, {questionMark({270, 700}, 1.57f, 0.8f, 1.9f)}},
        {sceneSpriteZeroSubject05, 31, {}},
        {sceneSpriteZeroSubject06, 33, {tick({280, 700}, 1.5f)}},
        {sceneSpriteZeroSubject06, 34, {}, false},
        {sceneSpriteZeroSubject04, 0, {tick({380, 700}, 0.5f)}},
        {sceneSpriteZeroSubject04, 14, {}},
        {sceneSpriteZeroSubject04, 15, {}, false},
        {sceneSpriteZeroSubject04, 26, {}, false},
        {sceneSpriteZeroSubject04, 27, {sprite(standingPose, at)}},
        {sceneSpriteZeroSubject04, 28, {sprite(standingPose, {290, 700})}},
        {sceneSpriteZeroSubject04, 29, {tick({380, 700}, 0.5f)}},
        {sceneSpriteZeroSubject04, 30, {sprite(standingPose, at)}},
        {sceneSpriteZeroSubject04, 32, {sprite(standingPose, at)}},
        {sceneSpriteZeroSubject04, 33, {sprite(standingPose, at)}},
        {sceneSpriteZeroSubject04, 34, {}, false},
        {sceneSpriteZeroSubject07, 0, {sprite(arrivalPose, at)}},
        {sceneSpriteSubject07, 11, {bar({400, 700}, 6)}},
        {sceneSpriteSubject07, 14, {}, false},
        {sceneSpriteSubject07, 30, {barDot({280, 700}, 1.5f)}},
        {sceneSpriteZeroSubject07, 31, {sprite(standingPose, at)}},
        {sceneSpriteZeroSubject07, 33, {sprite(standingPose, at), barDot({280, 700}, 1.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SceneFixture f;
        f.subjectFile("");
        f.script(&ActionScripts::subjectActions, {c.code});
        EXPECT_EQ(f.play(c.scene), strokesOf(c.drawn));
        // A handled code may draw nothing, just like an unhandled one, so the cursor is what
        // separates them. Code 12 of sceneSpriteZeroSubject05 moves it to 1, while code 14 leaves
        // it at 0.
        EXPECT_EQ(f.world.senses.cursors.subjectCursor, c.handled ? 1 : 0);
        // Holds for every row, handled or not: these sprites stand near x = 260, but that place is
        // not recorded as the walk end.
        EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 700}));
    }
}

// With the budget used up the scene still walks through its script and keeps the count and labels
// going, but it draws no strokes, publishes no hand and leaves figureShown alone.
TEST(SpriteWalkIn, TheSpentBudgetStillCountsCode3AndLabelsCode7) {
    SceneFixture f;
    f.subjectFile("");
    f.world.senses.actionCountOn = 1, f.world.senses.elapsedTimeOn = 1;
    // Set before the first step, so that no code of the script is played within the budget.
    f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneSpriteZeroSubject05"))] = 20;
    f.script(&ActionScripts::subjectActions, {1, 3, 7, 8});
    // Plays codes 1 and 3. Together they raise the count by one, and code 3 leaves the left hand
    // unset, although it publishes that hand when budget remains.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(f.play(sceneSpriteZeroSubject05).empty());
    EXPECT_EQ(f.world.followUp.leftHandPos, ScreenPoint{});
    EXPECT_EQ(f.scene.book.actionCount, 1);
    EXPECT_TRUE(f.play(sceneSpriteZeroSubject05).empty());
    // Two texts, because the action count and the elapsed time are both switched on.
    EXPECT_EQ(f.textsOfLastStep().size(), 2u);
    EXPECT_EQ(f.scene.book.actionCount, 2);
    f.play(sceneSpriteZeroSubject05);
    // Within the budget code 8 would have set this to 1. The cursor below still reaches 4, so the
    // code was consumed without its effect.
    EXPECT_EQ(f.scene.flags.figureShown, 0);
    EXPECT_EQ(f.world.senses.cursors.subjectCursor, 4);
}

// The statement's placeholder predicate marks the words of the phrase.
TEST(SpriteZeroStatement, ThePhraseMarks) {
    // One word of the sentence, addressed by component and k. The token is the word followed by
    // its annotation, and the annotation is stored a second time on its own, as the scene's slots
    // hold both.
    struct Slot {
        int component, k;
        const char* token;
        const char* annotation;
    };
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        std::vector<Drawing> marks;
        // Set for the one row that also writes a text, the preposition with a pronoun.
        bool countLabel = false;
    };
    const Slot numeral{4, 1, "三_ss00400400m", "_ss00400400m"};
    const Slot classifier{4, 1, "个_ss00400400q", "_ss00400400q"};
    // Differs from numeral only in 401 against 400 before the final letter. That one digit decides
    // the outcome: this row expects no apples.
    const Slot laterNumeral{4, 1, "三_ss00400401m", "_ss00400401m"};
    const Slot preposition{5, 1, "在_ss00500400p", "_ss00500400p"};
    const Slot locative{5, 2, "上_ss00500400f", "_ss00500400f"};
    const Slot pronoun{5, 2, "我_ss00500400r", "_ss00500400r"};
    const Slot very{6, 1, "很_ss00600400d", "_ss00600400d"};
    const Slot many{6, 2, "多_ss00600400adj", "_ss00600400adj"};
    // Three apples, 5 apart in x. The numeral row and the classifier row expect the same three, so
    // their number is not read from the word 三.
    const auto apples = std::vector<Drawing>{apple({450, 700}, 6, 1.57f), apple({455, 700}, 6, 1.57f),
                                             apple({460, 700}, 6, 1.57f)};
    // A preposition needs its partner in slot (5, 2) before it marks anything, and 多 in slot (6,
    // 2) gives nothing by itself. With 很, 多 and the locative phrase together, the tick at x = 480
    // comes twice and is followed by ticks at 500, 540 and 560.
    const std::vector<Case> cases = {
        {"a numeral attributive", {numeral}, apples},
        {"a classifier attributive", {classifier}, apples},
        {"a numeral of sense order 1", {laterNumeral}, {}},
        {"a preposition and a locative", {preposition, locative}, {tick({480, 700}, 0.48f)}},
        {"a preposition and a pronoun", {preposition, pronoun}, {tick({480, 700}, 0.48f)}, true},
        {"a preposition alone", {preposition}, {}},
        {"很 多 after a preposition and a locative",
         {preposition, locative, very, many},
         {tick({480, 700}, 0.48f), tick({480, 700}, 0.48f), tick({500, 700}, 0.48f), tick({540, 700}, 0.48f),
          tick({560, 700}, 0.48f)}},
        {"多 alone", {many}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.subjectFile("");
        for (const Slot& s : c.slots) {
            // Token and annotation are filled together, as for a word of the current sentence. The
            // next test fills the annotation alone and gets no mark.
            f.world.sentence.slots.slot(s.component, s.k).token = s.token;
            f.world.sentence.slots.slot(s.component, s.k).annotation = s.annotation;
        }
        f.script(&ActionScripts::subjectActions, {33});
        auto expected = c.marks;
        // Code 33 draws the standing sprite in every row. It goes last because the strokes are
        // compared in order and the marks are drawn first.
        expected.push_back(sprite(standingPose, at));
        EXPECT_EQ(f.play(sceneSpriteZeroSubject04), strokesOf(expected));
        const auto texts = f.textsOfLastStep();
        // An ASSERT, not an EXPECT, because texts[0] is read next and must exist.
        ASSERT_EQ(texts.size(), c.countLabel ? 1u : 0u);
        if (c.countLabel) {
            EXPECT_EQ(std::pair(texts[0].x, texts[0].y), std::pair(480, 730));
        }
    }
}

// Slot (4, 1) gets an annotation but no token. The same annotation with its token gives three
// apples above, so the token is what shows that the word belongs to this sentence.
TEST(SpriteZeroStatement, AnAnnotationLeftFromAnEarlierSentenceMarksNothing) {
    SceneFixture f;
    f.subjectFile("");
    f.world.sentence.slots.slot(4, 1).annotation = "_ss00400400m";
    f.script(&ActionScripts::subjectActions, {33});
    EXPECT_EQ(f.play(sceneSpriteZeroSubject04), strokesOf({sprite(standingPose, at)}));
}

// poseDrawnFlag works as a signal that is used up: the step that finds it raised acts and lowers
// it. Codes 11 and 12 both answer it with the sprite at x = 60, so the figure appears at whichever
// of them first finds the flag up.
TEST(SpriteZeroStatement, TheGivingHandshake) {
    const auto given = [](SceneFixture& f) {
        f.subjectFile("");
        f.script(&ActionScripts::subjectActions, {11, 12, 13, 14});
    };
    SceneFixture alone;
    given(alone);
    alone.scene.flags.poseDrawnFlag = 1;
    EXPECT_EQ(alone.play(sceneSpriteZeroSubject04), strokesOf({sprite(standingPose, {60, 700})}));
    EXPECT_EQ(alone.scene.flags.poseDrawnFlag, 0);
    // Codes 12 to 14 find the flag down and draw nothing, yet they advance and spend, which gives
    // the total of 4 checked next.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(alone.play(sceneSpriteZeroSubject04).empty());
    EXPECT_EQ(spentOf(alone, "sceneSpriteZeroSubject04"), 4);

    SceneFixture withObject;
    given(withObject);
    // Code 11 passes with the flag down. It is played to move the cursor on to code 12, which is
    // the step under test.
    withObject.play(sceneSpriteZeroSubject04);
    withObject.scene.flags.poseDrawnFlag = 1;  // the object scene drew its giving figure
    EXPECT_EQ(withObject.play(sceneSpriteZeroSubject04), strokesOf({sprite(standingPose, {60, 700})}));
    EXPECT_EQ(withObject.scene.flags.poseDrawnFlag, 0);
    withObject.scene.flags.poseDrawnFlag = 1;
    // Code 13 also lowers the flag. The check concerns the flag alone; what the step draws is not
    // compared.
    withObject.play(sceneSpriteZeroSubject04);
    EXPECT_EQ(withObject.scene.flags.poseDrawnFlag, 0);
}

}  // namespace
}  // namespace quor::scenes
