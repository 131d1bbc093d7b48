#!/usr/bin/env bash
# Holds the tree to its one line of libraries, as the compiler reads it in every build. A
# library folder is a folder of src/ that declares a target; every file below it, down to the
# next such folder, is its own. The library folders form one line in the order the CMake files
# declare them (src/CMakeLists.txt and the folders it adds, in turn), and each links only
# those before it. Every translation unit each build compiles (src/, tests/, bench/) is read
# by the compiler with its target's flags and include folders (and the system's headers where
# they can change what it reads: include_readings.py), and every file of the tree it reads
# must lie within its place's reach:
#   src/X/          the library folders its own reaches through its links, itself included;
#   tests/X/        what src/X reaches (a library folder: not the libraries nested in it
#                   that it does not link; a folder holding libraries: what they reach), the
#                   test support and tests/X/;
#   tests/support/  each header: whatever a test that reads it may reach, so that it serves
#                   no test below the libraries it reads (a unit there: what its target links);
#   tests/Y/, bench/, files directly in tests/
#                   what the libraries their target links reach, their own files and, in
#                   tests/, the test support.
# Every other file of each folder that holds code (each header, each source file no build
# compiles) is also read in each build, each on its own, and held to its place's reach,
# whoever includes it. A file reached through a symbolic link is judged by
# the place of the file it leads to. A path that climbs ("../") or starts at "./" or "/" is a
# breach in itself: a header is named from src/ (or support/ from tests/) or, in its own
# folder, bare. What the check cannot read is refused by name: an INTERFACE library, a link
# through an ALIAS or a generator expression, a target compiling another folder's file.
# Prints each breach and fails when there is one.
#
# It configures each build into build-includes/BUILD (the first time after installing what
# that needs), then only reconfigures when a CMakeLists.txt changed; a file whose reading
# nothing changed is not read again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=build-includes
# Each build the tests make (scripts/build.sh), and its settings.
builds=(normal sanitizer)
declare -A settings=([normal]="" [sanitizer]="-DQUOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug")

configure() {  # configure BUILD: configures it, or reconfigures it when its CMake files changed
    local build=$root/$1
    # shellcheck disable=SC2086  # the settings are words
    bash scripts/configure.sh . "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        "-DCMAKE_PROJECT_INCLUDE=$PWD/scripts/include_links.cmake" ${settings[$1]}
    # Nothing is built: Ninja only runs CMake again where a CMake file changed.
    ninja -C "$build" build.ninja
}

for build in "${builds[@]}"; do
    if [ ! -f "$root/$build/build.ninja" ]; then
        bash scripts/install-deps.sh
        break
    fi
done
mkdir -p "${builds[@]/#/$root/}"
pids=()
for build in "${builds[@]}"; do
    configure "$build" > "$root/$build/configure.log" 2>&1 &
    pids+=($!)
done
for i in "${!builds[@]}"; do
    if ! wait "${pids[i]}"; then
        cat "$root/${builds[i]}/configure.log" >&2
        echo "the tree cannot be configured for the include check (the ${builds[i]} build)" >&2
        exit 1
    fi
done
# -B: no compiled copies of the modules left in scripts/.
python3 -B scripts/include_reach.py "$root" "${builds[@]}"
