# Sourced by the test scripts that start quor: $hang_guard, in seconds, is how long a test
# waits in all for what must come (a run's end, a window, a line of a log) before it calls
# the run hung. It measures nothing: tests assert the order of events, and this only keeps
# a hung run from holding the test for ever, and names it. CTest hands each test its guard
# as QUOR_HANG_GUARD, from the one setting of tests/CMakeLists.txt (the CMake variable or
# environment setting QUOR_HANG_GUARD, half an hour unless set), and its TIMEOUT stands above
# it; a script run by hand has half an hour. The guard runs from the test's start, for every
# script it starts that sources this file too.
hang_guard=${QUOR_HANG_GUARD:-1800}
if [ -z "${QUOR_HANG_DEADLINE:-}" ]; then
    printf -v QUOR_HANG_DEADLINE '%(%s)T' -1
    export QUOR_HANG_DEADLINE=$((QUOR_HANG_DEADLINE + hang_guard))
fi

# The seconds left before the guard runs out (at least 1, for a command's own limit).
hang_left() {
    local now
    printf -v now '%(%s)T' -1
    echo $((QUOR_HANG_DEADLINE - now > 1 ? QUOR_HANG_DEADLINE - now : 1))
}

# Whether the guard has run out.
hang_guard_out() {
    local now
    printf -v now '%(%s)T' -1
    [ "$now" -ge "$QUOR_HANG_DEADLINE" ]
}

# Runs "$@" every tenth of a second until it succeeds (0) or the guard runs out (1).
wait_until() {
    until "$@"; do
        ! hang_guard_out || return 1
        sleep 0.1
    done
}

# How long a run the guard stopped may take to end before it is killed: one that ignores
# TERM must not outlive the guard.
hang_kill_delay=10

# Runs "$@" under the guard: given the time left (hang_left), sent TERM once that has passed
# and KILL $hang_kill_delay s later if it runs on, with every process it started. Returns its
# status, and sets $hung to what to say of a run the guard stopped (else to nothing). It runs
# in the caller's shell, so the run's output may be redirected on the call and $hung is set.
run_guarded() {
    local limit status
    limit=$(hang_left)
    timeout -k "$hang_kill_delay" "$limit" "$@"
    status=$?
    hung=
    # 124: ended by TERM; 137: killed. Before the deadline, a run ended so by itself.
    if { [ "$status" = 124 ] || [ "$status" = 137 ]; } && hang_guard_out; then
        hung="hung: the hang guard stopped it after $limit s (QUOR_HANG_GUARD=$hang_guard s for all the test's waits)"
        [ "$status" = 137 ] && hung+="; it ignored TERM and was killed $hang_kill_delay s later"
    fi
    return "$status"
}
