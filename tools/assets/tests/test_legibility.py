#!/usr/bin/python3
"""Things a player must read or tell apart: every label the game writes on a picture
stands out from it (contrast ratio as for text on screen), the five SwipeMe faces
differ even without colour (their marks), so colour-blind players tell them apart, RescueMe's
bubbles that can share a board differ in greyscale and as red-green colour-blind eyes see them, and the
particles read as tears, hearts and stars at their few pixels: each fills its square, and
the hearts and stars keep their colour when added onto the pet's face."""
import itertools
import os

import numpy as np
from PIL import Image

from common import Checks, arguments, catalog

WHITE = (255, 255, 255)
# picture, where the label sits (fractions of the picture, from the top-left), label colour,
# least contrast ratio; the background behind a see-through picture is taken as white
LABELS = [
    ("chat/callout_65.png", (0.075, 0.10, 0.9, 0.55), (193, 255, 104), 4.5),
    ("chat/dialog.png", (0.3, 0.25, 0.7, 0.45), (193, 255, 104), 4.5),
    ("statistic/callout_pointer.png", (0.45, 0.35, 0.85, 0.65), WHITE, 4.5),
    ("games/swipe_me/score_bg.png", (0.065, 0.3, 0.4, 0.7), WHITE, 4.5),
    ("games/swipe_me/score_bg.png", (0.45, 0.3, 0.9, 0.7), (165, 216, 2), 3.0),
    ("games/touch_me/top_progress_bar_bg.png", (0.35, 0.5, 0.65, 0.9), (255, 210, 2), 4.5),
    ("games/rescue_me/bg/playing_status_bg.png", (0.05, 0.3, 0.3, 0.9), WHITE, 4.5),
    ("games/rescue_me/bg/playing_status_bg.png", (0.5, 0.3, 0.95, 0.9), (77, 154, 2), 3.0),
    # the rules card's three lines and its keys, and "Paused" on the pause card's panel
    ("games/rules/card.png", (0.1, 0.58, 0.9, 0.74), (193, 255, 104), 4.5),
    ("games/rules/card.png", (0.1, 0.77, 0.9, 0.82), (255, 210, 122), 4.5),
    ("chat/dialog.png", (0.25, 0.2, 0.75, 0.45), (255, 210, 2), 4.5),
]


def luminance(rgb):
    c = np.asarray(rgb, dtype=float) / 255.0
    c = np.where(c <= 0.03928, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return 0.2126 * c[..., 0] + 0.7152 * c[..., 1] + 0.0722 * c[..., 2]


def contrast(a, b):
    la, lb = sorted((float(luminance(a)), float(luminance(b))), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def region_colour(path, box):
    with Image.open(path) as img:
        rgba = np.asarray(img.convert("RGBA")).astype(float)
    h, w = rgba.shape[:2]
    x0, y0, x1, y1 = int(box[0] * w), int(box[1] * h), int(box[2] * w), int(box[3] * h)
    part = rgba[y0:y1, x0:x1].reshape(-1, 4)
    a = part[:, 3:4] / 255.0
    over_white = part[:, :3] * a + 255.0 * (1 - a)
    return np.median(over_white, axis=0)


MARKS = {"games/swipe_me/tibos_%s.png": (0.36, 0.74, 0.64, 0.98),
         "games/swipe_me/%s_bubble.png": (0.25, 0.25, 0.75, 0.78)}


def mark_mask(path, box):
    """The white mark a SwipeMe colour carries, as a mask of its box."""
    with Image.open(path) as img:
        rgba = np.asarray(img.convert("RGBA")).astype(float) / 255.0
    h, w = rgba.shape[:2]
    part = rgba[int(box[1] * h):int(box[3] * h), int(box[0] * w):int(box[2] * w)]
    return (part[..., :3].min(axis=2) > 0.9) & (part[..., 3] > 0.5)


RESCUE_BIRDS = ["bird%02d_bubble" % k for k in range(1, 7)]
RESCUE_COLOURS = ["light_bubble", "blue_bubble", "red_bubble"]
# Red-green colour blindness (Machado, Oliveira and Fernandes 2009, full severity), on linear RGB.
PROTANOPIA = np.array([[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                       [-0.003882, -0.048116, 1.051998]])
DEUTERANOPIA = np.array([[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                         [-0.011820, 0.042940, 0.968881]])
# Two bubbles count as apart when this share of the pixels they cover differ by an eighth of
# the range or more (a plain bubble and a bird, or two birds of equal grey, differ by none).
RESCUE_APART = 0.12


def rescue_pairs():
    """The bubbles that can be on one board: the angel and the level's three styles, which are
    any two birds and any colour bubble (two colour bubbles never share a level)."""
    pairs = [("angel_bird", other) for other in RESCUE_BIRDS + RESCUE_COLOURS]
    pairs += list(itertools.combinations(RESCUE_BIRDS, 2))
    pairs += [(bird, colour) for bird in RESCUE_BIRDS for colour in RESCUE_COLOURS]
    return pairs


def over_white(path):
    with Image.open(path) as img:
        rgba = np.asarray(img.convert("RGBA")).astype(float) / 255.0
    a = rgba[..., 3:4]
    return rgba[..., :3] * a + (1 - a), rgba[..., 3] > 0.5


def seen_without_red_green(rgb, matrix):
    linear = np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    seen = np.clip(linear @ matrix.T, 0, 1)
    return np.where(seen <= 0.0031308, seen * 12.92, 1.055 * seen ** (1 / 2.4) - 0.055)


def check_rescue_styles_apart(c, root, folder):
    d = os.path.join(root, "games/rescue_me/bird_bubbles")
    pictures = {n: over_white(os.path.join(d, n + ".png")) for n in ["angel_bird"] + RESCUE_BIRDS + RESCUE_COLOURS}
    views = {"in greyscale": lambda rgb: (rgb @ np.array([0.299, 0.587, 0.114]))[..., None],
             "without red and green (protanopia)": lambda rgb: seen_without_red_green(rgb, PROTANOPIA),
             "without red and green (deuteranopia)": lambda rgb: seen_without_red_green(rgb, DEUTERANOPIA)}
    for view, see in views.items():
        for a, b in rescue_pairs():
            (pa, ca), (pb, cb) = pictures[a], pictures[b]
            covered = ca | cb
            differ = (np.abs(see(pa) - see(pb)).max(axis=2) >= 0.125)[covered].mean()
            c.check(differ >= RESCUE_APART, "%s RescueMe: %s and %s look alike %s (%.2f of their pixels differ)"
                    % (folder, a, b, view, differ))


# particle pictures: the shape must reach across this share of the picture's width
PARTICLES = {"particles/right_tear.png": 0.7, "particles/left_tear.png": 0.7,
             "particles/heart1.png": 0.9, "stars/stars.png": 0.9}
# hearts and stars are added onto the face (additive blending): the light they add must be
# pink (more blue than green, which turns the orange skin pink rather than pale yellow) or
# yellow (more green than blue): the channel that must outweigh the other, and how many times
ADDED = {"particles/heart1.png": ("blue", "green", 1.8), "stars/stars.png": ("green", "blue", 2.5)}


def check_particle_fills(c, root, folder):
    for path, least_width in PARTICLES.items():
        with Image.open(os.path.join(root, path)) as img:
            alpha = np.asarray(img.convert("RGBA"))[..., 3]
        h, w = alpha.shape
        rows, cols = np.nonzero(alpha > 24)
        c.check(w == h, "%s/%s is not square (%dx%d), but is drawn on a square" % (folder, path, w, h))
        c.check(rows.min() <= 1 and rows.max() >= h - 2,
                "%s/%s: the shape does not reach from the top to the bottom edge" % (folder, path))
        span = (cols.max() - cols.min() + 1) / w
        c.check(span >= least_width, "%s/%s: the shape spans only %.2f of the width" % (folder, path, span))
        middle = (cols.max() + cols.min()) / 2
        c.check(abs(middle - (w - 1) / 2) <= 1, "%s/%s: the shape is off centre" % (folder, path))


def check_added_colours(c, root, folder):
    channel = {"green": 1, "blue": 2}
    for path, (more, less, times) in ADDED.items():
        with Image.open(os.path.join(root, path)) as img:
            rgba = np.asarray(img.convert("RGBA")).astype(float) / 255.0
        light = (rgba[..., :3] * rgba[..., 3:4]).sum(axis=(0, 1))
        c.check(light[channel[more]] >= times * light[channel[less]],
                "%s/%s adds %.0f of %s and %.0f of %s (needs %.1f times as much %s)"
                % (folder, path, light[channel[more]], more, light[channel[less]], less, times, more))


def main():
    args = arguments()
    c = Checks("assets_legibility")
    for folder in catalog.FOLDERS:
        root = os.path.join(args.resources, folder)
        check_particle_fills(c, root, folder)
        check_added_colours(c, root, folder)
        check_rescue_styles_apart(c, root, folder)
        for path, box, colour, least in LABELS:
            bg = region_colour(os.path.join(root, path), box)
            ratio = contrast(bg, colour)
            c.check(ratio >= least, "%s/%s: a %s label stands out only %.1f:1 (needs %.1f:1)"
                    % (folder, path, colour, ratio, least))
        for family, box in MARKS.items():
            masks = {k: mark_mask(os.path.join(root, family % k), box) for k in ("blue", "green", "grey", "pink", "red")}
            for k, m in masks.items():
                c.check(m.mean() >= 0.04, "%s: %s carries no mark" % (folder, family % k))
            for a, b in itertools.combinations(masks, 2):
                inter = float(np.sum(masks[a] & masks[b]))
                union = float(np.sum(masks[a] | masks[b])) or 1.0
                c.check(inter / union <= 0.75, "%s: %s and %s carry the same mark (overlap %.2f)"
                        % (folder, family % a, family % b, inter / union))
    c.finish()


if __name__ == "__main__":
    main()
