// The main routine: main window, handshake, input check, the sentence loop and the
// final message loop. Returns the process's exit status.
#pragma once

namespace quor {
struct World;

int runMainRoutine(World& world);

}  // namespace quor
