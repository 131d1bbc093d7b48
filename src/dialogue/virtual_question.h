// The virtual question block: a question of a virtual dialogue is shown with its persons,
// restated as candidates, stored in the question library, and answered once for every
// line of that library read back.
#pragma once
#include <string_view>

#include "dialogue/sentence_wrap_up.h"

namespace quor {
struct World;
}

namespace quor::dialogue {

// True when the gate held: the sentence then ends.
bool runVirtualQuestion(World& world, const SentenceWrapUp& wrapUp);

// Reads the question library back: the first word of every line, however long the line,
// into the table of lines (an empty line as empty), and the number of line feeds. A library
// that cannot be read whole: library_store::LibraryError.
void reloadLibrary(World& world);

// Line i of the question library as the last reload read it; "" past the file's end.
std::string_view libraryLine(const World& world, long long i);

}  // namespace quor::dialogue
