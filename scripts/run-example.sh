#!/usr/bin/env bash
# Installs what is missing, builds quor, and runs it on an example of examples/ as the
# tagging process would: the tagged text and its token counts go into the data
# directory, then 2 into the signal file. quor runs in run/, its working directory, where
# it writes the sentence libraries. Input that quor refuses is mended in the example's own
# file, which this command then names. Usage: run-example.sh [example-name]
set -euo pipefail
# Standard output carries quor's log alone: everything this command and the commands it
# starts say goes to standard error, so that a reader that closes standard output early
# (`| head -n 1`) stops no step before quor runs. fd 3 is the standard output given.
exec 3>&1 1>&2
started_in=$PWD
cd "$(dirname "$0")/.."
# say: every line that holds a path or a name is said with its control bytes escaped.
source scripts/control-escapes.sh

name=${1:-judged-sentences}
known=()
for dir in examples/*/; do
  dir=${dir%/}
  [ -f "$dir/tagged.txt" ] && [ -f "$dir/counts.txt" ] && known+=("${dir#examples/}")
done
found=
for k in "${known[@]}"; do [ "$k" = "$name" ] && found=1; done
if [ -z "$found" ]; then
  say "no example \"$name\"; the examples are:"
  for k in "${known[@]}"; do say "  $k"; done
  echo "usage: bash scripts/run-example.sh [example-name]   (default: judged-sentences)" >&2
  exit 1
fi

# The build runs CMAKE_BUILD_PARALLEL_LEVEL jobs at once, or one per core.
jobs=$(bash scripts/build-jobs.sh)

# espeak-ng reads the spoken sentences aloud; the tests do without it.
bash scripts/install-deps.sh espeak-ng

# Only the program, not the tests, configured only where build/ needs it: with nothing to
# rebuild, Ninja's check takes a moment. The compiler's output goes to build/build.log; the
# terminal of standard error shows the build's percentage on one line.
mkdir -p build
log=build/build.log
echo "building build/quor (a few minutes the first time; the compiler's output goes to $log)"
show_progress() {
  local line now percent=-1
  while IFS= read -r line; do
    printf '%s\n' "$line" >> "$log"
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then now=${BASH_REMATCH[1]}
    elif [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then now=$((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
    else continue
    fi
    # Parallel jobs report out of order: the line only goes forward.
    [ "$now" -gt "$percent" ] || continue
    percent=$now
    [ -t 2 ] && printf '\r  built %3d%%' "$percent" >&2
  done
  [ -t 2 ] && [ "$percent" -ge 0 ] && printf '\n' >&2
  return 0
}
: > "$log"
if ! { bash scripts/configure.sh . build && cmake --build build --target quor -j "$jobs"; } 2>&1 \
    | show_progress; then
  # The compiler quotes the sources and their paths: its lines are said escaped as well.
  tail -n 40 "$log" | while IFS= read -r line || [ -n "$line" ]; do say "$line"; done
  echo "building quor failed; the whole log is $log" >&2
  exit 1
fi

run=$PWD/run
data=${QUOR_DATA_DIR:-$run/d}
# A relative data directory is taken from where the command was started.
case $data in /*) ;; *) data=$started_in/$data ;; esac
mkdir -p "$run" "$data"
bash scripts/stage-example.sh "examples/$name" "$data"
say "example $name staged in the data directory $data"
say "running build/quor in $run (its working directory: the sentence libraries are written there)"
if [ "${QUOR_HEADLESS:-}" != 1 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "after the last sentence the windows stay: close the main window (quor_0), or press Ctrl-C here, to end the run"
fi
echo
root=$PWD
cd "$run"

# quor's notes reach standard error through a reader that keeps what quor's refusal of the
# input says after its start, if quor says one, so that example-refusal.sh, given that, can
# name the example's own file for the mend. Once quor has ended, the reader is asked for it
# with a line that only this command writes, behind all that quor said; what programs that
# quor started say later passes on, unwaited for. Ctrl-C is quor's: the reader lives on, so
# that quor's last notes still reach the terminal.
ask="run-example.sh asks for quor's refusal $$ $RANDOM$RANDOM"
refused="quor: the input cannot be analysed: "  # how quor's refusal of the input starts
pass_notes() {
  trap '' INT
  local line fault refusal=
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line == *"$ask" ]]; then
      # A line that another program left unfinished stands before it.
      line=${line%"$ask"}
      [ -z "$line" ] || printf '%s\n' "$line" >&2
      printf '%s\n' "$refusal"
      continue
    fi
    printf '%s\n' "$line" >&2
    # Only a line that starts so: another of quor's lines may hold that text in a path.
    fault=${line#"$refused"}
    [ "$fault" = "$line" ] || refusal=$fault
  done
}
# fd 3, the standard output given, is quor's alone.
coproc notes { exec 3>&-; pass_notes; }

status=0
QUOR_DATA_DIR="$data" ../build/quor >&3 3>&- 2>&"${notes[1]}" || status=$?
# Said on standard error, and never fatal: quor's log may have filled or closed standard
# output, and the status to end with is quor's.
trap '' PIPE
# A reader that ended early (standard error closed) has nothing to say.
refusal=
if [ -n "${notes[1]:-}" ] && printf '%s\n' "$ask" >&"${notes[1]}" 2>/dev/null; then
  IFS= read -r refusal 2>/dev/null <&"${notes[0]:-}" || true
fi
if [ "$status" = 1 ] && [ -n "$refusal" ]; then
  bash "$root/scripts/example-refusal.sh" "$root/examples/$name" "$data" "$refusal" || true
fi
{ echo >&2 && say "quor ended with status $status; its working directory was $run"; } || true
exit "$status"
