// A fresh world for one test: a recording console, no display, no delays, and a data
// and working directory of its own that is removed afterwards.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "support/temp_dir.h"
#include "world/world.h"

namespace quor::testing {

// The lexicon's tables for a test world. The world only refers to them; they are built
// apart (test_tables.cpp, linked with the lexicon), so that the tests of the libraries
// below the lexicon never read its headers.
class TestTables {
public:
    TestTables();
    ~TestTables();
    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;
    lexicon::WordTables& words() { return *words_; }
    lexicon::SenseTables& senses() { return *senses_; }

private:
    std::unique_ptr<lexicon::WordTables> words_;
    std::unique_ptr<lexicon::SenseTables> senses_;
};

struct TestWorld {
    TestWorld() : os(platform::Settings::forTests(dir.data(), dir.work())) {}
    // A world on the test's own display, with the test settings that `adjust` changes.
    explicit TestWorld(std::unique_ptr<platform::DisplayBackend> display,
                       const std::function<void(platform::Settings&)>& adjust = nullptr)
        : os(adjusted(dir, adjust), std::move(display)) {}

    TempDir dir;
    platform::Platform os;
    TestTables tables;
    lexicon::WordTables& wordTables = tables.words();
    lexicon::SenseTables& senseTables = tables.senses();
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
