#!/usr/bin/env bash
# On a screen smaller than the scene window (1366x768), which shows it scaled down, the
# window shows after each change, however small and wherever it lies, the whole surface
# scaled as SDL's renderer scales a whole picture: each show scales only the part of the
# window that the change reaches, and must reach all of it. So too after another window
# covered it. With "texture" the window is shown through a texture (QUOR_TEXTURE_WINDOWS),
# as on a display that is not X11.
# Usage: scaled_updates_test.sh SCALED_UPDATES X_WINDOW [texture]
set -u
scaled_updates=$(realpath "$1")
x_window=$(realpath "$2")
path=${3:-direct}
screen=1366x768x24
changes=7  # as many as scaled_updates makes
source "$(dirname "$0")/virtual_display.sh"
[ "$path" = texture ] && export QUOR_TEXTURE_WINDOWS=1

coproc updates { exec "$scaled_updates" "$tmp"; }
quor_pid=$updates_PID
# A line of scaled_updates, which it says once a show is done; nothing once it ended or
# the guard ran out.
said() { IFS=' ' read -r -t "$(hang_left)" "$@" <&"${updates[0]}"; }
said first_line || fail "scaled_updates said nothing"
[ "${first_line:-}" = open ] || fail "scaled_updates said: ${first_line:-nothing}"
await_window scaled-updates > /dev/null || fail "no window titled scaled-updates appeared"
echo next >&"${updates[1]}"
# A show is said once the X server has done it (SDL waits for that after it sends a picture),
# so the window must show the change when it is said: another picture then is a wrong one.
expect_shown() {
    local got
    got=$("$x_window" differ scaled-updates "$2") || got="not found"
    [ "$got" = none ] || fail "$1: the window against the whole surface scaled: $got"
}
# After it was covered, the window is given its picture again when the run hears of it:
# waited for while the run lasts, up to the hang guard.
expect_shown_again() {
    local got=
    shown_or_ended() {
        got=$("$x_window" differ scaled-updates "$2") && [ "$got" = none ] || ! kill -0 "$quor_pid" 2>/dev/null
    }
    wait_until shown_or_ended "$@" && [ "$got" = none ] ||
        fail "$1: the window against the whole surface scaled: ${got:-not found}"
}
shown=0
while said name png; do
    expect_shown "$name" "$png"
    shown=$((shown + 1))
    if [ "$shown" = "$changes" ]; then
        # Covered for a moment, the window is given its whole picture again.
        "$x_window" cover scaled-updates || fail "the window could not be covered"
        expect_shown_again "$name, covered" "$png"
    fi
    [ "$failed" = 0 ] || break
    echo next >&"${updates[1]}"
done
if [ "$failed" = 0 ] && [ "$shown" != "$changes" ]; then
    if hang_guard_out; then fail "scaled_updates hung after $shown changes: nothing more was said by the hang guard"
    else fail "$shown of the $changes changes were shown"; fi
fi
if [ "$failed" = 0 ]; then
    wait "$quor_pid" || fail "scaled_updates ended with status $?"
    quor_pid=
fi
[ "$failed" = 0 ] && echo "PASS: after each change the scaled ($path) window shows the whole surface scaled"
exit "$failed"
