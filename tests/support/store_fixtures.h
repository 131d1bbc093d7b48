// The files that the store's tests start from and expect, written out by hand: records as the
// program writes them, a question library about to restart (its last record 1000) and the
// record of intent of its restart, the files that stores never stopped leave after that
// restart, and the working directory's files written from such a table.
#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "support/named_libraries.h"
#include "support/work_files.h"

namespace quor::testing {

// The files of a working directory, by name, with their bytes.
using Files = std::map<std::string, std::string>;

// A record with `text` and no words, numbered n.
inline std::string record(const char* text, long long n) { return recordText({}, text, n); }

// The restart's text, as a restarted library starts.
inline const std::string hw = "hello world";
// A question library whose last record is 1000: its next question restarts it.
inline const std::string older = record("older", 1000);
// That library with its count.
inline const Files aboutToRestart = {{"quor00k.txt", older}, {"data00.txt", "1000"}};
// The same with the restarting question, "q1", appended as record 1001.
inline const std::string appended = older + record("q1", 1001);
inline const std::string twoRecords = record("one", 1) + record("two", 2);

// The record of intent of the question numbered 1001, which keeps the library as
// quor00k.1.txt: its checksum is the CRC-32 of the text before it (zlib's crc32).
inline const std::string intent1001 = "quor restart 1001 quor00k.1.txt 86acfd0f\n";

// The files of stores that were never stopped: a library whose last record is 1000,
// `restarting` stored as record 1001, which keeps that library aside as quor00k.1.txt and
// restarts it, then `after` in the new library, numbered from 1.
inline Files restartedFiles(const char* restarting, std::initializer_list<const char*> after) {
    std::string restarted = hw;
    int n = 0;
    for (const char* text : after) restarted += record(text, ++n);
    return {{"data00.txt", std::to_string(n)},
            {"quor00k.1.txt", older + record(restarting, 1001)},
            {"quor00k.txt", restarted},
            {"quor00k.txt.lock", ""}};
}

// A question library restarted once before, the most common one in long use: the restart's
// text, then records up to 1000 (its first and last ten: what lies between changes nothing of
// a store), its count, and the library its restart kept aside; its next question restarts it
// again, keeping it as quor00k.2.txt.
inline std::string restartedThenFilled() {
    std::string library = hw;
    for (int n = 1; n <= 1000; n += n == 10 ? 981 : 1) library += record("r", n);
    return library;
}
inline const Files restartedOnce = {{"quor00k.txt", restartedThenFilled()},
                                    {"data00.txt", "1000"},
                                    {"quor00k.1.txt", older + record("q0", 1001)}};

// The files of stores never stopped from there: `restarting` stored as record 1001 restarts
// the library again, then `after` in the new library, numbered from 1.
inline Files restartedAgainFiles(const char* restarting, std::initializer_list<const char*> after) {
    Files files = restartedFiles(restarting, after);
    files["quor00k.1.txt"] = restartedOnce.at("quor00k.1.txt");
    files["quor00k.2.txt"] = restartedThenFilled() + record(restarting, 1001);
    return files;
}

// Writes each file with its bytes, or makes what the table names instead: a directory, a
// fifo or a symbolic link (work_files.h).
// The files with one of them made or replaced.
inline Files withFile(Files files, const std::string& name, const std::string& bytes) {
    files[name] = bytes;
    return files;
}

// How the refusals of a restart begin and end, {w} the working directory (withWorkDir): one
// refused before its question, one finishing a stopped restart, the advice on a file of the
// user's, and what a restart of question 1001 that fails after its append leaves.
inline const std::string restartRefused = "cannot restart the library file {w}/quor00k.txt: ";
inline const std::string finishingRefused =
    "cannot finish the restart of the library file {w}/quor00k.txt that an earlier run was stopped in: ";
inline const std::string moveItAway = "; if it is a file of yours, move it away";
inline const std::string restartLeft = "; the question was stored as record 1001, and the library's restart is left as "
                                       "it stands: the next store of the library finishes it";

inline void writeFiles(const auto& t, const Files& files) {
    for (const auto& [name, bytes] : files) {
        const auto path = t.os.files.resolve(name).value();
        if (bytes == aDirectory) std::filesystem::create_directory(path);
        else if (bytes == aFifo) ::mkfifo(path.c_str(), 0644);
        else if (bytes.starts_with(aLinkHead))
            std::filesystem::create_symlink(bytes.substr(aLinkHead.size(), bytes.size() - aLinkHead.size() - 1), path);
        else writeWorkFile(t, name, bytes);
    }
}

// The text with every "{w}" the working directory's whole path `w`.
inline std::string withWorkDirAs(std::string text, const std::string& w) {
    // Searched on after what was put in, so that a folder named with "{w}" is put in as it is.
    for (std::size_t at = 0; (at = text.find("{w}", at)) != std::string::npos; at += w.size()) text.replace(at, 3, w);
    return text;
}

// The same with the test's working directory as messages name it: its whole path, without a
// trailing slash.
inline std::string withWorkDir(const auto& t, std::string text) {
    return withWorkDirAs(std::move(text), t.dir.work().lexically_normal().string());
}

}  // namespace quor::testing
