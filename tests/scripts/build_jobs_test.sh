#!/usr/bin/env bash
# How many jobs the builds and tests run: CMAKE_BUILD_PARALLEL_LEVEL when set, one per core
# when it is unset or empty; anything but a number from 1 up is refused, naming the value.
# Usage: build_jobs_test.sh BUILD_JOBS_SCRIPT
set -u
jobs=$1
fail=0
cores=$(nproc)

# value ("-" for unset) | status | standard output, or what standard error names
while IFS='|' read -r value status said; do
    if [ "$value" = - ]; then out=$(env -u CMAKE_BUILD_PARALLEL_LEVEL bash "$jobs" 2>&1)
    else out=$(CMAKE_BUILD_PARALLEL_LEVEL=$value bash "$jobs" 2>&1); fi
    got=$?
    said=${said//CORES/$cores}
    if [ "$got" != "$status" ] || { [ "$status" = 0 ] && [ "$out" != "$said" ]; } ||
        { [ "$status" != 0 ] && [[ $out != *"$said"* ]]; }; then
        echo "FAIL \"$value\": status $got, said: $out"
        fail=1
    fi
done <<'CASES'
-|0|CORES
|0|CORES
3|0|3
12|0|12
0|1|CMAKE_BUILD_PARALLEL_LEVEL="0" is no number of jobs
-2|1|"-2"
abc|1|"abc"
3 |1|"3 "
CASES
exit $fail
