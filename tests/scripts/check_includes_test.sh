#!/usr/bin/env bash
# The include check on a small tree of its own: three libraries in a line, base, mid and top
# (each links the one before it only), their tests, test support at two levels, a test
# folder that is no library's, files directly in tests/ and a bench; every folder compiles
# what it holds. The tree as built passes, reaching base from top through mid alone. Then
# each breach is planted in a file of its own, in every spelling the compiler reads, and one
# run of the check must name each with its file, and no file of the tree as built; last, a
# library linking one listed after it.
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

mkdir -p "$t/scripts"
cp "$check" "$(dirname "$check")/include_reach.py" "$(dirname "$check")/include_links.cmake" "$t/scripts/"
put scripts/install-deps.sh '# The tree needs nothing installed.'
put CMakeLists.txt 'cmake_minimum_required(VERSION 3.25)
project(tree LANGUAGES CXX)
add_subdirectory(src)
add_subdirectory(tests)
add_subdirectory(bench)'
put src/CMakeLists.txt 'add_subdirectory(base)
add_subdirectory(mid)
add_subdirectory(top)'
library() {  # library NAME [LINKED]
    put "src/$1/CMakeLists.txt" "file(GLOB sources CONFIGURE_DEPENDS *.cpp *.cc)
add_library(quor_$1 STATIC \${sources})
target_include_directories(quor_$1 PUBLIC \${PROJECT_SOURCE_DIR}/src)
${2:+target_link_libraries(quor_$1 PUBLIC quor_$2)}"
}
library base
library mid base
library top mid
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
tree_tests(direct_tests quor_base)'
for folder in base mid top; do put "tests/$folder/CMakeLists.txt" "tree_tests(${folder}_tests quor_$folder)"; done
put tests/tool/CMakeLists.txt 'tree_tests(tool quor_mid)'
put bench/CMakeLists.txt 'file(GLOB sources CONFIGURE_DEPENDS *.cpp)
add_executable(bench_it ${sources})
target_link_libraries(bench_it PRIVATE quor_mid)'

# The tree as built: every file reads only what its place reaches.
clean=(src/base/base.h src/base/base.cpp src/mid/mid.h src/mid/mid.cpp src/mid/rows.inc src/mid/table.cc
       src/top/top.hpp src/top/top.cpp tests/support/base_world.h tests/support/mid_world.h tests/base/fixture.h
       tests/base/base_test.cpp tests/mid/mid_test.cpp tests/top/top_test.cpp tests/tool/tool.cpp
       tests/direct_test.cpp bench/bench.cpp)
put src/base/base.h '#pragma once
#include <vector>'
put src/base/base.cpp '#include "base/base.h"
#include "base.h"'
put src/mid/mid.h '#pragma once
#include "base/base.h"'
put src/mid/mid.cpp '#include "mid/mid.h"
#include <base/base.h>'
put src/mid/rows.inc '#include "base/base.h"'
put src/mid/table.cc '#include "mid/rows.inc"'
put src/top/top.hpp '#pragma once
#include "mid/mid.h"'
put src/top/top.cpp '#include "top/top.hpp"
#include "base/base.h"'
put tests/support/base_world.h '#pragma once
#include "base/base.h"'
put tests/support/mid_world.h '#pragma once
#include "mid/mid.h"
#include "support/base_world.h"'
put tests/base/fixture.h '#pragma once'
put tests/base/base_test.cpp '#include <cstdio>
#include "base/base.h"
#include "fixture.h"
#include "support/base_world.h"'
put tests/mid/mid_test.cpp '#include "support/mid_world.h"'
put tests/top/top_test.cpp '#include "top/top.hpp"
#include "base/base.h"
#include "support/mid_world.h"'
put tests/tool/tool.cpp '#include "mid/mid.h"
#include "support/base_world.h"'
put tests/direct_test.cpp '#include "base/base.h"'
put bench/bench.cpp '#include <cstdio>
#include "base/base.h"
#include "mid/mid.h"'

(cd "$t" && bash scripts/check-includes.sh > "$tmp/out" 2>&1) || { echo "the tree as built does not pass:"; cat "$tmp/out"; fail=1; }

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
# A header of a lower library that only a higher test reads: held to its own library, also
# where the file it reaches past was read before it.
put tests/top/hpp_test.cpp '#include "base/upward.hpp"'
plant src/base/upward.hpp '#pragma once
#include "mid/mid.h"' 'includes src/mid/mid.h, which src/base may not reach'
put tests/top/hidden_test.cpp '#include "mid/mid.h"
#include "base/hidden.h"'
plant src/base/hidden.h '#pragma once
#include "mid/mid.h"' 'includes src/mid/mid.h, which src/base may not reach'
# Tests past their library, also through the test support; the others past what they link.
plant tests/base/angle_climb_test.cpp '#include <../src/top/top.hpp>' 'may not reach'
plant tests/base/sibling_test.cpp '#include "../top/top_test.cpp"' 'tests/top/top_test.cpp, which tests/base'
plant tests/base/support_reach_test.cpp '#include "support/mid_world.h"' 'src/mid/mid.h through tests/support/mid_world.h'
plant tests/direct_upward_test.cpp '#include "mid/mid.h"' 'may not reach'
plant tests/tool/upward.cpp '#include "top/top.hpp"' 'may not reach'
plant bench/angle_climb.cpp '#include <../src/top/top.hpp>' 'may not reach'
plant bench/support_user.cpp '#include "support/base_world.h"' 'no file of the tree'
# Headers that are not there, an include the compiler cannot read, a folder not listed.
plant src/top/missing.cpp '#include "base/none.h"' 'no file of the tree'
plant src/base/macro.cpp '#include QUOR_HEADER' 'cannot be read by the compiler'
put src/extra/extra.cpp '#include "base/base.h"'
breaches+=(src/extra 'is not listed in src/CMakeLists.txt')

if (cd "$t" && bash scripts/check-includes.sh > "$tmp/out" 2>&1); then
    echo "the planted breaches pass"; fail=1
fi
mapfile -t said < "$tmp/out"
# named FILE WHAT: a line of the check's output names FILE first and says WHAT.
named() {
    local line
    for line in "${said[@]}"; do [[ $line == "$1 "* && $line == *"$2"* ]] && return 0; done
    return 1
}
for ((i = 0; i < ${#breaches[@]}; i += 2)); do
    named "${breaches[i]}" "${breaches[i + 1]}" || { echo "no breach names ${breaches[i]} with \"${breaches[i + 1]}\""; fail=1; }
done
for file in "${clean[@]}"; do
    named "$file" "" && { echo "$file, as built, is named"; fail=1; }
done
[ $fail -eq 0 ] || { echo "the check said:"; cat "$tmp/out"; }

# A library that links one listed after it.
rm -rf "$t/src/extra"
printf 'target_link_libraries(quor_base PUBLIC quor_top)\n' >> "$t/src/base/CMakeLists.txt"
if (cd "$t" && bash scripts/check-includes.sh > "$tmp/out" 2>&1); then
    echo "base linking top passes"; fail=1
elif ! grep -q 'src/base links quor_top (src/top), which src/CMakeLists.txt lists after it' "$tmp/out"; then
    echo "base linking top: the breach is not named:"; cat "$tmp/out"; fail=1
fi

exit $fail
