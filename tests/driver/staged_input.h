// Input staged as the tagging process leaves it: the tagged text, its counts and "2" in
// the signal file, in the test world's data directory.
#pragma once
#include <string>

#include "intake/input_files.h"
#include "support/test_world.h"

namespace quor::testing {

inline void stageInput(TestWorld& t, const std::string& tagged, const std::string& counts) {
    t.os.files.write(intake::taggedTextFileName, tagged, platform::OpenMode::createTruncate);
    t.os.files.write(intake::paramsFileName, counts, platform::OpenMode::createTruncate);
    t.os.files.write(intake::signalFileName, "2", platform::OpenMode::createTruncate);
}

}  // namespace quor::testing
