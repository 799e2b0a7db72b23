"""The game chooser's row of small round buttons: the language, the sound and music switches in
their on and off states, fullscreen, keys (the key-help card) and About, in the style of the room's other
round buttons. A switch that is off turns grey and its glyph is struck through."""
import math

from .buttons import BTN_BLUE, BTN_GREEN, BTN_ORANGE, BTN_PINK, BTN_PURPLE, round_button
from .canvas import OUTLINE, darker, fill_outline, polygon, rgb, rounded_rect, stroke, text, ROUND_FONT

OFF_GREY = rgb("#a3a9b1")
STRIKE = rgb("#f0624d")


def _speaker(ctx, s):
    polygon(ctx, [(-0.55 * s, -0.2 * s), (-0.3 * s, -0.2 * s), (0.05 * s, -0.5 * s),
                  (0.05 * s, 0.5 * s), (-0.3 * s, 0.2 * s), (-0.55 * s, 0.2 * s)])
    fill_outline(ctx, (1, 1, 1), s * 0.08)


def _outlined_stroke(ctx, path, s, colour=(1, 1, 1), width=0.11):
    path()
    stroke(ctx, OUTLINE, s * (width + 0.09))
    path()
    stroke(ctx, colour, s * width)


def g_sound_on(ctx, s):
    _speaker(ctx, s)
    for r in (0.28, 0.5):
        _outlined_stroke(ctx, lambda: (ctx.new_path(), ctx.arc(0.08 * s, 0, r * s, math.radians(-45),
                                                                   math.radians(45))), s)


def g_sound_off(ctx, s):
    _speaker(ctx, s)
    for a, b in (((0.25, -0.22), (0.6, 0.22)), ((0.25, 0.22), (0.6, -0.22))):
        _outlined_stroke(ctx, lambda: (ctx.new_path(), ctx.move_to(a[0] * s, a[1] * s),
                                       ctx.line_to(b[0] * s, b[1] * s)), s, STRIKE)


def _notes(ctx, s):
    """Two beamed quavers."""
    for x in (-0.38, 0.3):
        ctx.new_sub_path()
        ctx.save()
        ctx.translate(x * s, 0.36 * s)
        ctx.rotate(math.radians(-20))
        ctx.scale(0.2 * s, 0.14 * s)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
    polygon(ctx, [(-0.22 * s, 0.34 * s), (-0.22 * s, -0.4 * s), (0.46 * s, -0.56 * s),
                  (0.46 * s, 0.3 * s), (0.36 * s, 0.3 * s), (0.36 * s, -0.32 * s),
                  (-0.12 * s, -0.2 * s), (-0.12 * s, 0.34 * s)])
    fill_outline(ctx, (1, 1, 1), s * 0.08)


def g_music_on(ctx, s):
    _notes(ctx, s)


def g_music_off(ctx, s):
    _notes(ctx, s)
    _outlined_stroke(ctx, lambda: (ctx.new_path(), ctx.move_to(-0.55 * s, -0.55 * s),
                                   ctx.line_to(0.55 * s, 0.55 * s)), s, STRIKE, 0.13)


def g_fullscreen(ctx, s):
    """Four corners pointing outwards."""
    for sx in (-1, 1):
        for sy in (-1, 1):
            corner = lambda sx=sx, sy=sy: (ctx.new_path(), ctx.move_to(sx * 0.5 * s, sy * 0.12 * s),
                                           ctx.line_to(sx * 0.5 * s, sy * 0.5 * s),
                                           ctx.line_to(sx * 0.12 * s, sy * 0.5 * s))
            _outlined_stroke(ctx, corner, s, width=0.13)


def g_keys(ctx, s):
    """A key cap with a question mark: what the keys do."""
    rounded_rect(ctx, -0.52 * s, -0.5 * s, 1.04 * s, 0.98 * s, 0.22 * s)
    fill_outline(ctx, (1, 1, 1), s * 0.08)
    ctx.move_to(-0.4 * s, 0.36 * s)
    ctx.line_to(0.4 * s, 0.36 * s)
    stroke(ctx, rgb("#d9d4cc"), s * 0.06)
    text(ctx, "?", 0, -0.06 * s, 1.0 * s, darker(BTN_ORANGE, 0.15), outline=OUTLINE, lw=0.05 * s, family=ROUND_FONT)


def g_about(ctx, s):
    """A lower-case i."""
    rounded_rect(ctx, -0.13 * s, -0.18 * s, 0.26 * s, 0.7 * s, 0.08 * s)
    fill_outline(ctx, (1, 1, 1), s * 0.08)
    ctx.new_sub_path()
    ctx.arc(0, -0.42 * s, 0.15 * s, 0, 2 * math.pi)
    fill_outline(ctx, (1, 1, 1), s * 0.08)


def g_language(ctx, s):
    """A globe: its rim, its equator and a meridian's curve."""
    ctx.new_path()
    ctx.arc(0, 0, 0.52 * s, 0, 2 * math.pi)
    fill_outline(ctx, (1, 1, 1), s * 0.08)
    line = rgb("#3d8fd6")
    ctx.new_path()
    ctx.move_to(-0.52 * s, 0)
    ctx.line_to(0.52 * s, 0)
    stroke(ctx, line, s * 0.07)
    for sx in (-1, 1):
        ctx.new_path()
        ctx.save()
        ctx.scale(0.24 * sx, 0.52)
        ctx.arc(0, 0, s, math.radians(-90), math.radians(90))
        ctx.restore()
        stroke(ctx, line, s * 0.07)
    ctx.new_path()
    ctx.move_to(0, -0.52 * s)
    ctx.line_to(0, 0.52 * s)
    stroke(ctx, line, s * 0.07)


KINDS = {
    "language": (BTN_GREEN, g_language),
    "sound_on": (BTN_GREEN, g_sound_on),
    "sound_off": (OFF_GREY, g_sound_off),
    "music_on": (BTN_PINK, g_music_on),
    "music_off": (OFF_GREY, g_music_off),
    "fullscreen": (BTN_BLUE, g_fullscreen),
    "keys": (BTN_ORANGE, g_keys),
    "about": (BTN_PURPLE, g_about),
}


def painter(kind, pressed):
    colour, glyph = KINDS[kind]
    return lambda ctx, w, h: round_button(ctx, w, h, colour, glyph, pressed, glyph_scale=0.9)
