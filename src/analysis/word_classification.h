// Word classification: every token enters the word slots of the components its sense
// digits name, with the category its component's table gives for its tag letter.
#pragma once

namespace quor {
struct World;
}

namespace quor::analysis {

void classifyWord(World& world);

}  // namespace quor::analysis
