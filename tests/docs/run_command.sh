#!/usr/bin/env bash
# The run command on an example named my-sentence, of the tagged text TAGGED (printf %b) and the
# counts COUNTS, in a copy of the tree made in HOME/quor with the stand-ins of the run command's
# tests for the build and the installer (tests/scripts/run_example_tree.sh): what the command
# says on standard error comes out on standard output.
# Usage: run_command.sh REPO_ROOT QUOR HOME TAGGED COUNTS
set -u
source "$(dirname "$0")/../scripts/run_example_tree.sh"
begin_run_example_test "$1" "$2"
example_tree "$3/quor" my-sentence "$4" "$5"
run_example bash "$3/quor/scripts/run-example.sh" my-sentence < /dev/null 2>&1 > /dev/null
exit 0
