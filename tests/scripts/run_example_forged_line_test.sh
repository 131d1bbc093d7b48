#!/usr/bin/env bash
# The run command with a data directory whose path holds a line end and the bytes that clear
# a terminal, followed by the text of quor's refusal of the input with one of its removals:
# quor refuses a library made a directory, in a line that names the data directory, and shows
# that path on the line with its control bytes escaped, so that no line of standard error
# reads as a refusal of the input that quor never said. The input was not refused, so no
# example's file is named and no mend given. The command runs in a copy of the tree
# (run_example_tree.sh), whose examples/ holds the test's example alone.
# Usage: run_example_forged_line_test.sh REPO_ROOT QUOR
set -u
source "$(dirname "$0")/run_example_tree.sh"
begin_run_example_test "$1" "$2"
name=my-sentence

# The refusal, and its removal of control bytes as the path holds it and as quor shows it
# (each backslash doubled).
forged="quor: the input cannot be analysed: tagged text: a tab at byte 1 stands here: remove it, for instance with"
offer="tr -d '\\000-\\037\\177'"
offer_shown="tr -d '\\\\000-\\\\037\\\\177'"
data="$tmp/x"$'\e[2J\n'"$forged $offer (/d"
shown="$tmp/x\\x1b[2J\\n$forged $offer_shown (/d"

tree=$tmp/tree
example_tree "$tree" "$name" '我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$\n' '4,'
mkdir -p "$tree/run/把被句库.txt"
problems=()
run_example env "QUOR_DATA_DIR=$data" bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
check_run $? 1 "$tree" "$tmp/err"
said="quor: a sentence library cannot be used: $tree/run/把被句库.txt is a directory; if it is a file of yours, move it away;"
said+=" the signal file $shown/应答信号d.txt"
said+=" was used (it reads 0 now): write 2 into it again once the files are mended"
grep -qxF -- "$said" "$tmp/err" || problems+=("quor's refusal of the library is not one line naming the data directory escaped")
! grep -qF "staged from" "$tmp/err" || problems+=("an example's file is named for a mend")
[ -z "$(mend_given "$tmp/err")" ] || problems+=("a mend is given: $(mend_given "$tmp/err")")
report "a library refused in a line naming a data directory whose path holds a line end and a refusal of the input" \
    "$tmp/err"
exit $fail
