// A fresh world for one test: a recording console, no display, no delays, and a data
// and working directory of its own that is removed afterwards.
#pragma once
#include <filesystem>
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
    TempDir dir;
    platform::Platform os{platform::Settings::forTests(dir.data(), dir.work())};
    lexicon::WordTables wordTables;
    lexicon::SenseTables senseTables;
    World world{os, wordTables, senseTables};

    // The console log so far, as GBK.
    const std::string& log() const { return os.console.recorded(); }
};

}  // namespace quor::testing
