// A fresh world for one test, on a test platform (test_platform.h): a recording console, no
// display, no delays, and a data and working directory of its own that is removed afterwards.
#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "platform/platform.h"
#include "support/test_platform.h"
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

struct TestWorld : TestPlatform {
    TestWorld() = default;
    // A world on the test's own display, with the test settings that `adjust` changes.
    explicit TestWorld(std::unique_ptr<platform::DisplayBackend> display,
                       const std::function<void(platform::Settings&)>& adjust = nullptr)
        : TestPlatform(std::move(display), adjust) {}

    TestTables tables;
    lexicon::WordTables& wordTables = tables.words();
    lexicon::SenseTables& senseTables = tables.senses();
    World world{os, wordTables, senseTables};
};

}  // namespace quor::testing
