"""The rules cards of the room's game chooser: the card itself (the room's dark chocolate
panel with its gold frame), the little stage on which a game's move plays, the finger that
shows the move, a SwipeMe face with its eyes for the stage (the board builds its faces' eyes
from sprites of their own), and the round "?" badge on each game's tile that opens its card
again."""
import math

import cairo

from .canvas import (OUTLINE, PALETTE, rgb, rounded_rect, fill_outline, shaded, lighter,
                     stroke, star, text, ROUND_FONT)
from . import buttons, swipe_me_art

CARD_TOP = rgb("#5a3a29")
CARD_BOTTOM = rgb("#3b251a")
GOLD = rgb("#ffd27a")
STAGE_WALL = rgb("#f6d9a8")
STAGE_STRIPE = rgb("#efc98f")
FINGER = PALETTE["skin_light"]


def card(ctx, w, h):
    """The card: a dark chocolate panel, lighter at the top, in a gold frame with a thin inner
    line, and a gold star at each lower corner. Its texts are the game's own labels."""
    rounded_rect(ctx, 6, 6, w - 12, h - 12, 48)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *CARD_TOP)
    g.add_color_stop_rgb(1, *CARD_BOTTOM)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(8)
    ctx.stroke()
    rounded_rect(ctx, 22, 22, w - 44, h - 44, 36)
    stroke(ctx, GOLD, 2, 0.35)
    for x in (44, w - 44):
        star(ctx, x, h - 44, 16, 7)
        fill_outline(ctx, PALETTE["gold"], 2)


def stage(ctx, w, h):
    """The window on the room in which a game's move is shown: the room's striped wallpaper
    over a strip of wooden floor, in a gold frame."""
    rounded_rect(ctx, 5, 5, w - 10, h - 10, 28)
    ctx.save()
    ctx.clip()
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgb(0, *lighter(STAGE_WALL, 0.3))
    g.add_color_stop_rgb(1, *STAGE_WALL)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()
    for x in range(0, int(w) + 40, 40):
        ctx.rectangle(x, 0, 15, h * 0.86)
    ctx.set_source_rgba(*STAGE_STRIPE, 0.45)
    ctx.fill()
    ctx.rectangle(0, h * 0.86, w, h * 0.14)
    ctx.set_source_rgb(*rgb("#c98b55"))
    ctx.fill()
    ctx.restore()
    rounded_rect(ctx, 5, 5, w - 10, h - 10, 28)
    ctx.set_source_rgb(*GOLD)
    ctx.set_line_width(6)
    ctx.stroke()


def finger(ctx, w, h):
    """A hand coming from above and pointing down, its fingertip at the middle of the
    picture's bottom edge: the finger that taps, swipes and drags on the stage."""
    s = min(w / 90.0, h / 110.0)
    ctx.save()
    ctx.translate((w - 90 * s) / 2, (h - 110 * s) / 2)
    ctx.scale(s, s)
    # the sleeve's cuff, the back of the hand with its folded fingers and the thumb
    rounded_rect(ctx, 14, 2, 66, 16, 8)
    fill_outline(ctx, buttons.BTN_BLUE, 3)
    rounded_rect(ctx, 12, 14, 70, 48, 22)
    shaded(ctx, FINGER, 12, 14, 82, 62)
    fill_outline(ctx, ctx.get_source(), 4)
    for x in (50, 66):
        ctx.move_to(x, 44)
        ctx.line_to(x, 60)
    stroke(ctx, OUTLINE, 3)
    rounded_rect(ctx, 64, 22, 20, 30, 10)
    shaded(ctx, FINGER, 64, 22, 84, 52)
    fill_outline(ctx, ctx.get_source(), 3.5)
    # the pointing finger, down to the tip in the middle of the bottom edge
    rounded_rect(ctx, 33, 36, 24, 70, 12)
    shaded(ctx, FINGER, 33, 36, 57, 106)
    fill_outline(ctx, ctx.get_source(), 4)
    rounded_rect(ctx, 38, 86, 14, 14, 6)
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.fill()
    ctx.restore()


def _question_mark(ctx, r):
    text(ctx, "?", 0, r * 0.02, r * 1.9, (1, 1, 1), lw=r * 0.1, family=ROUND_FONT)


def badge(pressed):
    """The round "?" at the top right corner of a game's tile: it opens the game's rules card."""
    return lambda ctx, w, h: buttons.round_button(ctx, w, h, buttons.BTN_BLUE, _question_mark, pressed)


def swipe_face(kind):
    """A SwipeMe face of that colour with its eyes, as the board shows it."""
    return swipe_me_art.swipe_face_with_eyes(kind)
