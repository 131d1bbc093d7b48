#!/usr/bin/env bash
# An OpenGL run writes no shader cache: Mesa is pointed at a cache directory of the test's
# own (MESA_SHADER_CACHE_DIR, which Mesa takes before the home directory) and nothing may
# appear there. A second run in which the user turned the cache on must fill it, which
# shows that the first run would have been caught.
#   shader_cache.sh QUOR CASE_DIR   (a golden case that plays an OpenGL scene)
set -u
source "$(dirname "$0")/../support/hang_guard.sh"
quor=$1
case_dir=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

run() {
    rm -rf "$tmp/d" "$tmp/work"
    mkdir -p "$tmp/d" "$tmp/work"
    iconv -f UTF-8 -t GBK "$case_dir/tagged.txt" | head -c -1 > "$tmp/d/标注d.txt"
    head -c -1 "$case_dir/counts.txt" > "$tmp/d/标注参数d.txt"
    printf 2 > "$tmp/d/应答信号d.txt"
    local status
    run_guarded env -C "$tmp/work" -u MESA_SHADER_CACHE_DISABLE -u MESA_GLSL_CACHE_DISABLE "$@" \
        MESA_SHADER_CACHE_DIR="$tmp/cache" QUOR_DATA_DIR="$tmp/d" QUOR_HEADLESS=1 QUOR_SPEECH=off \
        QUOR_DELAY_SCALE=0 "$quor" > /dev/null 2> "$tmp/err.log"
    status=$?
    [ "$status" = 0 ] || { echo "quor failed: ${hung:-exit status $status} $(cat "$tmp/err.log")"; fail=1; }
}

run
if [ -e "$tmp/cache" ]; then echo "FAIL: the run wrote a shader cache:"; find "$tmp/cache"; fail=1; fi
run MESA_SHADER_CACHE_DISABLE=false
if [ -z "$(find "$tmp/cache" -type f 2>/dev/null)" ]; then
    echo "FAIL: with the cache turned on by the user, no cache was written: the check sees nothing"; fail=1
fi
[ $fail = 0 ] && echo "PASS: no shader cache written; the user's choice to keep one stands"
exit $fail
