/*
 * Judges what stands under the names a restart uses, and words the refusals for what is not quor's
 * to touch. The finders of the new text and of the record first look at the kind of file, so that
 * a link or a directory is settled without a read; only then are bytes compared with the restart's
 * text or handed to the record's reader. A read that the mode refuses gets an answer of its own,
 * kept apart from the user's. The two refusals share one helper, which adds the cause and its mend
 * to the caller's words.
 */
#include "library_store/restart_files.h"

#include "library_format/record_layout.h"
#include "library_store/library_error.h"
#include "library_store/library_reading.h"
#include "library_store/refusal_words.h"

namespace quor::library_store {
namespace {

using library_format::newTextFileOf;
using library_format::restartRecordFileOf;
using library_format::restartText;

// Whether a regular file with one name stands there; none when nothing does.
std::optional<bool> soleRegularFile(const platform::FileSystem& files, std::string_view what, std::string_view name) {
    // Missing and wrong in kind are kept apart: none lets the caller report that nothing is there,
    // while false makes the file the user's before a byte of it is read.
    const platform::FileState state = lookAt(files, what, name, true);
    if (state.missing()) return std::nullopt;
    return state.kind == platform::OpenFailure::none;
}

// The refusal `refused` of the cause found on `name` once a step has begun, said as the checks
// before it say it, with the mend of this user or of its owner.
LibraryError refusedOn(const platform::FileSystem& files, const std::string& refused, Cause cause,
                       std::string_view name, Subject subject) {
    // Owner and sticky bit are asked for when the step fails, not taken from an earlier survey, so
    // that the mend fits the file as it stands then.
    const platform::Standing standing = files.standingOf(name);
    const FoundCause found =
        foundOn(cause, std::string(name), subject, Doing::none, !standing.stickyBars, standing.owner);
    return LibraryError(refused + refusalFor(files, found).what());
}

}  // namespace

NewText newTextOf(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    const std::string fresh = newTextFileOf(names.library);
    const auto regular = soleRegularFile(files, theRestartText, fresh);
    if (!regular) return NewText::none;
    if (!*regular) return NewText::notQuors;
    // One byte more than the text is asked for, so that a longer file shows itself: "hello world"
    // with anything after it matches neither test below.
    const auto text = readStartIfAllowed(files, theRestartText, fresh, restartText.size() + 1);
    if (!text) return NewText::unread;
    if (*text == restartText) return NewText::restartText;
    // The whole text had to be settled first, as it is also a start of itself. Here "hello" gives
    // startOfIt and "help" gives notQuors.
    return restartText.starts_with(*text) ? NewText::startOfIt : NewText::notQuors;
}

IntentFound findRestartRecord(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    const std::string record = restartRecordFileOf(names);
    const auto regular = soleRegularFile(files, theRestartRecord, record);
    if (!regular) return {};
    if (!*regular) return {Written::byTheUser, std::nullopt};
    const auto bytes = readStartIfAllowed(files, theRestartRecord, record, library_format::restartRecordBytes);
    if (!bytes) return {Written::unread, std::nullopt};
    const library_format::RestartRecordReading reading = library_format::readRestartRecord(*bytes, names.library);
    // A record cut short is quor's but names no restart, so byQuor alone does not promise an
    // intent: a caller has to test both fields.
    switch (reading.kind) {
    case library_format::RestartRecordKind::whole: return {Written::byQuor, reading.intent};
    case library_format::RestartRecordKind::quors: return {Written::byQuor, std::nullopt};
    case library_format::RestartRecordKind::foreign: return {Written::byTheUser, std::nullopt};
    }
    // Reached only by a kind outside the three above. Taken as the user's, the file stays, since
    // dropRestartLeftovers removes a record only when it is byQuor.
    return {Written::byTheUser, std::nullopt};
}

std::optional<bool> holdsOnlyTheRestartText(const platform::FileSystem& files, std::string_view gbkName) {
    if (lookAt(files, theLibraryFile, gbkName).kind != platform::OpenFailure::none) return false;
    // A mere start is not enough here: "hello" gives false, though newTextOf would call it
    // startOfIt.
    const auto start = readStartIfAllowed(files, theLibraryFile, gbkName, restartText.size() + 1);
    if (!start) return std::nullopt;
    return *start == restartText;
}

bool nameAsideTaken(const platform::FileSystem& files, std::string_view name) {
    return isThere(files, theLibraryKeptAside, name);
}

int firstFreeNameAside(const platform::FileSystem& files, const library_format::LibraryFiles& names) {
    // Gaps are used: with quor00k.1.txt and quor00k.3.txt there, k is 2.
    int k = 1;
    while (nameAsideTaken(files, library_format::keptAsideName(names.library, k))) ++k;
    return k;
}

LibraryError notQuorsNewText(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             const std::string& refused) {
    const std::string fresh = newTextFileOf(names.library);
    const platform::Standing standing = files.standingOf(fresh);
    const platform::OpenFailure kind = standing.state.kind;
    // The order of the tests matters. A second name is asked about first because causeOfKind gives
    // none for it, and the fallback would then call it another kind. Where the kind is none the
    // file is regular, and mayRead decides whether its text or its mode is to blame.
    const Cause cause = kind == platform::OpenFailure::hardLinked ? Cause::scratchSecondName
                        : kind != platform::OpenFailure::none     ? causeOfKind(kind).value_or(Cause::otherKind)
                        : standing.mayRead                        ? Cause::notTheRestartText
                                                                  : Cause::scratchUnreadable;
    return refusedOn(files, refused, cause, fresh, Subject::file);
}

LibraryError nameAsideTakenRefusal(const platform::FileSystem& files, const std::string& refused, std::string_view name) {
    return refusedOn(files, refused, Cause::nameAsideTaken, name, Subject::none);
}

}  // namespace quor::library_store
