/*
 * Moves the shared book from a finished sentence to the next, then rewinds the cursors and the
 * scene and empties the old sentence's values.
 */
#include "driver/sentence_loop.h"
#include "world/world.h"

namespace quor {

void advanceSentence(World& world) {
    auto& console = world.os.console;
    auto& in = world.intake;
    auto& book = in.book;
    const bool first = book.firstSentence;
    if (first) console.printf("=======i036==0000===========%d==============", book.sentenceIndex);
    else console.printf("====i036==xxx====%d========", book.sentenceIndex);

    book.previousLastToken = book.sentenceLastToken;
    // The index moves before the word count is looked up: from last token 4, a next sentence of 6
    // words ends at token 10.
    book.sentenceIndex += 1;
    book.sentenceLastToken = book.previousLastToken + in.text.wordCountOf(book.sentenceIndex);

    world.senses.cursors.rewindAfterSentence(first);
    world.scene.rewindAfterSentence(first);
    world.sentence.reset();

    if (!first)
        console.printf("%d%d%dNNNNNNN--------结束-------dNNNNNNNNNNNN", book.sentenceIndex, book.sentenceLastToken,
                       book.sentenceLastToken);
}

}  // namespace quor
