#!/usr/bin/env python3
"""Fails when ARCHITECTURE.md's code map and the files of src/ disagree, naming the file and
what is wrong. A folder of src/ has a section: a heading that is the folder's path in
backticks (### `src/intake/`), running to the next heading. Its entries are the list items
that start with a backticked file name and a colon, one file or pair a line:
    - `stem`: ...      stem.cpp, with its header if it has one
    - `stem.h`: ...    a header without a source (or the header alone)
    - `stem.cpp`: ...  the source alone
A file name is lower case, digits and _, with or without .h or .cpp. It fails on:
- an entry with no such file in the section's folder (nor a file of the folders below it),
  or a header without a source named as a bare stem;
- a name ending in .h or .cpp anywhere else in a section with no such file in its folder
  (other folders' files are named by paths: `library_format/restart_record.h`);
- a file of the folder that no entry names, or that two entries name;
- a folder of src/ with source files and no section, a section of a folder that does not
  exist, and a folder's second section.
Other backticked words (types, functions, paths, `flock`) are not read, nor what stands
outside the folders' sections or in fenced blocks.
Usage: check-architecture.py [TREE]   (default: the tree this script is in)"""
import pathlib
import re
import sys

sys.dont_write_bytecode = True  # no compiled copy of the reader left in scripts/
from markdown_reader import code_spans, heading, outside_fences  # noqa: E402

SECTION = re.compile(r"^`(src(?:/[^`]*?)?)/?`$")
ENTRY = re.compile(r"^\s*(?:[-*+]|\d+[.)])\s+`([^`\n]+)`\s*:")
FILE_NAME = re.compile(r"^([a-z][a-z0-9_]*)(\.h|\.cpp)?$")
SOURCES = (".h", ".cpp")


def sections(text):
    """(line, folder, entries, mentions) of every folder's section, fenced blocks skipped:
    entries and mentions as (line, name), a mention being a name ending in .h or .cpp."""
    found, current = [], None
    for number, line in outside_fences(text):
        title = heading(line)
        if title is not None:
            m = SECTION.match(title)
            current = (number, m.group(1), [], []) if m else None
            if current:
                found.append(current)
            continue
        if not current:
            continue
        entry = ENTRY.match(line)
        if entry and FILE_NAME.match(entry.group(1)):
            current[2].append((number, entry.group(1)))
        for _, _, name in code_spans(line[entry.end():] if entry else line):
            named = FILE_NAME.match(name)
            if named and named.group(2):
                current[3].append((number, name))
    return found


def stems(folder):
    """The stems of the folder's own source files, each with the suffixes it has."""
    found = {}
    for path in folder.iterdir():
        if path.is_file() and path.suffix in SOURCES:
            found.setdefault(path.stem, set()).add(path.suffix)
    return found


def named_files(name, files, folder):
    """The suffixes of the files a name of the folder's section stands for, and what is wrong
    with it (or None): a header alone named as a stem stands for it, wrongly written."""
    stem, suffix = FILE_NAME.match(name).groups()
    has = files.get(stem, set())
    if not has or (suffix and suffix not in has):
        return set(), f"no {name if suffix else stem + '.h nor ' + stem + '.cpp'} in {folder}/"
    if not suffix and ".cpp" not in has:
        return has, f"{stem}.h has no source: write `{stem}.h`"
    return ({suffix} if suffix else has), None


def main():
    tree = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    document = tree / "ARCHITECTURE.md"
    if not document.is_file():
        print("ARCHITECTURE.md: no such file")
        return 1
    faults = []
    named = {}  # folder: {(stem, suffix): the line of its entry}
    for line, folder, entries, mentions in sections(document.read_text(encoding="utf-8")):
        if folder in named:
            faults.append(f"ARCHITECTURE.md:{line}: a second section of {folder}/")
            continue
        if not (tree / folder).is_dir():
            faults.append(f"ARCHITECTURE.md:{line}: a section of {folder}/, which does not exist")
            continue
        files = stems(tree / folder)
        named[folder] = {}
        for at, name in entries + mentions:
            why = named_files(name, files, folder)[1]
            if why:
                faults.append(f"ARCHITECTURE.md:{at}: `{name}`: {why}")
        for at, name in entries:
            stem = FILE_NAME.match(name).group(1)
            for suffix in sorted(named_files(name, files, folder)[0]):
                first = named[folder].setdefault((stem, suffix), at)
                if first != at:
                    faults.append(f"ARCHITECTURE.md:{at}: `{name}`: {folder}/{stem}{suffix} has its entry at line {first}")
    source = tree / "src"
    folders = [source] + [p for p in source.rglob("*") if p.is_dir()] if source.is_dir() else []
    for path in sorted(folders):
        folder = path.relative_to(tree).as_posix()
        files = stems(path)
        if files and folder not in named:
            faults.append(f"{folder}/: no section of ARCHITECTURE.md names its files")
            continue
        for stem in sorted(files):
            missing = [s for s in SOURCES if s in files[stem] and (stem, s) not in named[folder]]
            if missing:
                shown = ", ".join(f"{folder}/{stem}{s}" for s in missing)
                faults.append(f"{shown}: no entry in the section of {folder}/ in ARCHITECTURE.md")
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} fault{'s' if len(faults) > 1 else ''} of ARCHITECTURE.md's code map")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
