#!/usr/bin/python3
"""The pet's frame families animate smoothly: every mouth frame of a family shares one
canvas, consecutive frames (and the frames where the game's lists pass from one family to
another) differ only a little, and the eyelid frames close the eye step by step, from
eye_normal (the eye open) to eye_100 (shut)."""
import os

import numpy as np
from PIL import Image

from common import Checks, arguments, catalog

STEP = 0.03      # mean change of a pixel's colour and opacity between neighbouring frames

FAMILIES = {
    "smile": ["mouth_normal"] + ["mouth_smile_%02d" % i for i in range(1, 8)] + ["mouth"],
    "cry": ["mouth_cry%d" % n for n in range(10, 101, 5)],
    "hurt": ["mouth_hurt%d" % n for n in range(10, 101, 10)],
    "laugh": ["laugh_mouth_%d" % n for n in list(range(30, 91, 5)) + list(range(91, 101))],
    "eating": ["eating_mouth_%02d" % n for n in (5, 7, 10, 12, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100)],
    "speaking": ["mouth_speaking_%02d" % n for n in (5, 7, 10, 12, 15, 20, 30, 40, 50, 60)],
    "caressing": ["mouth_normal"] + ["mouth_caressing_%02d" % i for i in range(1, 11)],
}
# where the game's frame lists go from one family to the next
LINKS = [("mouth_smile_07", "mouth_cry10"), ("mouth_cry10", "mouth_hurt20"), ("mouth_hurt10", "mouth_smile_07"),
         ("mouth_smile_07", "mouth_hurt20"), ("mouth", "eating_mouth_05"), ("mouth", "mouth_speaking_05"),
         ("mouth_normal", "laugh_mouth_30"), ("mouth_normal", "mouth_smile_01")]
GAME_FAMILIES = {"smile": FAMILIES["smile"][:-1], "hurt": FAMILIES["hurt"], "caressing": FAMILIES["caressing"]}
LIDS = ["eye_normal"] + ["eye_%d" % n for n in range(50, 101, 5)]


def load(root, path):
    with Image.open(os.path.join(root, path)) as img:
        return np.asarray(img.convert("RGBA")).astype(float) / 255.0


def step(a, b):
    return float(np.mean(np.abs(a - b))) if a.shape == b.shape else float("inf")


def check_family(c, root, where, folder, names):
    frames = [load(root, "%s/%s.png" % (folder, n)) for n in names]
    shapes = {f.shape for f in frames}
    c.check(len(shapes) == 1, "%s: the frames of %s do not share one canvas %s" % (where, names[0], shapes))
    for (na, a), (nb, b) in zip(zip(names, frames), zip(names[1:], frames[1:])):
        d = step(a, b)
        c.check(d <= STEP, "%s: %s -> %s jumps (%.3f)" % (where, na, nb, d))


def check_lids(c, root, where, folder):
    white = load(root, folder + "/eye_longtrang.png")[..., 3] > 0.5
    covered = []
    for name in LIDS:
        lid = load(root, "%s/%s.png" % (folder, name))
        if not c.check(lid.shape[:2] == white.shape, "%s: %s is not the eye white's size" % (where, name)):
            return
        covered.append(float(np.mean(lid[..., 3][white] > 0.5)))
    c.check(covered[0] <= 0.15, "%s: eye_normal hides %.0f%% of the eye" % (where, 100 * covered[0]))
    c.check(covered[-1] >= 0.97, "%s: eye_100 leaves %.0f%% of the eye open" % (where, 100 * (1 - covered[-1])))
    for a, b, na, nb in zip(covered, covered[1:], LIDS, LIDS[1:]):
        c.check(b > a and b - a <= 0.2, "%s: the lid does not close smoothly from %s (%.2f) to %s (%.2f)"
                % (where, na, a, nb, b))


def main():
    args = arguments()
    c = Checks("assets_frames")
    for folder in catalog.FOLDERS:
        root = os.path.join(args.resources, folder)
        for fam, names in FAMILIES.items():
            check_family(c, root, folder + " room mouth " + fam, "mouth", names)
        everything = sorted(p for p in catalog.read_manifest() if p.startswith("mouth/"))
        sizes = {load(root, p).shape for p in everything}
        c.check(len(sizes) == 1, "%s: the room's mouth frames differ in size %s" % (folder, sizes))
        for a, b in LINKS:
            check_family(c, root, folder + " room mouth link", "mouth", [a, b])
        for fam, names in GAME_FAMILIES.items():
            check_family(c, root, folder + " SpiderDrop mouth " + fam, "games/spider_drop/mouth", names)
        for eyes in ("eyes", "games/spider_drop/eyes", "games/swipe_me/eyes"):
            check_lids(c, root, folder + " " + eyes, eyes)
    c.finish()


if __name__ == "__main__":
    main()
