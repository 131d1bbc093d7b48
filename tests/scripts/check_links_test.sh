#!/usr/bin/env bash
# The link check on a small tree of its own: README.md, ARCHITECTURE.md and docs/ linking to
# one another by file and by section (headings with punctuation, CJK, code and a link in
# them, a heading repeated, a reference link, a link from docs/ up to the README), with links
# it must not read (another site, a mail address, code spans and fenced blocks). The tree as
# written passes and the check says nothing. Then broken links are planted, each in a file
# and on a line of its own: one run must fail and name each with its file, line and link,
# and nothing else.
# Usage: check_links_test.sh CHECK_LINKS_SCRIPT
set -u
source "$(dirname "$0")/check_outcomes.sh"
fail=0
t=$work/tree
mkdir -p "$t/docs" "$t/examples"

cat > "$t/README.md" <<'EOF'
# quor

See [the input](docs/input.md), [its settings](docs/input.md#settings-environment) and
[the apples](docs/input.md#苹果梨子). [Back to the top](#quor), [the examples](examples/),
[Layout][layout] and ![a picture](docs/input.md).
A link to [another site](https://example.org/x.md#nothing) or [mail](mailto:u@example.org).
Code is not read: `[broken](missing.md)` and

```
[broken](missing.md#nowhere)
```

## Where to read more

[layout]: ARCHITECTURE.md#the-src-folder
EOF
cat > "$t/ARCHITECTURE.md" <<'EOF'
# Layout

## The `src/` folder

Named in [the README](README.md#where-to-read-more).
EOF
cat > "$t/docs/input.md" <<'EOF'
# The input

## Settings (environment)

## 苹果，梨子

## Notes

## Notes

The second notes are [here](#notes-1), the README's [sections](../README.md#where-to-read-more),
a heading with a link in it: [linked](#see-the-input).

## See [the input](input.md)
EOF

# A document outside docs/ is none of the check's: its broken link is never named.
mkdir -p "$t/notes"
printf '[nowhere](nowhere.md)\n' > "$t/notes/other.md"

# The check beside the Markdown reader it imports.
cp "$1" "$(dirname "$1")/markdown_reader.py" "$work/"
check=$work/$(basename "$1")
run_check() {
    python3 "$check" "$t" > "$work/out" 2>&1
}

run_check
check_passes_silently $? "$work/out" || fail=1

# Broken links, each on a line of its own: FILE LINE LINK (the link as written).
cat >> "$t/README.md" <<'EOF'
A [missing file](docs/missing.md).
A [missing section](docs/input.md#no-such-section).
A [heading seen once too often](docs/input.md#notes-2).
EOF
cat >> "$t/docs/input.md" <<'EOF'
From docs/ a [path from the root](docs/input.md).
A [section of this file](#settings).
EOF
printf '[in a list](ARCHITECTURE.md#the-src-folder-1)\n' >> "$t/ARCHITECTURE.md"
planted=(
    "README.md:16: broken link docs/missing.md"
    "README.md:17: broken link docs/input.md#no-such-section"
    "README.md:18: broken link docs/input.md#notes-2"
    "docs/input.md:15: broken link docs/input.md"
    "docs/input.md:16: broken link #settings"
    "ARCHITECTURE.md:6: broken link ARCHITECTURE.md#the-src-folder-1"
)
run_check
planted_faults_named $? "$work/out" ': broken link ' "${planted[@]/%/: }" || fail=1
[ $fail = 0 ] && echo "check-links: every broken link named, nothing else"
exit $fail
