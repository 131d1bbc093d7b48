"""What the compiler reads for a file, as each build reads it, kept from one check to the
next file by file.

Each file is first read without the system's headers, which is several times faster, once
for all builds that search the same include folders. Only where that can differ from what
the compiler reads is it read again in each build with the system's headers: when a file of
the tree it read holds a conditional directive (#if, #ifdef, #elif, ...) or an include by a
macro, or when a file of the tree and a system header could be found in each other's place.
Elsewhere neither the system's headers nor a build's macros can change what of the tree it
reads.

A reading is kept while every file of the tree it read is unchanged and no file came to the
tree that one of them names (a new file is only found by a name written somewhere). Every
reading is dropped when the compiler, a system header read, or a folder it was found in,
changed.
"""
import functools
import json
import os
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

VERSION = 2  # of the readings kept in the build's folder
# -M -MG lists every file read, a missing one too (without stopping there); -H shows who
# included whom, each file as the compiler named it, the way it was written included; -v
# names the folders searched.
READ_FLAGS = ["-M", "-MG", "-MT", "x", "-H", "-v"]
WITHOUT_SYSTEM = ["-nostdinc", "-nostdinc++"]
INCLUDE_FOLDER_FLAGS = ("-iquote", "-isystem", "-idirafter", "-I")
# Flags that only set macros, code or warnings: builds that differ in these alone search the
# same folders.
MACRO_FLAGS = re.compile(r"^-(D|U|O|g|f|W(?!p,))")
ERROR = re.compile(r"^(.*?):\d+:\d+: (?:fatal )?error: (.*)$")
# A directive; where its name starts with "if" or "el" it is a condition, and an include not
# followed by a quoted or bracketed name is one by a macro. Comments may stand around "#".
DIRECTIVE = re.compile(r"(?:#|%:)(?:[ \t]|/\*.*?\*/)*(\w+)(?:[ \t]|/\*.*?\*/)*(.?)", re.S)


def decides(text):
    """Whether `text` holds a directive whose outcome may hang on macros or the system's headers."""
    for m in DIRECTIVE.finditer(text.replace("\\\r\n", "").replace("\\\n", "")):
        name, after = m.groups()
        if name.startswith(("if", "el")) or name in ("include", "include_next", "import") and after not in '"<':
            return True
    return False


def include_folders(args):
    """Each include folder of `args` as (its flag, the folder, the indices of the arguments
    naming it)."""
    for i, arg in enumerate(args):
        flag = next((f for f in INCLUDE_FOLDER_FLAGS if arg.startswith(f)), None)
        if flag and i > 0 and args[i - 1] not in INCLUDE_FOLDER_FLAGS:
            if arg == flag:
                yield flag, args[i + 1] if i + 1 < len(args) else "", (i, i + 1)
            else:
                yield flag, arg[len(flag):], (i,)


def signature(args):
    """What of `args` decides which folders are searched."""
    kept, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif MACRO_FLAGS.match(arg):
            skip = arg in ("-D", "-U")
        else:
            kept.append(arg)
    return tuple(kept)


def stamp(path):
    try:
        status = os.stat(path)
        return [status.st_ino, status.st_mtime_ns, status.st_size]
    except OSError:
        return None


class Reader:
    def __init__(self, root, build):
        self.root, self.build = str(root), str(build)
        self.empty = os.path.join(self.build, "no-system-headers")

    @functools.cache
    def in_tree(self, path):
        """A path as "src/..." when it lies in the tree (its links followed), else None; the
        build's own folder is not the tree's, the tree's root is "."."""
        full = os.path.realpath(os.path.join(self.root, path))
        if full == self.root:
            return "."
        if full.startswith(f"{self.root}/") and not (full + "/").startswith(f"{self.build}/"):
            return full[len(self.root) + 1:]
        return None

    def without_system(self, args):
        """`args` without the system's include folders, and with one empty folder of the
        build's, so that every system header is missing alike."""
        os.makedirs(self.empty, exist_ok=True)
        outside = {i for _, folder, at in include_folders(args) if self.in_tree(folder) is None for i in at}
        kept = [arg for i, arg in enumerate(args) if i not in outside]
        return kept + WITHOUT_SYSTEM + ["-idirafter", self.empty]

    @functools.cache
    def decides(self, path):
        try:
            with open(os.path.join(self.root, path), "rb") as f:
                return decides(f.read().decode("latin-1"))
        except OSError:
            return False

    def read(self, args, file):
        """What the compiler read for one file: {"failed", "errors": [[file or None, text]],
        "entered": each file of the tree it entered, as [the path as the compiler wrote it,
        the index of the nearest file of the tree it was read through (-1: the file itself),
        whether a file outside the tree included it], "missing": the headers found nowhere,
        "decides": whether a file of the tree read holds a condition, "tree": the files of the
        tree read, "system": the files and folders outside it}."""
        run = subprocess.run(args + READ_FLAGS + [file], cwd=self.root, capture_output=True, text=True,
                             errors="replace")
        entered, errors, stack, headers, system, searching = [], [], [], set(), set(), False
        for line in run.stderr.splitlines():
            if m := re.match(r"^(\.+) (.*)$", line):
                depth, written = len(m.group(1)), m.group(2)
                del stack[depth - 1:]
                if self.in_tree(written) is None:
                    headers.add(os.path.normpath(os.path.join(self.root, written)))
                    stack.append(None)
                    continue
                includer = next((at for at in reversed(stack) if at is not None), -1)
                entered.append([written, includer, bool(stack) and stack[-1] is None])
                stack.append(len(entered) - 1)
            elif m := ERROR.match(line):
                at = m.group(1)
                errors.append([self.in_tree(at) if os.path.isfile(os.path.join(self.root, at)) else None, m.group(2)])
            elif line.startswith("#include ") and line.endswith("search starts here:"):
                searching = True
            elif line == "End of search list.":
                searching = False
            elif searching and line.startswith(" "):
                system.add(os.path.normpath(os.path.join(self.root, line.strip())))
        deps = run.stdout.replace("\\\n", " ").split(":", 1)[-1].split()
        tree = sorted({os.path.normpath(file)} | {os.path.normpath(w) for w, _, _ in entered})
        # A header new next to one read, or in a folder searched, may be found in its place.
        system |= headers | {os.path.dirname(path) for path in headers}
        system.add(os.path.realpath(args[0]) if os.path.isabs(args[0]) else args[0])
        return {"failed": run.returncode != 0, "errors": errors, "entered": entered,
                "missing": [d for d in deps if not os.path.exists(os.path.join(self.root, d))],
                "decides": any(self.decides(path) for path in tree), "tree": tree,
                "system": sorted(p for p in system if self.in_tree(p) is None)}

    @functools.cache
    def system_folders(self, compiler):
        """The folders the compiler searches for the system's headers unasked."""
        run = subprocess.run([compiler, "-x", "c++", "-E", "-v", os.devnull], capture_output=True, text=True)
        lines = run.stderr.splitlines()
        start = next((i for i, line in enumerate(lines) if line.startswith("#include <")), len(lines))
        return [line.strip() for line in lines[start + 1:] if line.startswith(" ")]


class Readings:
    """The readings of the last check, kept while what they read is unchanged."""

    def __init__(self, reader, roots):
        """`roots`: the folders of the tree a new file in which the compiler could find."""
        self.reader, self.root = reader, reader.root
        self.path = os.path.join(reader.build, "include-readings.json")
        try:
            with open(self.path) as f:
                last = json.load(f)
        except (OSError, ValueError):
            last = {}
        if last.get("version") != VERSION:
            last = {}
        self.system = last.get("system", {})
        if any(stamp(path) != was for path, was in self.system.items()):
            self.system, last = {}, {}
        self.kept, self.made = last.get("readings", {}), {}
        self.files = sorted(self._listing(roots))
        new = sorted(set(self.files) - set(last.get("files", self.files)))
        self.changed = self.files != last.get("files")
        self.new_names = {os.path.basename(path) for path in new}
        if self.new_names and any(self._names(path) for path in self.system):
            self.kept = {}  # a system header may find the new file
        self.stamps = {}

    def _listing(self, roots):
        """Every file (and link to a folder) in `roots`, the build's folder aside."""
        for top in roots:
            for folder, subfolders, names in os.walk(os.path.join(self.root, top)):
                subfolders[:] = [s for s in subfolders if self.reader.in_tree(os.path.join(folder, s)) is not None
                                 or os.path.islink(os.path.join(folder, s))]
                links = [s for s in subfolders if os.path.islink(os.path.join(folder, s))]
                for name in names + links:
                    yield os.path.relpath(os.path.join(folder, name), self.root)

    @functools.cache
    def _text(self, path):
        try:
            with open(os.path.join(self.root, path), "rb") as f:
                return f.read().decode("latin-1")
        except OSError:
            return ""

    @functools.cache
    def _names(self, path):
        """Whether the file at `path` names a file new to the tree."""
        return os.path.isfile(os.path.join(self.root, path)) and self._names_in(self._text(path))

    def _names_in(self, text):
        return any(re.search(rf"(?<![\w.-]){re.escape(name)}(?!\w)", text) for name in self.new_names)

    def _stamp(self, path):
        if path not in self.stamps:
            self.stamps[path] = stamp(os.path.join(self.root, path))
        return self.stamps[path]

    def _fresh(self, key, job):
        kept = self.kept.get(key)
        return kept is not None and all(self._stamp(p) == s for p, s in kept["stamps"].items()) and not (
            self.new_names and (self._names_in(" ".join(job[0])) or any(self._names(p) for p in kept["stamps"])))

    def _read(self, jobs):
        """The readings of `jobs`, each [arguments, file], in their order."""
        keys = [json.dumps(job) for job in jobs]
        todo = {key: job for key, job in zip(keys, jobs) if key not in self.made and not self._fresh(key, job)}
        with ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            for key, reading in zip(todo, pool.map(lambda job: self.reader.read(*job), todo.values())):
                for path in reading.pop("system"):
                    self.system[path] = stamp(path)
                reading["stamps"] = {path: self._stamp(path) for path in reading.pop("tree")}
                self.kept[key] = reading
                self.changed = True
        for key in keys:
            self.made[key] = self.kept[key]
        return [self.made[key] for key in keys]

    def read(self, jobs):
        """What the compiler reads of the tree for each of `jobs` ([arguments, file]), in
        their order: read without the system's headers once for the jobs of a file that
        search the same folders, and with them, job by job, where that could differ."""
        first = {}
        for args, file in jobs:
            first.setdefault((signature(args), file), [self.reader.without_system(args), file])
        quick = dict(zip(first, self._read(list(first.values()))))
        whole = self._shadowed(tuple(args[0] for args, _ in jobs),
                               frozenset(f for args, _ in jobs for _, f, _ in include_folders(args)))
        full = [job for job in jobs if whole or quick[(signature(job[0]), job[1])]["decides"]]
        full_readings = dict(zip((json.dumps(job) for job in full), self._read(full)))
        return [full_readings.get(json.dumps(job)) or quick[(signature(job[0]), job[1])] for job in jobs]

    @functools.cache
    def _shadowed(self, compilers, folders):
        """Whether a file of the tree has the name of a system header under some include
        folder: then either may be found in the other's place."""
        inside = {self.reader.in_tree(f) for f in folders} - {None}
        outside = {f for f in folders if self.reader.in_tree(f) is None}
        for compiler in set(compilers):
            if os.path.isabs(compiler):
                outside.update(self.reader.system_folders(compiler))
        tops = {}
        for folder in outside:
            try:
                tops[folder] = set(os.listdir(folder))
            except OSError:
                pass
        for path in self.files:
            for folder in inside:
                if path.startswith(folder + "/") or folder == ".":
                    name = os.path.relpath(path, folder)
                    if any(name.split("/")[0] in names and os.path.exists(os.path.join(out, name))
                           for out, names in tops.items()):
                        return True
        return False

    def save(self):
        if self.changed or set(self.made) != set(self.kept):
            with open(self.path, "w") as f:
                f.write(json.dumps({"version": VERSION, "files": self.files, "system": self.system, "readings": self.made}))
