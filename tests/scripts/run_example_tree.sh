# Sourced by the tests of the run command, with the hang guard (hang_guard.sh) and the running
# of cases side by side (side_by_side.sh); each starts with begin_run_example_test.
source "$(dirname "${BASH_SOURCE[0]}")/../support/hang_guard.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../support/side_by_side.sh"

# begin_run_example_test REPO_ROOT QUOR: sets root to the repository, quor to the program
# built (absolute), tmp to a directory of the test's own, removed when the test ends, fail to
# 0, and python3 to the interpreter that python3 starts, found once: a shim in front of it
# (pyenv's) would otherwise take its time at every staging of an example.
begin_run_example_test() {
    root=$1
    quor=$(realpath "$2")
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    fail=0
    python3=$(python3 -c 'import sys; print(sys.executable)')
}

# run_example_tree TREE: makes TREE a copy of the repository's scripts and CMakeLists.txt,
# with an empty examples/, and writes into $tmp/bin stand-ins for what the run command and
# the install script call: cmake stands for the build by linking $quor, dpkg-query says every
# package is installed, and apt-get may not run; python3 is the interpreter itself. The
# stand-ins take only what the real commands are given there; anything else they refuse, on
# standard error and in $tmp/complaints, with status 2.
run_example_tree() {
    local tree=$1
    mkdir -p "$tmp/bin" "$tree/examples"
    cp -r "$root/scripts" "$tree/"
    cp "$root/CMakeLists.txt" "$tree/"
    # Configures the tree's root into build/ for Ninja, once, or builds the program there once
    # configured.
    cat > "$tmp/bin/cmake" <<'STUB'
#!/usr/bin/env bash
complain() { echo "cmake stand-in: $*" | tee -a "$(dirname "$0")/../complaints" >&2; exit 2; }
if [ "${1:-}" = --build ]; then
    [ $# = 6 ] && [ "$2" = build ] && [ "$3" = --target ] && [ "$4" = quor ] && [ "$5" = -j ] &&
        [[ $6 =~ ^[1-9][0-9]*$ ]] || complain "given $*, not --build build --target quor -j JOBS"
    [ -f build/build.ninja ] || complain "build/ in $PWD is not configured"
    echo "[1/2] Building CXX object src/CMakeFiles/quor.dir/main.cpp.o"
    echo "[2/2] Linking CXX executable quor"
    ln -sf "$QUOR_BUILT" build/quor
else
    [ $# = 6 ] && [ "$1" = -S ] && [ "$2" = . ] && [ "$3" = -B ] && [ "$4" = build ] &&
        [ "$5" = -G ] && [ "$6" = Ninja ] || complain "given $*, not -S . -B build -G Ninja"
    [ -f CMakeLists.txt ] || complain "$PWD holds no CMakeLists.txt"
    [ ! -f build/build.ninja ] || complain "build/ in $PWD is configured already"
    mkdir -p build && : > build/build.ninja
    printf '%s\n' CMAKE_GENERATOR:INTERNAL=Ninja "CMAKE_HOME_DIRECTORY:INTERNAL=$(pwd -P)" \
        "CMAKE_CACHEFILE_DIR:INTERNAL=$(cd build && pwd -P)" > build/CMakeCache.txt
    echo "-- Build files have been written to: $PWD/build"
fi
STUB
    # Says that each package asked for is installed.
    cat > "$tmp/bin/dpkg-query" <<'STUB'
#!/bin/sh
complain() { echo "dpkg-query stand-in: $*" | tee -a "$(dirname "$0")/../complaints" >&2; exit 2; }
[ $# -ge 3 ] && [ "$1" = -W ] && [ "$2" = '-f=${Package} ${Status}\n' ] ||
    complain "given $*, not -W -f=\${Package} \${Status}\\n PACKAGE..."
shift 2
for p in "$@"; do
    case $p in
        [a-z0-9]?*) case ${p#?} in *[!a-z0-9+.-]*) complain "given \"$p\", which is no package name" ;; esac ;;
        *) complain "given \"$p\", which is no package name" ;;
    esac
    echo "$p install ok installed"
done
STUB
    printf '#!/bin/sh\necho "apt-get may not run here" >&2\nexit 1\n' > "$tmp/bin/apt-get"
    chmod +x "$tmp/bin/cmake" "$tmp/bin/dpkg-query" "$tmp/bin/apt-get"
    [ -z "$python3" ] || ln -sf "$python3" "$tmp/bin/python3"
}

# example_tree TREE NAME TAGGED COUNTS: makes TREE anew by run_example_tree, with the one
# example NAME, whose tagged text is TAGGED (printf %b) and counts COUNTS (printf %b, with a
# line end); sets example to its directory.
example_tree() {
    rm -rf "$1"
    run_example_tree "$1"
    example=$1/examples/$2
    mkdir "$example"
    printf '%b' "$3" > "$example/tagged.txt"
    printf '%b\n' "$4" > "$example/counts.txt"
}

# run_example COMMAND...: runs COMMAND (the run command, perhaps behind a wrapper) under the
# hang guard, headless and silent, with the stand-ins first on PATH and no complaints yet.
run_example() {
    rm -f "$tmp/complaints"
    run_guarded env -u QUOR_DATA_DIR -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$tmp/bin:$PATH" QUOR_BUILT="$quor" \
        QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 "$@"
}

# mend_given ERR: the command that the run command gave on standard error ERR to mend the
# example's file, as it is to be pasted, or nothing.
mend_given() { sed -n "/^the same removal on the example's file:\$/{n;s/^    //p;}" "$1"; }

# check_run GOT STATUS TREE ERR: adds to problems what is wrong with a run of the command in
# TREE that ended with GOT, expected STATUS, and said ERR on standard error: its status, a
# stand-in refusing what it was given, no word of how quor ended.
check_run() {
    [ "$1" = "$2" ] || problems+=("${hung:-status $1, expected $2}")
    [ -s "$tmp/complaints" ] && problems+=("a stand-in was given what the real command does not take: $(cat "$tmp/complaints")")
    grep -qF "quor ended with status $2; its working directory was $3/run" "$4" ||
        problems+=("standard error does not say how quor ended")
}

# report WHAT ERR: says the case WHAT ok, or failed with its problems and the standard error
# ERR of its run, and then sets fail.
report() {
    if [ ${#problems[@]} -gt 0 ]; then
        fail=1
        echo "FAIL $1:"; printf '  %s\n' "${problems[@]}"; echo "  stderr:"; cat "$2"
    else
        echo "ok   $1"
    fi
}
