"""Particle pictures: the pet's tears and the shower's water drops, the hearts of a caress and
the stars of a punch.

The game draws a particle as a square of the particle's size (a few pixels), tinted by the
particle's colour, so each picture is square and its shape fills it edge to edge. Tears and
drops are painted over what lies behind them; hearts and stars are added onto it (additive
blending), so they carry no dark outline (adding dark adds nothing) and their colours keep the
channel a warm background leaves room for: blue for the hearts' pink, red and green with
little blue for the stars' yellow.
"""
import math

import cairo

from .canvas import heart, star


def _drop_path(ctx, w, h, inset):
    """A drop standing on its round belly, its tip at the top, inset from the picture's edges."""
    cx = w / 2
    top, bottom = inset, h - inset
    r = min(w / 2 - inset, (bottom - top) * 0.42)
    cy = bottom - r
    a = math.asin(min(0.99, r / (cy - top)))      # where the sides leave the belly
    px, py = r * math.cos(a), r * math.sin(a)
    ctx.new_path()
    ctx.move_to(cx, top)
    ctx.curve_to(cx + 0.2 * px, top + 0.35 * (cy - py - top), cx + px, cy - py - 0.25 * r,
                 cx + px, cy - py)
    ctx.arc(cx, cy, r, -math.pi / 2 + a, math.pi * 1.5 - a)
    ctx.curve_to(cx - px, cy - py - 0.25 * r, cx - 0.2 * px, top + 0.35 * (cy - py - top),
                 cx, top)
    ctx.close_path()
    return cx, cy, r


def _drop(ctx, w, h, light, body, rim, rim_alpha):
    """A clear drop: a light body shading to blue at the bottom right, a soft blue outline,
    a white gleam on the belly and a glint near the tip."""
    lw = h * 0.085
    cx, cy, r = _drop_path(ctx, w, h, lw / 2)
    g = cairo.RadialGradient(cx - 0.3 * r, cy - 0.35 * r, 0.1 * r, cx, cy - 0.1 * r, 1.35 * r)
    g.add_color_stop_rgb(0, *light)
    g.add_color_stop_rgb(1, *body)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgba(*rim, rim_alpha)
    ctx.set_line_width(lw)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    ctx.save()
    ctx.translate(cx - 0.42 * r, cy - 0.12 * r)
    ctx.rotate(math.radians(-25))
    ctx.scale(0.16 * r, 0.34 * r)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.fill()
    ctx.arc(cx - 0.1 * r, cy - 1.05 * r, 0.11 * r, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.85)
    ctx.fill()


def tear(ctx, w, h):
    """The crying pet's tear: light blue, so the particle's tint still reads as water."""
    _drop(ctx, w, h, (0.93, 0.98, 1.0), (0.52, 0.80, 1.0), (0.16, 0.42, 0.78), 0.9)


def water_drop(ctx, w, h):
    """A drop of the shower's spray: paler and clearer than a tear."""
    _drop(ctx, w, h, (1.0, 1.0, 1.0), (0.66, 0.88, 1.0), (0.25, 0.55, 0.85), 0.8)


def _fit(ctx, w, h, draw_unit_path, margin):
    """Builds draw_unit_path() centred and stretched so its bounds fill the picture inside
    margin (hearts and stars are nearly as tall as wide, so the stretch hardly shows)."""
    ctx.save()
    ctx.identity_matrix()
    ctx.new_path()
    draw_unit_path()
    x0, y0, x1, y1 = ctx.path_extents()
    ctx.new_path()
    ctx.restore()
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale((w - 2 * margin) / (x1 - x0), (h - 2 * margin) / (y1 - y0))
    ctx.translate(-(x0 + x1) / 2, -(y0 + y1) / 2)
    draw_unit_path()
    ctx.restore()


def particle_heart(ctx, w, h):
    """A pink-red heart glowing lighter at its centre."""
    _fit(ctx, w, h, lambda: heart(ctx, 0, 0, 100), w * 0.005)
    g = cairo.RadialGradient(w * 0.5, h * 0.45, 0, w * 0.5, h * 0.5, w * 0.52)
    g.add_color_stop_rgb(0, 1.0, 0.66, 0.88)
    g.add_color_stop_rgb(0.3, 1.0, 0.34, 0.70)
    g.add_color_stop_rgb(1, 1.0, 0.10, 0.50)
    ctx.set_source(g)
    ctx.fill()


def sparkle_star(ctx, w, h):
    """A five-pointed golden star, bright yellow at its heart."""
    _fit(ctx, w, h, lambda: star(ctx, 0, 0, 100, 44), w * 0.005)
    g = cairo.RadialGradient(w / 2, h * 0.53, 0, w / 2, h * 0.53, w * 0.5)
    g.add_color_stop_rgb(0, 1.0, 1.0, 0.62)
    g.add_color_stop_rgb(0.3, 1.0, 0.95, 0.30)
    g.add_color_stop_rgb(1, 1.0, 0.80, 0.06)
    ctx.set_source(g)
    ctx.fill()
