#!/usr/bin/env bash
# The run command with its standard output in a pipe that the reader closes early (as
# `bash scripts/run-example.sh | head -n 1`): its own messages go to standard error, so it
# still runs quor, which stores what it stores, and it ends with quor's status. Standard
# output holds quor's log alone. The command runs in a copy of the tree whose cmake stands
# for the build by copying the program built already, and where nothing is installed. The
# stand-ins take only what the real commands need from the run command and the install
# script; anything else they refuse, on standard error and in complaints, with status 2.
# Usage: run_example_test.sh REPO_ROOT QUOR STDOUT_PIPE
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
root=$1
quor=$(realpath "$2")
stdout_pipe=$(realpath "$3")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

mkdir -p "$tmp/bin"
# Configures the tree's root into build/, or builds the program there once configured.
cat > "$tmp/bin/cmake" <<'STUB'
#!/usr/bin/env bash
complain() { echo "cmake stand-in: $*" | tee -a "$(dirname "$0")/../complaints" >&2; exit 2; }
if [ "${1:-}" = --build ]; then
    [ $# = 6 ] && [ "$2" = build ] && [ "$3" = --target ] && [ "$4" = quor ] && [ "$5" = -j ] &&
        [[ $6 =~ ^[1-9][0-9]*$ ]] || complain "given $*, not --build build --target quor -j JOBS"
    [ -f build/CMakeCache.txt ] || complain "build/ in $PWD is not configured"
    echo "[ 50%] Building CXX object src/CMakeFiles/quor.dir/main.cpp.o"
    echo "[100%] Linking CXX executable quor"
    cp "$QUOR_BUILT" build/quor
else
    [ $# = 4 ] && [ "$1" = -S ] && [ "$2" = . ] && [ "$3" = -B ] && [ "$4" = build ] ||
        complain "given $*, not -S . -B build"
    [ -f CMakeLists.txt ] || complain "$PWD holds no CMakeLists.txt"
    mkdir -p build && : > build/CMakeCache.txt
    echo "-- Build files have been written to: $PWD/build"
fi
STUB
# Says that the package asked for is installed.
cat > "$tmp/bin/dpkg-query" <<'STUB'
#!/bin/sh
complain() { echo "dpkg-query stand-in: $*" | tee -a "$(dirname "$0")/../complaints" >&2; exit 2; }
[ $# = 3 ] && [ "$1" = -W ] && [ "$2" = '-f=${Status}' ] || complain "given $*, not -W -f=\${Status} PACKAGE"
echo "$3" | grep -qx '[a-z0-9][a-z0-9+.-]\{1,\}' || complain "given \"$3\", which is no package name"
printf "install ok installed"
STUB
printf '#!/bin/sh\necho "apt-get may not run here" >&2\nexit 1\n' > "$tmp/bin/apt-get"
chmod +x "$tmp/bin"/*

# bytes the reader takes before it closes (0: closed before the command starts) | status | start of standard output
while IFS='|' read -r bytes status starts; do
    tree=$tmp/tree-$bytes
    mkdir -p "$tree/examples"
    cp -r "$root/scripts" "$tree/"
    cp -r "$root/examples/dialogue-libraries" "$tree/examples/"
    cp "$root/CMakeLists.txt" "$tree/"
    rm -f "$tmp/complaints"
    run_guarded env -u QUOR_DATA_DIR -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$tmp/bin:$PATH" QUOR_BUILT="$quor" \
        QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
        "$stdout_pipe" "$bytes" bash "$tree/scripts/run-example.sh" dialogue-libraries \
        > "$tmp/out-$bytes" 2> "$tmp/err-$bytes"
    got=$?
    problems=()
    [ "$got" = "$status" ] || problems+=("${hung:-status $got, expected $status}")
    [ -s "$tmp/complaints" ] && problems+=("a stand-in was given what the real command does not take: $(cat "$tmp/complaints")")
    grep -qF "quor ended with status $status; its working directory was $tree/run" "$tmp/err-$bytes" ||
        problems+=("standard error does not say how quor ended")
    [ "$(head -c ${#starts} "$tmp/out-$bytes")" = "$starts" ] || problems+=("standard output does not start with quor's log")
    [ "$(cat "$tree/run/d/应答信号d.txt" 2>/dev/null)" = 0 ] || problems+=("the signal file does not read 0")
    for library in 把被句库.txt 无主句库.txt quor00k.txt; do
        [ -s "$tree/run/$library" ] || problems+=("nothing stored in $library")
    done
    if [ ${#problems[@]} -gt 0 ]; then
        fail=1
        echo "FAIL reader of $bytes bytes:"; printf '  %s\n' "${problems[@]}"; echo "  stderr:"; cat "$tmp/err-$bytes"
    else
        echo "ok   reader of $bytes bytes"
    fi
done <<'CASES'
0|1|
100000000|0|----------p001-----------
CASES
exit $fail
