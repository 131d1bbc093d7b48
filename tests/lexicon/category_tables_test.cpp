// The category tables' contents: each table's keys with their texts and which print, and
// each text with the tables that give it. What a lookup returns and prints is in
// category_lookup_test.cpp.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "lexicon/word_tables.h"
#include "lexicon_model.h"
#include "library_format/token_grammar.h"
#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using testing::categoryTables;

// The keys of one text in a table, in the order the lexicon lists them.
struct Group {
    // The category text that the table gives for each of the keys. Words of one text that differ
    // in the flag below need two groups: 性质类 stands twice under subject/a, once for its silent
    // words and once for its printing ones.
    std::string_view text;
    bool prints;
    std::vector<std::string_view> keys;
};
constexpr bool silent = false;

// Person names with "人类": subject/n knows thirteen, object/n nine of them.
const std::vector<std::string_view> subjectPersonNames = {
    personNameA, personNameB, robotName, characterName, personNameC, personNameD, personNameE,
    personNameF, personNameG, personNameH, personNameI, personNameJ, personNameK,
};
// The first nine of the thirteen names, in the same order; personNameH to personNameK are left
// out. Both lists have to be defined above listedTables, which copies them while it is built:
// objects of one source file are initialized in the order of their definitions.
const std::vector<std::string_view> objectPersonNames = {
    personNameA, personNameB, robotName, characterName, personNameC, personNameD, personNameE, personNameF, personNameG,
};

// Gives the keys of a, then those of b. Because a is taken by value, the caller's list is left as
// it was: object/n joins the nine person names with seven more words into a group of 16, and
// objectPersonNames still holds nine.
std::vector<std::string_view> join(std::vector<std::string_view> a, const std::vector<std::string_view>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every table's keys by text, in the order of the categoryTables list.
const std::vector<std::vector<Group>> listedTables = {
    {  // subject/n
        {"水果类", silent, {"苹果", "梨子"}},
        {"蔬菜类", printed, {"白菜"}},
        {"草本植物", printed, {"树"}},
        {"果树类", printed, {"苹果树"}},
        {"车类", printed, {"车"}},
        {"动力车", printed, {"汽车"}},
        {"畜力车", printed, {"马车"}},
        {"人类", silent, subjectPersonNames},
        {"季节类", silent, {"秋天"}},
        {"货币类", silent, {"钱"}},
        {"动物类", silent, {"大象"}},
        {"精灵", silent, {"精灵"}},
        {"物体", silent, {"圆球"}},
        {"模型类", silent, {"纸筒人"}},
        {"音乐", silent, {"音乐"}},
    },
    {  // subject/v
        {"行为动词", silent, {"拿", "拿了", "开", "跑", "捉弄", "看到", "休息"}},
        {"存在发展变化", silent, {"发", "发生", "掉", "散发", "充满"}},
        {"心理动词", silent, {"心想", "觉得"}},
        {"趋向动词", silent, {"回复", "回来"}},
        {"使令动词", silent, {"请", "使", "叫"}},
        {"能愿动词", silent, {"能", "会"}},
    },
    {  // subject/r
        {"人类", silent, {"你", "他", "我们", "她", "她们", "我"}},
        {"动物", silent, {"它", "它们"}},
        {"代词", silent, {"谁"}},
    },
    {  // subject/a
        {"性质类", silent, {"美好", "美", "香"}},
        {"性质类", printed, {"漂亮", "精明", "丑"}},
        {"状态类", printed, {"大", "小"}},
        {"状态类", silent, {"快", "慢", "高", "低", "多", "少"}},
    },
    {  // subject/other
        {"动名词", silent, {"所见"}},
        {"x类", silent, {"x0", "x6", "x7", "x8", "x9", "x10", "x11", "x12"}},
        {"x类", printed, {"x1"}},
        {"x", printed, {"x2", "x3", "x4", "x5"}},
    },
    {  // object/n
        {"水果类", silent, {"苹果", "橘子", "梨子"}},
        {"蔬菜类", printed, {"白菜"}},
        {"草本植物", printed, {"树"}},
        {"车类", printed, {"车"}},
        {"动力车", printed, {"汽车"}},
        {"畜力车", printed, {"马车"}},
        {"交通类", printed, {"道"}},
        {"货币类", silent, {"钱"}},
        {"人类", silent, join(objectPersonNames, {"左手", "右手", "双手", "左腿", "右腿", "腰", "双臂"})},
        {"机器类", silent, {"机头", "机身", "机尾", "机座"}},
        {"物体类", silent, {"石块", "小球", "棍子", "圆盘"}},
        {"处所类", silent, {"蚁窝"}},
        {"级别类", silent, {"长辈"}},
        {"疑问名词", silent, {"原因"}},
        {"范围类", silent, {"许多"}},
        {"精灵", silent, {"精灵"}},
        {"行为", silent, {"筋斗", "舞蹈"}},
        {"器官", silent, {"嘴"}},
        {"歌曲类", silent, {"鸭歌", "大山歌"}},
        {"视频", silent, {"视频"}},
        {"文件", silent, {"文件"}},
        {"文件类", silent, {"图片", "视频文件"}},
        {"音乐", silent, {"音乐"}},
        {"艺术类", silent, {"壁画"}},
    },
    {  // object/r
        {"人类", silent, {"你", "他", "我们", "她", "她们", "我"}},
        {"动物", silent, {"它", "它们"}},
        {"疑问词", silent, {"什么", "啥"}},
    },
    {  // object/other
        {"量词", silent, {"次"}},
        {"疑问词", silent, {"几"}},
        {"x", printed, {"x3", "x4", "x5"}},
        {"x类", silent, {"x6", "x7", "x8", "x9", "x10", "x11", "x12"}},
    },
    {  // predicate/v
        {"行为动词", silent, {"拿", "开", "跑", "捉弄", "看到", "休息", "拆解", "修理", "拼接", "吃", "走",
                              "到", "哭", "让", "打", "砸烂", "走进", "买", "给", "啃", "去", "来", "说",
                              "晃动", "笑", "咧", "起", "过来", "摆", "举", "敬礼", "跨", "弯", "鞠躬", "翻",
                              "做", "唱", "播放", "看", "听", "转圈", "侧身", "旋转", "站在", "耍", "伸开",
                              "蹲", "趴", "张开"}},
        {"行为动词行为动词", silent, {"拿走", "去拿"}},
        {"存在发展变化", silent, {"发", "发生", "掉", "散发", "充满", "变"}},
        {"心理动词", silent, {"心想", "想", "愿", "觉得", "知道"}},
        {"趋向动词", silent, {"回复", "回来"}},
        {"使令动词", silent, {"请", "使", "叫"}},
        {"能愿动词", silent, {"能", "会"}},
        {"判断词", silent, {"是"}},
    },
    {  // predicate/a
        {"性质类", silent, {"美好", "好", "美", "香"}},
        {"性质类", printed, {"漂亮", "精明", "丑"}},
        {"状态类", printed, {"大", "小"}},
        {"状态类", silent, {"快", "慢", "高", "低", "多", "少"}},
    },
    {  // predicate/other
        {"行为动词", silent, {"bb"}},
        {"x类", silent, {"x0", "x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10", "x11", "x12"}},
    },
    {  // attributive/a
        {"性质类", silent, {"美好", "美", "漂亮", "精明", "丑", "聪明", "旧", "香"}},
        {"状态类", silent, {"大", "小", "快", "慢", "高", "低", "多", "少", "勤快"}},
        {"色彩类", silent, {"绿色"}},
    },
    {  // attributive/other
        {"数量类", silent, {"一个", "六元", "一元"}},
        {"疑问词类", silent, {"几个"}},
        {"疑问词", silent, {"几", "什么"}},
        {"量词", silent, {"个", "元", "件"}},
        {"x类", silent, {"x4", "x5", "x7", "x8", "x9", "x10"}},
        {"助词类", silent, {"的"}},
        {"名词", silent, {"机器人"}},
        {"数词", silent, {"六", "一", "三"}},
        {"范围类", silent, {"许多"}},
        {"状态类", silent, {"废弃", "旋转"}},
        {"音乐类", silent, {"kalimba0"}},
        {"物体类", silent, {"墙面"}},
        {"行为动词", silent, {"转动"}},
    },
    {  // adverbial/d
        {"程度副词", silent, {"非常", "十分", "最", "才", "总", "保", "快", "多", "很", "狠狠", "慢慢"}},
        {"范围副词", silent, {"也", "都", "只", "光", "分别"}},
        {"肯否副词", silent, {"不", "非", "没", "必须"}},
        {"情态副词", silent, {"忽然", "公然", "亲自", "大肆"}},
        {"语气副词", silent, {"难道", "决", "大约", "竟然"}},
        {"地点副词", silent, {"家", "这里", "每处", "无处不在"}},
        {"时间副词", silent, {"已经", "呈经", "刚刚", "前天", "昨天", "在", "九点10分"}},
    },
    {  // adverbial/other
        {"情态副词", silent, {"保质"}},
        {"数词", silent, {"三", "一"}},
        {"量词", silent, {"次", "多"}},
        {"数量名词", silent, {"三次", "量", "许多"}},
        {"助词类", silent, {"地"}},
        {"季节类", silent, {"秋天", "夏季"}},
        {"行为动词", silent, {"到"}},
        {"结果", silent, {"了"}},
        {"性质类", silent, {"旧"}},
        {"程度类", silent, {"快"}},
        {"能愿副词", silent, {"能"}},
        {"方位词", silent, {"下", "前", "后"}},
        {"趋向动词", silent, {"向前"}},
        {"介词", silent, {"以"}},
        {"时间处所", silent, {"在"}},
        {"物体类", silent, {"墙壁"}},
        {"时间类", silent, {"十分钟"}},
    },
    {  // complement/v-or-a
        {"结果", silent, {"了", "错", "好", "紧", "完"}},
        {"程度", silent, {"极", "很", "多", "极了"}},
        {"状态", silent, {"猛", "个", "殷红", "得个", "红"}},
        {"趋向", silent, {"来", "去", "出", "下"}},
        {"数量", silent, {"一趟", "半月", "两眼", "三遍"}},
        {"时间处所", silent, {"在", "到", "于"}},
        {"时间", silent, {"久"}},
        {"可能", silent, {"得", "不"}},
        {"疑问词", silent, {"几"}},
        {"方位", silent, {"上"}},
        {"物体类", silent, {"圆盘"}},
    },
    {  // complement/other
        {"结果", silent, {"了"}},
        {"物质类", silent, {"水"}},
        {"程度", silent, {"很"}},
        {"数量", silent, {"几个"}},
        {"x类", silent, {"x4", "x5", "x6", "x7", "x8", "x9", "x10", "x11", "x12"}},
    },
};

using Entries = std::map<std::string_view, std::pair<std::string_view, bool>>;  // key: text, prints

// The distinct entries of a table's rows.
Entries entriesOf(std::span<const Row<LookupText>> rows) {
    // The map sorts by key, so two results compare equal whatever order their rows or groups came
    // in.
    Entries entries;
    // emplace leaves a key that is already there alone. A key with several rows therefore keeps
    // the text and flag of its first row, and later rows do not show in the result, even when they
    // differ.
    for (const auto& row : rows) entries.emplace(row.key, std::pair{row.value.text, row.value.prints});
    return entries;
}

// Holds the lists above against two things for each table: its rows, and the table registered in a
// test world. Equal sizes together with a successful find for each listed key mean that the
// registered table has no keys beyond the list. A word added to a table needs a place in its group
// above, in the count here and in the vocabulary test below.
TEST(CategoryTables, EachTableHoldsItsListedKeysAndPrintingKeys) {
    // Keys per table in the order of categoryTables, one number for each, so a new table needs its
    // number here too. They are a second count of the lists: subject/r has six words under 人类, two
    // under 动物 and one under 代词, which makes the 9.
    const std::size_t listedKeys[] = {28, 21, 9, 14, 14, 50, 10, 12, 70, 15, 14, 18, 26, 39, 24, 31, 13};
    // An assertion instead of an expectation, because the loop takes its index from categoryTables
    // and uses it in listedTables. With fewer lists than tables, going on would read past the end.
    ASSERT_EQ(listedTables.size(), categoryTables.size());
    quor::testing::TestWorld t;
    for (std::size_t i = 0; i < categoryTables.size(); ++i) {
        const auto& table = categoryTables[i];
        SCOPED_TRACE(std::string(table.label));
        Entries listed;
        // Counts each mention of a word, while the map above holds only distinct ones, so a word
        // written under two groups makes the two numbers differ.
        std::size_t keys = 0;
        for (const Group& group : listedTables[i])
            for (std::string_view key : group.keys) {
                listed.emplace(key, std::pair{group.text, group.prints});
                ++keys;
            }
        EXPECT_EQ(keys, listedKeys[i]);
        EXPECT_EQ(listed.size(), keys);  // the lists name no key twice
        EXPECT_EQ(entriesOf(table.rows), listed);
        // table.table is a pointer to a member of wordTables; applied to this world's tables, it
        // yields the registered table that belongs to the rows just compared.
        auto& registered = t.world.wordTables.*table.table;
        EXPECT_EQ(registered.size(), keys);
        for (const auto& [key, entry] : listed) {
            const LookupText* found = registered.find(key);
            // Ends the test when a key is missing, as the next line dereferences found. The tables
            // after this one then stay unchecked in that run.
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(std::pair(found->text, found->prints), entry) << key;
        }
    }
}

// Each category text, with the tables that give it: keys, and how many of them print.
TEST(CategoryTables, VocabularyIsTheListedSeventySixTexts) {
    // The label becomes a map key below and must be spelled exactly as in categoryTables; a
    // different spelling shows up as one table missing and another too many.
    struct Given {
        std::string_view label;
        // printing is a part of keys, not an addition to it: 性质类 under subject/a is 6, 3, for 美好,
        // 美 and 香, which are silent, and 漂亮, 精明 and 丑, which print.
        int keys, printing;
    };
    struct Text {
        std::string_view text;
        std::vector<Given> tables;
    };
    // The counts follow from listedTables, with the groups of one text in one table added up: 状态类
    // under subject/a has two printing and six silent words, which gives 8, 2. A word added to a
    // table raises the count of its text, and a new text needs a line of its own and a higher
    // total below.
    const std::vector<Text> listed = {
    {"水果类", {{"subject/n", 2, 0}, {"object/n", 3, 0}}},
    {"蔬菜类", {{"subject/n", 1, 1}, {"object/n", 1, 1}}},
    {"草本植物", {{"subject/n", 1, 1}, {"object/n", 1, 1}}},
    {"果树类", {{"subject/n", 1, 1}}},
    {"车类", {{"subject/n", 1, 1}, {"object/n", 1, 1}}},
    {"动力车", {{"subject/n", 1, 1}, {"object/n", 1, 1}}},
    {"畜力车", {{"subject/n", 1, 1}, {"object/n", 1, 1}}},
    {"人类", {{"subject/n", 13, 0}, {"subject/r", 6, 0}, {"object/n", 16, 0}, {"object/r", 6, 0}}},
    {"季节类", {{"subject/n", 1, 0}, {"adverbial/other", 2, 0}}},
    {"货币类", {{"subject/n", 1, 0}, {"object/n", 1, 0}}},
    {"动物类", {{"subject/n", 1, 0}}},
    {"精灵", {{"subject/n", 1, 0}, {"object/n", 1, 0}}},
    {"物体", {{"subject/n", 1, 0}}},
    {"模型类", {{"subject/n", 1, 0}}},
    {"音乐", {{"subject/n", 1, 0}, {"object/n", 1, 0}}},
    {"动物", {{"subject/r", 2, 0}, {"object/r", 2, 0}}},
    {"代词", {{"subject/r", 1, 0}}},
    {"交通类", {{"object/n", 1, 1}}},
    {"机器类", {{"object/n", 4, 0}}},
    {"物体类", {{"object/n", 4, 0}, {"attributive/other", 1, 0}, {"adverbial/other", 1, 0}, {"complement/v-or-a", 1, 0}}},
    {"处所类", {{"object/n", 1, 0}}},
    {"级别类", {{"object/n", 1, 0}}},
    {"疑问名词", {{"object/n", 1, 0}}},
    {"范围类", {{"object/n", 1, 0}, {"attributive/other", 1, 0}}},
    {"行为", {{"object/n", 2, 0}}},
    {"器官", {{"object/n", 1, 0}}},
    {"歌曲类", {{"object/n", 2, 0}}},
    {"视频", {{"object/n", 1, 0}}},
    {"文件", {{"object/n", 1, 0}}},
    {"文件类", {{"object/n", 2, 0}}},
    {"艺术类", {{"object/n", 1, 0}}},
    {"物质类", {{"complement/other", 1, 0}}},
    {"音乐类", {{"attributive/other", 1, 0}}},
    {"名词", {{"attributive/other", 1, 0}}},
    {"数量名词", {{"adverbial/other", 3, 0}}},
    {"时间类", {{"adverbial/other", 1, 0}}},
    {"动名词", {{"subject/other", 1, 0}}},
    {"行为动词", {{"subject/v", 7, 0}, {"predicate/v", 49, 0}, {"predicate/other", 1, 0},
                  {"attributive/other", 1, 0}, {"adverbial/other", 1, 0}}},
    {"行为动词行为动词", {{"predicate/v", 2, 0}}},
    {"存在发展变化", {{"subject/v", 5, 0}, {"predicate/v", 6, 0}}},
    {"心理动词", {{"subject/v", 2, 0}, {"predicate/v", 5, 0}}},
    {"趋向动词", {{"subject/v", 2, 0}, {"predicate/v", 2, 0}, {"adverbial/other", 1, 0}}},
    {"使令动词", {{"subject/v", 3, 0}, {"predicate/v", 3, 0}}},
    {"能愿动词", {{"subject/v", 2, 0}, {"predicate/v", 2, 0}}},
    {"判断词", {{"predicate/v", 1, 0}}},
    {"性质类", {{"subject/a", 6, 3}, {"predicate/a", 7, 3}, {"attributive/a", 8, 0}, {"adverbial/other", 1, 0}}},
    {"状态类", {{"subject/a", 8, 2}, {"predicate/a", 8, 2}, {"attributive/a", 9, 0}, {"attributive/other", 2, 0}}},
    {"色彩类", {{"attributive/a", 1, 0}}},
    {"疑问词", {{"object/r", 2, 0}, {"object/other", 1, 0}, {"attributive/other", 2, 0}, {"complement/v-or-a", 1, 0}}},
    {"疑问词类", {{"attributive/other", 1, 0}}},
    {"量词", {{"object/other", 1, 0}, {"attributive/other", 3, 0}, {"adverbial/other", 2, 0}}},
    {"数量类", {{"attributive/other", 3, 0}}},
    {"数词", {{"attributive/other", 3, 0}, {"adverbial/other", 2, 0}}},
    {"助词类", {{"attributive/other", 1, 0}, {"adverbial/other", 1, 0}}},
    {"介词", {{"adverbial/other", 1, 0}}},
    {"方位词", {{"adverbial/other", 3, 0}}},
    {"程度类", {{"adverbial/other", 1, 0}}},
    {"能愿副词", {{"adverbial/other", 1, 0}}},
    {"程度副词", {{"adverbial/d", 11, 0}}},
    {"范围副词", {{"adverbial/d", 5, 0}}},
    {"肯否副词", {{"adverbial/d", 4, 0}}},
    {"情态副词", {{"adverbial/d", 4, 0}, {"adverbial/other", 1, 0}}},
    {"语气副词", {{"adverbial/d", 4, 0}}},
    {"地点副词", {{"adverbial/d", 4, 0}}},
    {"时间副词", {{"adverbial/d", 7, 0}}},
    {"结果", {{"adverbial/other", 1, 0}, {"complement/v-or-a", 5, 0}, {"complement/other", 1, 0}}},
    {"程度", {{"complement/v-or-a", 4, 0}, {"complement/other", 1, 0}}},
    {"状态", {{"complement/v-or-a", 5, 0}}},
    {"趋向", {{"complement/v-or-a", 4, 0}}},
    {"数量", {{"complement/v-or-a", 4, 0}, {"complement/other", 1, 0}}},
    {"时间处所", {{"adverbial/other", 1, 0}, {"complement/v-or-a", 3, 0}}},
    {"时间", {{"complement/v-or-a", 1, 0}}},
    {"可能", {{"complement/v-or-a", 2, 0}}},
    {"方位", {{"complement/v-or-a", 1, 0}}},
    {"x类", {{"subject/other", 9, 1}, {"object/other", 7, 0}, {"predicate/other", 13, 0},
             {"attributive/other", 6, 0}, {"complement/other", 9, 0}}},
    {"x", {{"subject/other", 4, 4}, {"object/other", 3, 3}}},
    };
    // Counts the lines of the list, which is the size of the vocabulary as long as each text has a
    // single line: the map built from the list below would merge a second one.
    ASSERT_EQ(listed.size(), 76u);

    // Text, then table label, then the number of keys and of printing keys. The expected map has
    // the same type, so one comparison finds texts, tables and counts that differ on either side.
    std::map<std::string_view, std::map<std::string_view, std::pair<int, int>>> actual;
    // Goes through distinct entries, so a word counts once for each table that holds it, however
    // many rows it has there. 苹果 counts under both subject/n and object/n.
    for (const auto& table : categoryTables)
        for (const auto& [key, entry] : entriesOf(table.rows)) {
            const auto& [text, prints] = entry;
            // operator[] creates a missing entry with both numbers at zero, so the first word of a
            // text in a table needs no special case.
            auto& counts = actual[text][table.label];
            counts.first += 1;
            counts.second += prints ? 1 : 0;
        }
    std::map<std::string_view, std::map<std::string_view, std::pair<int, int>>> expected;
    // The numbers are assigned, not added, so a table may stand only once under a text; a second
    // mention would replace the first.
    for (const auto& text : listed)
        for (const auto& given : text.tables) expected[text.text][given.label] = {given.keys, given.printing};
    EXPECT_EQ(actual, expected);
}

// The lengths are in bytes, and the expected 16 for a text of eight characters means two bytes for
// each Chinese character. The result thus also depends on the character set the literals are
// compiled into: in UTF-8, with three bytes each, the same text would have 24.
TEST(CategoryTables, TextsFitTheirFieldAndWordsTheirSlot) {
    std::string_view longest;
    // The strict comparison keeps the first of several equally long texts, so another text of 16
    // bytes ahead of this one in the vocabulary would fail the first expectation but not the
    // second.
    for (std::string_view text : testing::categoryVocabulary())
        if (text.size() > longest.size()) longest = text;
    EXPECT_EQ(longest, "行为动词行为动词");
    EXPECT_EQ(longest.size(), 16u);
    // Goes through the rows themselves, repeated ones too. A key of exactly tokenByteLimit bytes
    // is still accepted.
    for (const auto& table : categoryTables)
        for (const auto& row : table.rows) EXPECT_LE(row.key.size(), library_format::tokenByteLimit) << row.key;
}

}  // namespace
}  // namespace quor::lexicon
