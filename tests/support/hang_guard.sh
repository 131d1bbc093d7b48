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

# What to say of a command run under the guard (timeout "$limit" ..., limit=$(hang_left))
# that ended with status $1 after it was given $2 seconds: when the guard stopped it (124),
# that it hung and for how long; otherwise nothing, and fails.
hang_stopped() {
    [ "$1" = 124 ] && echo "hung: the hang guard stopped it after $2 s (QUOR_HANG_GUARD=$hang_guard s for all the test's waits)"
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
