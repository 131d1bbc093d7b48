// The counting-answer scenes: every drawing code with the slots and flags it reads, the
// answers it leaves, the budget of 12 and the codes that stall them.
#include <functional>

#include <gtest/gtest.h>

#include "glyph_expect.h"
#include "scenes/nature_answer_scenes.h"
#include "support/scene_fixture.h"

namespace quor::scenes {
namespace {

using intake::Component;
using lexicon::ActionScripts;
using testing::Expected;
using testing::SceneFixture;

// These helpers fix the size and turn of each glyph, so the rows state only where it stands.
void yuan(Expected& e, ScreenPoint p) { drawing::drawYuanGlyph(e.at(1, p)); }
void pear(Expected& e, ScreenPoint p) { drawing::drawPear(e.at(6, p), 0, drawing::quarterTurn); }
// The slot number matters as much as the key: several rows below differ only in the slot that
// holds the word.
void token(SceneFixture& f, int component, int k, const char* key) { f.world.sentence.slots.slot(component, k).token = key; }
// Sets up one yuan for one item and six yuan to spend, from which the item scenes compute an
// answer of 6. The phrase values and the senses values are separate fields, and both groups are
// filled so that the apple and pear rows can share this state.
void setCountingFlags(SceneFixture& f) {
    auto& p = f.world.followUp;
    p.oneYuanPhraseFlag = p.oneApplePhraseFlag = 1;
    p.sixYuanPhraseValue = 6;
    auto& s = f.world.senses;
    s.oneYuanFlag = s.oneItemFlag = 1;
    s.sixYuanValue = 6;
}

// `given` prepares the world, `drawn` builds the expected strokes apart from it, and `then` checks
// what the step left behind. Strokes are compared in order, so `drawn` must list the glyphs in the
// order the scene draws them.
struct CountCase {
    const char* name;
    void (*scene)(World&);
    lexicon::ActionCodes ActionScripts::*script;
    int code;
    std::function<void(SceneFixture&)> given;
    std::function<void(Expected&)> drawn;
    std::function<void(SceneFixture&)> then = [](SceneFixture&) {};
};

TEST(CountingAnswerScenes, CodesAsRows) {
    const auto a2 = &ActionScripts::actor2Actions, a1o = &ActionScripts::actor1ObjectActions;
    const auto a1 = &ActionScripts::actor1Actions, a2o = &ActionScripts::actor2ObjectActions;
    // `given` has no default, so a row that starts from the fresh world has to pass this.
    const auto none = [](SceneFixture&) {};
    const auto nothing = [](Expected&) {};
    const CountCase cases[] = {
        {"six yuan after one subject word of clause 1", sceneMoneyActor2Question, a2, 40,
         [](SceneFixture& f) {
             // The money is looked for in the subject slot just after those of clause 1: with a
             // count of 1 that is slot 2. The phrase value of 6 then gives six glyphs at x 130,
             // 190, 250, 310, 370 and 430.
             f.scene.nature.counting.clause1SubjectCount = 1;
             token(f, Component::subject, 2, "钱_ss11000520n");
             f.world.followUp.sixYuanPhraseValue = 6;
         },
         [](Expected& e) { for (int i = 0; i < 6; ++i) yuan(e, {130 + 60 * i, 700}); }},
        {"no yuan when the money is in a later slot", sceneMoneyActor2Question, a2, 40,
         [](SceneFixture& f) {
             // The same count and value as the row above, but the word stands in slot 3 instead of
             // 1 + 1 = 2. Nothing is drawn, yet the code counts as performed and the cursor moves
             // on.
             f.scene.nature.counting.clause1SubjectCount = 1;
             token(f, Component::subject, 3, "钱_ss11000520n");
             f.world.followUp.sixYuanPhraseValue = 6;
         },
         nothing, [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.actor2Cursor, 1); }},
        {"one yuan before any compound sentence", sceneMoneyActor2Question, a2, 40, none,
         [](Expected& e) { yuan(e, {130, 700}); }},
        {"one yuan with six clause-1 subjects", sceneMoneyActor2Question, a2, 40,
         [](SceneFixture& f) { f.scene.nature.counting.clause1SubjectCount = 6; },
         [](Expected& e) { yuan(e, {130, 700}); }},
        {"money 0 turns the toggle", sceneMoneyActor2Question, a2, 0,
         [](SceneFixture& f) { f.world.senses.numeralValue = 3; }, nothing,
         [](SceneFixture& f) {
             // The numeral starts at 3 so that its reset to 0 can be seen.
             EXPECT_EQ(f.world.senses.numeralValue, 0);
             EXPECT_EQ(f.scene.flags.figureShown, 1);
             EXPECT_EQ(f.scene.flags.figureToggleMode, 0);
         }},
        {"a bar and 元 for one yuan", sceneMoneyOfActor1, a1o, 18,
         [](SceneFixture& f) {
             // The money word in object slot 1 together with the flag yields one bar. The next row
             // has neither and takes its number of bars from moneyBarCount.
             token(f, Component::object, 1, "钱_ss13000410n");
             f.world.followUp.oneYuanPhraseFlag = 1;
         },
         [](Expected& e) {
             drawing::drawBar(e.at(2, {330, 600}));
             yuan(e, {370, 600});
         }},
        {"bars of the step before without the money", sceneMoneyOfActor1, a1o, 18,
         [](SceneFixture& f) { f.scene.nature.counting.moneyBarCount = 2; },
         [](Expected& e) {
             // Two bars stand at 330 and 330 + 40. The yuan stays at 370 whether there is one bar
             // or two, so here it shares its place with the second bar.
             drawing::drawBar(e.at(2, {330, 600}));
             drawing::drawBar(e.at(2, {370, 600}));
             yuan(e, {370, 600});
         }},
        {"one apple without the apple in slots 1-5", sceneAppleActor1, a1, 18, none,
         [](Expected& e) { e.apple({260, 600}); },
         [](SceneFixture& f) { EXPECT_EQ(f.scene.nature.counting.appleCountAnswer, 1); }},
        {"the mark beside the held fruit", sceneAppleActor1, a1, 30,
         [](SceneFixture& f) { f.scene.heldObjectPos = {200, 650}; },
         [](Expected& e) { drawing::drawBarDot(e.at(2, {300, 650})); }},
        {"no pear until 一个 was seen", scenePearActor1, a1, 18, none, nothing},
        {"one pear after 一个", scenePearActor1, a1, 18, [](SceneFixture& f) { f.world.senses.oneItemFlag = 1; },
         [](Expected& e) { pear(e, {260, 600}); }},
        {"the apple row and the computed answer", sceneAppleOfActor2Question, a2o, 1,
         [](SceneFixture& f) {
             // The apple word sits in object slot 2, one past the single object of clause 1. The
             // length of the row and the answer come from different values: howManyAnswer gives
             // the two apples drawn, while the price and the six yuan give the stored answer of 6.
             setCountingFlags(f);
             f.scene.nature.counting.clause1ObjectCount = 1;
             token(f, Component::object, 2, "苹果_ss13000520n");
             f.world.answers.howManyAnswer = 2;
         },
         [](Expected& e) {
             e.apple({160, 760});
             e.apple({200, 760});
         },
         [](SceneFixture& f) {
             EXPECT_EQ(f.scene.nature.counting.appleCountAnswer, 6);
             // The target moves to the place where code 40 later draws the answer.
             EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{700, 700}));
         }},
        {"no price yet: the answer stays", sceneAppleOfActor2Question, a2o, 1,
         [](SceneFixture& f) { f.scene.nature.counting.appleCountAnswer = 4; },
         [](Expected& e) { e.apple({160, 760}); },
         [](SceneFixture& f) { EXPECT_EQ(f.scene.nature.counting.appleCountAnswer, 4); }},
        {"the apple answer with its mark and six", sceneAppleOfActor2Question, a2o, 40,
         [](SceneFixture& f) {
             // Each value adds its own glyph: howManyFlag the hook mark at 640, and the answer of
             // 6 the loop glyph at 670. The next row sets neither and keeps only the arrow and the
             // apple.
             f.world.senses.howManyFlag = 1;
             f.scene.nature.counting.appleCountAnswer = 6;
         },
         [](Expected& e) {
             drawing::drawDoubleLineArrow(e.at(0.6f, {500, 700}));
             e.hookMark({640, 700});
             e.apple({700, 700});
             drawing::drawLoopGlyph(e.at(1, {670, 700}));
         }},
        {"the apple answer without 几 and six", sceneAppleOfActor2Question, a2o, 40, none,
         [](Expected& e) {
             drawing::drawDoubleLineArrow(e.at(0.6f, {500, 700}));
             e.apple({700, 700});
         }},
        {"the mark right of the target", scenePearOfActor2Question, a2o, 30, none,
         [](Expected& e) { e.hookMark({730, 700}); }},
        {"pears as many as the numeral", scenePearOfActor2Question, a2o, 1,
         [](SceneFixture& f) { f.world.senses.numeralValue = 2; },
         [](Expected& e) {
             // One pear for each unit of the numeral, 40 apart from x 160. The numeral must still
             // be 2 afterwards, unlike in the money scene, where code 0 clears it.
             pear(e, {160, 760});
             pear(e, {200, 760});
         },
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.numeralValue, 2); }},
        {"the pear answer computed from the slots", scenePearOfActor2Question, a2o, 40,
         [](SceneFixture& f) {
             // The answer is computed within this same step, so the loop glyph for six already
             // appears in its drawing. There is no hook mark, because howManyFlag stays unset.
             setCountingFlags(f);
             token(f, Component::predicate, 2, "买_ss12000521v");
             token(f, Component::attributive, 4, "几_ss14000520ry");
         },
         [](Expected& e) {
             drawing::drawDoubleLineArrow(e.at(0.6f, {500, 700}));
             pear(e, {700, 700});
             drawing::drawLoopGlyph(e.at(1, {670, 700}));
         },
         [](SceneFixture& f) { EXPECT_EQ(f.scene.nature.counting.pearCountAnswer, 6); }},
        {"no yuan seen: the pear answer stays", scenePearOfActor2Question, a2o, 40,
         [](SceneFixture& f) {
             // The words are in the same slots as in the row above, but only the item was seen and
             // no yuan. The answer stays 0, so the loop glyph is missing while the arrow and the
             // pear are still drawn.
             f.world.senses.oneItemFlag = 1;
             token(f, Component::predicate, 2, "买_ss12000521v");
             token(f, Component::attributive, 4, "几_ss14000520ry");
         },
         [](Expected& e) {
             drawing::drawDoubleLineArrow(e.at(0.6f, {500, 700}));
             pear(e, {700, 700});
         },
         [](SceneFixture& f) { EXPECT_EQ(f.scene.nature.counting.pearCountAnswer, 0); }},
        {"33 stalls the item questions", scenePearOfActor2Question, a2o, 33, none, nothing,
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.actor2ObjectCursor, 0); }},
        {"33 is performed by the others", sceneAppleActor1, a1, 33, none, nothing,
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.actor1Cursor, 1); }},
        {"20 stalls them all", sceneMoneyActor2Question, a2, 20, none, nothing,
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.actor2Cursor, 0); }},
        {"44 stalls them all", sceneMoneyOfActor1, a1o, 44, none, nothing,
         [](SceneFixture& f) {
             // The stalled code leaves the cursor at 0, but the row origin is placed all the same,
             // so that assignment does not wait for a code that is performed.
             EXPECT_EQ(f.world.senses.cursors.actor1ObjectCursor, 0);
             EXPECT_EQ(f.scene.objectRowOrigin.x, 330);
         }},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.script(c.script, {c.code});
        c.given(f);
        Expected e;
        c.drawn(e);
        EXPECT_EQ(f.play(c.scene), e.strokes());
        c.then(f);
    }
}

TEST(CountingAnswerScenes, TwelveStepsAndThenOnlyTheCursor) {
    SceneFixture f;
    f.script(&ActionScripts::actor2ObjectActions, {1});
    // Every one of the twelve plays must draw, and the thirteenth below must not, which fixes the
    // budget at exactly 12.
    for (int step = 0; step < 12; ++step) {
        // The script holds one code, so the cursor has to return to it before each play.
        f.world.senses.cursors.actor2ObjectCursor = 0;
        EXPECT_FALSE(f.play(sceneAppleOfActor2Question).empty());
    }
    f.world.senses.cursors.actor2ObjectCursor = 0;
    // A value the scene does not use, so finding (700, 700) afterwards proves that the target is
    // written even once the budget is spent.
    f.world.senses.objectTarget = {1, 1};
    EXPECT_TRUE(f.play(sceneAppleOfActor2Question).empty());
    EXPECT_EQ(f.world.senses.cursors.actor2ObjectCursor, 1);
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{700, 700}));
}

}  // namespace
}  // namespace quor::scenes
