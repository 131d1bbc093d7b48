/*
 * Checks that the scan returns the zero-based byte offsets of the commas in order; 位置 takes four
 * bytes, so its comma is at 4.
 */
#include "intake/comma_scan.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::intake {
namespace {

TEST(CommaScan, Offsets) {
    struct Case { const char* text; std::vector<int> offsets; };
    const Case cases[] = {{"160,700,", {3, 7}}, {"", {}}, {"160", {}}, {",,", {0, 1}}, {"位置,1,", {4, 6}}};
    for (const auto& c : cases) EXPECT_EQ(commaPositions(c.text), c.offsets) << c.text;
}

}  // namespace
}  // namespace quor::intake
