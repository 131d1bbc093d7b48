#!/usr/bin/env bash
# Runs the stores stopped at a fault of the file system (StoreFaultsDeathTest) seed after seed
# for as long as asked: each seed draws other looks to fail, beside every call that does more
# than look. Prints each seed as it runs it, and the seed of a failure, which the test then
# runs again with QUOR_STORE_FAULTS_SEED=K; --all fails every call once instead.
#   tests/library_store/store_faults_soak.sh [--seconds S] [--seed K] [--all] [--build DIR]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=build seconds=600 seed=$(date +%s) all=
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --all) all=1; shift ;;
        --build) build=$2; shift 2 ;;
        *) echo "usage: $0 [--seconds S] [--seed K] [--all] [--build DIR]" >&2; exit 2 ;;
    esac
done
tests=$build/tests/library_store/library_store_tests
[ -x "$tests" ] || { echo "no $tests: build first (scripts/build.sh)" >&2; exit 2; }
export QUOR_HEADLESS=${QUOR_HEADLESS:-1} QUOR_SPEECH=${QUOR_SPEECH:-off} QUOR_DELAY_SCALE=${QUOR_DELAY_SCALE:-0}
run() {
    "$tests" --gtest_filter='*StoreFaultsDeathTest*' --gtest_brief=1 >"$build/store-faults-soak.log" 2>&1
}
if [ -n "$all" ]; then
    echo "every call of each store failing once"
    QUOR_STORE_FAULTS_ALL=1 run || { cat "$build/store-faults-soak.log"; exit 1; }
    echo "no failure"
    exit 0
fi
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
    echo "seed $seed"
    if ! QUOR_STORE_FAULTS_SEED=$seed run; then
        cat "$build/store-faults-soak.log"
        echo "failed with seed $seed: QUOR_STORE_FAULTS_SEED=$seed $tests --gtest_filter='*StoreFaultsDeathTest*'" >&2
        exit 1
    fi
    seed=$((seed + 1))
done
echo "no failure"
