#!/usr/bin/env python3
"""Crash safety: kills `florbin` with SIGKILL while it writes settings, restarts it, and checks the store.

Each run starts the program headless on the same data folder, in a scene that writes settings
(the diary, whose scale stores the day's mood at every tap; every mini-game's result scene,
which stores its play counter, total and best result; the room, which stores its start; the
scenes of those kinds that `florbin --list-scenes` names) with random taps on the screen. A run
has no end of its own: its script's last event comes a day of virtual time later. The kill comes
at a point of the run's own progress, read from its trace as the program writes it: right after
its k-th committed value ("set <key> <value>") or at the first event past a moment of virtual
time, whichever comes first (both drawn from the run's seed), so a fast machine and a slow one
kill at the same points. A run that ends before the kill fails; so does one that reaches neither
point within a wall-clock limit (a hang, said as such).

After each kill the store must pass SQLite's integrity check, open in the game without being
taken for damaged, and hold every value traced before the kill. One key may hold a value other
than its last traced one only when that value is the next one the run would have written: the
kill fell between the commit and its trace line. That is proven by playing the run again from
the data folder it started with (the same seed, clock and script play the same way) up to the
commit after the last traced one. A missing key, an older value or any second difference fails.
The whole test fails when fewer values were committed before the kills than there were kills.

Runs are handed out by number (run n goes to worker n mod jobs, each worker on its own data
folder, every run's script and kill point drawn from the seed and its number), so a seed plays
the same runs again.

    tools/crash/crash.py --florbin build/src/desktop/florbin --kills 40       # the short run
    tools/crash/crash.py --kills 1000 --jobs 6                               # the long run
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

# The kinds of scene (as `florbin --list-scenes` names them) that write settings, in the order
# the runs go through them: the diary, every result scene, the room.
WRITING_KINDS = ["diary", "result", "room"]
CLOCK = "2026-12-22 10:00:00"
SIZE = (320, 480)
TAP_SECONDS = 900  # virtual seconds of taps in a run's script, far past its latest kill point
LAST_EVENT_SECONDS = 86000  # the script's last event: the run would go on for a day
POLL_SECONDS = 0.002  # how often a growing trace is read again


def writing_scenes(florbin):
    """The scenes of the writing kinds that the program lists, so a new game's result is killed too."""
    out = subprocess.run([florbin, "--list-scenes"], capture_output=True, text=True)
    listed = [line.split(" ") for line in out.stdout.splitlines()]
    scenes = [name for kind in WRITING_KINDS for name, listed_kind in listed if listed_kind == kind]
    if out.returncode != 0 or not scenes:
        sys.exit("crash: cannot read the scenes from florbin --list-scenes: " + out.stderr.strip())
    return scenes


def taps(rng, width, height, seconds):
    """A script of random taps for `seconds` of virtual time, some on the diary's scale, then one
    harmless event a day later, so that the run has no end of its own."""
    lines, t = [], 0.2
    while t < seconds:
        if rng.random() < 0.6:  # the diary's mood scale runs across the middle of the screen
            x, y = rng.uniform(0.1, 0.9) * width, rng.uniform(0.3, 0.7) * height
        else:
            x, y = rng.uniform(0, width), rng.uniform(0, height)
        lines.append("%.3f down %.1f %.1f" % (t, x, y))
        lines.append("%.3f up %.1f %.1f" % (t + 0.03, x, y))
        t += rng.uniform(0.05, 0.4)
    lines.append("%.3f unmute" % LAST_EVENT_SECONDS)
    return "\n".join(lines) + "\n"


def trace_events(text):
    """The whole lines of a trace as (virtual time, event, fields); a line cut short by the kill is left out."""
    events = []
    for line in text.split("\n")[:-1]:
        parts = line.split(" ")
        try:
            events.append((float(parts[0]), parts[1] if len(parts) > 1 else "", parts[2:]))
        except ValueError:
            raise ValueError("not a trace line: %r" % line)
    return events


def set_lines(events):
    """The committed values of a trace in order, as (key, value text)."""
    return [(fields[0], fields[1]) for _, kind, fields in events if kind == "set" and len(fields) == 2]


def same_value(stored, text):
    if text in ("true", "false"):
        return stored == (1 if text == "true" else 0)
    try:
        return stored is not None and abs(float(stored) - float(text)) <= 1e-6 * max(1.0, abs(float(text)))
    except ValueError:
        return False


def ordinal(n):
    return "%d%s" % (n, "th" if 10 <= n % 100 <= 20 else {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th"))


class KillPoint:
    """Where a run is killed: after its k-th committed value, or at its first event past a moment."""

    def __init__(self, rng, most_sets, latest):
        self.sets = rng.randint(1, most_sets)
        self.seconds = rng.uniform(0.05, latest)

    def reached(self, sets, seconds):
        """'set' or 'time' once the run got there, else None."""
        if sets >= self.sets:
            return "set"
        return "time" if seconds >= self.seconds else None

    def __str__(self):
        return "the %s committed value or %.3f s of virtual time" % (ordinal(self.sets), self.seconds)


class Run:
    """One run of the program on a data folder, its trace followed as it is written."""

    def __init__(self, env, command, trace):
        self.trace = trace
        if os.path.exists(trace):
            os.remove(trace)
        self.err = tempfile.TemporaryFile()
        self.child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=self.err)
        self.text = ""
        self.sets = 0
        self.seconds = 0.0
        self.read_from = None

    def follow(self):
        """Reads what the trace gained since the last call; False once there is nothing new."""
        if self.read_from is None:
            if not os.path.exists(self.trace):
                return False
            self.read_from = open(self.trace)
        more = self.read_from.read()
        if not more:
            return False
        self.text += more
        complete = self.text[:self.text.rfind("\n") + 1]
        events = trace_events(complete)
        self.sets = len(set_lines(events))
        self.seconds = events[-1][0] if events else 0.0
        return True

    def wait_until(self, reached, hang_seconds):
        """Follows the trace until reached(self) says so; 'ended' when the program ended first,
        'hang' when the wall-clock limit passed first, else what reached() returned."""
        deadline = time.monotonic() + hang_seconds
        while True:
            grew = self.follow()
            got = reached(self)
            if got:
                return got
            if self.child.poll() is not None:
                if not self.follow():
                    return reached(self) or "ended"
                continue
            if time.monotonic() > deadline:
                return "hang"
            if not grew:
                time.sleep(POLL_SECONDS)

    def kill(self):
        if self.child.poll() is None:
            self.child.send_signal(signal.SIGKILL)
        self.child.wait()
        while self.follow():
            pass
        if self.read_from:
            self.read_from.close()
        self.err.seek(0)
        err = self.err.read().decode(errors="replace")
        self.err.close()
        return err


def read_store(data):
    """(sound, rows): whether the store passes the integrity check and its rows, key: (type, value)."""
    store = os.path.join(data, "settings.sqlite")
    if not os.path.exists(store):
        return True, {}
    db = sqlite3.connect(store)
    try:
        ok = db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        rows = {k: (t, v) for k, t, v in db.execute("SELECT key, type, value FROM settings")} if ok else {}
    except sqlite3.DatabaseError:
        ok, rows = False, {}
    finally:
        db.close()
    return ok, rows


def as_trace_text(kind, value):
    """A stored value as the trace would write it."""
    return ("true" if value else "false") if kind == 0 else repr(value)


class CrashTest:
    def __init__(self, args, scenes):
        self.args, self.scenes = args, scenes
        self.lock = threading.Lock()
        self.figures = dict(kills=0, by_set=0, by_time=0, values=0, lost=0, corrupt=0, damaged=0, in_flight=0)
        self.problems = []
        self.env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")

    def command(self, number, scene, replay, trace, data):
        return [self.args.florbin, "--headless", "--size", "%dx%d" % SIZE, "--scene", scene, "--replay", replay,
                "--trace", trace, "--data-dir", data, "--seed", str(number), "--clock", CLOCK, "--log-level", "error"]

    def worker(self, worker):
        """Runs worker, worker + jobs, worker + 2 jobs, ... on a data folder of its own."""
        data = tempfile.mkdtemp(prefix="florbin-crash-")
        # Beside the data folder, not inside it: each run starts from the store alone. (A path
        # through the data folder would be gone with it and the script left behind.)
        replay, trace, before = data + ".replay", data + ".trace", data + ".before"
        keep = False
        try:
            expected = {}
            for number in range(worker, self.args.kills, self.args.jobs):
                if self.problems:
                    return
                problem = self.kill_once(number, data, replay, trace, before, expected)
                if problem:
                    self.fail("run %d in %s: %s; data kept in %s (as the run found it in %s)" %
                              (number, self.scene(number), problem, data, before))
                    keep = True
                    return
        finally:
            if not keep:
                shutil.rmtree(data, ignore_errors=True)
                shutil.rmtree(before, ignore_errors=True)
            for f in (replay, trace):
                if os.path.exists(f):
                    os.remove(f)

    def scene(self, number):
        return self.scenes[number % len(self.scenes)]

    def kill_once(self, number, data, replay, trace, before, expected):
        """One run, its kill and the checks; what went wrong, or None. `expected` is what the
        store held before the run, and becomes what it holds after it."""
        scene = self.scene(number)
        rng = random.Random("%d/%d" % (self.args.seed, number))
        with open(replay, "w") as f:
            f.write(taps(rng, SIZE[0], SIZE[1], TAP_SECONDS))
        point = KillPoint(rng, self.args.most_sets, self.args.latest)
        shutil.rmtree(before, ignore_errors=True)
        shutil.copytree(data, before)
        run = Run(self.env, self.command(number, scene, replay, trace, data), trace)
        got = run.wait_until(lambda r: point.reached(r.sets, r.seconds), self.args.hang)
        err = run.kill()
        if got == "ended":
            return "ended by itself (status %s) before the kill at %s: %s" % (run.child.returncode, point, err[-2000:])
        if got == "hang":
            return ("reached neither %s within %.0f s of wall time (%d values, %.3f s traced): a hang, or a machine "
                    "far slower than any this test is meant for" % (point, self.args.hang, run.sets, run.seconds))
        events = trace_events(run.text)
        traced = set_lines(events)
        values = dict(expected, **dict(traced))
        ok, rows = read_store(data)
        lost = [k for k, v in values.items() if not same_value(rows.get(k, (0, None))[1], v)]
        in_flight = False
        if ok and len(lost) == 1 and self.committed_next(number, scene, replay, before, traced, lost[0], rows):
            lost, in_flight = [], True
        # The game's own open must not take the store for damaged.
        opened = subprocess.run([self.args.florbin, "--headless", "--seconds", "0.02", "--scene", "demo",
                                 "--data-dir", data, "--log-level", "warn"],
                                env=self.env, capture_output=True, text=True)
        damaged = "damaged" in opened.stderr
        with self.lock:
            f = self.figures
            f["kills"] += 1
            f["by_" + got] += 1
            f["values"] += len(traced)
            f["lost"] += len(lost)
            f["corrupt"] += not ok
            f["damaged"] += damaged
            f["in_flight"] += in_flight
            if self.args.progress and f["kills"] % self.args.progress == 0:
                print("crash: %d kills" % f["kills"], flush=True)
        if lost or not ok or damaged:
            shown = ["%s (traced %s, stored %s)" % (k, values[k], rows.get(k, (0, "nothing"))[1]) for k in lost]
            return "killed at %s: lost %s, store %s, %s" % (
                point, ", ".join(shown) or "nothing", "sound" if ok else "corrupt",
                "taken for damaged: " + opened.stderr.strip() if damaged else "opened as sound")
        expected.clear()
        expected.update({k: as_trace_text(t, v) for k, (t, v) in rows.items()})
        return None

    def committed_next(self, number, scene, replay, before, traced, key, rows):
        """True when `key` holds the value the run's next commit after its traced ones writes:
        the run played again from the data it started with, up to that commit."""
        if key not in rows:
            return False
        again = tempfile.mkdtemp(prefix="florbin-crash-again-")
        try:
            data = os.path.join(again, "data")
            shutil.copytree(before, data)
            trace = os.path.join(again, "trace")
            run = Run(self.env, self.command(number, scene, replay, trace, data), trace)
            got = run.wait_until(lambda r: r.sets > len(traced), self.args.hang)
            run.kill()
            replayed = set_lines(trace_events(run.text))
            if got is not True or replayed[:len(traced)] != traced:
                self.fail("run %d in %s did not play the same way again (%s): the in-flight write of %s cannot be "
                          "told from a lost one" % (number, scene, got, key))
                return False
            next_key, next_value = replayed[len(traced)]
            return next_key == key and same_value(rows[key][1], next_value)
        finally:
            shutil.rmtree(again, ignore_errors=True)

    def fail(self, text):
        with self.lock:
            self.problems.append(text)
        print("crash: " + text, file=sys.stderr)

    def run(self):
        with concurrent.futures.ThreadPoolExecutor(self.args.jobs) as pool:
            for f in [pool.submit(self.worker, j) for j in range(self.args.jobs)]:
                f.result()
        f = self.figures
        print("crash: %d kills (%d after a committed value, %d at a moment of virtual time), %d values committed "
              "before them, %d lost, %d corruptions, %d stores taken for damaged (%d kills fell between a commit "
              "and its trace line)" % (f["kills"], f["by_set"], f["by_time"], f["values"], f["lost"], f["corrupt"],
                                       f["damaged"], f["in_flight"]))
        if not self.problems and f["values"] < f["kills"]:
            self.fail("only %d values were committed before %d kills: the runs wrote too little to test anything"
                      % (f["values"], f["kills"]))
        return 1 if self.problems or f["kills"] < self.args.kills else 0


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--florbin", default=os.path.join(root, "build", "src", "desktop", "florbin"))
    p.add_argument("--kills", type=int, default=40, help="kills in all (default 40)")
    p.add_argument("--jobs", type=int, default=2, help="data folders killed at the same time (default 2)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--most-sets", type=int, default=12,
                   help="a kill comes after at most this many committed values of its run (default 12)")
    p.add_argument("--latest", type=float, default=60,
                   help="a kill comes at the latest past this many virtual seconds of its run (default 60)")
    p.add_argument("--hang", type=float, default=120,
                   help="wall seconds a run may take to reach its kill point before it counts as hung (default 120)")
    p.add_argument("--progress", type=int, default=0, help="print the count every N kills")
    args = p.parse_args()
    if not os.access(args.florbin, os.X_OK):
        sys.exit("crash: no program at %s (build it first)" % args.florbin)
    if args.kills < 1 or args.jobs < 1 or args.most_sets < 1 or not 0.05 < args.latest < TAP_SECONDS:
        sys.exit("crash: --kills, --jobs and --most-sets must be at least 1, --latest within (0.05, %d)" % TAP_SECONDS)
    sys.exit(CrashTest(args, writing_scenes(args.florbin)).run())


if __name__ == "__main__":
    main()
