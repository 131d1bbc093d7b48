#!/usr/bin/env bash
# Runs quor under a virtual X display: its main window "quor_0" must show (a screenshot
# is kept beside the test as quor_0.png), and closing it must end the run with status 0.
set -u
quor=$1
x_window=$2
shot=${3:-quor_0.png}
source "$(dirname "$0")/virtual_display.sh"

mkdir -p "$tmp/d" "$tmp/work"
printf '走_ss00200001v$' | iconv -f UTF-8 -t GBK > "$tmp/d/标注d.txt"
printf '1,' > "$tmp/d/标注参数d.txt"
printf 2 > "$tmp/d/应答信号d.txt"
(cd "$tmp/work" && QUOR_DATA_DIR="$tmp/d" QUOR_HEADLESS= QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
    exec "$quor" > "$tmp/out.log" 2> "$tmp/err.log") &
quor_pid=$!

fail() { echo "FAIL: $*"; echo "--- quor stderr"; cat "$tmp/err.log"; exit 1; }
geometry=$(await_window quor_0) || fail "no window titled quor_0 appeared"
read -r wx wy ww wh <<< "$geometry"
echo "quor_0 at $wx,$wy size ${ww}x$wh"
[ "$ww" -le 1280 ] && [ "$wh" -le 800 ] || fail "the window does not fit the screen: $geometry"
[ "$ww" -ge 640 ] || fail "the window was not scaled to the screen: $geometry"
# The main window is filled with its background colour; the rest of the screen is black.
# Mapping comes before the first picture, so wait for it.
centre=
background_or_gone() {
    centre=$("$x_window" pixel $((wx + ww / 2)) $((wy + wh / 2)) 2>/dev/null)
    [ "$centre" = F0F0F0 ] || ! kill -0 "$quor_pid" 2>/dev/null
}
wait_until background_or_gone
[ "$centre" = F0F0F0 ] || fail "the window's centre shows $centre, not its background F0F0F0"
import -window root "$shot" 2>/dev/null || fail "no screenshot"
[ -s "$shot" ] || fail "empty screenshot"

# Ask again now and then: a request sent while the window was being remapped can be lost.
closed= asked=0
closed_by_request() {
    if [ $((asked++ % 20)) = 0 ]; then "$x_window" close quor_0 && closed=1; fi
    ! kill -0 "$quor_pid" 2>/dev/null
}
wait_until closed_by_request
[ -n "$closed" ] || fail "could not close quor_0"
kill -0 "$quor_pid" 2>/dev/null && fail "quor still runs after its main window was closed"
wait "$quor_pid"
status=$?
quor_pid=
[ "$status" = 0 ] || fail "quor ended with status $status"
echo "PASS: window shown ($shot), closed, status 0"
