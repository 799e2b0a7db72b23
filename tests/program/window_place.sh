#!/usr/bin/env bash
# The window's place between runs, through the real program on a virtual display (1024x768): a
# kept size and position are where the window opens (and are kept again at the end), a place off
# the screen comes back on it, fullscreen comes back with the size to return to, and a first run
# keeps the place it opened at. Headless runs keep nothing of it.
#
#   tests/program/window_place.sh FLORBIN
set -euo pipefail

florbin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '1.0 quit\n' > "$work/quit.replay"
failed=0

# Writes the window keys X Y WIDTH HEIGHT FULLSCREEN into a new store in DATA.
keep() {
  mkdir -p "$1"
  python3 - "$1/settings.sqlite" "${@:2}" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)")
for key, value in zip(["Window_X", "Window_Y", "Window_Width", "Window_Height", "Window_Fullscreen"], sys.argv[2:]):
    db.execute("INSERT OR REPLACE INTO settings VALUES(?, 1, ?)", (key, int(value)))
db.commit()
PY
}

# The kept window keys of DATA, "X Y WIDTH HEIGHT FULLSCREEN" ("none" when there are none).
kept() {
  python3 - "$1/settings.sqlite" <<'PY'
import sqlite3, sys
rows = dict(sqlite3.connect(sys.argv[1]).execute("SELECT key, value FROM settings WHERE key LIKE 'Window_%'"))
keys = ["Window_X", "Window_Y", "Window_Width", "Window_Height", "Window_Fullscreen"]
print(" ".join(str(rows[k]) for k in keys) if all(k in rows for k in keys) else "none")
PY
}

window() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" "$florbin" --data-dir "$1" \
    --clock "2026-12-22 10:00:00" --seed 7 --replay "$work/quit.replay" > "$work/out.txt" 2>&1 ||
    { cat "$work/out.txt" >&2; echo "window place: florbin failed" >&2; failed=$((failed + 1)); }
}

check() {
  local what="$1" data="$2" want="$3" got
  got="$(kept "$data")"
  if [ "$got" != "$want" ]; then
    echo "window place: $what: kept \"$got\", wanted \"$want\"" >&2
    failed=$((failed + 1))
  fi
}

keep "$work/moved" 50 40 300 500 0
window "$work/moved"
check "a kept place" "$work/moved" "50 40 300 500 0"

keep "$work/gone" 5000 5000 480 800 0
window "$work/gone"
check "a place off the screen" "$work/gone" "272 0 480 768 0"

keep "$work/full" 50 40 300 500 1
window "$work/full"
check "fullscreen" "$work/full" "50 40 300 500 1"

mkdir -p "$work/first"
window "$work/first"
first="$(kept "$work/first")"
[ "$first" != none ] || { echo "window place: a first run kept nothing" >&2; failed=$((failed + 1)); }

mkdir -p "$work/headless"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$florbin" --headless --data-dir "$work/headless" --seconds 0.5 \
  > /dev/null 2>&1
check "a headless run" "$work/headless" "none"

[ "$failed" -eq 0 ] || exit 1
echo "window place: kept and put back (first run: $first)"
