#!/usr/bin/env bash
# Installs what is missing, builds, and runs quor on an example of examples/ as the
# tagging process would: the tagged text and its token counts go into the data
# directory, then 2 into the signal file. Usage: run-example.sh [example-name]
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")/.."
# espeak-ng reads the spoken sentences aloud; the tests do without it.
bash scripts/install-deps.sh espeak-ng
# Only the program, not the tests; the compiler's progress goes to a log shown on failure.
mkdir -p build
if ! { cmake -S . -B build && cmake --build build --target quor -j "$(nproc 2>/dev/null || echo 2)"; } \
    > build/build.log 2>&1; then
  cat build/build.log >&2
  echo "building quor failed; the log is build/build.log" >&2
  exit 1
fi
example=examples/${1:-judged-sentences}
[ -d "$example" ] || { echo "no example $example" >&2; exit 1; }
run=$PWD/run
data=${QUOR_DATA_DIR:-$run/d}
# A relative data directory is taken from where the command was started.
case $data in /*) ;; *) data=$started_in/$data ;; esac
mkdir -p "$run" "$data"
bash scripts/stage-example.sh "$example" "$data"
cd "$run"
status=0
QUOR_DATA_DIR="$data" ../build/quor || status=$?
echo
exit $status
