"""Every drink on the room's drink tray (110 x 160). Product names become generic drinks of
their kind: plain cans, bottles and glasses with fruit or bubble pictures, never a brand."""
import math

import cairo

from .canvas import (OUTLINE, rgb, ellipse, rounded_rect, fill_outline, shaded, gloss,
                     lighter, darker, stroke, polygon, rng, text, ROUND_FONT)
from . import foods

LW = 3.5


def bubbles(ctx, x0, x1, y0, y1, seed, color=(1, 1, 1), n=8):
    r = rng(seed)
    for _ in range(n):
        ellipse(ctx, r.uniform(x0, x1), r.uniform(y0, y1), *(2 * [r.uniform(2, 4.5)]))
        ctx.set_source_rgba(*color, 0.75)
        ctx.fill()


def can(ctx, color, band, icon=None, word=None):
    rounded_rect(ctx, 24, 22, 62, 128, 12)
    shaded(ctx, color, 24, 0, 86, 0, 0.35, 0.3)
    fill_outline(ctx, ctx.get_source(), LW)
    ellipse(ctx, 55, 24, 29, 7)
    fill_outline(ctx, rgb("#d8dde2"), LW)
    rounded_rect(ctx, 47, 18, 16, 6, 3)
    fill_outline(ctx, rgb("#b0b8bf"), 2)
    # plain straight bands: a generic soda can, no brand's ribbon or lettering
    for y, hgt in ((84, 8), (98, 4)):
        ctx.rectangle(25, y, 60, hgt)
    ctx.set_source_rgb(*band)
    ctx.fill()
    if icon:
        icon(ctx)
    if word:
        text(ctx, word, 55, 60, 17, (1, 1, 1), lw=1.5, family=ROUND_FONT, max_width=54)
    gloss(ctx, 36, 70, 5, 40, 0.45)
    bubbles(ctx, 30, 80, 110, 140, "can" + str(color), n=5)


def bottle(ctx, glass, liquid, level=0.75, label=None, cap=rgb("#e53935"), icon=None):
    ctx.new_path()
    ctx.move_to(44, 16)
    ctx.line_to(66, 16)
    ctx.line_to(66, 44)
    ctx.curve_to(86, 56, 88, 64, 88, 80)
    ctx.line_to(88, 144)
    ctx.curve_to(88, 152, 84, 154, 78, 154)
    ctx.line_to(32, 154)
    ctx.curve_to(26, 154, 22, 152, 22, 144)
    ctx.line_to(22, 80)
    ctx.curve_to(22, 64, 24, 56, 44, 44)
    ctx.close_path()
    path = ctx.copy_path()
    ctx.set_source_rgba(*glass, 0.55)
    ctx.fill()
    ctx.save()
    ctx.append_path(path)
    ctx.clip()
    top = 154 - (154 - 50) * level
    ctx.rectangle(0, top, 110, 160)
    shaded(ctx, liquid, 22, 0, 88, 0, 0.25, 0.25)
    ctx.fill()
    bubbles(ctx, 28, 82, top + 6, 150, "bottle" + str(liquid))
    ctx.restore()
    ctx.append_path(path)
    stroke(ctx, OUTLINE, LW)
    rounded_rect(ctx, 41, 8, 28, 12, 4)
    fill_outline(ctx, cap, LW)
    if label:
        rounded_rect(ctx, 22, 92, 66, 34, 4)
        fill_outline(ctx, label, 2.5)
    if icon:
        icon(ctx)
    gloss(ctx, 33, 100, 4, 30, 0.6)


def glass(ctx, liquid, level=0.8, shape="tall", ice=False, straw=None, foam=None, seed="g",
          garnish=None):
    if shape == "tall":
        pts = [(26, 30), (84, 30), (78, 152), (32, 152)]
    elif shape == "mug":
        pts = [(22, 40), (78, 40), (78, 152), (22, 152)]
    else:  # short tumbler
        pts = [(24, 64), (86, 64), (80, 152), (30, 152)]
    top = pts[3][1] - (pts[3][1] - pts[0][1]) * level
    if straw:
        ctx.move_to(60, 120); ctx.line_to(76, 8); ctx.line_to(92, 8)
        stroke(ctx, OUTLINE, 9)
        ctx.move_to(60, 120); ctx.line_to(76, 8); ctx.line_to(92, 8)
        stroke(ctx, straw, 5)
    if shape == "mug":
        ctx.new_path()
        ctx.arc(80, 96, 24, -math.pi / 2, math.pi / 2)
        stroke(ctx, OUTLINE, 14)
        ctx.arc(80, 96, 24, -math.pi / 2, math.pi / 2)
        stroke(ctx, rgb("#eef6fb"), 8)
    polygon(ctx, pts)
    ctx.set_source_rgba(0.85, 0.95, 1.0, 0.45)
    ctx.fill()
    ctx.save()
    polygon(ctx, pts)
    ctx.clip()
    ctx.rectangle(0, top, 110, 160)
    shaded(ctx, liquid, 20, 0, 90, 0, 0.25, 0.2)
    ctx.fill()
    if ice:
        r = rng(seed)
        for _ in range(5):
            x, y = r.uniform(32, 72), r.uniform(top + 2, top + 50)
            ctx.save(); ctx.translate(x, y); ctx.rotate(r.uniform(0, 1.5))
            rounded_rect(ctx, -9, -9, 18, 18, 4)
            fill_outline(ctx, (1, 1, 1, 0.55), 1.6, outline=rgb("#9ccfe8"))
            ctx.restore()
    bubbles(ctx, 30, 80, top + 4, 150, seed, n=6)
    if foam:
        ctx.rectangle(0, top - 4, 110, 18)
        ctx.set_source_rgb(*foam)
        ctx.fill()
    ctx.restore()
    if foam:
        for x in range(int(pts[0][0]) + 6, int(pts[1][0]), 13):
            ellipse(ctx, x, top - 4, 9, 8)
            fill_outline(ctx, foam, 2, outline=darker(foam, 0.15))
    polygon(ctx, pts)
    stroke(ctx, OUTLINE, LW)
    gloss(ctx, pts[0][0] + 9, (top + 150) / 2, 4, 28, 0.6)
    if garnish:
        garnish(ctx)


def fruit_slice(color, rind, x=30, y=32, r=16):
    def paint(ctx):
        ctx.new_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)
        fill_outline(ctx, rind, LW)
        ctx.arc(x, y, r - 4, 0, 2 * math.pi)
        ctx.set_source_rgb(*color)
        ctx.fill()
        for i in range(8):
            a = i * math.pi / 4
            ctx.move_to(x, y)
            ctx.line_to(x + (r - 5) * math.cos(a), y + (r - 5) * math.sin(a))
        stroke(ctx, lighter(color, 0.5), 1.5)
    return paint


def food_icon(name, x, y, size):
    def paint(ctx):
        ctx.save()
        ctx.translate(x - size / 2, y - size / 2)
        ctx.scale(size / 110.0, size / 110.0)
        foods.FOODS[name](ctx, 110.0, 110.0)
        ctx.restore()
    return paint


def wine_glass(ctx, liquid, level=0.6):
    ctx.move_to(55, 100); ctx.line_to(55, 146)
    stroke(ctx, OUTLINE, 9)
    ctx.move_to(55, 100); ctx.line_to(55, 146)
    stroke(ctx, rgb("#eaf6ff"), 5)
    ellipse(ctx, 55, 148, 26, 7)
    fill_outline(ctx, rgb("#eaf6ff"), LW)
    ctx.new_path()
    ctx.move_to(22, 22)
    ctx.line_to(88, 22)
    ctx.curve_to(92, 70, 80, 100, 55, 102)
    ctx.curve_to(30, 100, 18, 70, 22, 22)
    ctx.close_path()
    path = ctx.copy_path()
    ctx.set_source_rgba(0.85, 0.95, 1, 0.4)
    ctx.fill()
    ctx.save()
    ctx.append_path(path)
    ctx.clip()
    ctx.rectangle(0, 102 - 80 * level, 110, 100)
    shaded(ctx, liquid, 20, 0, 90, 0, 0.3, 0.2)
    ctx.fill()
    ctx.restore()
    ctx.append_path(path)
    stroke(ctx, OUTLINE, LW)
    gloss(ctx, 32, 50, 4, 20, 0.7)


def cola_icon(ctx):
    """A white badge with a small glass of fizzing cola: a cola can without any brand."""
    ellipse(ctx, 55, 58, 19, 19)
    fill_outline(ctx, (1, 1, 1), 2.5)
    polygon(ctx, [(46, 46), (64, 46), (61, 70), (49, 70)])
    ctx.set_source_rgb(*rgb("#5d2e1a"))
    ctx.fill_preserve()
    stroke(ctx, OUTLINE, 2)
    for x, y in ((52, 56), (57, 62), (54, 66), (58, 52)):
        ellipse(ctx, x, y, 1.6, 1.6)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    ctx.move_to(58, 48); ctx.line_to(63, 36)
    stroke(ctx, rgb("#e53935"), 2.5)


def lemon_lime_icon(ctx):
    fruit_slice(rgb("#fff176"), rgb("#fbc02d"), 45, 58, 14)(ctx)
    fruit_slice(rgb("#c5e1a5"), rgb("#7cb342"), 66, 64, 14)(ctx)


ICE_FRUITS = [
    (rgb("#f06292"), "strawberry"), (rgb("#fff176"), "banana"), (rgb("#aed581"), "kiwi"),
    (rgb("#ffb74d"), "orange"), (rgb("#ef5350"), "watermelon"), (rgb("#ffca28"), "mango"),
    (rgb("#9575cd"), "grapes"), (rgb("#f8bbd0"), "qua_dao"), (rgb("#ffe082"), "qua_rua"),
    (rgb("#e57373"), "raspberry"),
]


def painter(name):
    def paint(ctx, w, h):
        ctx.scale(w / 110.0, h / 160.0)
        DRINKS[name](ctx)
    return paint


def ice_fruit(i):
    color, fruit = ICE_FRUITS[i - 1]
    return lambda ctx: glass(ctx, color, 0.85, "tall", ice=True, straw=rgb("#ff5a8a"),
                             seed="ice%d" % i, garnish=food_icon(fruit, 30, 30, 40))


DRINKS = {
    "7up": lambda ctx: bottle(ctx, rgb("#a5d6a7"), rgb("#dcedc8"), 0.8, cap=rgb("#43a047"),
                              label=rgb("#2e7d32"), icon=lambda c: (lemon_lime_icon_bottle(c))),
    "beer": lambda ctx: glass(ctx, rgb("#ffb300"), 0.78, "mug", foam=(1, 0.98, 0.92), seed="beer"),
    "cocacola": lambda ctx: can(ctx, rgb("#d32f2f"), (1, 1, 1), icon=cola_icon),
    "coffee": lambda ctx: coffee_cup(ctx),
    "coffee2": lambda ctx: glass(ctx, rgb("#a1887f"), 0.8, "tall", ice=True, straw=rgb("#6d4c41"),
                                 foam=rgb("#f5e6d3"), seed="icedcoffee"),
    "fanta": lambda ctx: bottle(ctx, rgb("#ffcc80"), rgb("#ff9800"), 0.8, cap=rgb("#ff7043"),
                                label=rgb("#fff3e0"), icon=food_icon("orange", 55, 109, 30)),
    "milk": lambda ctx: milk_carton(ctx),
    "milk2": lambda ctx: glass(ctx, (1, 1, 0.97), 0.82, "tall", seed="milk"),
    "pepsi": lambda ctx: can(ctx, rgb("#1e5bb8"), rgb("#cfd8dc"), icon=cola_icon),
    "rita": lambda ctx: mocktail(ctx),
    "water": lambda ctx: bottle(ctx, rgb("#b3e5fc"), rgb("#81d4fa"), 0.85, cap=rgb("#0288d1"),
                                label=rgb("#e1f5fe"), icon=water_drop),
    "wine": lambda ctx: wine_glass(ctx, rgb("#8e1b3a"), 0.55),
    "wine2": lambda ctx: wine_glass(ctx, rgb("#f3e5ab"), 0.55),
    "wine3": lambda ctx: wine_glass(ctx, rgb("#f48fb1"), 0.55),
    "wine4": lambda ctx: wine_bottle(ctx),
    "wonder_farm": lambda ctx: juice_box(ctx),
}
for _i in range(1, 11):
    DRINKS["ice_fruit_%02d" % _i] = ice_fruit(_i)


def lemon_lime_icon_bottle(ctx):
    fruit_slice(rgb("#fff176"), rgb("#fbc02d"), 45, 109, 12)(ctx)
    fruit_slice(rgb("#c5e1a5"), rgb("#7cb342"), 66, 109, 12)(ctx)


def water_drop(ctx):
    ctx.new_path()
    ctx.move_to(55, 96)
    ctx.curve_to(66, 108, 68, 114, 62, 120)
    ctx.curve_to(58, 124, 52, 124, 48, 120)
    ctx.curve_to(42, 114, 44, 108, 55, 96)
    ctx.close_path()
    fill_outline(ctx, rgb("#29b6f6"), 2)


def coffee_cup(ctx):
    for x in (42, 58, 72):
        ctx.move_to(x, 60)
        ctx.curve_to(x - 10, 45, x + 10, 35, x, 18)
    stroke(ctx, (0.6, 0.6, 0.6), 4, 0.7)
    ellipse(ctx, 55, 140, 46, 12)
    fill_outline(ctx, (1, 1, 1), LW)
    ctx.new_path()
    ctx.arc(88, 100, 16, -math.pi / 2, math.pi / 2)
    stroke(ctx, OUTLINE, 13)
    ctx.arc(88, 100, 16, -math.pi / 2, math.pi / 2)
    stroke(ctx, rgb("#ff8a65"), 7)
    ctx.new_path()
    ctx.move_to(18, 72)
    ctx.line_to(92, 72)
    ctx.curve_to(92, 120, 80, 138, 55, 138)
    ctx.curve_to(30, 138, 18, 120, 18, 72)
    ctx.close_path()
    shaded(ctx, rgb("#ff8a65"), 18, 72, 92, 138)
    fill_outline(ctx, ctx.get_source(), LW)
    ellipse(ctx, 55, 73, 37, 9)
    fill_outline(ctx, rgb("#6d4c41"), LW)
    ellipse(ctx, 55, 73, 14, 4)
    ctx.set_source_rgba(*rgb("#d7ccc8"), 0.8)
    ctx.fill()


def milk_carton(ctx):
    polygon(ctx, [(26, 50), (84, 50), (84, 152), (26, 152)])
    shaded(ctx, (1, 1, 1), 26, 0, 84, 0, 0.0, 0.15)
    fill_outline(ctx, ctx.get_source(), LW)
    polygon(ctx, [(26, 50), (55, 20), (84, 50)])
    fill_outline(ctx, rgb("#e3f2fd"), LW)
    rounded_rect(ctx, 46, 10, 18, 14, 3)
    fill_outline(ctx, rgb("#42a5f5"), LW)
    rounded_rect(ctx, 30, 84, 50, 50, 8)
    fill_outline(ctx, rgb("#64b5f6"), 2.5)
    ellipse(ctx, 55, 112, 14, 10)   # a cow's spot pattern
    ctx.set_source_rgb(1, 1, 1); ctx.fill()
    for (x, y, r) in ((48, 108, 4), (60, 114, 3)):
        ellipse(ctx, x, y, r, r); ctx.set_source_rgb(*OUTLINE); ctx.fill()
    text(ctx, "MILK", 55, 70, 15, rgb("#1e88e5"), outline=None, family=ROUND_FONT)


def mocktail(ctx):
    ctx.move_to(55, 92); ctx.line_to(55, 146)
    stroke(ctx, OUTLINE, 9)
    ctx.move_to(55, 92); ctx.line_to(55, 146)
    stroke(ctx, rgb("#eaf6ff"), 5)
    ellipse(ctx, 55, 148, 26, 7)
    fill_outline(ctx, rgb("#eaf6ff"), LW)
    polygon(ctx, [(12, 40), (98, 40), (62, 90), (48, 90)])
    g = cairo.LinearGradient(0, 40, 0, 90)
    g.add_color_stop_rgb(0, *rgb("#dcedc8"))
    g.add_color_stop_rgb(1, *rgb("#9ccc65"))
    fill_outline(ctx, g, LW)
    ctx.move_to(12, 40); ctx.line_to(98, 40)
    stroke(ctx, (1, 1, 1), 6)
    fruit_slice(rgb("#c5e1a5"), rgb("#689f38"), 90, 34, 15)(ctx)


def wine_bottle(ctx):
    ctx.new_path()
    ctx.move_to(47, 10); ctx.line_to(63, 10); ctx.line_to(63, 50)
    ctx.curve_to(84, 60, 84, 70, 84, 84); ctx.line_to(84, 150)
    ctx.line_to(26, 150); ctx.line_to(26, 84)
    ctx.curve_to(26, 70, 26, 60, 47, 50)
    ctx.close_path()
    shaded(ctx, rgb("#3e7a3a"), 26, 0, 84, 0, 0.2, 0.3)
    fill_outline(ctx, ctx.get_source(), LW)
    rounded_rect(ctx, 45, 6, 20, 20, 3)
    fill_outline(ctx, rgb("#8e1b3a"), LW)
    rounded_rect(ctx, 32, 92, 46, 40, 5)
    fill_outline(ctx, rgb("#fff3e0"), 2.5)
    food_icon("grapes", 55, 112, 30)(ctx)
    gloss(ctx, 35, 110, 4, 26, 0.45)


def juice_box(ctx):
    ctx.move_to(66, 40); ctx.line_to(74, 6); ctx.line_to(86, 6)
    stroke(ctx, OUTLINE, 8)
    ctx.move_to(66, 40); ctx.line_to(74, 6); ctx.line_to(86, 6)
    stroke(ctx, (1, 1, 1), 4)
    polygon(ctx, [(20, 40), (78, 40), (90, 30), (90, 140), (78, 152), (20, 152)])
    fill_outline(ctx, rgb("#66bb6a"), LW)
    polygon(ctx, [(20, 40), (78, 40), (78, 152), (20, 152)])
    shaded(ctx, rgb("#aed581"), 20, 0, 78, 0, 0.2, 0.1)
    fill_outline(ctx, ctx.get_source(), LW)
    polygon(ctx, [(20, 40), (32, 30), (90, 30), (78, 40)])
    fill_outline(ctx, rgb("#c5e1a5"), LW)
    ellipse(ctx, 49, 112, 24, 14)   # a green hill with a sun: the farm
    ctx.set_source_rgb(*rgb("#388e3c")); ctx.fill()
    ellipse(ctx, 62, 72, 10, 10)
    fill_outline(ctx, rgb("#ffca28"), 2)
    food_icon("apple", 40, 86, 26)(ctx)
    text(ctx, "JUICE", 49, 136, 12, (1, 1, 1), lw=1.2, family=ROUND_FONT)
