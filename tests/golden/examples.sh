#!/usr/bin/env bash
# Runs the examples of examples/ as the run command stages them and checks what the README
# says of them: every example is taken; judged-sentences acts two sentences and stores
# nothing; dialogue-libraries, run twice, stores one record in each library per run, the
# numbers running on; your-own-sentence, the README's recipe, acts its statement and
# answers its question from the fact stored before it.
# Usage: examples.sh QUOR
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
quor=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# Runs example $1 in working directory $2 (data directory $2/d); the log goes to $3.
run_example() {
    mkdir -p "$2/d"
    bash "$root/scripts/stage-example.sh" "$root/examples/$1" "$2/d" || { echo "$1: cannot stage"; fail=1; return; }
    (cd "$2" && QUOR_DATA_DIR="$2/d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 timeout "$hang_guard" "$quor" \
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
# your-own-sentence. 你拿苹果。: 你拿 and 拿苹果 are rows of their tables with the categories of
# their words (人类 + 行为动词, 行为动词 + 水果类), so nothing is improper. The subject scene of
# 你 (sense 00100400) plays 拿's script, codes 0 to 8, and stops at index 9 on the mark 30
# that follows them after "。", a code it lacks: plus0 is 9, 5 or more, so the sentence is
# acted and closes with the first sentence's save banner.
own=$tmp/your-own-sentence
holds "$own.log" "你拿---主语谓语--搭配正确0。" your-own-sentence
holds "$own.log" "拿苹果---谓语宾语--搭配正确。" your-own-sentence
holds "$own.log" "----wdj：0----------wyy：0" your-own-sentence
holds "$own.log" "-------plus0-------9" your-own-sentence
holds "$own.log" "------------保存数据文件-------------" your-own-sentence
# The fact, its ？ making it a question of a virtual dialogue, is question record 1: 55
# lines (0 to 54), its predicate 拿_ss00200000v on line 1, subject on line 9, object on
# line 17. 你拿什么？ is record 2, so the library is read back with 110 lines. Its words,
# their digits 5 and 6 cleared, are compared line by line: 拿 matches line 1, 你 line 9;
# 什么 matches no line, so the what-question takes the object of the record whose subject
# matched, line 9 + 8 = 17, and answers 苹果: its scene key (none) and the what-mark. The
# answer stands from line 9 to the last line read, 110: 102 times.
holds "$own.log" "1r_n=55" your-own-sentence
holds "$own.log" "2r_n=110" your-own-sentence
holds "$own.log" "00-t200拿_ss00200000v拿_ss00200000v1" your-own-sentence
holds "$own.log" "100-t100你_ss00100000rr你_ss00100000rr9" your-own-sentence
holds "$own.log" "00-t300苹果_ss00300000n9" your-own-sentence
holds "$own.log" "no function0:苹果_ss00300000n" your-own-sentence
answers=$(grep -o "oooooooooooo什么ooooooooooooooooo" "$own.log" | wc -l)
[ "$answers" = 102 ] || { echo "your-own-sentence: the answer stands $answers times, not 102"; fail=1; }
[ "$(cat "$own/data00.txt" 2>/dev/null)" = 2 ] || { echo "your-own-sentence: data00.txt does not read 2"; fail=1; }
for f in 把被句库.txt 无主句库.txt; do
    [ ! -e "$own/$f" ] || { echo "your-own-sentence: stored $f"; fail=1; }
done
exit $fail
