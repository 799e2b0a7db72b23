#!/usr/bin/env python3
"""Crash safety: kills `florbin` with SIGKILL at random moments while it writes settings, restarts
it, and checks the store.

Each run starts the program headless on the same data folder, in a scene that writes settings
(the diary, whose scale stores the day's mood at every tap; every mini-game's result scene,
which stores its play counter, total and best result; the room, which stores its start; the
scenes of those kinds that `florbin --list-scenes` names) with
random taps on the screen, and kills it after a random time. The trace names every value once
it is committed ("set <key> <value>"). After each kill the store must pass SQLite's integrity
check, open in the game without being taken for damaged, and hold every value traced before
the kill (a write that was committed but not yet traced when the kill came may stand in for
the last traced value of its one key).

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


def writing_scenes(florbin):
    """The scenes of the writing kinds that the program lists, so a new game's result is killed too."""
    out = subprocess.run([florbin, "--list-scenes"], capture_output=True, text=True)
    listed = [line.split(" ") for line in out.stdout.splitlines()]
    scenes = [name for kind in WRITING_KINDS for name, listed_kind in listed if listed_kind == kind]
    if out.returncode != 0 or not scenes:
        sys.exit("crash: cannot read the scenes from florbin --list-scenes: " + out.stderr.strip())
    return scenes


def taps(rng, width, height, seconds):
    """A script of random taps for `seconds` of virtual time, some on the diary's scale."""
    lines, t = [], 0.2
    while t < seconds:
        if rng.random() < 0.6:  # the diary's mood scale runs across the middle of the screen
            x, y = rng.uniform(0.1, 0.9) * width, rng.uniform(0.3, 0.7) * height
        else:
            x, y = rng.uniform(0, width), rng.uniform(0, height)
        lines.append("%.3f down %.1f %.1f" % (t, x, y))
        lines.append("%.3f up %.1f %.1f" % (t + 0.03, x, y))
        t += rng.uniform(0.05, 0.4)
    return "\n".join(lines) + "\n"


def traced_values(trace_text):
    """The last committed value of each key, in trace order."""
    values = {}
    for line in trace_text.splitlines():
        parts = line.split(" ")
        if len(parts) == 4 and parts[1] == "set":
            values[parts[2]] = parts[3]
    return values


def same_value(stored, text):
    if text in ("true", "false"):
        return stored == (1 if text == "true" else 0)
    try:
        return stored is not None and abs(float(stored) - float(text)) <= 1e-6 * max(1.0, abs(float(text)))
    except ValueError:
        return False


class CrashTest:
    def __init__(self, args, scenes):
        self.args, self.scenes = args, scenes
        self.lock = threading.Lock()
        self.kills = self.lost = self.corrupt = self.damaged = self.values = self.started = self.in_flight = 0
        self.problems = []

    def check(self, data, expected):
        """Integrity, the game's own open, and every expected value; returns (lost, corrupt)."""
        store = os.path.join(data, "settings.sqlite")
        if not os.path.exists(store):
            return (list(expected), 0)
        db = sqlite3.connect(store)
        try:
            ok = db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
            rows = dict(db.execute("SELECT key, value FROM settings").fetchall()) if ok else {}
        except sqlite3.DatabaseError:
            ok, rows = False, {}
        finally:
            db.close()
        if not ok:
            return (0, 1)
        lost = [k for k, v in expected.items() if not same_value(rows.get(k), v)]
        return (lost, 0)

    def worker(self, worker):
        rng = random.Random("%d/%d" % (self.args.seed, worker))
        data = tempfile.mkdtemp(prefix="florbin-crash-")
        # Beside the data folder, not inside it: each run starts from the store alone. (A path
        # through the data folder would be gone with it and the script left behind.)
        replay = data + ".replay"
        trace = data + ".trace"
        expected = {}
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
        try:
            while True:
                with self.lock:
                    if self.started >= self.args.kills or self.problems:
                        return
                    self.started += 1
                    number = self.started
                scene = self.scenes[number % len(self.scenes)]
                with open(replay, "w") as f:
                    f.write(taps(rng, 320, 480, 120))
                command = [self.args.florbin, "--headless", "--size", "320x480", "--scene", scene, "--replay", replay,
                           "--trace", trace, "--data-dir", data, "--seed", str(number), "--log-level", "error"]
                child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                time.sleep(rng.uniform(0.05, self.args.longest))
                child.send_signal(signal.SIGKILL)
                _, err = child.communicate()
                if child.returncode != -signal.SIGKILL:
                    self.fail("run %d in %s ended by itself (status %s) before the kill: %s" %
                              (number, scene, child.returncode, err.decode(errors="replace")[-2000:]))
                    return
                with open(trace) as f:
                    values = traced_values(f.read())
                lost, corrupt = self.check(data, dict(expected, **values))
                # The kill may fall between a write's commit and its trace line: that one key may
                # hold a newer value than its last traced one.
                in_flight = 0
                if len(lost) == 1:
                    lost, in_flight = [], 1
                # The game's own open must not take the store for damaged.
                opened = subprocess.run([self.args.florbin, "--headless", "--seconds", "0.02", "--scene", "demo",
                                         "--data-dir", data, "--log-level", "warn"],
                                        env=env, capture_output=True, text=True)
                damaged = "damaged" in opened.stderr
                with self.lock:
                    self.kills += 1
                    self.values += len(values)
                    self.lost += len(lost)
                    self.corrupt += corrupt
                    self.damaged += damaged
                    self.in_flight += in_flight
                if lost or corrupt or damaged:
                    self.fail("run %d in %s: lost %s, corrupt %d, damaged %s; data kept in %s" %
                              (number, scene, lost, corrupt, damaged, data))
                    data = None
                    return
                expected.update(self.read_back(data))
                if self.args.progress and self.kills % self.args.progress == 0:
                    print("crash: %d kills" % self.kills, flush=True)
        finally:
            if data:
                shutil.rmtree(data, ignore_errors=True)
            for f in (replay, trace):
                if os.path.exists(f):
                    os.remove(f)

    def read_back(self, data):
        """What the store holds now is what the next run must keep (as text the trace would write)."""
        db = sqlite3.connect(os.path.join(data, "settings.sqlite"))
        try:
            rows = db.execute("SELECT key, type, value FROM settings").fetchall()
        finally:
            db.close()
        out = {}
        for key, kind, value in rows:
            out[key] = ("true" if value else "false") if kind == 0 else repr(value)
        return out

    def fail(self, text):
        with self.lock:
            self.problems.append(text)
        print("crash: " + text, file=sys.stderr)

    def run(self):
        with concurrent.futures.ThreadPoolExecutor(self.args.jobs) as pool:
            for f in [pool.submit(self.worker, j) for j in range(self.args.jobs)]:
                f.result()
        print("crash: %d kills, %d values committed before them, %d lost, %d corruptions, %d stores taken for "
              "damaged (%d kills fell between a commit and its trace line)"
              % (self.kills, self.values, self.lost, self.corrupt, self.damaged, self.in_flight))
        return 1 if self.problems or self.kills < self.args.kills else 0


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--florbin", default=os.path.join(root, "build", "src", "desktop", "florbin"))
    p.add_argument("--kills", type=int, default=40, help="kills in all (default 40)")
    p.add_argument("--jobs", type=int, default=2, help="data folders killed at the same time (default 2)")
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--longest", type=float, default=1.5, help="longest wall time before a kill (default 1.5 s)")
    p.add_argument("--progress", type=int, default=0, help="print the count every N kills")
    args = p.parse_args()
    if not os.access(args.florbin, os.X_OK):
        sys.exit("crash: no program at %s (build it first)" % args.florbin)
    sys.exit(CrashTest(args, writing_scenes(args.florbin)).run())


if __name__ == "__main__":
    main()
