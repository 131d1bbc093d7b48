/*
 * Checks what a word's sense key does to the world's SenseState. A key such as 二_ss14000410m is
 * sent to the table named by its closing letters, and its entry sets a numeral, a flag, a
 * punctuation mode, a clause-link slot, a pose or a target. The list-driven tests take a fresh
 * TestWorld for each case, so nothing carries over between cases. One test goes further and plays
 * the character scene, to show that the state left by the bow is enough to draw it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "lexicon/sense_tables.h"
#include "scenes/character_scenes.h"
#include "support/scene_fixture.h"
#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using quor::testing::TestWorld;

// Before each case both values hold this, so a case that leaves one alone shows it.
constexpr int before = 9;

// Looks at one field after one key. A key that must set one field and spare another therefore has
// two cases, as 一元_ss14000410mq does: oneYuanFlag becomes 1 and numeralValue stays as it was.
struct FlagCase {
    SenseTableId table;
    const char* key;
    int SenseState::*field;
    int expected;
};

// An expected value of before means that the entry leaves the field alone. For punctuationMode, a
// 0 is thus something the entry really wrote, since the field held 9 just before the dispatch.
const FlagCase flagCases[] = {
    // Numerals: the value of the word, 一个 counting as 2.
    {senseTable("m"), "几_ss00400500m", &SenseState::numeralValue, 2},
    {senseTable("m"), "几_ss16000520m", &SenseState::howManyNumeralFlag, 1},
    {senseTable("m"), "二_ss14000410m", &SenseState::numeralValue, 2},
    {senseTable("m"), "一_ss15000410m", &SenseState::numeralValue, 1},
    {senseTable("m"), "一_ss16000410m", &SenseState::numeralValue, 1},
    {senseTable("m"), "五_ss16000410m", &SenseState::numeralValue, 5},
    {senseTable("m"), "六_ss14000410m", &SenseState::numeralValue, 6},
    {senseTable("m"), "三_ss00400400m", &SenseState::numeralValue, 3},
    {senseTable("m"), "二_ss14000410m", &SenseState::howManyNumeralFlag, 0},
    {senseTable("mq"), "一个_ss00400000mq", &SenseState::numeralValue, 2},
    {senseTable("mq"), "一个_ss00400200mq", &SenseState::numeralValue, 2},
    // Money and items: only their own flag.
    {senseTable("mq"), "一元_ss14000410mq", &SenseState::oneYuanFlag, 1},
    {senseTable("mq"), "一元_ss14000410mq", &SenseState::numeralValue, before},
    {senseTable("mq"), "六元_ss14000520mq", &SenseState::sixYuanValue, 6},
    {senseTable("mq"), "六元_ss14000520mq", &SenseState::numeralValue, before},
    {senseTable("mq"), "一个_ss14000410mq", &SenseState::oneItemFlag, 1},
    {senseTable("mq"), "一个_ss14000410mq", &SenseState::numeralValue, before},
    {senseTable("mq"), "一个_ss00200300mq", &SenseState::numeralValue, before},
    {senseTable("q"), "个_ss14000410q", &SenseState::numeralValue, before},
    {senseTable("ry"), "几_ss14000520ry", &SenseState::howManyFlag, 1},
    // 了 switches counting and timing on.
    {senseTable("ule"), "了_ss00600000ule", &SenseState::elapsedTimeOn, 1},
    {senseTable("ule"), "了_ss16000520ule", &SenseState::actionCountOn, 1},
    {senseTable("ule"), "了_ss00560000ule", &SenseState::actionCountOn, 0},
    {senseTable("ule"), "了_ss16000430ule", &SenseState::elapsedTimeOn, 0},
    // Punctuation modes.
    {senseTable("ww"), "？_ss00000000ww", &SenseState::punctuationMode, 0},
    {senseTable("ww"), "？_ss00000501ww", &SenseState::punctuationMode, 1},
    {senseTable("ww"), "？_ss00000700ww", &SenseState::punctuationMode, 0},
    {senseTable("ww"), "？_ss20000100ww", &SenseState::punctuationMode, 0},
    {senseTable("wt"), "！_ss00000000wt", &SenseState::punctuationMode, 1},
    {senseTable("wt"), "！_ss00000600wt", &SenseState::punctuationMode, 0},
    {senseTable("wm"), "：_ss20000000wm", &SenseState::punctuationMode, 34},
    {senseTable("ude1"), "的_ss00400000ude1", &SenseState::punctuationMode, before},
    // Adverbs, conjunctions and verbs of mind.
    {senseTable("d"), "慢慢_ss00500400d", &SenseState::slowMotionValue, 150},
    {senseTable("d"), "能_ss15000520d", &SenseState::slowMotionValue, 0},
    {senseTable("cc"), "和_ss00000000cc", &SenseState::followActor1Flag, 1},
    {senseTable("v"), "想_ss00200500v", &SenseState::thinkFlag, 1},
    {senseTable("v"), "愿_ss00200500v", &SenseState::wishFlag, 1},
};

TEST(SenseFlags, HandlersSetTheirValues) {
    for (const FlagCase& c : flagCases) {
        SCOPED_TRACE(c.key);
        TestWorld t;
        // These two must be seeded before the dispatch. They start at 0, which is also a mode that
        // some punctuation keys set, whereas no case expects an entry to write 9.
        t.world.senses.numeralValue = before;
        t.world.senses.punctuationMode = before;
        dispatchSense(t.world, c.table, c.key);
        EXPECT_EQ(t.world.senses.*c.field, c.expected);
    }
}

TEST(SenseFlags, FlagsStaySetAcrossRepeats) {
    TestWorld t;
    dispatchSense(t.world, senseTable("ry"), "几_ss14000520ry");
    dispatchSense(t.world, senseTable("ry"), "几_ss14000520ry");
    // 几 sets numeralValue to 2 and raises howManyNumeralFlag. The 三 that follows replaces the 2
    // with 3 but does not lower the flag.
    dispatchSenseM(t.world, "几_ss00400500m");
    dispatchSenseM(t.world, "三_ss00400000m");  // the last numeral's value wins
    EXPECT_EQ(t.world.senses.howManyFlag, 1);
    EXPECT_EQ(t.world.senses.howManyNumeralFlag, 1);
    EXPECT_EQ(t.world.senses.numeralValue, 3);
}

// What one clause-link slot must hold. An empty mark with level 0 and value 0 stands for a slot
// that was not filled.
struct LinkExpect {
    ClauseLinkSlotId slot;
    std::string mark;
    int level, value;
};

// The keys go into one world in the order given, so a later one may replace the mark of an earlier
// one. Only the slots listed in expected are checked; the 不仅 case, for one, looks at slot A alone.
struct LinkCase {
    const char* shows;
    std::vector<const char*> keys;
    std::vector<LinkExpect> expected;
};

// In the filled slots, level is the last digit of the key's number and value is the place of the
// slot: 1 for A, 2 for B, 3 for C. So 因为_ss00000002cc gives level 2 and value 1, and
// 所以_ss00000001cc gives level 1 and value 3. A last digit of 0 fills nothing, even for 所以.
const std::vector<LinkCase> linkCases = {
    {"因为 and 所以 fill slots A and C",
     {"因为_ss00000002cc", "所以_ss00000001cc"},
     {{ClauseLinkSlotId::a, "●", 2, 1}, {ClauseLinkSlotId::b, "", 0, 0}, {ClauseLinkSlotId::c, "▲", 1, 3}}},
    {"或者 fills each slot by its order digit, and not at all with 0",
     {"或者_ss00000001cc", "或者_ss00000002cc", "或者_ss00000003cc", "或者_ss00000000cc"},
     {{ClauseLinkSlotId::a, "㈩", 1, 1}, {ClauseLinkSlotId::b, "㈩", 2, 2}, {ClauseLinkSlotId::c, "㈩", 3, 3}}},
    {"不仅 after 因为 replaces slot A's mark",
     {"因为_ss00000002cc", "不仅_ss00000002cc"},
     {{ClauseLinkSlotId::a, "->", 2, 1}}},
    {"并且, 而且 and 但是", {"并且_ss00000002cc", "而且_ss00000001cc"},
     {{ClauseLinkSlotId::b, "||", 2, 2}, {ClauseLinkSlotId::c, "->", 1, 3}}},
    {"但是 replaces slot C", {"而且_ss00000001cc", "但是_ss00000001cc"}, {{ClauseLinkSlotId::c, "丁", 1, 3}}},
    {"和 fills no slot", {"和_ss00000000cc", "所以_ss00000000cc"},
     {{ClauseLinkSlotId::a, "", 0, 0}, {ClauseLinkSlotId::b, "", 0, 0}, {ClauseLinkSlotId::c, "", 0, 0}}},
};

TEST(SenseFlags, ConjunctionsFillTheActorsClauseLinkSlots) {
    for (const LinkCase& c : linkCases) {
        SCOPED_TRACE(c.shows);
        TestWorld t;
        for (const char* key : c.keys) dispatchSense(t.world, senseTable("cc"), key);
        for (const LinkExpect& e : c.expected) {
            const ClauseLinkSlot& slot = t.world.senses.clauseLink(e.slot);
            // The mark is a fixed array read as a C string on the next line; without a closing
            // zero that read would run past its end.
            EXPECT_EQ(slot.mark.back(), '\0');
            EXPECT_EQ(std::string(slot.mark.data()), e.mark);
            EXPECT_EQ(slot.level, e.level);
            EXPECT_EQ(slot.value, e.value);
        }
        EXPECT_EQ(t.log(), "");
    }
}

TEST(SenseFlags, BaSetsTheWalkTargetAndTheRobotWordItsMarker) {
    TestWorld t;
    dispatchSensePba(t.world, "把_ss00500400pba");
    EXPECT_EQ(t.world.senses.objectTarget, (ScreenPoint{0, 0}));
    // The number in the key matters, not just the word: this sense of 把 sets a target, while after
    // the one above the target is the origin.
    dispatchSensePba(t.world, "把_ss00500000pba");
    EXPECT_EQ(t.world.senses.objectTarget, (ScreenPoint{260, 700}));
    dispatchSceneTable(t.world, "机器人_ss14000410n");
    // Sent twice to show that the marker is set to a fixed value and not added up or switched
    // over.
    dispatchSceneTable(t.world, "机器人_ss14000410n");
    EXPECT_EQ(t.world.robotObject.robotMarker(), 123456789);
    EXPECT_EQ(t.log(), "");
}

TEST(SenseFlags, TheBowSetsTheWaistPoseAndKeepsTheLastSixMembers) {
    for (const char* key : {"鞠躬_ss00200000v", "鞠躬_ss00200400v"}) {
        SCOPED_TRACE(key);
        TestWorld t;
        auto& pose = t.world.senses.pose;
        // The pose starts active, so it is cleared here; otherwise the 1 checked below would not
        // prove that the bow sets it.
        pose.poseActive = 0;
        // The 7 marks members the bow does not write. It fills the first ten with 33 and 15 to 23,
        // and the last six must still read 7 afterwards.
        pose.fullPoseSet.fill(7);
        dispatchSenseV(t.world, key);
        EXPECT_EQ(pose.poseActive, 1);
        EXPECT_EQ(pose.poseMode, 14);
        EXPECT_EQ((std::array{pose.poseArg1, pose.poseArg2, pose.poseArg3, pose.poseArg4}),
                  (std::array{29, 30, 31, 32}));
        EXPECT_EQ(pose.fullPoseSet,
                  (std::array<int, fullPoseSetSize>{33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 7, 7, 7, 7, 7, 7}));
    }
}

// The bow verb's script and flags are what the character needs to bend at the waist: the
// character scene then draws what it draws for codes 33 and 34 under the waist flags set
// by hand (nothing, then the waist bend that the scene's own tests pin frame by frame).
TEST(SenseFlags, AfterTheBowTheCharacterBendsAtTheWaist) {
    // Two fixtures that differ only in how they are prepared: one gets its script and pose from
    // the verb's entry, the other has the same values written directly. Equal drawings then show
    // that the entry sets all that the scene needs here.
    scenes::testing::SceneFixture bowed, byHand;
    bowed.subjectFile("");
    byHand.subjectFile("");
    dispatchSenseV(bowed.world, "鞠躬_ss00200400v");
    byHand.script(&ActionScripts::subjectActions, {33, 34});
    PoseFlags& pose = byHand.world.senses.pose;
    pose.poseActive = 1, pose.poseMode = 14;
    pose.poseArg1 = 29, pose.poseArg2 = 30, pose.poseArg3 = 31, pose.poseArg4 = 32;
    // The ten members that the bow writes. The copy stops there, so the rest of fullPoseSet keeps
    // its starting values, as it does after the verb.
    const std::array<int, 10> waistMembers{33, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    std::copy(waistMembers.begin(), waistMembers.end(), pose.fullPoseSet.begin());
    // The first pass must draw nothing and the second must draw. Each fixture is played once in a
    // pass, which keeps the two scripts in step.
    for (const bool draws : {false, true}) {
        const auto drawn = bowed.play(scenes::sceneCharacterSubject04);
        EXPECT_EQ(drawn, byHand.play(scenes::sceneCharacterSubject04));
        EXPECT_EQ(drawn.empty(), !draws);
    }
    // Two plays have moved the cursor past both codes of the script, 33 and 34.
    EXPECT_EQ(bowed.world.senses.cursors.subjectCursor, 2);
}

// These are the starting values that other tests rely on or deliberately overwrite, such as the 1
// in poseActive that the bow test clears first.
TEST(SenseFlags, ThePoseStartsActiveAndEverythingElseAtZero) {
    TestWorld t;
    const SenseState& s = t.world.senses;
    EXPECT_EQ(s.pose.poseActive, 1);
    EXPECT_EQ(s.pose.poseMode, 0);
    EXPECT_EQ(s.punctuationMode, 0);
    EXPECT_EQ(s.numeralValue, 0);
    EXPECT_EQ(s.scripts.subjectActions[0], 0);
}

}  // namespace
}  // namespace quor::lexicon
