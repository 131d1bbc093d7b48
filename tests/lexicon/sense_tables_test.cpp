/*
 * Sends sense keys through the dispatch in test worlds and checks what that leaves behind: the
 * log, a table's counts of keys and registrations, the scene call counters and the action script
 * arrays. The rows themselves are tallied too, through forEveryRow, by handler function or by
 * scene. A world's log accumulates, so each case of a list gets its own world, while a test that
 * needs an earlier dispatch to still show keeps one world throughout. The expected counts are
 * written out by hand, so a change to the tables' rows has to be matched here.
 */
#include "lexicon/sense_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "lexicon/key_text.h"
#include "lexicon/person_names.h"
#include "lexicon/shared_handlers.h"
#include "scenes/scene_files.h"
#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using quor::testing::TestWorld;
using Id = SenseTableId;

// One key dispatched in a fresh world, and the whole log it leaves.
struct LogCase {
    SenseTableId table;
    const char* key;
    const char* log;
};

// Compares the log whole, so a missing line end or an extra character fails the case. A mismatch
// does not stop the loop, and the trace names the key it came from.
void expectLogs(std::span<const LogCase> cases) {
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.key);
        TestWorld t;
        dispatchSense(t.world, c.table, c.key);
        EXPECT_EQ(t.log(), c.log);
    }
}

TEST(SenseTables, RegisterOnFirstUseWhateverKeyComesFirst) {
    TestWorld t;
    auto& v = t.world.senseTables.of(senseTable("v"));
    EXPECT_FALSE(v.registered());
    // This key carries the tag vf and v lacks it, so the first dispatch is a miss. The table must
    // be registered afterwards all the same: registration hangs on the first use, not on finding
    // the key.
    dispatchSenseV(t.world, "走_ss00200001vf");
    EXPECT_TRUE(v.registered());
    EXPECT_FALSE(t.world.senseTables.of(senseTable("vf")).registered());  // one table's registration fills no other
    dispatchSenseV(t.world, "吃_ss00200000v");
    EXPECT_EQ(t.log(), "no function0:走_ss00200001vf\n--无代码--\n");
    // The same number stands in the v entry of the counts further down, so a new v key changes
    // both.
    EXPECT_EQ(v.size(), 164u);  // an absent key adds nothing
}

// Keys match whole and bytewise: another tag, a "$", another digit or a missing letter is absent.
TEST(SenseTables, AnAbsentKeyPrintsItsLine) {
    // Some of these keys do exist elsewhere: fun1 is held by rz and 吗_ss00600500rr by y, as a
    // later test shows. Their misses in vd, URL and rr prove that a dispatch looks in the table it
    // was given and does not fall back to another.
    const LogCase cases[] = {
        {senseTable("v"), "过来_ss00200401v", "no function0:过来_ss00200401v\n"},
        {senseTable("v"), "走_ss00200001v$", "no function0:走_ss00200001v$\n"},
        {senseTable("v"), "走_ss00200001", "no function0:走_ss00200001\n"},
        {senseTable("v"), "走_ss00200002v", "no function0:走_ss00200002v\n"},
        {senseTable("r"), "他_ss00100000r", "no function0:他_ss00100000r\n"},
        {senseTable("rr"), "吗_ss00600500rr", "no function0:吗_ss00600500rr\n"},
        {senseTable("vd"), "fun1", "no function0:fun1\n"},
        {senseTable("n"), "苹果", "no function0:苹果\n"},
        {senseTable("n"), "精灵_ss00310400n", "no function0:精灵_ss00310400n\n"},
        {senseTable("ad"), "快_ss00500000ad", "no function0:快_ss00500000ad\n"},
        {senseTable("m"), "个_ss14000410m", "no function0:个_ss14000410m\n"},
        {senseTable("cc"), "但是_ss00000002cc", "no function0:但是_ss00000002cc\n"},
        {senseTable("ule"), "了_ss00600200ule", "no function0:了_ss00600200ule\n"},
        {senseTable("nr"), "", "no function0:\n"},
        {senseTable("v"), "", "no function0:\n"},
        {senseTable("wj"), "。_ss00000000wj", "no function0:。_ss00000000wj\n"},
        {senseTable("URL"), "fun1", "no function0:fun1\n"},
    };
    expectLogs(cases);
}

TEST(SenseTables, AnEmptyTablePrintsEveryKeyEveryTime) {
    TestWorld t;
    const std::string key = std::string(personNameA) + "_ss00100400nr";
    dispatchSense(t.world, senseTable("nr"), key);
    // The repeat shows that a miss is not remembered: the second dispatch prints the same line
    // again.
    dispatchSense(t.world, senseTable("nr"), key);
    dispatchSense(t.world, senseTable("qt"), "fun1");
    EXPECT_EQ(t.log(), "no function0:" + key + "\nno function0:" + key + "\nno function0:fun1\n");
}

TEST(SenseTables, KeysAndRegistrationsOfEveryTable) {
    struct Count {
        std::string_view tag;
        std::size_t keys, registrations;
    };
    // In every entry the two counts are equal, so each registration is expected to bring a key of
    // its own.
    constexpr Count filled[] = {
        {"v", 164, 164}, {"vd", 2, 2},    {"vn", 3, 3},     {"vshi", 8, 8},   {"vyou", 5, 5}, {"vf", 10, 10},
        {"vx", 5, 5},    {"vi", 2, 2},    {"vl", 5, 5},     {"vg", 5, 5},     {"r", 7, 7},    {"rr", 31, 31},
        {"rz", 5, 5},    {"rzt", 5, 5},   {"rzs", 5, 5},    {"rzv", 5, 5},    {"ry", 8, 8},   {"ryt", 5, 5},
        {"rys", 5, 5},   {"ryv", 5, 5},   {"rg", 5, 5},     {"n", 128, 128},  {"t", 3, 3},    {"f", 2, 2},
        {"a", 4, 4},     {"ad", 9, 9},    {"adj", 17, 17},  {"m", 14, 14},    {"mq", 17, 17}, {"q", 7, 7},
        {"qv", 3, 3},    {"d", 8, 8},     {"pba", 6, 6},    {"pbei", 4, 4},   {"cc", 12, 12}, {"ule", 16, 16},
        {"ude1", 5, 5},  {"ude2", 2, 2},  {"y", 2, 2},      {"ww", 8, 8},     {"wt", 5, 5},   {"wm", 1, 1},
    };
    std::map<std::string_view, Count> expected;
    for (const Count& c : filled) expected[c.tag] = c;
    // A tag entered twice in the list would overwrite its first entry in the map and leave fewer
    // than 42, which stops the test here.
    ASSERT_EQ(expected.size(), 42u);
    TestWorld t;
    for (std::string_view tag : senseTableTags) {
        SCOPED_TRACE(std::string(tag));
        const auto it = expected.find(tag);
        const Count want = it == expected.end() ? Count{tag, 0, 0} : it->second;  // the other 55 are empty
        // No key is dispatched in this world, so the counts have to be right even for a table that
        // nothing has used yet.
        auto& table = t.world.senseTables.of(*findSenseTable(tag));
        EXPECT_EQ(table.registrations(), want.registrations);
        EXPECT_EQ(table.size(), want.keys);
    }
}

// The rows of every table, as (table, row) pairs.
template <typename Visit>
void forEveryRow(const SenseTables& tables, Visit visit) {
    // Ids are made by casting the index, which relies on the table ids running from 0 to
    // senseTableCount - 1 without gaps.
    for (std::size_t i = 0; i < senseTableCount; ++i)
        for (const SenseRow& row : tables.rowsOf(static_cast<Id>(i))) visit(static_cast<Id>(i), row);
}

TEST(SenseTables, SharedHandlersAreRegisteredAsListed) {
    TestWorld t;
    std::map<SenseFunction, int> registrations;
    std::map<SenseFunction, std::set<Id>> tables;
    forEveryRow(t.world.senseTables, [&](Id id, const SenseRow& row) {
        // Only rows of the function kind are tallied; scene and script rows carry their effect in
        // other members.
        if (row.value.kind != SenseHandler::Kind::function) return;
        ++registrations[row.value.function];
        tables[row.value.function].insert(id);
    });
    // Functions are told apart by address. One that no row names would get a fresh 0 from the
    // map's operator[] and fail the comparison. These numbers count rows, whereas the set in the
    // next check counts distinct tables: 81 rows spread over 15 tables.
    EXPECT_EQ(registrations[&noOpHandler], 81);
    EXPECT_EQ(tables[&noOpHandler].size(), 15u);
    EXPECT_EQ(registrations[&noCodeHandler], 22);
    EXPECT_EQ(registrations[&testFunc1], 18);
    EXPECT_EQ(registrations[&testFunc2], 15);
    EXPECT_EQ(registrations[&testFunc3], 15);
    EXPECT_EQ(registrations[&testEights], 20);
    EXPECT_EQ(registrations[&testNines], 16);
    EXPECT_EQ(registrations[&testSevenNines], 3);
}

// With its position files in place a scene step prints nothing.
void placePositionFiles(TestWorld& t) {
    t.os.files.write(scenes::subjectPositionPath, "1000,700,", platform::OpenMode::createTruncate);
    t.os.files.write(scenes::objectPositionPath, "160,700,300,400,268,700,", platform::OpenMode::createTruncate);
}

TEST(SenseTables, KeysThatHoldANameAreBuiltFromItsOneDefinition) {
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument. The pairs below join the same pieces at run time, so they reach their
    // scenes only if the tables' keys have identical bytes.
    EXPECT_EQ((nameKey<personNameA, "_ss11000410n">), std::string(personNameA) + "_ss11000410n");
    const std::pair<std::string, const char*> named[] = {
        {std::string(personNameA) + "_ss11000410n", "scenePersonAActor1"},
        {std::string(personNameB) + "_ss11000420n", "scenePersonBActor2"},
        {std::string(robotName) + "_ss11000520n", "scenePersonCActor2Question"},
        {std::string(characterName) + "_ss00100400n", "sceneCharacterSubject04"},
    };
    for (const auto& [key, sceneName] : named) {
        SCOPED_TRACE(sceneName);
        TestWorld t;
        // Has to come before the dispatch, because the empty log expected below depends on the
        // files being there when the scene runs.
        placePositionFiles(t);
        dispatchSceneTable(t.world, key);
        EXPECT_EQ(t.world.sceneCalls.of(*scenes::findScene(sceneName)), 1);
        EXPECT_EQ(t.log(), "");
    }
}

// Every scene has one key; dispatching it plays that scene once and no other.
TEST(SenseTables, AScenesKeyReachesExactlyThatScene) {
    TestWorld keys;
    // The table is part of the pair, so one key held by two tables would count as two ways to
    // reach a scene.
    std::map<scenes::SceneId, std::set<std::pair<Id, std::string>>> keysOf;
    int registrations = 0;
    forEveryRow(keys.world.senseTables, [&](Id id, const SenseRow& row) {
        if (row.value.kind != SenseHandler::Kind::scene) return;
        ++registrations;
        keysOf[row.value.scene].insert({id, std::string(row.key)});
    });
    // The set would hide a row repeated within one table, so rows are counted separately. As many
    // rows as scenes, together with as many different scenes in the map, leaves exactly one row
    // for each.
    EXPECT_EQ(registrations, static_cast<int>(scenes::sceneCount));  // one row per scene
    ASSERT_EQ(keysOf.size(), scenes::sceneCount);
    for (const auto& [scene, sceneKeys] : keysOf) {
        SCOPED_TRACE(std::string(scenes::sceneName(scene)));
        ASSERT_EQ(sceneKeys.size(), 1u);
        const auto& [table, key] = *sceneKeys.begin();
        TestWorld t;
        placePositionFiles(t);
        dispatchSense(t.world, table, key);
        // Sent twice to show that every dispatch runs the scene again, hence the 2 expected below.
        // All the other counters are checked as well, which catches a handler that plays a second
        // scene on the side.
        dispatchSense(t.world, table, key);
        for (std::size_t s = 0; s < scenes::sceneCount; ++s) {
            const auto other = static_cast<scenes::SceneId>(s);
            EXPECT_EQ(t.world.sceneCalls.of(other), other == scene ? 2 : 0);
        }
        // The how-many answer's apple prints its line on every call; the OpenGL scenes (the
        // registry's OpenGL section starts with the introduction) and the body-part scenes that
        // pick print the world point they pick; the others print nothing.
        const std::string_view name = scenes::sceneName(scene);
        const std::set<std::string_view> picking{"sceneSomersaultObject04", "sceneBothArmsObject"};
        // Rests on the order of the scene ids: whatever comes from sceneIntroduction onwards
        // counts as OpenGL. For those scenes and the picking ones the log may hold text, and the
        // test only requires that the file-creation failure message is not in it.
        const bool openGl =
            static_cast<std::size_t>(scene) >= static_cast<std::size_t>(scenes::sceneNamed("sceneIntroduction"));
        if (name == "sceneTestApple")
            EXPECT_EQ(t.log(), "-------------func1()------func1()----\n-------------func1()------func1()----\n");
        else if (openGl || picking.contains(name))
            EXPECT_EQ(t.log().find("创建文件失败0！"), std::string::npos);
        else
            EXPECT_EQ(t.log(), "");
    }
}

TEST(SenseTables, TestAndTraceEntriesPrintTheirLines) {
    const LogCase cases[] = {
        {senseTable("rz"), "fun1", "call test::func1\n"},
        {senseTable("rg"), "fun2", "call test::func2\n"},
        {senseTable("n"), "fun3", "call test::func3\n"},
        {senseTable("vshi"), "一个s00400000mq", "8888888\n"},
        {senseTable("ry"), "什么s00400500ry", "8888888\n"},
        {senseTable("vd"), "苹果_ss00400000n", "9999^^^^^^999\n"},
        {senseTable("r"), "苹果s00300000n", "9999999\n"},
        {senseTable("d"), "很_ss00600000d", "9999999\n"},
        {senseTable("r"), "他_ss00100000rr", "-----ooooooooooo-----\n"},
        {senseTable("v"), "吃_ss00200000v", "--无代码--\n"},
        {senseTable("n"), "苹果_ss00100600n", "--无代码--\n"},
        {senseTable("v"), "拿_ss20200100v", ""},
        {senseTable("vi"), "向前_ss15000410vi", ""},
        {senseTable("n"), "苹果_ss20100400n", ""},
        {senseTable("t"), "前天_ss00500000t", "8888888\n"},
        {senseTable("a"), "快_ss00500000a", "000\n"},
        {senseTable("adj"), "好_ss20500100adj", "0k!!!"},
        {senseTable("ad"), "好_ss20500100ad", ""},
        {senseTable("pba"), "把_ss00100000pba", "把\n"},
        {senseTable("pba"), "把_ss00500600pba", ""},
        {senseTable("pbei"), "被_ss00500600pbei", "被\n"},
        {senseTable("ude1"), "的_ss00400000ude1", "8888888\n"},
        {senseTable("ude1"), "的_ss14000520ude1", ""},
        {senseTable("y"), "吗_ss16000520y", "----????????????" "----\n"},
        {senseTable("y"), "吗_ss00600500rr", "----????????????" "----\n"},
        {senseTable("ww"), "？_ss00000000ww", "？----？----------？-----"},
        {senseTable("ww"), "？_ss00000700ww", "？\n"},
        {senseTable("ww"), "？_ss00000520ww", ""},
        {senseTable("vf"), "过来_ss00200002vf", "8888888国来过来过来\n"},
        {senseTable("v"), "摆_ss00200000v", "1"},
        {senseTable("v"), "弯_ss00200400v", "弯-----弯-----弯------弯----"},
        {senseTable("v"), "鞠躬_ss00200000v", "鞠躬---------鞠躬----0鞠躬--------鞠躬---"},
        {senseTable("v"), "转圈_ss00200401v", "0"},
        {senseTable("v"), "伸开_ss00200400v", ""},
    };
    expectLogs(cases);
}

TEST(SenseTables, AKeyRegisteredTwiceRunsItsHandlerOnce) {
    TestWorld t;
    // Fills the array with a value that marks untouched slots. The script puts 17 in slot 2; a
    // second run that carried on behind the first would overwrite the -1 in slot 3.
    t.world.senses.scripts.actor1Actions.fill(-1);
    dispatchSenseV(t.world, "走_ss12000410v");
    EXPECT_EQ(t.world.senses.scripts.actor1Actions[2], 17);
    EXPECT_EQ(t.world.senses.scripts.actor1Actions[3], -1);
    dispatchSceneTable(t.world, std::string(characterName) + "_ss00100500n");
    // A handler run twice would leave 2 here.
    EXPECT_EQ(t.world.sceneCalls.of(scenes::sceneNamed("sceneCharacterSubject05")), 1);
}

}  // namespace
}  // namespace quor::lexicon
