/*
 * Answers a question of a virtual dialogue from the question library. runVirtualQuestion notes the
 * subjects' persons and the question's recoded words, stores the question, reads the whole library
 * back into memory, and then calls answerQuestion for one line number after another. The persons,
 * candidates and lines are left in w.dialogue, so they must be filled before the first of those
 * calls.
 */
#include "dialogue/virtual_question.h"

#include <cstdint>

#include "dialogue/block_support.h"
#include "dialogue/question_answering.h"
#include "dialogue/sense_recoding.h"
#include "dialogue/sentence_store.h"
#include "drawing/text_labels.h"
#include "lexicon/word_tables.h"
#include "library_format/line_words.h"
#include "library_format/record_layout.h"
#include "library_store/library_reading.h"
#include "library_store/library_error.h"
#include "library_store/store_state.h"

namespace quor::dialogue {
namespace {

// The choice is left in followUp.selectedPerson, so it is read at once, before the call for the
// other subject can replace it.
int selectSubjectPerson(World& w, int k) {
    lexicon::dispatchPersonSelector(w, wordOf(w, Component::subject, k));
    return w.followUp.selectedPerson;
}

void showPersons(World& w) {
    const auto& p = w.dialogue.persons;
    // The object persons count only while both subjects are 0: subjects {0, 0} with objects {0, 1}
    // are drawn, subjects {2, 0} with objects {1, 0} are not.
    const bool named = p.subject[0] == 1 || p.subject[1] == 1 ||
                       (p.subject[0] == 0 && p.subject[1] == 0 && (p.object[0] == 1 || p.object[1] == 1));
    if (!named) return;
    drawing::LabelTools tools{w.labels, w.os.clock, w.os.delay};
    auto& dc = w.os.windows.drawingDc();
    drawing::drawBigText(tools, dc, wordOf(w, Component::subject, 2), 300, 409);
    drawing::drawBigText(tools, dc, wordOf(w, Component::subject, 1), 300, 400);
}

void buildCandidates(World& w) {
    auto& candidates = w.dialogue.question.candidates;
    using library_format::recordGroupComponents;
    // Groups run in the order recordOfSentence uses, so candidates[g] matches group g of a stored
    // record. Slots count from 1, the array from 0.
    for (std::size_t g = 0; g < recordGroupComponents.size(); ++g)
        for (int s = 1; s <= candidateSlots; ++s)
            candidates[g][static_cast<std::size_t>(s - 1)] =
                recodeSense(tokenOf(w, recordGroupComponents[g], s), "_s", 7, '0', '0');
}

}  // namespace

std::string_view libraryLine(const World& w, long long i) {
    // A negative number, such as that of the line before the first, reads as empty; cast to
    // unsigned it would become a huge index.
    return i < 0 ? std::string_view{} : w.dialogue.question.lines.at(static_cast<std::uint64_t>(i));
}

void reloadLibrary(World& w) {
    const std::string_view name = library_store::filesOf(library_store::LibraryId::question).library;
    // Every line of the file, line for line and each whole: an empty line reads as empty,
    // and the pass at the file's end repeats the last line.
    LibraryLines& lines = w.dialogue.question.lines;
    lines.clear();
    library_format::LineWords words(lines);
    if (!library_store::readLibraryPieces(w.os.files, name, [&](std::string_view piece) { words.take(piece); }))
        throw library_store::LibraryError("cannot read the library file " + w.os.files.shownPath(name) +
                                          ": it is missing");
    // Taken before finish(), so that a word added for the end of the file is not counted as a line
    // feed.
    const auto lineFeeds = static_cast<long long>(lines.size());  // a line's word for each
    words.finish();
    w.dialogue.question.lineCount = lineFeeds;
    w.os.console.printf("r_n=%lld\n", lineFeeds);
}

bool runVirtualQuestion(World& w, const SentenceWrapUp& wrapUp) {
    const auto& values = w.sentence.values;
    if (values.sentenceType != 5 || values.dialogueMode != 0) return false;
    w.os.console.write(w.intake.book.firstSentence ? "-----虚拟对话---疑问句----虚拟---疑问句-------"
                                                   : "-----虚拟对话---疑问句----虚拟---疑问句-----");
    auto& persons = w.dialogue.persons;
    persons.subject[0] = selectSubjectPerson(w, 1);
    persons.subject[1] = selectSubjectPerson(w, 2);
    showPersons(w);
    buildCandidates(w);
    {
        // Read back as this store left it: no other run restarts it in between.
        const platform::FileLock held = storeSentence(w, library_store::LibraryId::question, wrapUp.sentenceText);
        reloadLibrary(w);
    }
    // The bound is inclusive: with 3 line feeds the passes are 0 to 3, the last being the one at
    // the file's end. The library's lock has been released by now.
    for (long long i = 0; i <= w.dialogue.question.lineCount; ++i) answerQuestion(w, i);
    return true;
}

}  // namespace quor::dialogue
