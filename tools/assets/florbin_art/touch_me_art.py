"""TouchMe's pieces: televisions, a laptop, flower vases, the pet to tap, the "100" popup,
the money bar and the result ribbon."""
import math

import cairo

from .canvas import (OUTLINE, LINE, PALETTE, rgb, ellipse, rounded_rect, fill_outline,
                     shaded, gloss, darker, stroke, polygon, star, heart, rng, text)
from . import pet


TV_COLORS = [rgb("#ef5350"), rgb("#42a5f5"), rgb("#66bb6a"), rgb("#ffa726"), rgb("#ab47bc")]


def tv(i):
    def paint(ctx, w, h):
        ctx.scale(w / 190.0, h / 160.0)
        c = TV_COLORS[i - 1]
        if i in (1, 3, 5):       # old set with antennas and feet
            ctx.move_to(95, 36); ctx.line_to(60, 4)
            ctx.move_to(95, 36); ctx.line_to(130, 6)
            stroke(ctx, OUTLINE, 4)
            for (x, y) in ((60, 4), (130, 6)):
                ellipse(ctx, x, y, 4, 4); ctx.set_source_rgb(*OUTLINE); ctx.fill()
            for x in (50, 140):
                polygon(ctx, [(x - 8, 140), (x + 8, 140), (x + 12, 156), (x - 12, 156)])
                fill_outline(ctx, darker(c, 0.3), 3)
            rounded_rect(ctx, 14, 34, 162, 110, 24)
        else:                    # flat screen on a stand
            polygon(ctx, [(80, 132), (110, 132), (124, 154), (66, 154)])
            fill_outline(ctx, rgb("#616161"), 3)
            rounded_rect(ctx, 6, 20, 178, 114, 10)
        shaded(ctx, c, 0, 20, 0, 150)
        fill_outline(ctx, ctx.get_source(), LINE)
        x0, y0, x1, y1 = (28, 46, 138, 132) if i in (1, 3, 5) else (16, 30, 174, 124)
        rounded_rect(ctx, x0, y0, x1 - x0, y1 - y0, 12)
        g = cairo.LinearGradient(x0, y0, x1, y1)
        g.add_color_stop_rgb(0, *rgb("#b3e5fc"))
        g.add_color_stop_rgb(1, *rgb("#4f6f8a"))
        fill_outline(ctx, g, 3)
        gloss(ctx, x0 + 30, y0 + 20, 26, 10, 0.5)
        if i in (1, 3, 5):
            for k, y in enumerate((64, 96)):
                ellipse(ctx, 158, y, 8, 8)
                fill_outline(ctx, rgb("#ffe082"), 2.5)
    return paint


def laptop(ctx, w, h):
    ctx.scale(w / 190.0, h / 150.0)
    rounded_rect(ctx, 30, 10, 130, 92, 10)
    fill_outline(ctx, rgb("#90a4ae"), LINE)
    rounded_rect(ctx, 40, 20, 110, 72, 6)
    g = cairo.LinearGradient(40, 20, 150, 92)
    g.add_color_stop_rgb(0, *rgb("#80deea"))
    g.add_color_stop_rgb(1, *rgb("#3949ab"))
    fill_outline(ctx, g, 2.5)
    heart(ctx, 95, 56, 14)
    fill_outline(ctx, rgb("#ff80ab"), 2)
    polygon(ctx, [(18, 104), (172, 104), (186, 138), (4, 138)])
    shaded(ctx, rgb("#b0bec5"), 0, 104, 0, 138)
    fill_outline(ctx, ctx.get_source(), LINE)
    for row in range(3):
        for col in range(9):
            rounded_rect(ctx, 30 + col * 15 + row * 2, 110 + row * 8, 11, 5, 1.5)
            ctx.set_source_rgb(*rgb("#546e7a")); ctx.fill()


VASE_COLORS = [rgb("#4fc3f7"), rgb("#f48fb1"), rgb("#ffd54f"), rgb("#aed581")]
FLOWER_COLORS = [rgb("#ff5252"), rgb("#ffeb3b"), rgb("#e040fb"), rgb("#ff9100")]


def flower_vase(i):
    def paint(ctx, w, h):
        ctx.scale(w / 150.0, h / 190.0)
        r = rng("vase%d" % i)
        for k in range(3 + i % 2):
            x = 75 + (k - 1.2) * 28
            y = 30 + r.uniform(0, 25)
            ctx.move_to(75, 110); ctx.curve_to(75, 80, x, 70, x, y)
            stroke(ctx, rgb("#43a047"), 5)
            petals = 5 + (i % 3)
            for p in range(petals):
                a = p * 2 * math.pi / petals
                ellipse(ctx, x + 12 * math.cos(a), y + 12 * math.sin(a), 9, 9)
                fill_outline(ctx, FLOWER_COLORS[(i + k) % 4], 2.5)
            ellipse(ctx, x, y, 7, 7)
            fill_outline(ctx, rgb("#fff176"), 2)
        shapes = {1: [(48, 100), (102, 100), (118, 150), (92, 186), (58, 186), (32, 150)],
                  2: [(56, 100), (94, 100), (98, 120), (124, 160), (110, 186), (40, 186), (26, 160), (52, 120)],
                  3: [(40, 100), (110, 100), (104, 186), (46, 186)],
                  4: [(60, 100), (90, 100), (86, 116), (120, 150), (100, 186), (50, 186), (30, 150), (64, 116)]}
        polygon(ctx, shapes[i])
        shaded(ctx, VASE_COLORS[i - 1], 30, 100, 120, 186)
        fill_outline(ctx, ctx.get_source(), LINE)
        ctx.move_to(40, 150); ctx.line_to(110, 150)
        stroke(ctx, (1, 1, 1), 5, 0.6)
        gloss(ctx, 58, 140, 6, 20, 0.5)
    return paint


def pet_picture(ctx, w, h, mouth="mouth_smile_05", color=pet.SKIN, lids="normal"):
    """The assembled pet, fitted into a w x h picture."""
    total_h = pet.FACE_H + 90
    s = min((w - 8) / pet.FACE_W, (h - 8) / total_h)
    x = (w - pet.FACE_W * s) / 2
    y = (h - total_h * s) / 2 + 90 * s
    pet.draw_assembled(ctx, x, y, s, color=color, mouth=mouth, lids=lids)


def popup_100(ctx, w, h):
    text(ctx, "100", w / 2, h / 2, h * 0.8, rgb("#ffd600"), lw=h * 0.05, max_width=w * 0.92,
         gradient=(rgb("#fff59d"), rgb("#ffb300")))


def ranking_result(ctx, w, h):
    """A plain ribbon banner under the result's money lines: it rates nothing (no stars), so it
    says the same for a game that won nothing as for one that won a thousand."""
    top, bottom = h * 0.3, h * 0.72
    for sgn in (-1, 1):
        x = w / 2 + sgn * w * 0.42
        polygon(ctx, [(x, top + h * 0.07), (x + sgn * w * 0.08, top - h * 0.03), (x + sgn * w * 0.06, top + h * 0.24),
                      (x + sgn * w * 0.08, bottom + h * 0.08), (x, bottom)])
        fill_outline(ctx, darker(rgb("#e53935"), 0.2), LINE)
    rounded_rect(ctx, w * 0.1, top, w * 0.8, bottom - top, 18)
    shaded(ctx, rgb("#e53935"), 0, top, 0, bottom)
    fill_outline(ctx, ctx.get_source(), LINE)
    # a stitched seam along the ribbon, as on a sewn banner
    rounded_rect(ctx, w * 0.1 + 12, top + 10, w * 0.8 - 24, bottom - top - 20, 10)
    ctx.set_dash([10, 7])
    stroke(ctx, rgb("#ffcdd2"), 3, 0.8)
    ctx.set_dash([])
    gloss(ctx, w / 2, top + (bottom - top) * 0.3, w * 0.3, (bottom - top) * 0.12, 0.35)


def top_bar(ctx, w, h):
    """The money bar at the top of TouchMe (its upper part lies above the screen)."""
    rounded_rect(ctx, -20, -40, w + 40, h + 34, 40)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *rgb("#6d4c41"), 0.92)
    g.add_color_stop_rgba(1, *rgb("#3e2723"), 0.92)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb("#ffd54f"))
    ctx.set_line_width(6)
    ctx.stroke()
