# Sourced by the display tests: a temporary directory $tmp and a virtual X display (Xvfb,
# with no window manager) in DISPLAY, both gone on exit, as is a quor left running as
# $quor_pid. The screen is $screen, when set, else 1280x800x24, on which quor's windows
# are scaled down. Skips (77) only when the display cannot be started, and fails instead under
# CI, where a skip would hide that nothing was tested. `fail` says what failed and marks
# the test failed ($failed), which goes on. Waits are held by the hang guard
# (tests/support/hang_guard.sh) alone.
# The X and SDL libraries keep memory to the end of a process; leaks are not looked at here.
export ASAN_OPTIONS=detect_leaks=0
source "$(dirname "${BASH_SOURCE[0]}")/../support/hang_guard.sh"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
skip() { echo "SKIP: $*"; [ -n "${CI:-}" ] && { echo "FAIL: CI must run this test"; exit 1; }; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is not installed"
tmp=$(mktemp -d)
xvfb_pid=
quor_pid=
cleanup() {
    [ -n "$quor_pid" ] && kill "$quor_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# -noreset: by default the server starts over when its last client leaves, and a client that
# connects then (the next x_window after a run ended) is refused.
Xvfb -displayfd 3 -screen 0 "${screen:-1280x800x24}" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
xvfb_settled() { [ -s "$tmp/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
wait_until xvfb_settled
[ -s "$tmp/display" ] || skip "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=:$(head -n1 "$tmp/display")

# Prints where quor's window titled $1 is shown ("x y w h") once it is; fails (1) when quor
# ($quor_pid) ends without showing it, or at the hang guard.
await_window() {
    until "$x_window" wait "$1" 1; do
        kill -0 "$quor_pid" 2>/dev/null && ! hang_guard_out || return 1
    done
}
