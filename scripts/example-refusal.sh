#!/usr/bin/env bash
# Says on standard error where to mend an example's input that quor refused: in the file of
# examples/ it was staged from, since every run stages it anew and a mend of the staged copy
# is lost. Where quor's refusal gives a command that removes bytes from the staged GBK text,
# it gives the same removal as a command on the example's UTF-8 file.
# Usage: example-refusal.sh EXAMPLE_DIR DATA_DIR REFUSAL
#   REFUSAL: quor's line "quor: the input cannot be analysed: ..."; the directories absolute.
set -euo pipefail
exec >&2
example=$1 data=$2
refusal=${3#quor: the input cannot be analysed: }

case $refusal in
  "tagged text: "*)
    source=$example/tagged.txt
    said="the tagged text that quor refused was staged from $source (UTF-8) as $data/标注d.txt (GBK, where quor counts its bytes)" ;;
  "token counts: "*)
    source=$example/counts.txt
    said="the token counts that quor refused were staged from $source as $data/标注参数d.txt" ;;
  *) exit 0 ;;  # the signal file's fault: none of the example's
esac
echo "$said, which every run stages anew: mend the example's file and run this command again (it gives the signal itself)"

# quor's removal on the staged text: a filter of single bytes (tr), or one of blanks between
# a conversion to UTF-8 and back. UTF-8 as the example's file is, it takes the same filter
# without that pair. Only a filter by sed or tr, its program one quoted word, is taken; a
# text that quor took for UTF-8 is told to convert, which the example's file must not be.
[[ $refusal == "tagged text: it reads as UTF-8"* ]] && exit 0
removal="^(iconv -f GBK -t UTF-8 \\| )?((LC_ALL=C )?(sed|tr)( -[A-Za-z]+)* '[^']*')( \\| iconv -f UTF-8 -t GBK)? \\("
[[ ${refusal#*: remove it, for instance with } =~ $removal ]] || exit 0
# Both halves of the pair, or neither.
[ "${BASH_REMATCH[1]:+pair}" = "${BASH_REMATCH[6]:+pair}" ] || exit 0
filter=${BASH_REMATCH[2]}

# The file's name in single quotes, each of its own quotes written '\''.
quoted() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
file=$(quoted "$source") mended=$(quoted "$source.mended")
echo "the same removal on the example's file:"
echo "    $filter < $file > $mended && mv $mended $file"
