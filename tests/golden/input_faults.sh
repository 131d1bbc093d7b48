#!/usr/bin/env bash
# Input the program must not take, run through the real program as the tagging process
# would feed it: each row gives the files (or what is planted in the data directory or the
# working directory), the exit status and a line of standard error. After every run nothing
# outside the data directory has changed, nothing was analysed (but where a library planted
# in the working directory refuses the store, after the analysis), and the signal file reads
# as the row says; a refusal that leaves it at 0 says once, at its end, that it must be
# given again, one that leaves it at 2 does not. The rows run side by side, each in a folder
# of its own.
#   input_faults.sh QUOR_BINARY
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
source "$(dirname "$0")/../support/temp_dir.sh"
source "$(dirname "$0")/../support/side_by_side.sh"
quor=$1
fail=0
# A row run as another user reaches its folder through this one.
work=$(temp_dir_for_users) || exit 1
trap 'rm -rf "$work"' EXIT

# The damaged bytes, derived by hand: 他拿苹果。 in GBK is CB FB, C4 C3, C6 BB B9 FB, A1 A3, its
# tokens at bytes 0-15, 16-30, 31-47 and 48-62. With the first byte of 苹 made FF, FF starts no
# character: FF BB is the place of 苹 and B9 FB, 果, follows whole, the "_" after it free
# (without it BB B9 would pair and FB take the "_"). With the first byte of 拿 made 80, 80 C3 is
# the place of 拿. Without the second byte of 果, B9 stands alone before the "_ss" (B9 5F would
# be a character, but a word holds no "_"). Each is named alone, nothing else of the text.
# Past the read limit: 我_ss00100400r<tab>r$ takes bytes 0-16, the tab at 14; 拿_ss0020040xv$
# bytes 17-31, its sense code spoiled; 1000 spaces 32-1031; 走 starts at 1032, the first byte
# past the limit that is no blank. What was read up to its last whole token (token 2) is judged
# beside the limit; the counts' sum is not, as the tokens past the limit are not read.
# A stray byte: 他拿苹果。 takes bytes 0-62 whole, so FF after its last "$" is byte 63; it starts
# no character and only it follows the last token, so it is no token: named alone, the tokens
# still four, as counted.
# name | tagged text (printf format, UTF-8, stored as GBK; as written where the plant is utf8 or raw) | counts (printf format) | plant | status | signal after | stderr line
# (status 124: the run keeps waiting after it said why, until it is stopped)
rows=$(cat <<'TABLE'
zero-byte-before-a-sentence | 我_ss00100400rr$\0走_ss00200400v$ | 1, | - | 1 | 0 | tagged text: a zero byte at byte 16 stands before token 2 (past the tokens counted), but tokens follow each other without separators: remove it, for instance with tr -d '\000-\037\177' (every control byte; GBK characters stay whole); token counts: /
zero-byte-among-the-counts | 我_ss00100400rr$拿_ss00200400v$ | 1,\x001, | - | 1 | 0 | token counts: byte 3 follows a zero byte, which ends the text: remove the zero byte, for instance with tr -d '\000' (every zero byte); the signal file /
bytes-not-gbk-at-each-place | \316\322_ss00100400rr$\377_ss00200400v$ \200\271\373_ss00300400n$ | 3, | raw | 1 | 0 | tagged text: bytes 16 and 31 are not GBK text: write the characters meant there first, which no removal can guess; a space at byte 30 stands before token 3 (sentence 1, token 3), but tokens follow each other without separators: remove it, for instance with iconv -f GBK -t UTF-8 |
first-byte-made-ff-named-alone | \313\373_ss00100400rr$\304\303_ss00200400v$\377\273\271\373_ss00300400n$\241\243_ss00000400w$ | 4, | raw | 1 | 0 | quor: the input cannot be analysed: tagged text: byte 31 is not GBK text; the signal file /
first-byte-made-80-named-alone | \313\373_ss00100400rr$\200\303_ss00200400v$\306\273\271\373_ss00300400n$\241\243_ss00000400w$ | 4, | raw | 1 | 0 | quor: the input cannot be analysed: tagged text: byte 16 is not GBK text; the signal file /
stray-byte-after-the-last-token | \313\373_ss00100400rr$\304\303_ss00200400v$\306\273\271\373_ss00300400n$\241\243_ss00000400w$\377 | 4, | raw | 1 | 0 | quor: the input cannot be analysed: tagged text: byte 63 is not GBK text; the signal file /
second-byte-lost-before-the-mark | \313\373_ss00100400rr$\304\303_ss00200400v$\306\273\271_ss00300400n$\241\243_ss00000400w$ | 4, | raw | 1 | 0 | quor: the input cannot be analysed: tagged text: byte 33 is not GBK text; the signal file /
faults-before-the-read-limit | 我_ss00100400r\tr$拿_ss0020040xv$%1000s走_ss00200400v$ | 2, | - | 1 | 0 | quor: the input cannot be analysed: tagged text: byte 1032 lies past the first 999 bytes, which are all that is read; a tab at byte 14 stands inside the tag of token 1 (sentence 1, token 1), where no control byte may stand: remove it, for instance with tr -d '\000-\037\177' (every control byte; GBK characters stay whole); token 2 (byte 17) has no eight-digit sense code; the signal file /
malformed-tokens-at-each-place | 我_ss0010040xrr$拿_ss00200400v$他_ss001x0400rr$ | 2,0, | libraries | 1 | 0 | tagged text: tokens 1 (byte 0) and 3 (byte 31) have no eight-digit sense code; token counts: sentence 2 has no tokens; the other counts add up to 2 tokens, the tagged text holds 3: unless the count named makes up the other 1, a count not named is wrong too, which quor can place only once it is set; the signal file /
sentence-past-the-read-limit | 我_ss00100400rr$%1000s走_ss00200400v$ | 1, | - | 1 | 0 | tagged text: byte 1016 lies past the first 999 bytes
counts-past-the-read-limit | 我_ss00100400rr$ | 1,%300s1, | - | 1 | 0 | token counts: byte 302 lies past the first 199 bytes
blank-past-the-read-limit | 我_ss00100400rr$%1200s | 1,%300s | - | 0 | 0 | -
underscore-second-byte | 塤_ss00100400n$ | 1, | - | 0 | 0 | -
full-width-space-a-token | 他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$　_ss00000400w$ | 4, | - | 0 | 0 | -
saved-as-utf8 | 走_ss00200001v$ | 1, | utf8 | 1 | 0 | analysed: tagged text: it reads as UTF-8, but it must be GBK: convert it
tagged-text-missing | - | 1, | - | 1 | 0 | /d/标注d.txt is missing; the signal file /
counts-are-a-directory | 我_ss00100400rr$ | - | counts-dir | 1 | 0 | /d/标注参数d.txt is a directory; the signal file /
signal-read-only | 我_ss00100400rr$ | 1, | signal-read-only | 1 | 2 | signal file: "0" could not be written, so the input is not acknowledged: /
signal-linked-outside | 我_ss00100400rr$ | 1, | signal-link | 124 | - | the signal file is a symbolic link, which is not followed
tagged-text-linked-outside | 我_ss00100400rr$ | 1, | tagged-link | 1 | 0 | /d/标注d.txt is a symbolic link, which is not followed; the signal file /
counts-linked-outside | 我_ss00100400rr$ | 1, | counts-link | 1 | 0 | /d/标注参数d.txt is a symbolic link, which is not followed; the signal file /
data-directory-missing | - | - | no-data-dir | 124 | - | , which does not exist: create it, or set QUOR_DATA_DIR to the directory that the tagging process writes to)
data-directory-a-file | - | - | data-dir-file | 124 | - | , which is not a directory)
signal-hard-linked-outside | 我_ss00100400rr$ | 1, | signal-hard-link | 1 | 2 | /d/应答信号d.txt has another name (a hard link), so it is not written
signal-read-only-said-why | 我_ss00100400rr$ | 1, | signal-read-only | 1 | 2 | /d/应答信号d.txt may not be opened (permission denied or read-only)
space-after-every-token | 我_ss00100400rr$ 走_ss00200400v$ | 2, | libraries | 1 | 0 | analysed: tagged text: a space at byte 16 stands before token 2 (sentence 1, token 2), but
space-before-the-annotation | 我 _ss00100400rr$ | 1, | libraries | 1 | 0 | analysed: tagged text: a space at byte 2 stands before the "_ss" of token 1 (sentence 1, token 1), but
control-bytes-after-the-last-token-taken | 他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$\r\n\032\f | 3, | - | 0 | 0 | -
full-width-space-after-the-last-token-taken | 他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$\040\343\200\200 | 3, | - | 0 | 0 | -
tab-inside-a-tag | 我_ss00100400rr$把_ss00500400p\tba$ | 2, | libraries | 1 | 0 | analysed: tagged text: a tab at byte 30 stands inside the tag of token 2 (sentence 1, token 2), where no control byte may stand: remove it, for instance with tr -d
sense-character-not-a-digit | 他_ss00x00400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$ | 4, | libraries | 1 | 0 | analysed: tagged text: token 1 (byte 0) has no eight-digit sense code; the signal file /
counts-with-leading-zeros | 塤_ss00100400n$ | 0001, | - | 0 | 0 | -
sentence-without-tokens | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$ | 3,0, | libraries | 1 | 0 | token counts: sentence 2 has no tokens; the other counts add up to 3 tokens, the tagged text holds 3, which leaves fewer tokens than counts named: a count not named is wrong too, which quor can place only once it is set; the signal file /
count-with-a-sign | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$ | +3, | libraries | 1 | 0 | token counts: count 1, "+3", is not a number of tokens; the tagged text holds 3 tokens; the signal file /
count-with-characters-after-it | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$ | 3x, | libraries | 1 | 0 | token counts: count 1, "3x", is not a number of tokens; the tagged text holds 3 tokens; the signal file /
gbk-text-reading-as-utf8 | 谁_ss00100500ry$\n谁_ss00200500ry$ | 2, | libraries | 1 | 0 | analysed: tagged text: a line end at byte 16 stands before token 2 (sentence 1, token 2), but
full-width-space-in-a-tag | 我_ss00100400rr$把_ss00500400p　ba$ | 2, | libraries | 1 | 0 | analysed: tagged text: a full-width space at byte 30 stands among the "_ss", the sense digits and the tag of token 2 (sentence 1, token 2), but
last-count-without-its-comma | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$ | 1,1,1 | libraries | 1 | 0 | token counts: the last count in /
last-count-without-its-comma-not-adding-up | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$ | 1,1,2 | libraries | 1 | 0 | , 2, lacks the "," that ends every count, so it was not read; /
last-count-letters-without-its-comma | 我_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$ | 4,x | libraries | 1 | 0 | /d/标注参数d.txt, "x", lacks the "," that ends every count, so it was not read, and it is not a number of tokens; the other counts add up to 4 tokens, the tagged text holds 8: unless the count named makes up the other 4, a count not named is wrong too, which quor can place only once it is set; the signal file /
last-count-without-its-comma-beside-one-named | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$ | 0,1,1 | libraries | 1 | 0 | /d/标注参数d.txt, 1, lacks the "," that ends every count, so it was not read; the other counts add up to 1 token, the tagged text holds 3: unless the counts named make up the other 2, a count not named is wrong too, which quor can place only once they are set; the signal file /
tokens-past-the-last-count | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$ | 1,1, | libraries | 1 | 0 | /d/标注参数d.txt adds up to 2 tokens, the tagged text holds 3: after sentence 2, the last one counted, token 3 is counted in none; the signal file /
tagged-text-missing-signal-read-only | - | 1, | signal-read-only | 1 | 2 | /d/标注d.txt is missing; signal file: "0" could not be written, so the input is not acknowledged: /
library-a-directory | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-library-dir | 1 | 0 | /work/把被句库.txt is a directory; if it is a file of yours, move it away; the signal file /
library-hard-linked | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-library-hard-link | 1 | 0 | /work/把被句库.txt has another name (a hard link), so it is not written; give it one name again: replace it by a copy of itself, or remove its other name; the signal file /
count-linked | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-count-link | 1 | 0 | /work/data_00.txt is a symbolic link, which is not followed; if it is a file of yours, move it away; the signal file /
count-below-0 | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-count-negative | 1 | 0 | /work/data_00.txt holds the record number -5, below 0, so no further record can be numbered: to store more, move /
count-at-the-limit | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-count-at-limit | 1 | 0 | /work/data_00.txt holds the record number 2147483647, the largest there is, so no further record can be numbered: to store more, move /
count-past-the-limit | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-count-past-limit | 1 | 0 | /work/data_00.txt holds the record number 99999999999, past the largest record number there is, 2147483647, so no further record can be numbered: to store more, move /
count-far-below-0 | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-count-far-below-0 | 1 | 0 | /work/data_00.txt holds the record number -99999999999, below 0, so no further record can be numbered: to store more, move /
restart-onto-a-file-of-the-users | 他_ss00100500rr$拿_ss00200500v$苹果_ss00300500n$？_ss00000500w$ | 4, | question-new-text-of-the-users | 1 | 0 | /work/quor00k.txt.new holds something other than the restart's text "hello world"; if it is a file of yours, move it away; the signal file /
count-new-text-a-directory | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-new-dir | 1 | 0 | /work/data_00.txt.new is a directory; if it is a file of yours, move it away; the signal file /
append-on-a-full-disk | 我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$ | 4, | store-full-disk | 1 | 0 | /work/把被句库.txt: it could not be written (File too large); the signal file /
TABLE
)

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; printf '%s' "${s%"${s##*[![:space:]]}"}"; }
snapshot() { (cd "$1" && find . -path ./d -prune -o -print0 | sort -z | xargs -0 -r sha256sum -- 2>/dev/null; find . -path ./d -prune -o -type d -print | sort); }

# One row, read below, in the folder $tmp.
run_row() {
    local pid_file=$tmp.pid
    chmod 755 "$tmp"
    mkdir -p "$tmp/d" "$tmp/work"
    printf 'keep me' > "$tmp/outside.txt"
    d=$tmp/d
    if [ "$tagged" != - ]; then
        if [ "$plant" = utf8 ] || [ "$plant" = raw ]; then printf "$tagged" > "$d/标注d.txt"
        else printf "$tagged" | iconv -f UTF-8 -t GBK > "$d/标注d.txt"; fi
    fi
    [ "$counts" != - ] && printf "$counts" > "$d/标注参数d.txt"
    printf 2 > "$d/应答信号d.txt"
    run_as=()
    analysed=$([ "$status" = 0 ] && echo yes)
    w=$tmp/work
    case $plant in
        counts-dir) mkdir "$d/标注参数d.txt" ;;
        signal-link) printf 2 > "$tmp/outside.txt"; rm "$d/应答信号d.txt"; ln -s "$tmp/outside.txt" "$d/应答信号d.txt" ;;
        tagged-link) rm "$d/标注d.txt"; printf '我_ss00100400rr$' | iconv -f UTF-8 -t GBK > "$tmp/outside.txt"; ln -s "$tmp/outside.txt" "$d/标注d.txt" ;;
        counts-link) rm "$d/标注参数d.txt"; printf '1,' > "$tmp/outside.txt"; ln -s "$tmp/outside.txt" "$d/标注参数d.txt" ;;
        no-data-dir) rm -rf "$d" ;;
        data-dir-file) rm -rf "$d"; printf 2 > "$d" ;;
        signal-hard-link) printf 2 > "$tmp/outside.txt"; rm "$d/应答信号d.txt"; ln "$tmp/outside.txt" "$d/应答信号d.txt" ;;
        # A question library, its count file and its lock, which a refusal leaves as they are.
        libraries) printf 'old\n' > "$tmp/work/quor00k.txt"; printf 1000 > "$tmp/work/data00.txt"; : > "$tmp/work/quor00k.txt.lock" ;;
        # The 把/被 library and its count refuse the statement's store, after the analysis.
        store-*)
            analysed=yes
            printf 'a record\n' > "$w/把被句库.txt"; printf 3 > "$w/data_00.txt"; : > "$w/把被句库.txt.lock"
            case $plant in
                store-library-dir) rm "$w/把被句库.txt"; mkdir "$w/把被句库.txt" ;;
                store-library-hard-link) rm "$w/把被句库.txt"; ln "$tmp/outside.txt" "$w/把被句库.txt" ;;
                store-count-link) rm "$w/data_00.txt"; ln -s ../outside.txt "$w/data_00.txt" ;;
                store-count-negative) printf -- -5 > "$w/data_00.txt" ;;
                store-count-at-limit) printf 2147483647 > "$w/data_00.txt" ;;
                store-count-past-limit) printf 99999999999 > "$w/data_00.txt" ;;
                store-count-far-below-0) printf -- -99999999999 > "$w/data_00.txt" ;;
                store-new-dir) mkdir "$w/data_00.txt.new" ;;
                # 2040 bytes of notes: the record's append passes a limit of 2 KiB on file sizes.
                store-full-disk) for _ in $(seq 102); do printf 'a hand-written note\n'; done > "$w/把被句库.txt"
                                 run_as=(prlimit --fsize=2048) ;;
            esac ;;
        # A question library whose next question restarts it, beside a file of the user's
        # under the name of the restart's new text.
        question-new-text-of-the-users)
            analysed=yes
            { printf '\n%.0s' $(seq 49); printf 'old\n\n0\n0\n0\n1000\n'; } > "$w/quor00k.txt"
            printf 1000 > "$w/data00.txt"; : > "$w/quor00k.txt.lock"
            printf 'my own notes, keep me' > "$w/quor00k.txt.new" ;;
        signal-read-only)
            chmod 444 "$d/应答信号d.txt"
            # Permissions do not bind root: run as nobody, who may read but not write it.
            if [ "$(id -u)" = 0 ]; then chmod -R a+rX "$tmp"; chmod a+w "$tmp/work"; run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi ;;
    esac
    before=$(snapshot "$tmp")
    hung=
    if [ "$status" = 124 ]; then
        # Once it has said why it waits, it must still be waiting a while later, and then end
        # by the termination signal sent to it (124, as timeout would say); one that ignores it
        # is stopped by the hang guard, and named so. The signal goes straight to the run (its
        # pid in $pid_file): the guard's timeout would pass it on, but then kill a run that
        # ignored it 10 s later, unnamed.
        : > "$pid_file"
        (
            started() { [ -s "$pid_file" ]; }
            said() { grep -qsF -- "$stderr_line" "$tmp/err.log"; }
            said_or_ended() { said || ! kill -0 "$(cat "$pid_file")" 2>/dev/null; }
            wait_until started && wait_until said_or_ended && said && sleep 2 && kill -TERM "$(cat "$pid_file")"
        ) &
        terminator=$!
        # shellcheck disable=SC2016  # expanded by the shell started
        run_guarded sh -c 'echo $$ > "$0"; exec "$@"' "$pid_file" \
            env -C "$tmp/work" QUOR_DATA_DIR="$d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
            "$quor" > "$tmp/out.log" 2> "$tmp/err.log"
        got=$?
        # A run that ended by itself is sent nothing.
        kill "$terminator" 2>/dev/null
        wait "$terminator"
        [ "$got" = 143 ] && got=124
    else
        run_guarded env -C "$tmp/work" QUOR_DATA_DIR="$d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
            "${run_as[@]}" "$quor" > "$tmp/out.log" 2> "$tmp/err.log"
        got=$?
    fi
    problems=()
    # The guard's own TERM also ends a run with 124.
    [ -z "$hung" ] && [ "$got" = "$status" ] || problems+=("${hung:-exit status $got, expected $status}")
    if [ "$stderr_line" != - ]; then
        grep -qF -- "$stderr_line" "$tmp/err.log" || problems+=("standard error lacks: $stderr_line")
        [ "$(grep -c '^quor: ' "$tmp/err.log")" = 1 ] || problems+=("standard error holds not one line")
    fi
    if [ -z "$analysed" ] && grep -q -- '----------p001' "$tmp/out.log"; then problems+=("the input was analysed"); fi
    if [ -n "$analysed" ] && ! grep -q -- '----------p001' "$tmp/out.log"; then problems+=("the input was not analysed"); fi
    if [ "$signal" != - ] && [ "$(cat "$d/应答信号d.txt")" != "$signal" ]; then problems+=("the signal file does not read $signal"); fi
    said=$(grep -c '/d/应答信号d.txt was used (it reads 0 now): write 2 into it again once the files are mended$' "$tmp/err.log")
    if [ "$status" = 1 ] && [ "$signal" = 0 ]; then
        [ "$said" = 1 ] || problems+=("standard error does not end by saying once that the signal must be given again")
    elif [ "$said" != 0 ]; then problems+=("standard error says that the signal must be given again")
    fi
    [ "$(snapshot "$tmp" | grep -v -e ' ./out.log$' -e ' ./err.log$' -e '^./out.log$' -e '^./err.log$')" = "$(printf '%s\n' "$before" | grep -v -e ' ./out.log$' -e ' ./err.log$')" ] \
        || problems+=("something outside the data directory changed")
    if [ ${#problems[@]} -gt 0 ]; then
        fail=1
        echo "FAIL $name:"; printf '  %s\n' "${problems[@]}"; echo "  stderr: $(cat "$tmp/err.log")"
    else
        echo "ok   $name"
    fi
    rm -rf "$tmp"
}

rows_run=0
while IFS='|' read -r name tagged counts plant status signal stderr_line; do
    name=$(trim "$name"); tagged=$(trim "$tagged"); counts=$(trim "$counts"); plant=$(trim "$plant")
    status=$(trim "$status"); signal=$(trim "$signal"); stderr_line=$(trim "$stderr_line")
    rows_run=$((rows_run + 1))
    side_by_side_start "$work/row-$rows_run" run_row
done <<< "$rows"
side_by_side_end
exit $fail
