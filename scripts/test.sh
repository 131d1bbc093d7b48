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
export QUOR_HEADLESS=${QUOR_HEADLESS:-1} QUOR_SPEECH=${QUOR_SPEECH:-off} QUOR_DELAY_SCALE=${QUOR_DELAY_SCALE:-0}
# In CI a new warning fails the build.
[ "${CI:-}" = true ] && export QUOR_WERROR=ON
# The builds and the tests run CMAKE_BUILD_PARALLEL_LEVEL jobs at once, or one per core.
jobs=$(bash scripts/build-jobs.sh)

# Work run beside the steps in front: each in a session of its own, so that it is stopped
# whole when the command ends early (an interrupt, a failure in front).
declare -A beside=()
stop_beside() {
  local pid
  for pid in "${!beside[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
trap stop_beside EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
start_beside() {  # start_beside LOG COMMAND...: its pid in $started
  local log=$1
  shift
  setsid -w "$@" > "$log" 2>&1 &
  started=$!
  beside[$started]=$log
}
# finish_beside PID: shows its output as it comes until it ends, and fails as it did.
finish_beside() {
  local status=0
  tail -n +1 -f --pid="$1" "${beside[$1]}"
  wait "$1" || status=$?
  unset "beside[$1]"
  return "$status"
}

# The include check takes most of a minute on its own, the normal build's tests leave cores
# idle while they wait on the runs they start: the one runs beside the normal build, the
# sanitizer build beside those tests. The tests of a build start once what ran beside its
# build passed.
mkdir -p build build-asan
start_beside build/check-includes.log bash scripts/check-includes.sh
includes=$started
bash scripts/build.sh
finish_beside "$includes"
start_beside build-asan/build.log bash scripts/build.sh asan
asan_build=$started
(cd build && ctest --output-on-failure -j "$jobs")
echo "the sanitizer build, made beside the tests:"
finish_beside "$asan_build"
lsan_suppressions=$PWD/tests/lsan.supp  # what the system's own libraries keep for the run
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$lsan_suppressions UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")
