#!/usr/bin/env bash
# On a screen that shows quor's windows unscaled (3840x2160), the scene window shows what
# was drawn on the scene, pixel for pixel, once the sentences are done: the last step's
# picture (its snapshot) and what the dialogue drew after that step; so too after another
# window covered it for a moment.
# Usage: screen_test.sh QUOR X_WINDOW
set -u
quor=$(realpath "$1")
x_window=$(realpath "$2")
screen=3840x2160x24
source "$(dirname "$0")/virtual_display.sh"

# Runs quor on the tagged text $2 (UTF-8) with the counts $3, its pictures written, until
# its log holds $4 and then ends as every run's does: quor then waits with its windows open.
run_input() {
    local dir=$tmp/$1
    mkdir -p "$dir/d" "$dir/work"
    printf '%s' "$2" | iconv -f UTF-8 -t GBK > "$dir/d/标注d.txt"
    printf '%s' "$3" > "$dir/d/标注参数d.txt"
    printf 2 > "$dir/d/应答信号d.txt"
    (cd "$dir/work" && QUOR_DATA_DIR="$dir/d" QUOR_HEADLESS= QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
        QUOR_SNAPSHOTS="$dir/pictures" exec "$quor" > "$dir/out.log" 2> "$dir/err.log") &
    quor_pid=$!
    local ending=--------结束-------dNNNNNNNNNNNN
    log_ended() { grep -qF -- "$4" "$dir/out.log" && tail -n 1 "$dir/out.log" | grep -q -- "$ending\$"; }
    ended_or_gone() { log_ended "$@" || ! kill -0 "$quor_pid" 2>/dev/null; }
    wait_until ended_or_gone "$@" && log_ended "$@" && return 0
    fail "$1: its log never ended"
    # Its windows must not stand for the next case's.
    kill "$quor_pid" 2>/dev/null
    wait "$quor_pid"
    quor_pid=
    return 1
}

# Waits until the scene window of case $1 differs from the case's last picture as the test
# `$2 DIFFERENCE` accepts; DIFFERENCE is what x_window differ says.
expect_shown() {
    local last got=
    last=$(find "$tmp/$1/pictures" -name 'scene-*.png' | sort | tail -n 1)
    [ -n "$last" ] || { fail "$1: no picture was written"; return; }
    shown_as_accepted() { got=$("$x_window" differ Drumel "$last") && "$2" "$got"; }
    wait_until shown_as_accepted "$@" || fail "$1: the scene window against $(basename "$last"): ${got:-not found}"
}

# Closes the main window: the run must end with status 0.
close_main_window() {
    local asked=0
    # Asked again now and then: a request sent while the window was being remapped can be lost.
    closed() {
        [ $((asked++ % 20)) = 0 ] && "$x_window" close quor_0 > /dev/null 2>&1
        ! kill -0 "$quor_pid" 2>/dev/null
    }
    wait_until closed || { fail "$1: still running after its main window was closed"; kill "$quor_pid"; }
    wait "$quor_pid"
    local status=$?
    quor_pid=
    [ "$status" = 0 ] || fail "$1: status $status after its main window was closed; quor's standard error:
$(cat "$tmp/$1/err.log")"
}

nowhere() { [ "$1" = none ]; }
# The answer's number label, drawn after the last step: opaque, 50 px high, from (600, 700)
# to the right; every other pixel is the step's.
only_the_label() {
    local x0 y0 x1 y1 count
    read -r x0 y0 x1 y1 count <<< "$1"
    [ "$x0" = 600 ] && [ "$y0" = 700 ] && [ "$y1" -ge 750 ] && [ "$y1" -le 752 ] && [ "$x1" -gt 700 ] &&
        [ "$x1" -le 1300 ] && [ "$count" = $(((x1 - x0) * (y1 - y0))) ]
}

# Drawn with OpenGL, a whole picture at a time: the morph body's bow, the one step of the
# second sentence.
morph='变形体_ss00100700n$鞠躬_ss00200400v$。_ss00000400w$变形体_ss00100700n$鞠躬_ss00200400v$。_ss00000400w$'
if run_input morph-body "$morph" '3,3,' '====i036==xxx====1========'; then
    expect_shown morph-body nowhere
    "$x_window" cover Drumel || fail "morph-body: the scene window could not be covered"
    expect_shown morph-body nowhere
    close_main_window morph-body
fi

# Drawn by the dialogue after the last step: the golden case counted-apple-answer.
given=$(cd "$(dirname "$0")/../golden/cases/counted-apple-answer" && pwd)
if run_input counted-apple-answer "$(cat "$given/tagged.txt")" "$(cat "$given/counts.txt")" '====i036==xxx====2========'; then
    expect_shown counted-apple-answer only_the_label
    "$x_window" cover Drumel || fail "counted-apple-answer: the scene window could not be covered"
    expect_shown counted-apple-answer only_the_label
    close_main_window counted-apple-answer
fi

[ "$failed" = 0 ] && echo "PASS: the scene window shows what was drawn, also after it was covered"
exit "$failed"
