#!/usr/bin/env bash
# Runs quor on one case folder, as the tagging process would feed it, and compares.
# Usage: run_case.sh QUOR CASE_DIR [PNG_PIXELS [STDOUT_PIPE]]
#   tagged.txt    the tagged text, UTF-8 (one final line end is dropped)
#   counts.txt    the token counts (one final line end is dropped)
#   expected.log  the exact console log, UTF-8
#   status        optional: the expected exit status (default 0)
#   fsize         optional: a limit on the size of every file the run writes, in KiB
#                 (ulimit -f), standing for a full disk
#   pipe          optional: standard output goes into a pipe whose reader takes this many
#                 bytes and then closes it (0: closed before the run), as a pager quit
#                 early; expected.log is what the reader took. The run starts with SIGPIPE
#                 at its default, whatever the test was started with (needs STDOUT_PIPE)
#   stderr.txt    optional: lines of text that standard error must contain, each of them
#   before/       optional: files put under d/ or work/ before the run, UTF-8 (stored as GBK)
#   snapshots.txt optional: lines "scene-NNNNN.png x y rrggbb": pixels of the pictures the
#                 run writes with QUOR_SNAPSHOTS; "scene-NNNNN.png absent": a picture not there
#   next/         optional: a second run in the same directories, with files of its own
#                 as above (tagged.txt, counts.txt, expected.log, status, fsize, pipe,
#                 stderr.txt, snapshots.txt)
#   expect/       optional: files that must exist after the last run, UTF-8, under d/ or work/
#   derivation.md how expected.log follows from the text, fragment by fragment (derived by
#                 hand, never copied from a run); where the two differ it says so
# The signal file must read "0" after every run.
# With QUOR_CASE_NO_DISPLAY=1 in the environment the case runs not headless but with DISPLAY
# naming an X display that nothing serves: the same log and files are expected, and
# standard error must say once that the run goes on headless.
# With QUOR_CASE_X_WINDOW naming the display tests' X client, the case runs with the live
# X display of DISPLAY: once its log is as long as expected.log (it waits then for its
# main window), the main window is closed as a user would close it.
# With QUOR_CASE_PICTURES=DIR every run writes its scene pictures into DIR/first (and
# DIR/next), so that a caller can compare them.
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
quor=$1
case_dir=$2
png_pixels=${3:-}
stdout_pipe=${4:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/d" "$tmp/work"
fail=0

# The file without one final line end (a substitution drops it, so the last byte was one).
strip_final_newline() { if [ -z "$(tail -c 1 "$1")" ]; then head -c -1 "$1"; else cat "$1"; fi; }

if [ -d "$case_dir/before" ]; then
    while IFS= read -r -d '' given; do
        rel=${given#"$case_dir/before/"}
        mkdir -p "$(dirname "$tmp/$rel")"
        iconv -f UTF-8 -t GBK "$given" > "$tmp/$rel" || { echo "before/$rel is not GBK text"; exit 1; }
    done < <(find "$case_dir/before" -type f -print0)
fi

# An X display number with no server: no socket, no lock file, no abstract socket.
unused_display() {
    local n
    for n in $(seq 4000 4999); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix ||
            { echo "$n"; return; }
    done
}

run_once() {
    local dir=$1
    strip_final_newline "$dir/tagged.txt" | iconv -f UTF-8 -t GBK > "$tmp/d/标注d.txt" || { echo "tagged.txt is not GBK text"; exit 1; }
    strip_final_newline "$dir/counts.txt" > "$tmp/d/标注参数d.txt"
    printf 2 > "$tmp/d/应答信号d.txt"

    local snapshots=
    if [ -n "${QUOR_CASE_PICTURES:-}" ]; then
        snapshots=$QUOR_CASE_PICTURES/$([ "$dir" = "$case_dir" ] && echo first || echo next)
        rm -rf "$snapshots"
    elif [ -f "$dir/snapshots.txt" ]; then
        snapshots=$tmp/snapshots
        rm -rf "$snapshots"
    fi
    local display=() unset=()
    [ "${QUOR_CASE_NO_DISPLAY:-}" = 1 ] && display=(DISPLAY=":$(unused_display)" QUOR_HEADLESS=) unset=(-u WAYLAND_DISPLAY)
    # SDL unloads the X libraries it tried; in a sanitizer build the leak check's scan of
    # dynamic thread-local storage can then read a stale block and crash, so such a run
    # leaves thread-local storage unscanned.
    [ ${#display[@]} -gt 0 ] && display+=(LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}use_tls=0")
    [ -n "${QUOR_CASE_X_WINDOW:-}" ] && display=(QUOR_HEADLESS=)
    local fsize=()
    [ -f "$dir/fsize" ] && fsize=(prlimit --fsize=$(($(tr -d '[:space:]' < "$dir/fsize") * 1024)))
    local piped=()
    if [ -f "$dir/pipe" ]; then
        [ -n "$stdout_pipe" ] || { echo "$dir: pipe needs the pipe's reader (fourth argument)"; exit 1; }
        piped=("$stdout_pipe" "$(tr -d '[:space:]' < "$dir/pipe")")
    fi
    local closer=
    if [ -n "${QUOR_CASE_X_WINDOW:-}" ]; then
        # Closes the main window, as a user would, once the log is as long as expected.log.
        local size
        size=$(stat -c %s "$dir/expected.log")
        : > "$tmp/out.log"
        while :; do
            [ "$(stat -c %s "$tmp/out.log" 2>/dev/null || echo 0)" -ge "$size" ] &&
                "$QUOR_CASE_X_WINDOW" close quor_0 > /dev/null 2>&1
            sleep 0.1
        done &
        closer=$!
    fi
    # Under the guard: the cases a test runs one after another share its deadline.
    run_guarded env -C "$tmp/work" "${unset[@]}" QUOR_DATA_DIR="$tmp/d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
        QUOR_SNAPSHOTS="$snapshots" "${display[@]}" "${fsize[@]}" "${piped[@]}" "$quor" > "$tmp/out.log" 2> "$tmp/err.log"
    local status=$?
    [ -n "$closer" ] && kill "$closer" && wait "$closer" 2>/dev/null
    if [ "${QUOR_CASE_NO_DISPLAY:-}" = 1 ]; then
        local said
        said=$(grep -c "^quor: no display at ${display[0]#DISPLAY=} (.*); running headless\$" "$tmp/err.log")
        [ "$said" = 1 ] || { echo "$dir: standard error does not say once that it runs headless:"; cat "$tmp/err.log"; fail=1; }
    fi

    local expected_status=0
    [ -f "$dir/status" ] && expected_status=$(tr -d '[:space:]' < "$dir/status")
    if [ "$status" != "$expected_status" ]; then
        echo "$dir: ${hung:-exit status $status, expected $expected_status}"
        cat "$tmp/err.log"; fail=1
    fi
    if ! cmp -s "$tmp/out.log" "$dir/expected.log"; then
        echo "$dir: console log differs from expected.log:"
        echo "--- expected"; cat "$dir/expected.log"; echo
        echo "--- actual"; cat "$tmp/out.log"; echo
        fail=1
    fi
    if [ -f "$dir/stderr.txt" ]; then
        local line
        while IFS= read -r line || [ -n "$line" ]; do
            if [ -n "$line" ] && ! grep -qF -- "$line" "$tmp/err.log"; then
                echo "$dir: standard error lacks: $line"; echo "it holds: $(cat "$tmp/err.log")"; fail=1
            fi
        done < "$dir/stderr.txt"
    fi
    if [ "$(cat "$tmp/d/应答信号d.txt")" != "0" ]; then
        echo "$dir: the signal file does not read 0"; fail=1
    fi
    if [ -f "$dir/snapshots.txt" ]; then
        if [ -z "$png_pixels" ]; then echo "$dir: snapshots.txt needs the pixel checker (third argument)"; fail=1
        elif ! "$png_pixels" "$snapshots" < "$dir/snapshots.txt"; then echo "$dir: snapshot pixels differ"; fail=1; fi
    fi
}

run_once "$case_dir"
[ -d "$case_dir/next" ] && run_once "$case_dir/next"

if [ -d "$case_dir/expect" ]; then
    while IFS= read -r -d '' want; do
        rel=${want#"$case_dir/expect/"}
        if [ ! -f "$tmp/$rel" ]; then echo "missing file $rel"; fail=1; continue; fi
        if ! iconv -f GBK -t UTF-8 "$tmp/$rel" | cmp -s - "$want"; then
            echo "file $rel differs:"; iconv -f GBK -t UTF-8 "$tmp/$rel" | diff "$want" - | head -20; fail=1
        fi
    done < <(find "$case_dir/expect" -type f -print0)
fi
exit $fail
