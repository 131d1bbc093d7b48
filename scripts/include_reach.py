#!/usr/bin/env python3
"""What each file of the tree reads, as the compiler reads it in each build, held to what its
place may reach.

Usage: include_reach.py BUILD_DIR BUILD..., from the tree's root, once each BUILD is
configured into BUILD_DIR/BUILD with compile_commands.json and include_links.cmake
(check-includes.sh does both; its head says the rules). Prints each breach and exits 1 when
there is one.
"""
import json
import os
import re
import shlex
import sys
from pathlib import Path

from include_readings import Reader, Readings, include_folders
from include_targets import Targets, is_code

ROOT = Path.cwd().resolve()


def climbs(written):
    return written.startswith("/") or any(part in ("..", ".") for part in written.split("/"))


class Build:
    """One build of the tree: its name, and each translation unit it compiles as
    (arguments, file, target): the compile command with the tree's paths made relative, without
    its output and its file."""

    def __init__(self, name, folder):
        self.name, self.folder = name, folder
        self.units = []
        for entry in json.loads((folder / "compile_commands.json").read_text()):
            command = entry["command"].replace(f"{ROOT}/", "")
            args = shlex.split(command) if re.search(r"[\\'\"]", command) else command.split()
            file = os.path.relpath(entry["file"], ROOT) if entry["file"].startswith(f"{ROOT}/") else None
            if file is None:
                continue
            out = args.index("-o")
            target = re.search(r"CMakeFiles/(.+?)\.dir/", args[out + 1]).group(1)
            del args[out:out + 2]
            self.units.append(([a for a in args if a not in ("-c", file)], file, target))


class Check:
    def __init__(self, build_folder, names):
        self.reader = Reader(ROOT, build_folder)
        self.builds = [Build(name, build_folder / name) for name in names]
        self.targets = Targets(str(ROOT), [b.folder / "include-links.txt" for b in self.builds], self.reader.in_tree)
        self.breaches = {}  # each line, and the builds it was found in
        # The first folder of a missing header's name that makes it one of the tree's.
        self.tree_names = {"support", "src", "tests", "bench"} | {p.name for p in (ROOT / "src").iterdir() if p.is_dir()}
        for line in self.targets.breaches:
            self.breach(line)
        self.code_files = self._code_files()
        for folder in self.targets.homeless(self.code_files):
            self.breach(f"{folder} holds code of no library: no folder from it up to src/ declares a target")

    def _code_files(self):
        """Every file of src/, tests/ and bench/ that holds code, by its real path."""
        files = set()
        for top in ("src", "tests", "bench"):
            for folder, _, names in os.walk(ROOT / top):
                for name in names:
                    path = self.reader.in_tree(os.path.join(folder, name))
                    if path and is_code(path) and os.path.isfile(ROOT / path):
                        files.add(path)
        return files

    def breach(self, line, build=None):
        self.breaches.setdefault(line, set()).update([build] if build else [b.name for b in self.builds])

    def judge(self, build, file, place, reading):
        """Holds what `file` read in `build` to `place`, and each file of src/ or the support
        it read to its own; returns the files of the tree it read."""
        entered = reading["entered"]
        paths = [self.reader.in_tree(written) for written, _, _ in entered]
        for at, text in reading["errors"]:
            self.breach(f"{at or file} cannot be read by the compiler: {text}", build)
        if reading["failed"] and not reading["errors"]:
            self.breach(f"{file} cannot be read by the compiler", build)
        beyond = []  # per file entered: it, or a file it was read through, is a breach already
        for (written, includer, by_system), path in zip(entered, paths):
            beyond.append(includer >= 0 and beyond[includer])
            if beyond[-1]:
                continue
            by = None if by_system else paths[includer] if includer >= 0 else file
            link = os.path.relpath(os.path.normpath(os.path.join(ROOT, written)), ROOT)
            shown = path if link == path else f"{path} (through {link})"
            if by is not None and climbs(written):
                self.breach(f"{by} includes {written} by a path that climbs or starts at ./ or /; "
                            "name it from src/ or its own folder", build)
            by_place = self.targets.place_by_path(by) if by not in (None, file) else None
            if by_place is not None and not by_place.allows(path):
                self.breach(f"{by} includes {shown}, which {by_place.name} may not reach", build)
                beyond[-1] = True
            elif not place.allows(path):
                beyond[-1] = True
                chain, at = [], includer
                while at >= 0:
                    chain.append(paths[at])
                    at = entered[at][1]
                how = f"reads {shown} through {' and '.join(reversed(chain))}" if chain else f"includes {shown}"
                self.breach(f"{file} {how}, which {place.name} may not reach", build)
        for written in reading["missing"]:
            top = written.split("/")[0]
            if climbs(written) or top in self.tree_names:
                named_by = next((p for p in [file] + paths if p and written in self._text(p)), file)
                self.breach(f"{named_by} includes {written}, which is no file of the tree", build)
        return [p for p in paths if p is not None]

    def _text(self, path):
        try:
            return (ROOT / path).read_text(errors="replace")
        except OSError:
            return ""

    def run(self):
        roots = {"src", "tests", "bench"} | {self.reader.in_tree(f) for b in self.builds for args, _, _ in b.units
                                              for _, f, _ in include_folders(args)}
        readings = Readings(self.reader, sorted(r for r in roots - {None, "."} if (ROOT / r).is_dir()))
        compiled = {self.reader.in_tree(file) for b in self.builds for _, file, _ in b.units}
        # A unit made by the build, or in a folder of no library (named already), is not held.
        units = [(b, args, file, real, place) for b in self.builds for args, file, target in b.units
                 if (real := self.reader.in_tree(file)) and (place := self.targets.place_of_unit(real, target))]
        # The flags of a unit of each folder that declares targets, of each place, and of a
        # unit that reads each file, by build.
        folder_flags, place_flags, reader_flags = {}, {}, {}
        for (build, args, file, real, place), reading in zip(units, readings.read([u[1:3] for u in units])):
            folder_flags.setdefault((build.name, self.targets.owner(real)), args)
            place_flags.setdefault((build.name, place.name), args)
            for path in self.judge(build.name, file, place, reading):
                reader_flags.setdefault((build.name, path), args)
        jobs, held = [], []
        for build, args, path, place in self._unread(compiled, folder_flags, place_flags, reader_flags):
            jobs.append([args + ["-x", "c++"], path])
            held.append((build.name, place))
        for (args, file), (build, place), reading in zip(jobs, held, readings.read(jobs)):
            self.judge(build, file, place, reading)
        readings.save()
        every = {b.name for b in self.builds}
        return sorted(line + ("" if builds == every else f" (in the {' and '.join(sorted(builds))} build)")
                      for line, builds in self.breaches.items())

    def _unread(self, compiled, folder_flags, place_flags, reader_flags):
        """Every file that holds code, or that a unit read in src/ or the support, and that no
        build compiles (each header, each source file left out of the build), with each
        build's flags of a unit of its folder, else of its place, else of one that reads it:
        (build, flags, file, place). Each is read on its own, so that it is held to its
        place whoever includes it, and none of its includes is hidden by an earlier file."""
        read = {path for (_, path) in reader_flags if self.targets.place_by_path(path)}
        for path in sorted((self.code_files | read) - compiled):
            if not (place := self.targets.place_of_file(path)):
                continue  # in a folder of no library, named already
            readable = False
            for build in self.builds:
                found = [folder_flags.get((build.name, self.targets.owner(path))),
                         place_flags.get((build.name, place.name)), reader_flags.get((build.name, path))]
                if args := next((a for a in found if a), None):
                    readable = True
                    yield build, args, path, place
            if not readable:
                self.breach(f"{path} cannot be read: no build compiles a file of its place ({place.name}) "
                            "to lend it flags")


def main():
    breaches = Check(Path(sys.argv[1]).resolve(), sys.argv[2:]).run()
    for line in breaches:
        print(line, file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
