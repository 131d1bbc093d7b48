/*
 * Checks how the slots named by an index list are copied, in list order, to the front of a fresh
 * set of slot texts. An index is taken only when it is a valid slot and not below the number of
 * texts copied so far.
 */
#include "analysis/slot_distribution.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::analysis {
namespace {

const SlotTexts source{"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"};

struct DistributionCase {
    const char* shows;
    std::vector<int> list;
    SlotTexts out;
};

// In 3, 0 one text has been copied when 0 is read, and 0 is below 1, so it is skipped. In 1, 1 the
// second 1 is not below 1 and is copied again.
const DistributionCase distributionCases[] = {
    {"an empty list fills nothing", {}, {}},
    {"listed slots are packed to the front", {2, 5}, {"s2", "s5"}},
    {"the whole list in order keeps every slot in place", {0, 1, 2, 3, 4, 5, 6, 7},
     {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"}},
    {"an index of 8 or more selects nothing", {3, 8}, {"s3"}},
    {"an index below the number of texts copied is passed over", {3, 0}, {"s3"}},
    {"an index listed twice is copied again only when not below that number", {1, 1}, {"s1", "s1"}},
    {"zero listed twice fills one output", {0, 0}, {"s0"}},
    {"a negative index selects nothing", {-1, 2}, {"s2"}},
};

TEST(SlotDistribution, Cases) {
    for (const DistributionCase& c : distributionCases) EXPECT_EQ(distributeSlots(c.list, source), c.out) << c.shows;
}

// Copied texts are counted even when empty; otherwise s4 would move to the front.
TEST(SlotDistribution, EmptySlotTextStillTakesItsOutput) {
    const SlotTexts withEmptySlot0{"", "s1", "s2", "s3", "s4"};
    EXPECT_EQ(distributeSlots(std::vector<int>{0, 4}, withEmptySlot0), (SlotTexts{"", "s4"}));
}

// Selection depends on the list alone, so equal output slots belong to the same word.
TEST(SlotDistribution, WordsAndCategoriesOfOneListLineUp) {
    const SlotTexts words{"他", "想", "拿", "苹果"};
    const SlotTexts categories{"人类", "心理动词", "行为动词", "水果类"};
    const std::vector<int> list{1, 3};
    EXPECT_EQ(distributeSlots(list, words), (SlotTexts{"想", "苹果"}));
    EXPECT_EQ(distributeSlots(list, categories), (SlotTexts{"心理动词", "水果类"}));
}

}  // namespace
}  // namespace quor::analysis
