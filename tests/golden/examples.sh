#!/usr/bin/env bash
# Runs the examples of examples/ as the run command stages them and checks what the README
# and docs/questions.md say of them: every example is taken; judged-sentences acts two
# sentences and stores nothing; dialogue-libraries, run twice, stores one record in each
# library per run, the numbers running on; your-own-sentence, the README's recipe, acts its
# statement and answers its question from the fact stored before it; the question examples
# answer one question of each form.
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
    run_guarded env -C "$2" QUOR_DATA_DIR="$2/d" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 "$quor" > "$3" 2> "$3.err"
    local status=$?
    [ "$status" = 0 ] || { echo "$1: ${hung:-exit status $status}"; cat "$3.err"; fail=1; }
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

# The question forms of docs/questions.md, "Questions and their answers". Each asks about a fact
# stored before it as a question record with 0 in sense digits 5 and 6 (record 1, lines 0 to
# 54: its predicate on line 1, subject on 9, object on 17, attributive on 25); the question is
# record 2, so the library is read back with 110 lines and answered on lines 0 to 110.
# Each row: the example, how many times its log holds the text (- for at least once), the
# text, read as holds() reads it.
# - question-who: 他拿苹果？ then 谁拿苹果？. 拿 matches line 1, 苹果 line 17; 谁 matches no line, so
#   the who-answer takes the subject of the record whose predicate matched (line 1 + 8):
#   他_ss00100000rr, from line 17 to 110, 94 times; its rr sense is no key.
# - question-how-many: 我拿一个苹果？ then 我拿几个苹果？. 我 matches line 9, 苹果 line 17; from line
#   17 on, lines 9 + 16, 17 + 8 and 1 + 24 are all line 25, the fact's 一个: the answer is
#   一个_ss00400000mq, and its object 苹果_ss00300000n goes to the scene table (no key).
# - question-how-much-money: 一个苹果是一元钱，六元钱买几苹果？, one compound sentence: its checks
#   set the one-apple and one-yuan flags and the price 6 before the question block, so every
#   one of the 56 lines prints 1 / 1 × 6 = 6 and 9999999- (and draws the number label).
# - question-want: 他想苹果？ then 他想苹果？ as a question. 他 matches line 9, 苹果 line 17; from
#   line 17 on the subject, object and adverbial groups are complete and the predicate group
#   is not: every line prints the question's 想_ss00200500v and acts its 他_ss00100500rr, whose
#   subject scene now holds (no position file, a tick) and which the scene table lacks; the
#   79 empty lines among them, where the first attributive matched, print the rr mark first.
while read -r name count text; do
    log=$tmp/$name.log
    n=$(sed 's/创建文件失败0！//g' "$log" | grep -oF -- "$text" | wc -l)
    if [ "$count" = - ]; then [ "$n" -ge 1 ] || { echo "$name: the log lacks $text"; fail=1; }
    elif [ "$n" != "$count" ]; then echo "$name: the log holds $text $n times, not $count"; fail=1; fi
done <<'ROWS'
question-who - 00-t200拿_ss00200000v拿_ss00200000v1
question-who 94 oooooorrooooooo他_ss00100000rrno function0:他_ss00100000rr
question-who 94 oooooooooooo什么ooooooooooooooooo
question-how-many - 100-t100我_ss00100000rr我_ss00100000rr9
question-how-many - 00-t400一个_ss00400000mq17
question-how-many - no function0:个_ss00400500q
question-how-many 94 一个_ss00400000mqno function0:苹果_ss00300000n
question-how-much-money - 1r_n=55
question-how-much-money 56 69999999-
question-want - 00-t100他_ss00100000rr他_ss00100000rr9
question-want 94 想_ss00200500vno function0:他_ss00100500rr
question-want 79 oooooooooooorrooooooooooooooooo想_ss00200500v
question-yes-no - 1r_n=55
ROWS
# question-yes-no: 他吃苹果？ alone is a yes/no question with object: it compares nothing and
# prints nothing on its 56 lines (it draws the four spokes and 不知道！-), so the end of the
# sentence follows the reload's line at once.
yesno=$tmp/question-yes-no.log
[ "$(sed 's/创建文件失败0！//g' "$yesno" | grep -A1 -F "1r_n=55" | tail -1 | cut -c1-11)" = "=======i036" ] ||
    { echo "question-yes-no: the answer loop printed something"; fail=1; }
# docs/questions.md shows each question example's tokens: its row must hold them, fact and
# question, as the example's tagged.txt has them.
for name in question-who question-how-many question-how-much-money question-want question-yes-no; do
    python3 - "$root/docs/questions.md" "$root/examples/$name/tagged.txt" "$name" <<'PY' || fail=1
import re, sys
doc, tagged, name = open(sys.argv[1], encoding="utf-8").read(), open(sys.argv[2], encoding="utf-8").read(), sys.argv[3]
rows = [line for line in doc.split("\n") if line.startswith("|") and "`" + name + "`:" in line]
shown = ["".join(t for t in re.findall(r"`([^`]*)`", row) if "_ss" in t and t.endswith("$")) for row in rows]
if tagged.strip() not in shown:
    sys.exit(f"{name}: the row of docs/questions.md does not show the tokens of examples/{name}/tagged.txt")
PY
done
exit $fail
