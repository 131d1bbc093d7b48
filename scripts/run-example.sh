#!/usr/bin/env bash
# Installs what is missing, builds, and runs quor on an example of examples/ as the
# tagging process would: the tagged text and its token counts go into the data
# directory, then 2 into the signal file. Usage: run-example.sh [example-name]
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
example=examples/${1:-judged-sentences}
[ -d "$example" ] || { echo "no example $example" >&2; exit 1; }
run=$PWD/run
data=${QUOR_DATA_DIR:-$run/d}
# A relative data directory is taken from where the command was started.
case $data in /*) ;; *) data=$started_in/$data ;; esac
mkdir -p "$run" "$data"
python3 - "$example" "$data" <<'PY'
import sys, pathlib
example, data = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
text = (example / "tagged.txt").read_text(encoding="utf-8").rstrip("\n")
(data / "标注d.txt").write_bytes(text.encode("gbk"))
(data / "标注参数d.txt").write_bytes((example / "counts.txt").read_bytes().rstrip(b"\n"))
(data / "应答信号d.txt").write_bytes(b"2")
PY
cd "$run"
status=0
QUOR_DATA_DIR="$data" ../build/quor || status=$?
echo
exit $status
