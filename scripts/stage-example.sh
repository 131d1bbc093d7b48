#!/usr/bin/env bash
# Puts an example of examples/ into a data directory as the tagging process would: the
# tagged text (GBK) and its token counts, then 2 into the signal file. Each byte of either
# file that is no part of a UTF-8 character is named on standard error, by the file's whole
# path and its place counted from 0, as quor counts, and staged as the byte 0xFF, which
# starts no GBK character: quor names it at its place in the staged copy and judges the
# rest, so that one round names every fault. A tagged text that holds a character GBK lacks
# is named (file, line, character), and nothing is staged. Every line is escaped as the run
# command says every line. Usage: stage-example.sh EXAMPLE_DIR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/control-escapes.sh"
mkdir -p "$2"
said=$(python3 - "$1" "$2" <<'PY'
import os, sys, pathlib
example, data = (pathlib.Path(os.path.abspath(p)) for p in sys.argv[1:3])
STAND_IN = b"\xff"

def say(line):
    sys.stdout.buffer.write(f"stage-example.sh: {line}\n".encode("utf-8", "surrogateescape"))

def listed(items):
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " and " + items[-1]

def pieces(raw):
    """Each character of raw with the place of its first byte: a byte that is no part of a
    UTF-8 character is a piece of its own, None."""
    at = 0
    for char in raw.decode("utf-8", "surrogateescape"):
        if "\udc80" <= char <= "\udcff":
            yield at, None
            at += 1
        else:
            yield at, char
            at += len(char.encode("utf-8"))

def stage(raw, encoding):
    """raw in the encoding, each byte no UTF-8 as the stand-in; the bytes' places in raw,
    with their lines, and in what is staged; the first character that the encoding lacks."""
    staged, named, lacking, line, column = bytearray(), [], None, 1, 0
    for at, char in pieces(raw):
        column += 1
        if char is None:
            named.append((at, line, len(staged)))
            staged += STAND_IN
            continue
        try:
            staged += char.encode(encoding)
        except UnicodeEncodeError:
            lacking = lacking or (line, column, char)
        if char == "\n":
            line, column = line + 1, 0
    # The last line end, which an editor adds, is no part of the text.
    while staged.endswith(b"\n"):
        staged = staged[:-1]
    return bytes(staged), named, lacking

def name_bytes(source, named, copy):
    """Says the bytes named of source, and where they were staged in copy (None: nowhere)."""
    one = len(named) == 1
    places = listed([f"{at} (line {line})" for at, line, _ in named])
    said = (f"{source}: byte{'' if one else 's'} {places} {'is' if one else 'are'} not UTF-8: "
            f"put the character{'' if one else 's'} meant there (none for a byte added) before any other mend "
            f"(bytes counted from 0, as quor counts them)")
    if copy is None:
        say(said + "; nothing was staged")
        return
    staged_at = listed([str(place) for _, _, place in named])
    say(said + f"; {'it is' if one else 'each is'} staged as the byte 0xFF at byte{'' if one else 's'} "
        f"{staged_at} of {copy}, where quor names {'it' if one else 'them'} and judges the rest")

files = [(example / "tagged.txt", "gbk", data / "标注d.txt"),
         (example / "counts.txt", "utf-8", data / "标注参数d.txt")]
staged = [(source, copy) + stage(source.read_bytes(), encoding) for source, encoding, copy in files]
refused = next(((source, lacking) for source, _, _, _, lacking in staged if lacking), None)
for source, copy, _, named, _ in staged:
    if named:
        name_bytes(source, named, None if refused else copy)
if refused:
    source, (line, column, char) = refused
    say(f'{source} line {line}: character {column}, "{char}" (U+{ord(char):04X}), has no GBK form; nothing was staged')
    sys.exit(1)
for _, copy, text, _, _ in staged:
    copy.write_bytes(text)
(data / "应答信号d.txt").write_bytes(b"2")
PY
) && status=0 || status=$?
[ -z "$said" ] || while IFS= read -r line; do say "$line"; done <<< "$said"
[ -n "$said" ] || [ "$status" = 0 ] || echo "stage-example.sh: the example could not be staged" >&2
exit "$status"
