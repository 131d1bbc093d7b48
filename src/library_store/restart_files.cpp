#include "library_store/restart_files.h"

#include "library_format/record_layout.h"
#include "library_store/library_error.h"
#include "library_store/library_reading.h"

namespace quor::library_store {
namespace {

using library_format::newTextFileOf;
using library_format::restartRecordFileOf;
using library_format::restartText;

constexpr std::string_view newTextWhat = "the restart's new text";
constexpr std::string_view recordWhat = "the restart's record";
// Such a file may be quor's or the user's: which, is known once it is read.
const std::string readableOrMoved = std::string(makeItReadable) + ", or, " + std::string(ifYoursMoveItAway);

// Whether a regular file with one name stands there; none when nothing does.
std::optional<bool> soleRegularFile(const platform::FileSystem& files, std::string_view what, std::string_view name) {
    const platform::FileState state = lookAt(files, what, name, true);
    if (state.missing()) return std::nullopt;
    return state.kind == platform::OpenFailure::none;
}

// "X holds something other than TEXT; if it is a file of yours, move it away", or what it is
// with the same advice: quor writes only a regular file of its own there.
std::string usersFile(const platform::FileSystem& files, std::string_view name, std::string_view other) {
    const platform::FileState state = files.stateOf(name, true);
    const std::string what = state.kind == platform::OpenFailure::none
                                 ? "holds something other than " + std::string(other)
                                 : state.why();
    return files.shownPath(name) + " " + what + "; " + std::string(ifYoursMoveItAway);
}

}  // namespace

NewText newTextOf(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    const std::string fresh = newTextFileOf(names.library);
    const auto regular = soleRegularFile(files, newTextWhat, fresh);
    if (!regular) return NewText::none;
    if (!*regular) return NewText::users;
    const std::string text = readStart(files, newTextWhat, fresh, restartText.size() + 1, readableOrMoved);
    if (text == restartText) return NewText::restartText;
    return restartText.starts_with(text) ? NewText::startOfIt : NewText::users;
}

std::optional<library_format::RestartRecordReading> findRestartRecord(const platform::FileSystem& files,
                                                                      const library_format::LibraryFiles& names) {
    const std::string record = restartRecordFileOf(names);
    const auto regular = soleRegularFile(files, recordWhat, record);
    if (!regular) return std::nullopt;
    if (!*regular) return library_format::RestartRecordReading{};
    return library_format::readRestartRecord(
        readStart(files, recordWhat, record, library_format::restartRecordBytes, readableOrMoved), names.library);
}

bool holdsOnlyTheRestartText(const platform::FileSystem& files, std::string_view gbkName) {
    return isThere(files, theLibraryFile, gbkName) &&
           readStart(files, theLibraryFile, gbkName, restartText.size() + 1) == restartText;
}

bool nameAsideTaken(const platform::FileSystem& files, std::string_view name) {
    return isThere(files, theLibraryKeptAside, name);
}

std::string nameAsideTakenSaid() { return "that name is taken; " + std::string(ifYoursMoveItAway); }

int firstFreeNameAside(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    int k = 1;
    while (nameAsideTaken(files, library_format::keptAsideName(names.library, k))) ++k;
    return k;
}

std::string usersNewText(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    return usersFile(files, newTextFileOf(names.library), "the restart's text \"" + std::string(restartText) + "\"");
}

std::string usersRestartRecord(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    return usersFile(files, restartRecordFileOf(names), "a record of quor's restart");
}

}  // namespace quor::library_store
