// Refusals judged by what follows them, over random situations (random_situations.h): a store
// is made as the situation's runner; where it is refused, every file stays as it was, and the
// test's own follower (mend_follower.h) does what the refusal's mends say, once with the first
// way of each, once with the second way where a mend has one, and once staying in the working
// directory wherever a mend allows it, each from the situation laid out anew. Then the next
// store must store: in a directory of the user's own where a way says to start quor there,
// else in the working directory, with the number a mend said, its record numbered once, and
// every record runs of quor left, and every file of a user's, still in some file. A fixed
// sample runs here, with the situations longer runs found, each kept as it was drawn; QUOR_SOAK_SEED and QUOR_SOAK_SECONDS run any seed for as long as asked
// (tests/library_store/refusal_soak.sh), and a failure says the seed and the situation.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "library_store/mend_follower.h"
#include "library_store/random_situations.h"
#include "library_store/stores_as_users.h"
#include "platform/time/time_units.h"
#include "support/file_faults.h"
#include "support/lock_refusals.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;
using namespace quor::testing::situations;

// Every name in the working directory with what stands there, its mode and owner.
std::map<std::string, std::string> standing(const std::filesystem::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        const std::string bytes = S_ISREG(info.st_mode) ? mends::bytesAt(entry.path()) : "";
        found[entry.path().filename().string()] =
            bytes + " mode " + std::to_string(info.st_mode) + " uid " + std::to_string(info.st_uid) + " links " +
            std::to_string(info.st_nlink);
    }
    return found;
}

// Every regular file's bytes under the test's folder.
std::string everyFileUnder(const std::filesystem::path& top) {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
        if (std::filesystem::is_regular_file(entry.symlink_status())) all += mends::bytesAt(entry.path()) + "\n----\n";
    return all;
}

// The lock file held, as another run holds it, where the situation says so: -1 where none is.
int lockHeldFor(const TempDir& dir, const Situation& s) {
    if (s.edge != Edge::lockHeld) return -1;
    const int fd = ::open((dir.work() / "quor00k.txt.lock").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// The situation's store. Where another run holds the lock, this process holds it until the store
// finds it held (asks for it, or asks whether a run holds it), or ends. The store's child lets it
// go itself, through the descriptor it shares with this process: a thread started here before the
// fork could leave the child's allocator locked.
Outcome storeFor(const TempDir& dir, const Situation& s) {
    const uid_t uid = uidOf(s.runner);
    const auto work = dir.work();
    const auto enter = [&] { return (!readOnly(s) || mountReadOnly(work)) && (uid == 0 || become(uid)); };
    const int held = lockHeldFor(dir, s);
    if (held < 0) return readOnly(s) ? storeInAChild(dir.data(), work, enter) : storeAs(dir.data(), work, uid);
    const Outcome outcome = outcomeInAChild([&] {
        if (!enter()) ::_exit(2);
        int found[2];
        if (::pipe(found) != 0) ::_exit(4);
        std::thread([from = found[0], held] {
            char byte = 0;
            (void)!::read(from, &byte, 1);
            ::syscall(SYS_flock, held, LOCK_UN);  // past this program's own flock, which counts
        }).detach();
        tellLockRefusalsTo(found[1]);
        bool told = false;
        const FileCallFaults asking(AtFileCall::pausingAtEach({"open", "locks"}, [&] {
            if (!std::exchange(told, true)) (void)!::write(found[1], "h", 1);
        }));
        return storeHere(dir.data(), work);
    });
    ::close(held);
    return outcome;
}

// The store said `number`: its record is the last of a library file, and numbered once there.
void expectStoredOnce(const std::filesystem::path& work, const std::string& number) {
    const std::string stored = record("x", std::stoll(number));
    const std::string numbered = "\n0\n0\n0\n" + number + "\n";
    int found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(work)) {
        const std::string name = entry.path().filename().string();
        if (!std::filesystem::is_regular_file(entry.symlink_status()) || !name.starts_with("quor00k.") ||
            !name.ends_with(".txt"))
            continue;
        const std::string bytes = mends::bytesAt(entry.path());
        if (!bytes.ends_with(stored)) continue;
        ++found;
        std::size_t times = 0;
        for (auto at = bytes.find(numbered); at != std::string::npos; at = bytes.find(numbered, at + 1)) ++times;
        EXPECT_EQ(times, 1u) << name << " numbers a record " << number << " twice";
    }
    EXPECT_EQ(found, 1) << "no library ends with the record stored as " << number;
}

// Nothing of what runs left, nor of a user's files, is lost.
void expectNothingLost(const TempDir& dir, const std::vector<std::string>& libraries,
                       const std::vector<std::string>& theirs, const mends::Done& done) {
    const std::string all = everyFileUnder(dir.path());
    for (const std::string& kept : libraries) EXPECT_NE(all.find(kept), std::string::npos) << "a record is lost";
    for (const std::string& text : theirs) {
        const bool removedAsAsked = std::find(done.removed.begin(), done.removed.end(), text) != done.removed.end();
        if (!removedAsAsked) {
            EXPECT_NE(all.find(text), std::string::npos) << "a user's file is lost: " << text;
        }
    }
}

// Whether `then` refuses only for a number that leaves none in a file that `first` said may
// not be read, so that nobody could tell the number before.
bool hiddenInAnUnreadFile(const std::string& first, const std::string& then) {
    const auto holds = then.find(" holds the record number ");
    if (holds == std::string::npos || then.find("; ") != std::string::npos || then.starts_with("cannot ")) return false;
    const std::string file = then.substr(0, holds);
    for (const std::string unread : {" may not be read (", " may not be read or written (", ": it may not be read ("})
        if (first.find(file + unread) != std::string::npos) return true;
    return false;
}

// Whether the user, not root, may search the folder, as its mode gives it to them, their
// group the user database's (nogroup for nobody, the runner).
bool searchableBy(const std::filesystem::path& folder, uid_t uid) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    const mode_t bit = info.st_uid == uid ? 0100 : info.st_gid == groupOf(uid) ? 0010 : 0001;
    return (info.st_mode & bit) != 0;
}

// Which way of each mend a round follows.
enum class Choice { first, second, staying };

std::vector<mends::Way> chosen(const std::vector<mends::Mend>& said, Choice choice) {
    std::vector<mends::Way> ways;
    for (const mends::Mend& mend : said) {
        if (mend.ways.empty()) continue;
        std::size_t way = choice == Choice::second && mend.ways.size() > 1 ? 1 : 0;
        if (choice == Choice::staying)
            for (std::size_t w = 0; w < mend.ways.size(); ++w)
                if (mend.ways[w].front().what != mends::Clause::What::elsewhere) {
                    way = w;
                    break;
                }
        ways.push_back(mend.ways[way]);
    }
    return ways;
}

// One round: the situation laid out anew, refused, mended as `choice` picks, stored.
void runRound(const Situation& s, Choice choice, std::set<std::vector<std::string>>& roundsRun) {
    const TempDir dir;
    std::vector<std::string> theirs;
    layOut(dir, s, theirs);
    if (::testing::Test::HasFailure()) return;
    const std::vector<std::string> libraries = librariesLeft(dir, s.left);
    const auto before = standing(dir.work());
    const Outcome first = storeFor(dir, s);
    if (first.stored) {
        expectStoredOnce(dir.work(), first.said);
        expectNothingLost(dir, libraries, theirs, {});
        return;
    }
    SCOPED_TRACE("refused: " + first.said);
    auto after = standing(dir.work());
    if (!before.contains("quor00k.txt.lock")) after.erase("quor00k.txt.lock");
    EXPECT_EQ(after, before) << "a refused store changed the files";
    const uid_t runner = uidOf(s.runner);
    const std::vector<mends::Mend> said = mends::mendsOf(first.said, runner);
    mends::expectTheShutOutNamed(first.said, said);
    if (::testing::Test::HasFailure()) return;
    // What stands under the names of a folder the runner may not search is known only once
    // they may: its causes are said then.
    const bool folderUnsearched = runner != 0 && !searchableBy(dir.work(), runner);
    const std::vector<mends::Way> ways = chosen(said, choice);
    // A round that does what another did is not run twice.
    std::vector<std::string> key;
    for (const mends::Way& way : ways)
        for (const mends::Clause& c : way) key.push_back(std::to_string(static_cast<int>(c.what)) + c.path.string());
    if (!roundsRun.insert(key).second) return;
    mends::Done done;
    int moved = 0;
    // Does the ways chosen; false where the user stored elsewhere, or a clause failed.
    const auto follow = [&](const std::vector<mends::Way>& chosenWays) {
        // Where one way is to start quor elsewhere, the user does that and nothing else.
        const auto elsewhere = [](const mends::Way& way) { return way.front().what == mends::Clause::What::elsewhere; };
        if (std::any_of(chosenWays.begin(), chosenWays.end(), elsewhere)) {
            const TempDir mine;
            own(mine.work(), runner);
            const Outcome stored = storeAs(mine.data(), mine.work(), runner);
            EXPECT_TRUE(stored.stored) << "in a directory of the user's own: " << stored.said;
            EXPECT_EQ(stored.said, "1");
            return false;
        }
        for (const mends::Way& way : chosenWays)
            for (const mends::Clause& clause : way) {
                // Root may do whatever a mend asks of another: asked of them, it is sent astray.
                if (runner == 0 && clause.as != 0) {
                    ADD_FAILURE() << "root is told to ask uid " << clause.as << " for what root may do itself";
                    return false;
                }
                if (!mends::doClause(clause, dir.path(), dir.work(), dir.data(), done, moved)) return false;
            }
        return true;
    };
    if (!follow(ways)) return;
    Outcome stored = storeAs(dir.data(), dir.work(), runner);
    // What a file that may not be read holds is known only once it is read: a number there
    // that leaves none is said then, and its own mend lets the store store. So is what stands
    // in a folder the runner may not search, once they may: each is one more round.
    std::string refusedBefore = first.said;
    for (bool unsearched = folderUnsearched;
         !stored.stored && (std::exchange(unsearched, false) || hiddenInAnUnreadFile(refusedBefore, stored.said));) {
        SCOPED_TRACE("refused again: " + stored.said);
        const std::vector<mends::Mend> then = mends::mendsOf(stored.said, runner);
        mends::expectTheShutOutNamed(stored.said, then);
        if (!follow(chosen(then, choice))) return;
        refusedBefore = stored.said;
        stored = storeAs(dir.data(), dir.work(), runner);
    }
    ASSERT_TRUE(stored.stored) << "once mended: " << stored.said;
    for (const mends::Mend& mend : said)
        if (mend.numbers) {
            EXPECT_EQ(stored.said, std::to_string(*mend.numbers)) << mend.said;
        }
    expectStoredOnce(dir.work(), stored.said);
    expectNothingLost(dir, libraries, theirs, done);
}

// Every round of the situation, failures said with where it came from (its seed) and the situation.
void runSituation(const Situation& s, const std::string& from) {
    SCOPED_TRACE(from + ": " + describe(s));
    std::set<std::vector<std::string>> roundsRun;
    for (const Choice choice : {Choice::first, Choice::second, Choice::staying}) {
        runRound(s, choice, roundsRun);
        if (::testing::Test::HasFailure()) return;
    }
}

// `count` situations from the seed, for the runner, or each runner in turn.
void runSample(unsigned seed, int count, std::optional<Runner> runner, bool readOnlyMounts) {
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        const Situation s = randomSituation(random, runner.value_or(static_cast<Runner>(i % runnerCount)), readOnlyMounts);
        runSituation(s, "seed " + std::to_string(seed));
        if (::testing::Test::HasFailure()) return;
    }
}

// The fixed sample, one runner a test so that they run side by side.
constexpr int sampleSize = 40;

void runFixedSample(Runner runner) {
    const bool readOnlyMounts = mayMountReadOnly();
    if (!readOnlyMounts) std::printf("this machine lets no test mount a folder read-only: no situation has one\n");
    runSample(98 + static_cast<unsigned>(runner), sampleSize, runner, readOnlyMounts);
}

TEST(RefusalOutcomes, RunByRoot) { runFixedSample(Runner::root); }
TEST(RefusalOutcomes, RunByAUserInAFolderOfTheirOwn) { runFixedSample(Runner::ownFolder); }
TEST(RefusalOutcomes, RunByAUserInRootsFolder) { runFixedSample(Runner::rootsFolder); }
TEST(RefusalOutcomes, RunByAUserInAStickyFolderOfRoots) { runFixedSample(Runner::stickyFolder); }
TEST(RefusalOutcomes, RunByTheOwnerOfAStickyFolder) { runFixedSample(Runner::stickyFolderOwner); }

// Situations longer runs of the random sample found, kept as they were drawn, and the like of
// one that its mend had to cover too: each was refused again after one round of mends by the
// store as it was, or as it was half mended.
struct FoundSituation {
    const char* name;
    Situation situation;
};

const FoundSituation onceRefusedTwice[] = {
    // Another user's restart stopped with its text in place, the library root's: their run
    // cannot move it, nor has to; the library is root's to make writable.
    {"AnotherUsersRestartInALibraryOfRoots",
     {Runner::stickyFolder, Left::textPlaced, true,
      {{6, Kind::secondName, 0644, Whose::runner}, {0, Kind::owner, 0644, Whose::root},
       {3, Kind::fifo, 0644, Whose::other}, {2, Kind::secondName, 0644, Whose::runner}}}},
    // Root's restart stopped with its text in place, in a sticky folder of another user's whose
    // library it is: once they move it, root's run makes the library root's, to move too.
    {"RootsRestartInALibraryOfAnothers",
     {Runner::rootsFolder, Left::textPlaced, true,
      {{2, Kind::mode, 0200, Whose::root}, {folderTarget, Kind::folderSticky, 0, Whose::other},
       {3, Kind::mode, 0, Whose::other}, {5, Kind::owner, 0644, Whose::root}}}},
    // Another user's restart stopped with its text in place, their notes where it writes its
    // new text, which this user may not read: their run leaves them there, in this user's way.
    {"AnotherUsersNotesWhereTheirRunLeavesThem",
     {Runner::stickyFolder, Left::textPlaced, true, {{4, Kind::usersText, 0640, Whose::other}}}},
    // Another user's restart stopped after its count, their notes where it writes its new text,
    // which this user may not read: their run would refuse them, so they go first.
    {"AnotherUsersNotesInTheWayOfTheirRun",
     {Runner::stickyFolder, Left::countPut, true,
      {{2, Kind::usersText, 0444, Whose::runner}, {3, Kind::fifo, 0644, Whose::runner},
       {4, Kind::usersText, 0600, Whose::other}}}},
    // A restart stopped with its text in place, whose record is another user's: the text is
    // this user's, which their run may not append to; moved away, it has their run put the
    // restart's text again, where a fifo of root's stands.
    {"AnotherUsersRestartOnceTheTextIsMovedAway",
     {Runner::stickyFolder, Left::textPlaced, false,
      {{5, Kind::mode, 0666, Whose::other}, {4, Kind::fifo, 0644, Whose::root}}}},
    // Another user's restart stopped with its text in place, in a sticky folder of this
    // user's, who moves their library away: the restart's text is put again, where a
    // directory of this user's stands.
    {"ARestartOnceTheLibraryIsMovedAway",
     {Runner::stickyFolderOwner, Left::textPlaced, true,
      {{4, Kind::directory, 0644, Whose::runner}, {folderTarget, Kind::folderSticky, 0, Whose::runner},
       {1, Kind::usersText, 0, Whose::other}}}},
    // Another user's text that may not be read under the restart's new text, beside a library
    // that may not be read either: whether the store restarts, and so must write there, is
    // not known until it is read.
    {"AnUnreadTextWhereARestartMayWrite",
     {Runner::ownFolder, Left::aboutToRestart, true,
      {{2, Kind::directory, 0644, Whose::runner}, {1, Kind::directory, 0644, Whose::root},
       {4, Kind::mode, 0640, Whose::other}, {0, Kind::mode, 0640, Whose::other}}}},
    // A restart stopped with the library kept aside, another user's text that may not be read
    // under the restart's new text, and a record with a second name: whether the restart is
    // to be finished, which replaces the record, is not known until the text is read.
    {"AnUnreadTextBesideARestartToFinish",
     {Runner::ownFolder, Left::keptAside, false,
      {{4, Kind::mode, 0, Whose::other}, {5, Kind::secondName, 0644, Whose::root}}}},
    // A count at the limit beside another user's restart stopped before its append, the user's
    // fifo where a restart writes its record: once the count is moved, the next store restarts,
    // so what a restart needs is asked at once.
    {"ACountAtTheLimitHidingARestart",
     {Runner::ownFolder, Left::restartWritten, true,
      {{5, Kind::fifo, 0644, Whose::runner}, {0, Kind::mode, 0444, Whose::runner},
       {2, Kind::directory, 0644, Whose::runner}},
      Edge::countAtLimit}},
    // Another user's count with a second name in a folder of the user's whose mode keeps both
    // from writing it: once the user makes it writable, they may copy the count, and its owner
    // may not.
    {"AnothersSecondNameInAFolderTheUserMakesWritable",
     {Runner::ownFolder, Left::twoRecords, true,
      {{1, Kind::secondName, 0644, Whose::other}, {6, Kind::mode, 0, Whose::other},
       {folderTarget, Kind::folderMode, 0111, Whose::runner}}}},
    // Another user's restart stopped after its append, their lock file a link, in a folder
    // of root's whose group, the runner's, alone may write it: the folder's mode is mended
    // first, or the other user cannot move the link away.
    {"AnothersLinkInAFolderOnlyTheRunnersGroupWrites",
     {Runner::stickyFolder, Left::appended, true,
      {{3, Kind::symbolicLink, 0644, Whose::other}, {folderTarget, Kind::folderMode, 0775, Whose::root, true}}}},
    // Another user's count and directory in the same folder: no restart of theirs asks for the
    // folder's mend, the refusal does, judged with their rights.
    {"AnothersFilesInAFolderOnlyTheRunnersGroupWrites",
     {Runner::stickyFolder, Left::twoRecords, true,
      {{2, Kind::directory, 0644, Whose::other}, {folderTarget, Kind::folderMode, 0775, Whose::root, true}}}},
    // Another user's restart stopped after its append, its record theirs but of a mode that
    // keeps them from reading it: their run is refused until they make it readable.
    {"AnotherUsersRecordTheyMayNotRead",
     {Runner::stickyFolder, Left::appended, false,
      {{6, Kind::mode, 0640, Whose::root, true}, {5, Kind::mode, 0060, Whose::other, true},
       {folderTarget, Kind::folderMode, 0555, Whose::other, true}},
      Edge::tornRecord}},
    // A count below 0 of another user's in a sticky folder of root's: only they may move it.
    {"ANumberInAnothersCountInAStickyFolder",
     {Runner::ownFolder, Left::twoRecords, true, {{folderTarget, Kind::folderSticky, 0, Whose::root}},
      Edge::countBelowZero}},
    // A count below 0 of root's in a sticky folder, beside another user's symbolic link where the
    // count's new text goes: each owner moves their own.
    {"ANumberInRootsCountBesideAnothersLink",
     {Runner::stickyFolder, Left::countPut, false,
      {{2, Kind::symbolicLink, 0644, Whose::other, true}, {6, Kind::directory, 0644, Whose::other, true},
       {5, Kind::secondName, 0644, Whose::runner}, {1, Kind::owner, 0644, Whose::root}},
      Edge::countBelowZero}},
    // A record at the limit in the restart's text put in place: moved away, it leaves the
    // restart to finish, where another user's text stands under the restart's new text.
    {"ARecordAtTheLimitHidingARestart",
     {Runner::rootsFolder, Left::textPlaced, true, {{4, Kind::usersText, 0640, Whose::other, true}},
      Edge::libraryAtLimit}},
    // The same, the library kept aside another user's text this user may not read: whether
    // the restart is to be finished is not known until it is read.
    {"ARecordAtTheLimitHidingARestartNotKnown",
     {Runner::stickyFolder, Left::textPlaced, false,
      {{6, Kind::usersText, 0600, Whose::other}, {3, Kind::owner, 0644, Whose::runner}}, Edge::libraryAtLimit}},
    // A record at the limit beside a count that may not be read: the number the count gives
    // the next store is not known, so the count goes with the library.
    {"ARecordAtTheLimitBesideAnUnreadCount",
     {Runner::ownFolder, Left::twoRecords, false, {{1, Kind::mode, 0200, Whose::runner}}, Edge::libraryAtLimit}},
    // A count below 0 beside a library that may not be read: the number of the next record,
    // after the library's largest, is not known, so no number is said.
    {"ACountBelowZeroBesideAnUnreadLibrary",
     {Runner::ownFolder, Left::twoRecords, false, {{0, Kind::mode, 0, Whose::runner}}, Edge::countBelowZero}},
    // A count below 0 of the user's in the way of another user's restart to finish: the mend
    // that moves it away for their run moves the number too, asked once.
    {"ACountBelowZeroInTheWayOfAnothersRun",
     {Runner::stickyFolder, Left::textPlaced, false,
      {{6, Kind::owner, 0644, Whose::other}, {5, Kind::owner, 0644, Whose::other, true},
       {1, Kind::usersText, 0600, Whose::runner}},
      Edge::countBelowZero}},
    // A record at the limit beside a count that root is asked to move away: the next store
    // starts the library afresh, not after the count's number.
    {"ARecordAtTheLimitBesideACountRootMoves",
     {Runner::stickyFolder, Left::aboutToRestart, false,
      {{1, Kind::mode, 0666, Whose::root}, {6, Kind::directory, 0644, Whose::root}}, Edge::libraryAtLimit}},
    // A record at the limit in another user's library, which they are asked to move away with
    // their count: the number's own mend asks no second move.
    {"ARecordAtTheLimitInALibraryItsOwnerMoves",
     {Runner::stickyFolderOwner, Left::keptAside, true,
      {{1, Kind::usersText, 0604, Whose::other, true}, {5, Kind::fifo, 0644, Whose::root, true}},
      Edge::libraryAtLimit}},
    // A count past the limit beside another user's library, which they are asked to move away:
    // the next store starts the library afresh, not after that library's largest.
    {"ACountPastTheLimitBesideALibraryItsOwnerMoves",
     {Runner::stickyFolder, Left::appended, false,
      {{5, Kind::usersText, 0060, Whose::root, true}, {0, Kind::owner, 0644, Whose::other}}, Edge::countPastLimit}},
    // A record at the limit, said alone with its mend after a colon, which root moves.
    {"ARecordAtTheLimitSaidAlone",
     {Runner::root, Left::appended, true, {{folderTarget, Kind::folderMode, 0555, Whose::runner}},
      Edge::libraryAtLimit}},
    // Another user's restart stopped with its text in place, its record of intent and the
    // library kept aside (root's) both unread: once the record is read, the library aside must
    // be too, to tell whether the restart is to be finished.
    {"AnUnreadRecordBesideTheRestartsTextInPlace",
     {Runner::ownFolder, Left::textPlaced, true,
      {{6, Kind::mode, 0600, Whose::root}, {5, Kind::mode, 0, Whose::runner}}}},
    // The same in a sticky folder, where a mend has the other user move the library (the
    // restart's text) away: the restart's text is then put again, where a fifo of root's stands.
    {"AnUnreadRecordOnceTheTextIsMovedAway",
     {Runner::stickyFolder, Left::textPlaced, true,
      {{6, Kind::mode, 0600, Whose::root}, {5, Kind::mode, 0, Whose::runner}, {4, Kind::fifo, 0644, Whose::root}}}},
    // A record of intent that may not be read beside a link in the library's place: once the
    // link is moved away, the library kept aside tells a restart to finish, which puts its text
    // where another user's fifo stands, said at once.
    {"AnUnreadRecordBesideALinkInTheLibrarysPlace",
     {Runner::rootsFolder, Left::textPlaced, false,
      {{5, Kind::mode, 0, Whose::root}, {0, Kind::symbolicLink, 0200, Whose::root, true},
       {4, Kind::fifo, 0200, Whose::other, true}}}},
    // A restart stopped with its text in place, where a directory of root's now stands, the
    // library kept aside root's and unread, the count another user's fifo.
    {"ADirectoryInPlaceOfTheRestartsTextBesideAnUnreadLibraryAside",
     {Runner::stickyFolderOwner, Left::textPlaced, false,
      {{6, Kind::mode, 0, Whose::root}, {5, Kind::mode, 0640, Whose::root}, {0, Kind::directory, 0600, Whose::root},
       {1, Kind::fifo, 0666, Whose::other}}}},
    // Another user's restart stopped with its files written, in a folder of theirs in the
    // runner's group, the name aside the runner's and unread.
    {"AnothersRestartWrittenBesideANameAsideThatMayNotBeRead",
     {Runner::stickyFolderOwner, Left::restartWritten, true,
      {{folderTarget, Kind::folderOwner, 0757, Whose::other, true}, {2, Kind::directory, 0, Whose::root, true},
       {6, Kind::mode, 0200, Whose::runner}, {5, Kind::owner, 0444, Whose::runner}}}},
    // A restart stopped with the library kept aside, another user's text under its new text,
    // its record root's and unread, a record at the limit in the library.
    {"ARecordAtTheLimitBesideAnUnreadRecordOfARestart",
     {Runner::ownFolder, Left::keptAside, false,
      {{4, Kind::usersText, 0640, Whose::other}, {5, Kind::mode, 0, Whose::root}}, Edge::libraryAtLimit}},
    // Another user's restart stopped after its append, in a folder of root's the user may only
    // search, a record at the limit in the library: the folder's causes take nothing away.
    {"ARecordAtTheLimitInAFolderThatMayNotBeReadOrWritten",
     {Runner::ownFolder, Left::appended, true,
      {{folderTarget, Kind::folderMode, 0111, Whose::root}, {6, Kind::mode, 0604, Whose::other, true},
       {5, Kind::secondName, 0444, Whose::runner}},
      Edge::libraryAtLimit}},
    // A restart stopped with the library kept aside, root's library and count's new text with
    // second names, root's link under the restart's new text.
    {"RootsLinksBesideARestartKeptAside",
     {Runner::stickyFolder, Left::keptAside, false,
      {{2, Kind::secondName, 0, Whose::root}, {0, Kind::secondName, 0200, Whose::root, true},
       {4, Kind::symbolicLink, 0, Whose::root}}}},
    // A restart stopped with the library kept aside, its new text root's, its record a text of
    // the user's.
    {"RootsNewTextBesideTheUsersTextUnderTheRecord",
     {Runner::stickyFolder, Left::keptAside, false,
      {{4, Kind::owner, 0200, Whose::root}, {5, Kind::usersText, 0600, Whose::runner}}}},
    // A library about to restart in a folder of root's the user may only search, another user's
    // count with a second name, past the limit.
    {"AnothersCountPastTheLimitWithASecondName",
     {Runner::ownFolder, Left::aboutToRestart, false,
      {{folderTarget, Kind::folderMode, 0111, Whose::root}, {5, Kind::symbolicLink, 0, Whose::runner},
       {1, Kind::secondName, 0, Whose::other}},
      Edge::countPastLimit}},
    // A restart stopped with its files written, in a folder of root's that may not be written,
    // another user's record with a second name, the count below 0.
    {"ACountBelowZeroBesideAnothersRecordWithASecondName",
     {Runner::stickyFolder, Left::restartWritten, false,
      {{5, Kind::secondName, 0200, Whose::other, true}, {folderTarget, Kind::folderMode, 0555, Whose::root},
       {6, Kind::secondName, 0600, Whose::other}, {4, Kind::mode, 0600, Whose::runner}},
      Edge::countBelowZero}},
    // A library about to restart in a folder of another's that the owner of the sticky bit may
    // only search, root's link where the count's new text goes, the count below 0.
    {"ACountBelowZeroBesideALinkInAFolderThatMayOnlyBeSearched",
     {Runner::stickyFolderOwner, Left::aboutToRestart, false,
      {{2, Kind::symbolicLink, 0600, Whose::root, true}, {folderTarget, Kind::folderMode, 0111, Whose::other},
       {4, Kind::mode, 0600, Whose::root}},
      Edge::countBelowZero}},
    // Another user's restart stopped after its count, in a sticky folder of theirs of root's
    // folder, the library this user's and unread by them, their count past the limit.
    {"AnothersCountPastTheLimitBesideALibraryTheyMayNotRead",
     {Runner::rootsFolder, Left::countPut, true,
      {{folderTarget, Kind::folderSticky, 0, Whose::other}, {0, Kind::mode, 0600, Whose::runner}},
      Edge::countPastLimit}},
    // Another user's restart stopped after its count, past the limit, the library root's and
    // its new text root's of a mode the runner's group may not read.
    {"AnothersCountPastTheLimitBesideRootsLibrary",
     {Runner::stickyFolder, Left::countPut, true,
      {{3, Kind::owner, 0640, Whose::runner, true}, {0, Kind::owner, 0444, Whose::root},
       {4, Kind::mode, 0604, Whose::root, true}},
      Edge::countPastLimit}},
    // Another user's restart stopped after its count, their count and new text unread, the
    // library, holding their question, this user's, which only they may move in the sticky folder.
    {"AnothersRestartInALibraryOfTheUsers",
     {Runner::stickyFolder, Left::countPut, true,
      {{1, Kind::mode, 0, Whose::other}, {4, Kind::usersText, 0200, Whose::other}, {0, Kind::owner, 0, Whose::runner, true}},
      Edge::tornRecord}},
    // Another user's restart stopped after its append, in a sticky folder of theirs, the library,
    // holding their question, root's with a second name, their count past the limit.
    {"AnothersRestartInRootsLibraryWithASecondName",
     {Runner::ownFolder, Left::appended, true,
      {{4, Kind::owner, 0, Whose::other, true}, {folderTarget, Kind::folderSticky, 0, Whose::other},
       {0, Kind::secondName, 0640, Whose::root, true}},
      Edge::countPastLimit}},
    // A folder of root's with the sticky bit that the user may write but not search, the count
    // below 0 and of a mode only its group may read, another user's directory under the record.
    {"ACountBelowZeroInAFolderThatMayNotBeSearched",
     {Runner::ownFolder, Left::restartWritten, true,
      {{1, Kind::usersText, 060, Whose::runner, true}, {folderTarget, Kind::folderSticky, 0776, Whose::root},
       {5, Kind::directory, 0200, Whose::other}},
      Edge::countBelowZero}},
    // Another user's restart stopped after its count, in a sticky folder of root's whose group,
    // the user's, keeps them from writing it while everyone else may: what keeps this user
    // from it is said of this user, never as of another whose mend their run waits for.
    {"AFolderWhoseGroupShutsTheUserOutBesideAnothersRestart",
     {Runner::rootsFolder, Left::countPut, true,
      {{2, Kind::socket, 0444, Whose::other, true}, {1, Kind::directory, 0, Whose::other, true},
       {folderTarget, Kind::folderSticky, 0757, Whose::root, true}, {4, Kind::socket, 0666, Whose::runner, true}},
      Edge::countPastLimit}},
    // The user's restart stopped after its count, the library holding its question daemon's
    // in a sticky folder of theirs, the count below 0: the mend that has them move the library
    // away leaves no restart to finish, so the count's number is said at once.
    {"ACountBelowZeroBesideARestartWhoseLibraryItsOwnerMoves",
     {Runner::ownFolder, Left::countPut, false,
      {{2, Kind::secondName, 0640, Whose::other}, {4, Kind::directory, 0600, Whose::other, false, true},
       {folderTarget, Kind::folderSticky, 0776, Whose::other}, {0, Kind::owner, 0666, Whose::other, true}},
      Edge::countBelowZero, Other::ownGroup}},
};

class SituationOnceRefusedTwice : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SituationOnceRefusedTwice, StoresAfterOneRoundOfMends) {
    runSituation(onceRefusedTwice[GetParam()].situation, "found before");
}

INSTANTIATE_TEST_SUITE_P(RefusalOutcomes, SituationOnceRefusedTwice,
                         ::testing::Range<std::size_t>(0, std::size(onceRefusedTwice)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(onceRefusedTwice[info.param].name);
                         });

// The follower fails on a mend it cannot read and on a clause it cannot do, so that a word it
// does not know never passes for a mend done.
TEST(RefusalOutcomes, TheFollowerFailsOnAMendItCannotReadOrDo) {
    const TempDir dir;
    const std::string w = dir.work().string();
    EXPECT_NONFATAL_FAILURE(mends::mendsOf(w + "/quor00k.txt is a directory; paint it blue", user), "cannot read");
    EXPECT_NONFATAL_FAILURE(mends::mendsOf(w + "/quor00k.txt is a directory; if " + w + "/quor00k.txt is a file of "
                                           "yours, move it away at once", user),
                            "cannot read");
    EXPECT_NONFATAL_FAILURE(mends::mendsOf(w + "/quor00k.txt is a directory", user), "no mend");
    const std::vector<mends::Mend> read =
        mends::mendsOf(w + "/quor00k.txt is a directory; if it is a file of yours, move it away", user);
    ASSERT_EQ(read.size(), 1u);
    mends::Done done;
    int moved = 0;
    EXPECT_NONFATAL_FAILURE(mends::doClause(read[0].ways[0][0], dir.path(), dir.work(), dir.data(), done, moved),
                            "names what is not there");
    // Root named as the owner of another user's file: root could move it, but it is not root's to ask.
    const std::filesystem::path theirs = dir.work() / "quor00k.txt";
    std::ofstream(theirs) << "notes\n";
    ASSERT_EQ(::chown(theirs.c_str(), other, other), 0);
    for (const uid_t named : {uid_t{0}, user}) {
        const std::string said = w + "/quor00k.txt is a directory; ask its owner, uid " + std::to_string(named) +
                                 ", to move it away, or start quor in a directory of your own";
        const std::vector<mends::Mend> asked = mends::mendsOf(said, user);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_NONFATAL_FAILURE(mends::doClause(asked[0].ways[0][0], dir.path(), dir.work(), dir.data(), done, moved),
                                "who does not own");
    }
    EXPECT_TRUE(std::filesystem::exists(theirs));
}

// Runs while QUOR_SOAK_SECONDS last, from QUOR_SOAK_SEED on, one seed after another.
TEST(RefusalOutcomes, Soak) {
    const char* seconds = std::getenv("QUOR_SOAK_SECONDS");
    if (!seconds) GTEST_SKIP() << "run by tests/library_store/refusal_soak.sh";
    const char* from = std::getenv("QUOR_SOAK_SEED");
    unsigned seed = from ? static_cast<unsigned>(std::stoul(from)) : std::random_device()();
    const bool readOnlyMounts = mayMountReadOnly();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(seconds));
    for (; std::chrono::steady_clock::now() < end; ++seed) {
        std::printf("seed %u\n", seed);
        std::fflush(stdout);
        runSample(seed, 50, std::nullopt, readOnlyMounts);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace quor::library_store
