/*
 * Turns the current sentence into a library record and hands it to the store, which numbers it;
 * that number is then printed and the store's lock passed on to the caller.
 */
#include "dialogue/sentence_store.h"

#include <cstddef>
#include <utility>

#include "library_format/record_writer.h"
#include "library_store/sentence_library.h"

namespace quor::dialogue {

library_format::LibraryRecord recordOfSentence(const World& w, std::string_view sentenceText) {
    namespace format = library_format;
    format::LibraryRecord r;
    for (std::size_t g = 0; g < format::recordGroups; ++g)
        for (int k = 1; k <= format::recordGroupSlots; ++k)
            r.words[static_cast<std::size_t>(format::wordIndex(g, k))] = format::recordField(
                w.sentence.slots.slot(format::recordGroupComponents[g], k).token, format::recordWordLimit);
    r.storedText = format::recordField(sentenceText, format::storedTextLimit);
    return r;
}

platform::FileLock storeSentence(World& w, library_store::LibraryId id, std::string_view sentenceText) {
    library_store::StoredRecord stored =
        library_store::storeInLibrary(w.os.files, w.os.notes, w.store, id, recordOfSentence(w, sentenceText));
    w.os.console.printf("%d", stored.number);
    // The lock is a member of a local, which a plain return would copy; the move hands it over
    // still held.
    return std::move(stored.lock);
}

}  // namespace quor::dialogue
