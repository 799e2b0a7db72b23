"""Drawing helpers shared by every picture: palette, outlined shapes, soft shading, text.

All painters draw in reference pixels; the caller scales the cairo context to the
folder's size, so every line is redrawn crisp at each size.
"""
import math
import random

import cairo

OUTLINE = (0.23, 0.15, 0.11)          # warm dark brown used for every contour
LINE = 4.0                             # contour width in reference pixels

PALETTE = {
    "skin": (1.0, 0.72, 0.38),
    "skin_light": (1.0, 0.86, 0.60),
    "skin_dark": (0.93, 0.55, 0.25),
    "ear_inner": (1.0, 0.62, 0.58),
    "cheek": (1.0, 0.52, 0.45),
    "white": (1.0, 0.99, 0.96),
    "iris": (0.30, 0.18, 0.10),
    "mouth_in": (0.55, 0.12, 0.16),
    "tongue": (0.98, 0.45, 0.50),
    "wood": (0.66, 0.42, 0.24),
    "gold": (1.0, 0.80, 0.20),
    "green": (0.45, 0.75, 0.25),
    "red": (0.90, 0.25, 0.22),
    "blue": (0.25, 0.55, 0.90),
}


def rgb(hexstr):
    hexstr = hexstr.lstrip("#")
    return tuple(int(hexstr[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighter(c, t=0.3):
    return mix(c, (1, 1, 1), t)


def darker(c, t=0.25):
    return mix(c, (0, 0, 0), t)


def rng(name):
    """A random generator seeded by the picture's name, so every bake draws the same."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % (2 ** 31)
    return random.Random(seed)


# ---- paths -------------------------------------------------------------------------

def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 1e-3), max(ry, 1e-3))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def superellipse(ctx, cx, cy, rx, ry, n=2.6, steps=96):
    ctx.new_sub_path()
    for i in range(steps):
        a = 2 * math.pi * i / steps
        c, s = math.cos(a), math.sin(a)
        x = cx + rx * math.copysign(abs(c) ** (2 / n), c)
        y = cy + ry * math.copysign(abs(s) ** (2 / n), s)
        ctx.move_to(x, y) if i == 0 else ctx.line_to(x, y)
    ctx.close_path()


def polygon(ctx, pts):
    ctx.new_sub_path()
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def star(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon(ctx, pts)


def heart(ctx, cx, cy, s):
    ctx.new_sub_path()
    ctx.move_to(cx, cy + 0.9 * s)
    ctx.curve_to(cx - 1.25 * s, cy + 0.05 * s, cx - 0.9 * s, cy - 0.95 * s, cx, cy - 0.4 * s)
    ctx.curve_to(cx + 0.9 * s, cy - 0.95 * s, cx + 1.25 * s, cy + 0.05 * s, cx, cy + 0.9 * s)
    ctx.close_path()


# ---- painting ----------------------------------------------------------------------

def shaded(ctx, color, x0, y0, x1, y1, light=0.28, dark=0.18):
    """Fill the current path with a soft top-left light to bottom-right shade of color."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgb(0, *lighter(color, light))
    g.add_color_stop_rgb(0.55, *color)
    g.add_color_stop_rgb(1, *darker(color, dark))
    ctx.set_source(g)


def radial(ctx, color, cx, cy, r, light=0.35, dark=0.15):
    g = cairo.RadialGradient(cx - 0.35 * r, cy - 0.4 * r, 0.05 * r, cx, cy, r * 1.1)
    g.add_color_stop_rgb(0, *lighter(color, light))
    g.add_color_stop_rgb(0.6, *color)
    g.add_color_stop_rgb(1, *darker(color, dark))
    ctx.set_source(g)


def fill_outline(ctx, source, lw=LINE, outline=OUTLINE, alpha=1.0):
    """Fill the current path with source (a colour or a pattern) and stroke a contour."""
    if isinstance(source, tuple):
        if len(source) == 4:
            ctx.set_source_rgba(*source)
        else:
            ctx.set_source_rgba(*source, alpha)
    else:
        ctx.set_source(source)
    ctx.fill_preserve()
    if lw > 0:
        ctx.set_source_rgb(*outline)
        ctx.set_line_width(lw)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.stroke()
    else:
        ctx.new_path()


def blob(ctx, draw_path, color, bbox, lw=LINE, light=0.28, dark=0.18, kind="linear"):
    """Outlined, softly shaded shape: draw_path() builds the path; bbox = (x0, y0, x1, y1)."""
    draw_path()
    x0, y0, x1, y1 = bbox
    if kind == "radial":
        r = max(x1 - x0, y1 - y0) / 2
        radial(ctx, color, (x0 + x1) / 2, (y0 + y1) / 2, r, light, dark)
    else:
        shaded(ctx, color, x0, y0, x1, y1, light, dark)
    fill_outline(ctx, ctx.get_source(), lw)


def gloss(ctx, cx, cy, rx, ry, alpha=0.55):
    """A white highlight spot that gives round things their soft shine."""
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, max(rx, ry))
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1, ry / rx if rx else 1)
    ctx.translate(-cx, -cy)
    ctx.arc(cx, cy, rx, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


def stroke(ctx, color, lw, alpha=1.0):
    ctx.set_source_rgba(*color, alpha)
    ctx.set_line_width(lw)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def shadow(ctx, cx, cy, rx, ry, alpha=0.22):
    ctx.save()
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, rx)
    g.add_color_stop_rgba(0, 0, 0, 0, alpha)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.translate(cx, cy)
    ctx.scale(1, ry / rx)
    ctx.translate(-cx, -cy)
    ctx.arc(cx, cy, rx, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    ctx.restore()


# ---- text --------------------------------------------------------------------------

DISPLAY_FONT = "Leckerli One"
ROUND_FONT = "Eurofurence"


def text(ctx, s, cx, cy, size, fill, outline=OUTLINE, lw=None, family=DISPLAY_FONT,
         bold=True, max_width=None, gradient=None):
    """Centered, outlined text; shrinks to max_width when given."""
    ctx.save()
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    if max_width and ext.width > max_width:
        size *= max_width / ext.width
        ctx.set_font_size(size)
        ext = ctx.text_extents(s)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    ctx.move_to(x, y)
    ctx.text_path(s)
    if lw is None:
        lw = max(2.0, size * 0.12)
    if outline is not None and lw > 0:
        ctx.set_source_rgb(*outline)
        ctx.set_line_width(lw * 2)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    if gradient:
        g = cairo.LinearGradient(0, cy - ext.height / 2, 0, cy + ext.height / 2)
        g.add_color_stop_rgb(0, *gradient[0])
        g.add_color_stop_rgb(1, *gradient[1])
        ctx.set_source(g)
    else:
        ctx.set_source_rgb(*fill)
    ctx.fill()
    ctx.restore()
