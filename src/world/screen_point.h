// A point on the screen that the lexicon's handlers publish for the figure scenes.
#pragma once

namespace quor::lexicon {

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

}  // namespace quor::lexicon
