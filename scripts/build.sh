#!/usr/bin/env bash
# Builds quor into build/ (and, with "asan", a sanitizer build into build-asan/).
# QUOR_WERROR=ON in the environment makes a warning fail the build; QUOR_HANG_GUARD=SECONDS
# sets the tests' hang guard (tests/CMakeLists.txt); CMAKE_BUILD_PARALLEL_LEVEL sets how many
# jobs it runs at once (default: one per core). Both are Ninja builds, configured only where
# they need it (scripts/configure.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(bash scripts/build-jobs.sh)
werror=-DQUOR_WERROR=${QUOR_WERROR:-OFF}
settings=("$werror")
[ -n "${QUOR_HANG_GUARD:-}" ] && settings+=("-DQUOR_HANG_GUARD=$QUOR_HANG_GUARD")
if [ "${1:-}" = asan ]; then
  bash scripts/configure.sh . build-asan -DQUOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "${settings[@]}" >/dev/null
  cmake --build build-asan -j "$jobs"
else
  bash scripts/configure.sh . build "${settings[@]}" >/dev/null
  cmake --build build -j "$jobs"
fi
