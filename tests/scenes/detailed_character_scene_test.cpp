// The named character's statement scene: the frame of a call, each plain code, the walk,
// the labels and the spent budget. Its hand, arm and leg codes are in
// detailed_character_limbs_test.cpp, its sequences in detailed_character_sequences_test.cpp.
#include <gtest/gtest.h>

#include "code_case.h"
#include "detailed_character.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// Code 37 stands for a code the scene does not act on: nothing is drawn, the cursor stays at 0 and
// no budget is spent. The position, walk end, sync text and pen are still set, which shows that
// this work does not depend on the code being played.
TEST(CharacterStatement, TheFrameOfACall) {
    SceneFixture f;
    f.subjectFile("500,300,");
    f.world.intake.book.sentenceIndex = 4;
    // Seeded with an unlikely point, so that finding (1000, 700) afterwards proves the call
    // overwrote it.
    f.scene.subjectWalkEnd = {1, 2};
    EXPECT_TRUE(playCode(f, 37).empty());
    EXPECT_EQ(f.scene.subjectPos, (ScreenPoint{500, 300}));
    EXPECT_EQ(f.scene.subjectWalkEnd, (ScreenPoint{1000, 700}));
    EXPECT_EQ(f.sync(), "4");
    EXPECT_EQ(f.scene.scenePen, platform::createPen(platform::psSolid, 3, drawing::green));
    EXPECT_EQ(cursor(f), 0);
    EXPECT_EQ(spent(f), 0);

    // A file holding the pair 0,0 yields the default position (1000, 700) instead of the corner.
    // The script entry -1 leaves the cursor in place just as 37 does.
    SceneFixture g;
    g.subjectFile("0,0,");
    g.script(&ActionScripts::subjectActions, {-1});
    EXPECT_TRUE(g.play(sceneCharacterSubject04).empty());
    EXPECT_EQ(g.scene.subjectPos, (ScreenPoint{1000, 700}));
    EXPECT_EQ(cursor(g), 0);
}

TEST(CharacterStatement, ThePlainCodesAsRows) {
    // The figure stands where the walk of code 1 ends. The expected hands are fixed offsets from
    // this point: for code 3 the left hand is (260 - 27, 700 + 24) = (233, 724).
    constexpr ScreenPoint at{260, 700};
    const auto countOn = [](SceneFixture& f) { f.world.senses.actionCountOn = 1; };
    // The returned check must capture n by value, because it runs long after countIs has returned.
    const auto countIs = [](int n) { return [=](SceneFixture& f) { EXPECT_EQ(f.scene.book.actionCount, n); }; };
    const std::vector<CodeCase> cases = {
        {"0 draws nothing", countOn, 0, {}, countIs(0)},
        {"2 bends", countOn, 2, {stick(arrivalPose, at)}, countIs(1)},
        {"3 takes with the left hand", countOn, 3, {stick(arrivalPose, at), stick(bowPose, at)},
         [](SceneFixture& f) {
             expectHands(f, {233, 724}, {});
             EXPECT_EQ(f.scene.book.actionCount, 1);
         }},
        {"4 takes with the right hand", countOn, 4, {stick(bowPose, at), stick(bowArmsDownPose, at)},
         [](SceneFixture& f) { expectHands(f, {}, {296, 676}); }},
        {"5 straightens and publishes both hands", countOn, 5, {stick(bowArmsDownPose, at), stick(armBackPose, at)},
         [](SceneFixture& f) { expectHands(f, {252, 727}, {280, 704}); }},
        {"6 lowers the arms", countOn, 6, {stick(armBackPose, at), stick(standingPose, at)}, countIs(1)},
        {"7 draws the triangle after the first pair took the apple",
         [](SceneFixture& f) {
             // This setup takes the place of countOn, so counting is not switched on and the row
             // expects a count of 0. With counting on, code 7 does count, as the label test below
             // shows.
             f.world.checks.predObjEventCopy = 103;
             f.world.followUp.predObjEvent = 101;
         },
         7, {triangle({400, 700}, 2)}, countIs(0)},
        {"7 draws no triangle after the first pair ate the apple",
         [](SceneFixture& f) {
             // The same two values swapped: the order of the pair decides whether the triangle
             // appears, not the mere presence of 101 and 103.
             f.world.checks.predObjEventCopy = 101;
             f.world.followUp.predObjEvent = 103;
         },
         7, {}},
        {"9 to 20 only spend", countOn, 15, {}, countIs(0)},
        {"23 counts", countOn, 23, {}, countIs(1)},
        {"24 counts", countOn, 24, {}, countIs(1)},
        {"28 does not count", countOn, 28, {}, countIs(0)},
        {"36 counts", countOn, 36, {}, countIs(1)},
    };
    playCodeCases(sceneCharacterSubject04, &ActionScripts::subjectActions, "", cases);
}

// The walk frame with the swing of arms and thighs a and the first forearm f.
drawing::StickFigurePose walkFrame(float a, float f) {
    // The values are matched to the pose's members by position, so a change in the member order
    // would silently move the swing to other limbs. Here a fills four places and f one.
    return {1.57f, 1.13f, 0.75f, 1, 1, a, a, f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f,
            a,     a,     1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f};
}

TEST(CharacterStatement, TheWalkRunsFrom980To260WhateverTheFile) {
    SceneFixture f;
    f.subjectFile("300,200,");
    const auto drawn = playCode(f, 1);
    // Tenths of the swing: out from 0.8 to 2.5 with the first forearm following, back from
    // 2.6 to 0.8 with it at 1.57; the frames 20 pixels apart from x 980 on, each drawn twice.
    const int outbound[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    const int back[] = {26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8};
    std::vector<Drawing> frames;
    const auto frame = [&](float a, float forearm) {
        // Two drawings are stored per frame, so half the size is the index of the frame being
        // added: 0 gives x 980, and the last frame, index 36, gives 980 - 720 = 260.
        const int x = 980 - 20 * static_cast<int>(frames.size() / 2);
        frames.insert(frames.end(), 2, stick(walkFrame(a, forearm), {x, 700}));
    };
    for (const int s : outbound) frame(static_cast<float>(0.1 * s), static_cast<float>(0.1 * s));
    // The way back starts at 2.6, one step beyond the outbound end, so the peak occurs once and
    // this half has 19 frames against 18.
    for (const int s : back) frame(static_cast<float>(0.1 * s), 1.57f);
    ASSERT_EQ(frames.size(), 2u * 37u);
    EXPECT_EQ(frames.back().at, (ScreenPoint{260, 700}));
    EXPECT_EQ(drawn, strokesOf(frames));
}

TEST(CharacterStatement, TheLabelsOfCodes7And27AlsoAfterTheBudget) {
    for (const int code : {7, 27}) {
        SCOPED_TRACE(code);
        SceneFixture f;
        f.world.senses.actionCountOn = 1, f.world.senses.elapsedTimeOn = 1;
        // A spent count of 20 exhausts this scene's budget; the counter is looked up by the
        // scene's own name, so other scenes keep theirs.
        f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneCharacterSubject04"))] = 20;
        EXPECT_TRUE(playCode(f, code).empty());
        const auto texts = f.textsOfLastStep();
        // A fatal check, because the lines below index into texts and would read past its end if a
        // label were absent.
        ASSERT_EQ(texts.size(), code == 7 ? 2u : 1u);
        EXPECT_EQ(texts[0].x, 50);
        EXPECT_EQ(texts[0].y, 500);
        if (code == 7) {
            EXPECT_EQ(texts[1].y, 550);
        }
        EXPECT_EQ(f.scene.book.actionCount, 1);
        EXPECT_EQ(cursor(f), 1);
    }
}

TEST(CharacterStatement, TheSpentBudgetOnlyAdvancesTheCursor) {
    for (const int code : {1, 3, 8, 21, 22, 23, 25, 29, 32, 35}) {
        SCOPED_TRACE(code);
        SceneFixture f;
        // With this flag set codes 32 and 35 would play their full sequences, so an empty drawing
        // here is due to the budget and not to unmet flags.
        wholeBodySet(f);
        f.world.senses.actionCountOn = 1;
        f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneCharacterSubject04"))] = 20;
        EXPECT_TRUE(playCode(f, code).empty());
        EXPECT_EQ(cursor(f), 1);
        EXPECT_EQ(spent(f), 20);
        // Codes 3 and 23 count the action even when the budget stops their drawing; the other
        // codes in this list leave the count at 0.
        EXPECT_EQ(f.scene.book.actionCount, code == 3 || code == 23 ? 1 : 0);
        EXPECT_EQ(f.log(), "");
    }
}

}  // namespace
}  // namespace quor::scenes
