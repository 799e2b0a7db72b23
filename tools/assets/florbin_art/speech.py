"""The pet's speech bubble and SwipeMe's replay dialog."""

import cairo

from .canvas import (PALETTE, rgb, rounded_rect, fill_outline, stroke, star)

BUBBLE = rgb("#4a2f22")


def callout(ctx, w, h):
    """The pet's speech bubble: a dark chocolate bubble (the text is light green) with a tail
    pointing down to the pet."""
    body_h = h * 0.86
    rounded_rect(ctx, 6, 6, w - 12, body_h - 6, 60)
    ctx.new_sub_path()
    ctx.move_to(w * 0.44, body_h - 4)
    ctx.curve_to(w * 0.46, h * 0.95, w * 0.42, h - 6, w * 0.38, h - 4)
    ctx.curve_to(w * 0.5, h * 0.96, w * 0.55, h * 0.92, w * 0.56, body_h - 4)
    ctx.close_path()
    ctx.set_source_rgba(*BUBBLE, 0.88)
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb("#ffd27a"))
    ctx.set_line_width(6)
    ctx.stroke()
    rounded_rect(ctx, 20, 20, w - 40, body_h - 34, 48)
    stroke(ctx, rgb("#ffd27a"), 2, 0.35)


def dialog(ctx, w, h):
    rounded_rect(ctx, 6, 6, w - 12, h - 12, 44)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *rgb("#5a3a29"), 0.95)
    g.add_color_stop_rgba(1, *rgb("#3b251a"), 0.95)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*rgb("#ffd27a"))
    ctx.set_line_width(7)
    ctx.stroke()
    for x in (40, w - 40):
        star(ctx, x, 40, 16, 7)
        fill_outline(ctx, PALETTE["gold"], 2)
