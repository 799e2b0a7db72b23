#!/usr/bin/python3
"""Every catalogue entry exists in the three folders and decodes as what its name says;
picture sizes agree across folders; sounds are quiet at both ends and of one loudness;
the bake is reproducible byte for byte."""
import math
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageFont

from common import Checks, arguments, catalog

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bake  # noqa: E402
from florbin_art import sounds  # noqa: E402

REFERENCE = "800x1280"


def decode_mp3(path, tmp):
    out = os.path.join(tmp, "decoded.wav")
    subprocess.run(["lame", "--quiet", "--decode", path, out], check=True)
    with wave.open(out) as w:
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768
        return data, w.getframerate()


def check_picture(c, full, path, folder):
    try:
        with Image.open(full) as img:
            img.load()
            mode, size, fmt = img.mode, img.size, img.format
    except Exception as e:  # a file that does not decode is the failure we look for
        c.check(False, "%s/%s does not decode: %s" % (folder, path, e))
        return None
    if path.endswith(".png"):
        c.check(fmt == "PNG" and mode == "RGBA", "%s/%s is not a PNG with alpha (%s %s)" % (folder, path, fmt, mode))
    else:
        c.check(fmt == "JPEG", "%s/%s is not a JPEG (%s)" % (folder, path, fmt))
    return size


def check_sizes(c, sizes):
    for path, by_folder in sizes.items():
        ref = by_folder.get(REFERENCE)
        if not ref:
            continue
        for folder, f in catalog.FOLDERS.items():
            got = by_folder.get(folder)
            if got is None:
                continue
            ok = abs(got[0] - ref[0] * f) <= 1 and abs(got[1] - ref[1] * f) <= 1
            c.check(ok, "%s: %s is %dx%d, expected %.1fx%.1f (%.1f of %dx%d)"
                    % (path, folder, got[0], got[1], ref[0] * f, ref[1] * f, f, ref[0], ref[1]))


def check_sound(c, full, path, tmp):
    try:
        data, rate = decode_mp3(full, tmp)
    except Exception as e:
        c.check(False, "%s does not decode: %s" % (path, e))
        return None
    c.check(rate == 44100 and len(data) > rate * 0.03, "%s is empty or not 44.1 kHz" % path)
    nz = np.nonzero(np.abs(data) > 1e-4)[0]
    if not len(nz):
        c.check(False, path + " is silent")
        return None
    body = data[nz[0]:nz[-1] + 1]
    if path not in sounds.LOOPS:
        edge = int(0.0005 * rate)
        c.check(np.max(np.abs(body[:edge])) < 0.1 and np.max(np.abs(body[-edge:])) < 0.1,
                "%s starts or ends with a click" % path)
    return 20 * math.log10(sounds.active_rms(body) + 1e-12)


def check_loop_seam(c, path):
    """A loop's last sample runs on into its first without a step: the jump across the
    seam is no bigger than the signal's ordinary steps."""
    x = sounds.finish(sounds.synth(path), True)
    steps = np.abs(np.diff(x))
    jump = abs(x[0] - x[-1])
    c.check(jump <= 2 * float(np.percentile(steps, 99.5)) + 1e-4,
            "%s: the loop jumps by %.3f at its seam" % (path, jump))


def pressed_pairs(manifest):
    """(normal, pressed) image pairs of every button: x_tap, x_tapped, x_tap_flat."""
    entries = set(manifest)
    for p in manifest:
        for suffix, plain in (("_tapped.png", ".png"), ("_tap.png", ".png"), ("_tap_flat.png", "_flat.png")):
            if p.endswith(suffix):
                normal = p[:-len(suffix)] + plain
                if normal in entries:
                    yield normal, p


def check_pressed(c, root, manifest):
    for normal, pressed in pressed_pairs(manifest):
        with Image.open(os.path.join(root, normal)) as a, Image.open(os.path.join(root, pressed)) as b:
            x = np.asarray(a.convert("RGBA")).astype(float) / 255
            y = np.asarray(b.convert("RGBA")).astype(float) / 255
        if not c.check(x.shape == y.shape, "%s and %s differ in size" % (normal, pressed)):
            continue
        lum = lambda im: float(np.sum(im[..., :3].mean(axis=2) * im[..., 3]) / max(1e-6, np.sum(im[..., 3])))
        c.check(float(np.mean(np.abs(x - y))) > 0.01, "%s looks the same as %s" % (pressed, normal))
        if "/btn_" in "/" + pressed or "_icon_" in pressed:   # buttons go darker when pressed
            c.check(lum(y) < lum(x), "%s is not darker than %s" % (pressed, normal))


def check_worker_pool(c):
    """The bake starts one worker per core it may use: on a runner pinned to two of many cores
    it must not start a worker for every core of the machine."""
    if not hasattr(os, "sched_getaffinity"):
        return
    allowed = os.sched_getaffinity(0)
    c.check(bake.usable_cores() == len(allowed), "the bake counts %d usable cores, its affinity has %d"
            % (bake.usable_cores(), len(allowed)))
    c.check(bake.default_jobs() == min(len(allowed), 8), "the bake's default pool is %d" % bake.default_jobs())
    first = next(iter(sorted(allowed)))
    probe = "import sys; sys.path.insert(0, %r); import bake; print(bake.default_jobs())" % os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))
    try:
        out = subprocess.run(["taskset", "-c", str(first), sys.executable, "-B", "-c", probe],
                             check=True, capture_output=True, text=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return  # no taskset here
    c.check(out == "1", "pinned to one core, the bake would start %s workers" % out)


def main():
    args = arguments()
    c = Checks("assets_outputs")
    check_worker_pool(c)
    manifest = catalog.read_manifest()
    sizes = {}
    levels = {}
    with tempfile.TemporaryDirectory() as tmp:
        for folder in catalog.FOLDERS:
            root = os.path.join(args.resources, folder)
            for path in manifest:
                full = os.path.join(root, path)
                if not c.check(os.path.isfile(full) and os.path.getsize(full) > 0,
                               "%s/%s is missing" % (folder, path)):
                    continue
                if catalog.is_picture(path):
                    size = check_picture(c, full, path, folder)
                    if size:
                        sizes.setdefault(path, {})[folder] = size
                elif path.endswith(".ttf"):
                    try:
                        font = ImageFont.truetype(full, 20)
                        c.check(font.getlength("Tibos 0123456789 $+-.") > 0, "%s/%s draws nothing" % (folder, path))
                    except OSError as e:
                        c.check(False, "%s/%s is not a font: %s" % (folder, path, e))
                elif path.endswith(".mp3") and folder == REFERENCE:
                    levels[path] = check_sound(c, full, path, tmp)
                    if path in sounds.LOOPS:
                        check_loop_seam(c, path)
                elif path.endswith(".mp3"):
                    with open(full, "rb") as a, open(os.path.join(args.resources, REFERENCE, path), "rb") as b:
                        c.check(a.read() == b.read(), "%s/%s differs from the reference folder's" % (folder, path))
        check_sizes(c, sizes)
        check_pressed(c, os.path.join(args.resources, REFERENCE), manifest)
        effects = [v for p, v in levels.items() if v is not None and p not in sounds.LOOPS]
        if effects:
            mid = float(np.median(effects))
            for p, v in levels.items():
                if v is not None:
                    c.check(abs(v - mid) < 4.5, "%s is %.1f dB away from the others' loudness" % (p, v - mid))
        # reproducible: drawing a few pictures and a sound again gives the very same bytes
        for path in ("faces/tibo_ro_face.png", "mouth/laugh_mouth_95.png", "bg/bg_home.jpg",
                     "games/swipe_me/tibos_pink.png"):
            for folder in catalog.FOLDERS:
                with open(os.path.join(args.resources, folder, path), "rb") as f:
                    c.check(f.read() == bake.render_picture(path, folder), "%s/%s is not reproducible" % (folder, path))
        for path in ("sounds/touches/menu-selection-2.mp3", "sounds/says_no_no.mp3"):
            with open(os.path.join(args.resources, REFERENCE, path), "rb") as f:
                c.check(f.read() == sounds.mp3_bytes(path), path + " is not reproducible")
    c.finish()


if __name__ == "__main__":
    main()
