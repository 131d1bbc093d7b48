// The part-of-speech tags in their fixed order; a word's tag is compared with them bytewise.
#pragma once
#include <array>
#include <string_view>

namespace quor::intake {

// The size is written out, so it must change with the list: one tag too many does not compile,
// while one too few leaves an empty view at the end.
inline constexpr std::array<std::string_view, 96> posTagList = {
    "n", "nr", "nr1", "nr2", "nrj", "nrf", "ns", "nsf", "nt", "nz", "nl", "ng", "nw",
    "t", "tg", "s", "f",
    "v", "vd", "vn", "vshi", "vyou", "vf", "vx", "vi", "vl", "vg",
    "a", "ad", "an", "ag", "al", "b", "bl", "z",
    "r", "rr", "rz", "rzt", "rzs", "rzv", "ry", "ryt", "rys", "ryv", "rg",
    "m", "mq", "q", "qv", "qt", "d", "p", "pba", "pbei", "c", "cc",
    "u", "uzhe", "ule", "uguo", "ude1", "ude2", "ude3", "usuo", "udeng", "uyy", "udh", "uls",
    "uzhi", "ulian", "e", "y", "o", "h", "k", "x", "xx", "xu", "URL",
    "w", "wkz", "wky", "wyz", "wyy", "wj", "ww", "wt", "wd", "wf", "wn", "wm", "ws", "wp", "wb", "wh",
};

}  // namespace quor::intake
// Catches a list shorter than its declared size, whose last element would be a default, empty
// view.
static_assert(!quor::intake::posTagList.back().empty(), "every tag is listed");
