#!/usr/bin/env bash
# Holds the tree to its one line of libraries, as the compiler reads it. Every folder of
# src/ is listed in src/CMakeLists.txt, and each library links only libraries of folders
# listed before its own. Every translation unit the build compiles (src/, tests/, bench/) is
# read by the compiler with its target's flags and include folders, and every file of the
# tree it reads must lie within its place's reach:
#   src/X/          the folders its library reaches through its links, its own included;
#   tests/X/        (X a folder of src/) what src/X reaches, the test support and tests/X/;
#   tests/support/  each header: whatever a test that reads it may reach, so that it serves
#                   no test below the libraries it reads (a unit there: what its target links);
#   tests/Y/, bench/, files directly in tests/
#                   what the libraries their target links reach, their own files and, in
#                   tests/, the test support.
# The headers of each folder of src/ (and of the test support) are also read on their own,
# together, and held to that folder's reach, whoever includes them. A path that climbs ("../") or starts at "./" or "/" is a
# breach in itself: a header is named from src/ (or support/ from tests/) or, in its own
# folder, bare. Prints each breach and fails when there is one.
#
# It configures the tree into build-includes/ for the compile commands and the targets'
# links (include_links.cmake; the first time after installing what that needs), then only
# reconfigures when a CMakeLists.txt changed; a file whose reading nothing changed is not
# read again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-includes
if [ ! -f "$build/Makefile" ]; then
    bash scripts/install-deps.sh
    mkdir -p "$build"
    # The sanitizer build's configuration: it compiles every target, the fuzz driver too.
    configure=(cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DQUOR_SANITIZE=ON
               -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_PROJECT_INCLUDE=$PWD/scripts/include_links.cmake")
else
    configure=(make -s -C "$build" cmake_check_build_system)
fi
if ! "${configure[@]}" > "$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    echo "the tree cannot be configured for the include check" >&2
    exit 1
fi
python3 scripts/include_reach.py "$build"
