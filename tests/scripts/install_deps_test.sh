#!/usr/bin/env bash
# The install script with stand-ins for dpkg-query, apt-get and sudo: it says and installs
# each missing package once, whether the list holds it and it is named again as an argument
# (the run command names espeak-ng) or an argument names it twice, and runs nothing when
# nothing is missing.
# Usage: install_deps_test.sh INSTALL_DEPS_SCRIPT
set -u
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
mkdir "$tmp/bin"
# Says each package installed but those of $MISSING, which it knows nothing of, as the real
# one: in the format given (-f=), and failing at the end when one was not found.
cat > "$tmp/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
[ "$1" = -W ] && [[ $2 == -f=* ]] || { echo "dpkg-query stand-in: given $*" >&2; exit 2; }
format=${2#-f=} status=0
shift 2
for p in "$@"; do
    if [[ " $MISSING " == *" $p "* ]]; then
        echo "dpkg-query: no packages found matching $p" >&2
        status=1
    else
        said=${format//'${Package}'/$p}
        printf '%b' "${said//'${Status}'/install ok installed}"
    fi
done
exit $status
STUB
printf '#!/bin/sh\necho "$*" >> "%s/apt-get.log"\n' "$tmp" > "$tmp/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' > "$tmp/bin/sudo"
chmod +x "$tmp/bin/"*

# packages missing | arguments | what it says (standard output) | the packages apt-get installs
while IFS='|' read -r missing arguments said installed; do
    rm -f "$tmp/apt-get.log"
    # shellcheck disable=SC2086  # the arguments are words
    out=$(PATH="$tmp/bin:$PATH" MISSING="$missing" bash "$script" $arguments 2>&1)
    status=$?
    got=$(sed -n 's/^install -y -qq --no-install-recommends //p' "$tmp/apt-get.log" 2>/dev/null)
    if [ "$status" != 0 ] || [ "$out" != "$said" ] || [ "$got" != "$installed" ]; then
        echo "FAIL missing \"$missing\", arguments \"$arguments\": status $status"
        echo "  said \"$out\", expected \"$said\""
        echo "  apt-get installed \"$got\", expected \"$installed\""
        fail=1
    fi
done <<'CASES'
|espeak-ng espeak-ng||
cmake espeak-ng|espeak-ng|installing: cmake espeak-ng|cmake espeak-ng
espeak-ng extra-tool|extra-tool espeak-ng extra-tool|installing: espeak-ng extra-tool|espeak-ng extra-tool
ninja-build||installing: ninja-build|ninja-build
CASES
exit $fail
