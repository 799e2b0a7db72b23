"""The card the key-help overlay writes its lines on: a cream card with a dark contour like the
About card, a soft inner frame and a key cap at each upper corner. The lines themselves are the
game's labels, so the picture holds no text."""
from .buttons import BTN_ORANGE
from .canvas import OUTLINE, fill_outline, rgb, rounded_rect, stroke, text, ROUND_FONT


def _key_cap(ctx, cx, cy, size, label):
    rounded_rect(ctx, cx - size / 2, cy - size / 2, size, size * 0.92, size * 0.2)
    fill_outline(ctx, (1, 1, 1), 4)
    text(ctx, label, cx, cy - size * 0.06, size * 0.62, BTN_ORANGE, outline=OUTLINE, lw=2, family=ROUND_FONT)


def card(ctx, w, h):
    rounded_rect(ctx, 8, 8, w - 16, h - 16, 50)
    fill_outline(ctx, (1, 0.98, 0.93, 0.97), 6)
    rounded_rect(ctx, 26, 26, w - 52, h - 52, 36)
    stroke(ctx, rgb("#f3d9b5"), 3)
    for x, label in ((0.12, "F1"), (0.88, "?")):
        _key_cap(ctx, w * x, h * 0.095, h * 0.075, label)
