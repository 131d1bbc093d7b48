// A fresh world for one test: a recording console, no display, no delays, and a data
// and working directory of its own that is removed afterwards.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "platform/platform.h"
#include "world/world.h"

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

struct TestWorld {
    TestWorld() : os(platform::Settings::forTests(dir.data(), dir.work())) {}
    // A world on the test's own display, with the test settings that `adjust` changes.
    explicit TestWorld(std::unique_ptr<platform::DisplayBackend> display,
                       const std::function<void(platform::Settings&)>& adjust = nullptr)
        : os(adjusted(dir, adjust), std::move(display)) {}

    TempDir dir;
    platform::Platform os;
    lexicon::WordTables wordTables;
    lexicon::SenseTables senseTables;
    World world{os, wordTables, senseTables};

    // The console log so far, as GBK.
    const std::string& log() const { return os.console.recorded(); }

private:
    static platform::Settings adjusted(const TempDir& dir, const std::function<void(platform::Settings&)>& adjust) {
        platform::Settings settings = platform::Settings::forTests(dir.data(), dir.work());
        if (adjust) adjust(settings);
        return settings;
    }
};

}  // namespace quor::testing
