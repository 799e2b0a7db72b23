#!/usr/bin/env bash
# A pause changes nothing but time: plays a replay as it is, and again with the game paused
# (key P) at AT seconds and resumed (Esc) SECONDS later, every later event moved on by as much.
# Fails unless the second run's trace is the first one's (the pause's own music lines left out,
# the later times moved back) and every screenshot is the same, byte for byte.
#
#   tests/program/pause_same.sh BUILD_FOLDER REPLAY AT SECONDS
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 BUILD_FOLDER REPLAY AT SECONDS" >&2; exit 2; }
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$1" replay="$2" at="$3" seconds="$4"
name="$(basename "$replay" .replay)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/straight" "$work/paused"
cp "$replay" "$work/straight/$name.replay"
# The header and the events before AT as they are; the pause; the rest later by SECONDS.
awk -v at="$at" -v d="$seconds" '
  /^[ \t]*(#|$)/ { print; next }
  !paused && $1 + 0 >= at { printf "%s key P\n%s back\n", at, at + d; paused = 1 }
  $1 + 0 >= at { $1 = sprintf("%.3f", $1 + d) }
  { print }
  END { if (!paused) printf "%s key P\n%s back\n", at, at + d }
' "$replay" >"$work/paused/$name.replay"

for run in straight paused; do
  FLORBIN_BUILD="$build" FLORBIN_SHOTS_ONLY=1 bash "$root/scripts/replay.sh" --no-build "$work/$run/$name.replay" \
    "$work/$run/shots" >/dev/null
done
# The paused run's trace as the straight run would have written it.
awk -v at="$at" -v d="$seconds" '
  $1 + 0 == at + 0 && $2 == "music" && $3 == "pause" { next }
  $1 + 0 == at + d && $2 == "music" && $3 == "resume" { next }
  $1 + 0 >= at + d { $1 = sprintf("%.3f", $1 - d) }
  { print }
' "$work/paused/shots/$name/trace.txt" >"$work/paused/unshifted.txt"
if ! diff -u "$work/straight/shots/$name/trace.txt" "$work/paused/unshifted.txt" >"$work/trace.diff"; then
  echo "pause-same: $name: the paused run's trace differs:" >&2
  head -n 40 "$work/trace.diff" >&2
  exit 1
fi
grep -q "music pause" "$work/paused/shots/$name/trace.txt" || { echo "pause-same: $name never paused" >&2; exit 1; }
. "$root/tests/program/same_screenshots.sh"
count="$(same_screenshots "pause-same: $name (after the pause)" "$work/straight/shots/$name" \
  "$work/paused/shots/$name")" || exit 1
echo "pause-same: $name: the same trace and $count screenshot(s) with a pause of $seconds s at $at s"
