#!/usr/bin/env bash
# Golden cases run with a live display (a virtual X display) give the log, files and scene
# pictures they give headless: each case runs as tests/golden/run_case.sh runs it, once
# headless and once with the display, and every picture of the two runs must be the same.
# Usage: golden_display.sh QUOR X_WINDOW PNG_PIXELS CASE_DIR...
set -u
quor=$(realpath "$1")
x_window=$(realpath "$2")
png_pixels=$(realpath "$3")
shift 3
here=$(cd "$(dirname "$0")" && pwd)
run_case=$here/../golden/run_case.sh
source "$here/virtual_display.sh"
for case_dir in "$@"; do
    name=$(basename "$case_dir")
    QUOR_CASE_PICTURES=$tmp/headless/$name "$run_case" "$quor" "$case_dir" "$png_pixels" > "$tmp/out.txt" 2>&1 ||
        { echo "FAIL: $name headless"; cat "$tmp/out.txt"; failed=1; continue; }
    QUOR_CASE_PICTURES=$tmp/shown/$name QUOR_CASE_X_WINDOW=$x_window \
        "$run_case" "$quor" "$case_dir" "$png_pixels" > "$tmp/out.txt" 2>&1 ||
        { echo "FAIL: $name with a display"; cat "$tmp/out.txt"; failed=1; continue; }
    mkdir -p "$tmp/headless/$name" "$tmp/shown/$name"  # a run that reaches no scene writes none
    if ! diff -r "$tmp/headless/$name" "$tmp/shown/$name"; then
        echo "FAIL: $name: the pictures differ with a display"
        failed=1
        continue
    fi
    echo "ok: $name, $(find "$tmp/shown/$name" -name '*.png' | wc -l) pictures"
done
[ "$failed" = 0 ] && echo "PASS: the same logs, files and pictures with a display as headless"
exit "$failed"
