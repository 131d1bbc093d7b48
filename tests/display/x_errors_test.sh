#!/usr/bin/env bash
# Under a virtual X display, quor's display passes over the X error of an event sent to a
# window already gone (as SDL's wake-up of a wait is, once the window was closed) and hands
# every other error to the handler before it.
# Usage: x_errors_test.sh X_ERRORS
set -u
x_errors=$(realpath "$1")
source "$(dirname "$0")/virtual_display.sh"
"$x_errors" || fail "the X errors were not handled as they should be"
[ "$failed" = 0 ] && echo "PASS: a send to a window that is gone passed over, other errors handed on"
exit "$failed"
