#!/usr/bin/env python3
"""Fails when the rows of src/ folders in ARCHITECTURE.md's table and the files of those
folders disagree, naming the file and what is wrong: a name in a folder's row with no such
file in that folder (or written otherwise than the convention below), a source file of a
folder that its row does not name, a folder of src/ with source files and no row, and a row
of a folder that does not exist.
A row names a folder's own files (not those of the folders below it) by backticked names:
`stem` for stem.cpp and its header if it has one, `stem.h` for a header without a source (or
for the header alone); `stem.cpp` names the source alone. Only a backticked name that looks
like a file name (lower case, digits and _, with or without .h or .cpp) is taken for one:
type and function names (`World`, `playScene`) and paths (`src/world/`) are not read.
Usage: check-architecture.py [TREE]   (default: the tree this script is in)"""
import pathlib
import re
import sys

ROW = re.compile(r"^\|\s*`(src/[^`]*?)/?`\s*\|(.*)\|\s*$")
CODE = re.compile(r"`([^`\n]+)`")
FILE_NAME = re.compile(r"^([a-z][a-z0-9_]*)(\.h|\.cpp)?$")
FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
SOURCES = (".h", ".cpp")


def rows(text):
    """(line, folder, [name, ...]) of every row of a src/ folder, fenced blocks skipped."""
    found, fence = [], None
    for number, line in enumerate(text.split("\n"), 1):
        mark = FENCE.match(line)
        if fence:
            if mark and mark.group(1)[0] == fence[0] and len(mark.group(1)) >= len(fence):
                fence = None
            continue
        if mark:
            fence = mark.group(1)
            continue
        m = ROW.match(line)
        if m:
            names = [c for c in CODE.findall(m.group(2)) if FILE_NAME.match(c)]
            found.append((number, m.group(1), names))
    return found


def stems(folder):
    """The stems of the folder's own source files, each with the suffixes it has."""
    found = {}
    for path in folder.iterdir():
        if path.is_file() and path.suffix in SOURCES:
            found.setdefault(path.stem, set()).add(path.suffix)
    return found


def fault(name, files, folder):
    """What is wrong with a name of the folder's row, or None."""
    stem, suffix = FILE_NAME.match(name).groups()
    has = files.get(stem, set())
    if not has or (suffix and suffix not in has):
        return f"no {name if suffix else stem + '.h nor ' + stem + '.cpp'} in {folder}/"
    if ".cpp" not in has and not suffix:
        return f"{stem}.h has no source: write `{stem}.h`"
    return None


def main():
    tree = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    document = tree / "ARCHITECTURE.md"
    if not document.is_file():
        print("ARCHITECTURE.md: no such file")
        return 1
    faults = []
    named = {}
    for line, folder, names in rows(document.read_text(encoding="utf-8")):
        where = f"ARCHITECTURE.md:{line}"
        if folder in named:
            faults.append(f"{where}: a second row of {folder}/")
            continue
        if not (tree / folder).is_dir():
            faults.append(f"{where}: a row of {folder}/, which does not exist")
            continue
        files = stems(tree / folder)
        named[folder] = set()
        for name in names:
            why = fault(name, files, folder)
            if why:
                faults.append(f"{where}: `{name}`: {why}")
            named[folder].add(FILE_NAME.match(name).group(1))
    source = tree / "src"
    folders = [source] + [p for p in source.rglob("*") if p.is_dir()] if source.is_dir() else []
    for path in sorted(folders):
        folder = path.relative_to(tree).as_posix()
        files = stems(path)
        if files and folder not in named:
            faults.append(f"{folder}/: no row in ARCHITECTURE.md names its files")
            continue
        for stem in sorted(set(files) - named.get(folder, set())):
            shown = ", ".join(f"{folder}/{stem}{s}" for s in SOURCES if s in files[stem])
            faults.append(f"{shown}: not named in the row of {folder}/ in ARCHITECTURE.md")
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} fault{'s' if len(faults) > 1 else ''} of ARCHITECTURE.md's table")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
