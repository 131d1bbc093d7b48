#!/usr/bin/env bash
# Configures a build folder for Ninja where it needs it: where it holds no Ninja build of
# this source tree yet, or where a setting given differs from the one it holds. A build so
# configured reconfigures itself when a CMakeLists.txt changes (Ninja runs CMake again
# before it builds), so a rerun with nothing new configures nothing. A folder configured
# for another generator (Unix Makefiles, as the scripts once did) loses CMake's cache and is
# configured anew, since CMake cannot change a folder's generator; the settings given are
# set again, others of that cache are lost.
# Usage: configure.sh SOURCE BUILD [-DNAME=VALUE...]
set -euo pipefail
source=$1 build=$2
shift 2
cache=$build/CMakeCache.txt

# What the cache holds, NAME to value (of any type), read without starting a process: a
# rerun waits for it.
declare -A cached=()
# physical DIR: DIR's path with no symbolic link in it, as CMake keeps it, in $physical.
physical() { local here=$PWD; cd -P -- "$1" && physical=$PWD && cd -- "$here"; }

configured() {
  [ -f "$build/build.ninja" ] && [ "${cached[CMAKE_GENERATOR]:-}" = Ninja ] || return 1
  # A copied or moved tree: CMake itself says what is wrong.
  physical "$source" && [ "${cached[CMAKE_HOME_DIRECTORY]:-}" = "$physical" ] || return 1
  physical "$build" && [ "${cached[CMAKE_CACHEFILE_DIR]:-}" = "$physical" ] || return 1
  local setting name
  for setting in "$@"; do
    name=${setting#-D}
    name=${name%%[:=]*}
    [ -n "${cached[$name]+held}" ] && [ "${cached[$name]}" = "${setting#*=}" ] || return 1
  done
}

for setting in "$@"; do
  [[ $setting =~ ^-D[A-Za-z_][A-Za-z0-9_]*(:[A-Z]+)?= ]] ||
    { echo "configure.sh: \"$setting\" is no -DNAME=VALUE" >&2; exit 2; }
done
if [ -f "$cache" ]; then
  while IFS= read -r line; do
    if [[ $line =~ ^([A-Za-z_][A-Za-z0-9_]*):[^=]*=(.*)$ ]]; then
      cached[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    fi
  done < "$cache"
  configured "$@" && exit 0
  generator=${cached[CMAKE_GENERATOR]:-}
  if [ "$generator" != Ninja ]; then
    echo "configure.sh: $build was configured for ${generator:-an unknown generator}: configuring it anew for Ninja" >&2
    rm -rf "$cache" "$build/CMakeFiles"
  fi
fi
cmake -S "$source" -B "$build" -G Ninja "$@"
