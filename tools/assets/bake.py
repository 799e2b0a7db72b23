#!/usr/bin/python3
"""Bakes every resource of the manifest into <out>/<folder>/<path> for the three folders, and
the desktop icon at its theme sizes into the --icons folder.

Pictures are redrawn as vector art at each folder's size, sounds are synthesised once and
encoded to MP3, fonts are copied from the system's font packages. The output is the same
byte for byte on every run. Writes the stamp file last, so an interrupted bake re-runs.
"""
import argparse
import io
import multiprocessing
import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from florbin_art import catalog  # noqa: E402


def render_picture(path, folder):
    """The picture's bytes (PNG with alpha, or JPEG) for one folder."""
    import cairo
    from florbin_art import registry
    w, h = catalog.folder_size(path, folder)
    rw, rh = catalog.reference_size(path)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    ctx.scale(w / rw, h / rh)
    registry.painter(path)(ctx, rw, rh)
    surface.flush()
    if path.endswith(".png"):
        buf = io.BytesIO()
        surface.write_to_png(buf)
        return buf.getvalue()
    from PIL import Image
    img = Image.frombuffer("RGBA", (w, h), bytes(surface.get_data()), "raw", "BGRA", 0, 1)
    buf = io.BytesIO()
    img.convert("RGB").save(buf, "JPEG", quality=92, optimize=False)
    return buf.getvalue()


def _write(out, folder, path, data):
    dest = os.path.join(out, folder, path)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    with open(dest, "wb") as f:
        f.write(data)


def bake_picture(job):
    out, path = job
    for folder in catalog.FOLDERS:
        _write(out, folder, path, render_picture(path, folder))
    return path


def bake_sound(job):
    out, path = job
    from florbin_art import sounds
    data = sounds.mp3_bytes(path)
    for folder in catalog.FOLDERS:
        _write(out, folder, path, data)
    return path


def bake_font(out, path):
    from florbin_art import fonts
    src = fonts.source_file(path)
    for folder in catalog.FOLDERS:
        dest = os.path.join(out, folder, path)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        shutil.copyfile(src, dest)


def render_icon(size):
    """The desktop icon's PNG bytes at one size."""
    import cairo
    from florbin_art import app_icon
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    app_icon.paint(ctx, size)
    surface.flush()
    buf = io.BytesIO()
    surface.write_to_png(buf)
    return buf.getvalue()


def bake_icons(out):
    """The icon at every hicolor size, into <out>/hicolor/<size>x<size>/apps/."""
    from florbin_art import app_icon
    for size in app_icon.SIZES:
        dest = os.path.join(out, app_icon.relative_path(size))
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "wb") as f:
            f.write(render_icon(size))
    return len(app_icon.SIZES)


def usable_cores():
    """The cores this process may run on (its affinity, as set by taskset, a container or a CI
    runner), not the machine's count; the machine's count where affinity cannot be asked."""
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except (AttributeError, OSError):
        return os.cpu_count() or 1


def default_jobs():
    """Workers for the bake: one per usable core, at most 8."""
    return min(usable_cores(), 8)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamp")
    ap.add_argument("--icons", help="also bake the desktop icon into this icon folder")
    ap.add_argument("--only", help="bake only paths containing this text")
    ap.add_argument("--jobs", type=int, default=0)
    args = ap.parse_args()
    started = time.time()
    paths = catalog.read_manifest()
    if args.only:
        paths = [p for p in paths if args.only in p]
    pictures = [p for p in paths if catalog.is_picture(p)]
    sounds = [p for p in paths if p.endswith(".mp3")]
    fonts = [p for p in paths if p.endswith(".ttf")]
    for p in fonts:
        bake_font(args.out, p)
    jobs = args.jobs or default_jobs()
    # long sounds first so they do not finish last on their own
    work = [(bake_sound, (args.out, p)) for p in sorted(sounds, key=lambda s: "music" not in s)]
    work += [(bake_picture, (args.out, p)) for p in pictures]
    with multiprocessing.Pool(jobs) as pool:
        results = [pool.apply_async(fn, (job,)) for fn, job in work]
        for r in results:
            r.get()
    icons = bake_icons(args.icons) if args.icons else 0
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("%d resources\n" % len(paths))
    print("bake: %d pictures, %d sounds, %d fonts, %d icons in %.1f s with %d workers"
          % (len(pictures), len(sounds), len(fonts), icons, time.time() - started, jobs))


if __name__ == "__main__":
    main()
