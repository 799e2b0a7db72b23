#!/usr/bin/env bash
# Builds the game if needed and plays every replay script under replays/ headless, writing each
# one's screenshots into build/shots/<replay name>/ (or the folder given as the first argument).
# Each replay runs on a fresh temporary data folder, a fixed clock and a fixed seed.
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
#   # expect: effect sounds/x.mp3 a text that must turn up in the run's trace (any number of
#                                 these lines); a replay whose touches missed fails here
# Set FLORBIN_BUILD to use another build folder than build/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FLORBIN_BUILD:-$root/build}"
shots="${1:-$build/shots}"
shots="$(mkdir -p "$shots" && cd "$shots" && pwd)"

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
ninja -C "$build" florbin resources
florbin="$build/src/desktop/florbin"

# The value of a "# key: value" header line of a replay, or the default.
header() {
  local file="$1" key="$2" default="$3" value
  value="$(sed -n "s/^# *$key: *//p" "$file" | head -n1)"
  echo "${value:-$default}"
}

failed=0
count=0
while IFS= read -r replay; do
  name="$(basename "$replay" .replay)"
  out="$shots/$name"
  rm -rf "$out" && mkdir -p "$out"
  data="$(mktemp -d)"
  size="$(header "$replay" size 480x800)"
  clock="$(header "$replay" clock "2026-12-22 10:00:00")"
  seed="$(header "$replay" seed 7)"
  scene="$(header "$replay" scene "")"
  first="$(header "$replay" first-start "")"
  prepare="$(header "$replay" prepare "")"
  # Replays that tell their set-up only in prose: the scene named by a "--scene NAME" in their
  # comments, and the diary tour's month of moods (see the README next to it).
  if [ -z "$scene" ]; then
    scene="$(sed -n 's/^#.*--scene \([a-z_]*\).*/\1/p' "$replay" | head -n1)"
  fi
  case "$name" in
    diary_tour) prepare="${prepare:-diary-month}" ;;
  esac
  common=(--headless --size "$size" --data-dir "$data" --seed "$seed")

  if [ -n "$first" ]; then
    "$florbin" "${common[@]}" --clock "$first" --seconds 1 >/dev/null
  fi
  if [ "$prepare" = "diary-month" ]; then
    ninja -C "$build" diary_month >/dev/null
    "$build/tools/diary/diary_month" "$data" "${clock%% *}" >/dev/null
  fi
  args=("${common[@]}" --clock "$clock" --replay "$replay" --trace "$out/trace.txt")
  [ -n "$scene" ] && args+=(--scene "$scene")

  count=$((count + 1))
  if (cd "$out" && "$florbin" "${args[@]}"); then
    missing=0
    while IFS= read -r expected; do
      if ! grep -qF -- "$expected" "$out/trace.txt"; then
        echo "replay $name: the trace never shows \"$expected\"" >&2
        missing=$((missing + 1))
      fi
    done < <(sed -n 's/^# *expect: *//p' "$replay")
    if [ "$missing" -eq 0 ]; then
      echo "replay $name: $(find "$out" -name '*.png' | wc -l) shot(s) in $out"
    else
      echo "replay $name: FAILED ($missing expected event(s) missing)" >&2
      failed=$((failed + 1))
    fi
  else
    echo "replay $name: FAILED" >&2
    failed=$((failed + 1))
  fi
  rm -rf "$data"
done < <(find "$root/replays" -name '*.replay' | sort)

echo "replays: $count run, $failed failed"
[ "$failed" -eq 0 ]
