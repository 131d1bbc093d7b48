#!/usr/bin/env bash
# The run command on an example whose input quor refuses: it names the example's own file,
# since the copy it staged is staged anew at every run, and where quor gives a command that
# removes bytes from the staged GBK text, a command that removes them from the example's
# UTF-8 file. Run as printed, from another directory, that command mends the example, so
# that the next run reaches the next refusal or passes. The example's name holds a quote
# and a command substitution, which the command must keep as a name. The command runs in a
# copy of the tree (run_example_tree.sh), whose examples/ holds the test's example alone.
# Usage: run_example_mend_test.sh REPO_ROOT QUOR
set -u
source "$(dirname "$0")/run_example_tree.sh"
begin_run_example_test "$1" "$2"
name="it's \$(echo) mine"

# The line number of the first line of standard error that holds $1, or nothing.
line_of() { grep -n -m1 -F -- "$1" "$tmp/err" | cut -d: -f1; }

# One run of the command, expected to end as $1 says: "pass", a refusal of the tagged text
# whose mend runs sed or tr on the example's file, or a refusal of the counts without a
# mend ("counts"). A mend given is run. What went wrong goes into problems.
run_once() {
    local expected=$1 status=1 source=$example/tagged.txt mend before
    [ "$expected" = pass ] && status=0
    [ "$expected" = counts ] && source=$example/counts.txt
    run_example bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    check_run $? "$status" "$tree" "$tmp/err"
    local ended refused named
    ended=$(line_of "quor ended with status $status; its working directory was $tree/run")
    mend=$(mend_given "$tmp/err")
    if [ "$expected" = pass ]; then
        [ -z "$(line_of "staged from")$mend" ] || problems+=("a run that passed is told to mend")
        return
    fi
    refused=$(line_of "quor: the input cannot be analysed: ")
    named=$(line_of "staged from $source ")
    [ -n "$refused" ] && [ -n "$named" ] && [ -n "$ended" ] && [ "$refused" -lt "$named" ] && [ "$named" -lt "$ended" ] ||
        problems+=("standard error does not say, in this order, quor's refusal, the example's $source staged, and how quor ended")
    case $expected in
        sed) [[ $mend == "LC_ALL=C sed -E '"* ]] || problems+=("no sed mend given for the example's file") ;;
        tr) [[ $mend == "tr -d '"* ]] || problems+=("no tr mend given for the example's file") ;;
        *) [ -z "$mend" ] || problems+=("a mend given where quor gave none: $mend") ;;
    esac
    [ -n "$mend" ] || return
    before=$(cksum < "$source")
    (cd / && bash -c "$mend" < /dev/null) || problems+=("the mend failed: $mend")
    [ "$(cksum < "$source")" != "$before" ] || problems+=("the mend left the example's file as it was: $mend")
}

# what | the example's tagged text (printf %b) | its counts | how each run ends, in order
while IFS='|' read -r what tagged counts runs; do
    tree=$tmp/tree
    example_tree "$tree" "$name" "$tagged" "$counts"
    problems=()
    step=0
    for expected in $runs; do
        step=$((step + 1))
        run_once "$expected"
        [ ${#problems[@]} = 0 ] || break
    done
    report "$what, run $step ($expected)" "$tmp/err"
done <<'CASES'
a full-width space between tokens|他_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,|sed pass
a tab after a token's "_"|他_ss00100400rr$拿_\tss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,|tr pass
a space before a "$", then a sentence a line with CR LF|他_ss00100400rr$拿_ss00200400v $苹果_ss00300400n$。_ss00000400w$\r\n他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n|4,4,|sed tr pass
counts short of the tokens|他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|3,|counts
CASES
exit $fail
