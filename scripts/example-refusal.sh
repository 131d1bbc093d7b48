#!/usr/bin/env bash
# Says on standard error where to mend an example's input that quor refused: in the files of
# examples/ it was staged from, since every run stages them anew and a mend of the staged copy
# is lost. Where quor's refusal gives its removal of bytes from the staged GBK text, it gives
# the same removal as one command on the example's UTF-8 file, from its own copy; so too
# for its removal of the zero bytes of the counts, on the example's counts file.
# Usage: example-refusal.sh EXAMPLE_DIR DATA_DIR FAULT
#   FAULT: what quor's refusal of the input says after its start (run-example.sh finds the
#   refusal among quor's notes); the directories absolute.
set -euo pipefail
exec >&2
example=$1 data=$2 refusal=$3
source "$(dirname "$0")/control-escapes.sh"

# The tagged text's faults come first and the counts' follow them, where there are any. The
# text's account of its bytes and tokens holds no path and quotes no text; only a file that
# could not be read is named by a path, which at worst names the counts file here as well.
case $refusal in
  "tagged text: "*) text=1 counts=; [[ $refusal == *"; token counts: "* ]] && counts=1 ;;
  "token counts: "*) text= counts=1 ;;
  *) exit 0 ;;  # the signal file's fault: none of the example's
esac
again="which every run stages anew: mend the example's file and run this command again (it gives the signal itself)"
[ -z "$text" ] ||
  say "the tagged text that quor refused was staged from $example/tagged.txt (UTF-8) as $data/标注d.txt (GBK, where quor counts its bytes), $again"
[ -z "$counts" ] ||
  say "the token counts that quor refused were staged from $example/counts.txt as $data/标注参数d.txt, $again"

# quor's removals on the staged text, as the filters they run on the example's UTF-8 file:
# one of single bytes (tr), and one of blanks, which quor runs between a conversion to UTF-8
# and back that the example's file does without; or both, the single bytes first. Copies of
# quor's own (src/intake/separator_check.cpp): the refusal holds paths, and no text of theirs
# may reach a command.
control_bytes="tr -d '\\000-\\037\\177'"
program=':a; s/(_[^$_]*)( |\xe3\x80\x80)/\1/; ta; '
program+='s/(^|[$])( |\xe3\x80\x80)+([^ _\xe3]|\xe3[^\x80]|\xe3\x80[^\x80])/\1\3/g; :b; '
program+='s/((^|[$])([^ _\xe3]|\xe3[^\x80]|\xe3\x80[^\x80])[^$_]*)( |\xe3\x80\x80)_/\1_/; tb; '
program+='s/( |\xe3\x80\x80)+([$]|$)/\2/g'
blanks="LC_ALL=C sed -E '$program'"
blanks_in_place="LC_ALL=C sed -E -i '$program'"
blanks_in_utf8="iconv -f GBK -t UTF-8 | $blanks | iconv -f UTF-8 -t GBK"

# quor offers a removal right after its accounts of the blanks and control bytes among the
# tokens, which name no path and quote no text: the first colon after them starts the offer.
# Its accounts of what only the user can mend, which name no path either, may come first: the
# bytes that are no GBK text (the staging puts such a byte where the example's file holds a
# byte that is no UTF-8), then the "$" missing.
# A text that quor took for UTF-8 is told to convert, which the example's file must not be.
not_gbk="(bytes? [0-9][^:;]* not GBK text[^;]*; )?"
dollars='(the "[$]" of tokens? [^:;]* is missing at [^:;]*: write (it|them) there first[^;]*; )?'
byte="(a space|a line end|a carriage return|a tab|a zero byte|a full-width space|the control byte 0x[0-9A-F]{2}) at byte [0-9]+"
account="$byte((, | and )$byte)* stands? [^:;]*"
fault="^tagged text: $not_gbk$dollars$account(; $account)*: remove (it|them), for instance with "
filter=
if [[ $refusal =~ $fault ]]; then
  offered=${refusal:${#BASH_REMATCH[0]}}
  case $offered in
    "$control_bytes | $blanks_in_utf8 ("*) filter=both ;;
    "$control_bytes ("*) filter=$control_bytes ;;
    "$blanks_in_utf8 ("*) filter=$blanks ;;
  esac
fi
# Of the counts, quor removes only zero bytes, which hide what follows them: its account of
# them comes first, after the bytes that are no GBK text, at the start of the counts' faults,
# which follow the text's or stand alone.
zero_bytes="tr -d '\\000'"
counts_fault="(^|; )token counts: $not_gbk[^:;]*zero byte[^:;]*: remove [^:;]*, for instance with "
counts_filter=
if [ -n "$counts" ] && [[ $refusal =~ $counts_fault ]]; then
  # The rest after the first match, which is the leftmost.
  offered=${refusal#*"${BASH_REMATCH[0]}"}
  [[ $offered != "$zero_bytes ("* ]] || counts_filter=$zero_bytes
fi

# The file's name as one word of the shell on one line: in single quotes, each of its own
# quotes written '\''; a name with control bytes in $'...', written as escape_control_bytes
# writes it, its backslashes and quotes escaped, which the shell reads back as its bytes.
quoted() {
  if [ "$(escape_control_bytes "$1")" = "$1" ]; then
    printf "'%s'" "${1//\'/\'\\\'\'}"
  else
    local name=${1//\\/\\\\}
    printf "\$'%s'" "$(escape_control_bytes "${name//\'/\\\'}")"
  fi
}

# mend WHAT FILE FILTER: says the removal FILTER as one command on the example's FILE.
mend() {
  local file mended
  file=$(quoted "$2") mended=$(quoted "$2.mended")
  echo "the same removal on the example's $1:"
  # Both: the control bytes into the new text, then its blanks in place, each step only once
  # the one before has passed, so that a file that cannot be read is never replaced.
  if [ "$3" = both ]; then
    say "    $control_bytes < $file > $mended && $blanks_in_place $mended && mv $mended $file"
  else
    say "    $3 < $file > $mended && mv $mended $file"
  fi
}
[ -z "$filter" ] || mend file "$example/tagged.txt" "$filter"
[ -z "$counts_filter" ] || mend "counts file" "$example/counts.txt" "$counts_filter"
