#!/usr/bin/env bash
# The speech engine as the real program starts it and waits for it, a stand-in on PATH in
# place of espeak-ng that takes only what quor must give it (the Mandarin voice, then the
# text, UTF-8, as one argument after "--"): the judged-sentences example speaks its two
# faultless sentences, the first and the last, their words alone, and nothing is said of
# speech on standard error, also when whoever started quor ignored SIGCHLD (which an exec
# passes on: quor sets it back).
#   speech_engine.sh QUOR
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
quor=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

mkdir -p "$tmp/bin"
# Each text it is given goes on a line of ../spoken; what a real engine would not take is
# said on standard error and in ../complaints (quor keeps the engine quiet), with status 2.
cat > "$tmp/bin/espeak-ng" <<'ENGINE'
#!/bin/sh
here=$(dirname "$0")/..
complain() { echo "espeak-ng stand-in: $*" | tee -a "$here/complaints" >&2; exit 2; }
[ $# = 4 ] || complain "given $# arguments ($*), not -v VOICE -- TEXT"
[ "$1" = -v ] && [ "$3" = -- ] || complain "given $*, not -v VOICE -- TEXT"
[ "$2" = cmn-latn-pinyin ] || complain "given the voice $2, not the Mandarin one, cmn-latn-pinyin"
[ -n "$4" ] || complain "given an empty text"
printf '%s' "$4" | iconv -f UTF-8 -t UTF-8 > /dev/null 2>&1 || complain "given a text that is not UTF-8"
printf '%s\n' "$4" >> "$here/spoken"
ENGINE
printf '#!/usr/bin/perl\n$SIG{CHLD} = "IGNORE";\nexec @ARGV or die "$ARGV[0]: $!\\n";\n' > "$tmp/ignoring-sigchld"
chmod +x "$tmp/bin/espeak-ng" "$tmp/ignoring-sigchld"
spoken_texts=$(printf '%s\n' 我拿一个苹果。 并且我拿他拿他我。)
for parent in plain ignoring-sigchld; do
    case $parent in
        plain) start=() ;;
        ignoring-sigchld) start=("$tmp/ignoring-sigchld") ;;
    esac
    work=$tmp/run-$parent
    mkdir -p "$work/d"
    rm -f "$tmp/spoken" "$tmp/complaints"
    bash "$root/scripts/stage-example.sh" "$root/examples/judged-sentences" "$work/d" || exit 1
    run_guarded env -C "$work" -u QUOR_SPEECH PATH="$tmp/bin:$PATH" QUOR_DATA_DIR="$work/d" QUOR_HEADLESS=1 \
        QUOR_DELAY_SCALE=0 "${start[@]}" "$quor" > "$work/log" 2> "$work/err"
    status=$?
    [ "$status" = 0 ] || { echo "$parent parent: ${hung:-exit status $status}"; fail=1; }
    if [ -s "$tmp/complaints" ]; then echo "$parent parent: the engine was given what it does not take:"; cat "$tmp/complaints"; fail=1; fi
    spoken=$(cat "$tmp/spoken" 2>/dev/null)
    [ "$spoken" = "$spoken_texts" ] || { echo "$parent parent: the engine spoke [${spoken//$'\n'/, }], not [${spoken_texts//$'\n'/, }]"; fail=1; }
    if grep -q speech "$work/err"; then echo "$parent parent: standard error says:"; cat "$work/err"; fail=1; fi
done
exit $fail
