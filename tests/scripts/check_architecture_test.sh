#!/usr/bin/env bash
# The architecture check on a small tree of its own: rows of src/ folders naming a pair of
# files by its stem, one of the pair alone, a source alone and a header alone, a folder below
# another with a row of its own, beside what the check must not read (type and function
# names, a path, a row of a folder outside src/, a row in a fenced block, CMake files and a
# folder of src/ with no source). The tree as written passes and the check says nothing.
# Then faults are planted: names with no such file in the row's folder (one of them a file of
# the folder below), a header alone named as a stem, files no row names, a folder with no
# row, a row of a folder that does not exist and a folder's second row. One run must fail
# and name each with its file and what is wrong, and nothing else.
# Usage: check_architecture_test.sh CHECK_ARCHITECTURE_SCRIPT
set -u
source "$(dirname "$0")/check_outcomes.sh"
fail=0
t=$work/tree
mkdir -p "$t/src/a/b" "$t/src/data" "$t/tests"
touch "$t/src/CMakeLists.txt" "$t/src/a/CMakeLists.txt" "$t/src/a/sources.cmake" \
      "$t/src/a/pair.h" "$t/src/a/pair.cpp" "$t/src/a/lone.cpp" "$t/src/a/only.h" \
      "$t/src/a/b/inner.h" "$t/src/a/b/notes.txt" "$t/src/data/words.txt" "$t/tests/ghost_test.sh"

cat > "$t/ARCHITECTURE.md" <<'EOF'
# Layout

| folder | holds |
|---|---|
| `src/a/` | a pair (`pair`), its header named alone too (`pair.h`), a source alone (`lone`), a header alone (`only.h`), the `World` that `playScene` takes, and the folder below (`src/a/b/`) |
| `src/a/b` | one header (`inner.h`) |
| `tests/` | `cat` and `ghost`, which no check reads |

```
| `src/a/` | `in_a_fence` |
```
EOF

cp "$1" "$work/check-architecture.py"
run_check() {
    python3 "$work/check-architecture.py" "$t" > "$work/out" 2>&1
}

run_check
check_passes_silently $? "$work/out" || fail=1

# Faults, each said on a line of its own.
sed -i 's#(`src/a/b/`) |$#(`src/a/b/`), `missing`, `gone.h`, `bare`, `inner` |#' "$t/ARCHITECTURE.md"
sed -i '6a | `src/old/` | a folder since removed (`old`) |\n| `src/a/b/` | the header again (`inner.h`) |' "$t/ARCHITECTURE.md"
mkdir -p "$t/src/c"
touch "$t/src/a/bare.h" "$t/src/a/new_file.cpp" "$t/src/a/twin.h" "$t/src/a/twin.cpp" "$t/src/c/c.cpp"
planted=(
    'ARCHITECTURE.md:5: `missing`: no missing.h nor missing.cpp in src/a/'
    'ARCHITECTURE.md:5: `gone.h`: no gone.h in src/a/'
    'ARCHITECTURE.md:5: `bare`: bare.h has no source: write `bare.h`'
    'ARCHITECTURE.md:5: `inner`: no inner.h nor inner.cpp in src/a/'
    'ARCHITECTURE.md:7: a row of src/old/, which does not exist'
    'ARCHITECTURE.md:8: a second row of src/a/b/'
    'src/a/new_file.cpp: not named in the row of src/a/ in ARCHITECTURE.md'
    'src/a/twin.h, src/a/twin.cpp: not named in the row of src/a/ in ARCHITECTURE.md'
    'src/c/: no row in ARCHITECTURE.md names its files'
)
run_check
planted_faults_named $? "$work/out" '^(ARCHITECTURE\.md:|src/)' "${planted[@]}" || fail=1
grep -qxF "${#planted[@]} faults of ARCHITECTURE.md's table" "$work/out" ||
    { echo "no count of the faults:"; cat "$work/out"; fail=1; }
[ $fail = 0 ] && echo "check-architecture: every fault named, nothing else"
exit $fail
