// The verb sense table (tag v): senses without a script, the placeholder predicate, the
// action verbs of simple sentences, the actor verbs of compound sentences, and the
// gesture, posture and mind verbs; in this order.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

using namespace script_arrays;

// The bow prepares the detailed figure's waist set; the last six members stay.
void setBowPose(World& world) {
    // Bound by reference, because a copy would take the assignments below and leave the world
    // unchanged. The two 鞠躬 rows of gestureScripts reach this function through their last member,
    // so writeScript has already printed the texts and stored codes 33 and 34 in the subject array
    // when it runs.
    auto& pose = world.senses.pose;
    // The members are overwritten whatever they held, so running the bow twice gives the same
    // result as running it once. Nothing in this function sets them back: the values stay after
    // the sense has run, until other code changes them.
    pose.poseActive = 1;
    pose.poseMode = 14;
    // The four arguments take the consecutive values 29 to 32. None of these occurs in the waist
    // set below, so the two groups do not overlap, and changing one does not call for changing the
    // other.
    pose.poseArg1 = 29;
    pose.poseArg2 = 30;
    pose.poseArg3 = 31;
    pose.poseArg4 = 32;
    // The order matters, since an entry's place here is its index in fullPoseSet: 33 leads at
    // index 0 and the run 15 to 23 follows at indexes 1 to 9. Sorting the list would move 33 to
    // the end and shift the other nine down by one.
    constexpr int waistSet[] = {33, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    // The bound is the size of waistSet, not of fullPoseSet, and that is what leaves the tail of
    // the pose set untouched. With ten entries i runs from 0 to 9; the first pass stores 33 and
    // the last stores 23. A longer waistSet would start to overwrite the members that are meant to
    // stay, and fullPoseSet must have room for as many entries as the list holds.
    for (std::size_t i = 0; i < std::size(waistSet); ++i) pose.fullPoseSet[i] = waistSet[i];
}

// Registered directly in mindVerbs as a function handler, so it does not pass through writeScript:
// no codes are stored, no punctuation mark is considered and nothing is printed. What it leaves
// behind is the flag and the length.
void setThinkFlag(World& world) {
    world.senses.thinkFlag = 1;
    // Just the length is set here; the codes already stored in the action arrays stay as they are.
    // The value is a constant and not a count of codes, because this sense has no script row from
    // which scriptLength could take one.
    world.senses.scripts.actionLen = 1;
}

// Unlike setThinkFlag, this leaves the script length alone, so a length set by an earlier sense
// remains in force. The flag is set to 1 and not toggled, so a repeated 愿 changes nothing more.
void setWishFlag(World& world) { world.senses.wishFlag = 1; }

// Pairs the function with its description so that both bow rows can carry it as their further
// effect. writeScript calls the function after the mark step, and skips that step for rows that
// leave the member out, since its pointer is then null. The words play no part in running it; they
// must be kept in step with setBowPose by hand.
constexpr SenseEffect bowPose{setBowPose, "sets the pose flags of the detailed figure's bow"};

// These keys are listed so that the dispatcher finds them and does not report them as unknown. The
// saysNoCode rows still print their line, while the doesNothing rows are silent; neither kind
// changes the action arrays or a length. The digits of a key count as much as its word:
// 吃_ss00200000v has no script here, but 吃_ss00200500v in simpleSentenceScripts writes 15 to 18,
// and 拿_ss20200500v does nothing while 拿_ss00200500v writes 0 to 8. Copy the whole key when moving
// an entry.
constexpr SenseRow withoutScript[] = {
    {"保质_ss00500000v", saysNoCode},
    {"保_ss00500000v", saysNoCode},
    {"拆解_ss00200000v", saysNoCode},
    {"修理_ss00200000v", saysNoCode},
    {"拼接_ss00200000v", saysNoCode},
    {"废弃_ss00400000v", saysNoCode},
    {"跑_ss00200000v", saysNoCode},
    {"开_ss00200000v", saysNoCode},
    {"掉_ss00200000v", saysNoCode},
    {"哭_ss00200000v", saysNoCode},
    {"吃_ss00200000v", saysNoCode},
    {"叫_ss00500700v", saysNoCode},
    {"叫_ss00500000v", saysNoCode},
    {"叫_ss00500400v", saysNoCode},
    {"旋转_ss00400700v", saysNoCode},
    {"拿_ss20200100v", doesNothing},
    {"拿_ss20200500v", doesNothing},
    {"知道_ss12000520v", doesNothing},
    {"咧_ss12000520v", doesNothing},
};

// keys | position | arrays and codes | length | punctuation value and mark
constexpr ScriptRow simpleSentenceScripts[] = {
    // The placeholder predicate 谓语00.
    {{"谓语00_ss00200000v", "谓语00_ss00200400v"}, at(1), into({S, O}, {33}), ownsLength, markAfter(34, 34)},
    {{"谓语00_ss00200100v", "谓语00_ss00200200v", "谓语00_ss00200300v", "谓语00_ss00200500v",
      "谓语00_ss00200600v", "谓语00_ss00200700v"},
     at(1), into({S, O}, {33}), ownsLength, noMark},
    // Movement and change of place or state.
    {{"走进_ss00200000v", "走进_ss00200400v"}, at(1), into({S, O}, {0, 1, 26, 27, 28}), ownsLength, noMark},
    {{"走进_ss00200500v"}, at(1), into({S, O}, {0, 1, 26, 27, 28}), ownsLength, markAfter(0)},
    {{"走_ss00200001v", "走_ss00200401v"}, oneFurther(2), into({S, O}, {9, 10}), ownsLength, noMark},
    {{"来_ss00200001v", "来_ss00200401v"}, at(2), into({S}, {28}), ownsLength, noMark},
    {{"起_ss00200000v", "起_ss00200400v"}, at(1), into({S}, {27}), ownsLength, noMark},
    {{"去_ss00200200v", "去_ss00200600v"}, at(1), into({S, O}, {0}), ownsLength, markAfter(0)},
    {{"跑_ss00200500v"}, at(1), into({S, O}, {0, 1, 21, 22}), ownsLength, markAfter(0)},
    {{"砸烂_ss00200500v"}, at(1), into({S, O}, {0, 1, 23, 24, 25}), ownsLength, markAfter(0)},
    {{"晃动_ss00200500v"}, at(1), into({S, V}, {0, 8, 9, 10}), ownsLength, noMark},
    {{"变_ss00200000v"}, at(1), into({S}, {4, 5, 6, 7}), ownsLength, markAfter(0)},
    {{"变_ss00200001v"}, at(2), into({S}, {0, 5, 6, 7}), ownsLength, markAfter(0)},
    {{"到_ss00520000v", "到_ss00200000v"}, at(1), into({V}, {0, 1, 2, 3}), ownsLength, markAfter(0)},
    {{"掉_ss00120500v"}, at(1), into({S, O}, {0, 1, 2, 3, 4}), ownsLength, markAfter(0)},
    {{"掉_ss00320000v"}, at(1), into({V}, {15, 16, 17, 18}), ownsLength, markAfter(0)},
    {{"掉_ss00320001v"}, at(2), into({V}, {15, 16, 17, 18}), ownsLength, markAfter(0)},
    {{"掉_ss00320502v"}, oneFurther(3), into({V}, {11, 12, 13, 14, 15}), ownsLength, markAfter(0)},
    {{"过来_ss00320701v"}, oneFurther(2), into({V}, {11, 12, 13, 14, 15}), ownsLength, markAfter(0)},
    // Eating and drinking.
    {{"吃_ss00200500v"}, at(1), into({S, O}, {15, 16, 17, 18}), ownsLength, markAfter(0)},
    {{"吃_ss00200501v"}, at(2), into({S, O}, {15, 16, 17, 18}), ownsLength, markAfter(1)},
    {{"吃_ss00320000v", "吃_ss00320500v"}, at(1), into({V, F}, {15, 16, 17, 18}), ownsLength, noMark},
    {{"吃_ss00320001v", "吃_ss00320401v", "吃_ss00320501v", "啃_ss00320401v", "啃_ss00320001v"},
     at(2), into({V, F}, {15, 16, 17, 18}), ownsLength, noMark},
    {{"吃_ss00320601v"}, at(2), into({V, F}, {15, 16, 17, 18}), ownsLength, markAfter(1)},
    {{"吃_ss00320004v", "吃_ss00320404v"}, at(5), into({V, F}, {15, 16, 17, 18}), ownsLength, noMark},
    {{"喝_ss00020000v"}, at(1), into({D}, {16, 17, 18, 4}), ownsLength, noMark},
    // Taking.
    {{"拿_ss00200400v", "拿_ss00200500v", "拿_ss00200600v", "拿_ss00200700v"},
     at(1), into({S, O}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, markAfter(0)},
    {{"拿_ss00200601v"}, at(2), into({S, O}, {1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, markAfter(1)},
    {{"拿_ss00320000v"}, at(1), into({V, F}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, noMark},
    {{"拿_ss00320701v"}, at(2), into({V, F}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, noMark},
    // Giving and causing.
    {{"给_ss00200000v", "给_ss00200400v"}, at(1), into({S, G, O}, {11, 12, 13, 14}), ownsLength, noMark},
    {{"给_ss00200003v", "给_ss00200403v"}, oneFurther(4), into({S, G, O}, {11, 12, 13, 14}), ownsLength, noMark},
    {{"让_ss00200000v", "让_ss00200500v"}, at(1), into({S, V, F}, {11, 12, 13, 14}), ownsLength, noMark},
    {{"让_ss00200600v"}, at(1), into({S, V, F}, {11, 12, 13, 14}), ownsLength, markAfter(0)},
    {{"让_ss00200400v", "叫_ss00200000v", "叫_ss00200400v"}, at(1), into({S, V}, {11, 12, 13, 14}), ownsLength, noMark},
    {{"让_ss00200501v"}, oneFurther(2), into({S, V}, {11, 12, 13, 14}), ownsLength, noMark},
    {{"让_ss00200003v", "让_ss00200403v"}, oneFurther(4), into({S, V, F}, {11, 12, 13, 14}), ownsLength, noMark},
    {{"叫_ss00200600v", "叫_ss00200700v"}, at(1), into({S, V}, {11, 12, 13, 14}), ownsLength, markAfter(0)},
    {{"使_ss00200000v"}, at(1), into({S, V}, {0, 1, 12, 13, 14}), ownsLength, noMark},
};

// Actor k's verbs write actor k's arrays; the position is given per row.
constexpr ScriptRow actorScripts[] = {
    {{"来_ss12000010v", "来_ss12000410v"}, at(1), into({A1}, {0, 1}), ownsLength, noMark},
    {{"来_ss12000021v", "来_ss12000421v", "来_ss12000420v"}, at(2), into({A2}, {0, 1}), ownsLength, markFirst(1)},
    {{"来_ss12000030v"}, at(1), into({A3}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, noMark},
    {{"来_ss12000031v", "来_ss12000431v"}, at(2), into({A3}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength,
     markFirst(2, {A3, A3o})},
    {{"来_ss12000032v", "来_ss12000432v"}, at(3), into({A3}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength,
     markFirst(2, {A3, A3o})},
    {{"来_ss12000430v"}, at(3), into({A3}, {0, 1}), ownsLength, noMark},
    {{"走_ss12000010v"}, at(1), into({A1}, {0, 16, 17, 18, 19, 20, 21, 22, 23}), ownsLength, noMark},
    {{"走_ss12000410v"}, at(1), into({A1}, {0, 16, 17}), ownsLength, noMark},
    {{"走_ss12000020v"}, at(1), into({A2}, {0, 16, 17, 18, 19, 20, 21, 22, 23}), ownsLength, noMark},
    {{"走_ss12000420v"}, at(1), into({A2}, {0, 16, 17}), ownsLength, noMark},
    {{"走_ss12000021v", "走_ss12000421v"}, at(2), into({A2}, {0, 16, 17, 18, 19, 20, 21, 22, 23}), ownsLength,
     markAfter(1)},
    {{"走_ss12000030v", "走_ss12000430v"}, at(1), into({A3}, {0, 16, 17, 18, 19, 20, 21, 22, 23}), ownsLength, noMark},
    {{"走_ss12000032v", "走_ss12000432v"}, at(3), into({A3}, {0, 16, 17, 18, 19, 20, 21, 22, 23}), ownsLength,
     markAfter(2)},
    {{"拿走_ss12000020v"}, at(1), into({A2, A2o}, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17}), ownsLength, noMark},
    {{"拿走_ss12000021v", "拿走_ss12000421v"}, at(2), into({A2, A2o}, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
     ownsLength, markAfter(1)},
    {{"拿走_ss12000420v"}, at(2), into({A2, A2o}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), ownsLength, noMark},
    {{"拿走_ss12000030v"}, at(1), into({A3, A3o}, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17}), ownsLength, noMark},
    {{"拿走_ss12000031v", "拿走_ss12000431v"}, at(2), into({A3, A3o}, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
     ownsLength, markAfter(1)},
    {{"拿走_ss12000430v"}, at(3), into({A3, A3o}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), ownsLength, noMark},
    {{"拿_ss12000010v", "拿_ss12000410v"}, at(1), into({A1, A1o}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, noMark},
    {{"拿_ss12000020v", "拿_ss12000420v"}, at(1), into({A2, A2o}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, noMark},
    {{"拿_ss12000021v", "拿_ss12000421v"}, at(2), into({A2, A2o}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength,
     markAfter(1)},
    {{"拿_ss12000030v"}, at(1), into({A3, A3o}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, noMark},
    {{"拿_ss12000430v"}, at(3), into({A3, A3o}, {0, 1, 2, 3, 4, 5, 6, 7, 8}), ownsLength, noMark},
    {{"说_ss12000010v", "说_ss12000410v"}, at(1), into({A1}, {0, 15, 16, 17, 18}), ownsLength, noMark},
    {{"笑_ss12000020v"}, at(1), into({A2}, {0, 15, 16, 17, 18}), ownsLength, markFirst(1)},
    {{"笑_ss12000420v"}, at(2), into({A2}, {15, 16, 17, 18}), ownsLength, markFirst(1)},
    {{"打_ss12000410v", "打_ss12000411v"}, at(1), into({A1, A1o}, {0, 41, 42, 43, 44}), ownsLength, noMark},
    {{"打_ss12000520v"}, at(2), into({A2, A2o}, {0, 41, 42, 43, 44}), ownsLength, markAfter(1)},
    {{"买_ss12000520v"}, at(1), into({A2, A2o}, {0, 1, 40, 41}), ownsLength, markAfter(1)},
};

// Gestures and postures: position 1 (one of position 2), no punctuation value; most print.
constexpr ScriptRow gestureScripts[] = {
    // Gestures with two senses.
    {{"摆_ss00200000v"}, at(1), into({S, O}, {20, 21, 22, 23}), ownsLength, noMark, prints({"1"})},
    {{"摆_ss00200400v"}, at(1), into({S, O}, {20, 21, 22, 23}), noLength, noMark,
     prints({"循摆----循摆-----循摆-----循摆-----循摆-----循摆-----循摆------循摆-----循摆-----",
             "内摆----内摆----内摆----内摆----内摆----内摆----内摆-----内摆-----内摆----", "0",
             "内摆----内摆----内摆----内摆----内摆----内摆----内摆-----内摆-----内摆----"})},
    {{"翻_ss00200000v"}, at(1), into({S, O}, {31, 32, 33}), ownsLength, noMark, prints({"翻------翻----", "0"})},
    {{"翻_ss00200400v"}, at(1), into({S, O}, {31, 32, 33}), noLength, noMark,
     prints({"翻----翻-----翻----翻-----翻-----翻-----翻------翻-----翻-----",
             "翻----翻----翻----翻----翻---翻----翻-----翻-----翻----", "0",
             "翻----翻----翻----翻----翻----翻----翻-----翻-----翻----"})},
    {{"弯_ss00200000v"}, at(1), into({S, O}, {33, 34}), ownsLength, noMark, prints({"弯---------弯----", "0"})},
    {{"弯_ss00200400v"}, at(1), into({S, O}, {33, 34}), noLength, noMark, prints({"弯-----弯-----", "弯------弯----"})},
    {{"鞠躬_ss00200000v"}, at(1), into({S}, {33, 34}), ownsLength, noMark,
     prints({"鞠躬---------鞠躬----", "0", "鞠躬--------鞠躬---"}), bowPose},
    {{"鞠躬_ss00200400v"}, at(1), into({S}, {33, 34}), noLength, noMark,
     prints({"鞠躬-----鞠躬-----", "鞠躬----鞠躬---"}), bowPose},
    {{"举_ss00200000v"}, at(1), into({S, O}, {24, 25, 26}), ownsLength, noMark, prints({"0", "内举-------内举----"})},
    {{"举_ss00200400v"}, at(1), into({S, O}, {24, 25, 26}), noLength, noMark, prints({"循举-----循举-----", "0"})},
    {{"敬礼_ss00200000v"}, at(1), into({S}, {26, 27}), ownsLength, noMark,
     prints({"敬礼-------敬礼-----", "敬礼--------", "0", "敬礼--------"})},
    {{"敬礼_ss00200400v"}, at(1), into({S}, {26, 27}), noLength, noMark},
    {{"跨_ss00200000v"}, at(1), into({S, O}, {28, 29, 30}), ownsLength, noMark,
     prints({"跨--------跨----", "0", "跨-------跨----"})},
    {{"跨_ss00200400v"}, at(1), into({S, O}, {28, 29, 30}), noLength, noMark},
    {{"做_ss00200000v"}, at(1), into({S, O}, {34, 35, 36}), ownsLength, noMark,
     prints({"做-------做----", "0", "做--------做----"})},
    {{"做_ss00200400v"}, at(1), into({S, O}, {34, 35, 36}), noLength, noMark},
    // Gestures with one sense.
    {{"唱_ss00200400v"}, at(1), into({S, O}, {37, 38}), noLength, noMark, prints({"0"})},
    {{"播放_ss00200400v"}, at(1), into({S, O}, {39, 40}), noLength, noMark, prints({"0"})},
    {{"看_ss00200400v"}, at(1), into({S, O}, {50, 51}), noLength, noMark, prints({"0"})},
    {{"打_ss00200400v"}, at(1), into({S, O}, {41, 42}), noLength, noMark, prints({"0"})},
    {{"听_ss00200400v"}, at(1), into({S, O}, {52, 53}), noLength, noMark, prints({"0"})},
    {{"转圈_ss00200400v"}, at(1), into({S}, {45, 46}), ownsLength, noMark, prints({"0"})},
    {{"转圈_ss00200401v"}, at(2), into({S}, {47, 48, 49}), ownsLength, noMark, prints({"0"})},
    {{"站在_ss00200400v", "站_ss00200400v"}, at(1), into({S, O}, {65, 66, 67, 68}), ownsLength, noMark, prints({"0"})},
    {{"侧身_ss00200400v"}, at(1), into({S}, {54, 55, 56}), ownsLength, noMark, prints({"0"})},
    {{"耍_ss00200400v"}, at(1), into({S, O}, {57, 58, 59, 60}), ownsLength, noMark, prints({"0"})},
    // Postures.
    {{"伸开_ss00200400v"}, at(1), into({S, O, P1, U, P2}, {80, 81, 82, 83}), ownsLength, noMark},
    {{"张开_ss00200400v"}, at(1), into({S, O, P1, U, P2}, {84, 85, 86, 87}), ownsLength, noMark},
    {{"蹲_ss00200400v"}, at(1), into({S, O, P1, U, P2}, {88, 89, 90, 91}), ownsLength, noMark},
    {{"趴_ss00200400v"}, at(1), into({S, O, P1, U, P2}, {92, 93, 94, 95}), ownsLength, noMark},
};

// The inner braces build a function handler from a function and its words, without a named
// SenseEffect, as neither effect is used by another row. These senses set state flags in place of
// writing codes, so they cannot be rows of the script arrays, which go through writeScript. A
// change to either function needs the same change in its words, which the compiler does not
// compare.
constexpr SenseRow mindVerbs[] = {
    {"想_ss00200500v", {setThinkFlag, "sets the think flag (subject scenes draw 想) and the length of position 1 to 1"}},
    {"愿_ss00200500v", {setWishFlag, "sets the wish flag, which some subject scenes draw their figure with"}},
};

// Built while compiling, one row per key. The 19 rows of withoutScript take indexes 0 to 18; the
// first placeholder row has two keys and takes 19 and 20, the second has six and takes 21 to 26.
// Rows made from one script share a pointer to it, so the script arrays need static storage, which
// namespace scope gives them. The plain arrays pass through std::to_array because joinRows accepts
// std::array parts. A new array of verbs is registered only once it is added to this call.
constexpr auto verbRows = joinRows(std::to_array(withoutScript), keyedRows<simpleSentenceScripts>(),
                                   keyedRows<actorScripts>(), keyedRows<gestureScripts>(), std::to_array(mindVerbs));

// The family fills a single table. The tag is looked up while compiling, so one that is not in the
// tag list stops the build. The entry holds a span over verbRows, not a copy, so verbRows must
// stay at namespace scope; SenseTables keeps that same span for rowsOf.
constexpr TableRows tables[] = {{senseTable("v"), verbRows}};

}  // namespace

// Stands outside the unnamed namespace so that the families list in another source file can link
// to it. The returned span views constant data that lasts as long as the program, so the caller
// may keep it, and repeated calls give the same rows.
std::span<const TableRows> verbSenseTables() { return tables; }

}  // namespace quor::lexicon
