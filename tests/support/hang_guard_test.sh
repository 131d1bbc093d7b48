#!/usr/bin/env bash
# The hang guard of the test scripts (hang_guard.sh): the waits of one test share one
# deadline, in the test and in every script it starts. With a guard of 2 s, a first wait for
# what never comes ends once the deadline has come; a second one, in the test and in a
# script it starts, then looks once and gives up, not a whole guard later.
# Usage: hang_guard_test.sh
set -u
guard_sh=$(cd "$(dirname "$0")" && pwd)/hang_guard.sh
export QUOR_HANG_GUARD=2
unset QUOR_HANG_DEADLINE
source "$guard_sh"
deadline=$QUOR_HANG_DEADLINE
fail=0
failed() { echo "FAIL: $*"; fail=1; }

looks=0
never() { looks=$((looks + 1)); false; }

wait_until never && failed "a wait for what never comes succeeded"
hang_guard_out || failed "the first wait ended before the deadline"
looks=0
wait_until never && failed "a second wait for what never comes succeeded"
[ "$looks" = 1 ] || failed "a second wait in the test looked $looks times, not once: it waited on past the deadline"
[ "$(hang_left)" = 1 ] || failed "past the deadline, the time left for a command is $(hang_left) s, not the least, 1 s"

# shellcheck disable=SC2016  # expanded by the script started
started=$(bash -c 'source "$1"
    looks=0
    never() { looks=$((looks + 1)); false; }
    wait_until never
    status=$?
    echo "$QUOR_HANG_DEADLINE $status $looks"' _ "$guard_sh")
[ "$started" = "$deadline 1 1" ] ||
    failed "a script the test starts waits to its own deadline: it says (deadline, status, looks) $started, not $deadline 1 1"

[ $fail = 0 ] && echo "PASS: the waits of a test, and of the scripts it starts, share one deadline"
exit $fail
