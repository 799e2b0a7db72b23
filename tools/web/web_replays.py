#!/usr/bin/python3
"""Plays replays in headless Chromium through the web build and compares them with the desktop.

    tools/web/web_replays.py --site SITE --native BUILD --out DIR [--jobs N] [REPLAY ...]
    tools/web/web_replays.py --site SITE --native BUILD --out DIR --measure SECONDS

For each replay (default: every one under replays/, the reference pictures' folder aside) a data
folder is prepared as its header asks (a first start, a month of moods, the rules cards seen)
with the desktop build's own programs, then the replay is played twice from a copy of it: by the
desktop program headless (DIR/native/NAME/) and by the page of SITE in headless Chromium, served
on 127.0.0.1 (DIR/web/NAME/: the page posts its shots and trace back). Both sides draw only the
frames their shots read (florbin --shots-only: the same pictures and trace, in a fraction of the
time); --every-frame draws every frame on both. The two traces must be
byte-identical, except for the data folder's own name where a line carries it; the screenshots
must be within the browser's tolerance (tools/web/web_shots.py: 8 a channel, in at most 0.1% of
the pixels on shapes' edges, which SwiftShader samples otherwise than Mesa, and 0.05% elsewhere).
Prints one line per replay and "N passed, N failed" at the end; the exit status is 0 when all
passed. Chromium is found on PATH (or named by FLORBIN_CHROMIUM). With --measure it reports the page's
budgets instead: the .wasm's size gzipped, what a page of each screen class fetches, the first
frame's time and the frame rate of the game played by real time.
"""

import argparse
import base64
import http.server
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PAGE_LIMIT_S = 300  # a page that posts nothing back in this long has hung


def header(text, key, default=""):
    found = re.search(rf"^# *{re.escape(key)}: *(.*)$", text, re.M)
    return found.group(1).strip() if found else default


def replay_options(replay, every_frame=False):
    """The options a replay is played with and how its data folder is prepared (as scripts/replay.sh)."""
    text = replay.read_text()
    scene = header(text, "scene")
    if not scene:
        found = re.search(r"^#.*--scene ([a-z_]*)", text, re.M)
        scene = found.group(1) if found else ""
    common = ["--headless", "--size", header(text, "size", "480x800"), "--seed", header(text, "seed", "7"),
              "--lang", header(text, "lang", "en")]
    run = common + ["--clock", header(text, "clock", "2026-12-22 10:00:00")]
    if not every_frame:
        run.append("--shots-only")
    if scene:
        run += ["--scene", scene]
    prepare = header(text, "prepare") or ("diary-month" if replay.stem == "diary_tour" else "")
    return common, run, header(text, "first-start"), prepare, header(text, "how-to-play"), text


def prepare_data(native, replay, data, every_frame):
    common, run, first, prepare, how_to_play, text = replay_options(replay, every_frame)
    florbin = native / "src/desktop/florbin"
    quiet = {"stdout": subprocess.DEVNULL, "check": True}
    if first:
        subprocess.run([florbin, *common, "--data-dir", data, "--clock", first, "--seconds", "1"], **quiet)
    if prepare == "diary-month":
        clock = header(text, "clock", "2026-12-22 10:00:00").split(" ")[0]
        subprocess.run([native / "tools/diary/diary_month", data, clock], **quiet)
    if how_to_play == "seen":
        subprocess.run([native / "tools/how_to_play/how_to_play_seen", data], **quiet)
    return run


class Runs:
    """What the page of each run is told, visit by visit, and what it posts back, by run number."""

    def __init__(self):
        self.visits, self.served, self.files, self.results, self.logs = {}, {}, {}, {}, {}
        self.done = {}
        self.lock = threading.Lock()

    def add(self, number, visits, files):
        with self.lock:
            self.visits[number], self.served[number], self.files[number] = visits, 0, files
            self.results[number] = {}
            self.done[number] = threading.Event()

    def next_visit(self, number):
        """The job of the run's next page load (the last one again if the page loads once more)."""
        with self.lock:
            visits = self.visits[number]
            visit = visits[min(self.served[number], len(visits) - 1)]
            self.served[number] += 1
            return visit

    def posted(self, number, result):
        """A visit's result; the run is done after its last visit, or a failed one."""
        with self.lock:
            visit = result.get("visit", 0)
            self.results[number][visit] = result
            if result.get("status") != 0 or visit == len(self.visits[number]) - 1:
                self.done[number].set()


def make_handler(site, runs):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=str(site), **kwargs)

        def log_message(self, *args):
            pass

        def send_bytes(self, body, kind):
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def run_of(self):
            found = re.search(r"[?&]run=(?:%2F|/)run(?:%2F|/)(\d+)", self.headers.get("Referer", ""))
            return int(found.group(1)) if found else None

        def do_GET(self):
            found = re.match(r"^/run/(\d+)(?:/(.*))?$", self.path)
            if not found:
                return super().do_GET()
            number, name = int(found.group(1)), found.group(2)
            if name is None:
                return self.send_bytes(json.dumps(runs.next_visit(number)).encode(), "application/json")
            path = runs.files[number].get(name)
            if path is None:
                return self.send_error(404)
            self.send_bytes(Path(path).read_bytes(), "application/octet-stream")

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            number = self.run_of()
            self.send_bytes(b"", "text/plain")
            if number is None:
                return
            with runs.lock:
                if self.path == "/log":
                    runs.logs.setdefault(number, []).append(body.decode(errors="replace"))
            if self.path == "/result":
                runs.posted(number, json.loads(body))

    return Handler


def chromium():
    found = os.environ.get("FLORBIN_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        sys.exit("web_replays: no chromium on PATH (scripts/setup.sh web installs Debian's)")
    return found


def play_in_browser(port, number, size, profile):
    width, height = size.split("x")
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-quic", "--enable-unsafe-swiftshader",
             "--use-angle=swiftshader", f"--user-data-dir={profile}", f"--window-size={width},{height}",
             "--remote-debugging-port=0",
             # (a container's /dev/shm is often too small for the browser's shared memory)
             "--disable-dev-shm-usage"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses to start as root without it
    url = f"http://127.0.0.1:{port}/index.html?test=1&run=/run/{number}&size={size}"
    # In a process group of its own, so that its helpers end with it.
    browser = subprocess.Popen([chromium(), *flags, url], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    BROWSERS.add(browser)
    return browser


BROWSERS = set()  # those still running, closed however the run ends


def close_browsers(*_):
    for browser in list(BROWSERS):
        close_browser(browser)
    os._exit(1)  # at once: the pages' workers would wait for their pages' results


def close_browser(browser):
    try:
        os.killpg(browser.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    browser.wait()
    BROWSERS.discard(browser)


def same_trace(native, web, native_data, web_data):
    """Whether the traces are the same, the data folder's own name aside."""
    a = native.read_text(errors="replace").replace(str(native_data), "DATA")
    b = web.read_text(errors="replace").replace(web_data, "DATA")
    return a == b


def play_native(args, run, replay, data, out):
    """The replay played by the desktop program headless; None, or why it failed."""
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    native = subprocess.run([args.native / "src/desktop/florbin", *run, "--data-dir", data, "--replay", replay,
                             "--trace", out / "trace.txt"], cwd=out, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    return None if native.returncode == 0 else f"FAILED on the desktop ({native.stderr.strip()[-200:]})"


def play_in_page(runs, port, number, size, profile, visits, files):
    """The run's visits played by one page in a fresh browser: their results, or None if it hung."""
    runs.add(number, visits, files)
    browser = play_in_browser(port, number, size, profile)
    try:
        arrived = runs.done[number].wait(PAGE_LIMIT_S * len(visits))
    finally:
        close_browser(browser)
    return runs.results[number] if arrived else None


def check_visit(args, runs, number, result, native_out, web_out, native_data, web_data):
    """A visit's shots and trace from the page against the desktop's: the summary, or why they differ."""
    shutil.rmtree(web_out, ignore_errors=True)
    web_out.mkdir(parents=True)
    for file, data in result["files"].items():
        (web_out / file).write_bytes(base64.b64decode(data))
    if result["status"] != 0:
        return f"FAILED in the browser (status {result['status']})\n" + "\n".join(runs.logs.get(number, [])[-10:])
    if not same_trace(native_out / "trace.txt", web_out / "trace.txt", native_data, web_data):
        return f"FAILED (the traces differ: diff {native_out}/trace.txt {web_out}/trace.txt)"
    shots = subprocess.run([ROOT / "tools/web/web_shots.py", "--diff-dir",
                            args.out / "diff" / web_out.relative_to(args.out / "web"), native_out, web_out],
                           stdout=subprocess.PIPE, text=True)
    summary = shots.stdout.strip().splitlines()[-1] if shots.stdout.strip() else ""
    if shots.returncode != 0:
        return f"FAILED (screenshots moved)\n{shots.stdout.strip()}"
    return f"passed in {result.get('firstFrameMs', 0):.0f} ms to the first frame; {summary}"


def visit_job(run, number, files, **extra):
    return {"args": ["--headless", *run[run.index("--seed"):]], "replay": f"/run/{number}/run.replay",
            "data": {k: f"/run/{number}/{k}" for k in files if k != "run.replay"}, **extra}


def prepared_folders(args, replay, temp):
    """The replay's options, its data folder prepared as its header asks and a copy of it for the
    desktop, and the files the page is served (the prepared ones, the replay)."""
    prepared, native_data = temp / "prepared", temp / "data"
    prepared.mkdir()
    run = prepare_data(args.native, replay, prepared, args.every_frame)
    shutil.copytree(prepared, native_data)
    files = {p.relative_to(prepared).as_posix(): str(p) for p in prepared.rglob("*") if p.is_file()}
    files["run.replay"] = str(replay)
    return run, native_data, files


def play(replay, args, runs, port, number):
    """A replay on the desktop and in the page, each from a copy of the same prepared data folder."""
    name = replay.stem
    native_out, web_out = args.out / "native" / name, args.out / "web" / name
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as temp:
        temp = Path(temp)
        run, native_data, files = prepared_folders(args, replay, temp)
        failed = play_native(args, run, replay, native_data, native_out)
        if failed:
            return f"replay {name}: {failed}"
        size = run[run.index("--size") + 1]
        results = play_in_page(runs, port, number, size, temp / "profile", [visit_job(run, number, files)], files)
    if results is None:
        return f"replay {name}: FAILED (the page posted nothing back)\n" + "\n".join(runs.logs.get(number, [])[-10:])
    return f"replay {name}: " + check_visit(args, runs, number, results[0], native_out, web_out, native_data,
                                            "/out/data")


# A reload keeps the store: each of these replays is played twice on the page's own store (in
# IndexedDB), the page reloaded between the two as soon as the first has ended (leaving
# unwritten what the game's closing would write, as a closed browser would), and twice on one
# data folder by the desktop. The second visit must play as the desktop's second run, which
# differs from its first by what the first one kept.
STORE_CASES = [
    ("home_settings_row", "sound and music switched off stay off"),
    ("rescueme_lost_on_level_1", "the game counted and its best kept"),
]


def play_store_case(replay, what, args, runs, port, number):
    name = f"store_{replay.stem}"
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as temp:
        temp = Path(temp)
        run, native_data, files = prepared_folders(args, replay, temp)
        native_outs = [args.out / "native" / name / f"visit{i + 1}" for i in range(2)]
        for out in native_outs:
            failed = play_native(args, run, replay, native_data, out)
            if failed:
                return f"reload {name}: {failed}"
        if (native_outs[0] / "trace.txt").read_bytes() == (native_outs[1] / "trace.txt").read_bytes():
            return f"reload {name}: FAILED (the desktop's second run plays as its first: nothing kept to find)"
        visits = [visit_job(run, number, files, store=True, reload=True, visit=0),
                  visit_job(run, number, {}, store=True, visit=1)]
        size = run[run.index("--size") + 1]
        results = play_in_page(runs, port, number, size, temp / "profile", visits, files)
    if results is None:
        return f"reload {name}: FAILED (the page posted nothing back)\n" + "\n".join(runs.logs.get(number, [])[-10:])
    lines = []
    for visit, native_out in enumerate(native_outs):
        if visit not in results:
            break
        web_out = args.out / "web" / name / native_out.name
        line = check_visit(args, runs, number, results[visit], native_out, web_out, native_data, "/data")
        lines.append(f"visit {visit + 1} {line}")
        if not line.startswith("passed"):
            return f"reload {name} ({what}): FAILED in " + "; ".join(lines)
    return f"reload {name} ({what}): passed; " + "; ".join(lines)


def measure(args, runs, port, seconds):
    """The page's budgets: its sizes, the first frame and the frame rate of the game played by real time."""
    import gzip

    site = args.site.resolve()
    wasm = (site / "florbin.wasm").read_bytes()
    print(f"florbin.wasm: {len(wasm) / 1e6:.2f} MB, {len(gzip.compress(wasm, 9)) / 1e6:.2f} MB gzipped")
    # What a page of each screen class fetches: its resources' and the translations' packages,
    # gzipped where the browser unpacks them (else plain).
    def fetched(names, data_end):
        return sum((site / "data" / f"{name}{end}").stat().st_size for name in names for end in (data_end, ".js"))

    for folder in ("320x480", "480x800", "800x1280"):
        print(f"data of {folder}: {fetched([folder, 'locale'], '.data.gz') / 1e6:.2f} MB fetched, "
              f"{fetched([folder, 'locale'], '.data') / 1e6:.2f} MB where the browser cannot unpack gzip")
    number = 10**6
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as temp:
        results = play_in_page(runs, port, number, "480x800", Path(temp) / "profile",
                               [{"args": ["--seed", "7"], "play": seconds, "data": {}}], {})
    if results is None:
        print("measure: the page posted nothing back\n" + "\n".join(runs.logs.get(number, [])[-10:]))
        return 1
    result = results[0]
    if "frames" not in result:
        print(f"measure: the game stopped (status {result['status']})\n" + "\n".join(runs.logs.get(number, [])[-10:]))
        return 1
    print(f"first frame {result['firstFrameMs']:.0f} ms after the page began loading; "
          f"{result['frames'] / seconds:.1f} frames a second over {seconds} s of play")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--native", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--reloads-only", action="store_true", help="only the tests of the store kept over a reload")
    parser.add_argument("--every-frame", action="store_true",
                        help="draw every frame on both sides, not only those the shots read (slower)")
    parser.add_argument("--measure", type=float, metavar="SECONDS", help="measure the budgets instead")
    parser.add_argument("replays", type=Path, nargs="*")
    args = parser.parse_args()
    args.out, args.native, args.site = args.out.resolve(), args.native.resolve(), args.site.resolve()
    replays = [p.resolve() for p in args.replays] or sorted(
        p for p in (ROOT / "replays").rglob("*.replay") if "reference" not in p.parts)
    for stop in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(stop, close_browsers)
    runs = Runs()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(args.site.resolve(), runs))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    if args.measure:
        return measure(args, runs, port, args.measure)
    # Every replay, then the reloads (all of them when no replay is named).
    tasks = [] if args.reloads_only else [lambda number, r=r: play(r, args, runs, port, number) for r in replays]
    if not args.replays:
        by_name = {r.stem: r for r in replays}
        tasks += [lambda number, r=by_name[n], w=w: play_store_case(r, w, args, runs, port, number)
                  for n, w in STORE_CASES]
    passed = failed = 0
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for line in pool.map(lambda item: item[1](item[0]), enumerate(tasks)):
            print(line, flush=True)
            if "FAILED" not in line.splitlines()[0]:
                passed += 1
            else:
                failed += 1
    server.shutdown()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
