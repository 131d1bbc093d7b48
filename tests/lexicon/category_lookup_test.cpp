// Category lookups: the text a word gets depends on its table, only printing entries
// print it (on every lookup), and the first lookup fills only its own table.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lexicon/word_tables.h"
#include "lexicon_model.h"
#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using testing::Lookup;

// One lookup with its expected result. The same word may appear several times with different
// lookups, since each table gives its own answer: 大象 is 动物类 as a subject but NULL as an object.
struct LookupCase {
    Lookup lookup;
    // Matched exactly, character by character: 九点10分 is found while the same time in full-width
    // digits gets NULL, and kalimba0 is found while Kalimba0 is not.
    std::string_view word;
    // NULL here is ordinary text that the lookup returns, not a null pointer; the empty word gets
    // it too.
    std::string_view text;
    // False unless a row says otherwise, so only printing entries carry a fourth value. It belongs
    // to the entry, not to the word: 漂亮 prints as a predicate but not as an attributive.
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
    // One world serves all rows, so a table filled by an early row is used again, already filled,
    // by later ones.
    quor::testing::TestWorld t;
    for (const auto& c : lookupCases) {
        // Shows the word but not the table. 多 occurs under five lookups, so a failure there has to
        // be told apart by its expected text.
        SCOPED_TRACE(std::string(c.word));
        // The log keeps growing across rows, so its size is taken before the lookup and only what
        // follows is compared.
        const std::size_t before = t.log().size();
        EXPECT_EQ(c.lookup(t.world, c.word), c.text);
        // A silent entry must add nothing at all, a printing one exactly its text and one newline.
        // 苹果树 as a subject therefore adds 果树类 and a line end.
        EXPECT_EQ(t.log().substr(before), c.prints ? std::string(c.text) + "\n" : "");
    }
}

// The first lookup also fills the table, so a second one is needed to show that printing belongs
// to the lookup and not to the filling.
TEST(CategoryTables, APrintingEntryPrintsOnEveryLookup) {
    quor::testing::TestWorld t;
    EXPECT_EQ(lookupCategorySubjectN(t.world, "白菜"), "蔬菜类");
    EXPECT_EQ(lookupCategorySubjectN(t.world, "白菜"), "蔬菜类");
    // Compares the whole log of a fresh world, which also shows that filling the table prints
    // nothing of its own.
    EXPECT_EQ(t.log(), "蔬菜类\n蔬菜类\n");
}

TEST(CategoryTables, TheFirstLookupFillsOnlyItsOwnTable) {
    quor::testing::TestWorld t;
    auto& tables = t.world.wordTables;
    // Creating the world must not fill the table; without this check the later true would not
    // prove that the lookup did it.
    EXPECT_FALSE(tables.categorySubjectN.registered());
    EXPECT_EQ(lookupCategorySubjectN(t.world, "音乐"), "音乐");
    EXPECT_TRUE(tables.categorySubjectN.registered());
    // The object table has an entry for 音乐 as well, yet a subject lookup of that word must not
    // fill it.
    EXPECT_FALSE(tables.categoryObjectN.registered());
    EXPECT_FALSE(tables.collocationAttrObj.registered());
}

}  // namespace
}  // namespace quor::lexicon
