// Ending a run by an interrupt (Ctrl-C) or termination signal: the handler only notes the
// signal, and the run ends at its next safe point (a counted delay, a poll of the signal
// file or of the windows, a frame of an OpenGL scene, the end of a spoken sentence),
// never in the middle of writing a file. There the log so far is flushed and the process
// ends by that same signal, so that whoever started it sees it interrupted. A second
// signal ends it at once.
#pragma once
#include <functional>

namespace quor::platform {

// Installs the handlers for SIGINT and SIGTERM; setRunSignals (run_signals.h) calls it once a run.
void endRunOnInterrupt();

// A safe point: when a signal was noted, flushes every output stream and ends the process
// by that signal. Without the handlers installed it does nothing.
void stopIfInterrupted();

// Whether a signal was noted: a long piece of work may give up early, so that its caller
// reaches its safe point sooner.
bool interruptNoted();

// The rows of a big picture that such work converts, scales or copies between two looks.
inline constexpr int rowsBetweenInterruptChecks = 64;

// While set, `wake` runs (on a thread of its own, never in the handler) when a signal is
// noted, so that a wait no signal breaks (a display's wait for events) returns to a safe
// point at once; nullptr unsets it. Without the handlers installed it does nothing.
void wakeOnInterrupt(std::function<void()> wake);

}  // namespace quor::platform
