// The main routine: main window, handshake, input check, the sentence loop and the
// final message loop. Returns the process's exit status.
#pragma once
#include <optional>
#include <string>

namespace quor {
struct World;

int runMainRoutine(World& world);

// Once the signal reads 2: reads the input, acknowledges it and checks it. The message
// of what keeps it from being analysed, or nullopt when it was taken whole.
std::optional<std::string> takeInput(World& world);

// The analysis of input that takeInput accepted: counts, index and every sentence.
// Throws library_store::LibraryError when a sentence library cannot be used.
void analyseInput(World& world);

}  // namespace quor
