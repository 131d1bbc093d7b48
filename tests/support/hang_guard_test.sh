#!/usr/bin/env bash
# The hang guard of the test scripts (hang_guard.sh): the waits of one test share one
# deadline, in the test and in every script it starts. With a guard of 2 s, a first wait for
# what never comes ends once the deadline has come; a second one, in the test and in a
# script it starts, then looks once and gives up, not a whole guard later. A run under the
# guard (run_guarded) ends with its own status, and is named hung only when the guard
# stopped it; one that ignores TERM is killed, so that it cannot outlive the guard.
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

# The test's own waits from here on: a new deadline.
export QUOR_HANG_GUARD=60
unset QUOR_HANG_DEADLINE
source "$guard_sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# guarded GUARD SCRIPT: runs the sh script under run_guarded with a guard of GUARD s of its
# own, its standard output into $tmp/out; says "STATUS|HUNG". Stopped runs are killed 1 s
# after TERM.
guarded() {
    (export QUOR_HANG_GUARD=$1
     unset QUOR_HANG_DEADLINE
     source "$guard_sh"
     hang_kill_delay=1
     run_guarded sh -c "$2" > "$tmp/out"
     echo "$?|$hung")
}
# Whether the run whose pid is in $tmp/pid has ended (gone, or a zombie no one reaped yet).
run_ended() { ! grep -qs '^[^)]*) [^Z]' "/proc/$(cat "$tmp/pid")/stat"; }

guard_said="s (QUOR_HANG_GUARD=2 s for all the test's waits)"
# guard | the run | its status | what is said of it (a pattern)
while IFS='|' read -r guard run status said; do
    rm -f "$tmp/pid"
    got=$(guarded "$guard" "echo \$\$ > $tmp/pid; echo started; $run")
    [[ $got == "$status|"$said ]] || failed "the run \"$run\" says \"$got\", not \"$status|$said\""
    [ "$(cat "$tmp/out")" = started ] || failed "the run \"$run\" wrote $(cat "$tmp/out"), not its own output alone"
    wait_until run_ended || failed "the run \"$run\" still runs after run_guarded returned"
done <<ROWS
60|exit 3|3|
60|exit 124|124|
2|sleep 60|124|hung: the hang guard stopped it after [12] $guard_said
2|trap '' TERM; sleep 60; echo outlived|137|hung: the hang guard stopped it after [12] $guard_said; it ignored TERM and was killed 1 s later
ROWS

[ $fail = 0 ] && echo "PASS: a run under the guard ends with its status, named hung only when the guard stopped it"
exit $fail
