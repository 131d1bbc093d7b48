// The six checks of a sentence without embedded clauses, judged as one clause.
#pragma once

namespace quor {
struct World;
}

namespace quor::analysis {

void checkSimpleSentence(World& world);

}  // namespace quor::analysis
