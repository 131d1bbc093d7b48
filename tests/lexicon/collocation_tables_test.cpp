/*
 * Checks the collocation tables against listed counts and byte limits, tries their lookups on
 * chosen phrases, and works out which entries no tagging of the words can satisfy. Most tests walk
 * collocationTables, whose records tie a table's rows to its registered counterpart in a world and
 * to the shape its phrases take. Entries that fail a property are collected in table order and
 * compared with an expected list, so one more such row shows up as a difference. The last two
 * tests share hopelessEntries.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/word_tables.h"
#include "lexicon_model.h"
#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using testing::Lookup;
using testing::PhraseShape;

using testing::collocationTables;

using Entry = std::pair<std::string_view, std::string>;  // check kind, key

TEST(CollocationTables, EachTableHoldsItsListedEntriesWithinTheirLimits) {
    struct Listed {
        // entries and values are exact counts; the two byte fields are upper limits that a key or
        // text may reach. 20 entries with 19 values means that two phrases share one class phrase.
        std::size_t entries, values, keyBytes, valueBytes;
    };
    // One record per table in the order of collocationTables, since the loop indexes both with i.
    const Listed listed[] = {{20, 19, 12, 28}, {13, 11, 12, 28}, {17, 14, 12, 28},
                             {27, 14, 12, 28}, {74, 24, 14, 22}, {52, 25, 12, 22}};
    quor::testing::TestWorld t;
    for (std::size_t i = 0; i < std::size(collocationTables); ++i) {
        const auto& table = collocationTables[i];
        SCOPED_TRACE(std::string(table.kind));
        auto& registered = t.world.wordTables.*table.table;
        EXPECT_EQ(registered.registrations(), listed[i].entries);
        EXPECT_EQ(registered.size(), listed[i].entries);  // no key twice
        std::set<std::string_view> values;
        for (const auto& row : table.rows) {
            values.insert(row.value.text);
            EXPECT_FALSE(row.value.prints);
            EXPECT_LE(row.key.size(), listed[i].keyBytes) << row.key;
            EXPECT_LE(row.value.text.size(), listed[i].valueBytes) << row.value.text;
        }
        EXPECT_EQ(values.size(), listed[i].values);
    }
}

struct LookupCase {
    Lookup lookup;
    std::string phrase;
    // For a phrase that the table lacks this is the four letters NULL as text, not a null pointer.
    std::string_view classPhrase;
};

TEST(CollocationTables, APhraseAnswersItsValueInItsOwnTableOrNullSilently) {
    // The answer depends on the table as well as on the phrase: 吃了 gives 行为动词结果补语 for subject and
    // predicate but 行为动词结果 for predicate and complement. Keys match only as a whole and by exact
    // characters, so 张开 finds nothing although 前张开 is a key, and neither a capital K nor a letter
    // O in place of the zero finds kalimba0音乐.
    const LookupCase cases[] = {
        {lookupCollocationAttrObj, "一个苹果", "数量类水果类"},
        {lookupCollocationAttrSubj, "一个苹果", "数量类水果类"},
        {lookupCollocationAttrObj, "二个梨子", "NULL"},
        {lookupCollocationAttrSubj, "二个梨子", "数量类水果类"},
        {lookupCollocationSubjPred, "吃了", "行为动词结果补语"},
        {lookupCollocationPredCompl, "吃了", "行为动词结果"},
        {lookupCollocationSubjPred, "到水", "行为动词物质类"},
        {lookupCollocationPredObj, "到水", "行为动词物质类"},
        {lookupCollocationPredCompl, "到水", "行为动词物质类"},
        {lookupCollocationAdvPred, "", "NULL"},
        {lookupCollocationAdvPred, "张开", "NULL"},
        {lookupCollocationAdvPred, "前张开", "方位词行为动词"},
        {lookupCollocationAdvPred, "墙壁前张开", "物体类方位词行为动词"},
        {lookupCollocationAdvPred, "在墙壁前张开", "时间处所物体类方位词行为动词"},
        {lookupCollocationAttrSubj, "kalimba0音乐", "音乐类音乐"},
        {lookupCollocationAttrSubj, "Kalimba0音乐", "NULL"},
        {lookupCollocationAttrSubj, "kalimbaO音乐", "NULL"},
        {lookupCollocationPredObj, "拿走苹果", "行为动词行为动词水果类"},
        {lookupCollocationAttrObj, "机器人" + std::string(robotName), "名词人类"},
        {lookupCollocationSubjPred, std::string(robotName) + "知道是", "人类心理动词判断词"},
        {lookupCollocationSubjPred, std::string(characterName) + "鞠躬", "人类行为动词"},
        {lookupCollocationSubjPred, std::string(personNameB) + "笑", "人类行为动词"},
        {lookupCollocationPredObj, "打" + std::string(personNameA), "行为动词人类"},
        {lookupCollocationPredObj, "打" + std::string(personNameB), "NULL"},
    };
    quor::testing::TestWorld t;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_EQ(c.lookup(t.world, c.phrase), c.classPhrase);
    }
    EXPECT_EQ(t.log(), "");
}

TEST(CollocationTables, EveryValueJoinsCategoryTextsSaveThoseWithTextsNoTableGives) {
    // Drawn from all category tables together, so a value passes here even when its texts belong
    // to other components than those of the phrase.
    const auto vocabulary = testing::categoryVocabulary();
    std::vector<Entry> notJoined;
    for (const auto& table : collocationTables)
        for (const auto& row : table.rows)
            if (!testing::joinsTexts(row.value.text, vocabulary)) notJoined.emplace_back(table.kind, row.key);
    // "结果补语", "程度补语" and "游戏" are no category texts.
    const std::vector<Entry> expected = {
        {"subject-predicate", "吃了"}, {"subject-predicate", "走很"},
        {"predicate-object", "走很"},  {"predicate-object", "打游戏"},
    };
    EXPECT_EQ(notJoined, expected);
}

// Gives the predicate-complement table the caller's shape, which must not be null, and leaves the
// other tables their own. An entry is collected when no split of its key into words of that shape
// yields the table's value.
std::vector<Entry> entriesNeverProper(const PhraseShape* predComplShape) {
    std::vector<Entry> never;
    for (const auto& table : collocationTables) {
        const PhraseShape& shape = table.table == &WordTables::collocationPredCompl ? *predComplShape : *table.shape;
        for (const auto& row : table.rows)
            if (!testing::canBeProper(shape, row.key, row.value.text)) never.emplace_back(table.kind, row.key);
    }
    return never;
}

// Given any tags, these keys cannot get the class phrase their table expects.
const std::vector<Entry> hopelessEntries = {
    {"attributive-subject", "二个梨子"},  // no category for 二个 or 二
    {"adverbial-predicate", "三次走到"},  // 走到 is no predicate word
    {"adverbial-predicate", "一次咧"},    // its value is that of 一次一次咧
    {"subject-predicate", "吃了"},        {"subject-predicate", "走很"},
    {"subject-predicate", "到水"},        {"predicate-object", "走很"},
    {"predicate-object", "到水"},         {"predicate-object", "打游戏"},
};

TEST(CollocationTables, ExactlyTheHopelessEntriesCanNeverBeJudgedProper) {
    EXPECT_EQ(entriesNeverProper(&testing::predComplKeyShape), hopelessEntries);
}

// The built shape takes a single complement word, so a key such as 蹲在圆盘, made of 蹲, 在 and 圆盘, has
// no split.
TEST(CollocationTables, PredicateComplementKeysWithSeveralComplementsAreNeverBuiltByTheChecks) {
    std::vector<Entry> expected = hopelessEntries;
    for (const char* key : {"走很久", "变红了", "咧了几下", "蹲在圆盘", "趴在圆盘", "蹲在圆盘上", "趴在圆盘上"})
        expected.emplace_back("predicate-complements", key);
    std::vector<Entry> never = entriesNeverProper(&testing::predComplBuiltShape);
    // The extra keys were appended at the end while never is in table order, so both lists are
    // sorted before the comparison.
    std::sort(never.begin(), never.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(never, expected);
}

}  // namespace
}  // namespace quor::lexicon
