#!/usr/bin/env bash
# Runs a command with TMPDIR a folder that no other user may reach: one of mode 0755 inside
# a folder of mode 0700 (as /root/private-tmp is, below /root), removed afterwards. The tests
# that take another user's uid must pass there as well (temp_dir.h, temp_dir.sh).
#   private_tmpdir.sh COMMAND...
set -u
own=$(mktemp -d) || exit 1
trap 'rm -rf "$own"' EXIT
chmod 700 "$own"
mkdir -m 755 "$own/tmp" || exit 1
TMPDIR=$own/tmp "$@"
