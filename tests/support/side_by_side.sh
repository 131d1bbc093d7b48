# Sourced by the test scripts whose cases are independent of each other, to run them side by
# side: each case runs in the background in a folder of its own, a few at once, and what it
# says is said once every case has ended, in the order the cases started, so that the test
# reads as if they had run one after another. A case asserts the order of its own events;
# nothing orders one case against another.
#   side_by_side_start DIR COMMAND...: runs COMMAND in a subshell with tmp set to DIR (made
#     here) and fail to 0, what it says kept; first waits while $side_by_side cases run.
#   side_by_side_end: waits for every case, says what each said, and sets fail to 1 where a
#     case ended with its fail set, or did not end by itself.
side_by_side=${side_by_side:-4}
side_by_side_cases=()

side_by_side_start() {
    local dir=$1
    shift
    while [ "$(jobs -rp | wc -l)" -ge "$side_by_side" ]; do wait -n; done
    mkdir -p "$dir"
    side_by_side_cases+=("$dir")
    (
        tmp=$dir
        fail=0
        "$@"
        echo "$fail" > "$dir.failed"
    ) > "$dir.said" 2>&1 &
}

side_by_side_end() {
    wait
    local dir
    for dir in "${side_by_side_cases[@]}"; do
        cat "$dir.said"
        [ "$(cat "$dir.failed" 2>/dev/null)" = 0 ] || fail=1
    done
    side_by_side_cases=()
}
