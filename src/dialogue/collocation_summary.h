// The close of a sentence's checks: the closing banners, the improper-collocation total
// (`improperTotal`) and the 病句 plus block that reports it.
#pragma once

namespace quor {
struct World;
}

namespace quor::dialogue {

void summarizeImproperCollocations(World& world);

}  // namespace quor::dialogue
