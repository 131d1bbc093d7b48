// Runs a command with its standard output into a pipe that its reader closes early: the
// reader passes the first BYTES bytes on to its own standard output and then closes the
// pipe (0: closed before the command starts). The pipe holds one page, so that a command
// writing more than BYTES and a page meets the closed pipe, however fast it writes. The
// command starts with SIGPIPE at its default and unblocked, whatever this was started
// with, as from a shell that leaves it alone. Exits with the command's status, or 128 and
// the signal that ended it, as a shell reports it.
// Usage: stdout_pipe BYTES COMMAND [ARG...]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool writeAll(int fd, const char* bytes, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: stdout_pipe BYTES COMMAND [ARG...]\n");
        return 2;
    }
    const long long bytes = std::stoll(argv[1]);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0 || ::fcntl(fds[1], F_SETPIPE_SZ, ::getpagesize()) < 0) {
        std::perror("stdout_pipe: pipe");
        return 2;
    }
    if (bytes == 0) ::close(fds[0]);
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("stdout_pipe: fork");
        return 2;
    }
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
        ::execvp(argv[2], argv + 2);
        std::perror("stdout_pipe: exec");
        std::_Exit(127);
    }
    ::close(fds[1]);
    if (bytes > 0) {
        char buffer[4096];
        for (long long left = bytes; left > 0;) {
            const ssize_t n = ::read(fds[0], buffer, static_cast<std::size_t>(std::min<long long>(left, sizeof buffer)));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            if (!writeAll(STDOUT_FILENO, buffer, static_cast<std::size_t>(n))) return 2;
            left -= n;
        }
        ::close(fds[0]);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 2;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}
