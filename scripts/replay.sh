#!/usr/bin/env bash
# Plays one replay script headless, writing its screenshots and trace into
# build/shots/<replay name>/ (or SHOTS_FOLDER/<replay name>/), on a fresh temporary data folder,
# a fixed clock and a fixed seed. Fails when the game fails or an expected trace line is missing.
#
#   scripts/replay.sh [--no-build] REPLAY [SHOTS_FOLDER]
#
# It builds the game first unless --no-build is given (ctest and scripts/replays.sh pass it, as
# they build beforehand). Set FLORBIN_BUILD to use another build folder than build/, and
# FLORBIN_SHOTS_ONLY=1 to draw only the frames that are photographed (florbin --shots-only:
# the same screenshots and trace, in a fraction of the time).
#
# A replay may carry its own settings in header comments:
#   # size: 480x800              screen size (default 480x800)
#   # clock: 2026-12-22 10:00:00 start of the virtual clock (default as shown)
#   # seed: 7                     random seed (default 7)
#   # scene: statistic            the scene to start in (default: the game's first scene)
#   # first-start: 2026-12-20 10:00:00
#                                 runs the game once before, at that moment, on the same data
#                                 folder, so the room remembers an earlier first start
#   # prepare: diary-month        fills the data folder with a month of diary moods first
#   # lang: de                   the language shown (default en, whatever the environment's)
#   # how-to-play: seen           every game's rules card counts as seen, so the room's game
#                                 chooser opens the games at once, as for a returning player
#   # expect: effect sounds/x.mp3 an event that the run's trace must show at or after the replay's
#                                 first input (its first line that is not a shot): the whole
#                                 event after the time, where a * stands for any run of
#                                 characters (tools/replay/expect_lines.py); any number of these
#                                 lines; a replay whose touches missed fails here
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FLORBIN_BUILD:-$root/build}"

build_first=1
if [ "${1:-}" = "--no-build" ]; then
  build_first=0
  shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: scripts/replay.sh [--no-build] REPLAY [SHOTS_FOLDER]" >&2
  exit 2
fi
replay="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shots="${2:-$build/shots}"
shots="$(mkdir -p "$shots" && cd "$shots" && pwd)"

if [ "$build_first" -eq 1 ]; then
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  ninja -C "$build" florbin resources diary_month how_to_play_seen
fi
florbin="$build/src/desktop/florbin"

# The value of a "# key: value" header line of the replay, or the default.
header() {
  local key="$1" default="$2" value
  value="$(sed -n "s/^# *$key: *//p" "$replay" | head -n1)"
  echo "${value:-$default}"
}

name="$(basename "$replay" .replay)"
out="$shots/$name"
rm -rf "$out" && mkdir -p "$out"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
size="$(header size 480x800)"
clock="$(header clock "2026-12-22 10:00:00")"
seed="$(header seed 7)"
scene="$(header scene "")"
first="$(header first-start "")"
prepare="$(header prepare "")"
how_to_play="$(header how-to-play "")"
lang="$(header lang en)"
# Replays that tell their set-up only in prose: the scene named by a "--scene NAME" in their
# comments, and the diary tour's month of moods (see the README next to it).
if [ -z "$scene" ]; then
  scene="$(sed -n 's/^#.*--scene \([a-z_]*\).*/\1/p' "$replay" | head -n1)"
fi
case "$name" in
  diary_tour) prepare="${prepare:-diary-month}" ;;
esac
common=(--headless --size "$size" --data-dir "$data" --seed "$seed" --lang "$lang")
[ "${FLORBIN_SHOTS_ONLY:-0}" = 1 ] && common+=(--shots-only)

if [ -n "$first" ]; then
  "$florbin" "${common[@]}" --clock "$first" --seconds 1 >/dev/null
fi
if [ "$prepare" = "diary-month" ]; then
  "$build/tools/diary/diary_month" "$data" "${clock%% *}" >/dev/null
fi
case "$how_to_play" in
  "") ;;
  seen) "$build/tools/how_to_play/how_to_play_seen" "$data" >/dev/null ;;
  *) echo "replay $name: the header "how-to-play: $how_to_play" is not "seen"" >&2; exit 2 ;;
esac
args=("${common[@]}" --clock "$clock" --replay "$replay" --trace "$out/trace.txt")
[ -n "$scene" ] && args+=(--scene "$scene")

if ! (cd "$out" && "$florbin" "${args[@]}"); then
  echo "replay $name: FAILED" >&2
  exit 1
fi
if ! "$root/tools/replay/expect_lines.py" "$replay" "$out/trace.txt"; then
  echo "replay $name: FAILED (an expected event is missing)" >&2
  exit 1
fi
echo "replay $name: $(find "$out" -name '*.png' | wc -l) shot(s) in $out"
