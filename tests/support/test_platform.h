// A platform for one test: a recording console, no display, no delays, and a data and
// working directory of its own that is removed afterwards; or, for a later run of the
// program, the directories of an earlier one.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "support/temp_dir.h"

namespace quor::testing {

struct TestPlatform {
private:
    std::shared_ptr<const TempDir> dirs_;  // shared with the later runs in them

public:
    TestPlatform() : TestPlatform(std::make_shared<const TempDir>()) {}
    // A platform on the test's own display, with the test settings that `adjust` changes.
    explicit TestPlatform(std::unique_ptr<platform::DisplayBackend> display,
                          const std::function<void(platform::Settings&)>& adjust = nullptr)
        : dirs_(std::make_shared<const TempDir>()), dir(*dirs_), os(adjusted(dir, adjust), std::move(display)) {}
    // A later run of the program in the data and working directories of `earlier`.
    struct LaterThan {
        const TestPlatform& earlier;
    };
    explicit TestPlatform(LaterThan later) : TestPlatform(later.earlier.dirs_) {}

    const TempDir& dir;
    platform::Platform os;

    // The console log so far, as GBK.
    const std::string& log() const { return os.console.recorded(); }

private:
    explicit TestPlatform(std::shared_ptr<const TempDir> dirs)
        : dirs_(std::move(dirs)), dir(*dirs_), os(platform::Settings::forTests(dir.data(), dir.work())) {}

    static platform::Settings adjusted(const TempDir& dir, const std::function<void(platform::Settings&)>& adjust) {
        platform::Settings settings = platform::Settings::forTests(dir.data(), dir.work());
        if (adjust) adjust(settings);
        return settings;
    }
};

}  // namespace quor::testing
