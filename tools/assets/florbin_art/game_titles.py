"""Titles of the result scenes and the tiles of the room's game chooser."""

from .canvas import (rgb, rounded_rect, fill_outline, shaded, darker, text, ROUND_FONT)


def game_title(label, picture):
    """A result-scene title: the game's picture above its name."""
    def paint(ctx, w, h):
        ctx.save()
        ctx.translate(w * 0.25, 0)
        picture(ctx, w * 0.5, h * 0.66)
        ctx.restore()
        text(ctx, label, w / 2, h * 0.82, h * 0.22, rgb("#ffd54a"), lw=h * 0.02, max_width=w * 0.95,
             gradient=(rgb("#fff59d"), rgb("#ff9800")))
    return paint


def chooser_icon(label, picture, color, pressed):
    """A game tile of the room's game chooser; the pressed tile is darker and sunk."""
    def paint(ctx, w, h):
        dy = 6 if pressed else 0
        c = darker(color, 0.2) if pressed else color
        if not pressed:
            rounded_rect(ctx, 10, 16, w - 20, h - 24, 36)
            ctx.set_source_rgb(*darker(color, 0.4))
            ctx.fill()
        rounded_rect(ctx, 10, 8 + dy, w - 20, h - 24, 36)
        shaded(ctx, c, 0, 8, w, h)
        fill_outline(ctx, ctx.get_source(), 5)
        ctx.save()
        ctx.translate(w * 0.18, 20 + dy)
        picture(ctx, w * 0.64, h * 0.56)
        ctx.restore()
        text(ctx, label, w / 2, h * 0.78 + dy, h * 0.13, (1, 1, 1), lw=h * 0.015, max_width=w * 0.8,
             family=ROUND_FONT)
    return paint


def scaled(fn, ref_w, ref_h):
    def paint(ctx, w, h):
        ctx.scale(w / ref_w, h / ref_h)
        fn(ctx, ref_w, ref_h)
    return paint
