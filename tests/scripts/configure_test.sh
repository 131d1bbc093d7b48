#!/usr/bin/env bash
# The configure script with the real CMake and Ninja on a small tree whose build writes a
# text from one of its sources and a setting, and whose CMakeLists.txt writes a line into the
# build folder each time CMake configures it. A new folder is configured for Ninja; a rerun
# with nothing new configures nothing; a changed CMakeLists.txt is configured again by the
# build itself; a changed setting by the script; so is a folder whose build.ninja is gone. A
# folder configured and built for Unix Makefiles, as the scripts once did, is configured anew
# for Ninja, and its build then builds the sources as they are.
# Usage: configure_test.sh CONFIGURE_SCRIPT
set -u
script=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
t=$tmp/tree
fail=0
mkdir -p "$t"

# The build writes said.txt: the source's text and WORD. No compiler is needed.
cat > "$t/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(tree LANGUAGES NONE)
set(WORD unset CACHE STRING "what the build adds")
file(APPEND ${CMAKE_BINARY_DIR}/configured.txt "configured\n")
set(source one.txt)
add_custom_command(OUTPUT said.txt
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/${source} -DWORD=${WORD} -P ${CMAKE_SOURCE_DIR}/say.cmake
  DEPENDS ${source} say.cmake VERBATIM)
add_custom_target(said ALL DEPENDS said.txt)
CMAKE
printf 'file(READ ${SOURCE} text)\nfile(WRITE said.txt "${text} ${WORD}")\n' > "$t/say.cmake"
printf one > "$t/one.txt"
printf two > "$t/two.txt"

# step SETTINGS...: the script, then the build, in the tree; notes what went wrong.
step() {
    problems=()
    (cd "$t" && bash "$script" . build "$@" && cmake --build build) > "$tmp/out" 2>&1 ||
        problems+=("it failed: $(cat "$tmp/out")")
}
# expect WHAT CONFIGURED SAID: the folder is Ninja's, configured CONFIGURED times in all,
# and its build wrote SAID.
expect() {
    local generator configured said
    generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$t/build/CMakeCache.txt" 2>/dev/null)
    configured=$(grep -c configured "$t/build/configured.txt" 2>/dev/null)
    said=$(cat "$t/build/said.txt" 2>&1)
    [ "$generator" = Ninja ] || problems+=("the generator is \"$generator\", not Ninja")
    [ "$configured" = "$2" ] || problems+=("configured $configured times, not $2")
    [ "$said" = "$3" ] || problems+=("the build wrote \"$said\", not \"$3\"")
    if [ ${#problems[@]} -gt 0 ]; then
        fail=1
        echo "FAIL $1:"; printf '  %s\n' "${problems[@]}"
    else
        echo "ok   $1"
    fi
}

step; expect "a new folder" 1 "one unset"
step; expect "a rerun with nothing new" 1 "one unset"
sed -i 's/one.txt)/two.txt)/' "$t/CMakeLists.txt"
step; expect "a changed CMakeLists.txt, configured by the build" 2 "two unset"
step -DWORD=apple; expect "a setting given" 3 "two apple"
step -DWORD=apple; expect "the same setting again" 3 "two apple"
step; expect "no setting: the one held stays" 3 "two apple"
step -DWORD=pear; expect "a changed setting" 4 "two pear"
# As a configure that failed leaves it.
rm "$t/build/build.ninja"
step; expect "a folder without its build.ninja" 5 "two pear"

# A folder of Unix Makefiles, built, and then a source changed.
rm -rf "$t/build"
(cd "$t" && cmake -S . -B build -G "Unix Makefiles" -DWORD=old && cmake --build build) > "$tmp/out" 2>&1 ||
    { echo "the tree cannot be built with Unix Makefiles: $(cat "$tmp/out")"; exit 1; }
sed -i 's/two.txt)/one.txt)/' "$t/CMakeLists.txt"
step -DWORD=new; expect "a folder of Unix Makefiles" 2 "one new"
grep -qF "build was configured for Unix Makefiles: configuring it anew for Ninja" "$tmp/out" ||
    { echo "FAIL the change of generator is not said: $(cat "$tmp/out")"; fail=1; }

exit $fail
