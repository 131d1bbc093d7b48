#!/usr/bin/env bash
# Runs the in-process fuzz driver for a time or a number of inputs and prints the
# executions, the executions per second and the findings (each saved with its input).
#   tests/fuzz/run.sh [--seconds S | --runs N] [--seed K] [--build DIR] [--findings DIR]
# DIR defaults to build-asan (scripts/build.sh asan). For long runs a sanitizer build at
# -O2 is faster still:
#   bash scripts/configure.sh . build-fuzz -DQUOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-fuzz --target quor_fuzz
#   tests/fuzz/run.sh --build build-fuzz --runs 10000000
# A finding is replayed with: DIR/quor_fuzz --replay FILE
set -uo pipefail
cd "$(dirname "$0")/../.."
build=build-asan seconds=60 runs= seed=$(date +%s) findings=
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --runs) runs=$2; seconds=; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --findings) findings=$2; shift 2 ;;
        *) echo "usage: $0 [--seconds S | --runs N] [--seed K] [--build DIR] [--findings DIR]" >&2; exit 2 ;;
    esac
done
findings=${findings:-$build/fuzz-findings}
driver=$build/quor_fuzz
[ -x "$driver" ] || { echo "no $driver: build with -DQUOR_SANITIZE=ON first" >&2; exit 2; }
mkdir -p "$findings"
limit=(--seconds "$seconds")
[ -n "$runs" ] && limit=(--runs "$runs")
echo "fuzzing with $driver, seed $seed, ${runs:+$runs inputs}${seconds:+$seconds seconds}; findings go to $findings"
before=$(find "$findings" -type f | wc -l)
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$driver" "${limit[@]}" --seed "$seed" --findings "$findings" tests/golden/cases examples
status=$?
after=$(find "$findings" -type f | wc -l)
echo "saved findings: $((after - before)) new, $after in $findings"
if [ $status -ne 0 ] || [ "$after" -gt "$before" ]; then
    echo "the fuzz run found a fault (status $status); replay with: $driver --replay FILE" >&2
    exit 1
fi
