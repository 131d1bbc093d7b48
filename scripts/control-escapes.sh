# Sourced by the run command's scripts: what they say, written as quor writes its notes, so
# that no path or name it holds (a data directory, an example's folder, a character of a
# tagged text) can add a line or move a terminal's cursor. Each byte below 0x20 and 0x7F
# becomes "\n", "\t", "\r" or "\x1b", and each byte of a C1 control (U+0080 to U+009F) or a
# byte from 0x80 to 0x9F that is no part of a UTF-8 character "\x9b"; every other byte,
# UTF-8 text and a backslash among them, stays as it is.

# escape_control_bytes TEXT: prints TEXT so escaped, without a line end.
escape_control_bytes() {
  local LC_ALL=C
  local text=$1 out= at=0 byte second length low high k next hex plain
  while ((at < ${#text})); do
    # A run of printable ASCII stays as it is, taken whole.
    plain=${text:at}
    plain=${plain%%[!\ -\~]*}
    if ((${#plain} > 0)); then
      out+=$plain
      at=$((at + ${#plain}))
      continue
    fi
    printf -v byte '%d' "'${text:at:1}"
    printf -v second '%d' "'${text:at+1:1}"
    # The length of the well-formed UTF-8 character that starts here, or 0.
    length=0 low=0x80 high=0xbf
    if ((byte < 0x80)); then length=1
    elif ((byte >= 0xc2 && byte <= 0xdf)); then length=2
    elif ((byte >= 0xe0 && byte <= 0xef)); then length=3
    elif ((byte >= 0xf0 && byte <= 0xf4)); then length=4
    fi
    ((byte == 0xe0)) && low=0xa0   # no overlong form
    ((byte == 0xed)) && high=0x9f  # no surrogate
    ((byte == 0xf0)) && low=0x90
    ((byte == 0xf4)) && high=0x8f  # nothing past U+10FFFF
    ((at + length <= ${#text})) || length=0
    ((length < 2 || (second >= low && second <= high))) || length=0
    for ((k = 2; k < length; k++)); do
      printf -v next '%d' "'${text:at+k:1}"
      ((next >= 0x80 && next <= 0xbf)) || length=0
    done
    case $byte in
      10) out+='\n' ;;
      9) out+='\t' ;;
      13) out+='\r' ;;
      *)
        if ((byte < 0x20 || byte == 0x7f || (length == 0 && byte <= 0x9f))); then
          printf -v hex '\\x%02x' "$byte"
          out+=$hex
        elif ((length == 2 && byte == 0xc2 && second <= 0x9f)); then
          printf -v hex '\\x%02x\\x%02x' "$byte" "$second"
          out+=$hex
        else
          out+=${text:at:length > 0 ? length : 1}
        fi ;;
    esac
    at=$((at + (length > 0 ? length : 1)))
  done
  printf '%s' "$out"
}

# say WORDS...: says the words on standard error as one line, escaped.
say() { printf '%s\n' "$(escape_control_bytes "$*")" >&2; }
