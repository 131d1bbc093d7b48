// No lexicon table lists a key twice: a second row of a key would silently replace or
// shadow the first, so a repeat is a fault of the table wherever it stands.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "lexicon_model.h"

namespace quor::lexicon {
namespace {

// The keys that `rows` lists more than once, each named once.
template <typename Value>
std::vector<std::string_view> repeatedKeys(std::span<const Row<Value>> rows) {
    std::map<std::string_view, int> seen;
    std::vector<std::string_view> repeated;
    for (const auto& row : rows)
        if (++seen[row.key] == 2) repeated.push_back(row.key);
    return repeated;
}

using Keys = std::vector<std::string_view>;

TEST(LexiconTables, RepeatedKeysAreFoundWhereverTheyStand) {
    constexpr Row<int> rows[] = {{"一", 1}, {"二", 2}, {"一", 3}, {"三", 4}, {"二", 5}, {"一", 6}};
    EXPECT_EQ(repeatedKeys(std::span<const Row<int>>(rows)), (Keys{"一", "二"}));
    EXPECT_EQ(repeatedKeys(std::span<const Row<int>>(rows).first(2)), Keys{});
}

TEST(LexiconTables, NoTableListsAKeyTwice) {
    const SenseTables senseTables;
    for (std::size_t i = 0; i < senseTableCount; ++i)
        EXPECT_EQ(repeatedKeys(senseTables.rowsOf(static_cast<SenseTableId>(i))), Keys{})
            << "sense table " << senseTableTags[i];
    for (const auto& table : testing::categoryTables)
        EXPECT_EQ(repeatedKeys(table.rows), Keys{}) << "category table " << table.label;
    const std::span<const Row<LookupText>> collocations[] = {
        collocationAttrObjRows,   collocationAttrSubjRows, collocationAdvPredRows,
        collocationPredComplRows, collocationSubjPredRows, collocationPredObjRows,
    };
    for (const auto& rows : collocations) EXPECT_EQ(repeatedKeys(rows), Keys{}) << "a collocation table";
    const std::span<const Row<FollowUp>> followUps[] = {
        followUpPredObjRows,        followUpPredComplRows,        followUpAdvPredRows,
        taggedFollowUpAttrObjRows,  taggedFollowUpAttrSubjRows,   taggedFollowUpAdvPredRows,
        taggedFollowUpPredComplRows, personSelectorRows,
    };
    for (const auto& rows : followUps) EXPECT_EQ(repeatedKeys(rows), Keys{}) << "a follow-up table";
}

}  // namespace
}  // namespace quor::lexicon
