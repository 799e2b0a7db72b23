"""Pictures with lettering ("Games", "Game Over"), the studio logo and the About card."""
import math


from .canvas import (OUTLINE, rgb, ellipse, rounded_rect, fill_outline, shaded, darker,
                     stroke, text, ROUND_FONT)

from . import pet


def title(label, fill, gradient=None, ribbon=None):
    def paint(ctx, w, h):
        if ribbon:
            rounded_rect(ctx, 8, h * 0.14, w - 16, h * 0.72, h * 0.3)
            fill_outline(ctx, ribbon, 5)
        text(ctx, label, w / 2, h / 2, h * 0.62, fill, lw=h * 0.05, max_width=w * 0.86,
             gradient=gradient)
    return paint


def logo(ctx, w, h, three_d=False):
    """The studio's logo: a smiling sun with the name "Quplar"."""
    cx, cy, r = w * 0.22, h * 0.5, h * 0.3
    for i in range(12):
        a = i * math.pi / 6
        ctx.move_to(cx + r * 1.2 * math.cos(a), cy + r * 1.2 * math.sin(a))
        ctx.line_to(cx + r * 1.5 * math.cos(a), cy + r * 1.5 * math.sin(a))
    stroke(ctx, rgb("#ffb020"), 10)
    ellipse(ctx, cx, cy, r, r)
    shaded(ctx, rgb("#ffcc33"), cx - r, cy - r, cx + r, cy + r)
    fill_outline(ctx, ctx.get_source(), 5)
    for x in (-0.35, 0.35):
        ellipse(ctx, cx + x * r, cy - 0.15 * r, 0.1 * r, 0.14 * r)
        ctx.set_source_rgb(*OUTLINE)
        ctx.fill()
    ctx.arc(cx, cy + 0.05 * r, 0.5 * r, math.radians(25), math.radians(155))
    stroke(ctx, OUTLINE, 6)
    if three_d:
        for k in range(8, 0, -2):
            text(ctx, "Quplar", w * 0.66 + k, h * 0.5 + k, h * 0.42, darker(rgb("#ff7a45"), 0.4),
                 outline=None, max_width=w * 0.6)
    text(ctx, "Quplar", w * 0.66, h * 0.5, h * 0.42, rgb("#ff7a45"), lw=h * 0.02,
         max_width=w * 0.6, gradient=(rgb("#ffb36b"), rgb("#ff5a3c")) if three_d else None)


def about_credits(ctx, w, h):
    """The About page's credits card: the About card's cream and contour, left empty for the
    credits and licences the page writes on it."""
    rounded_rect(ctx, 8, 8, w - 16, h - 16, 50)
    fill_outline(ctx, (1, 0.98, 0.93, 0.97), 6)


def about(ctx, w, h):
    """The About card: the title, the pet's portrait below it and a few lines about the game
    under the portrait, each in its own band of the card so none runs into another."""
    rounded_rect(ctx, 8, 8, w - 16, h - 16, 50)
    fill_outline(ctx, (1, 0.98, 0.93, 0.95), 6)
    text(ctx, "Florbin", w / 2, h * 0.095, h * 0.085, rgb("#ff8a3d"), max_width=w * 0.8)
    # the portrait, ears included, fills the band from 0.165 h to 0.575 h
    s = (h * 0.41) / pet.assembled_height(1.0)
    ears = pet.assembled_height(s) - pet.assembled_height(s, ears=False)
    pet.draw_assembled(ctx, w / 2 - pet.FACE_W * s / 2, h * 0.165 + ears, s, mouth="mouth_smile_05")
    lines = ["Look after Tibos: feed him,", "give him drinks and a shower,",
             "chat with him and play", "four little games together.", "", "Made with love."]
    for i, line in enumerate(lines):
        text(ctx, line, w / 2, h * 0.635 + i * h * 0.054, h * 0.04, rgb("#5a3a29"), outline=None,
             family=ROUND_FONT, max_width=w * 0.86)
