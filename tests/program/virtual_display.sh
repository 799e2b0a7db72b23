# A virtual X server for the tests that need one, sourced by them:
#   start_virtual_display WORK [Xvfb options...]
# starts Xvfb on a display number it picks itself (so tests running at once never take the same
# one), waits until it takes connections, which is when it writes that number, and sets
# VIRTUAL_DISPLAY (":N") and VIRTUAL_DISPLAY_PID; stop_virtual_display ends it. The only time
# limit is a guard against a server that hangs in its start; it fails and says so.
VIRTUAL_DISPLAY_START_LIMIT=120

start_virtual_display() {
  local work="$1" number=""
  shift
  mkfifo "$work/display-number" || return 1
  # -noreset: the server does not start over when its last client leaves, which would refuse
  # the connection of a run that comes right after another.
  Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$work/display-number" 2>"$work/xvfb.log" &
  VIRTUAL_DISPLAY_PID=$!
  if ! read -r -t "$VIRTUAL_DISPLAY_START_LIMIT" number <"$work/display-number" && [ -z "$number" ]; then
    if kill -0 "$VIRTUAL_DISPLAY_PID" 2>/dev/null; then
      echo "the virtual X server gave no display number within $VIRTUAL_DISPLAY_START_LIMIT s (a hang): $(cat "$work/xvfb.log")" >&2
    else
      echo "the virtual X server did not start: $(cat "$work/xvfb.log")" >&2
    fi
    stop_virtual_display
    return 1
  fi
  VIRTUAL_DISPLAY=":$number"
}

stop_virtual_display() {
  if [ -n "${VIRTUAL_DISPLAY_PID:-}" ]; then
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null
    wait "$VIRTUAL_DISPLAY_PID" 2>/dev/null
    VIRTUAL_DISPLAY_PID=""
  fi
  return 0
}
