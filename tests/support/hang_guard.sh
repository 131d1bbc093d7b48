# Sourced by the test scripts that start quor: $hang_guard, in seconds, is how long a test
# waits for something that must come (a run's end, a window, a line of a log) before it
# calls the run hung. It measures nothing: tests assert the order of events, and this only
# keeps a hung run from holding the test for ever. Half an hour stands far above what a
# wait needs in the sanitizer build on one core shared with eight busy processes (a few
# minutes); a wait known to be longer sets its own, as far above its need.
hang_guard=1800

# Runs "$@" every tenth of a second until it succeeds (0) or the guard runs out (1).
wait_until() {
    local until=$((SECONDS + hang_guard))
    until "$@"; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.1
    done
}
