# Sourced by the display tests: a temporary directory $tmp and a virtual X display (Xvfb,
# with no window manager) in DISPLAY, both gone on exit, as is a quor left running as
# $quor_pid. The screen is $screen, when set, else 1280x800x24, on which quor's windows
# are scaled down. Skips (77) only when the display cannot be started, and fails instead under
# CI, where a skip would hide that nothing was tested. `fail` says what failed and marks
# the test failed ($failed), which goes on.
# The X and SDL libraries keep memory to the end of a process; leaks are not looked at here.
export ASAN_OPTIONS=detect_leaks=0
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

Xvfb -displayfd 3 -screen 0 "${screen:-1280x800x24}" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || skip "Xvfb did not start: $(cat "$tmp/xvfb.log")"
export DISPLAY=:$(head -n1 "$tmp/display")
