#!/usr/bin/env bash
# Bad input for the florbin program: each case must end with its defined exit status, say what
# is wrong in one line per problem (naming the file), and store or lose nothing.
#   - damaged, truncated, empty and wrong-type resource files of every kind (png, jpg, ttf, mp3):
#     the game runs on (status 0) with one warning per file it could not load, and the files it
#     surely loads must be named (sounds are decoded only where they play: in a window, on a
#     virtual display; a JPEG or an MP3 cut short still decodes, so only its damage is named);
#   - a damaged settings database (kept aside byte for byte, status 0) and one with wrong value
#     types under the game's keys (read as defaults, status 0);
#   - a read-only data folder and a full disk while writing settings (values kept in memory for
#     the run, the store left as it was, status 0) and while writing a screenshot (status 1, no
#     file left);
#   - replay files with absurd values, huge lines, binary bytes or no end (status 2, one line,
#     nothing run or stored);
#   - a FIFO or a device where a resource, the replay or the settings store should be: never
#     opened (a FIFO would block the program for good), said in one line naming it.
# The damage is the same on every run (bytes drawn from a generator seeded by the file's name),
# and the script runs as any user with any TMPDIR, root included.
# Usage: bad_input.sh FLORBIN RESOURCES
set -uo pipefail

florbin="$1"
resources="$(cd "$2" && pwd)"
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"
work="$(mktemp -d)"
trap 'stop_virtual_display; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen TZ=UTC
failures=0
cases=0

fail() {
  echo "bad_input: FAILED: $*"
  failures=$((failures + 1))
}

# Runs florbin with the given arguments; sets $status and $err (standard error). A run that
# blocks is ended after a guard far past any run's time (status 124, said so) rather than
# holding the test for good.
run_limit=${BAD_INPUT_RUN_LIMIT:-120}  # seconds; BAD_INPUT_RUN_LIMIT sets another
run() {
  err="$(timeout -k 5 "$run_limit" "$florbin" "$@" 2>&1 >/dev/null)"
  status=$?
  [ "$status" -ne 124 ] || err="$err (the run did not end within $run_limit s of wall time: a hang)"
}

# Every line of $err is one of the program's own one-line messages (or the hint after a refused
# command line, or libpng's own note on a damaged picture), and no sanitizer spoke.
messages_are_lines() {
  if grep -qE 'AddressSanitizer|LeakSanitizer|runtime error:' <<<"$err"; then return 1; fi
  [ -z "$err" ] || ! grep -qvE '^florbin: |^Run "florbin --help"|^libpng (error|warning): ' <<<"$err"
}

expect() {  # expect NAME STATUS [PATTERN]: the status, one-line messages, and a line matching
  local name="$1" want="$2" pattern="${3:-}"
  cases=$((cases + 1))
  if [ "$status" -ne "$want" ]; then fail "$name: status $status, expected $want: $err"; return; fi
  if ! messages_are_lines; then fail "$name: not one-line messages: $err"; return; fi
  if [ -n "$pattern" ] && ! grep -qE -- "$pattern" <<<"$err"; then fail "$name: no line matching '$pattern': $err"; fi
}

store_dump() {  # the rows of a settings store, or "none"
  python3 - "$1" <<'EOF'
import sqlite3, sys, os
path = sys.argv[1]
if not os.path.exists(path):
    print("none"); sys.exit()
db = sqlite3.connect(path)
for row in db.execute("SELECT key, type, value FROM settings ORDER BY key"):
    print(row)
EOF
}

common=(--headless --size 320x480 --clock "2026-12-22 10:00:00" --seed 7)

# A short session in the room that makes it draw, speak and sound: taps on the face, an ear, the
# top bar and the diary, then the diary itself.
session="$work/session.replay"
cat >"$session" <<'EOF'
0.5 down 160 162
0.53 up 160 162
1.2 down 160 162
1.23 up 160 162
1.6 down 100 230
1.65 up 100 230
2.0 quit
EOF

# ---- resource files of every kind ----
damage_files() {  # damage_files MODE KIND FOLDER: every KIND file under FOLDER, the same way every run
  python3 - "$@" <<'EOF'
import os, random, sys
mode, kind, root = sys.argv[1:4]
for folder, _, names in os.walk(root):
    for name in sorted(n for n in names if n.endswith("." + kind)):
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            data = f.read()
        if mode == "damaged":  # as many bytes, from a generator seeded by the file's name
            data = random.Random(os.path.relpath(path, root)).randbytes(len(data))
        elif mode == "truncated":
            data = data[:len(data) // 3]
        elif mode == "empty":
            data = b""
        else:
            data = b"GIF89a not really a picture, a font or a sound\n"
        with open(path + ".new", "wb") as f:
            f.write(data)
        os.replace(path + ".new", path)
EOF
}

# The warning each damage must give: a file of the kind that the room surely loads in the
# session. A JPEG or an MP3 cut short still decodes (the picture's missing end drawn grey, the
# sound shorter), so a truncated one needs no warning, and gets none.
required_warning() {  # required_warning KIND MODE
  case "$1/$2" in
    jpg/truncated | mp3/truncated) ;;
    png/*) echo 'image "livingroom/sofa\.png" cannot be loaded' ;;
    jpg/*) echo 'image "bg/bg_home\.jpg" cannot be loaded' ;;
    ttf/*) echo 'font "fonts/Handlee-Regular\.ttf" cannot be loaded' ;;
    mp3/*) echo 'sound file "[^"]*/sounds/punch_pain_[0-9]+\.mp3" cannot be decoded' ;;
  esac
}

resource_cases() {  # resource_cases KIND: every damage of every file of that kind
  local kind="$1" mode res data before after scene required window=()
  # Sounds are decoded only where they play: a headless run is silent, a window plays them.
  if [ "$kind" = mp3 ]; then
    mkdir -p "$work/display-$kind"
    start_virtual_display "$work/display-$kind" -screen 0 640x960x24 || fail "mp3: no virtual display"
    # On X alone, with a runtime folder of its own: no other display system is tried (Wayland's
    # library would complain of a missing XDG_RUNTIME_DIR).
    mkdir -m 700 "$work/runtime-$kind"
    window=(env SDL_VIDEODRIVER=x11 DISPLAY="${VIRTUAL_DISPLAY:-:none}" XDG_RUNTIME_DIR="$work/runtime-$kind")
  fi
  for mode in damaged truncated empty wrongtype; do
    res="$work/res-$kind-$mode"
    mkdir -p "$res" && cp -r "$resources/320x480" "$res/"
    damage_files "$mode" "$kind" "$res"
    data="$work/data-$kind-$mode"
    "$florbin" "${common[@]}" --seconds 0.1 --data-dir "$data" --resources "$resources" 2>/dev/null  # a store to keep
    before="$(store_dump "$data/settings.sqlite")"
    for scene in home; do  # the room loads pictures, fonts (its labels) and sounds (the taps)
      if [ ${#window[@]} -gt 0 ]; then  # the same run in a window: every option but --headless
        err="$(timeout -k 5 "$run_limit" "${window[@]}" "$florbin" "${common[@]:1}" --scene "$scene" --replay "$session" \
          --data-dir "$data" --resources "$res" 2>&1 >/dev/null)"
        status=$?
      else
        run "${common[@]}" --scene "$scene" --replay "$session" --data-dir "$data" --resources "$res"
      fi
      required="$(required_warning "$kind" "$mode")"
      expect "$mode $kind files ($scene)" 0 "$required"
      if [ -z "$required" ] && grep -v '^libpng' <<<"$err" | grep -q .; then
        fail "$mode $kind ($scene): a file that still decodes was warned about: $err"
      fi
      if grep -v '^libpng' <<<"$err" | grep -qvE "^$|\"[^\"]+\.$kind\""; then
        fail "$mode $kind ($scene): a line names no $kind file: $err"
      fi
    done
    after="$(store_dump "$data/settings.sqlite")"
    grep -q "Tibos_LastStartAt" <<<"$after" || fail "$mode $kind: the store lost the room's start"
    [ "$(grep -c . <<<"$after")" -ge "$(grep -c . <<<"$before")" ] || fail "$mode $kind: the store lost rows"
    rm -rf "$res"
  done
  stop_virtual_display
  echo "cases $cases failures $failures"
}

# The four kinds side by side; each reports its counts on its last line.
for kind in png jpg ttf mp3; do resource_cases "$kind" >"$work/kind-$kind.log" 2>&1 & done
wait
for kind in png jpg ttf mp3; do
  grep 'FAILED' "$work/kind-$kind.log"
  read -r _ c _ f < <(tail -n1 "$work/kind-$kind.log")
  cases=$((cases + c))
  failures=$((failures + f))
done

# ---- the settings store ----
data="$work/damaged-store"
mkdir -p "$data"
python3 -c 'import random, sys; sys.stdout.buffer.write(random.Random("damaged store").randbytes(8192))' \
  >"$data/settings.sqlite"
cp "$data/settings.sqlite" "$work/damaged-copy"
run "${common[@]}" --seconds 0.5 --data-dir "$data" --resources "$resources"
expect "damaged settings database" 0 'is damaged; kept aside as'
cmp -s "$data/settings.sqlite.damaged-1" "$work/damaged-copy" || fail "damaged store: not kept aside byte for byte"

data="$work/wrong-types"
"$florbin" "${common[@]}" --seconds 0.2 --data-dir "$data" --resources "$resources" 2>/dev/null
python3 - "$data/settings.sqlite" <<'EOF'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = [("soundOn", 0, "yes"), ("backgroundMusicOn", 2, 0.5), ("Tibos_LastStartAt", 2, "abc"),
        ("TouchMe_PlayingCounter", 1, 1e300), ("TouchMe_BestResult_GotPoint", 2, float("inf")),
        ("SwipeMe_BestResult_GotPoint", 0, None), ("Tibos_Diary_2026_12_21", 2, float("-inf")),
        ("Tibos_Diary_2026_12_20", 2, None), ("Tibos_Diary_2026_12_19", 1, b"\x00\x01")]
db.executemany("INSERT OR REPLACE INTO settings(key, type, value) VALUES(?, ?, ?)", rows)
db.commit()
EOF
# Every scene that reads the game's keys as it starts: the room, the diary and each game's
# result, as the program lists them (a new game's result is among them without a word here).
reading_scenes="$("$florbin" --list-scenes | awk '$2 == "room" || $2 == "diary" || $2 == "result" { print $1 }')"
[ -n "$reading_scenes" ] || fail "florbin --list-scenes names no room, diary or result scene"
for scene in $reading_scenes; do
  run "${common[@]}" --scene "$scene" --replay "$session" --data-dir "$data" --resources "$resources"
  expect "wrong value types under the game's keys ($scene)" 0
done

# A read-only data folder. A superuser runs the program without the powers that let it write
# anyway (it stays the owner of every file, so it still reaches them under any TMPDIR).
data="$work/read-only"
"$florbin" "${common[@]}" --seconds 0.2 --data-dir "$data" --resources "$resources" 2>/dev/null
before="$(store_dump "$data/settings.sqlite")"
sum="$(md5sum <"$data/settings.sqlite")"
chmod 555 "$data"
chmod 444 "$data/settings.sqlite"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search,-fowner)
err="$("${as_user[@]}" "$florbin" "${common[@]}" --scene statistic --replay "$session" --data-dir "$data" \
  --resources "$resources" 2>&1 >/dev/null)"
status=$?
expect "read-only data folder" 0 'values are kept in memory for this run'
[ "$(md5sum <"$data/settings.sqlite")" = "$sum" ] || fail "read-only data folder: the store changed"
chmod 755 "$data"

# A full disk while writing settings and while writing a screenshot. A file-size limit stands in
# for the full disk (even for a superuser); the signal it raises is ignored, as on a full disk.
data="$work/full-disk"
"$florbin" "${common[@]}" --seconds 0.2 --data-dir "$data" --resources "$resources" 2>/dev/null
sum="$(md5sum <"$data/settings.sqlite")"
err="$(bash -c 'trap "" XFSZ; ulimit -f 1; exec "$@"' _ "$florbin" "${common[@]}" --scene statistic --replay "$session" \
  --data-dir "$data" --resources "$resources" 2>&1 >/dev/null)"
status=$?
expect "full disk while writing settings" 0 'cannot be written .*values are kept in memory for this run'
[ "$(md5sum <"$data/settings.sqlite")" = "$sum" ] || fail "full disk: the store changed"
shots="$work/shots"
mkdir -p "$shots"
printf '0.5 shot %s/room.png\n1 quit\n' "$shots" >"$work/shot.replay"
err="$(bash -c 'trap "" XFSZ; ulimit -f 8; exec "$@"' _ "$florbin" "${common[@]}" --replay "$work/shot.replay" \
  --data-dir "$data" --resources "$resources" 2>&1 >/dev/null)"
status=$?
expect "full disk while writing a screenshot" 1 'room.png'
[ -z "$(ls -A "$shots")" ] || fail "full disk screenshot: left $(ls "$shots")"

# ---- replay files ----
bad_replay() {  # bad_replay NAME PATTERN < script
  local file="$work/bad.replay" data="$work/replay-data"
  cat >"$file"
  rm -rf "$data"
  run "${common[@]}" --replay "$file" --data-dir "$data" --resources "$resources"
  expect "replay: $1" 2 "$2"
  [ "$(grep -c . <<<"$err")" -le 2 ] || fail "replay $1: more than the message and the hint: $err"
  [ ! -e "$data" ] || fail "replay $1: the data folder was made"
}
printf '1e300 quit\n' | bad_replay "time 1e300" 'line 1: the time "1e300"'
printf '0 down 1 1\n100000 up 1 1\n' | bad_replay "time 100000" 'line 2: the time "100000"'
printf 'nan quit\n' | bad_replay "time nan" 'line 1: the time "nan"'
printf 'inf quit\n' | bad_replay "time inf" 'line 1: the time "inf"'
printf -- '-1 quit\n' | bad_replay "negative time" 'line 1: the time "-1"'
printf '0 down 1e309 5\n' | bad_replay "coordinate 1e309" 'line 1: the point "1e309 5"'
printf '0 down 5 1e300\n' | bad_replay "coordinate 1e300" 'line 1: the point "5 1e300"'
{ printf '0 down 1 1\n0.1 up '; head -c 1048576 /dev/zero | tr '\0' '7'; printf ' 1\n'; } |
  bad_replay "1 MB line" 'line 2: the line is longer than 4096 characters'
printf '0 down 1 1\n\x01\xfe\xff\x80 down 1 2\n' | bad_replay "binary bytes" 'line 2: the time "\\x01\\xfe\\xff\\x80"'
printf '0 shot a\0.png\n' | bad_replay "NUL byte" 'line 1: the line holds a NUL byte'
cases=$((cases + 1))
run "${common[@]}" --replay /dev/zero --data-dir "$work/zero-data" --resources "$resources"
[ "$status" -eq 2 ] && grep -q 'it is a character device, not a regular file' <<<"$err" &&
  [ ! -e "$work/zero-data" ] || fail "replay /dev/zero: status $status: $err"

# ---- FIFOs and devices in the place of files ----
mkfifo "$work/script.fifo"
run "${common[@]}" --replay "$work/script.fifo" --data-dir "$work/fifo-data" --resources "$resources"
expect "replay on a FIFO" 2 'script.fifo": it is a FIFO, not a regular file'
[ ! -e "$work/fifo-data" ] || fail "replay on a FIFO: the data folder was made"

data="$work/fifo-store"
mkdir -p "$data"
mkfifo "$data/settings.sqlite"
run "${common[@]}" --seconds 0.5 --data-dir "$data" --resources "$resources"
expect "settings store on a FIFO" 0 'settings.sqlite" cannot be opened \(it is a FIFO, not a regular file\).*kept in memory'
[ -p "$data/settings.sqlite" ] || fail "settings store on a FIFO: the FIFO was replaced"

# The room's pictures as FIFOs, its fonts as devices: passed over, each named once.
res="$work/res-fifo"
mkdir -p "$res"
cp -rs "$resources/320x480" "$res/"
for file in "$res"/320x480/livingroom/*.png; do rm "$file" && mkfifo "$file"; done
for file in "$res"/320x480/fonts/*.ttf; do ln -sf /dev/zero "$file"; done
run "${common[@]}" --replay "$session" --data-dir "$work/fifo-res-data" --resources "$res"
expect "resources as FIFOs and devices" 0 'livingroom/[^"]*\.png" is a FIFO, not a regular file'
grep -q 'fonts/[^"]*\.ttf" is a character device, not a regular file' <<<"$err" ||
  fail "resources as devices: no line names a font: $err"

echo "bad_input: $cases cases, $failures failed"
[ "$failures" -eq 0 ]
