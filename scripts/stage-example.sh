#!/usr/bin/env bash
# Puts an example of examples/ into a data directory as the tagging process would: the
# tagged text (GBK) and its token counts, then 2 into the signal file. A tagged text that
# is not UTF-8, or holds a character GBK lacks, is named (file, line, character) on standard
# error, escaped as the run command says every line, and nothing is staged.
# Usage: stage-example.sh EXAMPLE_DIR DATA_DIR
set -euo pipefail
source "$(dirname "$0")/control-escapes.sh"
mkdir -p "$2"
refusal=$(python3 - "$1" "$2" <<'PY'
import sys, pathlib
example, data = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
source = example / "tagged.txt"

def refuse(line, why):
    said = f"stage-example.sh: {source} line {line}: {why}; nothing was staged"
    sys.stdout.buffer.write(said.encode("utf-8", "surrogateescape"))
    sys.exit(1)

raw = source.read_bytes()
for number, line in enumerate(raw.split(b"\n"), 1):
    try:
        line.decode("utf-8")
    except UnicodeDecodeError as e:
        refuse(number, f"byte {e.start + 1} of the line is not UTF-8")
text = raw.decode("utf-8").rstrip("\n")
for number, line in enumerate(text.split("\n"), 1):
    for column, char in enumerate(line, 1):
        try:
            char.encode("gbk")
        except UnicodeEncodeError:
            refuse(number, f'character {column}, "{char}" (U+{ord(char):04X}), has no GBK form')
(data / "标注d.txt").write_bytes(text.encode("gbk"))
(data / "标注参数d.txt").write_bytes((example / "counts.txt").read_bytes().rstrip(b"\n"))
(data / "应答信号d.txt").write_bytes(b"2")
PY
) || { [ -z "$refusal" ] || say "$refusal"; exit 1; }
