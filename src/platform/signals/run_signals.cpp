/*
 * Sets the process-wide signal dispositions, replacing whatever was inherited for these signals,
 * starting with the interrupt handlers.
 */
#include "platform/signals/run_signals.h"

#include <csignal>

#include "platform/signals/interruption.h"

namespace quor::platform {

void setRunSignals() {
    endRunOnInterrupt();
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGCHLD, SIG_DFL);
}

}  // namespace quor::platform
