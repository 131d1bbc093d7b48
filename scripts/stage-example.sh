#!/usr/bin/env bash
# Puts an example of examples/ into a data directory as the tagging process would: the
# tagged text (GBK) and its token counts, then 2 into the signal file.
# Usage: stage-example.sh EXAMPLE_DIR DATA_DIR
set -euo pipefail
mkdir -p "$2"
python3 - "$1" "$2" <<'PY'
import sys, pathlib
example, data = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
text = (example / "tagged.txt").read_text(encoding="utf-8").rstrip("\n")
(data / "标注d.txt").write_bytes(text.encode("gbk"))
(data / "标注参数d.txt").write_bytes((example / "counts.txt").read_bytes().rstrip(b"\n"))
(data / "应答信号d.txt").write_bytes(b"2")
PY
