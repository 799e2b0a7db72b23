"""RescueMe's backgrounds, bubbles with birds or angels, the freed angel's frames, shards,
needles, bars, score icons and banners."""
import math

import cairo

from .canvas import (PALETTE, rgb, ellipse, rounded_rect, fill_outline, shaded, radial,
                     gloss, lighter, darker, stroke, polygon, star, heart, rng, text)
from . import pet


BG_SCENES = [
    (rgb("#87ceeb"), rgb("#e0f7ff"), rgb("#7cc24a")),
    (rgb("#ffb88c"), rgb("#ffe3c4"), rgb("#8d6e63")),
    (rgb("#b39ddb"), rgb("#ede7f6"), rgb("#5e8d5a")),
    (rgb("#4fc3f7"), rgb("#b3e5fc"), rgb("#26a69a")),
    (rgb("#f48fb1"), rgb("#fce4ec"), rgb("#9ccc65")),
    (rgb("#1a237e"), rgb("#5c6bc0"), rgb("#2e7d32")),
    (rgb("#ffcc80"), rgb("#fff3e0"), rgb("#c0a060")),
    (rgb("#80cbc4"), rgb("#e0f2f1"), rgb("#388e3c")),
]


def rescue_background(i):
    def paint(ctx, w, h):
        top, bottom, ground = BG_SCENES[i - 1]
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgb(0, *top)
        g.add_color_stop_rgb(0.75, *bottom)
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(g)
        ctx.fill()
        r = rng("rescuebg%d" % i)
        if i == 6:
            for _ in range(60):
                ellipse(ctx, r.uniform(0, w), r.uniform(0, h * 0.6), *(2 * [r.uniform(1.5, 4)]))
                ctx.set_source_rgba(1, 1, 0.9, r.uniform(0.5, 1)); ctx.fill()
            ellipse(ctx, w * 0.8, h * 0.12, 50, 50); ctx.set_source_rgb(1, 0.97, 0.8); ctx.fill()
        else:
            ellipse(ctx, w * 0.82, h * 0.1, 60, 60)
            ctx.set_source_rgba(1, 0.95, 0.6, 0.9); ctx.fill()
            for _ in range(5):
                cx, cy = r.uniform(0, w), r.uniform(h * 0.05, h * 0.5)
                for k in range(4):
                    ellipse(ctx, cx + k * 40 - 60, cy + (k % 2) * 10, 50, 30)
                ctx.set_source_rgba(1, 1, 1, 0.75); ctx.fill()
        for k, (yy, shade) in enumerate(((0.78, 0.15), (0.86, 0.0))):
            ctx.new_path()
            ctx.move_to(0, h)
            x = 0
            while x <= w + 100:
                ctx.line_to(x, h * yy + 40 * math.sin(x / (90 + 30 * k) + i))
                x += 20
            ctx.line_to(w, h)
            ctx.close_path()
            ctx.set_source_rgb(*darker(ground, shade))
            ctx.fill()
        for _ in range(6):
            tx = r.uniform(0, w)
            ty = h * 0.8 + r.uniform(0, 40)
            ctx.rectangle(tx - 8, ty - 60, 16, 60)
            ctx.set_source_rgb(*rgb("#6d4c41")); ctx.fill()
            ellipse(ctx, tx, ty - 90, 44, 50)
            ctx.set_source_rgb(*darker(ground, 0.25)); ctx.fill()
    return paint


# The six birds, each with its own colour, crest or tail, and white mark, so that a level's two
# birds and its colour bubble are told apart without colour too: their greys run from 50 to 210
# in steps of about 30, birds of neighbouring greys wear different crests or tails, and the
# marks are six different shapes.
BIRD_LOOKS = [  # (colour, crest or tail, mark), Bird01 to Bird06
    (rgb("#ffd54f"), "crest", "ring"),
    (rgb("#c62828"), "tail", "triangle"),
    (rgb("#1e88e5"), "crest", "square"),
    (rgb("#66bb6a"), "tuft", "plus"),
    (rgb("#4a148c"), "tuft", "crescent"),
    (rgb("#ffa726"), "tail", "diamond"),
]
BIRDS = [look[0] for look in BIRD_LOOKS]
BUBBLE_TINTS = {"light": rgb("#fff59d"), "blue": rgb("#64b5f6"), "red": rgb("#ef5350")}


def bubble_shell(ctx, w, h, tint, alpha=0.35, tapped=False):
    r = min(w, h) / 2 - 3
    ellipse(ctx, w / 2, h / 2, r, r)
    g = cairo.RadialGradient(w / 2, h / 2, r * 0.2, w / 2, h / 2, r)
    g.add_color_stop_rgba(0, *tint, alpha * 0.4)
    g.add_color_stop_rgba(0.85, *tint, alpha)
    g.add_color_stop_rgba(1, *lighter(tint, 0.3), min(1, alpha + 0.4))
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*darker(tint, 0.35), 0.9)
    ctx.set_line_width(3 if not tapped else 5)
    ctx.stroke()
    if tapped:
        ellipse(ctx, w / 2, h / 2, r - 5, r - 5)
        stroke(ctx, (1, 1, 1), 3, 0.9)
    gloss(ctx, w * 0.35, h * 0.3, r * 0.35, r * 0.22, 0.85)


def bird_mark(ctx, shape, cx, cy, r):
    """A bird's white badge on its body: a bold shape of radius r with a dark rim, readable at the
    small screen's few pixels."""
    ctx.new_path()
    if shape == "ring":
        ctx.arc(cx, cy, r * 0.95, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc_negative(cx, cy, r * 0.45, 2 * math.pi, 0)
    elif shape == "triangle":
        polygon(ctx, [(cx, cy - r * 1.1), (cx + r * 1.1, cy + r * 0.8), (cx - r * 1.1, cy + r * 0.8)])
    elif shape == "square":
        ctx.rectangle(cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6)
    elif shape == "plus":
        t = r * 0.4
        polygon(ctx, [(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t),
                      (cx + t, cy + t), (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t),
                      (cx - r, cy - t), (cx - t, cy - t)])
    elif shape == "crescent":
        ctx.arc(cx, cy, r, 0.5 * math.pi, 1.5 * math.pi)
        ctx.arc_negative(cx + r * 0.55, cy, r * 0.62, 1.5 * math.pi - 0.35, 0.5 * math.pi + 0.35)
        ctx.close_path()
    else:  # diamond
        polygon(ctx, [(cx, cy - r * 1.15), (cx + r * 0.85, cy), (cx, cy + r * 1.15), (cx - r * 0.85, cy)])
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    fill_outline(ctx, (1, 1, 1), max(1.5, r * 0.2), outline=rgb("#2b1a10"))
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def little_bird(ctx, cx, cy, s, kind):
    """One of six birds (kind 1 to 6), as BIRD_LOOKS describes it."""
    color, feature, mark = BIRD_LOOKS[kind - 1]
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    if feature == "crest":
        polygon(ctx, [(-14, -12), (-6, -24), (0, -14)])
    elif feature == "tuft":
        polygon(ctx, [(-4, -16), (2, -26), (6, -15)])
    else:
        polygon(ctx, [(12, 2), (26, -8), (24, 10)])
    fill_outline(ctx, darker(color, 0.2), 2)
    ellipse(ctx, 0, 0, 18, 16)
    radial(ctx, color, 0, 0, 18)
    fill_outline(ctx, ctx.get_source(), 2.5)
    ctx.new_path()
    ctx.move_to(-4, 2); ctx.curve_to(4, -6, 14, -2, 12, 8); ctx.curve_to(6, 10, 0, 8, -4, 2)
    fill_outline(ctx, lighter(color, 0.35), 2)
    ellipse(ctx, -7, -4, 4, 4.5); fill_outline(ctx, (1, 1, 1), 1.2)
    ellipse(ctx, -7.5, -3.5, 2, 2.5); ctx.set_source_rgb(0, 0, 0); ctx.fill()
    polygon(ctx, [(-16, 0), (-26, 3), (-16, 6)])
    fill_outline(ctx, rgb("#ff9800"), 1.5)
    bird_mark(ctx, mark, 5, 3, 9)
    ctx.restore()


def bird_bubble(k, tapped):
    def paint(ctx, w, h):
        ctx.scale(w / 80.0, h / 80.0)
        little_bird(ctx, 40, 42, 1.15, k)
        bubble_shell(ctx, 80, 80, (0.75, 0.9, 1.0), 0.3, tapped)
    return paint


def color_bubble(kind, tapped):
    def paint(ctx, w, h):
        ctx.scale(w / 80.0, h / 80.0)
        bubble_shell(ctx, 80, 80, BUBBLE_TINTS[kind], 0.75, tapped)
        # a small mark inside, so the three plain bubbles differ by more than colour
        if kind == "light":
            star(ctx, 40, 42, 12, 5)
        elif kind == "blue":
            ctx.new_path(); ctx.move_to(40, 28)
            ctx.curve_to(52, 42, 52, 54, 40, 54); ctx.curve_to(28, 54, 28, 42, 40, 28)
            ctx.close_path()
        else:
            heart(ctx, 40, 42, 11)
        ctx.set_source_rgba(1, 1, 1, 0.85)
        ctx.fill()
    return paint


def angel_pet(ctx, w, h, wing=0.0):
    """The freed angel: a tiny Tibos with a halo and flapping wings (wing from -1 to 1)."""
    cx, cy = w / 2, h * 0.56
    s = (w * 0.5) / pet.FACE_W
    for sgn in (-1, 1):
        ctx.save()
        ctx.translate(cx + sgn * w * 0.17, cy)
        ctx.rotate(sgn * (0.25 - 0.45 * wing))
        ctx.new_path()
        ctx.move_to(0, 0)
        ctx.curve_to(sgn * w * 0.14, -h * 0.3, sgn * w * 0.31, -h * 0.18, sgn * w * 0.26, h * 0.08)
        ctx.curve_to(sgn * w * 0.18, h * 0.04, sgn * w * 0.1, h * 0.08, 0, 0)
        ctx.close_path()
        fill_outline(ctx, (1, 1, 1), 2.5)
        ctx.restore()
    pet.draw_assembled(ctx, cx - pet.FACE_W * s / 2, cy - pet.FACE_H * s * 0.5, s,
                       mouth="mouth_smile_05")
    ellipse(ctx, cx, cy - pet.FACE_H * s * 0.5 - 90 * s - h * 0.03, w * 0.16, h * 0.05)
    stroke(ctx, rgb("#ffd54a"), max(2, w * 0.035))


def angel_bubble(tapped):
    def paint(ctx, w, h):
        angel_pet(ctx, w, h, 0.2)
        bubble_shell(ctx, w, h, rgb("#fff8e1"), 0.35, tapped)
    return paint


def shard(color):
    def paint(ctx, w, h):
        r = rng("shard" + str(color))
        pts = [(w / 2 + math.cos(a) * w * r.uniform(0.25, 0.47), h / 2 + math.sin(a) * h * r.uniform(0.25, 0.47))
               for a in [i * 2 * math.pi / 6 for i in range(6)]]
        polygon(ctx, pts)
        fill_outline(ctx, (*lighter(color, 0.2), 0.9), 2, outline=darker(color, 0.3))
        gloss(ctx, w * 0.38, h * 0.36, w * 0.14, h * 0.1, 0.8)
    return paint


def feather(ctx, w, h):
    ctx.new_path()
    ctx.move_to(w * 0.2, h * 0.9)
    ctx.curve_to(w * 0.1, h * 0.4, w * 0.6, h * 0.05, w * 0.85, h * 0.1)
    ctx.curve_to(w * 0.8, h * 0.5, w * 0.5, h * 0.8, w * 0.2, h * 0.9)
    ctx.close_path()
    fill_outline(ctx, (1, 1, 1), 2)
    ctx.move_to(w * 0.2, h * 0.9); ctx.line_to(w * 0.75, h * 0.2)
    stroke(ctx, rgb("#ffd54a"), 1.5)


def flying_bird(ctx, w, h):
    ctx.scale(w / 160.0, h / 120.0)
    ctx.new_path()
    ctx.move_to(70, 60); ctx.curve_to(60, 10, 100, 0, 120, 10); ctx.curve_to(100, 30, 90, 50, 70, 60)
    fill_outline(ctx, rgb("#4fc3f7"), 3)
    polygon(ctx, [(20, 66), (2, 50), (4, 80)])
    fill_outline(ctx, rgb("#0288d1"), 3)
    ellipse(ctx, 70, 70, 50, 26)
    radial(ctx, rgb("#29b6f6"), 70, 70, 50)
    fill_outline(ctx, ctx.get_source(), 3.5)
    ellipse(ctx, 118, 56, 22, 20)
    fill_outline(ctx, rgb("#29b6f6"), 3.5)
    polygon(ctx, [(138, 54), (158, 60), (138, 66)])
    fill_outline(ctx, rgb("#ffb300"), 2.5)
    ellipse(ctx, 124, 52, 5, 6); fill_outline(ctx, (1, 1, 1), 1.5)
    ellipse(ctx, 125, 53, 2.5, 3); ctx.set_source_rgb(0, 0, 0); ctx.fill()


def needle(ctx, w, h):
    polygon(ctx, [(w * 0.2, 2), (w * 0.8, 2), (w * 0.5, h - 2)])
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgb(0, *rgb("#eceff1"))
    g.add_color_stop_rgb(0.5, *rgb("#90a4ae"))
    g.add_color_stop_rgb(1, *rgb("#546e7a"))
    fill_outline(ctx, g, 2.5)


def kim_bar(ctx, w, h):
    rounded_rect(ctx, 4, 8, w - 8, h - 16, 20)
    fill_outline(ctx, rgb("#78909c"), 4)


def status_bar(ctx, w, h):
    """RescueMe's status bar: dark wood, nearly black where the texts sit, so the white level
    text and the green counters stand out from it (4.5 to 1 and more) over any background."""
    rounded_rect(ctx, -20, 6, w + 40, h + 20, 30)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *rgb("#2a1d15"), 1.0)
    g.add_color_stop_rgba(1, *rgb("#140d09"), 1.0)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb("#ffd27a"))
    ctx.set_line_width(5)
    ctx.stroke()


def angel_icon(ctx, w, h):
    angel_pet(ctx, w, h, 0.0)


def score_icon(ctx, w, h):
    star(ctx, w / 2, h / 2 + 2, w * 0.46, w * 0.22)
    shaded(ctx, PALETTE["gold"], 0, 0, w, h)
    fill_outline(ctx, ctx.get_source(), 3)
    gloss(ctx, w * 0.4, h * 0.4, w * 0.12, h * 0.08, 0.8)


def banner(label, colors):
    def paint(ctx, w, h):
        rounded_rect(ctx, 6, h * 0.1, w - 12, h * 0.8, h * 0.35)
        fill_outline(ctx, (0.25, 0.15, 0.1, 0.55), 4, outline=(1, 1, 1))
        text(ctx, label, w / 2, h / 2, h * 0.6, colors[0], lw=h * 0.045, max_width=w * 0.86,
             gradient=colors)
    return paint
