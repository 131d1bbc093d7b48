# Sourced by the tests of the document checks: $work, a directory of the test's own, removed
# when it exits, for its small tree and the check's output; and what a run of the check must
# give, from its exit status and its output, written to the file OUT. Each says what is
# wrong, and returns 1, otherwise.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# check_passes_silently STATUS OUT: the check ran on the tree as written: it passed and said
# nothing.
check_passes_silently() {
    local status=$1 out=$2
    if [ "$status" != 0 ]; then
        echo "the tree as written fails:"; cat "$out"; return 1
    elif [ -s "$out" ]; then
        echo "the tree as written passes but the check says:"; cat "$out"; return 1
    fi
}

# planted_faults_named STATUS OUT KIND LINE...: the check ran on the tree with faults planted:
# it failed, each LINE stands in OUT, and the lines of OUT that match the extended pattern
# KIND (those that name a fault) are as many as the LINEs, so that nothing else is named.
planted_faults_named() {
    local status=$1 out=$2 kind=$3 ok=0 line said
    shift 3
    [ "$status" != 0 ] || { echo "the check passes with faults planted:"; cat "$out"; ok=1; }
    for line in "$@"; do
        grep -qF -- "$line" "$out" || { echo "not named: $line"; ok=1; }
    done
    said=$(grep -cE -- "$kind" "$out")
    [ "$said" = $# ] || { echo "named $said faults, not $#:"; cat "$out"; ok=1; }
    return $ok
}
