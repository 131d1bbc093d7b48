// The current sentence stored in a sentence library: its record, made of its word slots and
// its text, handed to the library store (library_store/sentence_library.h), and the number it
// was stored as printed.
#pragma once
#include <string_view>

#include "library_format/record_layout.h"
#include "library_store/store_state.h"
#include "platform/files/file.h"
#include "world/world.h"

namespace quor::dialogue {

// A record of the current sentence's word slots and `sentenceText`, its number left for the
// store to give. Bytes below 0x20 and 0x7F are left out, so that no word can break the
// record's lines.
library_format::LibraryRecord recordOfSentence(const World& w, std::string_view sentenceText);

// Stores the current sentence as the next record of library `id` and prints its number.
// Returns the library's lock, still held, so that a reading of the library right after the
// store finds it as the store left it. LibraryError when the store is refused.
platform::FileLock storeSentence(World& w, library_store::LibraryId id, std::string_view sentenceText);

}  // namespace quor::dialogue
