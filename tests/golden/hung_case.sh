#!/usr/bin/env bash
# A case whose run hangs, run by run_case.sh: it says that the run hung and for how long, and
# the cases one test runs one after another share the test's deadline. With a guard of 4 s
# the first case is given what is left of it (1 to 4 s) and stopped once the deadline has
# come; the second then gets the least a command can be given, 1 s, not a whole guard of its
# own (each case waiting a whole guard would take a test of several cases past its TIMEOUT).
# Usage: hung_case.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/hang_guard.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# A quor that hangs: it ends by itself only when this test's own guard runs out.
printf '#!/bin/sh\nexec sleep %s\n' "$(hang_left)" > "$tmp/quor"
chmod +x "$tmp/quor"
mkdir "$tmp/case"
printf 'x' > "$tmp/case/tagged.txt"
printf '1' > "$tmp/case/counts.txt"
: > "$tmp/case/expected.log"

# Two cases of a test whose guard is 4 s, run as golden_display.sh runs its cases.
(
    export QUOR_HANG_GUARD=4
    unset QUOR_HANG_DEADLINE
    source "$here/../support/hang_guard.sh"
    "$here/run_case.sh" "$tmp/quor" "$tmp/case" > "$tmp/first.txt"
    "$here/run_case.sh" "$tmp/quor" "$tmp/case" > "$tmp/second.txt"
)

said="$tmp/case: hung: the hang guard stopped it after"
guard="s (QUOR_HANG_GUARD=4 s for all the test's waits)"
for run in "first [1-4]" "second 1"; do
    read -r name seconds <<< "$run"
    if ! grep -qx -- "$said $seconds $guard" "$tmp/$name.txt"; then
        echo "FAIL: run_case.sh does not say that the $name case hung after $seconds s. It said:"
        cat "$tmp/$name.txt"
        fail=1
    fi
done
[ $fail = 0 ] && echo "PASS: a hung case is named so, and the second case ends at the test's deadline"
exit $fail
