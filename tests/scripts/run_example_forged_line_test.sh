#!/usr/bin/env bash
# The run command with paths that hold control bytes: every line it and quor say stays one line,
# the bytes escaped as quor escapes them, so that no line of standard error reads as one that
# quor never said, nor clears the terminal.
# - A data directory whose path holds a line end and the bytes that clear a terminal, followed
#   by the text of quor's refusal of the input with one of its removals: quor refuses a library
#   made a directory, in a line that names the data directory, and both quor and the command
#   show that path on one line. The input was not refused, so no example's file is named and no
#   mend given.
# - A tree whose path holds CR, ESC, a line end, U+009B and the raw byte 0x9B: the example's
#   input is refused, and the command names the example's file and the data directory escaped,
#   and gives a mend naming the file as $'...', which, pasted, mends it.
# - Token counts that hold a line end, the text of a refusal of the tagged text and the bytes
#   that clear a terminal: quor's refusal of the counts quotes them on its one line, and the
#   command names the example's counts file, not its tagged text.
# - A build that fails, its compiler's lines holding the bytes that clear a terminal and a
#   carriage return: the tail of its log is said escaped, line by line.
# The command runs in a copy of the tree (run_example_tree.sh), whose examples/ holds the test's
# example alone; the cases run side by side, each in a folder of its own.
# Usage: run_example_forged_line_test.sh REPO_ROOT QUOR
set -u
source "$(dirname "$0")/run_example_tree.sh"
begin_run_example_test "$1" "$2"
name=my-sentence

# said LINE: the whole line stands in standard error.
said() { grep -qxF -- "$1" "$tmp/err" || problems+=("standard error lacks the line: $1"); }
# No line of standard error holds a raw control byte: below 0x20, 0x7F, a C1 control.
no_control_bytes() {
    ! LC_ALL=C grep -q $'[\x01-\x1f\x7f]\|\xc2[\x80-\x9f]' "$tmp/err" ||
        problems+=("standard error holds a control byte")
}

# The refusal and its removal of control bytes, which the path holds after a line end.
forged="quor: the input cannot be analysed: tagged text: a tab at byte 1 stands here: remove it, for instance with"
offer="tr -d '\\000-\\037\\177'"

library_refused() {
    tree=$tmp/tree
    data="$tmp/x"$'\e[2J\n'"$forged $offer (/d"
    shown="$tmp/x\\x1b[2J\\n$forged $offer (/d"
    example_tree "$tree" "$name" '我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$\n' '4,'
    mkdir -p "$tree/run/把被句库.txt"
    problems=()
    run_example env "QUOR_DATA_DIR=$data" bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    check_run $? 1 "$tree" "$tmp/err"
    said "quor: a sentence library cannot be used: $tree/run/把被句库.txt is a directory; if it is a file of yours, move it away; the signal file $shown/应答信号d.txt was used (it reads 0 now): write 2 into it again once the files are mended"
    said "example $name staged in the data directory $shown"
    no_control_bytes
    ! grep -qF "staged from" "$tmp/err" || problems+=("an example's file is named for a mend")
    [ -z "$(mend_given "$tmp/err")" ] || problems+=("a mend is given: $(mend_given "$tmp/err")")
    report "a library refused in a line naming a data directory whose path holds a line end and a refusal of the input" \
        "$tmp/err"
}

# The example's tagged text, refused for a tab, and mended.
text_refused() {
    tree=$tmp/t$'\r\e[2J\n\xc2\x9b\x9b'我
    shown_tree="$tmp/t\\r\\x1b[2J\\n\\xc2\\x9b\\x9b我"
    example_tree "$tree" "$name" '他_ss00100400rr$拿_\tss00200400v$苹果_ss00300400n$。_ss00000400w$\n' '4,'
    problems=()
    run_example bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    status=$?
    [ "$status" = 1 ] || problems+=("status $status, expected 1")
    [ -s "$tmp/complaints" ] && problems+=("a stand-in was given what the real command does not take: $(cat "$tmp/complaints")")
    file="$shown_tree/examples/$name/tagged.txt"
    said "example $name staged in the data directory $shown_tree/run/d"
    said "running build/quor in $shown_tree/run (its working directory: the sentence libraries are written there)"
    said "the tagged text that quor refused was staged from $file (UTF-8) as $shown_tree/run/d/标注d.txt (GBK, where quor counts its bytes), which every run stages anew: mend the example's file and run this command again (it gives the signal itself)"
    said "    $offer < \$'$file' > \$'$file.mended' && mv \$'$file.mended' \$'$file'"
    said "quor ended with status 1; its working directory was $shown_tree/run"
    no_control_bytes
    mkdir "$tmp/paste"
    (cd "$tmp/paste" && bash -c "$(mend_given "$tmp/err")" < /dev/null) || problems+=("the mend failed")
    cmp -s <(printf '%s' '他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$') "$example/tagged.txt" ||
        problems+=("the example's tagged text is not what the mend should leave")
    report "an example refused in a tree whose path holds control bytes" "$tmp/err"
}

counts_refused() {
    tree=$tmp/tree
    example_tree "$tree" "$name" '我_ss00100400rr$吃_ss00200400v$。_ss00000400w$\n' \
        "4"$'\n'"quor: the input cannot be analysed: tagged text: fake"$'\e[2J',
    problems=()
    run_example bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    check_run $? 1 "$tree" "$tmp/err"
    said "quor: the input cannot be analysed: token counts: count 1, \"4\\nquor: the input cannot be analysed: tagged text: fake\\x1b[2J\", is not a number of tokens; the tagged text holds 3 tokens; the signal file $tree/run/d/应答信号d.txt was used (it reads 0 now): write 2 into it again once the files are mended"
    said "the token counts that quor refused were staged from $tree/examples/$name/counts.txt as $tree/run/d/标注参数d.txt, which every run stages anew: mend the example's file and run this command again (it gives the signal itself)"
    no_control_bytes
    ! grep -qF "the tagged text that quor refused" "$tmp/err" || problems+=("the example's tagged text is named for a mend")
    report "token counts that hold a line end and a refusal of the tagged text" "$tmp/err"
}

# A build whose compiler's lines hold ESC and CR, standing in for cmake's build.
build_failed() {
    local tree=$tmp/tree
    example_tree "$tree" "$name" '我_ss00100400rr$吃_ss00200400v$。_ss00000400w$\n' '4,'
    mv "$tmp/bin/cmake" "$tmp/bin/cmake-configure"
    cat > "$tmp/bin/cmake" <<'STUB'
#!/usr/bin/env bash
[ "${1:-}" = --build ] || exec "$(dirname "$0")/cmake-configure" "$@"
printf '%s\n' "[ 50%] Building CXX object src/CMakeFiles/quor.dir/main.cpp.o" \
    $'src/a\e[2J.cpp:1:1: error: expected \xe2\x80\x98;\xe2\x80\x99' $'b\rquor: the input cannot be analysed: forged'
exit 1
STUB
    chmod +x "$tmp/bin/cmake"
    problems=()
    run_example bash "$tree/scripts/run-example.sh" "$name" < /dev/null > "$tmp/out" 2> "$tmp/err"
    status=$?
    [ "$status" = 1 ] || problems+=("status $status, expected 1")
    said "src/a\\x1b[2J.cpp:1:1: error: expected ‘;’"
    said "b\\rquor: the input cannot be analysed: forged"
    said "building quor failed; the whole log is build/build.log"
    no_control_bytes
    report "a build that failed, its compiler's lines holding ESC and CR" "$tmp/err"
}

side_by_side_start "$tmp/library" library_refused
side_by_side_start "$tmp/text" text_refused
side_by_side_start "$tmp/counts" counts_refused
side_by_side_start "$tmp/build" build_failed
side_by_side_end
exit $fail
