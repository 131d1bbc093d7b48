#include "library_store/restart_files.h"

#include "library_format/record_layout.h"
#include "library_store/library_error.h"
#include "library_store/library_reading.h"
#include "library_store/refusal_causes.h"

namespace quor::library_store {
namespace {

using library_format::newTextFileOf;
using library_format::restartRecordFileOf;
using library_format::restartText;

constexpr std::string_view newTextWhat = "the restart's new text";
constexpr std::string_view recordWhat = "the restart's record";

// Whether a regular file with one name stands there; none when nothing does.
std::optional<bool> soleRegularFile(const platform::FileSystem& files, std::string_view what, std::string_view name) {
    const platform::FileState state = lookAt(files, what, name, true);
    if (state.missing()) return std::nullopt;
    return state.kind == platform::OpenFailure::none;
}

// "X holds something other than TEXT; if it is a file of yours, move it away", or what it is
// with the same advice: quor writes only a regular file of its own there.
LibraryError notQuorsFile(const platform::FileSystem& files, const std::string& refused, std::string_view name,
                          std::string_view other) {
    const platform::FileState state = files.stateOf(name, true);
    const bool regular = state.kind == platform::OpenFailure::none;
    const std::string what = regular ? "holds something other than " + std::string(other) : state.why();
    return refusedFor(files, refused + files.shownPath(name) + " " + what, name,
                      regular ? Cause::notQuorsText : Cause::notRegular);
}

}  // namespace

NewText newTextOf(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    const std::string fresh = newTextFileOf(names.library);
    const auto regular = soleRegularFile(files, newTextWhat, fresh);
    if (!regular) return NewText::none;
    if (!*regular) return NewText::notQuors;
    const std::string text = readStart(files, newTextWhat, fresh, restartText.size() + 1, Cause::scratchUnreadable);
    if (text == restartText) return NewText::restartText;
    return restartText.starts_with(text) ? NewText::startOfIt : NewText::notQuors;
}

std::optional<library_format::RestartRecordReading> findRestartRecord(const platform::FileSystem& files,
                                                                      const library_format::LibraryFiles& names) {
    const std::string record = restartRecordFileOf(names);
    const auto regular = soleRegularFile(files, recordWhat, record);
    if (!regular) return std::nullopt;
    if (!*regular) return library_format::RestartRecordReading{};
    return library_format::readRestartRecord(
        readStart(files, recordWhat, record, library_format::restartRecordBytes, Cause::scratchUnreadable),
        names.library);
}

bool holdsOnlyTheRestartText(const platform::FileSystem& files, std::string_view gbkName) {
    return isThere(files, theLibraryFile, gbkName) &&
           readStart(files, theLibraryFile, gbkName, restartText.size() + 1) == restartText;
}

bool nameAsideTaken(const platform::FileSystem& files, std::string_view name) {
    return isThere(files, theLibraryKeptAside, name);
}

LibraryError nameAsideTakenRefusal(const platform::FileSystem& files, const std::string& refused, std::string_view name) {
    return refusedFor(files, refused + std::string(nameAsideTakenWords), name, Cause::nameAsideTaken);
}

int firstFreeNameAside(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    int k = 1;
    while (nameAsideTaken(files, library_format::keptAsideName(names.library, k))) ++k;
    return k;
}

LibraryError notQuorsNewText(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             const std::string& refused) {
    return notQuorsFile(files, refused, newTextFileOf(names.library),
                        "the restart's text \"" + std::string(restartText) + "\"");
}

LibraryError notQuorsRestartRecord(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                                   const std::string& refused) {
    return notQuorsFile(files, refused, restartRecordFileOf(names), "a record of quor's restart");
}

}  // namespace quor::library_store
