#!/usr/bin/env bash
# An interrupt (Ctrl-C) or termination signal ends a run where nothing else can: on a
# display without a window manager, whose main window no one can close. The run ends by
# that signal, with the log it had written on standard output, nothing on standard error
# and its windows gone; so too in the middle of its paced sentences, in the middle of a
# long OpenGL step (where it draws nothing more after the signal), and while it waits for
# its input. What each case asserts is the order of events: how fast a run ends depends on
# the machine, and the only limit is the hang guard. With "texture" every window is shown
# through a texture (QUOR_TEXTURE_WINDOWS), as on a display that is not X11.
# Usage: interrupt_test.sh QUOR X_WINDOW [texture]
set -u
quor=$(realpath "$1")
x_window=$(realpath "$2")
path=${3:-direct}
[ "$path" = texture ] && export QUOR_TEXTURE_WINDOWS=1
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/virtual_display.sh"

# Starts quor in $tmp/$1 with the delay scale $2, headless when $3 is 1 (else with
# QUOR_HEADLESS empty, as unset), on the example $4 of examples/ (none: no input yet).
start() {
    local dir=$tmp/$1 headless=
    [ "$3" = 1 ] && headless=1
    mkdir -p "$dir/d" "$dir/work"
    [ -n "${4:-}" ] && bash "$root/scripts/stage-example.sh" "$root/examples/$4" "$dir/d"
    (cd "$dir/work" && QUOR_DATA_DIR="$dir/d" QUOR_HEADLESS=$headless QUOR_SPEECH=off QUOR_DELAY_SCALE=$2 \
        exec "$quor" > "$dir/out.log" 2> "$dir/err.log") &
    quor_pid=$!
}

# Ends the run at once, after a failure.
abandon() {
    kill -KILL "$quor_pid" 2>/dev/null
    wait "$quor_pid" 2>/dev/null
    quor_pid=
}

gone() { ! kill -0 "$quor_pid" 2>/dev/null; }

# Waits until the file $2 of run $1 holds the text $3, while the run lasts.
wait_for() {
    holds() { grep -qF -- "$3" "$tmp/$1/$2" 2>/dev/null; }
    ran_on() { holds "$@" || gone; }
    wait_until ran_on "$@" && holds "$@" && return 0
    fail "$1: $2 never held $3"
    abandon
    return 1
}

# Run $1 must end by the signal $2, that is with the shell's status $3, and say nothing on
# standard error but the lines that hold $4.
ended() {
    if ! wait_until gone; then
        fail "$1: still running at the hang guard after SIG$2"
        abandon
        return
    fi
    wait "$quor_pid"
    local status=$?
    quor_pid=
    [ "$status" = "$3" ] || fail "$1: status $status after SIG$2, not $3"
    if grep -vqF -- "${4:-no line is expected}" "$tmp/$1/err.log"; then
        fail "$1: standard error says:"
        cat "$tmp/$1/err.log"
    fi
}

# Sends the signal $2 to run $1, which must then end as `ended` says.
interrupt() {
    kill -"$2" "$quor_pid"
    ended "$@"
}


# After the sentences the windows stay until the main window is closed.
kept_windows() {
    local name=kept-windows-$1
    start "$name" 0 0 three-sentences
    await_window quor_0 > /dev/null || fail "$name: no window titled quor_0 appeared"
    wait_for "$name" out.log "====i036==xxx====2========" || return
    sleep 1
    kill -0 "$quor_pid" 2>/dev/null || { fail "$name: quor did not keep its windows"; abandon; return; }
    interrupt "$name" "$1" "$2"
    grep -qF -- "====i036==xxx====2========" "$tmp/$name/out.log" || fail "$name: the log lost its end"
    # The X server takes the windows down once it sees the run's connection closed.
    main_window_gone() { ! "$x_window" wait quor_0 0 > /dev/null 2>&1; }
    wait_until main_window_gone || fail "$name: quor_0 is still shown"
}
kept_windows INT 130
kept_windows TERM 143

# In the middle of the sentences, which pause to be seen (a minute in all).
paced_sentences() {
    local name=paced-sentences
    start "$name" 1 0 judged-sentences
    await_window quor_0 > /dev/null || fail "$name: no window titled quor_0 appeared"
    wait_for "$name" out.log "----------p001-----------5---4---6---8-------n036------4-------str000-------" || return
    interrupt "$name" INT 130
    grep -qF -- "====i036==xxx====3========" "$tmp/$name/out.log" && fail "$name: every sentence ran to its end"
}
paced_sentences

# In the middle of a long OpenGL step: the morph body's bow, 12,000 frames, the one step
# of the second sentence, which writes 1 into the sync file as it begins; the scene window
# takes a new picture of it at every refresh. The run ends within the frame that the signal
# finds: the window may still take the picture it was being given then, but no more. A run
# that drew on to the next pause, thousands of frames later, would give it a new picture
# at every refresh until then: ten new pictures tell the two apart on any machine.
long_opengl_step() {
    local name=long-opengl-step dir=$tmp/long-opengl-step
    mkdir -p "$dir/d"
    printf '%s' '变形体_ss00100700n$鞠躬_ss00200400v$。_ss00000400w$变形体_ss00100700n$鞠躬_ss00200400v$。_ss00000400w$' |
        iconv -f UTF-8 -t GBK > "$dir/d/标注d.txt"
    printf '3,3,' > "$dir/d/标注参数d.txt"
    printf 2 > "$dir/d/应答信号d.txt"
    start "$name" 0 0
    step_begun() { [ "$(cat "$dir/d/语音同步d.txt" 2>/dev/null)" = 1 ] || gone; }
    wait_until step_begun && ! gone || { fail "$name: the second sentence never began"; abandon; return; }
    await_window Drumel > /dev/null && [ "$("$x_window" changes Drumel 1 "$(hang_left)")" = 1 ] ||
        { fail "$name: the scene window never showed the step"; abandon; return; }
    kill -INT "$quor_pid"
    local pictures
    pictures=$("$x_window" changes Drumel 10 "$(hang_left)")
    ended "$name" INT 130 ""
    [ "$pictures" -lt 10 ] && [ -n "$pictures" ] ||
        fail "$name: the scene window took ${pictures:-?} new pictures after SIGINT: the step went on"
    grep -qF -- "====i036==xxx====1========" "$dir/out.log" && fail "$name: the second sentence ran to its end"
}
long_opengl_step

# Headless, still waiting for the tagging process.
waiting_for_input() {
    local name=waiting-for-input
    start "$name" 0 1
    wait_for "$name" err.log "quor: waiting for the signal file" || return
    interrupt "$name" INT 130 "quor: waiting for the signal file"
}
[ "$path" = direct ] && waiting_for_input  # shows no window

[ "$failed" = 0 ] && echo "PASS: each run ($path windows) ended by its signal, its log written"
exit "$failed"
