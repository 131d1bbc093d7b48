#!/usr/bin/env python3
"""What each file of the tree reads, as the compiler reads it, held to what its place may reach.

Usage: include_reach.py BUILD_DIR, from the tree's root, once the tree is configured into
BUILD_DIR with compile_commands.json and include_links.cmake (check-includes.sh does both;
its head says the rules). Prints each breach and exits 1 when there is one.
"""
import functools
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path.cwd().resolve()
BUILD = Path(sys.argv[1]).resolve()
SUPPORT = "tests/support/"
# Only the project's files matter: the system's headers are left unread (-nostdinc), which
# makes each file several times faster, and listed as missing (-MG). -H shows who
# included whom, each file as the compiler named it, the way it was written included.
READ_FLAGS = ["-nostdinc", "-nostdinc++", "-M", "-MG", "-MT", "x", "-H"]
INCLUDE_FOLDER_FLAGS = ("-I", "-isystem", "-iquote", "-idirafter")


@functools.cache
def in_tree(path):
    """A path the compiler wrote, as "src/..." when it lies in the tree, else None."""
    full = os.path.normpath(os.path.join(ROOT, path))
    return full[len(str(ROOT)) + 1:] if full.startswith(f"{ROOT}/") else None


def climbs(written):
    return written.startswith("/") or any(part in ("..", ".") for part in written.split("/"))


class Place:
    """What the files of one place may read: the folders of src/ in `reach`, and the files of
    tests/ or bench/ under the prefixes `own` ("tests/" alone: the files directly in tests/)."""

    def __init__(self, name, reach, own=()):
        self.name, self.reach, self.own = name, frozenset(reach), tuple(own)

    def allows(self, path):
        parts = path.split("/")
        if parts[0] == "src" and len(parts) > 2:
            return parts[1] in self.reach
        return any(len(parts) == 2 and parts[0] == "tests" if prefix == "tests/" else path.startswith(prefix)
                   for prefix in self.own)


class Tree:
    """The libraries' line: the folders src/CMakeLists.txt lists, in order, and what each links."""

    def __init__(self):
        text = (ROOT / "src/CMakeLists.txt").read_text()
        self.order = re.findall(r"^\s*add_subdirectory\(\s*(\w+)\s*\)", text, re.M)
        rank = {folder: i for i, folder in enumerate(self.order)}
        self.targets = read_links()
        self.breaches = set()
        self.links = {}
        for name, (folder, deps) in self.targets.items():
            for dep in deps:
                other = self.targets[dep][0]
                if folder is None or other is None or other == folder:
                    continue
                if rank.get(other, len(rank)) >= rank.get(folder, -1):
                    self.breaches.add(f"src/{folder} links {dep} (src/{other}), which src/CMakeLists.txt lists after it")
                self.links.setdefault(folder, set()).add(other)
        for entry in sorted((ROOT / "src").iterdir()):
            if entry.is_dir() and entry.name not in rank:
                self.breaches.add(f"src/{entry.name} is not listed in src/CMakeLists.txt")

    def reach(self, folders):
        """The folders of src/ that `folders` reach through their links, themselves included."""
        seen, queue = set(folders), list(folders)
        while queue:
            for other in self.links.get(queue.pop(), ()):
                if other not in seen:
                    seen.add(other)
                    queue.append(other)
        return seen

    def place_by_path(self, path):
        """The place of a file of src/ or of the test support, whoever reads it; None elsewhere."""
        parts = path.split("/")
        if parts[0] == "src" and len(parts) > 2:
            return Place(f"src/{parts[1]}", self.reach({parts[1]}))
        if path.startswith(SUPPORT):
            return Place("tests/support", self.order, [SUPPORT])
        return None

    def place_of_unit(self, path, target):
        """A translation unit's place: src/X its folder's; tests/X that of src/X, with the test
        support and its own folder; any other the reach of what its target links."""
        parts = path.split("/")
        if parts[0] == "src":
            return self.place_by_path(path)
        linked = self.reach({self.targets[d][0] for d in self.targets[target][1]} - {None})
        if path.startswith(SUPPORT):
            return Place(f"{path} (what {target} links)", linked, [SUPPORT])
        if parts[0] == "tests" and len(parts) > 2 and parts[1] in self.order:
            return Place(f"tests/{parts[1]} (held to src/{parts[1]})", self.reach({parts[1]}), [f"tests/{parts[1]}/", SUPPORT])
        if parts[0] == "tests":
            own = f"tests/{parts[1]}/" if len(parts) > 2 else "tests/"
            return Place(f"{own} (what {target} links)", linked, [own, SUPPORT])
        return Place(f"{parts[0]}/ (what {target} links)", linked, [f"{parts[0]}/"])


def read_links():
    """Each target by name: the folder of src/ it is declared in (None elsewhere) and the
    targets it links."""
    lines = [line.split("\t") for line in (BUILD / "include-links.txt").read_text().splitlines()]
    names = {name for name, _, _ in lines}
    targets = {}
    for name, where, links in lines:
        parts = where.split("/")
        folder = parts[1] if len(parts) > 1 and parts[0] == "src" else None
        linked = [re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", item) for item in links.split(";")]
        targets[name] = (folder, [item for item in linked if item in names])
    return targets


def without_system_folders(args):
    """The arguments without include folders outside the tree, and with one empty folder of
    the build's, so that every header they would give is missing alike."""
    kept, skip = [], False
    for i, arg in enumerate(args):
        if skip:
            skip = False
            continue
        flag = next((f for f in INCLUDE_FOLDER_FLAGS if arg.startswith(f)), None)
        if flag:
            folder = arg[len(flag):] or (args[i + 1] if i + 1 < len(args) else "")
            skip = arg == flag
            if folder.startswith("/") and not Path(folder).is_relative_to(ROOT):
                continue
            kept += [arg] + ([folder] if skip else [])
            continue
        kept.append(arg)
    return kept + ["-idirafter", str(BUILD / "no-system-headers")]


def units():
    """Every translation unit the build compiles: its compile command (paths in the tree made
    relative, without its output, its file and the system's include folders), its file and
    its target."""
    (BUILD / "no-system-headers").mkdir(exist_ok=True)
    for entry in json.loads((BUILD / "compile_commands.json").read_text()):
        args = shlex.split(entry["command"].replace(f"{ROOT}/", ""))
        file = in_tree(entry["file"])
        if file is None:
            continue
        out = args.index("-o")
        target = re.search(r"CMakeFiles/(.+?)\.dir/", args[out + 1]).group(1)
        del args[out:out + 2]
        yield without_system_folders([a for a in args if a not in ("-c", file)]), file, target


def read_includes(args, file):
    """What the compiler read for one file: {"failed", "errors", "entered": each file it entered
    as [the path as the compiler wrote it, the index of its includer, -1 for the file itself],
    "missing": the headers it found nowhere}."""
    run = subprocess.run(args + READ_FLAGS + [file], cwd=ROOT, capture_output=True, text=True)
    entered, stack = [], []
    for line in run.stderr.splitlines():
        if m := re.match(r"^(\.+) (.*)$", line):
            depth = len(m.group(1))
            del stack[depth - 1:]
            entered.append([m.group(2), stack[-1] if stack else -1])
            stack.append(len(entered) - 1)
    deps = run.stdout.replace("\\\n", " ").split(":", 1)[-1].split()
    return {"failed": run.returncode != 0, "errors": [line for line in run.stderr.splitlines() if "error" in line],
            "entered": entered, "missing": [d for d in deps if not (ROOT / d).exists()]}


class Readings:
    """The compiler's readings, each kept from the last check while no file it read changed
    and no file came or went in src/, tests/ or bench/ (a new one could be found first)."""

    def __init__(self):
        self.path = BUILD / "include-readings.json"
        self.files = sorted(str(Path(folder, name).relative_to(ROOT)) for top in ("src", "tests", "bench")
                            for folder, _, names in os.walk(ROOT / top) for name in names)
        try:
            last = json.loads(self.path.read_text())
        except (OSError, ValueError):
            last = {}
        self.kept = last.get("readings", {}) if last.get("files") == self.files else {}
        self.made = {}
        self.stamps = {}

    def stamp(self, path):
        if path not in self.stamps:
            try:
                status = os.stat(ROOT / path)
                self.stamps[path] = [status.st_mtime_ns, status.st_size]
            except OSError:
                self.stamps[path] = None
        return self.stamps[path]

    def read(self, jobs):
        """The readings of `jobs`, each (arguments, file), in their order."""
        keys = [json.dumps(job) for job in jobs]
        fresh = [job for job, key in zip(jobs, keys)
                 if not (key in self.kept and all(self.stamp(p) == s for p, s in self.kept[key]["stamps"].items()))]
        with ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            for job, reading in zip(fresh, pool.map(lambda j: read_includes(*j), fresh)):
                read = [p for p in (in_tree(w) for w in [job[1]] + [w for w, _ in reading["entered"]]) if p]
                reading["stamps"] = {p: self.stamp(p) for p in read}
                self.kept[json.dumps(job)] = reading
        for key in keys:
            self.made[key] = self.kept[key]
        return [self.kept[key] for key in keys]

    def save(self):
        self.path.write_text(json.dumps({"files": self.files, "readings": self.made}))


class Check:
    def __init__(self, tree):
        self.tree = tree
        self.breaches = set(tree.breaches)

    def judge(self, file, place, reading):
        """Holds what `file` read to `place`, and each file of src/ or the support it read to
        its own; returns the files of the tree it read."""
        if reading["failed"]:
            self.breaches.add(f"{file} cannot be read by the compiler: " + " | ".join(reading["errors"] or ["?"]))
        entered = reading["entered"]
        paths = [in_tree(written) for written, _ in entered]
        beyond = []  # per file entered: it, or a file it was read through, is a breach already
        for (written, includer), path in zip(entered, paths):
            beyond.append(includer >= 0 and beyond[includer])
            if path is None or beyond[-1]:
                continue
            by = paths[includer] if includer >= 0 else file
            if by is None:
                by_place = None  # read by a system header
            else:
                by_place = place if by == file else self.tree.place_by_path(by)
                if climbs(written):
                    self.breaches.add(f"{by} includes {written} by a path that climbs or starts at ./ or /; "
                                      "name it from src/ or its own folder")
            if by_place is not None and by != file and not by_place.allows(path):
                self.breaches.add(f"{by} includes {path}, which {by_place.name} may not reach")
                beyond[-1] = True
            elif not place.allows(path):
                beyond[-1] = True
                chain, at = [], includer
                while at >= 0:
                    chain.append(paths[at] or entered[at][0])
                    at = entered[at][1]
                how = f"reads {path} through {' and '.join(reversed(chain))}" if chain else f"includes {path}"
                self.breaches.add(f"{file} {how}, which {place.name} may not reach")
        for written in reading["missing"]:
            top = written.split("/")[0]
            if climbs(written) or top in self.tree.order or top in ("support", "src", "tests", "bench"):
                self.breaches.add(f"{file} includes {written}, which is no file of the tree")
        return [p for p in paths if p is not None]

    def run(self):
        readings = Readings()
        compiled = [(args, file, self.tree.place_of_unit(file, target)) for args, file, target in units()]
        place_flags, reader_flags = {}, {}  # of a unit of each place; of a unit that reads each file
        for (args, file, place), reading in zip(compiled, readings.read([[a, f] for a, f, _ in compiled])):
            place_flags.setdefault(place.name, args)
            for path in self.judge(file, place, reading):
                reader_flags.setdefault(path, args)
        # The headers of src/ and of the support are read once more, those of each place
        # together, included in turn by a file of the build's (each named from the include
        # folder it lies in), with the flags of a unit of that place, else of one that reads
        # them: whoever includes them and whatever came before, every file they read lies
        # within their own place's reach.
        places = {}
        for header in sorted(set(reader_flags) - {file for _, file, _ in compiled}):
            if place := self.tree.place_by_path(header):
                places.setdefault(place.name, (place, []))[1].append(header)
        jobs, held = [], []
        for name, (place, headers) in sorted(places.items()):
            args = place_flags.get(name) or reader_flags[headers[0]]
            folders = [a[2:] for a in args if a.startswith("-I") and len(a) > 2]
            lines = []
            for header in headers:
                folder = next((f for f in folders if header.startswith(f + "/")), None)
                if folder:
                    lines.append(f'#include "{header[len(folder) + 1:]}"\n')
                else:  # no include folder holds it: read on its own
                    jobs.append([args + ["-x", "c++"], header])
                    held.append(place)
            together = BUILD / "headers" / f"{name.replace('/', '-')}.cpp"
            together.parent.mkdir(exist_ok=True)
            if not together.exists() or together.read_text() != "".join(lines):
                together.write_text("".join(lines))
            jobs.append([args, str(together.relative_to(ROOT))])
            held.append(place)
        for (args, file), place, reading in zip(jobs, held, readings.read(jobs)):
            self.judge(file, place, reading)
        readings.save()
        return sorted(self.breaches)


def main():
    breaches = Check(Tree()).run()
    for line in breaches:
        print(line, file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
