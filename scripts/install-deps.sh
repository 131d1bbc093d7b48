#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing quor need, when missing,
# and any further packages named as arguments.
set -euo pipefail
packages=(
  build-essential cmake pkg-config python3
  googletest libgtest-dev
  libfreetype-dev libfontconfig1-dev fonts-wqy-zenhei libstb-dev libpng-dev
  libsdl2-dev libx11-dev xvfb imagemagick
  libosmesa6-dev libglu1-mesa-dev espeak-ng
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
