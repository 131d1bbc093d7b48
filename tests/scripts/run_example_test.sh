#!/usr/bin/env bash
# The run command with its standard output in a pipe that the reader closes early (as
# `bash scripts/run-example.sh | head -n 1`): its own messages go to standard error, so it
# still runs quor, which stores what it stores, and it ends with quor's status. Standard
# output holds quor's log alone. The command runs in a copy of the tree (run_example_tree.sh)
# where the program built already stands for the build and nothing is installed.
# Usage: run_example_test.sh REPO_ROOT QUOR STDOUT_PIPE
set -u
source "$(dirname "$0")/run_example_tree.sh"
begin_run_example_test "$1" "$2"
stdout_pipe=$(realpath "$3")

# bytes the reader takes before it closes (0: closed before the command starts) | status | start of standard output
while IFS='|' read -r bytes status starts; do
    tree=$tmp/tree-$bytes
    run_example_tree "$tree"
    cp -r "$root/examples/dialogue-libraries" "$tree/examples/"
    run_example "$stdout_pipe" "$bytes" bash "$tree/scripts/run-example.sh" dialogue-libraries \
        > "$tmp/out-$bytes" 2> "$tmp/err-$bytes"
    got=$?
    problems=()
    check_run "$got" "$status" "$tree" "$tmp/err-$bytes"
    [ "$(head -c ${#starts} "$tmp/out-$bytes")" = "$starts" ] || problems+=("standard output does not start with quor's log")
    [ "$(cat "$tree/run/d/应答信号d.txt" 2>/dev/null)" = 0 ] || problems+=("the signal file does not read 0")
    for library in 把被句库.txt 无主句库.txt quor00k.txt; do
        [ -s "$tree/run/$library" ] || problems+=("nothing stored in $library")
    done
    report "reader of $bytes bytes" "$tmp/err-$bytes"
done <<'CASES'
0|1|
100000000|0|----------p001-----------
CASES
exit $fail
