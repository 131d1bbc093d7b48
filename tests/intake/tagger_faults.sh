#!/usr/bin/env bash
# Runs the tests of the tagger's faults (tagger_faults_test.cpp: the input as written, and a text
# past the read limit) on any seed, each for as long as asked, and prints the seed and how many
# cases each judged; a failure prints the seed, the case and its bytes.
#   tests/intake/tagger_faults.sh [--seed K] [--seconds S] [--build DIR]
# DIR defaults to build (scripts/build.sh).
#
# The counts' kinds include a last count written without its "," (the number meant, a number
# with letters, letters alone), named whatever it holds; a count miscounted beside counts
# named may take a second round, which the first refusal must foretell.
set -uo pipefail
cd "$(dirname "$0")/../.."
build=build seconds=60 seed=$(date +%s)
while [ $# -gt 0 ]; do
    case $1 in
        --seed) seed=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        *) echo "usage: $0 [--seed K] [--seconds S] [--build DIR]" >&2; exit 2 ;;
    esac
done
tests=$build/tests/intake/intake_tests
[ -x "$tests" ] || { echo "no $tests: build first (scripts/build.sh)" >&2; exit 2; }
echo "the tagger's faults, seed $seed, for $seconds seconds"
# Both tests run in the one process, each for the seconds asked, under one hang guard.
QUOR_TAGGER_FAULTS_SEED=$seed QUOR_TAGGER_FAULTS_SECONDS=$seconds QUOR_HANG_GUARD=$((2 * seconds + 600)) \
    "$tests" --gtest_filter='TaggerFaults.*' --gtest_brief=1
status=$?
[ $status = 0 ] && echo "no fault found with seed $seed" || echo "faults found with seed $seed" >&2
exit $status
