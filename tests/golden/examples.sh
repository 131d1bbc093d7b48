#!/usr/bin/env bash
# Runs the examples of examples/ as the run command stages them and checks what the README
# says of them: every example is taken; judged-sentences acts two sentences and stores
# nothing; dialogue-libraries, run twice, stores one record in each library per run, the
# numbers running on.
# Usage: examples.sh QUOR
set -u
quor=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# Runs example $1 in working directory $2 (data directory $2/d); the log goes to $3.
run_example() {
    mkdir -p "$2/d"
    bash "$root/scripts/stage-example.sh" "$root/examples/$1" "$2/d" || { echo "$1: cannot stage"; fail=1; return; }
    (cd "$2" && QUOR_DATA_DIR="$2/d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 timeout 120 "$quor" \
        > "$3" 2> "$3.err")
    local status=$?
    [ "$status" = 0 ] || { echo "$1: exit status $status"; cat "$3.err"; fail=1; }
    [ "$(cat "$2/d/应答信号d.txt")" = 0 ] || { echo "$1: the signal file does not read 0"; fail=1; }
}

# Fails unless the log $1 holds the text $2 (said as $3), read without the scene steps'
# notes of a missing position file, which fall between a banner and its number.
holds() { sed 's/创建文件失败0！//g' "$1" | grep -qF -- "$2" || { echo "$3: the log lacks $2"; fail=1; }; }

for dir in "$root"/examples/*/; do
    name=$(basename "$dir")
    run_example "$name" "$tmp/$name" "$tmp/$name.log"
done

judged=$tmp/judged-sentences
holds "$judged.log" "------------保存数据文件-------------" judged-sentences
holds "$judged.log" "-----保存数据文件-------" judged-sentences
for f in 把被句库.txt 无主句库.txt quor00k.txt; do
    [ ! -e "$judged/$f" ] || { echo "judged-sentences: stored $f"; fail=1; }
done

dialogue=$tmp/dialogue-libraries
run_example dialogue-libraries "$dialogue" "$dialogue.second.log"
for pair in "把被句库.txt data_00.txt" "无主句库.txt data0_0.txt" "quor00k.txt data00.txt"; do
    read -r library count <<< "$pair"
    [ "$(cat "$dialogue/$count" 2>/dev/null)" = 2 ] || { echo "dialogue-libraries: $count does not read 2"; fail=1; }
    lines=$( (wc -l < "$dialogue/$library") 2>/dev/null || echo 0)
    [ "$lines" = 110 ] || { echo "dialogue-libraries: $library has $lines lines, not two records"; fail=1; }
done
holds "$dialogue.log" "1r_n=55" "dialogue-libraries, first run"
holds "$dialogue.second.log" "2r_n=110" "dialogue-libraries, second run"
holds "$dialogue.second.log" "----基于对话的-把--被语句标注重构-------------------2" "dialogue-libraries, second run"
holds "$dialogue.second.log" "----基于---对话--无主句--句型---解决方案-----2" "dialogue-libraries, second run"
exit $fail
