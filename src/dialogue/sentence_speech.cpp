/*
 * Decides whether the current sentence is spoken and does the speaking. speakSentence asks
 * chooseSpeechCase for the case, has spokenWords cut the sentence out of the masked text, then
 * draws it, reads it aloud, waits and clears as the case asks. The words stay in
 * world.speechActing.speechText, which a sentence in no case leaves untouched. The case and the
 * first-sentence flag together settle the wait and the clearing.
 */
#include "dialogue/sentence_speech.h"

#include <algorithm>
#include <string>

#include "dialogue/marker_codes.h"
#include "drawing/text_labels.h"
#include "platform/text/gbk_replace.h"
#include "world/world.h"

namespace quor::dialogue {
namespace {

using intake::Component;

// Where the spoken text is shown.
constexpr int speechX = 300;
constexpr int speechY = 100;
constexpr long long laterSentenceWait = 4000;

// What follows the speech: `wait` goes to os.delay first, so that the drawn text stays up that
// long, and only then does `clear` wipe its area.
struct AfterSpeaking {
    long long wait;
    bool clear;
};

// What the first sentence does after speaking, by case; later sentences always wait
// 4000 and clear.
constexpr std::array<AfterSpeaking, 5> firstSentenceAfterSpeaking = {{
    {0, false},     // no case: nothing is spoken
    {4000, false},  // marker
    {4000, false},  // no subject outside dialogue
    {400, false},   // no subject
    {0, true},      // faultless
}};

// The markers of a sentence outside dialogue: sentence-type digits 0 to 3.
bool isMarker(std::string_view token) { return dialogue::isMarker(token, std::array{0, 1, 2, 3}); }

// A token number outside the table ends at byte 0, which gives spokenWords an empty prefix, or
// nothing to blank when no sentence comes before.
int tokenEndCopyAt(const intake::TextIndex& text, int token) {
    if (token < 0 || token >= static_cast<int>(text.tokenEndPositionsCopy.size())) return 0;
    return text.tokenEndPositionsCopy[static_cast<std::size_t>(token)];
}

std::string prefixOf(const std::string& text, int bytes) {
    const auto n = static_cast<std::size_t>(std::max(bytes, 0));
    return text.substr(0, std::min({n, text.size(), speechTextBytes}));
}

// The words of the current sentence alone, as they are shown and spoken.
std::string spokenWords(World& world, SpeechCase speechCase) {
    auto& console = world.os.console;
    const auto& text = world.intake.text;
    const auto& book = world.intake.book;
    std::string words = prefixOf(text.maskedText, tokenEndCopyAt(text, book.sentenceLastToken));
    if (book.firstSentence) {
        // In this one case the console shows the words at each stage: as cut, without "@", and
        // without "$".
        const bool echo = speechCase == SpeechCase::noSubjectOutsideDialogue;
        if (echo) console.write(words);
        platform::replaceAll(words, "@", "");
        if (echo) console.write(words);
        platform::replaceAll(words, "$", "");
        if (echo) console.write(words);
        return words;
    }
    // Blank the earlier sentences up to the "$" that ends the previous one.
    const int previousEnd = tokenEndCopyAt(text, book.sentenceLastToken - text.wordCountOf(book.sentenceIndex));
    // With previousEnd 3, "ab$cde$" becomes "000cde$" and, once the zeros and the "$" are gone,
    // "cde". The bound matters when prefixOf has cut the text at speechTextBytes, short of
    // previousEnd.
    const auto blanked = std::min(static_cast<std::size_t>(std::max(previousEnd, 0)), words.size());
    words.replace(0, blanked, blanked, '0');
    platform::replaceAll(words, "0", "");
    platform::replaceAll(words, "@", "");
    platform::replaceAll(words, "$", "");
    return words;
}

}  // namespace

SpeechCase chooseSpeechCase(const World& world) {
    const auto& values = world.sentence.values;
    const bool inDialogueRange = values.dialogueMode == 0 || values.dialogueMode == 1;
    if (!inDialogueRange) return SpeechCase::none;
    const int type = values.sentenceType;
    const bool noSubject = world.sentence.slots.slot(Component::subject, 1).token.empty();
    const bool statementCommandOrExclamation = type == 4 || type == 6 || type == 7;
    // Tried ahead of the subject tests: a type 4 sentence with a marker and no subject is a
    // marker, not noSubject.
    if (isMarker(world.sentence.slots.slot(Component::adverbial, 1).token)) return SpeechCase::marker;
    if (type >= 0 && type <= 3 && noSubject) return SpeechCase::noSubjectOutsideDialogue;
    if (statementCommandOrExclamation && noSubject) return SpeechCase::noSubject;
    // These types have a subject by now, since noSubject has returned already. A question, type 5,
    // can only be spoken as a marker.
    if (world.sentence.counters.improperTotal == 0 && statementCommandOrExclamation) return SpeechCase::faultless;
    return SpeechCase::none;
}

bool speakSentence(World& world) {
    const SpeechCase speechCase = chooseSpeechCase(world);
    if (speechCase == SpeechCase::none) return false;

    auto& state = world.speechActing;
    state.speechText = spokenWords(world, speechCase);

    const drawing::LabelTools tools{world.labels, world.os.clock, world.os.delay};
    drawing::drawSmallText(tools, world.os.windows.drawingDc(), state.speechText, speechX, speechY);
    world.os.speech.speak(state.speechText);

    // The table is indexed by the enum's value, so its rows must keep the order of SpeechCase:
    // noSubject is 3 and picks {400, false}, which leaves the text drawn.
    const AfterSpeaking after = world.intake.book.firstSentence
                                    ? firstSentenceAfterSpeaking[static_cast<std::size_t>(speechCase)]
                                    : AfterSpeaking{laterSentenceWait, true};
    world.os.delay(after.wait);
    if (after.clear) drawing::clearTextArea(tools, world.os.windows.drawingDc(), speechX, speechY);
    return speechCase == SpeechCase::faultless;
}

}  // namespace quor::dialogue
