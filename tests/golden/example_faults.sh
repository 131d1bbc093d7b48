#!/usr/bin/env bash
# The run command on examples of one's own that a tagger and an editor spoiled
# (example_faults.py makes them from a seed): words holding bytes that are no UTF-8 beside a
# zero byte, line ends or full-width spaces between tokens, and counts with bytes no UTF-8,
# zero bytes, counts of 0 and counts that are no numbers. The first run names every byte no
# UTF-8 of both files with quor's refusal of the rest; mended as it says (the characters meant
# put back where bytes are named, the removals given pasted, the counts quor names set), the
# next run takes the text and counts meant. Each case runs the command in a copy of the tree
# (run_example_tree.sh), side by side.
# Usage: example_faults.sh REPO_ROOT QUOR [--seed K] [--cases N]
#   The test command runs seeds 1 to 6; any seed K runs N cases, seeds K to K+N-1.
set -u
source "$(dirname "$0")/../scripts/run_example_tree.sh"
faults=$(cd "$(dirname "$0")" && pwd)/example_faults.py
begin_run_example_test "$1" "$2"
shift 2
first=1 cases=6
while [ $# -gt 0 ]; do
    case $1 in
        --seed) first=$2; shift 2 ;;
        --cases) cases=$2; shift 2 ;;
        *) echo "usage: example_faults.sh REPO_ROOT QUOR [--seed K] [--cases N]" >&2; exit 2 ;;
    esac
done
name=my-tool

# One case: the example of seed $1, run, mended, and run again.
run_case() {
    local seed=$1 tree=$tmp/tree about
    example_tree "$tree" "$name" "" ""
    mkdir -p "$tmp/case"
    problems=()
    about=$("$python3" "$faults" make "$seed" "$tmp/case" "$example") ||
        { problems+=("the example could not be made"); report "seed $seed" /dev/null; return; }
    run_example bash "$tree/scripts/run-example.sh" "$name" < /dev/null > /dev/null 2> "$tmp/err"
    check_run $? 1 "$tree" "$tmp/err"
    local said
    # Each line that the mend or the check says is a problem.
    said=$("$python3" "$faults" mend "$tmp/case" "$example" "$tmp/err") || mapfile -t -O ${#problems[@]} problems <<< "$said"
    if [ ${#problems[@]} = 0 ]; then
        cp "$tmp/err" "$tmp/err.first"
        run_example bash "$tree/scripts/run-example.sh" "$name" < /dev/null > /dev/null 2> "$tmp/err"
        check_run $? 0 "$tree" "$tmp/err"
        said=$("$python3" "$faults" check "$tmp/case" "$tree/run/d") || mapfile -t -O ${#problems[@]} problems <<< "$said"
        ! grep -q "^stage-example.sh: \|staged from" "$tmp/err" || problems+=("the mended example is still refused")
        [ ${#problems[@]} = 0 ] || { echo "  the first run said:"; sed 's/^/    /' "$tmp/err.first"; }
    fi
    report "seed $seed ($about)" "$tmp/err"
}

for ((seed = first; seed < first + cases; seed++)); do
    side_by_side_start "$tmp/seed-$seed" run_case "$seed"
done
side_by_side_end
[ "$fail" = 0 ] || echo "run again: tests/golden/example_faults.sh REPO_ROOT QUOR --seed K --cases 1"
exit $fail
