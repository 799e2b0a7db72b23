"""The living room: wallpaper and floor, sofa, bathtub halves, shower head, dirt, trays,
and the full-screen dimmers."""
import math

import cairo

from .canvas import (OUTLINE, LINE, PALETTE, rgb, ellipse, rounded_rect, fill_outline,
                     shaded, gloss, lighter, darker, stroke, shadow, rng, polygon, heart)

WALL = rgb("#f6d9a8")
WALL_STRIPE = rgb("#efc98f")
FLOOR = rgb("#c98b55")
SOFA = rgb("#d9574a")


def living_room(ctx, w, h, seed="room"):
    """Warm wallpaper with a window and a picture, a wooden floor below."""
    floor_y = h * 0.80
    g = cairo.LinearGradient(0, 0, 0, floor_y)
    g.add_color_stop_rgb(0, *lighter(WALL, 0.25))
    g.add_color_stop_rgb(1, *WALL)
    ctx.rectangle(0, 0, w, floor_y)
    ctx.set_source(g)
    ctx.fill()
    for i in range(0, int(w) + 60, 60):
        ctx.rectangle(i, 0, 22, floor_y)
    ctx.set_source_rgba(*WALL_STRIPE, 0.45)
    ctx.fill()
    # window with sky and a cloud
    wx, wy, ww, wh = w * 0.08, h * 0.12, w * 0.34, h * 0.22
    rounded_rect(ctx, wx, wy, ww, wh, 10)
    sky = cairo.LinearGradient(0, wy, 0, wy + wh)
    sky.add_color_stop_rgb(0, *rgb("#8fd3ff"))
    sky.add_color_stop_rgb(1, *rgb("#d8f1ff"))
    fill_outline(ctx, sky, 8)
    for cx, cy, r in ((0.35, 0.45, 0.16), (0.5, 0.4, 0.2), (0.65, 0.47, 0.15)):
        ellipse(ctx, wx + ww * cx, wy + wh * cy, ww * r, wh * r)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.fill()
    ctx.move_to(wx + ww / 2, wy)
    ctx.line_to(wx + ww / 2, wy + wh)
    ctx.move_to(wx, wy + wh / 2)
    ctx.line_to(wx + ww, wy + wh / 2)
    stroke(ctx, rgb("#8a5a35"), 8)
    rounded_rect(ctx, wx - 12, wy + wh - 4, ww + 24, 22, 6)
    fill_outline(ctx, rgb("#a8703f"), 4)
    # framed picture with a heart
    px, py, pw, ph = w * 0.60, h * 0.14, w * 0.26, h * 0.13
    rounded_rect(ctx, px, py, pw, ph, 6)
    fill_outline(ctx, rgb("#fff4df"), 10, outline=rgb("#a8703f"))
    heart(ctx, px + pw / 2, py + ph / 2, ph * 0.3)
    fill_outline(ctx, rgb("#ff7a85"), 4)
    # lamp on the right
    lx = w * 0.9
    ctx.move_to(lx, h * 0.45)
    ctx.line_to(lx, floor_y)
    stroke(ctx, OUTLINE, 6)
    polygon(ctx, [(lx - 45, h * 0.45), (lx + 45, h * 0.45), (lx + 28, h * 0.38), (lx - 28, h * 0.38)])
    fill_outline(ctx, rgb("#ffe07a"), 4)
    # skirting board and floor planks
    ctx.rectangle(0, floor_y - 14, w, 18)
    fill_outline(ctx, rgb("#fff1dc"), 3)
    g = cairo.LinearGradient(0, floor_y, 0, h)
    g.add_color_stop_rgb(0, *darker(FLOOR, 0.1))
    g.add_color_stop_rgb(1, *lighter(FLOOR, 0.1))
    ctx.rectangle(0, floor_y + 4, w, h - floor_y)
    ctx.set_source(g)
    ctx.fill()
    r = rng(seed)
    for row, y in enumerate(range(int(floor_y) + 4, int(h), 44)):
        ctx.move_to(0, y)
        ctx.line_to(w, y)
        off = r.uniform(0, 200)
        for x in range(-200, int(w) + 200, 200):
            ctx.move_to(x + off, y)
            ctx.line_to(x + off, y + 44)
    stroke(ctx, darker(FLOOR, 0.3), 2.5, 0.6)
    # rug under the sofa
    ellipse(ctx, w / 2, h * 0.88, w * 0.46, h * 0.06)
    fill_outline(ctx, rgb("#7fc6a4"), 5)
    ellipse(ctx, w / 2, h * 0.88, w * 0.38, h * 0.042)
    stroke(ctx, lighter(rgb("#7fc6a4"), 0.4), 5)


def common_background(ctx, w, h):
    """Soft sunny gradient with bokeh dots, for the About page."""
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *rgb("#ffd79a"))
    g.add_color_stop_rgb(1, *rgb("#ff9f7a"))
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()
    r = rng("common")
    for _ in range(40):
        ellipse(ctx, r.uniform(0, w), r.uniform(0, h), *(2 * [r.uniform(15, 70)]))
        ctx.set_source_rgba(1, 1, 1, r.uniform(0.08, 0.22))
        ctx.fill()


def dimmer(ctx, w, h, alpha):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source_rgba(0, 0, 0, alpha)
    ctx.fill()


def sofa(ctx, w, h):
    """A plump red sofa: the pet sits on its seat, the back rises behind it."""
    shadow(ctx, w / 2, h - 18, w * 0.48, 20, 0.3)
    # back
    rounded_rect(ctx, w * 0.08, h * 0.05, w * 0.84, h * 0.62, 60)
    shaded(ctx, SOFA, 0, 0, 0, h * 0.7)
    fill_outline(ctx, ctx.get_source(), LINE + 1)
    for k in (0.36, 0.64):
        ctx.move_to(w * k, h * 0.12)
        ctx.line_to(w * k, h * 0.58)
        stroke(ctx, darker(SOFA, 0.25), 4)
    for bx in (0.22, 0.5, 0.78):
        ellipse(ctx, w * bx, h * 0.3, 6, 6)
        ctx.set_source_rgb(*darker(SOFA, 0.35))
        ctx.fill()
    # seat cushion
    rounded_rect(ctx, w * 0.12, h * 0.55, w * 0.76, h * 0.26, 36)
    shaded(ctx, lighter(SOFA, 0.08), 0, h * 0.55, 0, h * 0.81)
    fill_outline(ctx, ctx.get_source(), LINE + 1)
    # arms
    for x in (0.0, 0.82):
        rounded_rect(ctx, w * x + 4, h * 0.35, w * 0.18 - 8, h * 0.5, 40)
        shaded(ctx, SOFA, w * x, h * 0.35, w * x + w * 0.18, h * 0.85)
        fill_outline(ctx, ctx.get_source(), LINE + 1)
        gloss(ctx, w * x + w * 0.07, h * 0.42, 22, 12, 0.4)
    # base and feet
    rounded_rect(ctx, w * 0.06, h * 0.8, w * 0.88, h * 0.1, 18)
    fill_outline(ctx, darker(SOFA, 0.2), LINE)
    for x in (0.14, 0.82):
        rounded_rect(ctx, w * x, h * 0.89, w * 0.04, h * 0.08, 6)
        fill_outline(ctx, PALETTE["wood"], 3)


TUB = rgb("#f4fbff")


def bathtub_back(ctx, w, h):
    """The tub's far rim and inner wall, rising behind the pet, with the water line."""
    ellipse(ctx, w / 2, h * 0.40, w * 0.48, h * 0.3)
    shaded(ctx, rgb("#ffffff"), 0, h * 0.1, 0, h * 0.7, 0.0, 0.12)
    fill_outline(ctx, ctx.get_source(), LINE + 1)
    ellipse(ctx, w / 2, h * 0.43, w * 0.44, h * 0.24)
    g = cairo.LinearGradient(0, h * 0.2, 0, h * 0.65)
    g.add_color_stop_rgb(0, *rgb("#bfe3f2"))
    g.add_color_stop_rgb(1, *rgb("#e9f6fb"))
    ctx.set_source(g)
    ctx.fill()
    ellipse(ctx, w / 2, h * 0.5, w * 0.42, h * 0.12)
    ctx.set_source_rgba(*rgb("#7cc9ef"), 0.9)
    ctx.fill()
    r = rng("tubback")
    for _ in range(14):
        x = w / 2 + r.uniform(-0.38, 0.38) * w
        y = h * 0.47 + r.uniform(-0.04, 0.04) * h
        rr = r.uniform(10, 22)
        ellipse(ctx, x, y, rr, rr)
        fill_outline(ctx, (1, 1, 1, 0.85), 2, outline=rgb("#9fd7f0"))


def bathtub_front(ctx, w, h):
    """The tub's front with a thick rim, foam and feet; it hides the pet's chin."""
    top = h * 0.42
    ctx.new_path()
    ctx.move_to(w * 0.03, top)
    ctx.line_to(w * 0.97, top)
    ctx.curve_to(w * 0.97, h * 0.85, w * 0.8, h * 0.88, w * 0.5, h * 0.88)
    ctx.curve_to(w * 0.2, h * 0.88, w * 0.03, h * 0.85, w * 0.03, top)
    ctx.close_path()
    shaded(ctx, TUB, 0, top, 0, h * 0.9, 0.1, 0.15)
    fill_outline(ctx, ctx.get_source(), LINE + 1)
    rounded_rect(ctx, w * 0.01, top - 16, w * 0.98, 30, 15)
    fill_outline(ctx, rgb("#ffffff"), LINE)
    gloss(ctx, w * 0.25, h * 0.6, 70, 18, 0.6)
    r = rng("foam")
    for _ in range(22):
        x = r.uniform(0.06, 0.94) * w
        y = top - 18 - r.uniform(0, 22)
        rr = r.uniform(14, 28)
        ellipse(ctx, x, y, rr, rr * 0.85)
        fill_outline(ctx, (1, 1, 1, 1), 2.5, outline=rgb("#a9dcf2"))
    for x in (0.16, 0.78):
        ellipse(ctx, w * x + 20, h * 0.92, 22, 14)
        fill_outline(ctx, PALETTE["gold"], 3)


def shower_head(ctx, w, h):
    """Hand shower: the spray plate at the upper left (where the water starts), handle to the
    lower right. The room rests it at W - 0.45 w, so its right twentieth lies past the screen
    edge: the drawing stays clear of it."""
    ctx.move_to(w * 0.42, h * 0.42)
    ctx.curve_to(w * 0.58, h * 0.6, w * 0.68, h * 0.72, w * 0.84, h * 0.92)
    stroke(ctx, OUTLINE, 30)
    ctx.move_to(w * 0.42, h * 0.42)
    ctx.curve_to(w * 0.58, h * 0.6, w * 0.68, h * 0.72, w * 0.84, h * 0.92)
    stroke(ctx, rgb("#cfd8df"), 22)
    ctx.save()
    ctx.translate(w * 0.3, h * 0.32)
    ctx.rotate(math.radians(-45))
    ellipse(ctx, 0, 0, w * 0.26, h * 0.17)
    shaded(ctx, rgb("#d9e3ea"), -60, -40, 60, 40)
    fill_outline(ctx, ctx.get_source(), LINE + 1)
    ellipse(ctx, 0, h * 0.05, w * 0.2, h * 0.1)
    fill_outline(ctx, rgb("#9fb2bf"), 3)
    for i in range(-2, 3):
        for j in range(-1, 2):
            ellipse(ctx, i * w * 0.06, h * 0.05 + j * h * 0.04, 4, 3)
            ctx.set_source_rgb(*rgb("#3d5566"))
            ctx.fill()
    ctx.restore()
    gloss(ctx, w * 0.22, h * 0.2, 22, 10, 0.7)


def dirt(ctx, w, h, variant):
    r = rng("dirt%d" % variant)
    base = rgb("#7a5232") if variant == 1 else rgb("#8c6a3e")
    for i in range(7 if variant == 1 else 5):
        cx = w / 2 + r.uniform(-0.25, 0.25) * w
        cy = h / 2 + r.uniform(-0.22, 0.22) * h
        rr = r.uniform(0.12, 0.26) * min(w, h)
        ellipse(ctx, cx, cy, rr, rr * r.uniform(0.7, 1.0))
    ctx.set_source_rgba(*base, 0.85)
    ctx.fill()
    for i in range(4):
        ellipse(ctx, r.uniform(0.1, 0.9) * w, r.uniform(0.1, 0.9) * h, 3, 3)
    ctx.set_source_rgba(*darker(base, 0.2), 0.9)
    ctx.fill()


def tray(ctx, w, h):
    """A wooden serving tray, wide enough for five items in a row."""
    shadow(ctx, w / 2, h * 0.9, w * 0.48, h * 0.08, 0.3)
    rounded_rect(ctx, w * 0.02, h * 0.28, w * 0.96, h * 0.62, 40)
    shaded(ctx, PALETTE["wood"], 0, h * 0.28, 0, h * 0.9)
    fill_outline(ctx, ctx.get_source(), LINE + 1)
    rounded_rect(ctx, w * 0.05, h * 0.36, w * 0.9, h * 0.42, 28)
    fill_outline(ctx, lighter(PALETTE["wood"], 0.25), 3)
    for k in range(1, 6):
        x = w * 0.05 + k * w * 0.9 / 6
        ctx.move_to(x, h * 0.4)
        ctx.line_to(x + 30, h * 0.74)
    stroke(ctx, darker(PALETTE["wood"], 0.1), 3, 0.5)
    for x in (0.06, 0.94):
        ellipse(ctx, w * x, h * 0.55, 20, 30)
        fill_outline(ctx, darker(PALETTE["wood"], 0.15), 4)
