#!/usr/bin/env bash
# The staging of an example as the run command does it: a good one lands in the data
# directory as GBK with its counts and the signal 2; a tagged text with a character GBK
# lacks is named by line and character on standard error, with no traceback, on one line
# whose control bytes are escaped (a C1 control has no GBK form), and nothing is staged.
# Every byte that is no UTF-8, of the text or of the counts, is named by the file's whole
# path and its place counted from 0, and staged as 0xFF at the place said of the copy.
# Usage: stage_example.sh
set -u
stage=$(cd "$(dirname "$0")/../.." && pwd)/scripts/stage-example.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# Stages the tagged text $2 (printf format) with counts $3 (printf format; "2,\n" if not
# given) as case $1.
stage_case() {
    mkdir -p "$tmp/$1/ex"
    printf "$2" > "$tmp/$1/ex/tagged.txt"
    printf "${3:-2,\\n}" > "$tmp/$1/ex/counts.txt"
    bash "$stage" "$tmp/$1/ex" "$tmp/$1/d" 2> "$tmp/$1/err"
}

stage_case good '我_ss00100400rr$走_ss00200400v$\n'
[ $? = 0 ] || { echo "good: status $?"; cat "$tmp/good/err"; fail=1; }
printf '我_ss00100400rr$走_ss00200400v$' | iconv -f UTF-8 -t GBK | cmp -s - "$tmp/good/d/标注d.txt" ||
    { echo "good: the tagged text is not staged as GBK without its line end"; fail=1; }
[ "$(cat "$tmp/good/d/标注参数d.txt")" = 2, ] || { echo "good: the counts are not staged"; fail=1; }
[ "$(cat "$tmp/good/d/应答信号d.txt")" = 2 ] || { echo "good: the signal is not 2"; fail=1; }

# name | tagged text | what standard error must say
while IFS='|' read -r name text said; do
    stage_case "$name" "$text"
    status=$?
    [ "$status" = 1 ] || { echo "$name: status $status, not 1"; fail=1; }
    grep -qF -- "$said" "$tmp/$name/err" || { echo "$name: standard error does not say: $said"; cat "$tmp/$name/err"; fail=1; }
    ! grep -q Traceback "$tmp/$name/err" || { echo "$name: a traceback"; fail=1; }
    [ "$(wc -l < "$tmp/$name/err")" = 1 ] && ! LC_ALL=C grep -q $'[\x01-\x1f\x7f]\|\xc2[\x80-\x9f]' "$tmp/$name/err" ||
        { echo "$name: standard error is not one line free of control bytes"; fail=1; }
    [ -z "$(ls -A "$tmp/$name/d")" ] || { echo "$name: something was staged: $(ls "$tmp/$name/d")"; fail=1; }
done <<'CASES'
no-gbk-form|我_ss00100400rr$\n走🍎_ss00200400v$\n|tagged.txt line 2: character 2, "🍎" (U+1F34E), has no GBK form
c1-control|我_ss00100400rr$\n走\xc2\x9b[2J_ss00200400v$\n|tagged.txt line 2: character 2, "\xc2\x9b" (U+009B), has no GBK form
CASES

# Bytes no UTF-8: where they stand in the example's files (from 0), and where each 0xFF
# stands in the GBK copy, where 我 and 他 take two bytes and not three.
# name | tagged text | counts | the lines of standard error, joined by ^ | the text staged |
# the counts staged (printf formats; the paths written $ex and $d)
while IFS='|' read -r name text counts said staged staged_counts; do
    stage_case "$name" "$text" "$counts"
    status=$?
    ex=$tmp/$name/ex d=$tmp/$name/d
    said=${said//\$ex/$ex} said=${said//\$d/$d}
    expected_status=0
    [ -n "$staged" ] || expected_status=1
    [ "$status" = "$expected_status" ] || { echo "$name: status $status, not $expected_status"; fail=1; }
    diff <(printf '%s\n' "$said" | tr '^' '\n') "$tmp/$name/err" > /dev/null ||
        { echo "$name: standard error is not:"; printf '%s\n' "$said" | tr '^' '\n'; echo "but:"; cat "$tmp/$name/err"; fail=1; }
    if [ -n "$staged" ]; then
        cmp -s <(printf "$staged") "$d/标注d.txt" || { echo "$name: the text staged is not as expected"; fail=1; }
        cmp -s <(printf "$staged_counts") "$d/标注参数d.txt" || { echo "$name: the counts staged are not as expected"; fail=1; }
        [ "$(cat "$d/应答信号d.txt")" = 2 ] || { echo "$name: the signal is not 2"; fail=1; }
    else
        [ -z "$(ls -A "$d")" ] || { echo "$name: something was staged: $(ls "$d")"; fail=1; }
    fi
done <<'CASES'
not-utf8|我_ss00100400rr$\n\xff_ss00200400v$\n|2,\n|stage-example.sh: $ex/tagged.txt: byte 18 (line 2) is not UTF-8: put the character meant there (none for a byte added) before any other mend (bytes counted from 0, as quor counts them); it is staged as the byte 0xFF at byte 17 of $d/标注d.txt, where quor names it and judges the rest|\xce\xd2_ss00100400rr$\n\xff_ss00200400v$|2,
a-byte-lost-and-one-in-the-counts|他_ss00100400rr$\xe6\x8b_ss00200400v$\n|\xc32,\n|stage-example.sh: $ex/tagged.txt: bytes 17 (line 1) and 18 (line 1) are not UTF-8: put the characters meant there (none for a byte added) before any other mend (bytes counted from 0, as quor counts them); each is staged as the byte 0xFF at bytes 16 and 17 of $d/标注d.txt, where quor names them and judges the rest^stage-example.sh: $ex/counts.txt: byte 0 (line 1) is not UTF-8: put the character meant there (none for a byte added) before any other mend (bytes counted from 0, as quor counts them); it is staged as the byte 0xFF at byte 0 of $d/标注参数d.txt, where quor names it and judges the rest|\xcb\xfb_ss00100400rr$\xff\xff_ss00200400v$|\xff2,
beside-no-gbk-form|我_ss00100400rr$\n走🍎\xff_ss00200400v$\n|2,\n|stage-example.sh: $ex/tagged.txt: byte 25 (line 2) is not UTF-8: put the character meant there (none for a byte added) before any other mend (bytes counted from 0, as quor counts them); nothing was staged^stage-example.sh: $ex/tagged.txt line 2: character 2, "🍎" (U+1F34E), has no GBK form; nothing was staged||
CASES
exit $fail
