"""SpiderDrop's spider and its face without eyes and mouth (those are sprites of their own)."""
import math


from .canvas import (OUTLINE, rgb, ellipse, fill_outline, radial, stroke, heart)
from . import pet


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
