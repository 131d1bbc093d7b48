#!/usr/bin/env bash
# The run command on an example whose input quor refuses: it names the example's own files,
# since the copies it staged are staged anew at every run, and where quor gives a command that
# removes bytes from the staged GBK text, a command that removes them from the example's
# UTF-8 file. Run as printed, from another directory, that command mends the example, so
# that the next run passes, or reaches a fault that no removal mends. The example's name holds
# a quote and a command substitution, which the command must keep as a name. The command runs
# in a copy of the tree (run_example_tree.sh), whose examples/ holds the test's example alone;
# the rows run side by side, each in a folder of its own.
# Usage: run_example_mend_test.sh REPO_ROOT QUOR
set -u
source "$(dirname "$0")/run_example_tree.sh"
begin_run_example_test "$1" "$2"
name="it's \$(echo) mine"

# The line number of the first line of standard error that holds $1, or nothing.
line_of() { grep -n -m1 -F -- "$1" "$tmp/err" | cut -d: -f1; }

# One run of the command, expected to end as $1 says: "pass"; a refusal of the tagged text
# whose mend runs sed, tr or both on the example's file ("sed", "tr", "both"), also naming the
# counts where "+counts" follows; a refusal of the tagged text without a mend ("text"); or a
# refusal of the counts without a mend ("counts"). A mend given is run. What went wrong goes into problems.
run_once() {
    local expected=${1%+counts} status=1 files=() mend before file refused named ended
    [ "$expected" = pass ] && status=0
    [ "$expected" = counts ] || files+=("$example/tagged.txt")
    [ "$expected" = counts ] || [ "$expected" != "$1" ] && files+=("$example/counts.txt")
    run_example bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    check_run $? "$status" "$tree" "$tmp/err"
    ended=$(line_of "quor ended with status $status; its working directory was $tree/run")
    mend=$(mend_given "$tmp/err")
    if [ "$expected" = pass ]; then
        [ -z "$(line_of "staged from")$mend" ] || problems+=("a run that passed is told to mend")
        return
    fi
    refused=$(line_of "quor: the input cannot be analysed: ")
    for file in "${files[@]}"; do
        named=$(line_of "staged from $file ")
        [ -n "$refused" ] && [ -n "$named" ] && [ -n "$ended" ] && [ "$refused" -lt "$named" ] && [ "$named" -lt "$ended" ] ||
            problems+=("standard error does not say, in this order, quor's refusal, the example's $file staged, and how quor ended")
    done
    [ "$(grep -c "staged from" "$tmp/err")" = ${#files[@]} ] || problems+=("not the example's ${files[*]} alone are named")
    case $expected in
        sed) [[ $mend == "LC_ALL=C sed -E '"* ]] || problems+=("no sed mend given for the example's file") ;;
        tr) [[ $mend == "tr -d '"*" && mv "* ]] || problems+=("no tr mend given for the example's file") ;;
        both) [[ $mend == "tr -d '"*" && LC_ALL=C sed -E -i '"* ]] || problems+=("no tr and sed mend given for the example's file") ;;
        *) [ -z "$mend" ] || problems+=("a mend given where quor gave none: $mend") ;;
    esac
    [ -n "$mend" ] || return
    before=$(cksum < "$example/tagged.txt")
    (cd / && bash -c "$mend" < /dev/null) || problems+=("the mend failed: $mend")
    [ "$(cksum < "$example/tagged.txt")" != "$before" ] || problems+=("the mend left the example's file as it was: $mend")
}

# One row: the runs it names, in order, each after the mend of the one before.
run_row() {
    local expected step=0
    tree=$tmp/tree
    example_tree "$tree" "$name" "$tagged" "$counts"
    problems=()
    for expected in $runs; do
        step=$((step + 1))
        run_once "$expected"
        [ ${#problems[@]} = 0 ] || break
    done
    report "$what, run $step ($expected)" "$tmp/err"
}

# what | the example's tagged text (printf %b) | its counts | how each run ends, in order
rows=0
while IFS='|' read -r what tagged counts runs; do
    rows=$((rows + 1))
    side_by_side_start "$tmp/row-$rows" run_row
done <<'CASES'
a full-width space between tokens|他_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,|sed pass
a tab after a token's "_"|他_ss00100400rr$拿_\tss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,|tr pass
a space before a "$", a full-width space before a token, a sentence a line with CR LF|他_ss00100400rr$拿_ss00200400v $苹果_ss00300400n$。_ss00000400w$\r\n他_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n|4,4,|both pass
a zero byte between sentences, which would hide the second|他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\0他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,4,|tr pass
counts short of the tokens|他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|3,|counts
a "$" left out before a line end, which the user writes in|他_ss00100400rr\n拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,|tr text
a tab between tokens, a count with a sign|他_ss00100400rr$\t拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|+4,|tr+counts counts
CASES
side_by_side_end
exit $fail
