"""SwipeMe's coloured faces (each colour with its own mark, for colour-blind players too),
their bursts, the burst ring, the board and the score panel."""
import math

import cairo

from .canvas import (rgb, ellipse, rounded_rect, fill_outline, radial, stroke, polygon,
                     star, heart, lighter, gloss)
from . import pet


SWIPE = {"blue": rgb("#4a90e2"), "green": rgb("#5cc24a"), "grey": rgb("#a0a4ab"),
         "pink": rgb("#ff7fb6"), "red": rgb("#e8453c")}


def swipe_mark(ctx, kind, cx, cy, r):
    """Each colour also carries its own white shape, so colour-blind players tell them apart:
    blue a ring, green a triangle, grey a square, pink a heart, red a star."""
    lw = max(1.5, r * 0.22)
    if kind == "blue":
        ctx.new_path()
        ctx.arc(cx, cy, r, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc_negative(cx, cy, r * 0.34, 2 * math.pi, 0)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        fill_outline(ctx, (1, 1, 1), lw * 0.7)
        ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
        return
    if kind == "green":
        polygon(ctx, [(cx, cy - r * 1.1), (cx + r * 1.15, cy + r * 0.85), (cx - r * 1.15, cy + r * 0.85)])
    elif kind == "grey":
        rounded_rect(ctx, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, r * 0.15)
    elif kind == "pink":
        heart(ctx, cx, cy, r * 1.1)
    else:
        star(ctx, cx, cy, r * 1.3, r * 0.55)
    fill_outline(ctx, (1, 1, 1), lw)


# One set of eyelids serves all five colours: a soft lilac grey that reads as a closing lid on
# each of them (the pet's orange skin looks wrong on a blue or green face).
SWIPE_LID = rgb("#ddd8e8")


def swipe_eyelid(frame):
    """A SwipeMe eyelid frame, in the lid colour that suits every face colour."""
    return lambda ctx, w, h: pet.draw_eyelid(ctx, w, h, frame, color=SWIPE_LID)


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
        swipe_mark(ctx, kind, 60, 103, 10)      # a badge on the chin, clear of the eyes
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
    """A burst bubble: a glowing bubble of the colour with a light core, a gloss and the
    colour's mark, filling its square. The burst adds it onto the board (additive blending),
    so it is drawn bright: dark outlines would add nothing there."""
    def paint(ctx, w, h):
        ctx.scale(w / 40.0, h / 40.0)
        color = SWIPE[kind]
        glow = cairo.RadialGradient(20, 20, 12, 20, 20, 20)
        glow.add_color_stop_rgba(0, *lighter(color, 0.2), 0.9)
        glow.add_color_stop_rgba(1, *color, 0)
        ctx.set_source(glow)
        ctx.arc(20, 20, 20, 0, 2 * math.pi)
        ctx.fill()
        body = cairo.RadialGradient(16, 15, 1, 20, 20, 15.5)
        body.add_color_stop_rgb(0, *lighter(color, 0.75))
        body.add_color_stop_rgb(0.55, *lighter(color, 0.35))
        body.add_color_stop_rgb(1, *color)
        ctx.set_source(body)
        ctx.arc(20, 20, 15.5, 0, 2 * math.pi)
        ctx.fill()
        ctx.arc(20, 20, 15.5, 0, 2 * math.pi)
        stroke(ctx, lighter(color, 0.6), 1.6, 0.9)
        gloss(ctx, 14, 11.5, 5.5, 3.2, alpha=0.7)
        swipe_mark(ctx, kind, 20, 21, 8)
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


def burst_ring(ctx, w, h):
    """SwipeMe's burst ring: a bright band, white in its middle and gold at its edges, with
    short rays, so that a burst reads on every face colour and on the board."""
    r = min(w, h) / 2
    g = cairo.RadialGradient(w / 2, h / 2, r * 0.5, w / 2, h / 2, r * 0.98)
    g.add_color_stop_rgba(0, 1, 0.85, 0.35, 0)
    g.add_color_stop_rgba(0.45, 1, 0.9, 0.45, 0.85)
    g.add_color_stop_rgba(0.62, 1, 1, 0.92, 1)
    g.add_color_stop_rgba(0.8, 1, 0.86, 0.4, 0.85)
    g.add_color_stop_rgba(1, 1, 0.8, 0.3, 0)
    ctx.set_source(g)
    ctx.arc(w / 2, h / 2, r, 0, 2 * math.pi)
    ctx.fill()
    for i in range(12):
        a = i * math.pi / 6 + math.pi / 12
        ctx.move_to(w / 2 + r * 0.42 * math.cos(a), h / 2 + r * 0.42 * math.sin(a))
        ctx.line_to(w / 2 + r * 0.56 * math.cos(a), h / 2 + r * 0.56 * math.sin(a))
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    stroke(ctx, (1, 1, 0.9), r * 0.05, 0.9)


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
