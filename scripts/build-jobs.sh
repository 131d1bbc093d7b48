#!/usr/bin/env bash
# Prints how many jobs the builds and the tests run at once: CMake's own
# CMAKE_BUILD_PARALLEL_LEVEL when it is set, else the number of cores.
# Usage: jobs=$(bash scripts/build-jobs.sh)
set -euo pipefail
level=${CMAKE_BUILD_PARALLEL_LEVEL:-}
if [ -z "$level" ]; then
  nproc 2>/dev/null || echo 2
elif [[ $level =~ ^[1-9][0-9]*$ ]]; then
  echo "$level"
else
  echo "CMAKE_BUILD_PARALLEL_LEVEL=\"$level\" is no number of jobs: set it to 1 or more, or unset it to use every core" >&2
  exit 1
fi
