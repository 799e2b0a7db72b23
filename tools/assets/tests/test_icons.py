#!/usr/bin/python3
"""The desktop icon: one square RGBA PNG at every hicolor size, in the icon folder beside the
resources; the pet fills the middle, the corners stay transparent, and each size is the same
face (a smaller one looks like the largest one shrunk)."""
import os
import sys

import numpy as np
from PIL import Image

from common import Checks, arguments

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from florbin_art import app_icon  # noqa: E402


def main():
    args = arguments()
    c = Checks("icons")
    icons = os.path.join(os.path.dirname(os.path.abspath(args.resources)), "icons")
    largest = None
    for size in sorted(app_icon.SIZES, reverse=True):
        path = os.path.join(icons, app_icon.relative_path(size))
        if not c.check(os.path.isfile(path), "%s is missing" % path):
            continue
        with Image.open(path) as img:
            img.load()
            c.check(img.format == "PNG" and img.mode == "RGBA", "%s is %s %s, not an RGBA PNG" % (path, img.format, img.mode))
            c.check(img.size == (size, size), "%s is %dx%d" % (path, img.size[0], img.size[1]))
            rgba = np.asarray(img.convert("RGBA"), dtype=float)
        alpha = rgba[:, :, 3]
        corners = [alpha[0, 0], alpha[0, -1], alpha[-1, 0], alpha[-1, -1]]
        c.check(max(corners) == 0, "%dpx: the corners are not transparent" % size)
        c.check(alpha[size // 2, size // 2] == 255, "%dpx: the middle is not opaque" % size)
        cover = (alpha > 128).mean()
        c.check(0.45 < cover < 0.9, "%dpx: the face covers %.0f%% of the square" % (size, cover * 100))
        if largest is None:
            largest = img.convert("RGBA")
        elif size >= 32:
            shrunk = np.asarray(largest.resize((size, size), Image.LANCZOS), dtype=float)
            diff = np.abs(shrunk[:, :, :3] * shrunk[:, :, 3:] / 255 - rgba[:, :, :3] * rgba[:, :, 3:] / 255).mean()
            c.check(diff < 12, "%dpx: differs from the largest icon by %.1f on average" % (size, diff))
    c.finish()


if __name__ == "__main__":
    main()
