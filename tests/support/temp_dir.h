// A folder of the test's own, with a data and a working directory in it, removed afterwards.
#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace quor::testing {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("quor-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_ / "d");
        std::filesystem::create_directories(path_ / "work");
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path data() const { return path_ / "d"; }
    std::filesystem::path work() const { return path_ / "work"; }

private:
    std::filesystem::path path_;
};

}  // namespace quor::testing
