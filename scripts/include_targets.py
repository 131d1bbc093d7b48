"""The tree's targets as CMake knows them (include_links.cmake writes them), the libraries'
one line, and the place of each file of the tree: what it may read.

A library folder is a folder of src/ that declares a target (a library, or a program built
on libraries); every file below it, down to the next such folder, is its. The folders form
one line in the order the CMake files declare their first targets, and each links only
those before it. Link forms whose reach cannot be read are refused by name.
"""
import functools
import os
import re

SUPPORT = "tests/support/"
CODE_SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".h++", ".inc", ".inl", ".ipp", ".tcc", ".tpp",
                 ".c", ".cc", ".cpp", ".cxx", ".c++"}


def is_code(path):
    return os.path.splitext(path)[1] in CODE_SUFFIXES


def folder_chain(path):
    """The folders holding `path`, nearest first, up to the tree's root ("")."""
    while path:
        path = os.path.dirname(path)
        yield path


def cmake_list(text):
    """A CMake list, a generator expression kept whole where it holds a ";"."""
    items, depth = [], 0
    for piece in text.split(";") if text else []:
        if depth > 0:
            items[-1] += ";" + piece
        else:
            items.append(piece)
        depth += piece.count("$<") - piece.count(">")
    return [item for item in items if item and not item.startswith("::@")]


class Target:
    def __init__(self, name, kind, folder, links, sources, interface_sources):
        self.name, self.kind, self.folder = name, kind, folder
        self.links, self.sources, self.interface_sources = links, sources, interface_sources


class Place:
    """What the files of one place may read: the library folders in `reach`, and the files of
    tests/ or bench/ under the prefixes `own` ("tests/" alone: the files directly in tests/)."""

    def __init__(self, name, reach, own, folder_of):
        self.name, self.reach, self.own, self.folder_of = name, frozenset(reach), tuple(own), folder_of

    def allows(self, path):
        if path.startswith("src/"):
            return self.folder_of(path) in self.reach
        return any(path.count("/") == 1 if prefix == "tests/" else path.startswith(prefix) for prefix in self.own)


class Targets:
    """The targets of every build read (each build's include-links.txt), merged by name."""

    def __init__(self, root, link_files, in_tree):
        self.root, self.in_tree = root, in_tree
        self.targets, self.order, aliases = {}, [], {}
        for link_file in link_files:
            for fields in (line.split("\t") for line in link_file.read_text().splitlines()):
                if fields[0] == "order":
                    self.order += [name for name in cmake_list(fields[1]) if name not in self.order]
                elif fields[0] == "alias":
                    aliases[fields[1]] = fields[2]
                elif fields[0] == "target" and fields[1] not in self.targets:
                    name, kind, folder, links, interface_links, sources, interface_sources = fields[1:8]
                    self.targets[name] = Target(name, kind, folder, cmake_list(links) + cmake_list(interface_links),
                                                cmake_list(sources), cmake_list(interface_sources))
        self.breaches = set()
        self.folders = {t.folder for t in self.targets.values()}
        self.libraries = sorted(f for f in self.folders if f.startswith("src/"))
        self.linked = {name: self._read_links(target, aliases) for name, target in self.targets.items()}
        self._hold_to_the_line()
        for target in self.targets.values():
            self._hold_sources(target)

    def _read_links(self, target, aliases):
        """The targets of the tree `target` links, refusing what cannot be read."""
        who = target.folder or "the tree's root"
        if target.kind == "INTERFACE_LIBRARY":
            self.breaches.add(f"{who} declares {target.name}, an INTERFACE library, whose reach the include "
                              "check cannot read")
        linked = []
        for item in target.links:
            item = re.sub(r"^\$<LINK_ONLY:([^<>]*)>$", r"\1", item)
            if "$<" in item:
                self.breaches.add(f"{who} links {item}, a generator expression the include check cannot read")
            elif item in aliases:
                self.breaches.add(f"{who} links {item}, an ALIAS of {aliases[item]} the include check cannot read;"
                                  f" link {aliases[item]} by its own name")
            elif item in self.targets and item not in linked:
                linked.append(item)
        return linked

    def _hold_to_the_line(self):
        """Each library folder links only folders whose first target is declared before its own."""
        rank = {}
        for i, name in enumerate(self.order):
            if name in self.targets:
                rank.setdefault(self.targets[name].folder, i)
        self.links = {folder: set() for folder in self.libraries}
        for name, target in self.targets.items():
            if target.folder not in self.links:
                continue
            for dep in self.linked[name]:
                other = self.targets[dep].folder
                if other == target.folder or other not in self.links:
                    continue
                if rank.get(other, len(self.order)) > rank.get(target.folder, -1):
                    self.breaches.add(f"{target.folder} links {dep} ({other}), which the CMake files declare after it")
                self.links[target.folder].add(other)

    def _hold_sources(self, target):
        """A target compiles only files of its own folder."""
        who = target.folder or "the tree's root"
        if target.interface_sources:
            self.breaches.add(f"{who} gives {target.name}'s users sources to compile "
                              f"({';'.join(target.interface_sources)}), which the include check cannot read")
        for source in target.sources:
            if "$<" in source:
                self.breaches.add(f"{who} compiles {source} into {target.name}, a generator expression "
                                  "the include check cannot read")
                continue
            listed = os.path.normpath(os.path.join(self.root, target.folder, source))
            real = os.path.realpath(listed)
            if self.in_tree(real) is None:
                continue  # made by the build, or outside the tree
            owner = self.owner(self.in_tree(real))
            if owner != target.folder:
                self.breaches.add(f"{os.path.relpath(listed, self.root)} is compiled by {target.name} of {who}, "
                                  f"but is a file of {owner or 'no target'}'s folder, which the include check "
                                  "cannot read")

    @functools.cache
    def owner(self, path):
        """The nearest folder holding `path` that declares a target; None when none does."""
        return next((f for f in folder_chain(path) if f in self.folders), None)

    @functools.cache
    def folder_of(self, path):
        """The library folder of a file of src/; None when no folder above it declares a target."""
        return next((f for f in folder_chain(path) if f in self.links), None)

    @functools.cache
    def reach(self, folders):
        """The library folders `folders` reach through their links, themselves included."""
        seen, queue = set(folders), list(folders)
        while queue:
            for other in self.links.get(queue.pop(), ()):
                if other not in seen:
                    seen.add(other)
                    queue.append(other)
        return frozenset(seen)

    def place(self, name, reach, own=()):
        return Place(name, reach, own, self.folder_of)

    @functools.cache
    def place_by_path(self, path):
        """The place of a file of src/ or of the test support, whoever reads it; None elsewhere."""
        if path.startswith("src/"):
            folder = self.folder_of(path)
            return self.place(folder, self.reach(frozenset({folder}))) if folder else None
        if path.startswith(SUPPORT):
            return self.place("tests/support", self.libraries, [SUPPORT])
        return None

    def place_of_unit(self, path, target):
        """A translation unit's place: that of its file in src/; a test of a library's folder
        (tests/X for src/X) that library's; any other what its target links."""
        if path.startswith("src/"):
            return self.place_by_path(path)
        return self._other_place(path, [target], f"what {target} links")

    def place_of_file(self, path):
        """The place of a file no build compiles: that of its path, or what the targets of its
        folder link (for the files of the support: what any test may read)."""
        if path.startswith("src/") or path.startswith(SUPPORT):
            return self.place_by_path(path)
        owner = self.owner(path)
        targets = [t.name for t in self.targets.values() if owner is not None and t.folder == owner]
        return self._other_place(path, targets, f"what the targets of {owner} link" if owner else "no target's")

    def _other_place(self, path, targets, what):
        linked = self.reach(frozenset(self.targets[d].folder for t in targets for d in self.linked[t]
                                      if self.targets[d].folder in self.links))
        parts = path.split("/")
        if path.startswith(SUPPORT):
            return self.place(f"{path} ({what})", linked, [SUPPORT])
        if parts[0] == "tests":
            for folder in (f for f in folder_chain(path) if f.startswith("tests/")):
                mirror = "src" + folder[len("tests"):]
                # A library folder's own reach; a folder holding libraries, all of theirs.
                held = [mirror] if mirror in self.links else [f for f in self.libraries if f.startswith(mirror + "/")]
                if held:
                    return self.place(f"{folder} (held to {mirror})", self.reach(frozenset(held)),
                                      [folder + "/", SUPPORT])
            own = f"tests/{parts[1]}/" if len(parts) > 2 else "tests/"
            return self.place(f"{own} ({what})", linked, [own, SUPPORT])
        return self.place(f"{parts[0]}/ ({what})", linked, [f"{parts[0]}/"])

    def homeless(self, files):
        """The folders of src/ holding code of no library."""
        return sorted({os.path.dirname(f) for f in files if f.startswith("src/") and is_code(f)
                       and self.folder_of(f) is None})
