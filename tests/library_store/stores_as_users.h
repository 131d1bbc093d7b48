// Stores of the question library as the tests' users make them: as root in the test's own
// process, as another user in a forked child that takes the user's uid, or on the working
// directory mounted read-only in a mount namespace of the child's own; and a mend done as the
// user it is said to, in such a child.
#pragma once
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "library_store/sentence_library.h"
#include "support/guarded_child.h"
#include "support/temp_dir.h"

namespace quor::testing {

// What a store gave: the number it stored, or its refusal.
struct Outcome {
    bool stored = false;
    std::string said;
};

inline Outcome storeHere(const std::filesystem::path& data, const std::filesystem::path& work) {
    const platform::FileSystem files(data, work);
    platform::Notes notes(nullptr);
    library_store::StoreState state;
    library_format::LibraryRecord sentence;
    sentence.storedText = "x";
    try {
        const auto stored =
            library_store::storeInLibrary(files, notes, state, library_store::LibraryId::question, sentence);
        return {true, std::to_string(stored.number)};
    } catch (const library_store::LibraryError& e) {
        return {false, e.what()};
    }
}

// Takes the uid with the groups the user database gives it, as a login of theirs holds them (its
// uid's group alone where the database has no entry), so that what the store judges of another
// user from the database is what a process of theirs may do.
inline bool become(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    const gid_t gid = entry ? entry->pw_gid : static_cast<gid_t>(uid);
    const bool grouped = entry ? ::initgroups(entry->pw_name, gid) == 0 : ::setgroups(0, nullptr) == 0;
    return grouped && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

// The working directory mounted read-only in a mount namespace of the child's own; false
// where this machine lets no test mount.
inline bool mountReadOnly(const std::filesystem::path& folder) {
    const char* path = folder.c_str();
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

inline bool mayMountReadOnly() {
    const TempDir probe;
    const pid_t pid = ::fork();
    if (pid == 0) {
        limitThisChild();
        ::_exit(mountReadOnly(probe.path()) ? 0 : 1);
    }
    const int status = childStatus(pid, "a probe of mounting");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What `store` gave in a child, told through a pipe; it ends the child with status 2 where it
// cannot start.
inline Outcome outcomeInAChild(const std::function<Outcome()>& store) {
    const ChildOutput child = childOutput("a store in a child", [&](int out) {
        limitThisChild();
        const Outcome outcome = store();
        const std::string report = (outcome.stored ? "stored\n" : "refused\n") + outcome.said;
        if (::write(out, report.data(), report.size()) < 0) ::_exit(3);
    });
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "status " << child.status;
    const auto line = child.written.find('\n');
    if (line == std::string::npos) return {};
    return {child.written.substr(0, line) == "stored", child.written.substr(line + 1)};
}

// The store in a child, once `enter` made it what the row runs as.
inline Outcome storeInAChild(const std::filesystem::path& data, const std::filesystem::path& work,
                             const std::function<bool()>& enter) {
    return outcomeInAChild([&] {
        if (!enter()) ::_exit(2);
        return storeHere(data, work);
    });
}

// Does `act` as `uid`, in a child where it is not root: true where it could.
inline bool doAs(uid_t uid, const std::function<bool()>& act) {
    if (uid == 0) return act();
    const ChildOutput child = childOutput("a mend in a child", [&](int) {
        limitThisChild();
        ::_exit(become(uid) && act() ? 0 : 1);
    });
    return WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0;
}

// As root in this process, as `uid` in a child.
inline Outcome storeAs(const std::filesystem::path& data, const std::filesystem::path& work, uid_t uid) {
    if (uid == 0) return storeHere(data, work);
    return storeInAChild(data, work, [&] { return become(uid); });
}

}  // namespace quor::testing
