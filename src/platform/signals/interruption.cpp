/*
 * Turns SIGINT and SIGTERM into a stored number that the run checks when it chooses. The handler
 * stores it and writes one byte to a pipe; a detached thread blocked on that pipe then calls the
 * registered callback under a mutex. endRunOnInterrupt has to come before wakeOnInterrupt, which
 * returns early while there is no pipe.
 */
#include "platform/signals/interruption.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <initializer_list>
#include <mutex>
#include <thread>

namespace quor::platform {
namespace {

// The one state a signal handler may touch, and a pipe it writes to so that a thread can
// wake what waits.
volatile std::sig_atomic_t noted = 0;
int wakePipe[2] = {-1, -1};

struct Waker {
    std::mutex mutex;
    std::function<void()> wake;
    bool listening = false;
};
Waker& waker() {
    static Waker w;
    return w;
}

// Waits for the handler's byte and runs the waker; lives as long as the process.
void listen() {
    char byte = 0;
    while (::read(wakePipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    Waker& w = waker();
    const std::lock_guard lock(w.mutex);
    if (w.wake) w.wake();
}

void byDefault(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

extern "C" void noteSignal(int signal) {
    // The signal is blocked while its handler runs, so the one raised here takes its default
    // action once the handler returns.
    if (noted != 0) {
        byDefault(signal);
        std::raise(signal);
        return;
    }
    noted = signal;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wakePipe[1], &byte, 1);
    }
}

}  // namespace

void endRunOnInterrupt() {
    // Only the write end stays non-blocking, so the handler cannot stall on a full pipe; the
    // listening thread needs a read that blocks.
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) == 0)
        ::fcntl(wakePipe[0], F_SETFL, ::fcntl(wakePipe[0], F_GETFL) & ~O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

void stopIfInterrupted() {
    const int signal = noted;
    if (signal == 0) return;
    std::fflush(nullptr);
    byDefault(signal);
    std::raise(signal);
}

bool interruptNoted() { return noted != 0; }

void wakeOnInterrupt(std::function<void()> wake) {
    if (wakePipe[0] < 0) return;
    Waker& w = waker();
    const std::lock_guard lock(w.mutex);
    w.wake = std::move(wake);
    // One thread serves every later callback. A byte written before it starts waits in the pipe,
    // so an earlier signal still wakes.
    if (w.wake && !w.listening) {
        w.listening = true;
        std::thread(listen).detach();
    }
}

}  // namespace quor::platform
