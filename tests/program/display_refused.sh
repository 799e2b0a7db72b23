#!/usr/bin/env bash
# A display that refuses the game and one that is not there get different words: a virtual X
# server that asks for an authorisation cookie is started, and florbin, run without the cookie,
# must say that the display refused the connection, with SDL's own error text, and end with
# status 1 before anything is stored; a display number nobody serves still gives "no display
# found".
#
#   tests/program/display_refused.sh FLORBIN
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FLORBIN" >&2; exit 2; }
florbin="$1"
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
work="$(mktemp -d)"
cleanup() {
  stop_virtual_display
  rm -rf "$work"
}
trap cleanup EXIT
check_name=display_refused
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"

# A server that asks for a cookie, on a display number it picks itself.
xauth -f "$work/cookie" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
start_virtual_display "$work" -auth "$work/cookie" -screen 0 640x480x24 || { echo "display_refused: no virtual display"; exit 1; }
number="${VIRTUAL_DISPLAY#:}"

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
err="$(DISPLAY=":$number" XAUTHORITY="$work/no-cookie" SDL_AUDIODRIVER=dummy \
  "$florbin" --data-dir "$work/refused-data" --seconds 1 2>&1 >/dev/null)"
status=$?
[ "$status" -eq 1 ] || fail "refused display: status $status"
grep -q "florbin: the display \":$number\" refused the connection (.*not available)" <<<"$err" ||
  fail "refused display: $err"
grep -q "no display found" <<<"$err" && fail "refused display called absent: $err"
[ ! -e "$work/refused-data" ] || fail "refused display: the data folder was made"

# A display number above the one just taken that nobody serves.
absent=$((number + 37))
err="$(DISPLAY=":$absent" SDL_AUDIODRIVER=dummy "$florbin" --data-dir "$work/absent-data" --seconds 1 2>&1 >/dev/null)"
status=$?
[ "$status" -eq 1 ] || fail "absent display: status $status"
grep -q "florbin: no display found (cannot open the display \":$absent\")" <<<"$err" || fail "absent display: $err"

finish "the refusing and the absent display are told apart"
