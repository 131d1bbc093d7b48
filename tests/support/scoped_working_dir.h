// The working directory changed for the life of the object and given back at its end, also
// when an assertion ends the test early, so that later tests never run in a removed folder.
// Declare it after the folder it enters, so that it leaves before the folder is removed.
#pragma once
#include <filesystem>
#include <system_error>

namespace quor::testing {

class ScopedWorkingDir {
public:
    explicit ScopedWorkingDir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~ScopedWorkingDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
    }
    ScopedWorkingDir(const ScopedWorkingDir&) = delete;
    ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

private:
    std::filesystem::path old_;
};

}  // namespace quor::testing
