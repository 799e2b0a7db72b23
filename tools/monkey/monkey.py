#!/usr/bin/env python3
"""The monkey: random input for `florbin --headless --replay`, in every scene of the game.

Each run starts the program in one scene (the names come from the program itself, so every
scene it knows is covered, the mini-games and their result scenes included) and plays a
seeded script of random gestures: taps, long drags, strokes, quick double downs, presses whose
release is lost, touches off the screen and on its edges, the back key and the game's other keys
(the pause, SpiderDrop's and SwipeMe's moving keys, F1), the window losing the focus, and going
to the background and coming back in the middle of everything. A run that starts in the room ends
with a probe (the back key twice, which closes a rules card and the game chooser, a tap on the
close corner, then taps on the face) that must be answered: a room that no longer answers taps is
locked.

The monkey stops at the first crash, sanitizer report, hang (no frame for 10 s of wall time,
seen by the program's --watchdog), leak, locked room or leak check that failed in its own scan
(a run it did not check), and saves the replay file, the data folder as it was before the run
and the command that reproduces it. At the end it prints its figures: events, runs, scenes,
crashes, reports, hangs, leaks, locks, unchecked runs.

Runs are handed out by number (run n goes to worker n mod jobs, each worker on a data folder of
its own, every run's scene and script drawn from the seed and its number), so a seed plays the
same runs again, whatever the speed of the machine.

    tools/monkey/monkey.py --florbin build-asan/src/desktop/florbin --events 20000 --jobs 2
    tools/monkey/monkey.py --events 1000000 --jobs 6          # the long run, by hand
"""
import argparse
import concurrent.futures
import contextlib
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading

HANG_SECONDS = 10
CLOCK = "2026-12-22 10:00:00"
# The keys of the replay format's "key" line (SDL's names); "Escape" is the back key.
GAME_KEYS = ["Left", "Right", "Up", "Down", "W", "A", "S", "D", "P", "Escape", "F1"]


def scene_names(florbin):
    """Every scene the program lists (`florbin --list-scenes`), in the order of their names."""
    out = subprocess.run([florbin, "--list-scenes"], capture_output=True, text=True)
    names = sorted(line.split(" ")[0] for line in out.stdout.splitlines() if line.strip())
    if out.returncode != 0 or not names:
        sys.exit("monkey: cannot read the scene names from florbin --list-scenes: " + out.stderr.strip())
    return names


class Script:
    """A replay script being written: events at non-decreasing times."""

    def __init__(self, rng, width, height, rate):
        self.rng, self.w, self.h, self.rate = rng, width, height, rate
        self.t = 0.5
        self.lines = []
        self.events = 0

    def wait(self, mean=None):
        self.t += self.rng.expovariate(self.rate if mean is None else 1.0 / mean)

    def add(self, text):
        self.lines.append("%.3f %s" % (self.t, text))
        self.events += 1

    def point(self):
        """Mostly on the screen; one in five on an edge, a corner or off the screen."""
        r = self.rng
        if r.random() < 0.8:
            return r.uniform(0, self.w), r.uniform(0, self.h)
        x = r.choice([0, self.w - 1, self.w, -1, -40, self.w + 40, r.uniform(0, self.w)])
        y = r.choice([0, self.h - 1, self.h, -1, -40, self.h + 40, r.uniform(0, self.h)])
        return x, y

    def touch(self, kind, p):
        self.add("%s %.1f %.1f" % (kind, p[0], p[1]))

    # ---- gestures ----
    def tap(self):
        p = self.point()
        self.touch("down", p)
        self.wait(0.05)
        self.touch("up", p)

    def drag(self, steps_lo=5, steps_hi=30, wiggle=0.0):
        a, b = self.point(), self.point()
        steps = self.rng.randint(steps_lo, steps_hi)
        self.touch("down", a)
        for i in range(1, steps + 1):
            self.wait()
            f = i / steps
            x = a[0] + (b[0] - a[0]) * f + self.rng.uniform(-wiggle, wiggle)
            y = a[1] + (b[1] - a[1]) * f + self.rng.uniform(-wiggle, wiggle)
            self.touch("move", (x, y))
        self.touch("up", b)

    def stroke(self):
        self.drag(4, 16, wiggle=0.08 * self.w)

    def double_down(self):
        p, q = self.point(), self.point()
        self.touch("down", p)
        self.wait(0.02)
        self.touch("down", q)
        self.wait(0.05)
        self.touch("up", q)

    def lost_release(self):
        p = self.point()
        self.touch("down", p)
        if self.rng.random() < 0.5:
            self.wait()
            self.touch("move", self.point())

    def background(self):
        held = self.rng.random() < 0.4
        p = self.point()
        if held:
            self.touch("down", p)
            self.wait()
        self.add("background")
        self.wait(0.5)
        if held and self.rng.random() < 0.5:
            self.touch("move", p)  # a finger that moves while the game is away
        self.add("foreground")
        if held:
            self.wait()
            self.touch("up", p)

    def back(self):
        self.add("back")

    def key(self):
        """One of the keys the desktop hands to the game, now and then held so that it repeats."""
        name = self.rng.choice(GAME_KEYS)
        for _ in range(self.rng.choice((1, 1, 1, 4))):
            self.add("key " + name)
            self.wait(0.03)

    def unfocus(self):
        self.add("unfocus")

    def gesture(self):
        r = self.rng.random()
        for limit, make in ((0.40, self.tap), (0.55, self.drag), (0.68, self.stroke), (0.78, self.double_down),
                            (0.86, self.lost_release), (0.91, self.background), (0.95, self.back),
                            (0.99, self.key), (1.0, self.unfocus)):
            if r < limit:
                make()
                break
        self.wait()

    def probe(self):
        """Input a room that is not locked answers: the back key twice (a rules card left open
        over the chooser closes, then the chooser), a tap on the chooser's close corner, then
        taps on the face.

        They come 15 s after the last random event, when the longest reaction (crying, during
        which taps are not recognised) is over, and keep coming for 14 s."""
        self.t += 15.0
        start = self.t
        for _ in range(2):
            self.add("back")
            self.t += 1.0
        face = (0.5 * self.w, 0.3375 * self.h)
        for p in ((self.w - 0.07 * self.w, 0.05 * self.h), face, face, face, face):
            self.touch("down", p)
            self.t += 0.03
            self.touch("up", p)
            self.t += 3.0
        return start

    def text(self):
        return "\n".join(self.lines) + "\n"


def classify(rc, stderr):
    """What a finished run found, or None."""
    if "LeakSanitizer has encountered a fatal error" in stderr:
        return "checker"  # the leak check failed in its own scan: the run is not checked
    if "LeakSanitizer" in stderr:
        return "leak"
    if "AddressSanitizer" in stderr or "runtime error:" in stderr or "UndefinedBehaviorSanitizer" in stderr:
        return "report"
    if rc == 3 or "(a hang)" in stderr:
        return "hang"
    if rc != 0:
        return "crash"
    return None


def sound_stored_off(data):
    """Whether the data folder's store keeps the sound switched off (the chooser's switch)."""
    path = os.path.join(data, "settings.sqlite")
    if not os.path.exists(path):
        return False
    try:
        with contextlib.closing(sqlite3.connect("file:%s?mode=ro" % path, uri=True)) as db:
            row = db.execute("SELECT value FROM settings WHERE key = 'soundOn'").fetchone()
    except sqlite3.Error:
        return False
    return row is not None and row[0] == 0


def room_locked(trace, probe_start, silent=False):
    """True when the run ended in the room and nothing answered the probe's taps. A room whose
    sound a tap on the chooser's switch turned off (in this run, or `silent` from before it)
    answers the face's taps without a sound, which the trace cannot show: it is not judged."""
    scene = None
    answered = False
    for line in trace.splitlines():
        parts = line.split(" ", 2)
        if len(parts) < 2:
            continue
        t = float(parts[0])
        if parts[1] == "scene":
            scene = parts[2] if len(parts) > 2 else ""
            if t >= probe_start:
                answered = True
        elif t >= probe_start and parts[1] in ("effect", "music", "host"):
            answered = True
        elif parts[1] == "set" and len(parts) > 2 and parts[2].startswith("soundOn "):
            silent = parts[2] == "soundOn false"
    return scene == "Home" and not answered and not silent


class Monkey:
    def __init__(self, args, scenes):
        self.args, self.scenes = args, scenes
        self.lock = threading.Lock()
        self.stop = threading.Event()
        self.figures = {"events": 0, "runs": 0, "crash": 0, "report": 0, "hang": 0, "leak": 0, "locked": 0, "checker": 0}
        self.per_scene = {s: 0 for s in scenes}
        self.width, self.height = (int(v) for v in args.size.split("x"))

    def env(self):
        env = dict(os.environ)
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
        env.setdefault("ASAN_OPTIONS", "halt_on_error=1:abort_on_error=0:detect_leaks=1:exitcode=23:"
                                       "strict_string_checks=1:detect_stack_use_after_return=1")
        env.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1:exitcode=24")
        return env

    def run_one(self, number, worker_dir):
        scene = self.scenes[number % len(self.scenes)]
        rng = random.Random("%d/%d" % (self.args.seed, number))
        script = Script(rng, self.width, self.height, self.args.rate)
        while script.events < self.args.chunk:
            script.gesture()
        probe = script.probe() if scene == "home" else None  # its taps count among the events
        replay = os.path.join(worker_dir, "run.replay")
        trace = os.path.join(worker_dir, "trace.txt")
        data = os.path.join(worker_dir, "data")
        before = os.path.join(worker_dir, "data-before")
        with open(replay, "w") as f:
            f.write("# monkey run %d of seed %d in scene %s\n" % (number, self.args.seed, scene))
            f.write(script.text())
        shutil.rmtree(before, ignore_errors=True)
        if os.path.isdir(data):
            shutil.copytree(data, before)
        command = [self.args.florbin, "--headless", "--size", self.args.size, "--scene", scene, "--replay", replay,
                   "--trace", trace, "--data-dir", data, "--seed", str(number), "--clock", CLOCK,
                   "--watchdog", str(HANG_SECONDS), "--log-level", "error"]
        rc, stderr = self.play(command)
        found = classify(rc, stderr)
        if not found and probe is not None:
            with open(trace) as f:
                if room_locked(f.read(), probe, sound_stored_off(before)):
                    found = "locked"
        with self.lock:
            self.figures["runs"] += 1
            self.figures["events"] += script.events
            self.per_scene[scene] += 1
            if found:
                self.figures[found] += 1
                self.save(found, number, scene, replay, before, command, rc, stderr)
                self.stop.set()
            if self.args.progress and self.figures["runs"] % self.args.progress == 0:
                print("monkey: %d runs, %d events" % (self.figures["runs"], self.figures["events"]), flush=True)

    def play(self, command):
        """Runs florbin once: (status, stderr)."""
        try:
            done = subprocess.run(command, capture_output=True, text=True, errors="replace", env=self.env(),
                                  timeout=self.args.timeout)
            return done.returncode, done.stderr
        except subprocess.TimeoutExpired as e:
            return 3, (e.stderr.decode(errors="replace") if e.stderr else "") + "\n(a hang) outer timeout"

    def save(self, found, number, scene, replay, before, command, rc, stderr):
        out = os.path.join(self.args.out, "%s-run%d-%s" % (found, number, scene))
        os.makedirs(out, exist_ok=True)
        shutil.copy(replay, os.path.join(out, "run.replay"))
        if os.path.isdir(before):
            shutil.copytree(before, os.path.join(out, "data"), dirs_exist_ok=True)
        shown = [c if c != replay else os.path.join(out, "run.replay") for c in command]
        shown = [c if not c.endswith("/data") else os.path.join(out, "data") for c in shown]
        with open(os.path.join(out, "README.txt"), "w") as f:
            f.write("found: %s (exit status %d) in scene %s\nreproduce with:\n  %s\n\nstandard error:\n%s\n" %
                    (found, rc, scene, " ".join("'%s'" % c if " " in c else c for c in shown), stderr))
        print("monkey: %s in run %d (scene %s), saved in %s" % (found, number, scene, out), file=sys.stderr)
        print(stderr[-4000:], file=sys.stderr)

    def worker(self, worker, runs):
        """Runs worker, worker + jobs, worker + 2 jobs, ... on a data folder of its own, so that a
        seed plays the same runs, each on the data the same runs before it left."""
        worker_dir = tempfile.mkdtemp(prefix="florbin-monkey-")
        try:
            for number in range(worker, runs, self.args.jobs):
                if self.stop.is_set():
                    return
                self.run_one(number, worker_dir)
        finally:
            shutil.rmtree(worker_dir, ignore_errors=True)

    def run(self):
        # Every run plays at least --chunk events: this many runs play at least --events.
        runs = -(-self.args.events // self.args.chunk)
        with concurrent.futures.ThreadPoolExecutor(self.args.jobs) as pool:
            futures = [pool.submit(self.worker, j, runs) for j in range(self.args.jobs)]
            for f in futures:
                f.result()
        fig = self.figures
        print("monkey: %d events in %d runs over %d scenes (%s)" %
              (fig["events"], fig["runs"], len(self.scenes),
               ", ".join("%s %d" % (s, n) for s, n in self.per_scene.items())))
        print("monkey: crashes %d, sanitizer reports %d, hangs %d, leaks %d, locked rooms %d, "
              "runs the leak check failed to check %d" %
              (fig["crash"], fig["report"], fig["hang"], fig["leak"], fig["locked"], fig["checker"]))
        missed = [s for s, n in self.per_scene.items() if n == 0]
        if missed:
            print("monkey: scenes never run: " + ", ".join(missed), file=sys.stderr)
        return 1 if self.stop.is_set() or missed else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--florbin", default=os.path.join(root, "build-asan", "src", "desktop", "florbin"),
                   help="the program to attack (default: the sanitizer build's)")
    p.add_argument("--events", type=int, default=20000, help="events in all (default 20000)")
    p.add_argument("--chunk", type=int, default=0,
                   help="events per run (default: the events shared among the scenes, at most 5000)")
    p.add_argument("--rate", type=float, default=150, help="events per virtual second (default 150)")
    p.add_argument("--size", default="320x480", help="screen size (default 320x480)")
    p.add_argument("--jobs", type=int, default=2, help="runs at the same time (default 2)")
    p.add_argument("--seed", type=int, default=1, help="seed of the whole attack (default 1)")
    p.add_argument("--timeout", type=float, default=900, help="wall seconds before a run counts as hung")
    p.add_argument("--out", default="monkey-found", help="folder for what is found (default ./monkey-found)")
    p.add_argument("--progress", type=int, default=0, help="print the figures every N runs")
    p.add_argument("--scene", action="append", help="attack only this scene (may be repeated)")
    args = p.parse_args()
    if not os.access(args.florbin, os.X_OK):
        sys.exit("monkey: no program at %s (build it first)" % args.florbin)
    args.out = os.path.abspath(args.out)
    scenes = scene_names(args.florbin)
    if args.scene:
        unknown = [s for s in args.scene if s not in scenes]
        if unknown:
            sys.exit("monkey: no scene %s; the scenes are: %s" % (", ".join(unknown), ", ".join(scenes)))
        scenes = args.scene
    if args.chunk <= 0:
        args.chunk = max(50, min(5000, -(-args.events // len(scenes))))
    sys.exit(Monkey(args, scenes).run())


if __name__ == "__main__":
    main()
