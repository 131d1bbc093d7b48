/*
 * Keeps the first SIGINT or SIGTERM as a flag only; stopIfInterrupted, called where the run can
 * stop, turns it into the signal's default action. A second signal does not wait for that call.
 */
#include "platform/interruption.h"

#include <csignal>
#include <cstdio>
#include <initializer_list>

namespace quor::platform {
namespace {

// The one state a signal handler may touch.
volatile std::sig_atomic_t noted = 0;

void byDefault(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

extern "C" void noteSignal(int signal) {
    if (noted != 0) {
        byDefault(signal);
        // The signal is blocked while its handler runs, so the raised one takes effect as this
        // returns.
        std::raise(signal);
        return;
    }
    noted = signal;
}

}  // namespace

void endRunOnInterrupt() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void stopIfInterrupted() {
    const int signal = noted;
    if (signal == 0) return;
    // Done here and not in the handler: fflush is not async-signal-safe, and death by a signal
    // flushes nothing.
    std::fflush(nullptr);
    byDefault(signal);
    std::raise(signal);
}

}  // namespace quor::platform
