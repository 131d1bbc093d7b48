#!/usr/bin/env bash
# The speed and memory goals of quor, measured on real runs of a Release build (not a test):
#   1 a text-only run of the longest accepted input that reaches no scene, paired with `cat`
#     of the same two files, and its peak memory;
#   2 an acted run (504 scene steps) with its data directory on disk, paired with the same
#     run on a tmpfs;
#   3 the steps of the tube-figure scene, a tube frame, the morph body's 12,000-frame step and
#     the peak memory of OpenGL runs;
#   4 the time of one snapshot picture;
#   5 with a display (a virtual X server, Xvfb, 3840x2160, that the bench starts itself): the
#     CPU of the tube-figure, morph-body and acted runs against the same runs headless, and
#     how much more CPU the text-only run takes; the CPU of a run that waits with both
#     windows open, over 60 s (longer than the idle wait's own ten-second timeout); each
#     run's main window is then closed. And how long a run takes to end after Ctrl-C
#     (SIGINT) sent 0.05 s and 0.3 s into the morph body's long OpenGL step. Then on screens
#     of 1920x1080 and 1366x768, which show the scene window scaled down: the acted run's
#     CPU against headless, and (1366x768) Ctrl-C 0.05 s into the long step;
#   6 a run that stores a record after a library of 20 MB of empty lines, paired with one
#     after 20 MB of note lines: reading a library's end costs about the same for both;
#   7 a question answered over 1000 records against one over 10 (CPU time and peak memory of
#     the whole run), and over a hand-made library of 40 MB (its peak memory).
# It prints one table: each goal, its target and the measured figure (median, min, max).
#
# Usage: bench/run.sh [--quick] [--runs N] [--rev REV | --binary QUOR]
#   --quick       fewer runs, no morph body (a few minutes)
#   --runs N      pairs of text-only runs (the other measures take a share of N)
#   --rev REV     build and measure that git revision (e.g. main, 1638fcf)
#   --binary QUOR measure a given quor binary (the tube_bench frame is then left out; the
#                 display rows need the x_window of its build, tests/display/x_window)
# Environment: BENCH_BUILD (build directory, outside the source tree; default
# /tmp/quor-bench-build), BENCH_DISK (a disk directory, default /var/tmp), BENCH_TMPFS
# (a tmpfs directory, default /dev/shm), BENCH_JOBS (build jobs, default 3).
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$bench/.." && pwd)
quick=() runs=() rev='' binary=''
while [ $# -gt 0 ]; do
    case $1 in
    --quick) quick=(--quick) ;;
    --runs) runs=(--runs "$2"); shift ;;
    --rev) rev=$2; shift ;;
    --binary) binary=$2; shift ;;
    *) echo "usage: bench/run.sh [--quick] [--runs N] [--rev REV | --binary QUOR]" >&2; exit 2 ;;
    esac
    shift
done

build_root=${BENCH_BUILD:-/tmp/quor-bench-build}
mkdir -p "$build_root"
build_root=$(cd "$build_root" && pwd)
case $build_root/ in "$repo"/*) echo "BENCH_BUILD must lie outside the source tree" >&2; exit 2 ;; esac

tube_bench='' x_window=''
if [ -n "$binary" ]; then
    quor=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")
    echo "== quor: $quor"
    near=$(dirname "$quor")/tests/display/x_window
    [ -x "$near" ] && x_window=$near
else
    if [ -n "$rev" ]; then
        commit=$(git -C "$repo" rev-parse --short "$rev^{commit}")
        src=$build_root/src-$commit
        rm -rf "$src" && mkdir -p "$src"
        git -C "$repo" archive "$commit" | tar -x -C "$src"
        out=$build_root/build-$commit
    else
        commit="$(git -C "$repo" rev-parse --short HEAD) (worktree $repo)"
        src=$repo
        out=$build_root/build-worktree
    fi
    echo "== Release build of $commit in $out"
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    if ! { bash "$repo/scripts/configure.sh" "$src" "$out" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" &&
           cmake --build "$out" -j"${BENCH_JOBS:-3}" --target quor tube_bench x_window; } > "$out.log" 2>&1; then
        tail -20 "$out.log" >&2
        exit 1
    fi
    quor=$out/quor
    [ -x "$out/tube_bench" ] && tube_bench=$out/tube_bench
    [ -x "$out/tests/display/x_window" ] && x_window=$out/tests/display/x_window
fi

python3 "$bench/measure.py" --quor "$quor" --tube-bench "$tube_bench" --x-window "$x_window" --inputs "$bench/inputs" \
    "${quick[@]}" "${runs[@]}"
