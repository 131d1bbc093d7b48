/*
 * Kills the process with SIGKILL when a file is about to be renamed onto the armed name, and
 * passes other renames to the C library.
 */
#include "killed_at_rename.h"

#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <optional>

namespace quor::testing {
namespace {

std::optional<std::filesystem::path>& armed() {
    static std::optional<std::filesystem::path> name;
    return name;
}

}  // namespace

void killAtRenameOnto(const std::filesystem::path& name) { armed() = name.filename(); }

}  // namespace quor::testing

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    using Renameat = int (*)(int, const char*, int, const char*);
    static const auto next = reinterpret_cast<Renameat>(dlsym(RTLD_NEXT, "renameat"));
    // Until a name is armed the optional is empty and equals no path, so nothing is killed.
    if (quor::testing::armed() == std::filesystem::path(to).filename()) std::raise(SIGKILL);
    return next(fromDir, from, toDir, to);
}
