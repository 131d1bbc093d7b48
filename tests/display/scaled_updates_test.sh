#!/usr/bin/env bash
# On a screen smaller than the scene window (1366x768), which shows it scaled down, the
# window shows after each change, however small and wherever it lies, the whole surface
# scaled as SDL's renderer scales a whole picture: each show scales only the part of the
# window that the change reaches, and must reach all of it. So too after another window
# covered it.
# Usage: scaled_updates_test.sh SCALED_UPDATES X_WINDOW
set -u
scaled_updates=$(realpath "$1")
x_window=$(realpath "$2")
screen=1366x768x24
changes=7  # as many as scaled_updates makes
source "$(dirname "$0")/virtual_display.sh"

coproc updates { exec "$scaled_updates" "$tmp"; }
quor_pid=$updates_PID
read -r said <&"${updates[0]}"
[ "$said" = open ] || fail "scaled_updates said: $said"
await_window scaled-updates > /dev/null || fail "no window titled scaled-updates appeared"
echo next >&"${updates[1]}"
# Each show is done when it is said; another X client may see it only later, however
# long the X server takes on a busy machine: the window is read until it shows the change,
# up to the hang guard.
expect_shown() {
    local got=
    shown_whole() { got=$("$x_window" differ scaled-updates "$1") && [ "$got" = none ]; }
    wait_until shown_whole "$2" || fail "$1: the window against the whole surface scaled: ${got:-not found}"
}
shown=0
while IFS=' ' read -r name png <&"${updates[0]}"; do
    expect_shown "$name" "$png"
    shown=$((shown + 1))
    if [ "$shown" = "$changes" ]; then
        # Covered for a moment, the window is given its whole picture again.
        "$x_window" cover scaled-updates || fail "the window could not be covered"
        expect_shown "$name, covered" "$png"
    fi
    echo next >&"${updates[1]}"
done
wait "$quor_pid" || fail "scaled_updates ended with status $?"
quor_pid=
[ "$shown" = "$changes" ] || fail "$shown of the $changes changes were shown"
[ "$failed" = 0 ] && echo "PASS: after each change the scaled window shows the whole surface scaled"
exit "$failed"
