// The verb-object figures of 我 and 她: their reactions and fruit codes as rows, the
// object walk to the second target or to the fruit (frames, walk state, where the figure
// then stands), the hand points they publish for the fruit, and the turn with it.
#include <gtest/gtest.h>

#include "object_pictures.h"
#include "scenes/object_scenes.h"
#include "scenes/poses.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using namespace testing;

// The script list that the tests below fill; the object cursor walks along it.
constexpr auto verbObject = &ActionScripts::verbObjectActions;

// Builds a setup from the three flags that decide whether a code acts. figureShown and
// poseDrawnFlag gate the reactions 11 to 14, and objectTurnDone says that the fruit is there for
// the later codes. The values are captured by copy, so the returned function can outlive this
// call.
auto flags(int figureShown, int poseDrawn, int turnDone) {
    return [=](SceneFixture& f) {
        f.scene.flags.figureShown = figureShown, f.scene.flags.poseDrawnFlag = poseDrawn;
        f.scene.objects.objectTurnDone = turnDone;
    };
}
// The matching check for after the step. A code that uses the fruit sets objectTurnDone back to 0,
// so a final 1 means that the code did not take its turn.
auto flagsAre(int figureShown, int poseDrawn, int turnDone) {
    return [=](SceneFixture& f) {
        EXPECT_EQ(f.scene.flags.figureShown, figureShown);
        EXPECT_EQ(f.scene.flags.poseDrawnFlag, poseDrawn);
        EXPECT_EQ(f.scene.objects.objectTurnDone, turnDone);
    };
}
// Puts the figure at a stand place of its own, as an earlier walk would have left it, with no
// figure shown and no pose drawn.
auto standingAt(ScreenPoint p, int turnDone) {
    return [=](SceneFixture& f) {
        flags(0, 0, turnDone)(f);
        f.scene.objects.objectStandPos = p;
    };
}

// The frames of an object walk: each a plain walk pose drawn twice.
Picture& walkFrames(Picture& p, std::initializer_list<std::pair<ScreenPoint, int>> outbound,
                    std::initializer_list<std::pair<ScreenPoint, int>> back) {
    // The true or false picks the walk pose of the way out or of the way back, and n is its phase.
    // Each pose is entered twice because a frame is drawn and then erased. The order matters: all
    // outbound frames come before the first one back.
    for (const auto& [at, n] : outbound) p.plain(walkPose(n, true), at).plain(walkPose(n, true), at);
    for (const auto& [at, n] : back) p.plain(walkPose(n, false), at).plain(walkPose(n, false), at);
    // Returns the caller's own picture, so that more poses can be chained on; the picture has to
    // outlive the reference.
    return p;
}
// (160, 700) towards (360, 600) with walkStep 20: a span of 12, seven frames.
Picture& exampleWalk(Picture& p) {
    // The walk aims at (440, 580), 80 px right of the target and 20 px above it. The slope is -120
    // / 280, about 17.1 px up per 40 px frame, with fractions cut off: 682.9 gives 682 and 665.7
    // gives 665. Three frames go out and four come back, so the count is odd.
    return walkFrames(p, {{{200, 682}, 3}, {{240, 665}, 4}, {{280, 648}, 5}},
                      {{{320, 631}, 6}, {{360, 614}, 5}, {{400, 597}, 4}, {{440, 580}, 3}});
}

// Code 18: the open mouth flashed between two lowered arms.
Picture mouthFlash(ScreenPoint at) {
    return Picture()
        .plain(plainArmLoweredPose, at)
        .plain(plainArmRaisedWideMouthPose, at)
        .plain(plainArmRaisedWideMouthPose, at)
        .plain(plainArmLoweredPose, at);
}

// Checks what a later bite needs: the two hand points and the size and angles of the fruit at each
// of three stages. With the figure at (160, 700) the raised hand is at (144, 597) and the lowered
// one at (164, 634), which is (-16, -103) and (+4, -66) from where it stands. The other places in
// this file keep the same offsets.
void expectHeldItemsFrom(SceneFixture& f, ScreenPoint raised, ScreenPoint lowered) {
    const ObjectSceneState& o = f.scene.objects;
    EXPECT_EQ(o.objectFigureHands[0], raised);
    EXPECT_EQ(o.objectFigureHands[1], lowered);
    EXPECT_EQ(o.biteScales, (std::array<int, 3>{6, 3, 2}));
    EXPECT_EQ(o.biteBodyAngles, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(o.biteStemAngles, (std::array<int, 3>{1, 0, 0}));
}

TEST(IVerbObject04, EveryCodeAsARow) {
    // t is where the figure stands when the file gives 0,0, and s is a stand place written by
    // hand. They differ so that a row shows which of the two a code uses.
    const ScreenPoint t{160, 700}, s{360, 600};
    // For this figure the reactions 11 to 14 are held back only when both flags are set; either
    // one alone lets them act. Codes 16 to 18 use objectStandPos instead of the target and do not
    // look at figureShown. Code 15 writes objectStandPos itself, so it has to come before them in
    // a script.
    const std::vector<ObjectCase> cases = {
        {"11 flashes the rest pose and sets both flags", flags(1, 0, 0), 11,
         Picture().plain(plainPose, t).plain(plainPose, t), flagsAre(1, 1, 0)},
        {"11 with the pose drawn but no figure still reacts", flags(0, 1, 0), 11,
         Picture().plain(plainPose, t).plain(plainPose, t), flagsAre(1, 1, 0)},
        {"12 with both flags set only spends", flags(1, 1, 0), 12, nothing(), flagsAre(1, 1, 0)},
        {"13 raises the hands", flags(0, 0, 0), 13, Picture().plain(plainHandsUpPose, t), flagsAre(1, 1, 0)},
        {"14 reacts without drawing", flags(0, 0, 0), 14, nothing(), flagsAre(1, 1, 0)},
        {"16 opens the mouth where it stands", standingAt(s, 1), 16,
         Picture().plain(plainArmRaisedPose, s).plain(plainArmRaisedWideMouthPose, s), flagsAre(0, 0, 0)},
        {"16 waits for the fruit", standingAt(s, 0), 16, nothing(), flagsAre(0, 0, 0)},
        {"17 lowers the arm, figure shown or not", [&](SceneFixture& f) {
             standingAt(s, 1)(f);
             f.scene.flags.figureShown = 1;
         }, 17, Picture().plain(plainArmRaisedWideMouthPose, s).plain(plainArmLoweredPose, s), flagsAre(1, 0, 0)},
        {"18 as 17", standingAt(s, 1), 18,
         Picture().plain(plainArmRaisedWideMouthPose, s).plain(plainArmLoweredPose, s), flagsAre(0, 0, 0)},
        {"15 without a second target stands at the target and holds", flags(0, 0, 1), 15,
         Picture().plain(plainHandsUpPose, t).plain(plainReachPose, t).plain(plainArmRaisedPose, t),
         [](SceneFixture& f) {
             EXPECT_EQ(f.scene.objects.objectStandPos, (ScreenPoint{160, 700}));
             expectHeldItemsFrom(f, {144, 597}, {164, 634});
             EXPECT_EQ(f.scene.objects.objectTurnDone, 0);
         }},
        {"0 stalls", noSetup(), 0, nothing(), [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); }},
        {"30 stalls", noSetup(), 30, nothing(), [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); }},
    };
    // The text "0,0," has one pair of zeros, which selects the built-in place (160, 700) instead
    // of the screen corner.
    playObjectCases(sceneIVerbObject04, verbObject, "0,0,", cases);
}

TEST(IVerbObject04, WalksToTheSecondTargetAndHoldsTheFruitThere) {
    // The walk is the same with and without the fruit; only the hold that follows it depends on
    // objectTurnDone.
    for (const int turnDone : {1, 0}) {
        SCOPED_TRACE(turnDone);
        SceneFixture f;
        f.objectFile("0,0,");
        f.script(verbObject, {15});
        f.scene.walk.walkStep = 20;
        // A nonzero count is put in beforehand so that the check below can tell an untouched value
        // from one written as 0.
        f.scene.walk.walkFrames = 3;
        f.scene.actor2ObjectPos = {360, 600};
        f.scene.objects.objectTurnDone = turnDone;
        Picture expected;
        exampleWalk(expected);
        const ScreenPoint s{360, 600};
        // The hold is drawn at the target itself, not at (440, 580), where the last walk frame
        // stood.
        if (turnDone) expected.plain(plainHandsUpPose, s).plain(plainReachPose, s).plain(plainArmRaisedPose, s);
        EXPECT_EQ(f.play(sceneIVerbObject04), expected.strokes());
        const ObjectSceneState& o = f.scene.objects;
        EXPECT_EQ(o.objectStandPos, s);
        // This scene keeps span and directions in the object's own fields, and the shared walk
        // state keeps its values: walkFrames stays 3 and walkSpan 0.
        EXPECT_EQ(o.objectWalkSpan, 12);
        EXPECT_EQ(o.objectWalkDirX, 1);
        EXPECT_EQ(o.objectWalkDirY, -1);
        EXPECT_EQ(f.scene.walk.walkFrames, 3) << "this walk does not count its frames";
        EXPECT_EQ(f.scene.walk.walkSpan, 0);
        if (turnDone) expectHeldItemsFrom(f, {344, 497}, {364, 534});
        else EXPECT_EQ(o.objectFigureHands[0], ScreenPoint{});
    }
}

TEST(SheVerbObject04, EveryCodeAsARow) {
    const ScreenPoint t{360, 600};
    // Here poseDrawnFlag alone holds a reaction back, unlike the figure of 我, which needs both
    // flags, and a reaction leaves figureShown as it was. Code 17 does look at figureShown: with a
    // subject figure on the screen it draws nothing and leaves objectTurnDone at 1, so the fruit
    // is still there for a later call.
    const std::vector<ObjectCase> cases = {
        {"11 flashes the standing pose", flags(0, 0, 0), 11, Picture().plain(plainPose, t).plain(plainPose, t),
         flagsAre(0, 1, 0)},
        {"11 once reacted only spends", flags(0, 1, 0), 11, nothing(), flagsAre(0, 1, 0)},
        {"12 turns the hands", flags(1, 0, 0), 12, Picture().plain(plainHandsUpPose, t), flagsAre(1, 1, 0)},
        {"15 raises the fruit", flags(0, 0, 1), 15, Picture().plain(plainArmRaisedPose, t),
         [](SceneFixture& f) {
             expectHeldItemsFrom(f, {344, 497}, {364, 534});
             flagsAre(0, 0, 0)(f);
         }},
        {"15 before the fruit only spends", flags(0, 0, 0), 15, nothing(), flagsAre(0, 0, 0)},
        {"16 opens the mouth beside a small apple", [](SceneFixture& f) {
             flags(0, 0, 1)(f);
             f.scene.objects.objectFigureHands = {ScreenPoint{344, 497}, ScreenPoint{364, 534}};
             f.scene.objects.biteScales = {6, 3, 2};
             f.scene.objects.biteStemAngles = {1, 0, 0};
         }, 16,
         Picture()
             .plain(plainArmRaisedPose, t)
             .plain(plainArmRaisedWideMouthPose, t)
             .fruit(drawing::Fruit::apple, 3, {344, 497}, 0, 0),
         flagsAre(0, 0, 0)},
        {"17 lowers the arm", flags(0, 0, 1), 17,
         Picture().plain(plainArmRaisedWideMouthPose, t).plain(plainArmLoweredPose, t), flagsAre(0, 0, 0)},
        {"17 while a subject figure shows waits", flags(1, 0, 1), 17, nothing(), flagsAre(1, 0, 1)},
        {"18 flashes the open mouth", flags(0, 0, 1), 18,
         mouthFlash(t),
         flagsAre(0, 0, 0)},
        {"3 stalls", noSetup(), 3, nothing(), [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); }},
    };
    // Of the two pairs, the second gives this figure its place; zeros there select (360, 600).
    playObjectCases(sceneSheVerbObject04, verbObject, "0,0,0,0,", cases);
}

TEST(SheVerbObject0401, WalksToTheFruitWhichBecomesItsPlace) {
    SceneFixture f;
    f.objectFile("0,0,0,0,");
    f.script(verbObject, {15, 16});
    f.scene.walk.walkStep = 20;
    f.scene.actor3ObjectPos = {170, 658};
    f.scene.objects.objectTurnDone = 1;
    Picture walk;
    // From (360, 600) the walk aims at (250, 638). The slope is 38 / -110, about 13.8 px down per
    // 40 px frame: 613, 627, 641. A span of 5 gives three frames, one out and two back.
    walkFrames(walk, {{{320, 613}, 1}}, {{{280, 627}, 2}, {{240, 641}, 1}});
    EXPECT_EQ(f.play(sceneSheVerbObject0401), walk.strokes()) << "three frames and no pose";
    EXPECT_EQ(f.scene.actor2ObjectPos, (ScreenPoint{170, 658}));
    EXPECT_EQ(f.scene.objects.objectWalkSpan, 5);
    // The hand point is (-16, -103) from the fruit's place (170, 658), not from the last frame at
    // (240, 641).
    EXPECT_EQ(f.scene.objects.objectFigureHands[0], (ScreenPoint{154, 555}));
    EXPECT_EQ(f.scene.objects.objectTurnDone, 0);
    // The next call stands at pair 1 again.
    f.scene.objects.objectTurnDone = 1;
    const ScreenPoint p{360, 600};
    EXPECT_EQ(f.play(sceneSheVerbObject0401),
              Picture().plain(plainArmRaisedPose, p).plain(plainArmRaisedWideMouthPose, p).strokes());
    // Each call reads the pair from the file again, so the place that the walk wrote lasts only
    // until the next call.
    EXPECT_EQ(f.scene.actor2ObjectPos, p);
}

TEST(SheVerbObject0401, WithoutAFruitPlaceItNeitherWalksNorMoves) {
    SceneFixture f;
    // The second pair is not zero this time, so it is taken as it stands and no built-in place
    // replaces it.
    f.objectFile("0,0,500,400,");
    f.script(verbObject, {15});
    f.scene.walk.walkStep = 20;
    EXPECT_TRUE(f.play(sceneSheVerbObject0401).empty());
    EXPECT_EQ(f.scene.actor2ObjectPos, (ScreenPoint{500, 400}));
    // The code is passed even though nothing was drawn, so the script does not get stuck without a
    // fruit.
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 1);
}

TEST(SheVerbObject06, EveryCodeAsARow) {
    const ScreenPoint t{160, 700}, s{360, 600};
    // Codes 16 and 18 draw at the stand place s, while 12 and 15 draw at the target t. Code 30
    // puts its mark 100 px to the right of heldObjectPos, so 233 gives 333, and the fruit is used
    // up by it. Without the fruit code 30 still moves the cursor on.
    const std::vector<ObjectCase> cases = {
        {"12 raises the hands once", flags(0, 0, 0), 12, Picture().plain(plainHandsUpPose, t), flagsAre(0, 1, 0)},
        {"16 at the stand place", standingAt(s, 1), 16,
         Picture().plain(plainArmRaisedPose, s).plain(plainArmRaisedWideMouthPose, s), flagsAre(0, 0, 0)},
        {"18 flashes at the stand place", standingAt(s, 1), 18,
         mouthFlash(s),
         flagsAre(0, 0, 0)},
        {"30 marks the held object", [](SceneFixture& f) {
             flags(0, 0, 1)(f);
             f.scene.heldObjectPos = {233, 724};
         }, 30, Picture().glyph(drawing::StraightGlyph::barDot, 2, {333, 724}), flagsAre(0, 0, 0)},
        {"30 before the fruit only spends", flags(0, 0, 0), 30, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 1); }},
        {"15 without a second target holds at the target", flags(0, 0, 1), 15,
         Picture().plain(plainArmRaisedPose, t),
         [](SceneFixture& f) { expectHeldItemsFrom(f, {144, 597}, {164, 634}); }},
    };
    playObjectCases(sceneSheVerbObject06, verbObject, "0,0,", cases);
}

TEST(SheVerbObject05, EveryCodeAsARow) {
    const ScreenPoint t{1000, 700};
    // This figure has no separate stand place: its codes draw at the target, (1000, 700) for a
    // zero pair. Code 18 does not ask for the fruit, and code 30, which 06 handles, leaves the
    // cursor where it is.
    const std::vector<ObjectCase> cases = {
        {"12 shows the rest pose, then the hands", flags(0, 0, 0), 12,
         Picture().plain(plainPose, t).plain(plainHandsUpPose, t), flagsAre(0, 1, 0)},
        {"16 at its target", flags(0, 0, 1), 16,
         Picture().plain(plainArmRaisedPose, t).plain(plainArmRaisedWideMouthPose, t), flagsAre(0, 0, 0)},
        {"18 lowers the arm twice more, fruit or not", flags(0, 0, 0), 18,
         Picture().plain(plainArmLoweredPose, t).plain(plainArmLoweredPose, t), flagsAre(0, 0, 0)},
        {"30 stalls", flags(0, 0, 1), 30, nothing(),
         [](SceneFixture& f) { EXPECT_EQ(f.world.senses.cursors.objectCursor, 0); }},
    };
    playObjectCases(sceneSheVerbObject05, verbObject, "0,0,", cases);
}

// The walk of the second pair counts its frames; 05's target moves to the last one.
TEST(SheVerbObject05, TheTargetMovesToTheWalksLastFrame) {
    SceneFixture f;
    f.objectFile("160,700,");
    f.script(verbObject, {15});
    f.scene.walk.walkStep = 20;
    f.scene.actor2ObjectPos = {360, 600};
    f.scene.objects.objectTurnDone = 1;
    Picture expected;
    // The pose follows at the last walk frame, 160 + 7 * 40 = 440 across, and not at the second
    // target (360, 600) as with 06.
    exampleWalk(expected).plain(plainArmRaisedPose, {440, 580});
    EXPECT_EQ(f.play(sceneSheVerbObject05), expected.strokes());
    // The scene overwrites the shared target, so whatever reads objectTarget afterwards finds the
    // figure's new place. The hand points below are counted from there too: 440 - 16 = 424 and 580
    // - 103 = 477.
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{440, 580}));
    EXPECT_EQ(f.scene.walk.walkFrames, 7);
    EXPECT_EQ(f.scene.objects.objectStandPos, ScreenPoint{}) << "not written";
    EXPECT_EQ(f.sync(), "0");
    expectHeldItemsFrom(f, {424, 477}, {444, 514});
}

TEST(SheVerbObject06, StandsAtTheSecondTargetAfterItsWalk) {
    SceneFixture f;
    f.objectFile("160,700,");
    f.script(verbObject, {15});
    f.scene.walk.walkStep = 20;
    f.scene.actor2ObjectPos = {360, 600};
    Picture expected;
    exampleWalk(expected);
    // objectTurnDone was left at 0, so the seven frames are all that is drawn.
    EXPECT_EQ(f.play(sceneSheVerbObject06), expected.strokes()) << "no fruit: no hold";
    EXPECT_EQ(f.scene.objects.objectStandPos, (ScreenPoint{360, 600}));
    // In contrast to 05 the target stays put and the new place goes to objectStandPos.
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{160, 700}));
    EXPECT_EQ(f.scene.walk.walkFrames, 7);
    EXPECT_EQ(f.scene.walk.walkStride, 20);
}

// Before any scene set walkStep the span is not finite: no frame, the hold as usual.
TEST(SheVerbObject05, WithoutAWalkStepNoFrameIsDrawn) {
    SceneFixture f;
    f.objectFile("160,700,");
    f.script(verbObject, {15});
    f.scene.actor2ObjectPos = {360, 600};
    // Stands for the count of an earlier walk. No frame is drawn here to replace it, so the place
    // is reckoned from it: 160 + 2 * 40 = 240, with the height still 700.
    f.scene.walk.walkFrames = 2;
    f.scene.objects.objectTurnDone = 1;
    EXPECT_EQ(f.play(sceneSheVerbObject05), Picture().plain(plainArmRaisedPose, {240, 700}).strokes());
    EXPECT_EQ(f.world.senses.objectTarget, (ScreenPoint{240, 700})) << "shifted by the earlier walk's frames";
}

TEST(VerbObjectFigures, ReactionsTakeTurnsWithTheSubjectAndTheBudgetRunsOut) {
    SceneFixture f;
    f.objectFile("0,0,0,0,");
    f.script(verbObject, {11, 12, 13, 14});
    EXPECT_FALSE(f.play(sceneSheVerbObject04).empty());
    // The first reaction set poseDrawnFlag, and that keeps code 12 from drawing.
    EXPECT_TRUE(f.play(sceneSheVerbObject04).empty()) << "of two reactions in a row only the first acts";
    f.scene.flags.poseDrawnFlag = 0;  // as a subject scene does
    EXPECT_FALSE(f.play(sceneSheVerbObject04).empty());
    // Replays code 11 with the flag cleared each time, so that nothing but the budget can stop it
    // from acting.
    for (int i = 0; i < 30; ++i) {
        f.world.senses.cursors.objectCursor = 0;
        f.scene.flags.poseDrawnFlag = 0;
        f.play(sceneSheVerbObject04);
    }
    // A reaction would have set the flag to 1 again; that it stays 0 shows that the last round did
    // not act. The cursor still moves on, so a spent budget does not block the script.
    EXPECT_EQ(f.scene.flags.poseDrawnFlag, 0) << "spent";
    EXPECT_EQ(f.world.senses.cursors.objectCursor, 1);
    f.world.senses.cursors.objectCursor = 0;
    // The flag is still 0 from the last round, so only a budget shared with sceneSheVerbObject04
    // could keep this scene from drawing.
    EXPECT_FALSE(f.play(sceneSheVerbObject0401).empty()) << "its own budget";
}

}  // namespace
}  // namespace quor::scenes
