/*
 * Clears the sentence-bound texts of every slot one by one, since assigning fresh slots would also
 * erase the annotations and tag rows.
 */
#include "world/word_slots.h"

namespace quor::analysis {

void WordSlots::reset() {
    for (auto& c : components) {
        c.count = 0;
        for (auto& s : c.slots) {
            s.token.clear();
            s.word.clear();
            s.nestedWord.clear();
            s.category.clear();
            s.nestedCategory.clear();
        }
    }
}

}  // namespace quor::analysis
