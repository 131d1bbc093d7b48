#include "library_store/restart_recovery.h"

#include <string>
#include <vector>

#include "library_store/library_error.h"
#include "library_store/refusal_table.h"
#include "library_store/write_failures.h"

namespace quor::library_store {

using library_format::LibraryFiles;

void sayRestartFinished(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                        const StoppedRestart& stopped) {
    // Put in place and put on the disk before its record was removed, the restart's text tells
    // that only the removal was left: all that the store did is that, without a word.
    if (stopped.found == StoppedRestart::Found::onlyItsRecord) return;
    notes.say(files.shownPath(names.library) +
              ": an earlier run was stopped in the middle of restarting the library; the restart was finished, the "
              "old library kept as " + files.shownPath(stopped.keptAs));
}

void dropRestartLeftovers(const platform::FileSystem& files, const LibraryFiles& names, const Survey& survey) {
    std::vector<std::string> leftovers;
    if (survey.intent.written == Written::byQuor) leftovers.push_back(library_format::restartRecordFileOf(names));
    if (survey.newText == NewText::restartText || survey.newText == NewText::startOfIt)
        leftovers.push_back(library_format::newTextFileOf(names.library));
    for (const std::string& file : leftovers)
        removeOrRefuse(files, file, std::string(beginningOf(Doing::store)) + " " + files.shownPath(names.library) + ": ",
                       ", left by a restart that was stopped before its question was stored,");
}

}  // namespace quor::library_store
