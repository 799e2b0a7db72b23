#!/usr/bin/env bash
# scripts/play.sh as a new user's first command on a machine with no display (DISPLAY and
# WAYLAND_DISPLAY unset): it ends with status 1 at once, says on standard error that no window
# can open and which commands work here (a virtual display, headless runs), and installs,
# configures and builds nothing. Asked for a headless run, it goes on: the set-up finds every
# package installed and installs nothing, and the program runs headless (status 0). apt-get,
# sudo, cmake and ninja are stand-ins that write down each call; the headless run uses BUILD.
#
#   tests/program/play_without_display.sh SOURCE BUILD
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SOURCE BUILD" >&2; exit 2; }
source_dir="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
check_name=play_without_display
source "$(dirname "${BASH_SOURCE[0]}")/report.sh"

mkdir "$work/bin"
for tool in apt-get apt sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
done
for tool in cmake ninja; do  # the build is there already: written down, then done
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 0\n' "$tool" "$work" >"$work/bin/$tool"
done
chmod +x "$work/bin/"*
as_new_user=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$work/bin:$PATH" FLORBIN_BUILD="$build")

# The window a new user asks for first.
(cd "$work" && "${as_new_user[@]}" bash "$source_dir/scripts/play.sh" >"$work/out" 2>"$work/err")
status=$?
[ "$status" -eq 1 ] || fail "without a display: status $status, expected 1"
[ ! -s "$work/out" ] || fail "without a display: wrote to standard output: $(cat "$work/out")"
grep -q '^play: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open\.$' \
  "$work/err" || fail "without a display: no line saying so: $(cat "$work/err")"
grep -q "xvfb-run -a .*scripts/play.sh$" "$work/err" || fail "no virtual display shown: $(cat "$work/err")"
grep -q "scripts/play.sh --headless --seconds 5 --trace trace.txt$" "$work/err" ||
  fail "no headless run shown: $(cat "$work/err")"
replay="$(grep -o -- '--replay [^ ]*' "$work/err" | cut -d' ' -f2)"
[ -f "$replay" ] || fail "the replay shown ($replay) is not there"
[ ! -e "$work/calls" ] || fail "without a display it still ran: $(cat "$work/calls")"

# A headless run, as the message shows it: set-up (nothing to install), build, run.
(cd "$work" && "${as_new_user[@]}" SDL_AUDIODRIVER=dummy bash "$source_dir/scripts/play.sh" --headless --seconds 0.2 \
  --data-dir "$work/data" >"$work/out" 2>"$work/err")
status=$?
[ "$status" -eq 0 ] || fail "headless: status $status: $(cat "$work/err")"
grep -q '^setup: all packages are installed$' "$work/out" || fail "headless: the set-up did not find everything: $(cat "$work/out")"
if grep -qE '^(apt-get|apt|sudo) ' "$work/calls" 2>/dev/null; then
  fail "headless: tried to install with everything installed: $(grep -E '^(apt-get|apt|sudo) ' "$work/calls")"
fi
grep -q "^ninja -C $build " "$work/calls" 2>/dev/null || fail "headless: the game was not built: $(cat "$work/calls" 2>&1)"
[ -d "$work/data" ] || fail "headless: the game did not run"

finish "says at once that no window can open and how to run, installs nothing"
