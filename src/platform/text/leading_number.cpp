/*
 * Reads a number in one pass over whitespace, an optional sign and digits, and clamps it at the
 * end.
 */
#include "platform/text/leading_number.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace quor::platform {

std::optional<int> leadingNumber(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i])) return std::nullopt;
    long long value = 0;
    // Digits past the int range are still consumed but no longer added, so `value` stays below
    // 2147483648 * 10 and cannot overflow.
    for (; i < text.size() && isDigit(text[i]); ++i)
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    // The sign is applied before clamping, so -2147483648 comes through exactly.
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace quor::platform
