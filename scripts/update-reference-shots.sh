#!/usr/bin/env bash
# Plays the replays that have reference pictures (replays/reference/<replay>/) and shows how
# their screenshots differ from the references; stores the new pictures only when asked.
#
#   scripts/update-reference-shots.sh [--accept] [--no-build] [REPLAY ...] [REPLAY/SHOT.png ...]
#
# With no REPLAY it plays every replay that has references. A REPLAY/SHOT.png names a new
# reference to make (its replay is played too). For each reference that changed it writes the
# reference, the new picture and their difference side by side (differing pixels in red, those
# within the tolerance in yellow) into build/reference-shots/diff/<replay>/<shot>.png, and a
# summary into build/reference-shots/diff/summary.txt; look at each one. Then run it again with
# --accept to store the changed and the new pictures (the unchanged ones are left as they are),
# and commit them with the change that made them. A replay that no longer takes a referenced
# screenshot is reported (remove that reference with git rm) and makes the script fail.
# Set FLORBIN_BUILD to use another build folder than build/; --no-build plays what is built.
# (FLORBIN_REFERENCE_DIR and FLORBIN_REFERENCE_WORK name another folder of references and
# another one for the new pictures and the differences; the script's own test uses them.)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FLORBIN_BUILD:-$root/build}"
tool="$root/tools/shots/reference_shots.py"

accept=()
build_first=1
wanted=()
added=()
for arg in "$@"; do
  case "$arg" in
    --accept) accept=(--accept) ;;
    --no-build) build_first=0 ;;
    -h | --help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "update-reference-shots: unknown option $arg" >&2; exit 2 ;;
    */*.png) added+=("$arg") ;;
    *) wanted+=("$arg") ;;
  esac
done

if [ "$build_first" -eq 1 ]; then
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  ninja -C "$build" florbin resources diary_month how_to_play_seen
fi

# The replay scripts by name.
declare -A script
while IFS= read -r file; do
  script["$(basename "$file" .replay)"]="$file"
done < <(find "$root/replays" -name '*.replay')

if [ "${#wanted[@]}" -eq 0 ]; then
  mapfile -t wanted < <("$tool" replays)
fi
# The replays to play: those named (or all with references) and those of the new references.
mapfile -t play < <(printf '%s\n' "${wanted[@]}" "${added[@]%%/*}" | sed '/^$/d' | sort -u)
if [ "${#play[@]}" -eq 0 ]; then
  echo "update-reference-shots: no replay has references yet; name new ones as REPLAY/SHOT.png" >&2
  exit 2
fi
for name in "${play[@]}"; do
  if [ -z "${script[$name]:-}" ]; then
    echo "update-reference-shots: there is no replay named $name under replays/" >&2
    exit 2
  fi
done

work="${FLORBIN_REFERENCE_WORK:-$build/reference-shots}"
rm -rf "$work/new" "$work/diff" && mkdir -p "$work/new" "$work/diff"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen FLORBIN_BUILD="$build" FLORBIN_SHOTS_ONLY=1
# Six at a time, as ctest plays them; each on its own temporary data folder.
failed=0
for name in "${play[@]}"; do printf '%s\0' "${script[$name]}"; done |
  xargs -0 -P 6 -I{} bash "$root/scripts/replay.sh" --no-build {} "$work/new" >/dev/null || failed=1
if [ "$failed" -ne 0 ]; then
  echo "update-reference-shots: a replay failed (above); nothing compared or stored" >&2
  exit 1
fi

"$tool" update "${accept[@]}" "$work/new" "$work/diff" "${added[@]}"
