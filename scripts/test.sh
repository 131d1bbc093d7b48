#!/usr/bin/env bash
# Installs what is missing, builds quor normally and with the sanitizers, and runs every
# test in both builds: unit tests and the golden runs of tests/golden. Besides: every file
# includes only folders its library links, every relative link of the documents leads to a
# file and section that exist, and ARCHITECTURE.md names every file of src/ in its folder's
# section, and no file that is not there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
python3 scripts/check-links.py
python3 scripts/check-architecture.py
# The include check takes most of a minute on its own: it runs beside the normal build, and
# the tests wait for its verdict (and that of the build, when it fails, for both to be told).
includes_log=$(mktemp)
trap 'rm -f "$includes_log"' EXIT
bash scripts/check-includes.sh > "$includes_log" 2>&1 &
includes=$!
export QUOR_HEADLESS=${QUOR_HEADLESS:-1} QUOR_SPEECH=${QUOR_SPEECH:-off} QUOR_DELAY_SCALE=${QUOR_DELAY_SCALE:-0}
# In CI a new warning fails the build.
[ "${CI:-}" = true ] && export QUOR_WERROR=ON
# The builds and the tests run CMAKE_BUILD_PARALLEL_LEVEL jobs at once, or one per core.
jobs=$(bash scripts/build-jobs.sh)
build_status=0
bash scripts/build.sh || build_status=$?
includes_status=0
wait "$includes" || includes_status=$?
cat "$includes_log"
[ "$includes_status" -eq 0 ] || exit "$includes_status"
[ "$build_status" -eq 0 ] || exit "$build_status"
(cd build && ctest --output-on-failure -j "$jobs")
bash scripts/build.sh asan
lsan_suppressions=$PWD/tests/lsan.supp  # what the system's own libraries keep for the run
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$lsan_suppressions UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
