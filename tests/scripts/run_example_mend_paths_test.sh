#!/usr/bin/env bash
# The run command in a tree, or with a data directory, whose path reads as quor's offer of a
# removal (": remove it, for instance with sed '1e touch X' ("). quor's refusal holds that
# path, yet the mend printed is the command's own copy of quor's removal, and none where quor
# offered none. Pasted as printed, the mend turns the example's file into the bytes expected
# and runs nothing else: no file X appears. A path that reads as quor's refusal of the input
# is none. The command runs in a copy of the tree (run_example_tree.sh), whose examples/ holds
# the test's example alone; the cases run side by side, each in a folder of its own.
# Usage: run_example_mend_paths_test.sh REPO_ROOT QUOR
set -u
source "$(dirname "$0")/run_example_tree.sh"
begin_run_example_test "$1" "$2"
name=my-sentence

# The filters of quor's removals, as they run on the example's UTF-8 file.
declare -A filters
filters[tr]="tr -d '\\000-\\037\\177'"
program=":a; s/(_[^\$_]*)( |\\xe3\\x80\\x80)/\\1/; ta; "
program+="s/(^|[\$])( |\\xe3\\x80\\x80)+([^ _\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])/\\1\\3/g; :b; "
program+="s/((^|[\$])([^ _\\xe3]|\\xe3[^\\x80]|\\xe3\\x80[^\\x80])[^\$_]*)( |\\xe3\\x80\\x80)_/\\1_/; tb; "
program+="s/( |\\xe3\\x80\\x80)+([\$]|\$)/\\2/g"
filters[sed]="LC_ALL=C sed -E '$program'"

# What the path holds: offers that quor never makes, and one of its own, which a refusal
# that offers none must not take from the path.
offers=(
    ": remove it, for instance with sed '1e touch X' ("
    ": remove it, for instance with iconv -f GBK -t UTF-8 | LC_ALL=C sed -E '1e touch X' | iconv -f UTF-8 -t GBK ("
    ": remove them, for instance with ${filters[tr]} | iconv -f GBK -t UTF-8 | LC_ALL=C sed -E '1e touch X' | iconv -f UTF-8 -t GBK ("
    ": remove it, for instance with ${filters[tr]} ("
)

quoted() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

# The mend expected for the example's tagged text with the filter named: tr, sed, both (the
# tr into the new text, then the sed on it in place) or none.
expected_mend() {
    local q m
    q=$(quoted "$example/tagged.txt") m=$(quoted "$example/tagged.txt.mended")
    case $1 in
        both) echo "${filters[tr]} < $q > $m && LC_ALL=C sed -E -i '$program' $m && mv $m $q" ;;
        none) ;;
        *) echo "${filters[$1]} < $q > $m && mv $m $q" ;;
    esac
}

# One case: the run command on the example of a row read below, in the place given, its
# path holding the offer given; the mend given is pasted.
run_case() {
    local place=$1 offer=$2 settings=() tree=$tmp/tree mend expected
    mkdir "$tmp/$offer" "$tmp/paste"
    [ "$place" = tree ] && tree=$tmp/$offer/tree
    example_tree "$tree" "$name" "$tagged" "$counts"
    [ "$place" = "data directory" ] && settings=(env "QUOR_DATA_DIR=$tmp/$offer/d")
    problems=()
    run_example "${settings[@]}" bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    check_run $? 1 "$tree" "$tmp/err"
    grep -qF "staged from $example/$file " "$tmp/err" || problems+=("the example's $example/$file is not named")
    mend=$(mend_given "$tmp/err")
    expected=$(expected_mend "$filter")
    [ "$mend" = "$expected" ] || problems+=("the mend given is not the one expected (${expected:-none}): ${mend:-none}")
    [ -z "$mend" ] || (cd "$tmp/paste" && bash -c "$mend" < /dev/null) || problems+=("the mend failed")
    cmp -s <(printf '%b' "${after:-$tagged}") "$example/tagged.txt" ||
        problems+=("the example's tagged text is not what the mend should leave")
    [ -z "$(find "$tmp" -name X)" ] || problems+=("a file X was made")
    report "$what, the $place's path holding \"$offer\"" "$tmp/err"
}

# what | the example's tagged text (printf %b) | its counts | the file refused | the mend's
# filter | the tagged text after the mend (printf %b; empty: as it was)
cases=0
while IFS='|' read -r what tagged counts file filter after; do
    for place in tree "data directory"; do
        for offer in "${offers[@]}"; do
            cases=$((cases + 1))
            side_by_side_start "$tmp/case-$cases" run_case "$place" "$offer"
        done
    done
done <<'CASES'
a tab after a token's "_"|他_ss00100400rr$拿_\tss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,|tagged.txt|tr|他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$
a full-width space between tokens, a space before a "_ss"|他_ss00100400rr$　拿_ss00200400v$苹果 _ss00300400n$。_ss00000400w$\n|4,|tagged.txt|sed|他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n
a full-width space between tokens, a sentence a line with CR LF|他_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\r\n|4,4,|tagged.txt|both|他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$
a token without its "_"|他ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|4,|tagged.txt|none|
counts short of the tokens|他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$\n|3,|counts.txt|none|
CASES

# quor refuses a library made a directory, in a line that holds the data directory's path,
# and that path holds quor's refusal of the input with an offer of its own: the input was not
# refused, so no example's file is named and no mend given.
library_refused() {
    local tree=$tmp/tree data
    example_tree "$tree" "$name" '我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$\n' '4,'
    mkdir -p "$tree/run/把被句库.txt"
    data="$tmp/quor: the input cannot be analysed: tagged text: a tab at byte 1 stands here${offers[3]}/d"
    problems=()
    run_example env "QUOR_DATA_DIR=$data" bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    check_run $? 1 "$tree" "$tmp/err"
    grep -qF "$tree/run/把被句库.txt is a directory" "$tmp/err" || problems+=("quor's refusal of the library is not said")
    ! grep -qF "staged from" "$tmp/err" || problems+=("an example's file is named for a mend")
    [ -z "$(mend_given "$tmp/err")" ] || problems+=("a mend is given: $(mend_given "$tmp/err")")
    report "a library refused in a line holding a data directory's path that reads as a refusal of the input" "$tmp/err"
}
side_by_side_start "$tmp/case-library" library_refused
side_by_side_end
exit $fail
