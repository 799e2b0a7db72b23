"""The pet's speech bubble and SwipeMe's replay dialog."""

import cairo

from .canvas import (PALETTE, rgb, rounded_rect, fill_outline, stroke, star)

BUBBLE = rgb("#4a2f22")


# The bubble's body takes the picture's upper part, down to just below the Yes and No buttons
# (the room puts their middles at 0.68 of the picture's height from its top); below it a short
# tail points down at the pet, and the picture's last tenth stays clear, so that a bubble tall
# enough for three lines of large letters above the buttons never reaches the pet's ears.
# The room takes touches only on this outline (src/home/callout_shape.cpp holds the same body
# and tail; a game test holds the two together against the baked picture).
BODY_BOTTOM = 0.78   # of the picture's height, from its top
TAIL_TIP = 0.84


def callout(ctx, w, h):
    """The pet's speech bubble: a dark chocolate bubble (the text is light green) with a tail
    pointing down to the pet."""
    body_h = h * BODY_BOTTOM
    tip = h * TAIL_TIP
    rounded_rect(ctx, 6, 6, w - 12, body_h - 6, 60)
    ctx.new_sub_path()
    ctx.move_to(w * 0.44, body_h - 4)
    ctx.curve_to(w * 0.45, body_h + 0.5 * (tip - body_h), w * 0.42, tip - 4, w * 0.38, tip)
    ctx.curve_to(w * 0.5, tip - 0.3 * (tip - body_h), w * 0.55, body_h + 0.2 * (tip - body_h), w * 0.56, body_h - 4)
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
