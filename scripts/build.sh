#!/usr/bin/env bash
# Builds quor into build/ (and, with "asan", a sanitizer build into build-asan/).
# QUOR_WERROR=ON in the environment makes a warning fail the build; CMAKE_BUILD_PARALLEL_LEVEL
# sets how many jobs it runs at once (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(bash scripts/build-jobs.sh)
werror=-DQUOR_WERROR=${QUOR_WERROR:-OFF}
if [ "${1:-}" = asan ]; then
  cmake -S . -B build-asan -DQUOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "$werror" >/dev/null
  cmake --build build-asan -j "$jobs"
else
  cmake -S . -B build "$werror" >/dev/null
  cmake --build build -j "$jobs"
fi
