/*
 * Reads a menu number in one pass over the text.
 */
#include "gl_scenes/menu_choice.h"

namespace quor::gl {
namespace {

constexpr int choiceLimit = 10'000;

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int menuChoice(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? -1 : 1;
    int value = 0;
    // Growth stops once value passes 10,000, so it peaks at 100,009, which fits an int: 99999 is
    // kept here, then cut to 10,000.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value <= choiceLimit) value = value * 10 + (text[i] - '0');
    if (value > choiceLimit) value = choiceLimit;
    return sign * value;
}

}  // namespace quor::gl
