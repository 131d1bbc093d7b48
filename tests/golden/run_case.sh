#!/usr/bin/env bash
# Runs quor on one case folder, as the tagging process would feed it, and compares.
# Usage: run_case.sh QUOR CASE_DIR [PNG_PIXELS]
#   tagged.txt    the tagged text, UTF-8 (one final line end is dropped)
#   counts.txt    the token counts (one final line end is dropped)
#   expected.log  the exact console log, UTF-8
#   status        optional: the expected exit status (default 0)
#   stderr.txt    optional: a text that standard error must contain
#   expect/       optional: files that must exist afterwards, UTF-8, under d/ or work/
#   snapshots.txt optional: lines "scene-NNNNN.png x y rrggbb": pixels of the pictures the
#                 run writes with QUOR_SNAPSHOTS
#   derivation.md how expected.log follows from the text, fragment by fragment (derived by
#                 hand, never copied from a run); where the two differ it says so
# The signal file must read "0" afterwards in every case.
set -u
quor=$1
case_dir=$2
png_pixels=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/d" "$tmp/work"

# The file without one final line end (a substitution drops it, so the last byte was one).
strip_final_newline() { if [ -z "$(tail -c 1 "$1")" ]; then head -c -1 "$1"; else cat "$1"; fi; }

strip_final_newline "$case_dir/tagged.txt" | iconv -f UTF-8 -t GBK > "$tmp/d/标注d.txt" || { echo "tagged.txt is not GBK text"; exit 1; }
strip_final_newline "$case_dir/counts.txt" > "$tmp/d/标注参数d.txt"
printf 2 > "$tmp/d/应答信号d.txt"

snapshots=
[ -f "$case_dir/snapshots.txt" ] && snapshots=$tmp/snapshots
(cd "$tmp/work" && QUOR_DATA_DIR="$tmp/d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
    QUOR_SNAPSHOTS="$snapshots" timeout 120 "$quor" > "$tmp/out.log" 2> "$tmp/err.log")
status=$?
fail=0

expected_status=0
[ -f "$case_dir/status" ] && expected_status=$(tr -d '[:space:]' < "$case_dir/status")
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"; cat "$tmp/err.log"; fail=1
fi
if ! cmp -s "$tmp/out.log" "$case_dir/expected.log"; then
    echo "console log differs from expected.log:"
    echo "--- expected"; cat "$case_dir/expected.log"; echo
    echo "--- actual"; cat "$tmp/out.log"; echo
    fail=1
fi
if [ -f "$case_dir/stderr.txt" ] && ! grep -qF -- "$(strip_final_newline "$case_dir/stderr.txt")" "$tmp/err.log"; then
    echo "standard error lacks: $(cat "$case_dir/stderr.txt")"; echo "it holds: $(cat "$tmp/err.log")"; fail=1
fi
if [ "$(cat "$tmp/d/应答信号d.txt")" != "0" ]; then
    echo "the signal file does not read 0"; fail=1
fi
if [ -d "$case_dir/expect" ]; then
    while IFS= read -r -d '' want; do
        rel=${want#"$case_dir/expect/"}
        if [ ! -f "$tmp/$rel" ]; then echo "missing file $rel"; fail=1; continue; fi
        if ! iconv -f GBK -t UTF-8 "$tmp/$rel" | cmp -s - "$want"; then echo "file $rel differs"; fail=1; fi
    done < <(find "$case_dir/expect" -type f -print0)
fi
if [ -n "$snapshots" ]; then
    if [ -z "$png_pixels" ]; then echo "snapshots.txt needs the pixel checker (third argument)"; fail=1
    elif ! "$png_pixels" "$snapshots" < "$case_dir/snapshots.txt"; then fail=1; fi
fi
exit $fail
