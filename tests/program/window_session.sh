#!/usr/bin/env bash
# A short window session of FLORBIN on a virtual display: the room opens, the script quits after
# a second, and the program must end with status 0. In the sanitizer build that means a clean
# leak check with the test command's sanitizer options.
#
#   tests/program/window_session.sh FLORBIN
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FLORBIN" >&2; exit 2; }
florbin="$1"
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
work="$(mktemp -d)"
trap 'stop_virtual_display; rm -rf "$work"' EXIT
start_virtual_display "$work" -screen 0 800x1000x24 || { echo "window session: no virtual display" >&2; exit 1; }
printf '1.0 quit\n' >"$work/quit.replay"
status=0
DISPLAY="$VIRTUAL_DISPLAY" "$florbin" --data-dir "$work/data" --clock "2026-12-22 10:00:00" \
  --seed 7 --replay "$work/quit.replay" >"$work/out.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$work/out.txt" >&2
  echo "window session: florbin ended with status $status" >&2
  exit 1
fi
echo "window session: clean end"
