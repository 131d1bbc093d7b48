"""What the document checks read of Markdown, read one way for both: fenced blocks, headings
and code spans (check-links.py and check-architecture.py import it)."""
import re

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
HEADING = re.compile(r"^ {0,3}(#{1,6})[ \t]+(.*?)[ \t]*#*[ \t]*$")
TICKS = re.compile(r"`+")


def outside_fences(text):
    """(number, line) of every line, counted from 1, that stands outside fenced blocks; the
    fences' own lines are inside. A block ends at a fence of its own character at least as
    long as the one that opened it, or at the end of the text."""
    fence = None
    for number, line in enumerate(text.split("\n"), 1):
        mark = FENCE.match(line)
        if fence:
            if mark and mark.group(1)[0] == fence[0] and len(mark.group(1)) >= len(fence):
                fence = None
        elif mark:
            fence = mark.group(1)
        else:
            yield number, line


def heading(line):
    """The heading's text as written (its closing #s dropped), or None where the line is none."""
    m = HEADING.match(line)
    return m.group(2) if m else None


def code_spans(text):
    """(start, end, code) of every code span: a run of backticks up to the next run of as many,
    a run that none closes being text."""
    at = 0
    for opening in TICKS.finditer(text):
        if opening.start() < at:
            continue
        ticks = opening.group()
        close = re.compile(r"(?<!`)" + ticks + r"(?!`)").search(text, opening.end())
        if not close:
            continue
        yield opening.start(), close.end(), text[opening.end():close.start()]
        at = close.end()
