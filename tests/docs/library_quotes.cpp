// The rows of the sentence libraries' messages that docs/libraries.md and docs/mends.md quote.
// Each stores a statement of 把 or a question in a working directory that holds the files
// named; the faults of the file system are the test's stand-ins (file_faults.h).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "docs/quote_rows.h"
#include "platform/text/encoding.h"
#include "support/file_faults.h"
#include "support/store_fixtures.h"

namespace quor::testing {
namespace {

// A 把 statement, which the 把/被 library stores, and a question, which the question library
// stores (GBK, four tokens each).
const std::string baStatement = "我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$";
const std::string question = "他_ss00100500rr$拿_ss00200500v$苹果_ss00300500n$？_ss00000500w$";

// A file's name in the file system, where the stand-ins match it.
std::filesystem::path named(const char* gbkName) { return platform::gbkToUtf8(gbkName); }

// A home whose working directory holds the files, and the sentences of four tokens staged.
void prepare(const Home& home, const Files& files, const std::string& sentences) {
    for (const auto& [name, bytes] : files) home.plant(name, bytes);
    std::string counts;
    for (auto tokens = std::count(sentences.begin(), sentences.end(), '$'); tokens > 0; tokens -= 4) counts += "4,";
    stage(home, sentences, counts);
}

// What quor said storing the sentences in a home of its own that holds the files.
Said storeSays(const std::string& sentences, const Files& files, const QuorRun& run = {}) {
    const Home home;
    prepare(home, files, sentences);
    return quorSays(home, run);
}

// The same as a user whom modes bind, the file (or the working directory, "") given the mode.
Said storeAsAUserSays(const std::string& sentences, const Files& files, const char* file, mode_t mode) {
    const Home home;
    prepare(home, files, sentences);
    ::chmod((*file ? home.workFile(file) : home.work()).c_str(), mode);
    QuorRun run;
    run.asAUser = true;
    return quorSays(home, run);
}

// The same where, once the home is the user's, root gives the file (or the working directory,
// "") to uid 1001, the documents' other user, and the mode given, the working directory its
// sticky bit where `shared`, as a folder such as /tmp is.
constexpr uid_t otherUser = 1001;
Said storeBesideAnotherSays(const std::string& sentences, const Files& files, const char* file, mode_t mode,
                            bool shared) {
    const Home home;
    prepare(home, files, sentences);
    QuorRun run;
    run.asAUser = true;
    run.thenAsRoot = [&](const Home& h) {
        const std::filesystem::path path = *file ? h.workFile(file) : h.work();
        ::lchown(path.c_str(), otherUser, otherUser);
        ::chmod(path.c_str(), mode);
        if (shared) {
            ::lchown(h.work().c_str(), 0, 0);
            ::chmod(h.work().c_str(), 01777);
        }
    };
    return quorSays(home, run);
}

// The same where root gives every file named to uid 1001, the mode given where there is one,
// and the working directory, root's, the sticky bit, as two users who start quor in one
// shared folder leave it.
Said storeBesideAnotherSays(const std::string& sentences, const Files& files, const std::vector<std::string>& theirs,
                            std::optional<mode_t> mode = std::nullopt) {
    const Home home;
    prepare(home, files, sentences);
    QuorRun run;
    run.asAUser = true;
    run.thenAsRoot = [&](const Home& h) {
        for (const std::string& file : theirs) {
            ::lchown(h.workFile(file).c_str(), otherUser, otherUser);
            if (mode) ::chmod(h.workFile(file).c_str(), *mode);
        }
        ::lchown(h.work().c_str(), 0, 0);
        ::chmod(h.work().c_str(), 01777);
    };
    return quorSays(home, run);
}

// The number of the first call `wanted` after the first call `after` in a store that nothing
// disturbs of the sentences in a working directory that holds the files (callAfter).
int callAfter(const std::string& sentences, const Files& files, const FileCall& after, const FileCall& wanted) {
    return testing::callAfter([&](const Home& home) { prepare(home, files, sentences); }, {}, after, wanted);
}

// The store, with what `at` says done at its call of the file system.
Said storeSaysWith(const std::string& sentences, const Files& files, const AtFileCall& at) {
    const Home home;
    prepare(home, files, sentences);
    const FileCallFaults faults(at);
    return quorSays(home);
}

// The question library stopped after its restarting question "q1", before keeping it aside.
const Files stopped = {
    {"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}};

// The question library of two records that another user's store left.
const Files theirLibrary = {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}, {"quor00k.txt.lock", ""}};

// The 把/被 library with the records given and its count.
Files baLibrary(const std::string& records, int count) {
    return {{"把被句库.txt", records}, {"data_00.txt", std::to_string(count)}};
}

}  // namespace

std::vector<QuoteRow> libraryQuoteRows() {
    const std::string w = "/home/u/quor/run";  // the working directory, as the documents write it
    const std::string workDir = "run";         // and its name, as the calls give it
    return {
        {"docs/libraries.md", "cannot write the count file " + w + "/data_00.txt: " + w + "/data_00.txt.new",
         [] {
             const DiskFullFor full(named("data_00.txt.new"));
             return storeSays(baStatement, {});
         }},
        {"docs/libraries.md", "quor: a sentence library cannot be used: cannot append to the library file",
         [] {
             const DiskFullFor full(named("把被句库.txt"));
             return storeSays(baStatement, baLibrary(record("one", 1), 1));
         }},
        {"docs/libraries.md", "quor: " + w + "/把被句库.txt ended in a record cut short",
         [] { return storeSays(baStatement, baLibrary(record("one", 1) + std::string(31, '\n'), 1)); }},
        {"docs/libraries.md", "…, back to the restart's text",
         [] { return storeSays(question, {{"quor00k.txt", hw + "\n" + std::string(31, '\n')}, {"data00.txt", "0"}}); }},
        {"docs/libraries.md", "…, back to the file's start",
         [] { return storeSays(baStatement, baLibrary(std::string(31, '\n'), 0)); }},
        {"docs/libraries.md", "…, back to the note before them",
         [] {
             const std::string note = "备注：这是手写的笔记\n";
             return storeSays(baStatement, baLibrary(record("one", 1) + note + std::string(31, '\n'), 1));
         }},
        {"docs/libraries.md", "cannot restart the library file " + w + "/quor00k.txt: " + w + "/quor00k.txt.new could",
         [] {
             const DiskFullFor full(named("quor00k.txt.new"));
             return storeSays(question, aboutToRestart);
         }},
        // The restart stopped by a rename that fails, then finished by the next store.
        {"docs/libraries.md", "quor: " + w + "/quor00k.txt: an earlier run was stopped",
         [] {
             const Home home;
             prepare(home, aboutToRestart, question);
             {
                 const RenameFailsOnto failing(named("quor00k.1.txt"), EIO);
                 quorSays(home);
             }
             stage(home, question, "4,");
             return quorSays(home);
         }},
        {"docs/libraries.md", "quor: a sentence library cannot be used: cannot keep",
         [] {
             const RenameFailsOnto failing(named("quor00k.1.txt"), EIO);
             return storeSays(question, aboutToRestart);
         }},
        {"docs/libraries.md", "cannot write the count file " + w + "/data_00.txt: it could not be replaced",
         [] {
             std::string records;
             for (int n = 1; n <= 6; ++n) records += record("one", n);
             const RenameFailsOnto failing(named("data_00.txt"), EIO);
             return storeSays(baStatement, baLibrary(records, 6));
         }},
        {"docs/libraries.md", "cannot restart the library file " + w + "/quor00k.txt: " + w + "/quor00k.txt.new holds",
         [] { return storeSays(question, withFile(aboutToRestart, "quor00k.txt.new", "my own notes")); }},
        {"docs/libraries.md",
         "cannot finish the restart of the library file " + w + "/quor00k.txt that an earlier run was stopped in: …",
         [] { return storeSays(question, withFile(stopped, "quor00k.txt.new", "my own notes")); }},
        {"docs/libraries.md", "cannot restart the library file " + w + "/quor00k.txt: " + w + "/quor00k.txt.restart",
         [] { return storeSays(question, withFile(aboutToRestart, "quor00k.txt.restart", "my own notes")); }},
        {"docs/libraries.md", w + "/quor00k.txt.new is a directory",
         [] { return storeSays(question, withFile(aboutToRestart, "quor00k.txt.new", aDirectory)); }},
        // A file put under the name aside right before the restart keeps the library there.
        {"docs/libraries.md", "cannot keep " + w + "/quor00k.txt as " + w + "/quor00k.1.txt: that name is taken",
         [] {
             const int keepingAside = callAfter(question, aboutToRestart, {}, {"renameat2", "quor00k.1.txt"});
             const Home home;
             prepare(home, aboutToRestart, question);
             const FileCallFaults putting(AtFileCall::pausingFor(
                 keepingAside, [&] { home.plant("quor00k.1.txt", "mine"); }));
             return quorSays(home);
         }},
        {"docs/libraries.md",
         "cannot finish the restart of the library file " + w + "/quor00k.txt that an earlier run was stopped in: the library",
         [] { return storeSays(question, withFile(stopped, "quor00k.1.txt", "mine")); }},
        {"docs/libraries.md", "cannot write the count file " + w + "/data00.txt: it could not be written in its directory",
         [workDir] {
             const int synced = callAfter(question, {}, {"renameat2", "data00.txt"}, {"fsync", workDir});
             return storeSaysWith(question, {}, AtFileCall::failing(synced, EIO));
         }},
        {"docs/libraries.md", "…; the question was stored as record 1001, and the library's restart is done",
         [workDir] {
             const int synced =
                 callAfter(question, aboutToRestart, {"unlinkat", "quor00k.txt.restart"}, {"fsync", workDir});
             return storeSaysWith(question, aboutToRestart, AtFileCall::failing(synced, EIO));
         }},
        {"docs/libraries.md", "cannot be opened (No space left on device)",
         [] {
             const OutOfInodesFor full(named("data_00.txt.new"));
             return storeSays(baStatement, {});
         }},
        {"docs/libraries.md",
         "cannot lock the library file " + w + "/把被句库.txt: " + w + "/把被句库.txt.lock may not be opened",
         [] { return storeAsAUserSays(baStatement, {}, "", 0555); }},
        {"docs/libraries.md", "cannot store in the library file " + w + "/把被句库.txt: the working directory",
         [] { return storeAsAUserSays(baStatement, {}, "", 0333); }},
        {"docs/libraries.md", "…: start quor in a directory you may read and write",
         [] { return storeBesideAnotherSays(baStatement, {}, "", 0333, false); }, true},
        {"docs/libraries.md", "cannot read the restart's new text " + w + "/quor00k.txt.new: it may not be read",
         [] { return storeAsAUserSays(question, withFile(aboutToRestart, "quor00k.txt.new", hw), "quor00k.txt.new", 0); }},
        {"docs/libraries.md", "…; ask its owner, uid 1001, to make it readable",
         [] {
             return storeBesideAnotherSays(question, {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}}, "data00.txt", 0,
                                           false);
         },
         true},
        {"docs/libraries.md", w + "/data00.txt.new is a directory; if it is a file of yours",
         [] { return storeSays(question, {{"data00.txt.new", aDirectory}}); }},
        {"docs/libraries.md", "cannot write the count file " + w + "/data00.txt: " + w + "/data00.txt belongs to uid 1001",
         [] {
             return storeBesideAnotherSays(question, {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}}, "data00.txt",
                                           0644, true);
         },
         true},
        {"docs/libraries.md", "cannot restart the library file " + w + "/quor00k.txt: " + w + "/quor00k.txt belongs",
         [] { return storeBesideAnotherSays(question, aboutToRestart, "quor00k.txt", 0666, true); }, true},
        {"docs/libraries.md", w + "/data00.txt.new is a directory; ask its owner",
         [] { return storeBesideAnotherSays(question, {{"data00.txt.new", aDirectory}}, "data00.txt.new", 0755, true); },
         true},
        {"docs/libraries.md",
         "cannot lock the library file " + w + "/把被句库.txt: " + w + "/把被句库.txt.lock may not be read",
         [] { return storeAsAUserSays(baStatement, {{"把被句库.txt.lock", ""}}, "把被句库.txt.lock", 0); }},
        {"docs/libraries.md", w + "/把被句库.txt may not be written",
         [] { return storeAsAUserSays(baStatement, baLibrary(record("one", 1), 1), "把被句库.txt", 0444); }},
        {"docs/libraries.md", w + "/把被句库.txt may not be read",
         [] { return storeAsAUserSays(baStatement, baLibrary(record("one", 1), 1), "把被句库.txt", 0); }},
        {"docs/libraries.md", "cannot read the count file " + w + "/data00.txt: it may not be read",
         [] {
             return storeAsAUserSays(question, {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}}, "data00.txt", 0);
         }},
        {"docs/libraries.md", "…: it could not be renamed (Permission denied)",
         [] {
             const RenameFailsOnto failing(named("quor00k.1.txt"), EACCES);
             return storeSays(question, aboutToRestart);
         }},
        {"docs/libraries.md", "cannot read the library file " + w + "/quor00k.txt: it could not be read",
         [] {
             const ReadFailsFor failing(named("quor00k.txt"), EIO);
             return storeSays(question, {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}});
         }},
        {"docs/libraries.md", "quor: a sentence library cannot be used: " + w + "/把被句库.txt is a directory",
         [] { return storeSays(baStatement, {{"把被句库.txt", aDirectory}}); }},
        // The statement stored, then the question refused.
        {"docs/libraries.md", "…; the records this run stored stay stored",
         [] { return storeSays(baStatement + question, {{"quor00k.txt", aDirectory}}); }},
        {"docs/libraries.md", w + "/data_00.txt holds the record number 99999999999",
         [] { return storeSays(baStatement, {{"data_00.txt", "99999999999"}}); }},
        // Every cause at once, each mend naming its file.
        {"docs/libraries.md", "cannot store in the library file " + w + "/把被句库.txt: " + w + "/把被句库.txt may not",
         [] {
             return storeAsAUserSays(baStatement, withFile(baLibrary(record("one", 1), 1), "data_00.txt.new", aDirectory),
                                     "把被句库.txt", 0);
         }},
        {"docs/libraries.md", "…: ask its owner, uid 1001, to make it writable",
         [] { return storeBesideAnotherSays(baStatement, {}, "", 0755, false); }, true},
        {"docs/libraries.md", "… may not be read or written (permission denied); make it readable and writable",
         [] { return storeAsAUserSays(baStatement, {}, "", 0111); }},
        // The restart's new text only read, in a store that does not restart.
        {"docs/libraries.md", "…; make it readable, or, if it is a file of yours",
         [] { return storeAsAUserSays(question, {{"quor00k.txt.new", hw}}, "quor00k.txt.new", 0); }},
        {"docs/libraries.md", w + "/把被句库.txt has another name",
         [] {
             const Home home;
             prepare(home, baLibrary(record("one", 1), 1), baStatement);
             std::filesystem::create_hard_link(home.workFile("把被句库.txt"), home.work() / "backup.txt");
             return quorSays(home);
         }},
        // Two users' runs in one shared folder: the other's library, count and lock stand there.
        {"docs/libraries.md", "cannot store in the library file " + w + "/quor00k.txt: " + w + "/quor00k.txt may not",
         [] { return storeBesideAnotherSays(question, theirLibrary, {"quor00k.txt", "data00.txt", "quor00k.txt.lock"}); },
         true},
        {"docs/libraries.md",
         "cannot finish the restart of the library file " + w + "/quor00k.txt that an earlier run was stopped in: it was",
         [] {
             Files theirs = stopped;
             theirs["data00.txt.new"] = "0";
             theirs["quor00k.txt.lock"] = "";
             return storeBesideAnotherSays(question, theirs,
                                           {"quor00k.txt", "data00.txt", "data00.txt.new", "quor00k.txt.new",
                                            "quor00k.txt.restart", "quor00k.txt.lock"});
         },
         true},
        // Their stopped restart, whose name aside their notes take.
        {"docs/libraries.md", "…, but that name is taken; ask its owner, uid 1001, to move",
         [] {
             Files theirs = stopped;
             theirs["data00.txt.new"] = "0";
             theirs["quor00k.txt.lock"] = "";
             theirs["quor00k.1.txt"] = "their notes";
             return storeBesideAnotherSays(question, theirs,
                                           {"quor00k.txt", "data00.txt", "data00.txt.new", "quor00k.txt.new",
                                            "quor00k.txt.restart", "quor00k.txt.lock", "quor00k.1.txt"});
         },
         true},
        // A directory of root's in the user's own folder.
        {"docs/libraries.md", w + "/data00.txt.new is a directory; it is uid 0's",
         [] {
             const Home home;
             prepare(home, {}, question);
             QuorRun run;
             run.asAUser = true;
             run.thenAsRoot = [](const Home& h) {
                 std::filesystem::create_directory(h.workFile("data00.txt.new"));
                 ::lchown(h.workFile("data00.txt.new").c_str(), 0, 0);
             };
             return quorSays(home, run);
         },
         true},
        // Another's library with a second name, in the user's own folder.
        {"docs/libraries.md", w + "/quor00k.txt has another name (a hard link), so it is not written; it is uid 1001's",
         [] {
             const Home home;
             prepare(home, theirLibrary, question);
             QuorRun run;
             run.asAUser = true;
             run.thenAsRoot = [](const Home& h) {
                 std::filesystem::create_hard_link(h.workFile("quor00k.txt"), h.workFile("backup.txt"));
                 ::lchown(h.workFile("quor00k.txt").c_str(), otherUser, otherUser);
             };
             return quorSays(home, run);
         },
         true},
        // The owner of the shared folder.
        {"docs/libraries.md", "…; ask its owner, uid 1001, to make it writable",
         [] {
             const Home home;
             prepare(home, theirLibrary, question);
             QuorRun run;
             run.asAUser = true;
             run.thenAsRoot = [](const Home& h) {
                 for (const char* file : {"quor00k.txt", "data00.txt", "quor00k.txt.lock"})
                     ::lchown(h.workFile(file).c_str(), otherUser, otherUser);
                 ::chmod(h.work().c_str(), 01777);
             };
             return quorSays(home, run);
         },
         true},
        // Beside a library of three records, the count file's number leaves none.
        {"docs/libraries.md", "and the next store numbers its record",
         [] {
             const std::string records = record("one", 1) + record("two", 2) + record("three", 3);
             return storeSays(baStatement, {{"把被句库.txt", records}, {"data_00.txt", "99999999999"}});
         }},
        // What the mends ask of the folder: reading it, writing it, replacing another's count in it,
        // and reading the library.
        {"docs/mends.md", "…: the working directory " + w + " may not be read",
         [] { return storeAsAUserSays(baStatement, {}, "", 0333); }},
        {"docs/mends.md", w + "/data_00.txt.new may not be opened",
         [] {
             Files library = baLibrary(record("one", 1), 1);
             library["把被句库.txt.lock"] = "";
             return storeAsAUserSays(baStatement, library, "", 0555);
         }},
        // Another user's library and count that everyone may write, in a shared folder.
        {"docs/mends.md", "…/data00.txt belongs to uid 1001",
         [] {
             return storeBesideAnotherSays(question, {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}},
                                           {"quor00k.txt", "data00.txt"}, 0666);
         },
         true},
        {"docs/mends.md", w + "/把被句库.txt may not be read",
         [] { return storeAsAUserSays(baStatement, baLibrary(record("one", 1), 1), "把被句库.txt", 0200); }},
        {"docs/libraries.md", "quor: waiting for another run that is storing in",
         [] {
             QuorRun run;
             run.heldLock = "把被句库.txt.lock";
             return storeSays(baStatement, {}, run);
         }},
    };
}

}  // namespace quor::testing
