#!/usr/bin/env bash
# The include check on a small tree of its own: two libraries, base and top (top links
# base), their tests, test support and a bench that links base. The tree as built passes;
# each case adds one file, or changes one link, and must make the check fail and name the
# file; the allowed cases must keep it passing.
# Usage: check_includes_test.sh CHECK_INCLUDES_SCRIPT
set -u
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

tree() {
    rm -rf "$tmp/t"
    mkdir -p "$tmp/t/scripts" "$tmp/t/src/base" "$tmp/t/src/top" "$tmp/t/tests/base" "$tmp/t/tests/top" \
        "$tmp/t/tests/support" "$tmp/t/tests/tool" "$tmp/t/bench"
    cp "$check" "$tmp/t/scripts/check-includes.sh"
    printf 'add_subdirectory(base)\nadd_subdirectory(top)\n' > "$tmp/t/src/CMakeLists.txt"
    printf 'add_library(quor_base base.cpp)\n' > "$tmp/t/src/base/CMakeLists.txt"
    printf 'add_library(quor_top top.cpp)\ntarget_link_libraries(quor_top PUBLIC quor_base)\n' > "$tmp/t/src/top/CMakeLists.txt"
    printf '#pragma once\n#include <vector>\n' > "$tmp/t/src/base/base.h"
    printf '#include "base/base.h"\n' > "$tmp/t/src/base/base.cpp"
    printf '#pragma once\n#include "base/base.h"\n' > "$tmp/t/src/top/top.h"
    printf '#include "top/top.h"\n#include "top.h"\n' > "$tmp/t/src/top/top.cpp"
    printf '#pragma once\n#include "top/top.h"\n' > "$tmp/t/tests/support/world.h"
    printf '#pragma once\n' > "$tmp/t/tests/base/fixture.h"
    printf '#include <gtest/gtest.h>\n#include "base/base.h"\n#include "fixture.h"\n#include "support/world.h"\n' > "$tmp/t/tests/base/base_test.cpp"
    printf '#include "top/top.h"\n#include "base/base.h"\n' > "$tmp/t/tests/top/top_test.cpp"
    printf 'add_executable(tool tool.cpp)\ntarget_link_libraries(tool PRIVATE quor_base)\n' > "$tmp/t/tests/tool/CMakeLists.txt"
    printf '#include "base/base.h"\n#include "support/world.h"\n' > "$tmp/t/tests/tool/tool.cpp"
    printf 'add_executable(bench_it bench.cpp)\ntarget_link_libraries(bench_it PRIVATE quor_base)\n' > "$tmp/t/bench/CMakeLists.txt"
    printf '#include <cstdio>\n#include "base/base.h"\n' > "$tmp/t/bench/bench.cpp"
}

# expect FILE TEXT passes|fails [what the message names]
expect() {
    local file=$1 text=$2 want=$3
    tree
    printf '%b\n' "$text" >> "$tmp/t/$file"
    local out status
    out=$(bash "$tmp/t/scripts/check-includes.sh" 2>&1)
    status=$?
    if [ "$want" = passes ] && [ $status -ne 0 ]; then
        echo "$file with '$text': the check fails, expected it to pass:"; echo "$out"; fail=1
    elif [ "$want" = fails ] && { [ $status -eq 0 ] || ! grep -qF "$file" <<< "$out"; }; then
        echo "$file with '$text': expected a breach naming $file, got status $status:"; echo "$out"; fail=1
    fi
}

tree
bash "$tmp/t/scripts/check-includes.sh" || { echo "the tree as built does not pass"; fail=1; }

# Every form reaching past what the library links.
expect src/base/base.cpp '#include "top/top.h"' fails
expect src/base/base.cpp '#include <top/top.h>' fails
expect src/base/base.cpp '#include "../top/top.h"' fails
expect src/base/base.cpp '#  include "top/top.h"' fails
expect src/base/base.cpp '  #include "top/top.h"' fails
expect src/base/base.cpp '#include"top/top.h"' fails
expect src/base/base.cpp '#include QUOR_HEADER' fails
# Paths that climb or start elsewhere, or name nothing there.
expect src/top/top.cpp '#include "../base/base.h"' fails
expect src/top/top.cpp '#include "./top.h"' fails
expect src/top/top.cpp '#include "base/none.h"' fails
expect src/top/top.cpp '#include "base.h"' fails
expect src/top/top.cpp '#include "other/top.h"' fails
# Tests: what their library reaches and test support, nothing above it.
expect tests/base/base_test.cpp '#include "top/top.h"' fails
expect tests/base/base_test.cpp '#include <top/top.h>' fails
expect tests/base/base_test.cpp '#include "../top/top_test.cpp"' fails
expect tests/base/base_test.cpp '#include "base/fixture.h"' fails
expect tests/base/base_test.cpp '#include "support/none.h"' fails
expect tests/top/top_test.cpp '#include "support/world.h"' passes
expect tests/top/top_test.cpp '#include <X11/Xlib.h>' passes
# A folder of tests/ that no library names, and the bench: what they link.
expect tests/tool/tool.cpp '#include "top/top.h"' fails
expect bench/bench.cpp '#include "top/top.h"' fails
expect bench/bench.cpp '#include "support/world.h"' fails
expect bench/bench.cpp '#include "base/base.h"' passes
# A library that links one listed after it.
tree
printf 'target_link_libraries(quor_base PUBLIC quor_top)\n' >> "$tmp/t/src/base/CMakeLists.txt"
if bash "$tmp/t/scripts/check-includes.sh" 2> "$tmp/err"; then
    echo "base linking top passes"; fail=1
elif ! grep -q 'src/base links quor_top' "$tmp/err"; then
    echo "base linking top: the breach is not named:"; cat "$tmp/err"; fail=1
fi

exit $fail
