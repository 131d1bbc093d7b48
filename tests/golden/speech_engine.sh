#!/usr/bin/env bash
# The speech engine as the real program starts it and waits for it, a stand-in on PATH in
# place of espeak-ng: the judged-sentences example speaks each of its two sentences, and
# nothing is said of speech on standard error, also when whoever started quor ignored
# SIGCHLD (which an exec passes on: quor sets it back).
#   speech_engine.sh QUOR
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
quor=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

mkdir -p "$tmp/bin"
printf '#!/bin/sh\necho spoken >> "%s/spoken"\n' "$tmp" > "$tmp/bin/espeak-ng"
printf '#!/usr/bin/perl\n$SIG{CHLD} = "IGNORE";\nexec @ARGV or die "$ARGV[0]: $!\\n";\n' > "$tmp/ignoring-sigchld"
chmod +x "$tmp/bin/espeak-ng" "$tmp/ignoring-sigchld"
for parent in plain ignoring-sigchld; do
    case $parent in
        plain) start=() ;;
        ignoring-sigchld) start=("$tmp/ignoring-sigchld") ;;
    esac
    work=$tmp/run-$parent
    mkdir -p "$work/d"
    rm -f "$tmp/spoken"
    bash "$root/scripts/stage-example.sh" "$root/examples/judged-sentences" "$work/d" || exit 1
    run_guarded env -C "$work" -u QUOR_SPEECH PATH="$tmp/bin:$PATH" QUOR_DATA_DIR="$work/d" QUOR_HEADLESS=1 \
        QUOR_DELAY_SCALE=0 "${start[@]}" "$quor" > "$work/log" 2> "$work/err"
    status=$?
    spoken=$( (wc -l < "$tmp/spoken") 2>/dev/null || echo 0)
    [ "$status" = 0 ] || { echo "$parent parent: ${hung:-exit status $status}"; fail=1; }
    [ "$spoken" = 2 ] || { echo "$parent parent: the engine spoke $spoken times, not 2"; fail=1; }
    if grep -q speech "$work/err"; then echo "$parent parent: standard error says:"; cat "$work/err"; fail=1; fi
done
exit $fail
