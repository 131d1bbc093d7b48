// The refusal table's rows and what each is to give, worked out by hand from what each step of
// a store does with each file (docs/libraries.md), never from the store's own tables: a row is
// a store of the question library (an ordinary one, its first, the one that restarts it at
// 1000, one that finishes a restart stopped after its question) run by someone (root, a user
// in a folder of their own, in root's folder, in root's folder with the sticky bit, or as the
// owner of such a folder; root on a read-only file system), with files planted under the
// library's names (what stands there, its mode, whose it is) and the working directory's mode.
// What it gives is a store and its number, or a refusal: each cause with who may mend it, and
// the one line that says them, put together from the words below, one text per cause and
// mender, written out here.
#pragma once
#include <sys/types.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace quor::testing::refusals {

// The user who runs quor, and another user whose files stand beside theirs.
constexpr uid_t user = 65534;
constexpr uid_t other = 65533;

enum class Step { ordinary, first, restart, finishing };
enum class Runner { root, ownFolder, rootsFolder, stickyFolder, stickyFolderOwner, readOnly };
enum class Role { library, count, countText, lock, restartText, intent, nameAside };
inline constexpr std::size_t roleCount = 7;
// usersText: a regular file holding what quor never writes under the name; absent: nothing.
enum class Kind { regular, usersText, directory, symbolicLink, fifo, secondName, absent };

struct Plant {
    Role role;
    Kind kind = Kind::regular;
    mode_t mode = 0644;
    bool others = false;  // the other user's
};

struct Row {
    Step step = Step::ordinary;
    Runner runner = Runner::root;
    std::vector<Plant> plants;
    std::optional<mode_t> folderMode;  // the working directory's, where the row gives one
    bool othersFolder = false;         // the working directory is the other user's
};

inline std::string nameOf(Role role) {
    static const char* const names[] = {"quor00k.txt",     "data00.txt",          "data00.txt.new", "quor00k.txt.lock",
                                        "quor00k.txt.new", "quor00k.txt.restart", "quor00k.1.txt"};
    return names[static_cast<std::size_t>(role)];
}

// What stands under a name, as the row lays it out.
struct Standing {
    Kind kind = Kind::absent;
    mode_t mode = 0644;
    uid_t owner = 0;
};

// The working directory, as the row lays it out.
struct Folder {
    uid_t owner = 0;
    mode_t mode = 0755;
    bool readOnly = false;
};

inline bool sticky(const Folder& folder) { return (folder.mode & 01000) != 0; }

inline uid_t runnerOf(Runner runner) { return runner == Runner::root || runner == Runner::readOnly ? 0 : user; }

inline Folder folderOf(const Row& row) {
    Folder folder;
    folder.owner = row.othersFolder                                                            ? other
                   : row.runner == Runner::ownFolder || row.runner == Runner::stickyFolderOwner ? user
                                                                                                : 0;
    folder.mode = row.folderMode.value_or(
        row.runner == Runner::stickyFolder || row.runner == Runner::stickyFolderOwner ? 01777 : 0755);
    folder.readOnly = row.runner == Runner::readOnly;
    return folder;
}

// The files of each step before any plant: the names that stand (all regular, the runner's).
inline bool standsInStep(Step step, Role role) {
    switch (step) {
    case Step::ordinary:
    case Step::restart: return role == Role::library || role == Role::count || role == Role::lock;
    case Step::first: return false;
    case Step::finishing:
        return role == Role::library || role == Role::count || role == Role::lock || role == Role::restartText ||
               role == Role::intent;
    }
    return false;
}

inline std::array<Standing, roleCount> standingsOf(const Row& row) {
    std::array<Standing, roleCount> stands{};
    const uid_t runner = runnerOf(row.runner);
    for (std::size_t r = 0; r < roleCount; ++r)
        if (standsInStep(row.step, static_cast<Role>(r))) stands[r] = {Kind::regular, 0644, runner};
    for (const Plant& plant : row.plants)
        stands[static_cast<std::size_t>(plant.role)] = {plant.kind, plant.mode, plant.others ? other : runner};
    return stands;
}

// What the runner may do with what stands there.
struct Rights {
    bool read = false, write = false, changeMode = false, move = false;
};

inline Rights rightsOf(const Row& row, const Standing& s) {
    const uid_t runner = runnerOf(row.runner);
    const Folder folder = folderOf(row);
    if (runner == 0) return {true, true, true, true};
    const bool own = s.owner == runner;
    return {(s.mode & (own ? 0400 : 0004)) != 0, (s.mode & (own ? 0200 : 0002)) != 0, own,
            !sticky(folder) || own || folder.owner == runner};
}

inline bool regular(Kind kind) { return kind == Kind::regular || kind == Kind::usersText || kind == Kind::secondName; }

// What the store makes of the row's files.
enum class Plan { store, restart, finishing };

struct Planned {
    Plan plan = Plan::store;
    int number = 0;  // where it stores
    bool readsTheLibraryAside = false;  // telling whether a stopped restart passed its append reads it
    // A file that may not be read keeps from telling whether a stopped restart is to be
    // finished: what finishing it needs is asked too.
    bool mayFinish = false;
};

// Worked out as docs/libraries.md tells it: the record numbered after the library's largest
// and its count; a whole record of intent whose question stands last in the library names a
// restart to finish; a file the runner may not read tells nothing.
inline Planned plannedOf(const Row& row) {
    const auto stands = standingsOf(row);
    const auto at = [&](Role role) -> const Standing& { return stands[static_cast<std::size_t>(role)]; };
    const auto readable = [&](Role role) { return regular(at(role).kind) && rightsOf(row, at(role)).read; };
    // The library's largest record: 2, 1000, or 1001 with the stopped restart's question.
    std::optional<int> largest;
    bool libraryRead = at(Role::library).kind == Kind::absent;
    if (readable(Role::library)) {
        libraryRead = true;
        if (row.step == Step::ordinary) largest = 2;
        if (row.step == Step::restart) largest = 1000;
        if (row.step == Step::finishing) largest = 1001;
    }
    int count = 0;  // an empty count planted in a first store reads 0 as well
    if (readable(Role::count)) count = row.step == Step::ordinary ? 2 : row.step == Step::first ? 0 : 1000;
    const Kind intent = at(Role::intent).kind;
    const bool wholeIntent = intent == Kind::regular && readable(Role::intent);
    const bool intentUnread = (intent == Kind::regular || intent == Kind::usersText) && !readable(Role::intent);
    Planned planned;
    if (wholeIntent) {
        if (at(Role::library).kind != Kind::absent) {
            if (libraryRead && largest == 1001) return {Plan::finishing, 1, false, false};
            planned.mayFinish = regular(at(Role::library).kind) && !libraryRead;
        } else {
            // The library gone: kept aside, the name aside would hold the question.
            planned.readsTheLibraryAside = true;
        }
    } else if (!intentUnread && at(Role::library).kind == Kind::absent && at(Role::restartText).kind == Kind::regular &&
               readable(Role::restartText) && count == 0 && !(regular(at(Role::count).kind) && !readable(Role::count)) &&
               at(Role::nameAside).kind != Kind::absent) {
        // The shape a restart of the release before left: its library aside, read to tell.
        planned.readsTheLibraryAside = true;
    }
    // Where the library aside may not be read, nothing is known of a stopped restart.
    const bool notKnown =
        planned.readsTheLibraryAside && regular(at(Role::nameAside).kind) && !readable(Role::nameAside);
    planned.readsTheLibraryAside = notKnown;
    planned.mayFinish = planned.mayFinish || notKnown;
    const int number = std::max(count, largest.value_or(0)) + 1;
    planned.plan = number > 1000 && !notKnown ? Plan::restart : Plan::store;
    planned.number = number;
    return planned;
}

// What keeps the runner from a step, as the refusal names it.
enum class Why {
    directory, link, fifo, secondName, scratchSecondName, unreadable, unwritable, both, lockUnreadable,
    scratchUnreadable, scratchInTheWay, notTheText, notARecord, taken, sticky, stopped, folderUnreadable, folderUnwritable, folderBoth,
    readOnly,
};

struct Found {
    Why why;
    std::string name;  // the file it is said of; for the working directory's, "" (or the file it would make)
    bool byOwner = false;
    uid_t owner = 0;
};

// What each name is used for by the steps of the plan, before the store replaces it.
struct Needs {
    bool used = false, lock = false, read = false, look = false, write = false, replaced = false, moved = false,
         free = false, quorsOnly = false, done = false;
};

// The names a plan uses, in the order it first uses them, what it needs of each, and the first
// name it makes in the working directory.
struct Uses {
    std::array<Needs, roleCount> needs{};
    std::vector<Role> order;
    std::optional<Role> firstMade, firstMadeWhereNothingStands;
};

inline Uses usesOf(const Row& row, Plan plan, bool readsTheLibraryAside) {
    const auto stands = standingsOf(row);
    const auto at = [&](Role role) -> const Standing& { return stands[static_cast<std::size_t>(role)]; };
    Uses u;
    const auto use = [&](Role role, auto&& how) {
        Needs& n = u.needs[static_cast<std::size_t>(role)];
        if (n.done) return;
        if (!n.used) u.order.push_back(role);
        n.used = true;
        how(n);
    };
    const auto makes = [&](Role role) {
        if (!u.firstMade) u.firstMade = role;
        if (at(role).kind == Kind::absent && !u.firstMadeWhereNothingStands) u.firstMadeWhereNothingStands = role;
    };
    const bool quorsText = at(Role::restartText).kind == Kind::regular;  // "hello world" as planted
    const bool quorsIntent = at(Role::intent).kind == Kind::regular;     // a whole record as planted
    // Taking the lock, which makes the lock file where none stands.
    use(Role::lock, [&](Needs& n) { n.lock = true; });
    if (at(Role::lock).kind == Kind::absent) makes(Role::lock);
    if (plan == Plan::finishing) {
        use(Role::restartText, [&](Needs& n) { n.look = true; });
        use(Role::intent, [&](Needs& n) { n.look = true; });
        use(Role::library, [&](Needs& n) { n.read = true; });
        if (readsTheLibraryAside) use(Role::nameAside, [&](Needs& n) { n.look = true; });
        use(Role::countText, [&](Needs& n) { n.replaced = n.done = true; });
        makes(Role::countText);
        use(Role::count, [&](Needs& n) { n.replaced = n.done = true; });
        if (at(Role::library).kind != Kind::absent) {
            use(Role::library, [&](Needs& n) { n.moved = n.done = true; });
            use(Role::nameAside, [&](Needs& n) { n.free = n.done = true; });
        }
        use(Role::restartText, [&](Needs& n) { n.replaced = n.quorsOnly = n.done = true; });
        makes(Role::restartText);
        use(Role::intent, [&](Needs& n) { n.replaced = n.done = true; });
        return u;
    }
    use(Role::library, [&](Needs& n) { n.read = true; });
    use(Role::count, [&](Needs& n) { n.read = true; });
    use(Role::restartText, [&](Needs& n) { n.look = true; });
    use(Role::intent, [&](Needs& n) { n.look = true; });
    if (readsTheLibraryAside) use(Role::nameAside, [&](Needs& n) { n.look = true; });
    use(Role::countText, [&](Needs& n) { n.replaced = n.done = true; });
    makes(Role::countText);
    if (plan == Plan::restart) {
        use(Role::restartText, [&](Needs& n) { n.replaced = n.quorsOnly = n.done = true; });
        makes(Role::restartText);
        use(Role::intent, [&](Needs& n) { n.replaced = n.quorsOnly = n.done = true; });
        makes(Role::intent);
    } else {
        // Leftovers of quor's are removed; the user's stay.
        if (quorsText && rightsOf(row, at(Role::restartText)).read)
            use(Role::restartText, [&](Needs& n) { n.replaced = n.done = true; });
        if (quorsIntent && rightsOf(row, at(Role::intent)).read)
            use(Role::intent, [&](Needs& n) { n.replaced = n.done = true; });
    }
    use(Role::library, [&](Needs& n) { n.write = true; });
    if (at(Role::library).kind == Kind::absent) makes(Role::library);
    use(Role::count, [&](Needs& n) { n.replaced = n.done = true; });
    if (plan == Plan::restart) use(Role::library, [&](Needs& n) { n.moved = n.done = true; });
    return u;
}

// The causes of the row, the working directory's first, then each name's in the order the
// store first uses it.
inline std::vector<Found> causesOf(const Row& row) {
    const Planned planned = plannedOf(row);
    const auto stands = standingsOf(row);
    const auto at = [&](Role role) -> const Standing& { return stands[static_cast<std::size_t>(role)]; };
    const Folder folder = folderOf(row);
    // What the store's plan needs, and what finishing a stopped restart would where that is not told.
    Uses u = usesOf(row, planned.plan, planned.readsTheLibraryAside);
    if (planned.mayFinish) {
        const Uses finishing = usesOf(row, Plan::finishing, planned.readsTheLibraryAside);
        for (const Role role : finishing.order) {
            Needs& n = u.needs[static_cast<std::size_t>(role)];
            const Needs& f = finishing.needs[static_cast<std::size_t>(role)];
            if (!n.used) u.order.push_back(role);
            n.used = true;
            n.lock |= f.lock, n.read |= f.read, n.look |= f.look, n.write |= f.write, n.replaced |= f.replaced;
            n.moved |= f.moved, n.free |= f.free, n.quorsOnly |= f.quorsOnly;
        }
    }
    const auto& needs = u.needs;
    const auto& order = u.order;
    const Role firstMade = u.firstMadeWhereNothingStands.value_or(*u.firstMade);
    std::vector<Found> found;
    const uid_t runner = runnerOf(row.runner);
    // The working directory: written by every store, and read to put it on the disk.
    const bool mayRead = runner == 0 || (folder.mode & (folder.owner == runner ? 0400 : 0004)) != 0;
    const bool mayWrite = runner == 0 || (folder.mode & (folder.owner == runner ? 0300 : 0003)) ==
                                             (folder.owner == runner ? 0300u : 0003u);
    const bool folderByOwner = runner != 0 && folder.owner != runner;
    if (folder.readOnly) found.push_back({Why::readOnly, "", false, 0});
    if (!mayRead && !mayWrite && !folder.readOnly) {
        found.push_back({Why::folderBoth, "", folderByOwner, folder.owner});
    } else if (!mayRead) {
        found.push_back({Why::folderUnreadable, "", folderByOwner, folder.owner});
    } else if (!mayWrite && !folder.readOnly) {
        found.push_back({Why::folderUnwritable, nameOf(firstMade), folderByOwner, folder.owner});
    }
    for (const Role role : order) {
        const Standing& s = at(role);
        const Needs& n = needs[static_cast<std::size_t>(role)];
        if (s.kind == Kind::absent) continue;
        const Rights rights = rightsOf(row, s);
        const auto add = [&](Why why, bool byThisUser) { found.push_back({why, nameOf(role), !byThisUser, s.owner}); };
        if (n.free) {
            add(Why::taken, rights.move);
            continue;
        }
        const bool beyondALook = n.lock || n.read || n.write || n.replaced || n.moved;
        if (s.kind == Kind::directory || s.kind == Kind::symbolicLink || s.kind == Kind::fifo) {
            if (beyondALook)
                add(s.kind == Kind::directory ? Why::directory : s.kind == Kind::symbolicLink ? Why::link : Why::fifo,
                    rights.move);
            continue;
        }
        const bool scratch = role == Role::countText || role == Role::restartText || role == Role::intent;
        if (s.kind == Kind::secondName && scratch) {
            if (n.replaced) add(Why::scratchSecondName, rights.move);
            continue;
        }
        if (n.quorsOnly && s.kind == Kind::usersText && rights.read) {
            add(role == Role::intent ? Why::notARecord : Why::notTheText, rights.move);
            continue;
        }
        if ((n.replaced || n.moved || (scratch && n.look && !rights.read)) && !rights.move) {
            add(Why::sticky, false);
            continue;
        }
        if (s.kind == Kind::secondName && (role == Role::library || role == Role::count) && (n.write || n.replaced))
            add(Why::secondName, rights.changeMode);
        const bool unreadable = (n.lock || n.read || n.look) && !rights.read;
        const bool unwritable = n.write && !rights.write;
        if (unreadable && unwritable) add(Why::both, rights.changeMode);
        else if (unwritable) add(Why::unwritable, rights.changeMode);
        else if (unreadable && role == Role::lock) add(Why::lockUnreadable, rights.changeMode);
        else if (unreadable && scratch && n.quorsOnly) add(Why::scratchInTheWay, rights.move);
        else if (unreadable && scratch) add(Why::scratchUnreadable, rights.changeMode);
        else if (unreadable) add(Why::unreadable, rights.changeMode);
    }
    // A stopped restart whose record only its owner may remove: theirs to finish.
    const auto theirs = std::find_if(found.begin(), found.end(), [&](const Found& f) {
        return planned.plan == Plan::finishing && f.why == Why::sticky && f.name == nameOf(Role::intent);
    });
    if (theirs != found.end()) {
        const uid_t owner = theirs->owner;
        const auto ofTheirs = [&](const Found& f) {
            return f.byOwner && f.owner == owner && !f.name.empty() && f.why != Why::folderUnwritable;
        };
        const auto first = std::find_if(found.begin(), found.end(), ofTheirs) - found.begin();
        std::erase_if(found, ofTheirs);
        found.insert(found.begin() + first, Found{Why::stopped, nameOf(Role::intent), true, owner});
    }
    return found;
}

// The words and mends, one text per cause and mender: "X" stands for what a cause is said
// of, "W" for the working directory, "N" for the owner's uid.
inline std::string wordsOf(Why why) {
    switch (why) {
    case Why::directory: return "is a directory";
    case Why::link: return "is a symbolic link, which is not followed";
    case Why::fifo: return "is not a regular file";
    case Why::secondName:
    case Why::scratchSecondName: return "has another name (a hard link), so it is not written";
    case Why::unreadable:
    case Why::lockUnreadable:
    case Why::scratchUnreadable:
    case Why::scratchInTheWay:
    case Why::folderUnreadable: return "may not be read (permission denied)";
    case Why::unwritable: return "may not be written (permission denied or read-only)";
    case Why::both:
    case Why::folderBoth: return "may not be read or written (permission denied)";
    case Why::notTheText: return "holds something other than the restart's text \"hello world\"";
    case Why::notARecord: return "holds something other than a record of quor's restart";
    case Why::taken: return "that name is taken";
    case Why::sticky:
        return "belongs to uid N, and the sticky bit of the working directory W lets only its owner rename or remove it";
    case Why::stopped:
        return "it was left by a run of uid N, and the sticky bit of the working directory W lets only their owner "
               "rename or remove the files it left";
    case Why::folderUnwritable: return "may not be opened (permission denied or read-only)";
    case Why::readOnly: return "lies on a read-only file system";
    }
    return {};
}

inline const std::string ownersMove = "ask its owner, uid N, to move X away, or start quor in a directory of your own";

inline std::string mendOf(Why why, bool byOwner) {
    const std::string elsewhere = ", or start quor in a directory of your own";
    switch (why) {
    case Why::directory:
    case Why::link:
    case Why::fifo:
    case Why::scratchSecondName:
    case Why::notTheText:
    case Why::notARecord:
    case Why::taken: return byOwner ? ownersMove : "if X is a file of yours, move it away";
    case Why::secondName:
        return byOwner ? "ask its owner, uid N, to give X one name again" + elsewhere
                       : "give X one name again: replace it by a copy of itself, or remove its other name";
    case Why::unreadable: return byOwner ? "ask its owner, uid N, to make X readable" + elsewhere : "make X readable";
    case Why::unwritable: return byOwner ? "ask its owner, uid N, to make X writable" + elsewhere : "make X writable";
    case Why::both:
        return byOwner ? "ask its owner, uid N, to make X readable and writable" + elsewhere
                       : "make X readable and writable";
    case Why::lockUnreadable:
        return byOwner ? "ask its owner, uid N, to make X readable" + elsewhere
                       : "make X readable, or remove it while no run of quor is storing in the library";
    case Why::scratchUnreadable:
        return byOwner ? "ask its owner, uid N, to make X readable" + elsewhere
                       : "make X readable, or, if it is a file of yours, move it away";
    case Why::scratchInTheWay: return byOwner ? ownersMove : "move X away";
    case Why::sticky: return ownersMove;
    case Why::stopped:
        return "the next run of quor by uid N in W finishes it: start quor in a directory of your own, or ask its "
               "owner, uid N, to run quor in this directory, then to move W/quor00k.txt and W/data00.txt away";
    case Why::folderUnreadable:
    case Why::folderBoth:
        return byOwner ? "quor keeps its sentence libraries in its working directory, and reads it to put them on the "
                         "disk: start quor in a directory you may read and write"
                       : std::string("make X readable") + (why == Why::folderBoth ? " and writable" : "") +
                             ": quor keeps its sentence libraries in it, and reads it to put them on the disk";
    case Why::folderUnwritable:
        return byOwner ? "quor keeps its sentence libraries in its working directory W: ask its owner, uid N, to make "
                         "it writable, or start quor in a directory of your own"
                       : "quor keeps its sentence libraries in its working directory W: make it writable, or start "
                         "quor in a directory you may write";
    case Why::readOnly: return "start quor in a directory you may write";
    }
    return {};
}

// Fills "X", "W" and "N": each text names them as whole words or before a space, comma or
// colon only, so a plain search finds them.
inline std::string filled(std::string text, const std::string& x, const std::string& w, uid_t owner) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool alone = (at == 0 || text[at - 1] == ' ') &&
                           (at + 1 == text.size() || text[at + 1] == ' ' || text[at + 1] == ',' ||
                            text[at + 1] == ':' || text[at + 1] == '/' || text[at + 1] == '\'');
        if (alone && c == 'X') out += x;
        else if (alone && c == 'W') out += w;
        else if (alone && c == 'N') out += std::to_string(owner);
        else out += c;
    }
    return out;
}

inline std::string sentence(const std::vector<std::string>& parts) {
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i) s += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return s;
}

// The refusal of the row, the working directory's whole path `w`.
inline std::string refusalOf(const Row& row, const std::vector<Found>& found, const std::string& w) {
    const Folder folder = folderOf(row);
    const std::string library = w + "/quor00k.txt";
    const Planned planned = plannedOf(row);
    const std::string planDoing = planned.plan == Plan::restart ? "cannot restart the library file " + library
                                  : planned.plan == Plan::finishing
                                      ? "cannot finish the restart of the library file " + library +
                                            " that an earlier run was stopped in"
                                      : "cannot store in the library file " + library;
    const auto path = [&](const Found& f) { return f.name.empty() ? w : w + "/" + f.name; };
    const auto folderCause = [](Why why) {
        return why == Why::folderUnreadable || why == Why::folderBoth || why == Why::readOnly;
    };
    // What a cause is said of, where one cause is said: "it" where the doing names the file.
    const auto single = [&](const Found& f) {
        const std::string x = path(f);
        std::string doing, subject = x;
        if (folderCause(f.why)) {
            doing = "cannot store in the library file " + library;
            subject = "the working directory " + w;
        } else if (f.why == Why::folderUnwritable) {
            doing = f.name == "quor00k.txt.lock" ? "cannot lock the library file " + library
                                                 : "cannot write the count file " + w + "/data00.txt";
        } else if (f.name == "quor00k.txt.lock") {
            doing = "cannot lock the library file " + library;
        } else if (f.why == Why::scratchUnreadable || f.why == Why::scratchInTheWay ||
                   (f.why == Why::unreadable && f.name != "quor00k.txt")) {
            const std::string what = f.name == "data00.txt"        ? "the count file"
                                     : f.name == "quor00k.txt.new" ? "the restart's new text"
                                     : f.name == "quor00k.1.txt"   ? "the library kept aside"
                                                                   : "the restart's record";
            doing = "cannot read " + what + " " + x;
            subject = "it";
        } else if (f.name == "data00.txt" || f.name == "data00.txt.new") {
            if (f.why == Why::sticky) doing = "cannot write the count file " + w + "/data00.txt";
        } else if (f.name == "quor00k.txt") {
            if (f.why == Why::sticky) doing = planDoing;
        } else {
            doing = planDoing;
        }
        if (f.why == Why::taken) subject = "the library is to be kept aside as " + x + ", but";
        if (f.why == Why::stopped) subject.clear();
        const std::string said = (subject.empty() ? "" : subject + " ") + filled(wordsOf(f.why), x, w, f.owner);
        return (doing.empty() ? "" : doing + ": ") + said + "; " + filled(mendOf(f.why, f.byOwner), "it", w, f.owner);
    };
    if (found.size() == 1) return single(found.front());
    // Several: each said of its file, another's files that only they may move at once.
    std::vector<std::string> said;
    std::vector<uid_t> stickyOwners;
    for (const Found& f : found) {
        std::string x = path(f);
        if (f.why == Why::sticky) {
            if (std::find(stickyOwners.begin(), stickyOwners.end(), f.owner) != stickyOwners.end()) continue;
            stickyOwners.push_back(f.owner);
            std::vector<std::string> theirs;
            for (const Found& g : found)
                if (g.why == Why::sticky && g.owner == f.owner) theirs.push_back(path(g));
            if (theirs.size() > 1) {
                said.push_back(sentence(theirs) + " belong to uid " + std::to_string(f.owner) +
                               ", and the sticky bit of the working directory " + w +
                               " lets only their owner rename or remove them");
                continue;
            }
        }
        std::string subject = folderCause(f.why) ? "the working directory " + w : x;
        if (f.why == Why::taken) subject = "the library is to be kept aside as " + x + ", but";
        if (f.why == Why::stopped) subject.clear();
        said.push_back((subject.empty() ? "" : subject + " ") + filled(wordsOf(f.why), x, w, f.owner));
    }
    std::vector<std::string> mends;
    const auto add = [&](const std::string& mend) {
        if (std::find(mends.begin(), mends.end(), mend) == mends.end()) mends.push_back(mend);
    };
    const bool readOnly = std::any_of(found.begin(), found.end(), [](const Found& f) { return f.why == Why::readOnly; });
    for (const Found& f : found) {
        if (readOnly) {
            add(mendOf(Why::readOnly, false));
            break;
        }
        const bool ofAnOwner = f.byOwner && !folderCause(f.why) && f.why != Why::folderUnwritable && f.why != Why::stopped;
        if (ofAnOwner) {
            std::vector<std::string> theirs;
            bool library = false;
            for (const Found& g : found) {
                if (!(g.byOwner && g.owner == f.owner && !folderCause(g.why) && g.why != Why::folderUnwritable &&
                      g.why != Why::stopped))
                    continue;
                if (std::find(theirs.begin(), theirs.end(), path(g)) == theirs.end()) theirs.push_back(path(g));
                library = library || g.name == "quor00k.txt";
            }
            // Moved by them, where they may move names in the working directory.
            const uid_t o = f.owner;
            const bool theyMayMove =
                !folder.readOnly && (o == 0 || ((o == folder.owner ? folder.mode >> 6 : folder.mode) & 3) == 3);
            if (theirs.size() > 1 && theyMayMove) {
                const std::string n = std::to_string(f.owner);
                add(library ? "the library is uid " + n + "'s: start quor in a directory of your own, or ask its "
                                  "owner, uid " + n + ", to move " + sentence(theirs) + " away"
                            : sentence(theirs) + " are uid " + n + "'s: start quor in a directory of your own, or "
                                  "ask their owner, uid " + n + ", to move them away");
                continue;
            }
        }
        const std::string x = folderCause(f.why) ? "the working directory " + w : path(f);
        add(filled(mendOf(f.why, f.byOwner), x, w, f.owner));
    }
    std::string refusal = planDoing + ": " + sentence(said);
    for (const std::string& mend : mends) refusal += "; " + mend;
    return refusal;
}

}  // namespace quor::testing::refusals
