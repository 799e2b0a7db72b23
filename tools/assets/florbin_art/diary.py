"""The emotional diary's scale: its bar and lines, the three mood faces and the pointer."""
import math

import cairo

from .canvas import (OUTLINE, rgb, ellipse, rounded_rect, fill_outline, shaded, gloss, lighter,
                     darker, stroke, polygon, heart, radial)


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


def mood_face(kind):
    colors = {"yoohoodle": rgb("#ffd54a"), "zero": rgb("#ffe9b0"), "sad": rgb("#9ec9f0")}

    def paint(ctx, w, h):
        ctx.scale(w / 110.0, h / 110.0)
        ellipse(ctx, 55, 55, 50, 50)
        radial(ctx, colors[kind], 55, 55, 50)
        fill_outline(ctx, ctx.get_source(), 4)
        gloss(ctx, 38, 30, 14, 8, 0.6)
        if kind == "yoohoodle":
            for x in (38, 72):       # happy closed eyes
                ctx.arc(x, 46, 8, math.pi, 2 * math.pi)
                stroke(ctx, OUTLINE, 5)
            ctx.new_path()
            ctx.move_to(30, 62); ctx.curve_to(40, 92, 70, 92, 80, 62); ctx.close_path()
            fill_outline(ctx, rgb("#8b1e2b"), 4)
            for x in (24, 86):
                ellipse(ctx, x, 62, 8, 5); ctx.set_source_rgba(1, 0.45, 0.45, 0.5); ctx.fill()
        elif kind == "zero":
            for x in (38, 72):
                ellipse(ctx, x, 46, 5, 7); ctx.set_source_rgb(*OUTLINE); ctx.fill()
            ctx.move_to(36, 72); ctx.line_to(74, 72)
            stroke(ctx, OUTLINE, 5)
        else:
            for x in (38, 72):
                ellipse(ctx, x, 48, 5, 7); ctx.set_source_rgb(*OUTLINE); ctx.fill()
            ctx.move_to(28, 38); ctx.line_to(44, 32)
            ctx.move_to(82, 38); ctx.line_to(66, 32)
            stroke(ctx, OUTLINE, 4)
            ctx.new_path()
            ctx.arc(55, 88, 18, math.pi * 1.15, math.pi * 1.85)
            stroke(ctx, OUTLINE, 5)
            ctx.new_path()
            ctx.move_to(76, 56); ctx.curve_to(84, 66, 84, 74, 78, 76)
            ctx.curve_to(72, 76, 70, 68, 76, 56); ctx.close_path()
            fill_outline(ctx, rgb("#4fc3f7"), 2)
    return paint


def pointer(ctx, w, h):
    """A tag pointing left at the scale, with room for the mood value in its body."""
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
    fill_outline(ctx, rgb("#fff3e0"), 2.5)
