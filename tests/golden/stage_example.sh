#!/usr/bin/env bash
# The staging of an example as the run command does it: a good one lands in the data
# directory as GBK with its counts and the signal 2; a tagged text with a character GBK
# lacks, or bytes that are not UTF-8, is named by line and character on standard error,
# with no traceback, on one line whose control bytes are escaped (a C1 control has no GBK
# form), and nothing is staged.
# Usage: stage_example.sh
set -u
stage=$(cd "$(dirname "$0")/../.." && pwd)/scripts/stage-example.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# Stages the tagged text $2 (printf format) with counts "2," as case $1.
stage_case() {
    mkdir -p "$tmp/$1/ex"
    printf "$2" > "$tmp/$1/ex/tagged.txt"
    printf '2,\n' > "$tmp/$1/ex/counts.txt"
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
not-utf8|我_ss00100400rr$\n\xff_ss00200400v$\n|tagged.txt line 2: byte 1 of the line is not UTF-8
c1-control|我_ss00100400rr$\n走\xc2\x9b[2J_ss00200400v$\n|tagged.txt line 2: character 2, "\xc2\x9b" (U+009B), has no GBK form
CASES
exit $fail
