#!/usr/bin/python3
"""Checks a replay's "# expect: EVENT" lines against the trace of its run.

    tools/replay/expect_lines.py REPLAY TRACE

An expected event is met by a trace line whose event (the line after its time) is the whole
expected text, and whose time is at or after the replay's first input (its first event line
that is not a `shot`): so "set SwipeMe_BestResult_GotPoint 170" is not met by a value of 1700,
and what the game does by itself at the start does not pass for what the input made it do.
A `*` in the expected text stands for any run of characters (none included), for a choice the
game draws at random: "effect sounds/punch_pain_*.mp3". A replay with expect lines and no input
fails, as there is nothing its expect lines could follow. Prints each unmet line (with the
events of the same kind that did turn up, for a hint) and exits with 1 when one is unmet.
"""

import re
import sys
from pathlib import Path

EXPECT = re.compile(r"^#\s*expect:\s*(.*?)\s*$")


def expected_events(replay_text):
    """The texts of the replay's expect lines, in order."""
    return [m.group(1) for m in map(EXPECT.match, replay_text.splitlines()) if m]


def first_input(replay_text):
    """The time of the replay's first event line other than a shot, or None."""
    for line in replay_text.splitlines():
        words = line.split()
        if not words or words[0].startswith("#") or len(words) < 2:
            continue
        if words[1] != "shot":
            return float(words[0])
    return None


def trace_events(trace_text):
    """(time, event) of every trace line."""
    events = []
    for line in trace_text.splitlines():
        time, _, event = line.partition(" ")
        if event:
            events.append((float(time), event))
    return events


def pattern(expected):
    """The expected text as a whole-event pattern, `*` standing for any run of characters."""
    return re.compile("".join(".*" if part == "*" else re.escape(part) for part in re.split(r"(\*)", expected)) + r"\Z")


def met(expected, events, since):
    """The time of the first event matching the whole expected text at or after `since`, or None."""
    whole = pattern(expected)
    # The trace writes times with three decimals; an input at 1.0083 s is met by "1.008 ...".
    since = int(since * 1000) / 1000
    return next((time for time, event in events if time >= since and whole.match(event)), None)


def hint(expected, events, since):
    """What the trace shows of the expected event's kind (its first two words), or why it missed."""
    whole = pattern(expected)
    before = [time for time, event in events if whole.match(event) and time < since]
    if before:
        return f"it shows at {before[0]:.3f} s only, before the first input at {since:g} s"
    kind = expected.split()[:2]
    alike = sorted({event for _, event in events if event.split()[:2] == kind})
    if alike:
        return "the trace shows " + ", ".join(f'"{event}"' for event in alike[:4]) + (" ..." if len(alike) > 4 else "")
    return ""


def unmet(replay_text, trace_text):
    """The unmet expect lines as messages (empty when every one is met)."""
    expected = expected_events(replay_text)
    if not expected:
        return []
    since = first_input(replay_text)
    if since is None:
        return ["it has expect lines but no input line for them to follow"]
    events = trace_events(trace_text)
    messages = []
    for text in expected:
        if met(text, events, since) is None:
            why = hint(text, events, since)
            messages.append(f'the trace never shows "{text}" after the first input' + (f" ({why})" if why else ""))
    return messages


def main():
    if len(sys.argv) != 3:
        print("usage: tools/replay/expect_lines.py REPLAY TRACE", file=sys.stderr)
        return 2
    replay, trace = Path(sys.argv[1]), Path(sys.argv[2])
    messages = unmet(replay.read_text(), trace.read_text())
    name = replay.stem
    for message in messages:
        print(f"replay {name}: {message}", file=sys.stderr)
    return 1 if messages else 0


if __name__ == "__main__":
    sys.exit(main())
