"""The room's top bar: the strip behind its six buttons, the arrow's tab and the arrow."""

import cairo

from .canvas import (LINE, rgb, rounded_rect, fill_outline, shaded, darker, stroke, polygon)

from .buttons import BTN_ORANGE


BAR_BUTTON_H = 120.0


def menu_bar(ctx, w, h):
    """A wooden shelf strip behind the six buttons, with the arrow's tab at its lower right."""
    strip = BAR_BUTTON_H + 6
    tab_w = 110.0
    ctx.new_path()
    ctx.move_to(-10, -10)
    ctx.line_to(w + 10, -10)
    ctx.line_to(w + 10, h - 3)
    ctx.line_to(w - tab_w + 16, h - 3)
    ctx.curve_to(w - tab_w, h - 3, w - tab_w, strip, w - tab_w - 22, strip)
    ctx.line_to(-10, strip)
    ctx.close_path()
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *rgb("#fff3e0"), 0.92)
    g.add_color_stop_rgba(1, *rgb("#ffd9a8"), 0.92)
    fill_outline(ctx, g, LINE)
    ctx.move_to(0, strip - 10)
    ctx.line_to(w - tab_w - 22, strip - 10)
    stroke(ctx, rgb("#e8b57a"), 3)


def arrow_bg(ctx, w, h):
    rounded_rect(ctx, 8, 4, w - 16, h - 10, 18)
    fill_outline(ctx, rgb("#ffcf8a"), 3)


def arrow(pressed):
    def paint(ctx, w, h):
        color = darker(BTN_ORANGE, 0.2) if pressed else BTN_ORANGE
        dy = 3 if pressed else 0
        rounded_rect(ctx, 16, 8 + dy, w - 32, h - 18, 16)
        shaded(ctx, color, 0, 8, 0, h - 10)
        fill_outline(ctx, ctx.get_source(), 3.5)
        polygon(ctx, [(w / 2 - 20, h * 0.36 + dy), (w / 2 + 20, h * 0.36 + dy), (w / 2, h * 0.66 + dy)])
        fill_outline(ctx, (1, 1, 1), 3)
    return paint
