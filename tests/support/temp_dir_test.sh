#!/usr/bin/env bash
# The folder of a test script that runs something as another user (temp_dir.sh): run under
# private_tmpdir.sh, that user writes in a folder opened to all inside it.
set -u
source "$(dirname "$0")/temp_dir.sh"
if [ "$(id -u)" != 0 ]; then echo "takes a user's uid: run as root"; exit 0; fi
umask 077
dir=$(temp_dir_for_users) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir -m 777 "$dir/work"
if ! setpriv --reuid=65534 --regid=65534 --clear-groups touch "$dir/work/mine"; then
    echo "FAIL: uid 65534 cannot write in $dir/work (TMPDIR=${TMPDIR-})"
    exit 1
fi
