"""Tibos, the pet: head, ears, forehead, eyes, eyelid frames and every mouth frame.

The room assembles the face from these layers (eye whites at 0.28 and 0.72 of the face
width, 0.72 of its height; the mouth at the middle, 0.4 up; the ears on the top edge), so
each layer is drawn to land exactly there. Mouth frames come from one parametric mouth:
every family moves its parameters step by step, so swapping frames never jumps.
"""
import math

import cairo

from .canvas import (OUTLINE, LINE, PALETTE, ellipse, superellipse, fill_outline, gloss,
                     lighter, darker, stroke)

FACE_W, FACE_H = 440.0, 390.0
HEAD_N = 2.5                 # squareness of the head: flat enough on top for the ears
SKIN = PALETTE["skin"]


# ---- head --------------------------------------------------------------------------

def head_path(ctx, w=FACE_W, h=FACE_H, inset=3.0):
    superellipse(ctx, w / 2, h / 2, w / 2 - inset, h / 2 - inset, HEAD_N)


def skin_pattern(cx, cy, r, color=SKIN):
    """Flat in the middle (where the eyelids sit), darker towards the rim."""
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgb(0, *color)
    g.add_color_stop_rgb(0.62, *color)
    g.add_color_stop_rgb(1, *darker(color, 0.16))
    return g


def head_top(x, w=FACE_W, h=FACE_H, inset=3.0):
    """Height of the head's contour above x, measured down from the picture's top edge."""
    rx, ry = w / 2 - inset, h / 2 - inset
    u = min(1.0, abs(x - w / 2) / rx)
    return h / 2 - ry * (1 - u ** HEAD_N) ** (1 / HEAD_N)


def draw_head(ctx, w=FACE_W, h=FACE_H, color=SKIN, cheeks=True, ear_roots=True):
    head_path(ctx, w, h)
    skin = skin_pattern(w / 2, h * 0.45, max(w, h) * 0.62, color)
    fill_outline(ctx, skin, LINE * w / FACE_W)
    if ear_roots:
        draw_ear_roots(ctx, w, h, skin)
    if cheeks:
        for cx in (0.16 * w, 0.84 * w):
            g = cairo.RadialGradient(cx, 0.56 * h, 0, cx, 0.56 * h, 0.085 * w)
            g.add_color_stop_rgba(0, *PALETTE["cheek"], 0.55)
            g.add_color_stop_rgba(1, *PALETTE["cheek"], 0.0)
            ctx.set_source(g)
            ellipse(ctx, cx, 0.56 * h, 0.085 * w, 0.06 * w)
            ctx.fill()


def ear_path(ctx, w, h, mirrored):
    """Left ear in a w x h box whose bottom-right corner touches the head's top edge."""
    ctx.save()
    if mirrored:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    ctx.new_sub_path()
    ctx.move_to(w + 2, h + 4)
    ctx.curve_to(w - 0.1 * w, 0.45 * h, 0.45 * w, -0.02 * h, 0.16 * w, 0.12 * h)
    ctx.curve_to(0.02 * w, 0.2 * h, 0.2 * w, 0.7 * h, 0.52 * w, h + 4)
    ctx.close_path()
    ctx.restore()


def inner_ear_path(ctx, w, h, mirrored):
    ctx.save()
    if mirrored:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    ctx.new_sub_path()
    ctx.move_to(0.84 * w, 0.9 * h)
    ctx.curve_to(0.8 * w, 0.55 * h, 0.45 * w, 0.2 * h, 0.25 * w, 0.27 * h)
    ctx.curve_to(0.2 * w, 0.45 * h, 0.35 * w, 0.75 * h, 0.6 * w, 0.9 * h)
    ctx.curve_to(0.67 * w, 0.98 * h, 0.79 * w, 0.98 * h, 0.84 * w, 0.9 * h)
    ctx.close_path()
    ctx.restore()


EAR_W, EAR_H = 130.0, 90.0
_EAR_BASE = []


def ear_base():
    """Where the left ear's fill meets its bottom edge, as fractions of its width."""
    if not _EAR_BASE:
        surface = cairo.ImageSurface(cairo.FORMAT_A8, 1, 1)
        ctx = cairo.Context(surface)
        ear_path(ctx, EAR_W, EAR_H, False)
        inside = [x / 4 for x in range(int(EAR_W * 4) + 1) if ctx.in_fill(x / 4, EAR_H - 0.5)]
        _EAR_BASE.extend((inside[0] / EAR_W, min(1.0, inside[-1] / EAR_W)))
    return tuple(_EAR_BASE)


def draw_ear_roots(ctx, w, h, skin):
    """Skin joining the head to the ears: the room stands each ear on the picture's top edge,
    where the rounded head has already curved away below it, so a root under each ear's
    base fills the gap down to the head's contour and carries the ear's outline on."""
    k = w / FACE_W
    lw, ew = LINE * k, EAR_W * k
    b0, _ = ear_base()
    for mirrored in (False, True):
        def fx(x):
            return w - x if mirrored else x

        def top(x):
            return head_top(x, w, h)
        outer, inner = 0.47 * w - ew + b0 * ew, 0.47 * w - lw / 2
        foot = outer - 1.6 * top(outer)
        slope = (top(foot + 0.5) - top(foot - 0.5))
        d = 0.45 * (outer - foot)
        side = ((fx(outer), 0.55 * top(outer)), (fx(foot + d), top(foot) + slope * d),
                (fx(foot), top(foot)))
        ctx.new_path()
        ctx.move_to(fx(outer), -lw)
        ctx.line_to(fx(inner), -lw)
        steps = 16
        for i in range(steps + 1):
            x = inner + (foot - inner) * i / steps
            ctx.line_to(fx(x), top(x) + lw)
        ctx.line_to(*side[2])
        ctx.curve_to(*side[1], *side[0], fx(outer), -lw)
        ctx.close_path()
        ctx.set_source(skin)
        ctx.fill()
        ctx.move_to(fx(outer), -lw)
        ctx.curve_to(*side[0], *side[1], *side[2])
        ctx.move_to(fx(inner), -lw)
        ctx.line_to(fx(inner), top(inner))
        stroke(ctx, OUTLINE, lw)


def draw_ear(ctx, w, h, mirrored, color=SKIN):
    lw = LINE * w / 130
    ear_path(ctx, w, h, mirrored)
    fill_outline(ctx, skin_pattern(w * (0.3 if not mirrored else 0.7), h * 0.5, w, color), lw)
    inner_ear_path(ctx, w, h, mirrored)
    ctx.set_source_rgba(*PALETTE["ear_inner"], 0.9)
    ctx.fill()


def draw_forehead(ctx, w, h, color=SKIN):
    """A lighter patch on the forehead with a small curl of hair on top."""
    g = cairo.RadialGradient(w / 2, h * 0.55, 0, w / 2, h * 0.55, w * 0.5)
    g.add_color_stop_rgba(0, *lighter(color, 0.5), 0.95)
    g.add_color_stop_rgba(0.65, *lighter(color, 0.35), 0.7)
    g.add_color_stop_rgba(1, *lighter(color, 0.3), 0.0)
    ctx.set_source(g)
    ellipse(ctx, w / 2, h * 0.58, w * 0.48, h * 0.4)
    ctx.fill()
    gloss(ctx, w * 0.42, h * 0.48, w * 0.18, h * 0.12, 0.5)
    # curl
    ctx.new_path()
    ctx.move_to(w * 0.40, h * 0.30)
    ctx.curve_to(w * 0.44, h * 0.02, w * 0.64, h * 0.04, w * 0.60, h * 0.22)
    ctx.curve_to(w * 0.57, h * 0.34, w * 0.47, h * 0.26, w * 0.52, h * 0.17)
    stroke(ctx, darker(color, 0.45), 4.0 * w / 150)


# ---- eyes --------------------------------------------------------------------------

EYE_W, EYE_H = 124.0, 132.0   # the units the eye painters draw in
# the room's eye whites and lids, and its iris (the catalogue gives the pictures these sizes):
# the iris leans towards the finger by up to 0.57 of its width across and 0.6 down from a
# home already low in the eye, so it stays this small for the eye to hold it at every lean
ROOM_EYE_W, ROOM_EYE_H, ROOM_IRIS = 132.0, 136.0, 34.0


def eye_shape(ctx, w=EYE_W, h=EYE_H, grow=0.0):
    superellipse(ctx, w / 2, h / 2, w / 2 - 3 + grow, h / 2 - 3 + grow, 2.4)


def draw_eye_white(ctx, w, h):
    ctx.scale(w / EYE_W, h / EYE_H)
    eye_shape(ctx)
    g = cairo.RadialGradient(EYE_W * 0.45, EYE_H * 0.4, 5, EYE_W / 2, EYE_H / 2, EYE_W * 0.62)
    g.add_color_stop_rgb(0, 1, 1, 1)
    g.add_color_stop_rgb(0.7, *PALETTE["white"])
    g.add_color_stop_rgb(1, 0.86, 0.84, 0.86)
    ctx.set_source(g)
    ctx.fill()


def draw_iris(ctx, w, h, color=PALETTE["iris"]):
    s = w / 42.0
    ctx.scale(s, h / 42.0)
    ellipse(ctx, 21, 21, 19, 19)
    g = cairo.RadialGradient(21, 25, 2, 21, 21, 19)
    g.add_color_stop_rgb(0, *lighter(color, 0.35))
    g.add_color_stop_rgb(1, *color)
    fill_outline(ctx, g, 2.0)
    ellipse(ctx, 21, 22, 10, 10)
    ctx.set_source_rgb(0.08, 0.05, 0.04)
    ctx.fill()
    ellipse(ctx, 14, 13, 5.5, 5.5)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ellipse(ctx, 27, 29, 2.6, 2.6)
    ctx.fill()


def lid_closure(frame):
    """How far the lid has come down: 0 for eye_normal, 1 for eye_100."""
    if frame == "normal":
        return 0.0
    n = int(frame)
    return max(0.0, min(1.0, (n - 45) / 55.0)) ** 0.9


def draw_eyelid(ctx, w, h, frame, color=SKIN):
    """Eyelid frame: the eye's contour and lashes, with the lid lowered by the frame."""
    ctx.scale(w / EYE_W, h / EYE_H)
    c = lid_closure(frame)
    top, bottom = 3.0, EYE_H - 3.0
    edge = top + c * (bottom - top - 6)            # lid edge at the middle of the eye
    sag = 10 + 8 * c                                # lid edge bulges downwards
    if c > 0:
        ctx.save()
        eye_shape(ctx, grow=1.5)
        ctx.clip()
        ctx.new_path()
        ctx.move_to(-5, -5)
        ctx.line_to(EYE_W + 5, -5)
        ctx.line_to(EYE_W + 5, edge - sag)
        ctx.curve_to(EYE_W * 0.7, edge + sag * 0.6, EYE_W * 0.3, edge + sag * 0.6, -5, edge - sag)
        ctx.close_path()
        ctx.set_source_rgb(*color)
        ctx.fill_preserve()
        ctx.restore()
        # lid shading just above the edge
        ctx.save()
        eye_shape(ctx, grow=1.5)
        ctx.clip()
        g = cairo.LinearGradient(0, edge - 30, 0, edge + sag)
        g.add_color_stop_rgba(0, *darker(color, 0.12), 0)
        g.add_color_stop_rgba(1, *darker(color, 0.12), 0.8)
        ctx.set_source(g)
        ctx.new_path()
        ctx.move_to(-5, edge - 40)
        ctx.line_to(EYE_W + 5, edge - 40)
        ctx.line_to(EYE_W + 5, edge - sag)
        ctx.curve_to(EYE_W * 0.7, edge + sag * 0.6, EYE_W * 0.3, edge + sag * 0.6, -5, edge - sag)
        ctx.close_path()
        ctx.fill()
        # the lid's lash line, kept inside the eye's contour
        ctx.save()
        eye_shape(ctx)
        ctx.clip()
        ctx.new_path()
        ctx.move_to(-5, edge - sag)
        ctx.curve_to(EYE_W * 0.3, edge + sag * 0.6, EYE_W * 0.7, edge + sag * 0.6, EYE_W + 5, edge - sag)
        stroke(ctx, OUTLINE, 5.0)
        ctx.restore()
        ctx.restore()
    # the eye's contour, always drawn: it also tidies the iris edge
    eye_shape(ctx)
    stroke(ctx, OUTLINE, 5.0)
    # lashes on the outer corner (right side; the room mirrors the left eye); they ride down
    # with the lid's edge, so every frame follows on from the one before
    lash_y = (1 - c) * 0.24 * EYE_H + c * (edge - 0.55 * sag)
    for i, (dx, dy) in enumerate(((14, -10), (18, -2), (17, 7))):
        x0 = EYE_W - 12 - 3 * i * (1 - 0.5 * c)
        yy = lash_y + (i - 1) * 8
        ctx.move_to(x0, yy)
        ctx.line_to(min(EYE_W - 1, x0 + dx * 0.6), yy + dy * 0.6)
        stroke(ctx, OUTLINE, 3.5)


# ---- mouth -------------------------------------------------------------------------

MOUTH_W, MOUTH_H = 200.0, 110.0
MOUTH_CX, MOUTH_CY = 100.0, 48.0

_KEYS = ("hw", "corner", "top", "bot", "p", "teeth", "grit", "tongue", "tongue_out", "wob")


def M(**kw):
    base = dict(hw=34, corner=-6, top=6, bot=6, p=2.0, teeth=0, grit=0, tongue=0, tongue_out=0, wob=0)
    base.update(kw)
    return base


def lerp_mouth(a, b, t):
    return {k: a[k] + (b[k] - a[k]) * t for k in _KEYS}


NORMAL = M()
PLAIN_OPEN = M(hw=36, corner=-8, top=-3, bot=20, teeth=0.35, tongue=0.5)
SMILE_END = M(hw=43, corner=-12, top=-2, bot=22, teeth=0.45, tongue=0.5)
CRY_START = M(hw=44, corner=-8, top=-2, bot=22, teeth=0.35, tongue=0.45)
CRY_END = M(hw=62, corner=18, top=-14, bot=40, p=2.3, tongue=0.7, wob=3.0)
HURT_START = M(hw=45, corner=-8, top=-1, bot=21, teeth=0.45, tongue=0.3)
HURT_END = M(hw=66, corner=8, top=-14, bot=18, p=4.0, grit=1.0)
LAUGH_START = M(hw=40, corner=-10, top=0, bot=12, teeth=0.5, tongue=0.3)
LAUGH_END = M(hw=68, corner=-22, top=-10, bot=48, p=2.2, teeth=0.6, tongue=0.85)
EAT_START = M(hw=29, corner=-4, top=-4, bot=14, tongue=0.4, teeth=0.1)
EAT_END = M(hw=42, corner=0, top=-34, bot=42, p=2.2, teeth=0.3, tongue=0.6)
SPEAK_START = M(hw=31, corner=-6, top=-3, bot=13, tongue=0.4, teeth=0.15)
SPEAK_END = M(hw=40, corner=-8, top=-14, bot=34, teeth=0.5, tongue=0.6)
CARESS_END = M(hw=46, corner=-16, top=2, bot=22, teeth=0.3, tongue=0.9, tongue_out=1.0)


def mouth_params(name):
    """Parameters of a mouth frame from its file name (without folder and extension)."""
    import re
    if name == "mouth_normal":
        return NORMAL
    if name == "mouth":
        return PLAIN_OPEN
    m = re.fullmatch(r"mouth_smile_(\d+)", name)
    if m:
        return lerp_mouth(NORMAL, SMILE_END, int(m.group(1)) / 7.0)
    m = re.fullmatch(r"mouth_cry(\d+)", name)
    if m:
        return lerp_mouth(CRY_START, CRY_END, (int(m.group(1)) - 10) / 90.0)
    m = re.fullmatch(r"mouth_hurt(\d+)", name)
    if m:
        return lerp_mouth(HURT_START, HURT_END, (int(m.group(1)) - 10) / 90.0)
    m = re.fullmatch(r"laugh_mouth_(\d+)", name)
    if m:
        return lerp_mouth(LAUGH_START, LAUGH_END, (int(m.group(1)) - 30) / 70.0)
    m = re.fullmatch(r"eating_mouth_(\d+)", name)
    if m:
        return lerp_mouth(EAT_START, EAT_END, (int(m.group(1)) - 5) / 95.0)
    m = re.fullmatch(r"mouth_speaking_(\d+)", name)
    if m:
        return lerp_mouth(SPEAK_START, SPEAK_END, (int(m.group(1)) - 5) / 55.0)
    m = re.fullmatch(r"mouth_caressing_(\d+)", name)
    if m:
        return lerp_mouth(NORMAL, CARESS_END, int(m.group(1)) / 10.0)
    raise KeyError(name)


def _lip(q, which, steps=40):
    """Points of the upper or lower lip from the left corner to the right corner."""
    pts = []
    mid = q["top"] if which == "top" else q["bot"]
    for i in range(steps + 1):
        u = 2 * i / steps - 1
        x = MOUTH_CX + q["hw"] * u
        y = MOUTH_CY + q["corner"] + (mid - q["corner"]) * (1 - abs(u) ** q["p"])
        if which == "bot" and q["wob"]:
            y += q["wob"] * math.sin(u * math.pi * 3) * (1 - abs(u))
        pts.append((x, y))
    return pts


MOUTH_WIDEN = 1.22     # every mouth a little wider than its table, for a bolder face


def draw_mouth_params(ctx, q):
    q = dict(q)
    q["hw"] *= MOUTH_WIDEN
    top = _lip(q, "top")
    bot = _lip(q, "bot")
    opening = max(0.0, q["bot"] - q["top"])

    def outline_path():
        ctx.new_path()
        ctx.move_to(*top[0])
        for p in top[1:]:
            ctx.line_to(*p)
        for p in reversed(bot):
            ctx.line_to(*p)
        ctx.close_path()

    if opening > 0.5:
        outline_path()
        ctx.set_source_rgb(*PALETTE["mouth_in"])
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        mid_top = MOUTH_CY + q["top"] * 0.75 + q["corner"] * 0.25
        mid_bot = MOUTH_CY + q["bot"] * 0.75 + q["corner"] * 0.25
        if q["tongue"] > 0:
            ellipse(ctx, MOUTH_CX, mid_bot + 2, q["hw"] * 0.55, opening * 0.5 * q["tongue"] + 2)
            ctx.set_source_rgb(*PALETTE["tongue"])
            ctx.fill()
        if q["teeth"] > 0:
            ctx.rectangle(MOUTH_CX - q["hw"], mid_top - 20, 2 * q["hw"], 20 + opening * 0.22 * q["teeth"])
            ctx.set_source_rgb(*PALETTE["white"])
            ctx.fill()
        if q["grit"] > 0:
            hgt = opening * 0.5 * q["grit"] + 1
            ctx.set_source_rgb(*PALETTE["white"])
            ctx.rectangle(MOUTH_CX - q["hw"], mid_top - 20, 2 * q["hw"], 20 + hgt)
            ctx.fill()
            ctx.rectangle(MOUTH_CX - q["hw"], mid_bot - hgt, 2 * q["hw"], hgt + 20)
            ctx.fill()
            ctx.set_source_rgba(*OUTLINE, 0.7)
            ctx.set_line_width(2.0)
            ctx.move_to(MOUTH_CX - q["hw"], (mid_top + mid_bot) / 2)
            ctx.line_to(MOUTH_CX + q["hw"], (mid_top + mid_bot) / 2)
            for k in (-0.5, 0, 0.5):
                ctx.move_to(MOUTH_CX + k * q["hw"], mid_top - 5)
                ctx.line_to(MOUTH_CX + k * q["hw"], mid_bot + 5)
            ctx.stroke()
        ctx.restore()
        outline_path()
        stroke(ctx, OUTLINE, 5.0)
    else:
        ctx.new_path()
        ctx.move_to(*top[0])
        for (x1, y1), (x2, y2) in zip(top[1:], bot[1:]):
            ctx.line_to(x1, (y1 + y2) / 2)
        stroke(ctx, OUTLINE, 5.5)
    if q["tongue_out"] > 0:
        t = q["tongue_out"]
        y0 = MOUTH_CY + q["bot"] * 0.75 + q["corner"] * 0.25 - 4
        ctx.new_path()
        ctx.move_to(MOUTH_CX - 16, y0)
        ctx.curve_to(MOUTH_CX - 18, y0 + 22 * t, MOUTH_CX + 18, y0 + 22 * t, MOUTH_CX + 16, y0)
        ctx.close_path()
        fill_outline(ctx, PALETTE["tongue"], 3.5)
        ctx.move_to(MOUTH_CX, y0 + 2)
        ctx.line_to(MOUTH_CX, y0 + 12 * t)
        stroke(ctx, darker(PALETTE["tongue"], 0.3), 2.0)
    # little dimples at the corners when smiling
    if q["corner"] < -8:
        for sgn in (-1, 1):
            x = MOUTH_CX + sgn * q["hw"]
            y = MOUTH_CY + q["corner"]
            ctx.move_to(x - sgn * 2, y - 5)
            ctx.curve_to(x + sgn * 6, y - 3, x + sgn * 6, y + 3, x - sgn * 1, y + 6)
            stroke(ctx, OUTLINE, 3.0)


def draw_mouth(ctx, w, h, name):
    ctx.scale(w / MOUTH_W, h / MOUTH_H)
    draw_mouth_params(ctx, mouth_params(name))


# ---- assembled faces (for pictures that show the whole pet) -------------------------

def draw_assembled(ctx, x, y, s, color=SKIN, mouth="mouth_smile_03", lids="normal",
                   iris_dx=0.0, iris_dy=0.0, ears=True, eyes=True, with_mouth=True):
    """The whole face as the room assembles it, its head's top-left corner at (x, y).

    The ears stand above (x, y) by their height; s scales the 440 x 390 face.
    """
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    if ears:
        ew, eh = 130.0, 90.0
        ctx.save()
        ctx.translate(0.47 * FACE_W - ew, -eh)
        draw_ear(ctx, ew, eh, False, color)
        ctx.restore()
        ctx.save()
        ctx.translate(0.53 * FACE_W, -eh)
        draw_ear(ctx, ew, eh, True, color)
        ctx.restore()
    draw_head(ctx, FACE_W, FACE_H, color)
    ctx.save()
    ctx.translate(0.5 * FACE_W - 75, FACE_H - 0.86 * FACE_H - 32)
    draw_forehead(ctx, 150, 64, color)
    ctx.restore()
    if with_mouth:
        ctx.save()
        ctx.translate(0.5 * FACE_W - MOUTH_W / 2, FACE_H - 0.4 * FACE_H - MOUTH_H / 2)
        draw_mouth_params(ctx, mouth_params(mouth))
        ctx.restore()
    if eyes:
        for side in (-1, 1):
            ex = (0.28 if side < 0 else 0.72) * FACE_W
            ey = FACE_H - 0.72 * FACE_H
            iw = ROOM_IRIS
            ix = ex - side * 0.4 * iw + iris_dx * iw
            iy = ey + 0.45 * iw - iris_dy * iw
            ctx.save()
            ctx.translate(ex, ey)
            ctx.scale(side, 1)
            ctx.translate(-ROOM_EYE_W / 2, -ROOM_EYE_H / 2)
            draw_eye_white(ctx, ROOM_EYE_W, ROOM_EYE_H)
            ctx.restore()
            ctx.save()
            ctx.translate(ix - iw / 2, iy - iw / 2)
            draw_iris(ctx, iw, iw)
            ctx.restore()
            ctx.save()
            ctx.translate(ex, ey)
            ctx.scale(side, 1)
            ctx.translate(-ROOM_EYE_W / 2, -ROOM_EYE_H / 2)
            draw_eyelid(ctx, ROOM_EYE_W, ROOM_EYE_H, lids, color)
            ctx.restore()
    ctx.restore()


def assembled_height(s, ears=True):
    return (FACE_H + (90 if ears else 0)) * s
