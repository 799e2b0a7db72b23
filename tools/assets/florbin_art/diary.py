"""The emotional diary's scale: its bar and lines, the three mood faces and the pointer."""

import cairo

from . import pet
from .canvas import (rgb, rounded_rect, fill_outline, shaded, lighter, darker)


def bar(color):
    """Opaque line pictures (JPEG): a bright band with a darker edge."""
    def paint(ctx, w, h):
        g = cairo.LinearGradient(0, 0, w, h) if w < h else cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgb(0, *darker(color, 0.25))
        g.add_color_stop_rgb(0.5, *lighter(color, 0.2))
        g.add_color_stop_rgb(1, *darker(color, 0.25))
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(g)
        ctx.fill()
    return paint


MOODS = {
    "yoohoodle": dict(mouth="laugh_mouth_80", lids="85", look=(0.0, 0.3)),
    "zero": dict(mouth="mouth_normal", lids="normal", look=(0.0, 0.0)),
    "sad": dict(mouth="mouth_cry45", lids="70", look=(0.0, -0.4)),
}


def mood_face(kind):
    """The diary's three moods are the pet itself: laughing, calm and sad with a tear."""
    mood = MOODS[kind]

    def paint(ctx, w, h):
        total_h = pet.FACE_H + 90
        s = min((w - 4) / pet.FACE_W, (h - 4) / total_h)
        x = (w - pet.FACE_W * s) / 2
        y = (h - total_h * s) / 2 + 90 * s
        pet.draw_assembled(ctx, x, y, s, mouth=mood["mouth"], lids=mood["lids"],
                           iris_dx=mood["look"][0], iris_dy=mood["look"][1])
        if kind == "sad":
            ctx.new_path()
            tx, ty = x + 0.8 * pet.FACE_W * s, y + 0.45 * pet.FACE_H * s
            ctx.move_to(tx, ty)
            ctx.curve_to(tx + 0.07 * w, ty + 0.1 * h, tx + 0.05 * w, ty + 0.16 * h, tx, ty + 0.16 * h)
            ctx.curve_to(tx - 0.05 * w, ty + 0.16 * h, tx - 0.07 * w, ty + 0.1 * h, tx, ty)
            ctx.close_path()
            fill_outline(ctx, rgb("#4fc3f7"), 2)
    return paint


def pointer(ctx, w, h):
    """A tag pointing left at the scale; the mood value is written on it in the label's
    default white, so the tag's body is a deep orange-brown."""
    ctx.new_path()
    ctx.move_to(4, h / 2)
    ctx.line_to(34, 6)
    ctx.line_to(w - 16, 6)
    ctx.curve_to(w - 4, 6, w - 4, 6, w - 4, 18)
    ctx.line_to(w - 4, h - 18)
    ctx.curve_to(w - 4, h - 6, w - 4, h - 6, w - 16, h - 6)
    ctx.line_to(34, h - 6)
    ctx.close_path()
    shaded(ctx, rgb("#ff8a3d"), 0, 0, 0, h)
    fill_outline(ctx, ctx.get_source(), 4)
    rounded_rect(ctx, 44, 14, w - 58, h - 28, 12)
    fill_outline(ctx, rgb("#7a3b16"), 2.5)
