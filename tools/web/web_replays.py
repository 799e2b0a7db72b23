#!/usr/bin/python3
"""Plays replays in headless Chromium through the web build and compares them with the desktop.

    tools/web/web_replays.py --site SITE --native BUILD --out DIR [--jobs N] [REPLAY ...]
    tools/web/web_replays.py --site SITE --native BUILD --out DIR --measure SECONDS

For each replay (default: every one under replays/, the reference pictures' folder aside) a data
folder is prepared as its header asks (a first start, a month of moods, the rules cards seen)
with the desktop build's own programs, then the replay is played twice from a copy of it: by the
desktop program headless (DIR/native/NAME/) and by the page of SITE in headless Chromium, served
on 127.0.0.1 (DIR/web/NAME/: the page posts its shots and trace back). The two traces must be
byte-identical, except for the data folder's own name where a line carries it; the screenshots
must be within a tolerance of 8 a channel in at most 0.05% of the pixels (the edges of drawn
shapes, which the browser's rasteriser draws a few pixels otherwise) (tools/shots/shot_diff.py).
Prints one line per replay and "N passed, N failed" at the end; the exit status is 0 when all
passed. Chromium is found on PATH (or named by FLORBIN_CHROMIUM). With --measure it reports the page's
budgets instead: the .wasm's size gzipped, each screen class's resources, the first frame's time
and the frame rate of the game played by real time.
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
TOLERANCE = "8"
PIXELS = "0.05%"  # edges of drawn shapes: SwiftShader rasterises a few pixels unlike Mesa
PAGE_LIMIT_S = 300  # a page that posts nothing back in this long has hung


def header(text, key, default=""):
    found = re.search(rf"^# *{re.escape(key)}: *(.*)$", text, re.M)
    return found.group(1).strip() if found else default


def replay_options(replay):
    """The options a replay is played with and how its data folder is prepared (as scripts/replay.sh)."""
    text = replay.read_text()
    scene = header(text, "scene")
    if not scene:
        found = re.search(r"^#.*--scene ([a-z_]*)", text, re.M)
        scene = found.group(1) if found else ""
    common = ["--headless", "--size", header(text, "size", "480x800"), "--seed", header(text, "seed", "7"),
              "--lang", header(text, "lang", "en")]
    run = common + ["--clock", header(text, "clock", "2026-12-22 10:00:00")]
    if scene:
        run += ["--scene", scene]
    prepare = header(text, "prepare") or ("diary-month" if replay.stem == "diary_tour" else "")
    return common, run, header(text, "first-start"), prepare, header(text, "how-to-play"), text


def prepare_data(native, replay, data):
    common, run, first, prepare, how_to_play, text = replay_options(replay)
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
    """What the page of each run is told, and what it posts back, by run number."""

    def __init__(self):
        self.jobs_by_run, self.files, self.results, self.logs = {}, {}, {}, {}
        self.done = {}
        self.lock = threading.Lock()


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
                return self.send_bytes(json.dumps(runs.jobs_by_run[number]).encode(), "application/json")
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
                elif self.path == "/result":
                    runs.results[number] = json.loads(body)
                    runs.done[number].set()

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
             "--remote-debugging-port=0"]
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
    sys.exit(1)


def close_browser(browser):
    try:
        os.killpg(browser.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    browser.wait()
    BROWSERS.discard(browser)


def same_trace(native, web, native_data):
    """Whether the traces are the same, the data folder's own name aside."""
    a = native.read_text(errors="replace").replace(str(native_data), "DATA")
    b = web.read_text(errors="replace").replace("/out/data", "DATA")
    return a == b


def play(replay, args, runs, port, number):
    name = replay.stem
    native_out, web_out = args.out / "native" / name, args.out / "web" / name
    for folder in (native_out, web_out):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as temp:
        temp = Path(temp)
        prepared, native_data = temp / "prepared", temp / "data"
        prepared.mkdir()
        run = prepare_data(args.native, replay, prepared)
        shutil.copytree(prepared, native_data)
        native = subprocess.run([args.native / "src/desktop/florbin", *run, "--data-dir", native_data, "--replay",
                                 replay, "--trace", native_out / "trace.txt"], cwd=native_out,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if native.returncode != 0:
            return f"replay {name}: FAILED on the desktop ({native.stderr.strip()[-200:]})"
        files = {p.relative_to(prepared).as_posix(): str(p) for p in prepared.rglob("*") if p.is_file()}
        files["run.replay"] = str(replay)
        with runs.lock:
            runs.files[number] = files
            runs.jobs_by_run[number] = {"args": ["--headless", *run[run.index("--seed"):]], "replay": f"/run/{number}/run.replay",
                                  "data": {k: f"/run/{number}/{k}" for k in files if k != "run.replay"}}
            runs.done[number] = threading.Event()
        size = run[run.index("--size") + 1]
        browser = play_in_browser(port, number, size, temp / "profile")
        try:
            arrived = runs.done[number].wait(PAGE_LIMIT_S)
        finally:
            close_browser(browser)
    if not arrived:
        return f"replay {name}: FAILED (the page posted nothing back)\n" + "\n".join(runs.logs.get(number, [])[-10:])
    result = runs.results[number]
    for file, data in result["files"].items():
        (web_out / file).write_bytes(base64.b64decode(data))
    if result["status"] != 0:
        return f"replay {name}: FAILED in the browser (status {result['status']})\n" + "\n".join(
            runs.logs.get(number, [])[-10:])
    if not same_trace(native_out / "trace.txt", web_out / "trace.txt", native_data):
        return f"replay {name}: FAILED (the traces differ: diff {native_out}/trace.txt {web_out}/trace.txt)"
    shots = subprocess.run([ROOT / "tools/shots/shot_diff.py", "--tolerance", TOLERANCE, "--pixels",
                            PIXELS, "--diff-dir", args.out / "diff" / name, native_out, web_out],
                           stdout=subprocess.PIPE, text=True)
    summary = shots.stdout.strip().splitlines()[-1] if shots.stdout.strip() else ""
    if shots.returncode != 0:
        return f"replay {name}: FAILED (screenshots moved)\n{shots.stdout.strip()}"
    return f"replay {name}: passed in {result.get('firstFrameMs', 0):.0f} ms to the first frame; {summary}"


def measure(args, runs, port, seconds):
    """The page's budgets: its sizes, the first frame and the frame rate of the game played by real time."""
    import gzip

    site = args.site.resolve()
    wasm = (site / "florbin.wasm").read_bytes()
    print(f"florbin.wasm: {len(wasm) / 1e6:.2f} MB, {len(gzip.compress(wasm, 9)) / 1e6:.2f} MB gzipped")
    for folder in ("320x480", "480x800", "800x1280"):
        size = sum((site / "data" / f"{folder}{end}").stat().st_size for end in (".data", ".js"))
        print(f"resources of {folder}: {size / 1e6:.2f} MB")
    number = 10**6
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as temp:
        with runs.lock:
            runs.files[number] = {}
            runs.jobs_by_run[number] = {"args": ["--seed", "7"], "play": seconds, "data": {}}
            runs.done[number] = threading.Event()
        browser = play_in_browser(port, number, "480x800", Path(temp) / "profile")
        try:
            arrived = runs.done[number].wait(seconds + 60)
        finally:
            close_browser(browser)
    if not arrived:
        print("measure: the page posted nothing back\n" + "\n".join(runs.logs.get(number, [])[-10:]))
        return 1
    result = runs.results[number]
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
    passed = failed = 0
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for line in pool.map(lambda item: play(item[1], args, runs, port, item[0]), enumerate(replays)):
            print(line, flush=True)
            if " passed " in line:
                passed += 1
            else:
                failed += 1
    server.shutdown()
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
