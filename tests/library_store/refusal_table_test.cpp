// Every refusal of the store over the product of what can stand under a library's names
// (refusal_model.h): each name, the working directory too, alone and in pairs (sampled with a
// fixed seed where the product is large), x who runs quor x the step. Each row either stores
// with the number worked out by hand, or is refused with every file as it was and the line
// the model gives; the test then reads the mends in that line, does what each says first, as
// the user who ran quor or as the owner it names, and the next store must store, with the
// number the files then give, every record of the library still in it or in a file a mend
// moved. Rows run as users in forked children that take the user's uid, split by step and
// runner so that they run side by side.
#include <gtest/gtest.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "library_store/sentence_library.h"
#include "library_store/refusal_model.h"
#include "library_store/stores_as_users.h"
#include "support/guarded_child.h"
#include "support/store_fixtures.h"
#include "support/temp_dir.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;
using namespace quor::testing::refusals;

// The bytes each name holds where it stands as a regular file: the step's, or what a plant of
// it holds where the step has none.
std::string bytesOf(Step step, Role role, Kind kind) {
    if (kind == Kind::usersText) return "mine";
    switch (role) {
    case Role::library:
        return step == Step::ordinary ? twoRecords : step == Step::restart ? older : step == Step::finishing ? appended : "";
    case Role::count: return step == Step::ordinary ? "2" : step == Step::first ? "0" : "1000";
    case Role::countText: return "7";
    case Role::lock: return "";
    case Role::restartText: return hw;
    case Role::intent: return intent1001;
    case Role::nameAside: return "mine";
    }
    return "";
}

std::string describe(const Row& row) {
    static const char* const steps[] = {"an ordinary store", "a first store", "a restart", "a finishing"};
    static const char* const runners[] = {"as root", "as a user in a folder of theirs", "as a user in root's folder",
                                          "as a user in a sticky folder", "as the owner of a sticky folder",
                                          "as root on a read-only file system"};
    static const char* const kinds[] = {"file", "file of the user's text", "directory", "symbolic link", "fifo",
                                        "file with a second name", "nothing"};
    std::string said = std::string(steps[static_cast<int>(row.step)]) + " " + runners[static_cast<int>(row.runner)];
    for (const Plant& plant : row.plants) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(plant.mode));
        said += "; " + nameOf(plant.role) + ": " + kinds[static_cast<int>(plant.kind)] +
                (plant.kind == Kind::regular || plant.kind == Kind::usersText ? std::string(" of mode ") + mode : "") +
                (plant.others ? " of the other user" : "");
    }
    if (row.folderMode) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(*row.folderMode));
        said += std::string("; the working directory of mode ") + mode + (row.othersFolder ? ", the other user's" : "");
    }
    return said;
}

void chownPath(const std::filesystem::path& path, uid_t owner) {
    ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0) << path;
}

// Lays out the row's files, owners and modes in `work`.
void layOut(const TempDir& dir, const std::filesystem::path& work, const Row& row) {
    const auto stands = standingsOf(row);
    for (std::size_t r = 0; r < roleCount; ++r) {
        const Role role = static_cast<Role>(r);
        const Standing& s = stands[r];
        const std::filesystem::path path = work / nameOf(role);
        switch (s.kind) {
        case Kind::absent: continue;
        case Kind::regular:
        case Kind::usersText:
        case Kind::secondName:
            std::ofstream(path, std::ios::binary) << bytesOf(row.step, role, s.kind);
            if (s.kind == Kind::secondName) std::filesystem::create_hard_link(path, dir.path() / ("second " + nameOf(role)));
            break;
        case Kind::directory: std::filesystem::create_directory(path); break;
        case Kind::symbolicLink: std::filesystem::create_symlink(dir.path() / "elsewhere", path); break;
        case Kind::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        }
        chownPath(path, s.owner);
        if (regular(s.kind)) {
            ASSERT_EQ(::chmod(path.c_str(), s.mode), 0);
        }
    }
    const Folder folder = folderOf(row);
    chownPath(work, folder.owner);
    ASSERT_EQ(::chmod(work.c_str(), folder.mode), 0);
}

Outcome storeFor(const std::filesystem::path& data, const std::filesystem::path& work, Runner runner) {
    if (runner == Runner::readOnly) return storeInAChild(data, work, [&] { return mountReadOnly(work); });
    return storeAs(data, work, runnerOf(runner));
}

// Every regular file under the folder, read whole.
std::string everyFileIn(const std::filesystem::path& folder) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!std::filesystem::is_regular_file(entry.symlink_status())) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        all += std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto status = entry.symlink_status();
        std::string bytes = std::filesystem::is_symlink(status)     ? aLinkTo(std::filesystem::read_symlink(entry.path()))
                            : std::filesystem::is_directory(status) ? aDirectory
                            : std::filesystem::is_fifo(status)      ? aFifo
                                                                    : "";
        if (std::filesystem::is_regular_file(status)) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes = std::string(std::istreambuf_iterator<char>(in), {});
        }
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        files[entry.path().filename().string()] =
            bytes + " mode " + std::to_string(info.st_mode & 07777) + " uid " + std::to_string(info.st_uid);
    }
    return files;
}

// What a mend says to do first, as the test reads its words.
struct Action {
    enum class What { makeReadable, makeWritable, makeBoth, moveAway, oneName, newDirectory } what;
    std::filesystem::path path;  // the file or the working directory
    uid_t as = 0;
};

// The actions of the refusal's mends: each mend's first way, "it" being `it`.
std::vector<Action> actionsOf(const std::string& refusal, const std::string& it, uid_t runner) {
    std::vector<Action> actions;
    const auto first = refusal.find("; ");
    if (first == std::string::npos) {
        ADD_FAILURE() << "no mend in: " << refusal;
        return actions;
    }
    const auto pathOf = [&](const std::string& said) -> std::filesystem::path {
        if (said == "it") return it;
        if (said.starts_with("the working directory ")) return said.substr(22);
        return said;
    };
    std::string rest = refusal.substr(first + 2);
    while (!rest.empty()) {
        const auto end = rest.find("; ");
        const std::string mend = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end + 2);
        // The first way: up to ", or " or ", or, ".
        std::size_t or_ = mend.find(", or");
        while (or_ != std::string::npos && or_ + 4 < mend.size() && mend[or_ + 4] != ' ' && mend[or_ + 4] != ',')
            or_ = mend.find(", or", or_ + 1);
        const std::string way = mend.substr(0, or_);
        std::smatch m;
        static const std::regex elsewhere("(^|: )start quor in a directory (of your own|you may write|you may read and write)$");
        static const std::regex mode("^(?:quor keeps its sentence libraries in its working directory (.*): )?"
                                     "(?:ask its owner, uid ([0-9]+), to )?make (.+?) "
                                     "(readable and writable|readable|writable)(?:: quor keeps .*)?$");
        static const std::regex moveMine("^(?:if (.+) is a file of yours, move it|move (.+)) away$");
        static const std::regex moveTheirs("^ask its owner, uid ([0-9]+), to move (.+) away$");
        static const std::regex oneName("^(?:ask its owner, uid ([0-9]+), to )?give (.+) one name again"
                                        "(?:: replace it by a copy of itself)?$");
        if (std::regex_search(way, m, elsewhere)) {
            actions.push_back({Action::What::newDirectory, {}, runner});
        } else if (std::regex_match(way, m, mode)) {
            const std::filesystem::path path = m[1].matched ? std::filesystem::path(m[1].str()) : pathOf(m[3].str());
            const auto what = m[4] == "readable"   ? Action::What::makeReadable
                              : m[4] == "writable" ? Action::What::makeWritable
                                                   : Action::What::makeBoth;
            actions.push_back({what, m[1].matched && m[3] == "it" ? std::filesystem::path(m[1].str()) : path,
                               m[2].matched ? static_cast<uid_t>(std::stoul(m[2].str())) : runner});
        } else if (std::regex_match(way, m, moveMine)) {
            actions.push_back({Action::What::moveAway, pathOf(m[1].matched ? m[1].str() : m[2].str()), runner});
        } else if (std::regex_match(way, m, moveTheirs)) {
            actions.push_back({Action::What::moveAway, pathOf(m[2].str()), static_cast<uid_t>(std::stoul(m[1].str()))});
        } else if (std::regex_match(way, m, oneName)) {
            actions.push_back({Action::What::oneName, pathOf(m[2].str()),
                               m[1].matched ? static_cast<uid_t>(std::stoul(m[1].str())) : runner});
        } else {
            ADD_FAILURE() << "a mend the test cannot follow: " << way;
        }
    }
    return actions;
}

// Does the action as the one it is said to, and tells the row's model what it did.
void follow(const Action& action, const std::filesystem::path& work, Row& row, int& moved) {
    const std::filesystem::path path = action.path;
    const bool ofTheFolder = path == work;
    Plant* plant = nullptr;
    if (!ofTheFolder) {
        const std::string name = path.filename().string();
        auto found = std::find_if(row.plants.begin(), row.plants.end(), [&](const Plant& p) { return nameOf(p.role) == name; });
        if (found == row.plants.end()) {
            for (std::size_t r = 0; r < roleCount; ++r)
                if (nameOf(static_cast<Role>(r)) == name) row.plants.push_back({static_cast<Role>(r)});
            found = std::prev(row.plants.end());
        }
        plant = &*found;
    }
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0) << path;
    const bool byItsOwner = action.as == info.st_uid && action.as != runnerOf(row.runner);
    switch (action.what) {
    case Action::What::makeReadable:
    case Action::What::makeWritable:
    case Action::What::makeBoth: {
        // For this user, their own right; by an owner, everyone's.
        mode_t add = action.what == Action::What::makeReadable ? 0444 : action.what == Action::What::makeWritable ? 0222 : 0666;
        if (!byItsOwner) add &= 0700;
        if (ofTheFolder && add & 0222) add |= add >> 1 & 0111;  // a folder written is searched
        const mode_t mode = (info.st_mode & 07777) | add;
        ASSERT_TRUE(doAs(action.as, [&] { return ::chmod(path.c_str(), mode) == 0; })) << "chmod " << path;
        if (ofTheFolder) row.folderMode = mode;
        else plant->mode = mode;
        break;
    }
    case Action::What::moveAway: {
        const std::filesystem::path to = work / ("moved away " + std::to_string(++moved));
        ASSERT_TRUE(doAs(action.as, [&] { return ::rename(path.c_str(), to.c_str()) == 0; })) << "move " << path;
        plant->kind = Kind::absent;
        break;
    }
    case Action::What::oneName: {
        const std::filesystem::path copy = path.string() + ".copy";
        ASSERT_TRUE(doAs(action.as, [&] {
            std::error_code error;
            std::filesystem::copy_file(path, copy, error);
            return !error && ::chmod(copy.c_str(), info.st_mode & 07777) == 0 && ::rename(copy.c_str(), path.c_str()) == 0;
        })) << "copy " << path;
        plant->kind = Kind::regular;
        break;
    }
    case Action::What::newDirectory: break;
    }
}

// The row as the test runs it: laid out, stored, and, where refused, mended as its mends say.
void runRow(const Row& row) {
    SCOPED_TRACE(describe(row));
    const TempDir dir;
    const std::filesystem::path work = dir.work();
    const std::string w = work.lexically_normal().string();
    layOut(dir, work, row);
    if (::testing::Test::HasFatalFailure()) return;
    const Kind library = standingsOf(row)[static_cast<std::size_t>(Role::library)].kind;
    const std::string records =
        library == Kind::regular || library == Kind::secondName ? bytesOf(row.step, Role::library, library) : "";
    const auto before = filesIn(work);
    const std::vector<Found> found = causesOf(row);
    const Outcome outcome = storeFor(dir.data(), work, row.runner);
    if (found.empty()) {
        ASSERT_TRUE(outcome.stored) << outcome.said;
        EXPECT_EQ(outcome.said, std::to_string(plannedOf(row).number));
        return;
    }
    ASSERT_FALSE(outcome.stored) << "stored as " << outcome.said;
    EXPECT_EQ(outcome.said, refusalOf(row, found, w));
    // Nothing changed, but the lock file a refusal found under the lock leaves, empty.
    auto after = filesIn(work);
    if (!before.contains("quor00k.txt.lock")) after.erase("quor00k.txt.lock");
    EXPECT_EQ(after, before);
    // "It", where one cause is said, is what it is said of.
    const Found& one = found.front();
    const bool folderCause = one.why == Why::folderUnreadable || one.why == Why::folderBoth || one.why == Why::readOnly;
    const std::string it = one.name.empty() || folderCause ? w : w + "/" + one.name;
    Row mended = row;
    int moved = 0;
    bool elsewhere = false;
    for (const Action& action : actionsOf(outcome.said, it, runnerOf(row.runner))) {
        if (action.what == Action::What::newDirectory) elsewhere = true;
        else follow(action, work, mended, moved);
        if (::testing::Test::HasFatalFailure()) return;
    }
    if (elsewhere) {
        // A directory of the user's own, with nothing in it.
        const TempDir own;
        chownPath(own.work(), runnerOf(row.runner));
        const Outcome stored = storeFor(own.data(), own.work(), row.runner == Runner::readOnly ? Runner::root : row.runner);
        ASSERT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, "1");
        return;
    }
    SCOPED_TRACE("mended: " + describe(mended));
    ASSERT_EQ(causesOf(mended).size(), 0u) << "the mends leave in the way: " << refusalOf(mended, causesOf(mended), w);
    const Outcome stored = storeFor(dir.data(), work, row.runner);
    ASSERT_TRUE(stored.stored) << stored.said;
    EXPECT_EQ(stored.said, std::to_string(plannedOf(mended).number));
    // Every record the library held is in it, kept aside, or in a file a mend moved.
    EXPECT_NE(everyFileIn(work).find(records), std::string::npos) << "a record of the library is lost";
}

// The plants a runner meets: what stands under each name, its mode and whose it is.
std::vector<Plant> plantsOf(Runner runner) {
    const Role roles[] = {Role::library,     Role::count,  Role::countText, Role::lock,
                          Role::restartText, Role::intent, Role::nameAside};
    const bool shared = runner == Runner::stickyFolder || runner == Runner::stickyFolderOwner;
    const bool asAUser = runnerOf(runner) != 0;
    std::vector<Plant> plants;
    for (const Role role : roles) {
        const bool scratch = role == Role::restartText || role == Role::intent;
        for (const Kind kind : {Kind::directory, Kind::symbolicLink, Kind::fifo, Kind::secondName})
            plants.push_back({role, kind, 0644, shared});
        if (scratch) plants.push_back({role, Kind::usersText, 0644, shared});
        // The user's own notes under a restart's name, which they may not read.
        if (scratch && asAUser) plants.push_back({role, Kind::usersText, 0, false});
        if (shared) {
            for (const mode_t mode : {mode_t{0666}, mode_t{0644}, mode_t{0600}}) plants.push_back({role, Kind::regular, mode, true});
            plants.push_back({role, Kind::regular, 0, false});
        } else {
            for (const mode_t mode : {mode_t{0}, mode_t{0444}}) plants.push_back({role, Kind::regular, mode, false});
            if (asAUser) plants.push_back({role, Kind::regular, 0600, true});
        }
    }
    return plants;
}

// A working directory's own mode, for a user in a folder of theirs, or of the other user's.
struct FolderPlant {
    mode_t mode;
    bool others;
};
const FolderPlant folderPlants[] = {{0333, false}, {0555, false}, {0111, false}, {0755, true}, {0333, true}};

std::vector<Row> rowsOf(Step step, Runner runner, std::size_t pairs) {
    std::vector<Row> rows;
    const std::vector<Plant> plants = plantsOf(runner);
    const bool folders = runner == Runner::ownFolder;
    for (const Plant& plant : plants) rows.push_back({step, runner, {plant}, std::nullopt, false});
    if (folders)
        for (const FolderPlant& f : folderPlants) rows.push_back({step, runner, {}, f.mode, f.others});
    // Pairs over two names, or a name and the working directory, sampled the same each run.
    std::vector<Row> every;
    for (std::size_t i = 0; i < plants.size(); ++i) {
        for (std::size_t j = i + 1; j < plants.size(); ++j)
            if (plants[i].role != plants[j].role) every.push_back({step, runner, {plants[i], plants[j]}, std::nullopt, false});
        if (folders)
            for (const FolderPlant& f : folderPlants) every.push_back({step, runner, {plants[i]}, f.mode, f.others});
    }
    std::mt19937 seeded(94 + static_cast<unsigned>(step) * 10 + static_cast<unsigned>(runner));
    std::shuffle(every.begin(), every.end(), seeded);
    every.resize(std::min(every.size(), pairs));
    rows.insert(rows.end(), every.begin(), every.end());
    return rows;
}

void runRows(Step step, Runner runner, std::size_t pairs = 40) {
    for (const Row& row : rowsOf(step, runner, pairs)) {
        runRow(row);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(RefusalTable, AnOrdinaryStoreAsRoot) { runRows(Step::ordinary, Runner::root); }
TEST(RefusalTable, AnOrdinaryStoreAsAUser) { runRows(Step::ordinary, Runner::ownFolder); }
TEST(RefusalTable, AnOrdinaryStoreInRootsFolder) { runRows(Step::ordinary, Runner::rootsFolder, 20); }
TEST(RefusalTable, AnOrdinaryStoreInAStickyFolder) { runRows(Step::ordinary, Runner::stickyFolder); }
TEST(RefusalTable, AnOrdinaryStoreAsTheOwnerOfAStickyFolder) { runRows(Step::ordinary, Runner::stickyFolderOwner); }
TEST(RefusalTable, AFirstStoreAsAUser) { runRows(Step::first, Runner::ownFolder); }
TEST(RefusalTable, AFirstStoreInAStickyFolder) { runRows(Step::first, Runner::stickyFolder); }
TEST(RefusalTable, ARestartAsRoot) { runRows(Step::restart, Runner::root); }
TEST(RefusalTable, ARestartAsAUser) { runRows(Step::restart, Runner::ownFolder); }
TEST(RefusalTable, ARestartInAStickyFolder) { runRows(Step::restart, Runner::stickyFolder); }
TEST(RefusalTable, ARestartAsTheOwnerOfAStickyFolder) { runRows(Step::restart, Runner::stickyFolderOwner); }
TEST(RefusalTable, FinishingAStoppedRestartAsRoot) { runRows(Step::finishing, Runner::root); }
TEST(RefusalTable, FinishingAStoppedRestartAsAUser) { runRows(Step::finishing, Runner::ownFolder); }
TEST(RefusalTable, FinishingAStoppedRestartInAStickyFolder) { runRows(Step::finishing, Runner::stickyFolder); }
TEST(RefusalTable, FinishingAStoppedRestartAsTheOwnerOfAStickyFolder) {
    runRows(Step::finishing, Runner::stickyFolderOwner);
}
TEST(RefusalTable, EveryStepOnAReadOnlyFileSystem) {
    if (!mayMountReadOnly()) GTEST_SKIP() << "this machine lets no test mount a folder read-only";
    for (const Step step : {Step::ordinary, Step::first, Step::restart, Step::finishing}) runRows(step, Runner::readOnly, 5);
}

}  // namespace
}  // namespace quor::library_store
