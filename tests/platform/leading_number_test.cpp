#include "platform/text/leading_number.h"

#include <gtest/gtest.h>

namespace quor::platform {
namespace {

// As atoi reads a number, but held at the int range's ends and saying when there is none.
TEST(LeadingNumber, ReadsBlanksASignAndDigitsHeldToTheIntRange) {
    struct Case { const char* text; std::optional<int> expected; };
    const Case cases[] = {
        {"12", 12},
        {" \t\n-7x", -7},
        {"+3,4", 3},
        {"0012", 12},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999", 2147483647},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"x1", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace quor::platform
