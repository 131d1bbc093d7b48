/*
 * Drives the analysis through the shared book: textIndex is the place in the text, tokenIndex the
 * current token and sentenceLastToken the sentence's end. Each sentence runs its token loop, then
 * the later steps, then the advance that sets the next end.
 */
#include "driver/sentence_loop.h"

#include "driver/later_steps.h"
#include "intake/token_cutting.h"
#include "world/world.h"

namespace quor {

void tokenLoop(World& world) {
    auto& in = world.intake;
    auto& book = in.book;
    while (book.textIndex <= in.text.annotationStartOf(book.tokenIndex) && book.tokenIndex <= book.sentenceLastToken) {
        intake::cutToken(in, world.sentence.values);
        classifyWord(world);
        // Components are recorded between classifying the word and running its action, so the
        // action finds this token's components already listed.
        intake::recordComponents(in.current, world.sentence.components);
        runWordAction(world);
        ++book.tokenIndex;
    }
}

void perSentenceAnalysis(World& world) {
    auto& in = world.intake;
    world.sentence.components.zeroListCounts();
    tokenLoop(world);
    runCollocationChecks(world);
    summariseSpeakAndAct(world);
    // The outer loop moves on from this sentence's last "$".
    in.book.textIndex = in.text.tokenEndPositions.at(in.book.sentenceLastToken);
    if (!completeFragment(world)) runDialogueOrVerdict(world);
    advanceSentence(world);
}

void runSentenceLoop(World& world) {
    auto& in = world.intake;
    auto& book = in.book;
    const auto& ends = in.text.tokenEndPositions;
    const int textLength = static_cast<int>(in.text.workText.size());
    for (book.textIndex = 0; book.textIndex <= textLength; ++book.textIndex) {
        // Tokens count from 0, so a first sentence of 5 words ends at token 4. After the sentences
        // are done textIndex lies past that end, and the remaining passes analyse nothing.
        book.sentenceLastToken = in.text.wordCountOf(0) - 1;
        if (book.textIndex <= ends.at(book.sentenceLastToken)) {
            book.firstSentence = true;
            perSentenceAnalysis(world);
        }
        while (book.textIndex <= ends.at(book.sentenceLastToken) && book.sentenceIndex < in.text.sentenceCount) {
            book.firstSentence = false;
            perSentenceAnalysis(world);
        }
    }
}

int runFinalMessageLoop(World& world) {
    auto& windows = world.os.windows;
    world.os.console.flush();
    while (!windows.quitPosted() && windows.hasDisplay()) {
        // The quit is checked again after dispatching, because a wait begun once it is posted
        // could hold up the end of the run.
        if (!windows.dispatchOne(false) && !windows.quitPosted()) windows.waitForInput();
    }
    return windows.quitCode();
}

}  // namespace quor
