// The spine of a run: every sentence of the indexed text is analysed once, token by
// token and then step by step, and closed by the advance to the next sentence.
#pragma once

namespace quor {
struct World;

void runSentenceLoop(World& world);
void perSentenceAnalysis(World& world);
void tokenLoop(World& world);

// Closes a sentence: moves to the next one and empties the per-sentence state.
void advanceSentence(World& world);

// Dispatches the main window's messages until it is closed; at once without a display.
int runFinalMessageLoop(World& world);

}  // namespace quor
