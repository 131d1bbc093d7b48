// Fragment completion: a one-word or phrase sentence of a virtual dialogue is acted out
// with placeholder words for what it lacks (the verb 谓语00, the figure 精灵0 or 精灵),
// its own words re-coded as words of a simple sentence. Every sentence first records its
// text here (`sentenceText`), which the dialogue blocks store.
#pragma once

namespace quor {
struct World;
}

namespace quor::dialogue {

// True when a completion case ran: the sentence has ended and no dialogue block or
// verdict banner follows.
bool reconstructFragment(World& world);

}  // namespace quor::dialogue
