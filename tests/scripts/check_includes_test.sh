#!/usr/bin/env bash
# The include check on a small tree of its own, made in a normal build (NDEBUG) and a
# sanitizer build: libraries in a line, base, mid (with two libraries of their own nested in
# it, declared first: src/mid/deep, which mid links, and src/mid/side, which it does not) and top; their tests, test support at two
# levels, a test folder that is no library's, files directly in tests/, a test folder only
# the sanitizer build compiles and a bench; headers no file includes and source files no
# target compiles. The tree as built passes. Between runs a file is edited to a breach and
# back, and a header is added that a quoted include finds before the one it found: each
# next run says so. Then each breach is planted in a file of its own, in every spelling the
# compiler reads, and one run of the check must name each with its file, and no file of the
# tree as built; last, libraries linking ones declared after them.
# Usage: check_includes_test.sh CHECK_INCLUDES_SCRIPT
set -u
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
t=$tmp/t
fail=0

# put FILE TEXT: writes TEXT (and a line end) into the tree's FILE.
put() {
    [[ $1 != */* || -d $t/${1%/*} ]] || mkdir -p "$t/${1%/*}"
    printf '%s\n' "$2" > "$t/$1"
}
# run_check: runs the check on the tree, its output into $tmp/out and the array `said`.
run_check() {
    (cd "$t" && bash scripts/check-includes.sh > "$tmp/out" 2>&1)
    local status=$?
    mapfile -t said < "$tmp/out"
    return $status
}
# named FILE WHAT: a line of the check's last output names FILE first and says WHAT.
named() {
    local line
    for line in "${said[@]}"; do [[ $line == "$1 "* && $line == *"$2"* ]] && return 0; done
    return 1
}

mkdir -p "$t/scripts"
for script in check-includes.sh configure.sh include_reach.py include_readings.py include_targets.py include_links.cmake; do
    cp "$(dirname "$check")/$script" "$t/scripts/"
done
put scripts/install-deps.sh '# The tree needs nothing installed.'
put CMakeLists.txt 'cmake_minimum_required(VERSION 3.25)
project(tree LANGUAGES CXX)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()
option(QUOR_SANITIZE "" OFF)
if(QUOR_SANITIZE)
  add_compile_options(-fsanitize=address)
endif()
add_subdirectory(src)
add_subdirectory(tests)
add_subdirectory(bench)'
put src/CMakeLists.txt 'add_subdirectory(base)
add_subdirectory(mid)
add_subdirectory(top)'
library() {  # library FOLDER NAME [LINKED...]: the library NAME of the sources of src/FOLDER
    local folder=$1 name=$2
    shift 2
    put "src/$folder/CMakeLists.txt" "file(GLOB sources CONFIGURE_DEPENDS *.cpp *.cc)
add_library(quor_$name STATIC \${sources})
target_include_directories(quor_$name PUBLIC \${PROJECT_SOURCE_DIR}/src)
${1:+target_link_libraries(quor_$name PUBLIC ${*/#/quor_})}"
}
library base base
library mid/deep deep base
library mid/side side base
library mid mid base deep
sed -i '1i add_subdirectory(deep)\nadd_subdirectory(side)' "$t/src/mid/CMakeLists.txt"
library top top mid
put tests/CMakeLists.txt 'function(tree_tests name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp *.cc)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()
add_subdirectory(base)
add_subdirectory(mid)
add_subdirectory(top)
add_subdirectory(tool)
if(QUOR_SANITIZE)
  add_subdirectory(fuzz)
endif()
tree_tests(direct_tests quor_base)'
for folder in base mid top; do put "tests/$folder/CMakeLists.txt" "tree_tests(${folder}_tests quor_$folder)"; done
printf 'add_subdirectory(deep)\n' >> "$t/tests/mid/CMakeLists.txt"
put tests/mid/deep/CMakeLists.txt 'tree_tests(deep_tests quor_deep)'
put tests/tool/CMakeLists.txt 'tree_tests(tool quor_mid)'
put tests/fuzz/CMakeLists.txt 'tree_tests(fuzz quor_top)'
put bench/CMakeLists.txt 'file(GLOB sources CONFIGURE_DEPENDS *.cpp)
add_executable(bench_it ${sources})
target_link_libraries(bench_it PRIVATE quor_mid)'

# The tree as built: every file reads only what its place reaches, in both builds.
clean=(src/base/base.h src/base/base.cpp src/base/spare.h src/base/not_max.cpp src/mid/mid.h src/mid/mid.cpp
       src/mid/rows.inc src/mid/table.cc src/mid/no_vector.cpp src/mid/deep/deep.h src/mid/deep/deep.cpp
       src/mid/side/side.h src/mid/side/side.cpp
       src/top/top.hpp src/top/top.cpp src/top/unused.cxx tests/support/base_world.h tests/support/mid_world.h
       tests/support/top_world.h tests/base/fixture.h tests/base/base_test.cpp tests/mid/mid_test.cpp
       tests/mid/deep/deep_test.cpp tests/top/top_test.cpp tests/tool/tool.cpp tests/direct_test.cpp
       tests/fuzz/fuzz.cpp bench/bench.cpp)
put src/base/base.h '#pragma once
#include <vector>'
put src/base/base.cpp '#include "base/base.h"
#include "base.h"'
put src/base/spare.h '#pragma once
#include "base/base.h"'
put src/base/not_max.cpp '#include <climits>
#ifndef INT_MAX
#include "top/top.hpp"
#endif'
mid_h='#pragma once
#include "base/base.h"'
put src/mid/mid.h "$mid_h"
put src/mid/mid.cpp '#include "mid/mid.h"
#include "mid/deep/deep.h"
#include <base/base.h>'
put src/mid/rows.inc '#include "base/base.h"'
put src/mid/table.cc '#include "mid/rows.inc"'
put src/mid/no_vector.cpp '#if !__has_include(<vector>)
#include "top/top.hpp"
#endif'
put src/mid/deep/deep.h '#pragma once
#include "base/base.h"'
put src/mid/deep/deep.cpp '#include "mid/deep/deep.h"'
put src/mid/side/side.h '#pragma once
#include "base/base.h"'
put src/mid/side/side.cpp '#include "mid/side/side.h"'
put src/top/top.hpp '#pragma once
#include "mid/mid.h"'
put src/top/top.cpp '#include "top/top.hpp"
#include "base/base.h"'
put src/top/unused.cxx '#include "top/top.hpp"
#include "mid/deep/deep.h"'
put tests/support/base_world.h '#pragma once
#include "base/base.h"'
put tests/support/mid_world.h '#pragma once
#include "mid/mid.h"
#include "support/base_world.h"'
put tests/support/top_world.h '#pragma once
#include "top/top.hpp"'
put tests/base/fixture.h '#pragma once'
put tests/base/base_test.cpp '#include <cstdio>
#include "base/base.h"
#include "fixture.h"
#include "support/base_world.h"'
put tests/mid/mid_test.cpp '#include "support/mid_world.h"'
put tests/mid/deep/deep_test.cpp '#include "mid/deep/deep.h"
#include "support/base_world.h"'
put tests/top/top_test.cpp '#include "top/top.hpp"
#include "base/base.h"
#include "support/mid_world.h"'
put tests/tool/tool.cpp '#include "mid/mid.h"
#include "support/base_world.h"'
put tests/direct_test.cpp '#include "base/base.h"'
put tests/fuzz/fuzz.cpp '#include "top/top.hpp"
#include "support/mid_world.h"'
put bench/bench.cpp '#include <cstdio>
#include "base/base.h"
#include "mid/mid.h"'

run_check || { echo "the tree as built does not pass:"; cat "$tmp/out"; fail=1; }

# Between runs: a header edited to a breach and back; a header added where a quoted include
# looks first, and taken away.
put src/mid/mid.h "$mid_h
#include \"top/top.hpp\""
if run_check || ! named src/mid/mid.h 'includes src/top/top.hpp, which src/mid may not reach'; then
    echo "a header edited to a breach between runs is not named:"; cat "$tmp/out"; fail=1
fi
put src/mid/mid.h "$mid_h"
run_check || { echo "the header edited back does not pass:"; cat "$tmp/out"; fail=1; }
put tests/mid/support/mid_world.h '#pragma once
#include "top/top.hpp"'
if run_check || ! named tests/mid/mid_test.cpp 'reads src/top/top.hpp through tests/mid/support/mid_world.h'; then
    echo "a header found first since the last run is not named:"; cat "$tmp/out"; fail=1
fi
rm -r "$t/tests/mid/support"
run_check || { echo "the tree without that header does not pass:"; cat "$tmp/out"; fail=1; }

# Each breach in a file of its own: the file and what its line says.
breaches=()
plant() {  # plant FILE TEXT WHAT
    put "$1" "$2"
    breaches+=("$1" "$3")
}
# Paths that climb, start at ./ or at /, in every form, also where the library reaches the file.
plant src/base/angle_climb.cpp '#include <../src/top/top.hpp>' 'climbs'
plant tests/base/angle_climb_test.cpp '#include <../src/top/top.hpp>' 'climbs'
plant bench/angle_climb.cpp '#include <../src/top/top.hpp>' 'climbs'
plant src/top/quote_climb.cpp '#include "../mid/mid.h"' 'climbs'
plant src/top/dot.cpp '#include "./top.hpp"' 'starts at ./'
plant src/top/absolute.cpp "#include \"$t/src/mid/mid.h\"" 'or /'
plant tests/base/sibling_test.cpp '#include "../top/top_test.cpp"' 'climbs'
# A library above its own, however the include is written.
plant src/base/angle_climb.cpp '#include <../src/top/top.hpp>' 'src/top/top.hpp, which src/base may not reach'
plant src/mid/comment_first.cpp '/* x */ #include "top/top.hpp"' 'may not reach'
plant src/mid/null_directive.cpp '#/**/include "top/top.hpp"' 'may not reach'
plant src/mid/continued.cpp '#\
include "top/top.hpp"' 'may not reach'
plant src/mid/digraph.cpp '%:include "top/top.hpp"' 'may not reach'
plant src/mid/upward.cc '#include "top/top.hpp"' 'may not reach'
put src/mid/inc_reader.cpp '#include "mid/upward.inc"'
plant src/mid/upward.inc '#include "top/top.hpp"' 'includes src/top/top.hpp, which src/mid may not reach'
# Only in one build, and where a condition hangs on the system's headers.
plant src/mid/release_only.cpp '#ifdef NDEBUG
#include "top/top.hpp"
#endif' 'which src/mid may not reach (in the normal build)'
plant src/mid/unsanitized.cpp '#ifndef __SANITIZE_ADDRESS__
#include "top/top.hpp"
#endif' 'which src/mid may not reach (in the normal build)'
plant src/mid/sanitized.cpp '#if defined(__SANITIZE_ADDRESS__) && !defined(NDEBUG)
#include "top/top.hpp"
#endif' 'which src/mid may not reach (in the sanitizer build)'
plant src/mid/has_vector.cpp '#if __has_include(<vector>)
#include "top/top.hpp"
#endif' 'includes src/top/top.hpp, which src/mid may not reach'
plant src/mid/int_max.cpp '#include <climits>
#ifdef INT_MAX
#include "top/top.hpp"
#endif' 'includes src/top/top.hpp, which src/mid may not reach'
# A header of a lower library that only a higher test reads: held to its own library, also
# where the file it reaches past was read before it; one that nothing includes, a source
# file that no target compiles, in a library, its tests and a test folder of no library.
put tests/top/hpp_test.cpp '#include "base/upward.hpp"'
plant src/base/upward.hpp '#pragma once
#include "mid/mid.h"' 'includes src/mid/mid.h, which src/base may not reach'
put tests/top/hidden_test.cpp '#include "mid/mid.h"
#include "base/hidden.h"'
plant src/base/hidden.h '#pragma once
#include "mid/mid.h"' 'includes src/mid/mid.h, which src/base may not reach'
plant src/base/lonely.h '#pragma once
#include "mid/mid.h"' 'includes src/mid/mid.h, which src/base may not reach'
plant src/base/lonely_release.h '#pragma once
#ifdef NDEBUG
#include "mid/mid.h"
#endif' 'includes src/mid/mid.h, which src/base may not reach (in the normal build)'
plant src/base/unbuilt.cxx '#include "top/top.hpp"' 'includes src/top/top.hpp, which src/base may not reach'
plant tests/base/unbuilt_test.cxx '#include "mid/mid.h"' 'includes src/mid/mid.h, which tests/base (held to src/base)'
plant tests/tool/unbuilt.cxx '#include "top/top.hpp"' 'includes src/top/top.hpp, which tests/tool/'
# The nested library is held to its own reach, not to the folder's around it.
plant src/mid/deep/upward.cpp '#include "mid/mid.h"' 'includes src/mid/mid.h, which src/mid/deep may not reach'
plant src/mid/deep/lonely.h '#include "mid/mid.h"' 'includes src/mid/mid.h, which src/mid/deep may not reach'
plant tests/mid/deep/upward_test.cpp '#include "mid/mid.h"' 'which tests/mid/deep (held to src/mid/deep) may not reach'
# A library's tests reach a library nested in its folder only when the library links it.
plant tests/mid/side_test.cpp '#include "mid/side/side.h"' 'which tests/mid (held to src/mid) may not reach'
# A file and a folder reached through a symbolic link: judged where the link leads.
ln -s ../top/top.hpp "$t/src/base/linked.h"
plant src/base/uses_link.cpp '#include "base/linked.h"' 'src/top/top.hpp (through src/base/linked.h), which src/base'
ln -s ../top "$t/src/base/up"
plant src/base/uses_folder_link.cpp '#include "base/up/top.hpp"' 'src/top/top.hpp (through src/base/up/top.hpp)'
ln -s ../top/top.cpp "$t/src/base/borrowed.cpp"
breaches+=(src/base/borrowed.cpp 'is compiled by quor_base of src/base, but is a file of src/top')
# Tests past their library, also through the test support; the others past what they link.
plant tests/base/angle_climb_test.cpp '#include <../src/top/top.hpp>' 'may not reach'
plant tests/base/sibling_test.cpp '#include "../top/top_test.cpp"' 'tests/top/top_test.cpp, which tests/base'
plant tests/base/support_reach_test.cpp '#include "support/mid_world.h"' 'src/mid/mid.h through tests/support/mid_world.h'
plant tests/direct_upward_test.cpp '#include "mid/mid.h"' 'may not reach'
plant tests/tool/upward.cpp '#include "top/top.hpp"' 'may not reach'
plant bench/angle_climb.cpp '#include <../src/top/top.hpp>' 'may not reach'
plant bench/support_user.cpp '#include "support/base_world.h"' 'no file of the tree'
# Headers that are not there, an include the compiler cannot read, a folder of no library.
plant src/top/missing.cpp '#include "base/none.h"' 'no file of the tree'
plant src/base/macro.cpp '#include QUOR_HEADER' 'cannot be read by the compiler'
put src/extra/extra.cpp '#include "base/base.h"'
breaches+=(src/extra 'holds code of no library')
# Links the check cannot read: an ALIAS, an INTERFACE library, a generator expression, a
# library compiling another folder's file.
printf 'add_library(tree::mid ALIAS quor_mid)\ntarget_sources(quor_mid PRIVATE ../top/lent.cxx)\n' \
    >> "$t/src/mid/CMakeLists.txt"
printf 'target_link_libraries(tool PRIVATE tree::mid)\n' >> "$t/tests/tool/CMakeLists.txt"
breaches+=(tests/tool 'links tree::mid, an ALIAS of quor_mid')
put src/top/lent.cxx '#include "base/base.h"'
breaches+=(src/top/lent.cxx 'is compiled by quor_mid of src/mid, but is a file of src/top')
printf 'add_library(quor_top_face INTERFACE)\ntarget_link_libraries(quor_top_face INTERFACE quor_top)
target_link_libraries(quor_top PUBLIC $<$<CONFIG:Debug>:quor_base>)\n' >> "$t/src/top/CMakeLists.txt"
breaches+=(src/top 'declares quor_top_face, an INTERFACE library')
breaches+=(src/top 'links $<$<CONFIG:Debug>:quor_base>, a generator expression')

run_check && { echo "the planted breaches pass"; fail=1; }
for ((i = 0; i < ${#breaches[@]}; i += 2)); do
    named "${breaches[i]}" "${breaches[i + 1]}" || { echo "no breach names ${breaches[i]} with \"${breaches[i + 1]}\""; fail=1; }
done
for file in "${clean[@]}"; do
    named "$file" "" && { echo "$file, as built, is named"; fail=1; }
done
[ $fail -eq 0 ] || { echo "the check said:"; cat "$tmp/out"; }

# Libraries that link one declared after them, also a nested one its folder's.
rm -rf "$t/src/extra"
printf 'target_link_libraries(quor_base PUBLIC quor_top)\n' >> "$t/src/base/CMakeLists.txt"
printf 'target_link_libraries(quor_deep PUBLIC quor_mid)\n' >> "$t/src/mid/deep/CMakeLists.txt"
run_check && { echo "libraries linking later ones pass"; fail=1; }
for line in 'src/base links quor_top (src/top), which the CMake files declare after it' \
            'src/mid/deep links quor_mid (src/mid), which the CMake files declare after it'; do
    grep -qF "$line" "$tmp/out" || { echo "not named: $line"; cat "$tmp/out"; fail=1; }
done

exit $fail
