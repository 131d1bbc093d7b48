#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "lexicon/word_tables.h"
#include "lexicon_model.h"
#include "support/test_world.h"
#include "world/intake_state.h"

namespace quor::lexicon {
namespace {

using testing::categoryTables;
using testing::Lookup;

// The distinct entries of a table's rows, a repeated key keeping its last row.
std::map<std::string_view, LookupText> entriesOf(std::span<const Row<LookupText>> rows) {
    std::map<std::string_view, LookupText> entries;
    for (const auto& row : rows) entries.insert_or_assign(row.key, row.value);
    return entries;
}

TEST(CategoryTables, EachTableHoldsItsListedKeysAndPrintingKeys) {
    struct Listed {
        std::string_view label;
        std::size_t keys, registrations, printing;
    };
    const Listed listed[] = {
        {"subject/n", 28, 28, 6},          {"subject/v", 21, 21, 0},       {"subject/r", 9, 9, 0},
        {"subject/a", 14, 14, 5},          {"subject/other", 14, 14, 5},   {"object/n", 50, 50, 6},
        {"object/r", 10, 10, 0},           {"object/other", 12, 12, 3},    {"predicate/v", 70, 71, 0},
        {"predicate/a", 15, 15, 5},        {"predicate/other", 14, 14, 0}, {"attributive/a", 18, 18, 0},
        {"attributive/other", 26, 26, 0},  {"adverbial/d", 39, 39, 0},     {"adverbial/other", 24, 24, 0},
        {"complement/v-or-a", 31, 31, 0},  {"complement/other", 13, 13, 0},
    };
    ASSERT_EQ(std::size(listed), categoryTables.size());
    quor::testing::TestWorld t;
    for (std::size_t i = 0; i < categoryTables.size(); ++i) {
        const auto& table = categoryTables[i];
        SCOPED_TRACE(std::string(table.label));
        EXPECT_EQ(table.label, listed[i].label);
        auto& registered = t.world.wordTables.*table.table;
        EXPECT_EQ(registered.registrations(), listed[i].registrations);
        EXPECT_EQ(registered.size(), listed[i].keys);
        const auto entries = entriesOf(table.rows);
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.second.prints; }),
                  static_cast<long>(listed[i].printing));
    }
}

// Each category text, with the tables that give it: keys, and how many of them print.
TEST(CategoryTables, VocabularyIsTheListedSeventySixTexts) {
    struct Given {
        std::string_view label;
        int keys, printing;
    };
    struct Text {
        std::string_view text;
        std::vector<Given> tables;
    };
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
    ASSERT_EQ(listed.size(), 76u);

    std::map<std::string_view, std::map<std::string_view, std::pair<int, int>>> actual;
    for (const auto& table : categoryTables)
        for (const auto& [key, entry] : entriesOf(table.rows)) {
            auto& counts = actual[entry.text][table.label];
            counts.first += 1;
            counts.second += entry.prints ? 1 : 0;
        }
    std::map<std::string_view, std::map<std::string_view, std::pair<int, int>>> expected;
    for (const auto& text : listed)
        for (const auto& given : text.tables) expected[text.text][given.label] = {given.keys, given.printing};
    EXPECT_EQ(actual, expected);
}

TEST(CategoryTables, TextsFitTheirFieldAndWordsTheirSlot) {
    std::string_view longest;
    for (std::string_view text : testing::categoryVocabulary())
        if (text.size() > longest.size()) longest = text;
    EXPECT_EQ(longest, "行为动词行为动词");
    EXPECT_EQ(longest.size(), 16u);
    for (const auto& table : categoryTables)
        for (const auto& row : table.rows) EXPECT_LE(row.key.size(), intake::senseKeyLimit) << row.key;
}

struct LookupCase {
    Lookup lookup;
    std::string_view word;
    std::string_view text;
    bool prints = false;
};

// The text a word gets depends on its table; some entries also print it.
const LookupCase lookupCases[] = {
    {lookupCategorySubjectN, "苹果", "水果类"},
    {lookupCategorySubjectN, "大象", "动物类"},
    {lookupCategoryObjectN, "大象", "NULL"},
    {lookupCategorySubjectN, "苹果树", "果树类", true},
    {lookupCategoryObjectN, "苹果树", "NULL"},
    {lookupCategorySubjectN, "", "NULL"},
    {lookupCategoryObjectN, "苹", "NULL"},
    {lookupCategorySubjectN, "圆球", "物体"},
    {lookupCategorySubjectA, "大", "状态类", true},
    {lookupCategorySubjectA, "快", "状态类"},
    {lookupCategorySubjectA, "美", "性质类"},
    {lookupCategorySubjectA, "丑", "性质类", true},
    {lookupCategorySubjectOther, "x2", "x", true},
    {lookupCategorySubjectOther, "x0", "x类"},
    {lookupCategorySubjectOther, "x1", "x类", true},
    {lookupCategoryPredicateOther, "x1", "x类"},
    {lookupCategoryPredicateOther, "x2", "x类"},
    {lookupCategoryObjectOther, "x3", "x", true},
    {lookupCategorySubjectR, "它", "动物"},
    {lookupCategoryObjectR, "它", "动物"},
    {lookupCategorySubjectR, "谁", "代词"},
    {lookupCategoryObjectR, "什么", "疑问词"},
    {lookupCategoryObjectR, "啥", "疑问词"},
    {lookupCategoryObjectOther, "几", "疑问词"},
    {lookupCategoryObjectN, "左手", "人类"},
    {lookupCategoryObjectN, "双臂", "人类"},
    {lookupCategoryObjectN, "嘴", "器官"},
    {lookupCategoryObjectN, "道", "交通类", true},
    {lookupCategoryObjectN, "精灵", "精灵"},
    {lookupCategoryObjectN, "音乐", "音乐"},
    {lookupCategoryObjectN, "视频", "视频"},
    {lookupCategoryObjectN, "文件", "文件"},
    {lookupCategoryPredicateV, "使", "使令动词"},
    {lookupCategoryPredicateV, "是", "判断词"},
    {lookupCategoryPredicateV, "拿走", "行为动词行为动词"},
    {lookupCategoryPredicateV, "去拿", "行为动词行为动词"},
    {lookupCategoryPredicateV, "喝", "NULL"},
    {lookupCategoryPredicateA, "漂亮", "性质类", true},
    {lookupCategoryAttributiveA, "漂亮", "性质类"},
    {lookupCategoryAttributiveOther, "x6", "NULL"},
    {lookupCategoryPredicateOther, "x6", "x类"},
    {lookupCategoryComplementOther, "x6", "x类"},
    {lookupCategoryPredicateOther, "x0", "x类"},
    {lookupCategoryComplementOther, "x0", "NULL"},
    {lookupCategoryAttributiveOther, "几个", "疑问词类"},
    {lookupCategoryAttributiveOther, "几", "疑问词"},
    {lookupCategoryComplementOther, "几个", "数量"},
    {lookupCategoryAdverbialD, "多", "程度副词"},
    {lookupCategoryAdverbialOther, "多", "量词"},
    {lookupCategoryComplementA, "多", "程度"},
    {lookupCategoryPredicateA, "多", "状态类"},
    {lookupCategoryAttributiveA, "多", "状态类"},
    {lookupCategorySubjectV, "能", "能愿动词"},
    {lookupCategoryAdverbialOther, "能", "能愿副词"},
    {lookupCategoryAdverbialOther, "快", "程度类"},
    {lookupCategoryObjectN, "许多", "范围类"},
    {lookupCategoryAdverbialOther, "许多", "数量名词"},
    {lookupCategoryPredicateV, "到", "行为动词"},
    {lookupCategoryComplementA, "到", "时间处所"},
    {lookupCategoryComplementA, "去", "趋向"},
    {lookupCategoryAttributiveOther, "旋转", "状态类"},
    {lookupCategoryComplementA, "好", "结果"},
    {lookupCategoryComplementA, "个", "状态"},
    {lookupCategoryComplementA, "不", "可能"},
    {lookupCategoryAdverbialD, "在", "时间副词"},
    {lookupCategoryAdverbialOther, "在", "时间处所"},
    {lookupCategoryComplementOther, "很", "程度"},
    {lookupCategoryAdverbialOther, "下", "方位词"},
    {lookupCategoryComplementA, "下", "趋向"},
    {lookupCategoryAdverbialD, "九点10分", "时间副词"},
    {lookupCategoryAdverbialD, "九点１０分", "NULL"},
    {lookupCategoryAttributiveOther, "kalimba0", "音乐类"},
    {lookupCategoryAttributiveOther, "Kalimba0", "NULL"},
    {lookupCategorySubjectN, personNameA, "人类"},
    {lookupCategorySubjectN, personNameB, "人类"},
    {lookupCategorySubjectN, robotName, "人类"},
    {lookupCategorySubjectN, characterName, "人类"},
    {lookupCategoryObjectN, personNameA, "人类"},
    {lookupCategoryObjectN, robotName, "人类"},
};

TEST(CategoryTables, WordsGetTheirTableTextAndOnlyPrintingEntriesPrintIt) {
    quor::testing::TestWorld t;
    for (const auto& c : lookupCases) {
        SCOPED_TRACE(std::string(c.word));
        const std::size_t before = t.log().size();
        EXPECT_EQ(c.lookup(t.world, c.word), c.text);
        EXPECT_EQ(t.log().substr(before), c.prints ? std::string(c.text) + "\n" : "");
    }
}

TEST(CategoryTables, APrintingEntryPrintsOnEveryLookup) {
    quor::testing::TestWorld t;
    EXPECT_EQ(lookupCategorySubjectN(t.world, "白菜"), "蔬菜类");
    EXPECT_EQ(lookupCategorySubjectN(t.world, "白菜"), "蔬菜类");
    EXPECT_EQ(t.log(), "蔬菜类\n蔬菜类\n");
}

TEST(CategoryTables, TheFirstLookupFillsOnlyItsOwnTable) {
    quor::testing::TestWorld t;
    auto& tables = t.world.wordTables;
    EXPECT_FALSE(tables.categorySubjectN.registered());
    EXPECT_EQ(lookupCategorySubjectN(t.world, "音乐"), "音乐");
    EXPECT_TRUE(tables.categorySubjectN.registered());
    EXPECT_FALSE(tables.categoryObjectN.registered());
    EXPECT_FALSE(tables.collocationAttrObj.registered());
}

}  // namespace
}  // namespace quor::lexicon
