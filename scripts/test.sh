#!/usr/bin/env bash
# Installs what is missing, builds quor normally and with the sanitizers, and runs every
# test in both builds: unit tests and the golden runs of tests/golden. First: every file
# includes only folders its library links, every relative link of the documents leads to a
# file and section that exist, and ARCHITECTURE.md names every file of src/ in its folder's
# section, and no file that is not there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/check-includes.sh
python3 scripts/check-links.py
python3 scripts/check-architecture.py
export QUOR_HEADLESS=${QUOR_HEADLESS:-1} QUOR_SPEECH=${QUOR_SPEECH:-off} QUOR_DELAY_SCALE=${QUOR_DELAY_SCALE:-0}
# In CI a new warning fails the build.
[ "${CI:-}" = true ] && export QUOR_WERROR=ON
# The builds and the tests run CMAKE_BUILD_PARALLEL_LEVEL jobs at once, or one per core.
jobs=$(bash scripts/build-jobs.sh)
bash scripts/install-deps.sh
bash scripts/build.sh
(cd build && ctest --output-on-failure -j "$jobs")
bash scripts/build.sh asan
lsan_suppressions=$PWD/tests/lsan.supp  # what the system's own libraries keep for the run
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$lsan_suppressions UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
