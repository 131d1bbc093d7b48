#!/usr/bin/env bash
# A library that refuses a store, mended as the real program's message says: each row plants
# the refusal, runs quor as the tagging process would (the input, then 2 into the signal
# file), finds the advice in quor's message, does what it says in the working directory,
# writes 2 into the signal file again, as the message ends by asking, and runs quor again,
# which must then store and end with status 0, leaving the count file the row gives.
#   library_advice.sh QUOR_BINARY
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
source "$(dirname "$0")/../support/temp_dir.sh"
quor=$1
fail=0

statement='我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$'
question='他_ss00100500rr$拿_ss00200500v$苹果_ss00300500n$？_ss00000500w$'

# name | tagged text | plant | the advice in quor's message | the mend, run in the working directory | count file after
rows=$(cat <<'TABLE'
count-at-the-limit | statement | count-at-limit | /work/data_00.txt elsewhere, and the next store starts the library afresh | mv data_00.txt ../moved | data_00.txt 1
count-below-0 | statement | count-below-0 | /work/data_00.txt elsewhere, and the next store numbers its record 4 | mv data_00.txt ../moved | data_00.txt 4
notes-where-a-restart-writes | question | restart-onto-notes | /work/quor00k.txt.new holds something other than the restart's text "hello world"; if it is a file of yours, move it away | mv quor00k.txt.new ../moved | data00.txt 0
a-lock-that-may-not-be-read | statement | lock-unreadable | may not be read (permission denied); make it readable, or remove it while no run of quor is storing in the library | chmod a+r 把被句库.txt.lock | data_00.txt 1
a-working-directory-that-may-not-be-written | statement | work-read-only | : make it writable, or start quor in a directory you may write | chmod a+w . | data_00.txt 1
a-working-directory-that-may-not-be-read | statement | work-unreadable | /work may not be read (permission denied); make it readable: quor keeps its sentence libraries in it, and reads it to put them on the disk | chmod u+r . | data_00.txt 1
TABLE
)

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }

# Runs quor once on the data directory, as `run_as` says, into out.log and err.log.
run_quor() {
    run_guarded env -C "$w" QUOR_DATA_DIR="$d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
        "${run_as[@]}" "$quor" > "$tmp/out.log" 2> "$tmp/err.log"
}

while IFS='|' read -r name tagged plant advice mend after; do
    name=$(trim "$name"); tagged=$(trim "$tagged"); plant=$(trim "$plant"); advice=$(trim "$advice")
    mend=$(trim "$mend"); after=$(trim "$after")
    # Some rows run as another user, who reaches the working directory through this folder.
    tmp=$(temp_dir_for_users) || exit 1
    d=$tmp/d w=$tmp/work
    mkdir -p "$d" "$w"
    [ "$tagged" = question ] && text=$question || text=$statement
    printf '%s' "$text" | iconv -f UTF-8 -t GBK > "$d/标注d.txt"
    printf '4,' > "$d/标注参数d.txt"
    printf 2 > "$d/应答信号d.txt"
    run_as=()
    # Modes do not bind root: such a row runs quor, and mends, as nobody.
    as_user=()
    case $plant in
        count-at-limit) printf 2147483647 > "$w/data_00.txt" ;;
        count-below-0) printf -- -5 > "$w/data_00.txt"
                       { printf '\n%.0s' $(seq 49); printf 'old\n\n0\n0\n0\n3\n'; } > "$w/把被句库.txt" ;;
        restart-onto-notes) { printf '\n%.0s' $(seq 49); printf 'old\n\n0\n0\n0\n1000\n'; } > "$w/quor00k.txt"
                            printf 1000 > "$w/data00.txt"; printf 'my notes' > "$w/quor00k.txt.new" ;;
        lock-unreadable) : > "$w/把被句库.txt.lock"; chmod 000 "$w/把被句库.txt.lock" ;;
        work-read-only) chmod 555 "$w" ;;
        work-unreadable) chmod 333 "$w" ;;
    esac
    if [ "$(id -u)" = 0 ] && { [ "$plant" = lock-unreadable ] || [ "${plant#work-}" != "$plant" ]; }; then
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        chmod -R a+rX "$tmp"; chmod a+rw "$d"/*
        # The working directory and what is planted in it are that user's own.
        chown -R 65534:65534 "$w"
        [ "$plant" = work-read-only ] && chmod 555 "$w"
        [ "$plant" = work-unreadable ] && chmod 333 "$w"
        [ "$plant" = lock-unreadable ] && chmod 000 "$w/把被句库.txt.lock"
        run_as=("${as_user[@]}")
    fi
    problems=()
    run_quor
    got=$?
    [ "$got" = 1 ] || problems+=("the first run ended with $got, not 1")
    grep -qF -- "$advice" "$tmp/err.log" || problems+=("standard error lacks: $advice")
    grep -q '/d/应答信号d.txt was used (it reads 0 now): write 2 into it again once the files are mended$' "$tmp/err.log" \
        || problems+=("standard error does not ask for the signal again")
    [ "$(cat "$d/应答信号d.txt")" = 0 ] || problems+=("the signal file does not read 0 after the refusal")
    first=$(cat "$tmp/err.log")
    # The mend as the user who runs quor would make it, then the signal given again.
    (cd "$w" && "${as_user[@]}" sh -c "$mend") || problems+=("the mend failed: $mend")
    printf 2 > "$d/应答信号d.txt"
    run_quor
    got=$?
    [ "$got" = 0 ] || problems+=("the run after the mend ended with $got: $(cat "$tmp/err.log")")
    [ "$(cat "$d/应答信号d.txt")" = 0 ] || problems+=("the run after the mend did not take the signal")
    read -r count_file count <<< "$after"
    [ "$(cat "$w/$count_file" 2>/dev/null)" = "$count" ] || problems+=("$count_file does not read $count")
    if [ ${#problems[@]} -gt 0 ]; then
        fail=1
        echo "FAIL $name:"; printf '  %s\n' "${problems[@]}"; echo "  first stderr: $first"
    else
        echo "ok   $name"
    fi
    chmod -R u+rwX "$tmp"
    rm -rf "$tmp"
done <<< "$rows"
exit $fail
