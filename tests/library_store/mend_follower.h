// The test's own reader of a refusal's mends, which knows what each mend's words ask and does
// it, as the user who ran quor or as the owner a mend names: each mend is read into its ways
// (what stands before ", or" and after), each way into every one of its clauses ("ask its
// owner ... to run quor in this directory, then to move ... away" is two). A mend it cannot
// read, or a clause it cannot do, fails the test. Users act in forked children that take
// their uid (stores_as_users.h).
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "library_store/stores_as_users.h"

namespace quor::testing::mends {

// One clause of a mend's way, done as `as`.
struct Clause {
    enum class What {
        moveAway,        // to a folder of the doer's own
        renameHere,      // to another name in the working directory
        makeReadable,    // for the doer, or, done by its owner for another, for everyone
        makeWritable,
        makeBoth,
        makeSearchable,  // a folder, done by its owner for another
        oneName,         // replaced by a copy of itself
        ownCopy,         // the same, the copy's mode letting its owner read and write it
        dropOtherNames,  // its other names removed
        remove,
        runQuor,         // a store in the working directory, which must store
        elsewhere,       // quor started in a directory of the user's own
    } what;
    std::filesystem::path path;
    uid_t as = 0;
    bool forAnother = false;  // a mode given by an owner for the user who ran quor
    bool askedOfItsOwner = false;  // `as` is the owner the mend names, asked to do it
};

using Way = std::vector<Clause>;

struct Mend {
    std::string said;
    std::vector<Way> ways;
    std::optional<int> numbers;  // the number the next store is said to give its record
};

// The paths a list names: "A", "A and B", "A, B and C".
inline std::vector<std::filesystem::path> pathsOf(const std::string& list) {
    std::vector<std::filesystem::path> paths;
    std::string rest = list;
    for (;;) {
        const auto comma = rest.find(", ");
        const auto and_ = rest.find(" and ");
        const auto cut = std::min(comma, and_);
        paths.emplace_back(rest.substr(0, cut));
        if (cut == std::string::npos) return paths;
        rest = rest.substr(cut + (cut == comma ? 2 : 5));
    }
}

// What a refusal of one cause calls "it": the file its words are said of.
inline std::string itOf(const std::string& causes) {
    std::string said = causes;
    std::string doing;
    if (said.starts_with("cannot ")) {
        const auto colon = said.find(": ");
        doing = said.substr(0, colon);
        said = said.substr(colon + 2);
    }
    const auto pathAt = [](const std::string& text, std::size_t at) { return text.substr(at, text.find(' ', at) - at); };
    if (said.starts_with("it ")) {
        // Said by the doing: its file, or, for a restart, the library.
        const auto path = doing.find(" /");
        return path == std::string::npos ? std::string() : pathAt(doing, path + 1);
    }
    if (said.starts_with("/")) return pathAt(said, 0);
    for (const std::string lead : {"the library is to be kept aside as ", "the working directory "})
        if (said.starts_with(lead)) {
            std::string path = pathAt(said, lead.size());
            if (path.ends_with(",")) path.pop_back();
            return path;
        }
    return {};
}

// The mends of a refusal, read; a mend the follower cannot read fails the test.
inline std::vector<Mend> mendsOf(const std::string& refusal, uid_t runner) {
    std::vector<Mend> mends;
    // A number that leaves none, said alone, is followed by its mend after a colon.
    const auto numberAlone = refusal.find("numbered: ");
    const auto first = refusal.find("; ") != std::string::npos ? refusal.find("; ")
                       : numberAlone != std::string::npos      ? numberAlone + 8
                                                               : std::string::npos;
    if (first == std::string::npos) {
        ADD_FAILURE() << "no mend in: " << refusal;
        return mends;
    }
    const std::string it = itOf(refusal.substr(0, first));
    const auto path = [&](const std::string& said) -> std::filesystem::path {
        if (said == "it") return it;
        if (said.starts_with("the working directory ")) return said.substr(22);
        return said;
    };
    const auto uid = [](const std::ssub_match& m) { return static_cast<uid_t>(std::stoul(m.str())); };
    const auto rights = [](const std::string& said) {
        return said == "readable" ? Clause::What::makeReadable
               : said == "writable" ? Clause::What::makeWritable
                                    : Clause::What::makeBoth;
    };
    const Way elsewhere = {{Clause::What::elsewhere, {}, runner}};
    const std::string rightsWords = "(readable and writable|readable|writable)";
    const std::string ownDirectory = "start quor in a directory of your own";
    // Done here when no run is storing: the test's runs have ended.
    const std::string whileNoRun = "(?: while no run of quor is storing in the library)?";
    std::string rest = refusal.substr(first + 2);
    while (!rest.empty()) {
        const auto end = rest.find("; ");
        Mend mend{rest.substr(0, end), {}, {}};
        rest = end == std::string::npos ? "" : rest.substr(end + 2);
        const std::string& m0 = mend.said;
        std::smatch m;
        const auto is = [&](const std::string& pattern) { return std::regex_match(m0, m, std::regex(pattern)); };
        const auto moves = [&](const std::string& list, uid_t as, bool asked) {
            Way way;
            for (const auto& p : pathsOf(list)) way.push_back({Clause::What::moveAway, path(p.string()), as, false, asked});
            return way;
        };
        if (is("if (.+) is a file of yours, move it away")) {
            mend.ways = {{{Clause::What::moveAway, path(m[1]), runner}}};
        } else if (is("(.+) is uid ([0-9]+)'s: replace it by a copy of itself that you may read and write")) {
            mend.ways = {{{Clause::What::ownCopy, path(m[1]), runner}}};
        } else if (is("(.+) is uid ([0-9]+)'s: rename it in this directory")) {
            mend.ways = {{{Clause::What::renameHere, path(m[1]), runner}}};
        } else if (is("ask its owner, uid ([0-9]+), to move (.+) away, or " + ownDirectory)) {
            mend.ways = {{{Clause::What::moveAway, path(m[2]), uid(m[1]), false, true}}, elsewhere};
        } else if (is("make (.+?) " + rightsWords)) {
            mend.ways = {{{rights(m[2]), path(m[1]), runner}}};
        } else if (is("make (.+) readable, or remove it while no run of quor is storing in the library")) {
            mend.ways = {{{Clause::What::makeReadable, path(m[1]), runner}}, {{Clause::What::remove, path(m[1]), runner}}};
        } else if (is("make (.+) readable, or, if it is a file of yours, move it away")) {
            mend.ways = {{{Clause::What::makeReadable, path(m[1]), runner}},
                         {{Clause::What::moveAway, path(m[1]), runner}}};
        } else if (is("move (.+) away")) {
            mend.ways = {{{Clause::What::moveAway, path(m[1]), runner}}};
        } else if (is("ask its owner, uid ([0-9]+), to make (.+?) " + rightsWords + ", or " + ownDirectory)) {
            mend.ways = {{{rights(m[3]), path(m[2]), uid(m[1]), true, true}}, elsewhere};
        } else if (is("give (.+) one name again: replace it by a copy of itself, or remove its other name")) {
            mend.ways = {{{Clause::What::oneName, path(m[1]), runner}},
                         {{Clause::What::dropOtherNames, path(m[1]), runner}}};
        } else if (is("ask its owner, uid ([0-9]+), to give (.+) one name again, or " + ownDirectory)) {
            mend.ways = {{{Clause::What::oneName, path(m[2]), uid(m[1]), false, true}}, elsewhere};
        } else if (is("make (.+?) (readable and writable|readable): quor keeps its sentence libraries in it, and reads "
                      "it to put them on the disk")) {
            mend.ways = {{{rights(m[2]), path(m[1]), runner}}};
        } else if (is("quor keeps its sentence libraries in its working directory (.+): make it writable, or start quor "
                      "in a directory you may write")) {
            mend.ways = {{{Clause::What::makeWritable, m[1].str(), runner}}, elsewhere};
        } else if (is("quor keeps its sentence libraries in its working directory (.+): ask its owner, uid ([0-9]+), "
                      "to make it (writable|searchable), or " + ownDirectory)) {
            const auto what = m[3] == "writable" ? Clause::What::makeWritable : Clause::What::makeSearchable;
            mend.ways = {{{what, m[1].str(), uid(m[2]), true, true}}, elsewhere};
        } else if (is("quor keeps its sentence libraries in its working directory, and reads it to put them on the "
                      "disk: start quor in a directory you may read and write") ||
                   is("start quor in a directory you may write")) {
            mend.ways = {elsewhere};
        } else if (is("the library is uid ([0-9]+)'s: " + ownDirectory + ", or ask its owner, uid \\1, to move (.+) away" +
                      whileNoRun) ||
                   is("(.+) are uid ([0-9]+)'s: " + ownDirectory + ", or ask their owner, uid \\2, to move them away" +
                      whileNoRun)) {
            const bool library = m0.starts_with("the library");
            mend.ways = {elsewhere, moves(m[library ? 2 : 1], uid(m[library ? 1 : 2]), true)};
        } else if (is("(?:once that is done, )?the next run of quor by uid ([0-9]+) in (.+) finishes it: " + ownDirectory +
                      ", or ask its owner, uid \\1, to run quor in this directory, then to move (.+) away")) {
            Way theirs = {{Clause::What::runQuor, m[2].str(), uid(m[1]), false, true}};
            for (const Clause& c : moves(m[3], uid(m[1]), true)) theirs.push_back(c);
            mend.ways = {elsewhere, theirs};
        } else if (is("to store more, move (.+) elsewhere, and the next store (starts the library afresh|numbers its "
                      "record ([0-9]+)|numbers its record after the largest the library holds)")) {
            mend.ways = {moves(m[1], runner, false)};
            if (!m0.ends_with("library holds")) mend.numbers = m[3].matched ? std::stoi(m[3].str()) : 1;
        } else {
            ADD_FAILURE() << "a mend the follower cannot read: " << m0;
        }
        mends.push_back(std::move(mend));
    }
    return mends;
}

// Where a refusal says that the working directory may not be written or searched by a user,
// that user is one it shuts out, and one a mend asks to do something there: never its owner,
// nor a user who may.
inline void expectTheShutOutNamed(const std::string& refusal, const std::vector<Mend>& mends) {
    static const std::regex shut("the working directory (\\S+) may not be (written|searched) by uid ([0-9]+) "
                                 "\\(permission denied\\)");
    for (auto m = std::sregex_iterator(refusal.begin(), refusal.end(), shut); m != std::sregex_iterator(); ++m) {
        const std::filesystem::path folder = (*m)[1].str();
        const bool written = (*m)[2] == "written";
        const auto uid = static_cast<uid_t>(std::stoul((*m)[3].str()));
        EXPECT_FALSE(doAs(uid, [&] {
            return ::faccessat(AT_FDCWD, folder.c_str(), written ? W_OK | X_OK : X_OK, AT_EACCESS) == 0;
        })) << "uid " << uid << " is said to be shut out of " << folder << ", and is not";
        bool asked = false;
        for (const Mend& mend : mends)
            for (const Way& way : mend.ways)
                for (const Clause& clause : way) asked = asked || (clause.as == uid && clause.askedOfItsOwner);
        EXPECT_TRUE(asked) << "uid " << uid << " is said to be shut out of " << folder << ", but no mend asks them";
    }
}

// What doing the clauses left for the checks after them.
struct Done {
    bool elsewhere = false;
    std::vector<std::string> removed;  // the bytes of files a mend removed
    std::vector<std::string> storedBy; // what the owners' runs said
};

inline std::string bytesAt(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Does the clause as the one it names; false, with a failure said, where it cannot.
inline bool doClause(const Clause& clause, const std::filesystem::path& top, const std::filesystem::path& work,
                     const std::filesystem::path& data, Done& done, int& moved) {
    const std::filesystem::path path = clause.path;
    struct stat info {};
    const bool stands = ::lstat(path.c_str(), &info) == 0;
    if (clause.what != Clause::What::elsewhere && clause.what != Clause::What::runQuor && !stands) {
        ADD_FAILURE() << "a mend names what is not there: " << path;
        return false;
    }
    // The owner a mend names owns what it is asked to do: root, who may do anything, named as
    // the owner of another's file, would send the user to ask the wrong one. A run asked for is
    // of the owner of the stopped restart it finishes: its record of intent's, or, where none of
    // quor's stands, its new text's, as a restart of the release before the record tells.
    if (clause.askedOfItsOwner) {
        std::filesystem::path owned = path;
        if (clause.what == Clause::What::runQuor)
            owned = work / (bytesAt(work / "quor00k.txt.restart").starts_with("quor restart ") ? "quor00k.txt.restart"
                                                                                              : "quor00k.txt.new");
        struct stat owner {};
        if (::lstat(owned.c_str(), &owner) != 0 || owner.st_uid != clause.as) {
            ADD_FAILURE() << "a mend asks uid " << clause.as << ", who does not own " << owned;
            return false;
        }
    }
    // Whoever a mend names must reach the file: search its folder, and write it where the file
    // goes from its name or a copy takes it.
    const bool writes = clause.what == Clause::What::moveAway || clause.what == Clause::What::renameHere ||
                        clause.what == Clause::What::oneName || clause.what == Clause::What::ownCopy ||
                        clause.what == Clause::What::dropOtherNames || clause.what == Clause::What::remove;
    const auto reaches = [&] {
        return ::faccessat(AT_FDCWD, path.parent_path().c_str(), writes ? W_OK | X_OK : X_OK, AT_EACCESS) == 0;
    };
    const auto as = [&](const std::function<bool()>& act, const char* what) {
        if (doAs(clause.as, [&] { return reaches() && act(); })) return true;
        if (!doAs(clause.as, reaches))
            ADD_FAILURE() << "a mend asks uid " << clause.as << ", who may not " << (writes ? "write" : "search")
                          << " the folder of " << path;
        else
            ADD_FAILURE() << "uid " << clause.as << " cannot " << what << " " << path;
        return false;
    };
    ++moved;
    switch (clause.what) {
    case Clause::What::moveAway: {
        const auto to = top / ("moved by " + std::to_string(clause.as)) / (path.filename().string() + " " + std::to_string(moved));
        return as([&] { return ::rename(path.c_str(), to.c_str()) == 0; }, "move away");
    }
    case Clause::What::renameHere: {
        const auto to = work / ("renamed " + std::to_string(moved));
        return as([&] { return ::rename(path.c_str(), to.c_str()) == 0; }, "rename");
    }
    case Clause::What::makeReadable:
    case Clause::What::makeWritable:
    case Clause::What::makeBoth:
    case Clause::What::makeSearchable: {
        mode_t add = clause.what == Clause::What::makeReadable     ? 0444
                     : clause.what == Clause::What::makeWritable   ? 0222
                     : clause.what == Clause::What::makeSearchable ? 0111
                                                                   : 0666;
        if (!clause.forAnother) add &= 0700;
        if (S_ISDIR(info.st_mode) && (add & 0222)) add |= (add >> 1) & 0111;  // a folder written is searched
        const mode_t mode = (info.st_mode & 07777) | add;
        return as([&] { return ::chmod(path.c_str(), mode) == 0; }, "change the mode of");
    }
    case Clause::What::oneName:
    case Clause::What::ownCopy: {
        const auto copy = path.string() + ".copy";
        const mode_t mode = (info.st_mode & 07777) | (clause.what == Clause::What::ownCopy ? 0600 : 0);
        return as([&] {
            std::error_code error;
            std::filesystem::copy_file(path, copy, error);
            return !error && ::chmod(copy.c_str(), mode) == 0 && ::rename(copy.c_str(), path.c_str()) == 0;
        }, "copy");
    }
    case Clause::What::dropOtherNames: {
        std::vector<std::filesystem::path> others;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
            struct stat that {};
            if (::lstat(entry.path().c_str(), &that) == 0 && that.st_ino == info.st_ino && that.st_dev == info.st_dev &&
                entry.path() != path)
                others.push_back(entry.path());
        }
        return as([&] {
            for (const auto& name : others)
                if (::unlink(name.c_str()) != 0) return false;
            return !others.empty();
        }, "remove the other names of");
    }
    case Clause::What::remove:
        if (S_ISREG(info.st_mode)) done.removed.push_back(bytesAt(path));
        return as([&] { return ::unlink(path.c_str()) == 0; }, "remove");
    case Clause::What::runQuor: {
        const Outcome theirs = storeAs(data, path, clause.as);
        if (!theirs.stored) {
            ADD_FAILURE() << "the run of uid " << clause.as << " that a mend asks for is refused: " << theirs.said;
            return false;
        }
        done.storedBy.push_back(theirs.said);
        return true;
    }
    case Clause::What::elsewhere: done.elsewhere = true; return true;
    }
    return false;
}

}  // namespace quor::testing::mends
