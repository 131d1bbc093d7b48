#!/usr/bin/env python3
"""Fails on a relative link of the documents (README.md, ARCHITECTURE.md and every file of
docs/) whose file, or whose section in a Markdown file, does not exist: each is named with its
file, its line and the link. A section is found by the anchor GitHub gives its heading:
lowercase, punctuation dropped (letters of every script, CJK among them, kept), spaces
made hyphens, a repeated heading's anchor followed by -1, -2, ... Links to other sites, and
text in code, are not read.
Usage: check-links.py [TREE]   (default: the tree this script is in)"""
import pathlib
import re
import sys
import unicodedata
import urllib.parse

sys.dont_write_bytecode = True  # no compiled copy of the reader left in scripts/
from markdown_reader import code_spans, heading, outside_fences  # noqa: E402

INLINE_LINK = re.compile(r"!?\[((?:[^\[\]]|\[[^\[\]]*\])*)\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[([^\]]+)\]:\s*<?(\S+?)>?(?:\s+.*)?$")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def without_code(text, spans=True):
    """The text with fenced blocks (and, with `spans`, code spans) blanked out, line ends
    kept, so that what is left stands on the lines it stood on."""
    lines = [""] * (text.count("\n") + 1)
    for number, line in outside_fences(text):
        lines[number - 1] = line
    text = "\n".join(lines)
    if not spans:
        return text
    out, at = [], 0
    for start, end, _ in code_spans(text):
        out.append(text[at:start])
        out.append(re.sub(r"[^\n]", " ", text[start:end]))
        at = end
    out.append(text[at:])
    return "".join(out)


def heading_text(raw):
    """A heading as GitHub shows it: links as their text, code and emphasis marks gone."""
    raw = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", raw)
    raw = raw.replace("`", "")
    return re.sub(r"(\*+|(?<![^\W_])_+|_+(?![^\W_]))", "", raw)


def slug(heading):
    kept = []
    for c in heading.strip().lower():
        if c in " -" or unicodedata.category(c)[0] in "LMN" or unicodedata.category(c) == "Pc":
            kept.append(c)
    return "".join(kept).replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        found, seen = set(), {}
        for _, line in outside_fences(path.read_text(encoding="utf-8")):
            raw = heading(line)
            if raw is None:
                continue
            base = slug(heading_text(raw))
            n = seen.get(base, 0)
            seen[base] = n + 1
            found.add(base if n == 0 else f"{base}-{n}")
        cache[path] = found
    return cache[path]


def links(path):
    """(line, target) of every link of the file, inline or by reference."""
    text = without_code(path.read_text(encoding="utf-8"))
    found = []
    for m in INLINE_LINK.finditer(text):
        found.append((text.count("\n", 0, m.start()) + 1, m.group(2)))
    for number, line in enumerate(text.split("\n"), 1):
        m = REFERENCE.match(line)
        if m:
            found.append((number, m.group(2)))
    return sorted(found)


def fault(tree, path, target):
    """What is wrong with the link, or None."""
    if not target or SCHEME.match(target) or target.startswith("//"):
        return None
    file_part, _, anchor = target.partition("#")
    file_part = urllib.parse.unquote(file_part)
    to = path if not file_part else (tree / file_part.lstrip("/") if file_part.startswith("/")
                                     else path.parent / file_part)
    if not to.exists():
        return "no such file"
    if anchor and to.is_file() and to.suffix.lower() == ".md":
        if urllib.parse.unquote(anchor).lower() not in anchors(to.resolve()):
            return f'no section "{urllib.parse.unquote(anchor)}" in {to.resolve().relative_to(tree)}'
    return None


def main():
    tree = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent).resolve()
    documents = [tree / "README.md", tree / "ARCHITECTURE.md"] + sorted((tree / "docs").glob("*.md"))
    broken = 0
    for path in documents:
        if not path.is_file():
            continue
        for line, target in links(path):
            why = fault(tree, path, target)
            if why:
                broken += 1
                print(f"{path.relative_to(tree)}:{line}: broken link {target}: {why}")
    if broken:
        print(f"{broken} broken link{'s' if broken > 1 else ''}")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
