"""Every food on the room's tray, each drawn to be recognised at a glance (110 x 110)."""
import math

import cairo

from .canvas import (OUTLINE, rgb, ellipse, rounded_rect, fill_outline, shaded, radial,
                     gloss, lighter, darker, stroke, polygon, star, rng, superellipse)

LW = 3.5


def _round_fruit(ctx, cx, cy, rx, ry, color, shine=True):
    ellipse(ctx, cx, cy, rx, ry)
    radial(ctx, color, cx, cy, max(rx, ry))
    fill_outline(ctx, ctx.get_source(), LW)
    if shine:
        gloss(ctx, cx - rx * 0.4, cy - ry * 0.4, rx * 0.3, ry * 0.2, 0.6)


def _leaf(ctx, x, y, length, angle, color=rgb("#5cb82e")):
    ctx.save()
    ctx.translate(x, y)
    ctx.rotate(angle)
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.curve_to(length * 0.3, -length * 0.35, length * 0.8, -length * 0.3, length, 0)
    ctx.curve_to(length * 0.7, length * 0.3, length * 0.3, length * 0.3, 0, 0)
    ctx.close_path()
    fill_outline(ctx, color, LW * 0.8)
    ctx.restore()


def _stem(ctx, x0, y0, x1, y1, color=rgb("#7a4a23")):
    ctx.move_to(x0, y0)
    ctx.curve_to(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1)
    stroke(ctx, OUTLINE, 8)
    ctx.move_to(x0, y0)
    ctx.curve_to(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1)
    stroke(ctx, color, 4)


def apple(ctx, w, h):
    s = w / 110
    ctx.save(); ctx.scale(s, h / 110)
    ctx.new_path()
    ctx.move_to(55, 30)
    ctx.curve_to(75, 14, 104, 24, 100, 58)
    ctx.curve_to(97, 88, 75, 104, 55, 96)
    ctx.curve_to(35, 104, 13, 88, 10, 58)
    ctx.curve_to(6, 24, 35, 14, 55, 30)
    ctx.close_path()
    radial(ctx, rgb("#e8352b"), 55, 60, 48)
    fill_outline(ctx, ctx.get_source(), LW)
    gloss(ctx, 35, 45, 12, 8)
    _stem(ctx, 55, 32, 60, 10)
    _leaf(ctx, 60, 18, 28, -0.4)
    ctx.restore()


def banana(ctx, w, h):
    ctx.new_path()
    ctx.move_to(18, 30)
    ctx.curve_to(20, 80, 70, 100, 100, 70)
    ctx.curve_to(96, 66, 92, 66, 88, 68)
    ctx.curve_to(62, 70, 42, 58, 38, 28)
    ctx.close_path()
    shaded(ctx, rgb("#ffd83a"), 20, 30, 90, 90)
    fill_outline(ctx, ctx.get_source(), LW)
    ctx.move_to(27, 40)
    ctx.curve_to(32, 70, 60, 86, 90, 72)
    stroke(ctx, rgb("#e0a91c"), 3)
    rounded_rect(ctx, 14, 18, 18, 14, 4)
    fill_outline(ctx, rgb("#6a4a24"), LW * 0.8)
    ellipse(ctx, 99, 70, 4, 4)
    ctx.set_source_rgb(*OUTLINE); ctx.fill()


def candy(variant):
    colors = [rgb("#ff5d8f"), rgb("#4fc3f7"), rgb("#8bd650"), rgb("#ffb43a"), rgb("#b388ff")]

    def paint(ctx, w, h):
        c = colors[variant - 1]
        if variant == 1:          # wrapped sweet with twisted ends
            for sgn in (-1, 1):
                polygon(ctx, [(55 + sgn * 26, 55), (55 + sgn * 50, 35), (55 + sgn * 50, 75)])
                fill_outline(ctx, lighter(c, 0.2), LW)
            _round_fruit(ctx, 55, 55, 30, 24, c)
            for k in (-12, 0, 12):
                ctx.move_to(55 + k - 6, 35); ctx.line_to(55 + k + 6, 75)
            stroke(ctx, (1, 1, 1), 4, 0.8)
        elif variant == 2:        # lollipop
            ctx.move_to(55, 60); ctx.line_to(80, 104)
            stroke(ctx, OUTLINE, 10); ctx.move_to(55, 60); ctx.line_to(80, 104)
            stroke(ctx, (1, 1, 1), 6)
            _round_fruit(ctx, 50, 45, 36, 36, c)
            ctx.new_path()
            for i in range(80):
                a = i * 0.32
                r = 2 + i * 0.4
                x, y = 50 + r * math.cos(a), 45 + r * math.sin(a)
                ctx.move_to(x, y) if i == 0 else ctx.line_to(x, y)
            stroke(ctx, (1, 1, 1), 5, 0.9)
        elif variant == 3:        # gummy bear
            ctx.save()
            for (x, y, rx, ry) in ((55, 68, 26, 30), (55, 34, 20, 18), (40, 20, 7, 7), (70, 20, 7, 7),
                                   (30, 60, 9, 12), (80, 60, 9, 12), (40, 95, 11, 10), (70, 95, 11, 10)):
                ellipse(ctx, x, y, rx, ry)
            ctx.set_source_rgba(*c, 0.95)
            ctx.fill_preserve()
            ctx.set_source_rgb(*OUTLINE); ctx.set_line_width(LW); ctx.stroke()
            ctx.restore()
            for x in (48, 62):
                ellipse(ctx, x, 32, 3, 3); ctx.set_source_rgb(*OUTLINE); ctx.fill()
            gloss(ctx, 45, 60, 8, 12, 0.6)
        elif variant == 4:        # candy cane
            ctx.new_path()
            ctx.move_to(40, 102); ctx.line_to(40, 38)
            ctx.arc(60, 38, 20, math.pi, 0)
            ctx.line_to(80, 50)
            stroke(ctx, OUTLINE, 22)
            ctx.move_to(40, 102); ctx.line_to(40, 38)
            ctx.arc(60, 38, 20, math.pi, 0)
            ctx.line_to(80, 50)
            stroke(ctx, (1, 1, 1), 15)
            ctx.set_dash([9, 9])
            ctx.move_to(40, 102); ctx.line_to(40, 38)
            ctx.arc(60, 38, 20, math.pi, 0)
            ctx.line_to(80, 50)
            stroke(ctx, rgb("#e53935"), 15)
            ctx.set_dash([])
        else:                     # striped chocolate bonbon in a paper cup
            polygon(ctx, [(22, 62), (88, 62), (80, 98), (30, 98)])
            fill_outline(ctx, rgb("#f2c14e"), LW)
            for x in range(30, 86, 10):
                ctx.move_to(x, 64); ctx.line_to(x + 2, 96)
            stroke(ctx, darker(rgb("#f2c14e"), 0.2), 2)
            _round_fruit(ctx, 55, 52, 32, 26, rgb("#7b4a2a"))
            ctx.move_to(32, 46)
            for i in range(6):
                ctx.line_to(38 + i * 8, 40 if i % 2 else 48)
            stroke(ctx, c, 5)
    return paint


def cherry(ctx, w, h):
    _stem(ctx, 35, 65, 62, 14, rgb("#5a8a2a"))
    _stem(ctx, 75, 70, 62, 14, rgb("#5a8a2a"))
    _leaf(ctx, 62, 14, 26, 0.1)
    _round_fruit(ctx, 33, 76, 21, 20, rgb("#c8102e"))
    _round_fruit(ctx, 76, 80, 21, 20, rgb("#d81b3c"))


def corn(ctx, w, h):
    ctx.save(); ctx.translate(55, 55); ctx.rotate(-0.5)
    ellipse(ctx, 0, 0, 20, 46)
    shaded(ctx, rgb("#ffd54a"), -20, -46, 20, 46)
    fill_outline(ctx, ctx.get_source(), LW)
    for y in range(-38, 40, 9):
        for x in (-11, 0, 11):
            if abs(x) < 20 * math.sqrt(max(0, 1 - (y / 46) ** 2)) - 4:
                ellipse(ctx, x, y, 4.5, 3.8)
                ctx.set_source_rgb(*rgb("#f4b400")); ctx.fill()
    for sgn in (-1, 1):
        ctx.new_path()
        ctx.move_to(0, 50)
        ctx.curve_to(sgn * 30, 30, sgn * 30, -10, sgn * 16, -30)
        ctx.curve_to(sgn * 12, 0, sgn * 6, 30, 0, 50)
        ctx.close_path()
        fill_outline(ctx, rgb("#7cc24a"), LW * 0.8)
    ctx.restore()


def dragon_fruit(ctx, w, h):
    _round_fruit(ctx, 55, 60, 36, 42, rgb("#e4287c"))
    for i in range(7):
        a = -math.pi / 2 + (i - 3) * 0.75
        x, y = 55 + 34 * math.cos(a), 60 + 40 * math.sin(a)
        _leaf(ctx, x, y, 20, a + 0.4, rgb("#9ccc3a"))
    ctx.save()
    ellipse(ctx, 55, 62, 22, 26); ctx.clip()
    ellipse(ctx, 55, 62, 22, 26); ctx.set_source_rgb(1, 1, 1); ctx.fill()
    r = rng("dragon")
    for _ in range(30):
        ellipse(ctx, 55 + r.uniform(-20, 20), 62 + r.uniform(-24, 24), 1.8, 1.8)
        ctx.set_source_rgb(0.1, 0.1, 0.1); ctx.fill()
    ctx.restore()
    ellipse(ctx, 55, 62, 22, 26); stroke(ctx, rgb("#c01f65"), 3)


def cucumber(ctx, w, h):
    ctx.save(); ctx.translate(55, 55); ctx.rotate(-0.7)
    rounded_rect(ctx, -18, -48, 36, 96, 18)
    shaded(ctx, rgb("#3f9a3a"), -18, -48, 18, 48)
    fill_outline(ctx, ctx.get_source(), LW)
    r = rng("cucumber")
    for _ in range(14):
        ellipse(ctx, r.uniform(-10, 10), r.uniform(-38, 38), 1.8, 1.8)
        ctx.set_source_rgb(*rgb("#d4f5b0")); ctx.fill()
    ctx.restore()
    ellipse(ctx, 28, 88, 16, 16)     # a fresh slice in front
    fill_outline(ctx, rgb("#3f9a3a"), LW)
    ellipse(ctx, 28, 88, 12, 12); ctx.set_source_rgb(*rgb("#d8f5b8")); ctx.fill()
    for a in range(0, 360, 60):
        ellipse(ctx, 28 + 6 * math.cos(math.radians(a)), 88 + 6 * math.sin(math.radians(a)), 1.5, 2.5)
        ctx.set_source_rgb(*rgb("#a8d88a")); ctx.fill()


def egg(ctx, w, h):
    ellipse(ctx, 55, 62, 46, 36)
    fill_outline(ctx, (1, 1, 1), LW)
    ellipse(ctx, 60, 60, 18, 16)
    radial(ctx, rgb("#ffb300"), 60, 60, 18)
    fill_outline(ctx, ctx.get_source(), LW * 0.8)
    gloss(ctx, 55, 54, 6, 4, 0.8)


def fish(variant):
    def paint(ctx, w, h):
        body = rgb("#4fa3e0") if variant == 1 else rgb("#ff8f3f")
        polygon(ctx, [(80, 55), (106, 32), (104, 78)])
        fill_outline(ctx, darker(body, 0.1), LW)
        ellipse(ctx, 50, 55, 40, 26)
        shaded(ctx, body, 10, 30, 90, 80)
        fill_outline(ctx, ctx.get_source(), LW)
        ctx.move_to(36, 34); ctx.curve_to(30, 45, 30, 65, 36, 76)
        stroke(ctx, OUTLINE, 3)
        if variant == 2:   # grilled fish: stripes from the grill
            for x in (50, 62, 74):
                ctx.move_to(x - 6, 36); ctx.line_to(x + 4, 74)
            stroke(ctx, rgb("#7a3b12"), 5)
        else:
            for x in (50, 60, 70):
                ctx.arc(x, 56, 8, -1.0, 1.0)
                ctx.new_sub_path()
            stroke(ctx, lighter(body, 0.4), 2.5)
        ellipse(ctx, 24, 50, 6, 6); fill_outline(ctx, (1, 1, 1), 2)
        ellipse(ctx, 25, 50, 3, 3); ctx.set_source_rgb(*OUTLINE); ctx.fill()
    return paint


def grapes(ctx, w, h):
    _stem(ctx, 55, 30, 58, 8, rgb("#6b8e23"))
    _leaf(ctx, 58, 14, 26, -0.3)
    rows = [(4, 36), (3, 54), (3, 70), (2, 86), (1, 100)]
    for n, y in rows:
        for i in range(n):
            x = 55 + (i - (n - 1) / 2) * 19
            _round_fruit(ctx, x, y, 11, 11, rgb("#8e44ad"))


def sweet_potato(ctx, w, h):
    ctx.save(); ctx.translate(55, 58); ctx.rotate(-0.35)
    ctx.new_path()
    ctx.move_to(-50, 0)
    ctx.curve_to(-40, -30, 30, -34, 48, -6)
    ctx.curve_to(54, 10, 30, 30, -10, 26)
    ctx.curve_to(-36, 24, -52, 10, -50, 0)
    ctx.close_path()
    shaded(ctx, rgb("#b5485b"), -50, -30, 50, 30)
    fill_outline(ctx, ctx.get_source(), LW)
    for x in (-25, 5, 28):
        ctx.move_to(x, -18); ctx.curve_to(x + 4, -8, x + 4, 4, x, 16)
    stroke(ctx, darker(rgb("#b5485b"), 0.3), 2)
    ctx.restore()
    ctx.save(); ctx.translate(78, 82)          # a roasted half shows the orange inside
    ellipse(ctx, 0, 0, 20, 14)
    fill_outline(ctx, rgb("#b5485b"), LW)
    ellipse(ctx, 0, 0, 15, 10); ctx.set_source_rgb(*rgb("#ffa040")); ctx.fill()
    ctx.restore()


def kiwi(ctx, w, h):
    _round_fruit(ctx, 38, 50, 30, 34, rgb("#8d6e3f"), shine=False)
    ellipse(ctx, 68, 66, 34, 34)
    fill_outline(ctx, rgb("#7a5a30"), LW)
    ellipse(ctx, 68, 66, 29, 29); ctx.set_source_rgb(*rgb("#7cc242")); ctx.fill()
    ellipse(ctx, 68, 66, 10, 10); ctx.set_source_rgb(*rgb("#f2f7d0")); ctx.fill()
    for i in range(14):
        a = i * 2 * math.pi / 14
        ellipse(ctx, 68 + 15 * math.cos(a), 66 + 15 * math.sin(a), 1.6, 2.6)
        ctx.set_source_rgb(0.1, 0.1, 0.1); ctx.fill()


def peanuts(ctx, w, h):
    for (x, y, a) in ((40, 50, -0.6), (70, 66, 0.4)):
        ctx.save(); ctx.translate(x, y); ctx.rotate(a)
        ctx.new_path()
        ctx.arc(0, -16, 14, math.pi, 0)
        ctx.curve_to(14, -6, 9, -2, 10, 4)
        ctx.arc(0, 16, 15, 0, math.pi)
        ctx.curve_to(-9, -2, -14, -6, -14, -16)
        ctx.close_path()
        shaded(ctx, rgb("#d9a760"), -14, -30, 14, 30)
        fill_outline(ctx, ctx.get_source(), LW)
        for yy in (-18, -8, 12, 22):
            ctx.move_to(-8, yy); ctx.line_to(8, yy)
        stroke(ctx, darker(rgb("#d9a760"), 0.25), 2)
        ctx.restore()


def ice_cream(ctx, w, h):
    polygon(ctx, [(32, 54), (78, 54), (55, 106)])
    fill_outline(ctx, rgb("#e3a55a"), LW)
    ctx.save(); polygon(ctx, [(32, 54), (78, 54), (55, 106)]); ctx.clip()
    for k in range(-60, 80, 12):
        ctx.move_to(30 + k, 50); ctx.line_to(80 + k, 110)
        ctx.move_to(80 - k, 50); ctx.line_to(30 - k, 110)
    stroke(ctx, darker(rgb("#e3a55a"), 0.25), 2)
    ctx.restore()
    _round_fruit(ctx, 55, 46, 28, 22, rgb("#ffb3c7"))
    _round_fruit(ctx, 55, 26, 22, 18, rgb("#fff2d6"))
    _round_fruit(ctx, 62, 10, 8, 8, rgb("#d81b3c"))


def mango(ctx, w, h):
    ctx.new_path()
    ctx.move_to(30, 30)
    ctx.curve_to(60, 6, 104, 30, 96, 70)
    ctx.curve_to(88, 104, 40, 104, 22, 76)
    ctx.curve_to(12, 58, 18, 40, 30, 30)
    ctx.close_path()
    g = cairo.LinearGradient(20, 30, 100, 90)
    g.add_color_stop_rgb(0, *rgb("#8bc34a"))
    g.add_color_stop_rgb(0.45, *rgb("#ffc107"))
    g.add_color_stop_rgb(1, *rgb("#ff7043"))
    fill_outline(ctx, g, LW)
    gloss(ctx, 50, 40, 14, 8)
    _stem(ctx, 34, 30, 28, 16)
    _leaf(ctx, 30, 20, 26, -2.6)


def meat(ctx, w, h):
    ctx.save(); ctx.translate(55, 55); ctx.rotate(-0.6)
    rounded_rect(ctx, 10, -6, 44, 12, 6)      # the bone
    fill_outline(ctx, (1, 0.97, 0.9), LW)
    for y in (-9, 9):
        ellipse(ctx, 56, y, 9, 9); fill_outline(ctx, (1, 0.97, 0.9), LW)
    ellipse(ctx, -12, 0, 40, 30)
    shaded(ctx, rgb("#b5562f"), -52, -30, 28, 30)
    fill_outline(ctx, ctx.get_source(), LW)
    ellipse(ctx, -18, -6, 22, 14); ctx.set_source_rgba(*rgb("#d9784a"), 0.8); ctx.fill()
    gloss(ctx, -26, -12, 10, 6, 0.5)
    ctx.restore()


def bitter_melon(ctx, w, h):
    ctx.save(); ctx.translate(55, 55); ctx.rotate(0.6)
    ellipse(ctx, 0, 0, 20, 48)
    shaded(ctx, rgb("#6fbf3a"), -20, -48, 20, 48)
    fill_outline(ctx, ctx.get_source(), LW)
    r = rng("muop")
    for y in range(-38, 40, 8):
        for x in (-10, 0, 10):
            if abs(x) < 18 * math.sqrt(max(0, 1 - (y / 48) ** 2)) - 3:
                ellipse(ctx, x + r.uniform(-2, 2), y, 3.5, 2.6)
                ctx.set_source_rgb(*rgb("#a6e07a")); ctx.fill()
    ctx.move_to(0, -48); ctx.line_to(0, -56)
    stroke(ctx, rgb("#4a7a23"), 5)
    ctx.restore()


def orange(ctx, w, h):
    _round_fruit(ctx, 55, 60, 42, 40, rgb("#ff9800"))
    r = rng("orange")
    for _ in range(20):
        ellipse(ctx, 55 + r.uniform(-30, 30), 60 + r.uniform(-28, 28), 1.2, 1.2)
        ctx.set_source_rgba(*rgb("#e67e00"), 0.8); ctx.fill()
    _leaf(ctx, 56, 22, 26, -0.5)
    ellipse(ctx, 55, 21, 3, 3); ctx.set_source_rgb(*rgb("#6a4a24")); ctx.fill()


def bell_pepper(ctx, w, h):
    ctx.new_path()
    ctx.move_to(55, 26)
    ctx.curve_to(80, 14, 104, 34, 96, 64)
    ctx.curve_to(92, 92, 76, 104, 64, 96)
    ctx.curve_to(58, 102, 52, 102, 46, 96)
    ctx.curve_to(34, 104, 18, 92, 14, 64)
    ctx.curve_to(6, 34, 30, 14, 55, 26)
    ctx.close_path()
    radial(ctx, rgb("#e53935"), 55, 62, 46)
    fill_outline(ctx, ctx.get_source(), LW)
    for x in (40, 70):
        ctx.move_to(x, 34); ctx.curve_to(x - 4, 60, x - 2, 80, x + 2, 94)
    stroke(ctx, darker(rgb("#e53935"), 0.25), 2.5)
    gloss(ctx, 34, 46, 8, 14)
    rounded_rect(ctx, 48, 14, 14, 16, 5)
    fill_outline(ctx, rgb("#4caf50"), LW)
    ctx.move_to(55, 16); ctx.curve_to(55, 6, 64, 4, 70, 8)
    stroke(ctx, rgb("#2e7d32"), 5)


def papaya(ctx, w, h):
    ctx.save(); ctx.translate(55, 58); ctx.rotate(-0.4)
    ellipse(ctx, 0, 0, 30, 48)
    fill_outline(ctx, rgb("#9ccc3a"), LW)
    ellipse(ctx, 0, 0, 24, 42); ctx.set_source_rgb(*rgb("#ff8a3d")); ctx.fill()
    ellipse(ctx, 0, 6, 10, 22); ctx.set_source_rgb(*rgb("#ffb07a")); ctx.fill()
    for y in range(-8, 24, 6):
        for x in (-4, 4):
            ellipse(ctx, x, y, 2.6, 2.6); ctx.set_source_rgb(0.12, 0.1, 0.1); ctx.fill()
    ctx.restore()


def persimmon(ctx, w, h):
    superellipse(ctx, 55, 62, 42, 34, 2.6)
    radial(ctx, rgb("#ff7a1a"), 55, 62, 44)
    fill_outline(ctx, ctx.get_source(), LW)
    gloss(ctx, 38, 50, 12, 7)
    for i in range(4):
        a = -math.pi / 2 + (i - 1.5) * 0.9
        _leaf(ctx, 55, 30, 22, a + math.pi / 2 - 0.2 + i * 0.1, rgb("#5d8f2a"))
    ellipse(ctx, 55, 30, 5, 4); fill_outline(ctx, rgb("#6a4a24"), 2)


def peach(ctx, w, h):
    ellipse(ctx, 55, 62, 42, 40)
    g = cairo.RadialGradient(70, 70, 4, 55, 62, 46)
    g.add_color_stop_rgb(0, *rgb("#ff6f61"))
    g.add_color_stop_rgb(1, *rgb("#ffc28a"))
    fill_outline(ctx, g, LW)
    ctx.move_to(55, 24); ctx.curve_to(40, 50, 44, 80, 55, 100)
    stroke(ctx, darker(rgb("#ff8a70"), 0.2), 3)
    _leaf(ctx, 56, 24, 28, -0.3)
    gloss(ctx, 38, 46, 10, 7, 0.5)


def star_fruit(ctx, w, h):
    star(ctx, 55, 58, 48, 24)
    shaded(ctx, rgb("#ffd740"), 10, 10, 100, 100)
    fill_outline(ctx, ctx.get_source(), LW)
    star(ctx, 55, 58, 30, 14)
    stroke(ctx, rgb("#f0b800"), 2.5)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        ellipse(ctx, 55 + 9 * math.cos(a), 58 + 9 * math.sin(a), 2.2, 3)
        ctx.set_source_rgb(*rgb("#8a6a20")); ctx.fill()


def pear(ctx, w, h):
    ctx.new_path()
    ctx.move_to(55, 22)
    ctx.curve_to(70, 22, 68, 46, 80, 58)
    ctx.curve_to(100, 78, 86, 104, 55, 104)
    ctx.curve_to(24, 104, 10, 78, 30, 58)
    ctx.curve_to(42, 46, 40, 22, 55, 22)
    ctx.close_path()
    radial(ctx, rgb("#c6d84a"), 55, 70, 44)
    fill_outline(ctx, ctx.get_source(), LW)
    gloss(ctx, 42, 70, 9, 14)
    _stem(ctx, 55, 24, 60, 8)
    _leaf(ctx, 60, 12, 22, -0.2)


def plum(ctx, w, h):
    _round_fruit(ctx, 55, 62, 38, 38, rgb("#6a1b9a"))
    ctx.move_to(55, 26); ctx.curve_to(46, 50, 48, 78, 56, 98)
    stroke(ctx, darker(rgb("#6a1b9a"), 0.3), 3)
    _stem(ctx, 55, 26, 58, 12)
    ellipse(ctx, 55, 62, 38, 38)
    ctx.set_source_rgba(0.8, 0.75, 1, 0.18); ctx.fill()   # the bloom of a plum's skin


def custard_apple(ctx, w, h):
    ellipse(ctx, 55, 60, 40, 44)
    shaded(ctx, rgb("#9ccc65"), 15, 16, 95, 104)
    fill_outline(ctx, ctx.get_source(), LW)
    ctx.save(); ellipse(ctx, 55, 60, 40, 44); ctx.clip()
    for j, y in enumerate(range(22, 104, 13)):
        for x in range(14 + (j % 2) * 7, 100, 14):
            ctx.arc(x, y, 7, 0.2, math.pi - 0.2)
            ctx.new_sub_path()
    stroke(ctx, darker(rgb("#9ccc65"), 0.3), 2.5)
    ctx.restore()
    _stem(ctx, 55, 18, 52, 6)


def guava(ctx, w, h):
    ellipse(ctx, 55, 62, 42, 38)
    radial(ctx, rgb("#a5d65a"), 55, 62, 44)
    fill_outline(ctx, ctx.get_source(), LW)
    ellipse(ctx, 72, 74, 24, 22)                 # cut half showing the pink flesh
    fill_outline(ctx, rgb("#9ccc65"), LW)
    ellipse(ctx, 72, 74, 19, 17); ctx.set_source_rgb(*rgb("#ff8a9a")); ctx.fill()
    for i in range(8):
        a = i * math.pi / 4
        ellipse(ctx, 72 + 8 * math.cos(a), 74 + 7 * math.sin(a), 1.6, 1.6)
        ctx.set_source_rgb(*rgb("#fff3c4")); ctx.fill()
    _leaf(ctx, 52, 26, 24, -0.6)


def pineapple(ctx, w, h):
    for i, a in enumerate((-0.9, -0.4, 0, 0.4, 0.9)):
        _leaf(ctx, 55, 40, 34 - abs(i - 2) * 4, -math.pi / 2 + a, rgb("#43a047"))
    ellipse(ctx, 55, 72, 28, 34)
    shaded(ctx, rgb("#ffb300"), 27, 38, 83, 106)
    fill_outline(ctx, ctx.get_source(), LW)
    ctx.save(); ellipse(ctx, 55, 72, 28, 34); ctx.clip()
    for k in range(-60, 80, 12):
        ctx.move_to(20 + k, 36); ctx.line_to(90 + k, 110)
        ctx.move_to(90 - k, 36); ctx.line_to(20 - k, 110)
    stroke(ctx, darker(rgb("#ffb300"), 0.35), 2.5)
    ctx.restore()


def raspberry(ctx, w, h):
    pts = [(55, 34), (42, 40), (68, 40), (34, 54), (55, 50), (76, 54), (40, 68), (62, 66),
           (74, 70), (48, 82), (64, 82), (55, 94)]
    for x, y in pts:
        _round_fruit(ctx, x, y + 4, 11, 11, rgb("#e91e63"))
    for i in range(5):
        _leaf(ctx, 55, 30, 18, -math.pi / 2 + (i - 2) * 0.8, rgb("#66bb6a"))


def durian(ctx, w, h):
    ellipse(ctx, 55, 60, 42, 44)
    shaded(ctx, rgb("#9e9d24"), 13, 16, 97, 104)
    fill_outline(ctx, ctx.get_source(), LW)
    for j, y in enumerate(range(24, 100, 12)):
        for x in range(18 + (j % 2) * 7, 96, 13):
            if ((x - 55) / 42) ** 2 + ((y - 60) / 44) ** 2 < 0.85:
                polygon(ctx, [(x - 5, y + 4), (x + 5, y + 4), (x, y - 6)])
                fill_outline(ctx, rgb("#c0ca33"), 1.6)
    _stem(ctx, 55, 18, 58, 4, rgb("#6d6a1a"))


def strawberry(ctx, w, h):
    ctx.new_path()
    ctx.move_to(55, 104)
    ctx.curve_to(20, 80, 8, 40, 30, 30)
    ctx.curve_to(42, 24, 50, 30, 55, 32)
    ctx.curve_to(60, 30, 68, 24, 80, 30)
    ctx.curve_to(102, 40, 90, 80, 55, 104)
    ctx.close_path()
    radial(ctx, rgb("#e53935"), 55, 60, 48)
    fill_outline(ctx, ctx.get_source(), LW)
    for j, y in enumerate(range(44, 96, 11)):
        for x in range(30 + (j % 2) * 6, 84, 12):
            if abs(x - 55) < 32 - (y - 44) * 0.5:
                ellipse(ctx, x, y, 1.8, 2.8); ctx.set_source_rgb(*rgb("#ffe082")); ctx.fill()
    for i in range(5):
        _leaf(ctx, 55, 30, 22, -math.pi / 2 + (i - 2) * 0.9 + math.pi, rgb("#43a047"))


def watermelon(ctx, w, h):
    ctx.new_path()
    ctx.move_to(8, 40)
    ctx.arc_negative(55, 40, 47, math.pi, 0)
    ctx.close_path()
    fill_outline(ctx, rgb("#2e7d32"), LW)
    ctx.new_path()
    ctx.move_to(16, 40)
    ctx.arc_negative(55, 40, 39, math.pi, 0)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#f1f8e9")); ctx.fill()
    ctx.new_path()
    ctx.move_to(20, 40)
    ctx.arc_negative(55, 40, 35, math.pi, 0)
    ctx.close_path()
    shaded(ctx, rgb("#ef5350"), 20, 40, 90, 80)
    ctx.fill()
    ctx.move_to(8, 40); ctx.line_to(102, 40)
    stroke(ctx, OUTLINE, LW)
    for (x, y) in ((38, 52), (55, 60), (72, 52), (46, 66), (64, 66)):
        ellipse(ctx, x, y, 2.8, 4.2); ctx.set_source_rgb(0.1, 0.1, 0.1); ctx.fill()


FOODS = {
    "apple": apple, "banana": banana, "candy1": candy(1), "candy2": candy(2), "candy3": candy(3),
    "candy4": candy(4), "candy5": candy(5), "cherry": cherry, "corn": corn,
    "dragon_fruit": dragon_fruit, "dua_chuot": cucumber, "egg": egg, "fish": fish(1),
    "fish2": fish(2), "grapes": grapes, "khoai": sweet_potato, "kiwi": kiwi, "lac": peanuts,
    "ice_cream": ice_cream, "mango": mango, "meat": meat, "muop_dang": bitter_melon,
    "orange": orange, "ot_ngot": bell_pepper, "papaya": papaya, "persimmon": persimmon,
    "qua_dao": peach, "qua_khe": star_fruit, "qua_le": pear, "qua_man": plum,
    "qua_na": custard_apple, "qua_oi": guava, "qua_rua": pineapple, "raspberry": raspberry,
    "sau_rieng": durian, "strawberry": strawberry, "watermelon": watermelon,
}


def painter(name):
    fn = FOODS[name]

    def paint(ctx, w, h):
        ctx.scale(w / 110.0, h / 110.0)
        fn(ctx, 110.0, 110.0)
    return paint
