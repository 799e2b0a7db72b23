#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own (640x480), drawing with the X11 video
# driver rather than SDL's offscreen one: for the tests of what a window shows.
#
#   tests/program/on_virtual_display.sh PROGRAM [ARG...]
set -uo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM [ARG...]" >&2; exit 2; }
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
work="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display "$work" -screen 0 640x480x24 || { echo "on a virtual display: none started" >&2; exit 1; }
DISPLAY="$VIRTUAL_DISPLAY" SDL_VIDEODRIVER=x11 "$@"
