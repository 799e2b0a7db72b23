"""Pieces of the four mini-games: TouchMe's objects, SpiderDrop's spider and face,
SwipeMe's coloured faces and board, RescueMe's bubbles, birds, angels and banners, and the
game chooser's icons."""
import math

import cairo

from .canvas import (OUTLINE, LINE, PALETTE, rgb, ellipse, rounded_rect, fill_outline, shaded,
                     radial, gloss, lighter, darker, stroke, polygon, star, heart, rng, text,
                     superellipse, shadow, ROUND_FONT, DISPLAY_FONT)
from . import pet, room, ui

# ---- TouchMe -----------------------------------------------------------------------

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
    """A ribbon banner with three stars, behind the best-result line."""
    for sgn in (-1, 1):
        x = w / 2 + sgn * w * 0.42
        polygon(ctx, [(x, h * 0.45), (x + sgn * w * 0.08, h * 0.35), (x + sgn * w * 0.06, h * 0.62),
                      (x + sgn * w * 0.08, h * 0.88), (x, h * 0.8)])
        fill_outline(ctx, darker(rgb("#e53935"), 0.2), LINE)
    rounded_rect(ctx, w * 0.1, h * 0.38, w * 0.8, h * 0.42, 18)
    shaded(ctx, rgb("#e53935"), 0, h * 0.38, 0, h * 0.8)
    fill_outline(ctx, ctx.get_source(), LINE)
    for k, (dx, dy, r) in enumerate(((-0.16, 0.2, 0.16), (0, 0.14, 0.2), (0.16, 0.2, 0.16))):
        star(ctx, w / 2 + dx * w, h * dy + h * 0.08, h * r, h * r * 0.45)
        shaded(ctx, PALETTE["gold"], 0, 0, w, h)
        fill_outline(ctx, ctx.get_source(), LINE)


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


def game_title(label, picture):
    """A result-scene title: the game's picture above its name."""
    def paint(ctx, w, h):
        ctx.save()
        ctx.translate(w * 0.25, 0)
        picture(ctx, w * 0.5, h * 0.66)
        ctx.restore()
        text(ctx, label, w / 2, h * 0.82, h * 0.22, rgb("#ffd54a"), lw=h * 0.02, max_width=w * 0.95,
             gradient=(rgb("#fff59d"), rgb("#ff9800")))
    return paint


def chooser_icon(label, picture, color, pressed):
    """A game tile of the room's game chooser; the pressed tile is darker and sunk."""
    def paint(ctx, w, h):
        dy = 6 if pressed else 0
        c = darker(color, 0.2) if pressed else color
        if not pressed:
            rounded_rect(ctx, 10, 16, w - 20, h - 24, 36)
            ctx.set_source_rgb(*darker(color, 0.4))
            ctx.fill()
        rounded_rect(ctx, 10, 8 + dy, w - 20, h - 24, 36)
        shaded(ctx, c, 0, 8, w, h)
        fill_outline(ctx, ctx.get_source(), 5)
        ctx.save()
        ctx.translate(w * 0.18, 20 + dy)
        picture(ctx, w * 0.64, h * 0.56)
        ctx.restore()
        text(ctx, label, w / 2, h * 0.78 + dy, h * 0.13, (1, 1, 1), lw=h * 0.015, max_width=w * 0.8,
             family=ROUND_FONT)
    return paint


# ---- SpiderDrop --------------------------------------------------------------------

def spider(ctx, w, h):
    ctx.scale(w / 100.0, h / 110.0)
    ctx.move_to(50, 0); ctx.line_to(50, 40)
    stroke(ctx, (0.6, 0.6, 0.6), 2)
    for sgn in (-1, 1):
        for k, (a, b) in enumerate(((40, 38), (52, 56), (64, 72), (74, 90))):
            ctx.move_to(50 + sgn * 14, a)
            ctx.curve_to(50 + sgn * 34, a - 14, 50 + sgn * 44, b - 6, 50 + sgn * 46, b)
        stroke(ctx, OUTLINE, 6)
    ellipse(ctx, 50, 70, 28, 30)
    radial(ctx, rgb("#424242"), 50, 70, 30)
    fill_outline(ctx, ctx.get_source(), 3)
    ellipse(ctx, 50, 46, 18, 15)
    fill_outline(ctx, rgb("#303030"), 3)
    for x in (43, 57):
        ellipse(ctx, x, 44, 6, 7); fill_outline(ctx, (1, 1, 1), 1.5)
        ellipse(ctx, x + 1, 46, 3, 3.5); ctx.set_source_rgb(0, 0, 0); ctx.fill()
    ctx.arc(50, 51, 5, 0.3, math.pi - 0.3)
    stroke(ctx, (1, 1, 1), 2)
    heart(ctx, 50, 76, 8)
    ctx.set_source_rgb(*rgb("#ff5252")); ctx.fill()


def small_face(ctx, w, h, color=pet.SKIN):
    """SpiderDrop's face without eyes and mouth (those are its own sprites)."""
    s = min((w - 4) / pet.FACE_W, (h - 4) / (pet.FACE_H + 90))
    x = (w - pet.FACE_W * s) / 2
    pet.draw_assembled(ctx, x, h - 2 - pet.FACE_H * s, s, color=color, eyes=False, with_mouth=False)


def scaled(fn, ref_w, ref_h):
    def paint(ctx, w, h):
        ctx.scale(w / ref_w, h / ref_h)
        fn(ctx, ref_w, ref_h)
    return paint


# ---- SwipeMe -----------------------------------------------------------------------

SWIPE = {"blue": rgb("#4a90e2"), "green": rgb("#5cc24a"), "grey": rgb("#a0a4ab"),
         "pink": rgb("#ff7fb6"), "red": rgb("#e8453c")}


def swipe_mark(ctx, kind, cx, cy, r):
    """Each colour also carries its own shape, so colour-blind players tell them apart."""
    if kind == "blue":
        ellipse(ctx, cx, cy, r, r)
    elif kind == "green":
        polygon(ctx, [(cx, cy - r * 1.1), (cx + r * 1.1, cy + r * 0.8), (cx - r * 1.1, cy + r * 0.8)])
    elif kind == "grey":
        rounded_rect(ctx, cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8, r * 0.2)
    elif kind == "pink":
        heart(ctx, cx, cy, r * 1.1)
    else:
        star(ctx, cx, cy, r * 1.25, r * 0.55)
    fill_outline(ctx, (1, 1, 1), max(1.5, r * 0.25))


def swipe_face(kind):
    """A SwipeMe face: the pet in its colour, smiling, with the colour's own mark on the
    forehead. Drawn a little inside its box so that breathing faces never touch."""
    def paint(ctx, w, h):
        ctx.scale(w / 120.0, h / 120.0)
        color = SWIPE[kind]
        s = 104.0 / pet.FACE_W
        head_h = pet.FACE_H * s
        top = 117.0 - head_h
        pet.draw_assembled(ctx, 8, top, s, color=color, eyes=False, with_mouth=False)
        ctx.save()
        ctx.translate(60 - 100 * 0.3, 120 - 0.30 * 120 - 48 * 0.3)
        ctx.scale(0.3, 0.3)
        pet.draw_mouth_params(ctx, pet.mouth_params("mouth_smile_03"))
        ctx.restore()
        swipe_mark(ctx, kind, 60, top + 14, 8)
    return paint


def swipe_face_with_eyes(kind):
    """The SwipeMe face with its eyes in place, as the board shows it (for icons)."""
    def paint(ctx, w, h):
        ctx.save()
        swipe_face(kind)(ctx, w, h)
        ctx.restore()
        ew, eh, iw = 0.25 * w, 0.283 * h, 0.083 * w
        for side, ex in ((-1, 0.36), (1, 0.65)):
            x, y = ex * w, h - 0.53 * h
            for draw, size, dx, dy, mirror in ((pet.draw_eye_white, (ew, eh), 0, 0, True),
                                              (pet.draw_iris, (iw, iw), -side * 0.4 * iw, 0.45 * iw, False),
                                              (lambda c, a, b: pet.draw_eyelid(c, a, b, "normal", SWIPE[kind]),
                                               (ew, eh), 0, 0, True)):
                ctx.save()
                ctx.translate(x + dx, y + dy)
                if mirror and side < 0:
                    ctx.scale(-1, 1)
                ctx.translate(-size[0] / 2, -size[1] / 2)
                draw(ctx, *size)
                ctx.restore()
    return paint


def swipe_burst(kind):
    def paint(ctx, w, h):
        ctx.scale(w / 40.0, h / 40.0)
        ellipse(ctx, 20, 20, 17, 17)
        radial(ctx, SWIPE[kind], 20, 20, 17)
        fill_outline(ctx, ctx.get_source(), 2)
        swipe_mark(ctx, kind, 20, 21, 6)
    return paint


def ring(color, light=False):
    def paint(ctx, w, h):
        r = min(w, h) / 2
        g = cairo.RadialGradient(w / 2, h / 2, r * 0.55, w / 2, h / 2, r)
        g.add_color_stop_rgba(0, *color, 0)
        g.add_color_stop_rgba(0.7, *color, 0.9 if not light else 0.7)
        g.add_color_stop_rgba(1, *color, 0)
        ctx.set_source(g)
        ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
        ctx.fill()
        if light:
            for i in range(8):
                a = i * math.pi / 4
                ctx.move_to(w / 2 + r * 0.55 * math.cos(a), h / 2 + r * 0.55 * math.sin(a))
                ctx.line_to(w / 2 + r * 0.98 * math.cos(a), h / 2 + r * 0.98 * math.sin(a))
            stroke(ctx, (1, 1, 0.85), r * 0.06, 0.8)
    return paint


def swipe_board(ctx, w, h):
    rounded_rect(ctx, 4, 4, w - 8, h - 8, 40)
    fill_outline(ctx, (0.24, 0.16, 0.12, 0.78), 6, outline=rgb("#ffd27a"))
    cell = 123.0 * w / 660.0      # one face height x 1.025, as the game computes
    x0 = w / 2 - 2.5 * cell
    y0 = h / 2 - 2.5 * cell
    for i in range(5):
        for j in range(5):
            rounded_rect(ctx, x0 + i * cell + 4, y0 + j * cell + 4, cell - 8, cell - 8, 18)
            ctx.set_source_rgba(1, 1, 1, 0.1 if (i + j) % 2 else 0.16)
            ctx.fill()


def score_panel(ctx, w, h):
    rounded_rect(ctx, 4, 6, w - 8, h - 12, (h - 12) / 2)
    fill_outline(ctx, (0.24, 0.16, 0.12, 0.85), 5, outline=rgb("#ffd27a"))
    rounded_rect(ctx, w * 0.42, 18, w * 0.53, h - 36, (h - 36) / 2)
    ctx.set_source_rgba(0, 0, 0, 0.3)
    ctx.fill()


# ---- RescueMe ----------------------------------------------------------------------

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


BIRDS = [rgb("#ffca28"), rgb("#ef5350"), rgb("#42a5f5"), rgb("#66bb6a"), rgb("#ab47bc"), rgb("#ff7043")]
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


def little_bird(ctx, cx, cy, s, color, kind):
    """One of six birds: each has its own colour and its own crest or tail."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(s, s)
    if kind % 3 == 0:
        polygon(ctx, [(-14, -12), (-6, -24), (0, -14)])
    elif kind % 3 == 1:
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
    ctx.restore()


def bird_bubble(k, tapped):
    def paint(ctx, w, h):
        ctx.scale(w / 80.0, h / 80.0)
        little_bird(ctx, 40, 42, 1.15, BIRDS[k - 1], k)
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


def angel_pet(ctx, w, h, wing=0.0, in_bubble=False):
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
    """RescueMe's status bar: dark wood, so the white level text and the green counters read."""
    rounded_rect(ctx, -20, 6, w + 40, h + 20, 30)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *rgb("#5b4030"), 0.95)
    g.add_color_stop_rgba(1, *rgb("#2e1f16"), 0.95)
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
