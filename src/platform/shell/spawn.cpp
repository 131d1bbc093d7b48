#include "platform/shell/spawn.h"

#include <fcntl.h>
#include <spawn.h>

#include <csignal>
#include <cstring>

extern char** environ;

namespace quor::platform {
namespace {

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const auto& t : texts) pointers.push_back(const_cast<char*>(t.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// The file actions and attributes of one start, released however it ends.
struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
    int error = 0;

    SpawnSetup() {
        error = posix_spawn_file_actions_init(&actions);
        if (error != 0) return;
        error = posix_spawnattr_init(&attributes);
        if (error != 0) posix_spawn_file_actions_destroy(&actions);
    }
    ~SpawnSetup() {
        if (error != 0) return;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

Started startProgram(const ProgramStart& start) {
    SpawnSetup setup;
    if (setup.error != 0) return {-1, setup.error};
    posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    if (start.quiet)
        for (const int fd : {1, 2}) posix_spawn_file_actions_addopen(&setup.actions, fd, "/dev/null", O_WRONLY, 0);
    if (start.directory) posix_spawn_file_actions_addchdir_np(&setup.actions, start.directory->c_str());
    // A signal handled is set back by the start itself; one ignored (by quor, or by whoever
    // started it) or blocked would pass on as it is. Every bit set: sigfillset leaves out the
    // C library's two internal signals, which its spawn would then leave ignored.
    sigset_t every;
    std::memset(&every, 0xFF, sizeof every);
    posix_spawnattr_setsigdefault(&setup.attributes, &every);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&setup.attributes, &none);
    posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> argv = pointersTo(start.args);
    std::vector<char*> envp;
    if (start.environment) envp = pointersTo(*start.environment);
    char* const* env = start.environment ? envp.data() : environ;
    pid_t pid = -1;
    const int error = start.searchPath
                          ? posix_spawnp(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), env)
                          : posix_spawn(&pid, argv[0], &setup.actions, &setup.attributes, argv.data(), env);
    if (error != 0) return {-1, error};
    return {pid, 0};
}

}  // namespace quor::platform
