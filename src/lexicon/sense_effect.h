// A sense's own effect: the function it runs on the world, and a few words saying what
// that does, for the list of sense keys (docs/senses.md) to show beside each key.
#pragma once
#include <string_view>

namespace quor {
struct World;
}

namespace quor::lexicon {

using SenseFunction = void (*)(World&);

struct SenseEffect {
    SenseFunction run = nullptr;
    std::string_view what;
};

}  // namespace quor::lexicon
