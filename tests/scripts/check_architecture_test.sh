#!/usr/bin/env bash
# The architecture check on a small tree of its own: sections of src/ folders whose entries
# name a pair of files by its stem, one of the pair alone, a source alone and a header alone,
# in lists of either kind, a folder below another with a section of its own, beside what the
# check must not read (types, functions and paths, a lower-case word that names no file, a
# section of a folder outside src/, a section in a fenced block, prose before the sections,
# CMake files and a folder of src/ with no source). The tree as written passes and the check
# says nothing. Then faults are planted: entries with no such file in the section's folder
# (one of them a file of the folder below), a header alone named as a stem, a name with .h in
# the prose of a section with no such file, a file named twice, files no entry names (one of
# them named in prose only), a folder with no section, a section of a folder that does not
# exist and a folder's second section. One run must fail and name each with its line or file
# and what is wrong, and nothing else.
# Usage: check_architecture_test.sh CHECK_ARCHITECTURE_SCRIPT
set -u
source "$(dirname "$0")/check_outcomes.sh"
fail=0
t=$work/tree
mkdir -p "$t/src/a/b" "$t/src/data" "$t/tests"
touch "$t/src/CMakeLists.txt" "$t/src/a/CMakeLists.txt" "$t/src/a/sources.cmake" \
      "$t/src/a/pair.h" "$t/src/a/pair.cpp" "$t/src/a/lone.cpp" "$t/src/a/only.h" \
      "$t/src/a/half.h" "$t/src/a/half.cpp" \
      "$t/src/a/b/inner.h" "$t/src/a/b/notes.txt" "$t/src/data/words.txt" "$t/tests/ghost_test.sh"

cat > "$t/ARCHITECTURE.md" <<'EOF'
# Architecture

Before the map: `World`, `missing.h` and `src/a/` are not read here.

## Code map

### `src/a/`

A folder whose `pair.h` holds the `World` that `playScene` takes, calling `flock`; the folder
below is `src/a/b/`.

- `pair`: a pair
- `lone`: a source alone
- `only.h`: a header alone
* `half.h`: one of a pair alone
1. `half.cpp`: the other alone

### `src/a/b`

- `inner.h`: one header

### `tests/`

- `ghost`: which no check reads

```
### `src/a/`
- `in_a_fence`: nor this
```
EOF

# The check beside the Markdown reader it imports.
cp "$1" "$(dirname "$1")/markdown_reader.py" "$work/"
check=$work/$(basename "$1")
run_check() {
    python3 "$check" "$t" > "$work/out" 2>&1
}

run_check
check_passes_silently $? "$work/out" || fail=1

# Faults, each said on a line of its own.
cat > "$t/ARCHITECTURE.md" <<'EOF'
# Architecture

## Code map

### `src/a/`

A folder whose `pair.h` and `gone.h` are named here, and `prose_only.h` too.

- `pair`: a pair
- `lone`: a source alone
- `only.h`: a header alone
- `half.h`: one of a pair alone
- `half.cpp`: the other alone
- `missing`: no such file
- `inner`: a file of the folder below
- `bare`: a header alone named as a stem
- `pair.h`: named again

### `src/old/`

- `old`: a folder since removed

### `src/a/b`

- `inner.h`: one header

### `src/a/b/`

- `inner.h`: the header again
EOF
mkdir -p "$t/src/c"
touch "$t/src/a/bare.h" "$t/src/a/prose_only.h" "$t/src/a/new_file.cpp" "$t/src/a/twin.h" "$t/src/a/twin.cpp" \
      "$t/src/c/c.cpp"
planted=(
    'ARCHITECTURE.md:7: `gone.h`: no gone.h in src/a/'
    'ARCHITECTURE.md:14: `missing`: no missing.h nor missing.cpp in src/a/'
    'ARCHITECTURE.md:15: `inner`: no inner.h nor inner.cpp in src/a/'
    'ARCHITECTURE.md:16: `bare`: bare.h has no source: write `bare.h`'
    'ARCHITECTURE.md:17: `pair.h`: src/a/pair.h has its entry at line 9'
    'ARCHITECTURE.md:19: a section of src/old/, which does not exist'
    'ARCHITECTURE.md:27: a second section of src/a/b/'
    'src/a/new_file.cpp: no entry in the section of src/a/ in ARCHITECTURE.md'
    'src/a/prose_only.h: no entry in the section of src/a/ in ARCHITECTURE.md'
    'src/a/twin.h, src/a/twin.cpp: no entry in the section of src/a/ in ARCHITECTURE.md'
    'src/c/: no section of ARCHITECTURE.md names its files'
)
run_check
planted_faults_named $? "$work/out" '^(ARCHITECTURE\.md:|src/)' "${planted[@]}" || fail=1
grep -qxF "${#planted[@]} faults of ARCHITECTURE.md's code map" "$work/out" ||
    { echo "no count of the faults:"; cat "$work/out"; fail=1; }
[ $fail = 0 ] && echo "check-architecture: every fault named, nothing else"
exit $fail
