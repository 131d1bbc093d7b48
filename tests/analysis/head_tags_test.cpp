/*
 * Pins the short tags that name a slot by clause level, component and slot number. The embedded
 * levels put underscores between the digits and the compound clauses change the leading letters,
 * so a tag also tells its level. headTag gives a single tag and headTags the row for one level and
 * component; the first test holds both against the same table, so they have to agree.
 */
#include "analysis/head_tags.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::analysis {
namespace {

struct TagCase {
    ClauseLevel level;
    int component;
    int slot;
    const char* tag;
};

constexpr TagCase tagCases[] = {
    {ClauseLevel::main, 3, 0, "d300"},      {ClauseLevel::main, 1, 7, "d107"},
    {ClauseLevel::main, 2, 4, "d204"},      {ClauseLevel::jjc0, 3, 0, "d_300"},
    {ClauseLevel::jjc0, 1, 7, "d_107"},     {ClauseLevel::jjc1, 3, 0, "d_3_00"},
    {ClauseLevel::jjc1, 2, 3, "d_2_03"},    {ClauseLevel::jjc2, 3, 0, "d_3_0_0"},
    {ClauseLevel::jjc2, 1, 7, "d_1_0_7"},   {ClauseLevel::clause1, 3, 0, "f300"},
    {ClauseLevel::clause2, 1, 0, "fa100"},  {ClauseLevel::clause3, 3, 2, "fb302"},
    {ClauseLevel::clause4, 2, 1, "fc201"},  {ClauseLevel::clause5, 1, 7, "fd107"},
    {ClauseLevel::clause6, 2, 7, "fe207"},  {ClauseLevel::clause6, 3, 7, "fe307"},
};

TEST(HeadTag, NamesLevelComponentAndSlotInEveryForm) {
    for (const TagCase& c : tagCases) {
        EXPECT_EQ(headTag(c.level, c.component, c.slot), c.tag) << c.tag;
        EXPECT_EQ(headTags(c.level, c.component)[static_cast<std::size_t>(c.slot)], c.tag) << c.tag;
    }
}

TEST(HeadTag, CompoundClausesOneToSixTakeTheLettersFToFe) {
    const char* expected[] = {"f300", "fa300", "fb300", "fc300", "fd300", "fe300"};
    // Clauses are counted from 1 but the expected tags from 0, and clause 1 has no second letter.
    for (int clause = 1; clause <= 6; ++clause)
        EXPECT_EQ(headTag(compoundClause(clause), 3, 0), expected[clause - 1]);
}

TEST(HeadTag, TagKOfALevelEndsInTheDigitK) {
    const HeadTags tags = headTags(ClauseLevel::jjc2, 2);
    for (int k = 0; k < slotCount; ++k)
        EXPECT_EQ(tags[static_cast<std::size_t>(k)], "d_2_0_" + std::to_string(k));
}

}  // namespace
}  // namespace quor::analysis
