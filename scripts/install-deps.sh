#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing quor need, when missing,
# and any further packages named as arguments: each once, however often it is named.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  googletest libgtest-dev
  libfreetype-dev libfontconfig1-dev fonts-wqy-zenhei libstb-dev libpng-dev
  libsdl2-dev libx11-dev xvfb imagemagick
  libosmesa6-dev libglu1-mesa-dev espeak-ng
  "$@"
)
declare -A named=() installed=()
wanted=()
for p in "${packages[@]}"; do
  [ -n "${named[$p]:-}" ] || wanted+=("$p")
  named[$p]=1
done
# One query for them all, which a rerun of the run command waits for: it fails when it
# knows a package not at all, and says the others.
while read -r p status; do
  [ "$status" != "install ok installed" ] || installed[$p]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for p in "${wanted[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
