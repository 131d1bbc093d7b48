#!/usr/bin/env bash
# Speed and memory of the scenes, rerunnable (not a timed test):
#   - the median time of one scene step of the actor scenes, headless, delays off;
#   - the peak memory after 100 and after 10,000 steps (it must not grow with them);
#   - a text-only run (no scene reached) against `cat` of the same files;
#   - the frames per second of the 3-D tube figure drawn by OSMesa headless.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build -j4 --target quor scene_bench tube_bench >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "== scene steps (headless, delays off)"
for steps in 100 10000; do
    mkdir -p "$tmp/steps$steps"
    build/scene_bench "$steps" "$tmp/steps$steps" 2>/dev/null
done

echo "== a text-only run against cat of the same files"
example=bench/text-only  # three judged sentences whose scenes are not built: no scene draws
data=$tmp/d
mkdir -p "$data" "$tmp/work"
bash scripts/stage-example.sh "$example" "$data"
runs=50
quor_time() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do
        printf 2 > "$data/应答信号d.txt"
        (cd "$tmp/work" && QUOR_DATA_DIR="$data" QUOR_HEADLESS=1 QUOR_SPEECH=off QUOR_DELAY_SCALE=0 \
            "$OLDPWD/build/quor" > /dev/null)
    done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
}
cat_time() {
    local start end
    start=$(date +%s%N)
    for _ in $(seq $runs); do cat "$data/标注d.txt" "$data/标注参数d.txt" > /dev/null; done
    end=$(date +%s%N)
    echo $(( (end - start) / runs / 1000 ))
}
q=$(quor_time)
c=$(cat_time)
echo "quor ${q} us per run, cat ${c} us per run, ratio $(python3 -c "print(round($q / $c, 1))")"

echo "== the 3-D tube figure (OSMesa, headless)"
mkdir -p "$tmp/tube"
build/tube_bench 300 "$tmp/tube" 2>/dev/null
