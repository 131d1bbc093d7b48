#!/usr/bin/env bash
# The run command's escaping of control bytes (scripts/control-escapes.sh), against the cases
# that quor's own escaping of its notes is tested against (tests/platform/
# control_escape_cases.txt): the bytes in, the text out, each column written with \xHH, \n,
# \t, \r and \\, which printf %b reads back as bytes.
# Usage: control_escapes_test.sh REPO_ROOT
set -u
source "$1/scripts/control-escapes.sh"
cases=$1/tests/platform/control_escape_cases.txt
fail=0 read_cases=0
while IFS=$'\t' read -r written shown; do
    [ -z "$written" ] || [ "${written:0:1}" = '#' ] && continue
    read_cases=$((read_cases + 1))
    printf -v text '%b' "$written"
    printf -v expected '%b' "$shown"
    got=$(escape_control_bytes "$text")
    if [ "$got" != "$expected" ]; then
        fail=1
        echo "FAIL $written: escaped as $(printf '%q' "$got"), expected $(printf '%q' "$expected")"
    fi
done < "$cases"
[ "$read_cases" -gt 0 ] || { echo "no case read from $cases"; fail=1; }
exit $fail
