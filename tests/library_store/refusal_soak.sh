#!/usr/bin/env bash
# Runs the refusal tests' random situations from a seed for as long as asked, as root:
#   tests/library_store/refusal_soak.sh [SEED] [SECONDS]     (default: a random seed, 600 s)
# Each seed runs 50 situations, then the next seed; a failure says its seed and situation,
# which `refusal_soak.sh SEED 1` runs again. Needs build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
binary=build/tests/library_store/library_store_tests
[ -x "$binary" ] || { echo "no $binary: run scripts/build.sh first" >&2; exit 2; }
export QUOR_SOAK_SECONDS=${2:-600}
# The hang guard counts from the program's start: it must outlast the soak, with room for the
# seed that runs when time is up.
export QUOR_HANG_GUARD=$((QUOR_SOAK_SECONDS + 900))
[ -n "${1:-}" ] && export QUOR_SOAK_SEED=$1
exec "$binary" --gtest_filter=RefusalOutcomes.Soak
