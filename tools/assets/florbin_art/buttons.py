"""Round glyph buttons and pill buttons. Every button comes in two images: the normal one
stands on a drop shadow; the pressed one is darker and sits down on it, so a tap shows."""
import math


from .canvas import (OUTLINE, PALETTE, rgb, ellipse, rounded_rect, fill_outline, shaded,
                     gloss, darker, stroke, shadow, polygon, heart, text, ROUND_FONT)

BTN_GREEN = rgb("#7ccf4a")
BTN_RED = rgb("#f0624d")
BTN_BLUE = rgb("#4fb4f0")
BTN_ORANGE = rgb("#ffaa33")
BTN_PURPLE = rgb("#b07cf0")
BTN_PINK = rgb("#ff86b3")


# ---- glyphs (drawn white with a dark contour, centred on (0, 0), unit about 1) -----------

def g_home(ctx, s):
    polygon(ctx, [(-0.62 * s, -0.02 * s), (0, -0.6 * s), (0.62 * s, -0.02 * s)])
    ctx.rectangle(-0.42 * s, -0.08 * s, 0.84 * s, 0.58 * s)
    fill_outline(ctx, (1, 1, 1), s * 0.09)
    ctx.rectangle(-0.12 * s, 0.16 * s, 0.24 * s, 0.34 * s)
    fill_outline(ctx, darker(BTN_ORANGE, 0.1), s * 0.06)


def g_replay(ctx, s):
    ctx.new_path()
    ctx.arc(0, 0, 0.45 * s, math.radians(-60), math.radians(220))
    stroke(ctx, OUTLINE, s * 0.28)
    ctx.arc(0, 0, 0.45 * s, math.radians(-60), math.radians(220))
    stroke(ctx, (1, 1, 1), s * 0.16)
    a = math.radians(-60)
    x, y = 0.45 * s * math.cos(a), 0.45 * s * math.sin(a)
    polygon(ctx, [(x - 0.32 * s, y - 0.12 * s), (x + 0.2 * s, y - 0.25 * s), (x + 0.08 * s, y + 0.3 * s)])
    fill_outline(ctx, (1, 1, 1), s * 0.07)


def g_close(ctx, s):
    for a in (45, -45):
        ctx.save()
        ctx.rotate(math.radians(a))
        rounded_rect(ctx, -0.55 * s, -0.12 * s, 1.1 * s, 0.24 * s, 0.1 * s)
        ctx.restore()
    fill_outline(ctx, (1, 1, 1), s * 0.07)


def g_chart(ctx, s):
    for i, hh in enumerate((0.35, 0.7, 0.5, 0.9)):
        x = -0.5 * s + i * 0.27 * s
        rounded_rect(ctx, x, 0.45 * s - hh * s, 0.2 * s, hh * s, 0.05 * s)
        fill_outline(ctx, (1, 1, 1), s * 0.06)
    ctx.move_to(-0.45 * s, 0.1 * s)
    ctx.line_to(-0.15 * s, -0.2 * s)
    ctx.line_to(0.1 * s, -0.05 * s)
    ctx.line_to(0.45 * s, -0.5 * s)
    stroke(ctx, rgb("#ff5a6e"), s * 0.09)


def g_share(ctx, s):
    pts = [(-0.35 * s, 0), (0.35 * s, -0.38 * s), (0.35 * s, 0.38 * s)]
    ctx.move_to(*pts[1]); ctx.line_to(*pts[0]); ctx.line_to(*pts[2])
    stroke(ctx, OUTLINE, s * 0.2)
    ctx.move_to(*pts[1]); ctx.line_to(*pts[0]); ctx.line_to(*pts[2])
    stroke(ctx, (1, 1, 1), s * 0.1)
    for p in pts:
        ellipse(ctx, p[0], p[1], 0.17 * s, 0.17 * s)
        fill_outline(ctx, (1, 1, 1), s * 0.07)


def g_chat(ctx, s):
    rounded_rect(ctx, -0.55 * s, -0.45 * s, 1.1 * s, 0.72 * s, 0.25 * s)
    polygon(ctx, [(-0.25 * s, 0.2 * s), (-0.35 * s, 0.55 * s), (0.05 * s, 0.22 * s)])
    fill_outline(ctx, (1, 1, 1), s * 0.08)
    for x in (-0.25, 0, 0.25):
        ellipse(ctx, x * s, -0.1 * s, 0.07 * s, 0.07 * s)
        ctx.set_source_rgb(*OUTLINE)
        ctx.fill()


def g_game(ctx, s):
    rounded_rect(ctx, -0.6 * s, -0.3 * s, 1.2 * s, 0.6 * s, 0.28 * s)
    fill_outline(ctx, (1, 1, 1), s * 0.08)
    ctx.rectangle(-0.42 * s, -0.05 * s, 0.3 * s, 0.1 * s)
    ctx.rectangle(-0.32 * s, -0.15 * s, 0.1 * s, 0.3 * s)
    ctx.set_source_rgb(*OUTLINE)
    ctx.fill()
    for (x, y, c) in ((0.3, -0.08, BTN_RED), (0.44, 0.08, BTN_BLUE)):
        ellipse(ctx, x * s, y * s, 0.08 * s, 0.08 * s)
        fill_outline(ctx, c, s * 0.04)


def g_food(ctx, s):
    from .foods import apple
    ctx.save()
    ctx.translate(-0.55 * s, -0.55 * s)
    apple(ctx, 1.1 * s, 1.1 * s)
    ctx.restore()


def g_drink(ctx, s):
    polygon(ctx, [(-0.35 * s, -0.35 * s), (0.35 * s, -0.35 * s), (0.25 * s, 0.55 * s), (-0.25 * s, 0.55 * s)])
    fill_outline(ctx, (1, 1, 1), s * 0.08)
    polygon(ctx, [(-0.3 * s, -0.05 * s), (0.3 * s, -0.05 * s), (0.24 * s, 0.5 * s), (-0.24 * s, 0.5 * s)])
    ctx.set_source_rgb(*rgb("#ff9a3c"))
    ctx.fill()
    ctx.move_to(0.05 * s, 0.2 * s)
    ctx.line_to(0.25 * s, -0.65 * s)
    ctx.line_to(0.45 * s, -0.65 * s)
    stroke(ctx, OUTLINE, s * 0.14)
    ctx.move_to(0.05 * s, 0.2 * s)
    ctx.line_to(0.25 * s, -0.65 * s)
    ctx.line_to(0.45 * s, -0.65 * s)
    stroke(ctx, BTN_PINK, s * 0.07)


def g_shower(ctx, s):
    ctx.move_to(0.45 * s, 0.6 * s)
    ctx.line_to(0.45 * s, -0.35 * s)
    ctx.curve_to(0.45 * s, -0.6 * s, 0.05 * s, -0.6 * s, 0.0, -0.35 * s)
    stroke(ctx, OUTLINE, s * 0.2)
    ctx.move_to(0.45 * s, 0.6 * s)
    ctx.line_to(0.45 * s, -0.35 * s)
    ctx.curve_to(0.45 * s, -0.6 * s, 0.05 * s, -0.6 * s, 0.0, -0.35 * s)
    stroke(ctx, (1, 1, 1), s * 0.1)
    polygon(ctx, [(-0.3 * s, -0.05 * s), (0.3 * s, -0.05 * s), (0.12 * s, -0.32 * s), (-0.12 * s, -0.32 * s)])
    fill_outline(ctx, (1, 1, 1), s * 0.07)
    for i, x in enumerate((-0.25, -0.08, 0.1, 0.27)):
        ctx.move_to(x * s, 0.08 * s)
        ctx.line_to((x - 0.08) * s, (0.3 + 0.1 * (i % 2)) * s)
    stroke(ctx, rgb("#bfe9ff"), s * 0.08)


def g_mood(ctx, s):
    ellipse(ctx, 0, 0, 0.55 * s, 0.55 * s)
    fill_outline(ctx, PALETTE["skin"], s * 0.08)
    for x in (-0.2, 0.2):
        ellipse(ctx, x * s, -0.12 * s, 0.07 * s, 0.1 * s)
        ctx.set_source_rgb(*OUTLINE)
        ctx.fill()
    ctx.arc(0, 0.05 * s, 0.28 * s, math.radians(20), math.radians(160))
    stroke(ctx, OUTLINE, s * 0.08)
    heart(ctx, 0.42 * s, -0.42 * s, 0.2 * s)
    fill_outline(ctx, rgb("#ff5a6e"), s * 0.05)


def g_check(ctx, s):
    ctx.move_to(-0.42 * s, 0.02 * s)
    ctx.line_to(-0.12 * s, 0.32 * s)
    ctx.line_to(0.45 * s, -0.35 * s)
    stroke(ctx, OUTLINE, s * 0.32)
    ctx.move_to(-0.42 * s, 0.02 * s)
    ctx.line_to(-0.12 * s, 0.32 * s)
    ctx.line_to(0.45 * s, -0.35 * s)
    stroke(ctx, (1, 1, 1), s * 0.18)


def g_pause(ctx, s):
    for x in (-0.26, 0.26):
        rounded_rect(ctx, (x - 0.14) * s, -0.46 * s, 0.28 * s, 0.92 * s, 0.09 * s)
        fill_outline(ctx, (1, 1, 1), s * 0.08)


# ---- button bodies -----------------------------------------------------------------

def round_button(ctx, w, h, color, glyph, pressed, glyph_scale=1.0):
    r = min(w, h) / 2 - 6
    cx, cy = w / 2, h / 2 - 3
    shadow(ctx, cx, cy + r * 0.9, r * 0.9, r * 0.25, 0.35 if not pressed else 0.2)
    if not pressed:
        ellipse(ctx, cx, cy + 4, r, r)
        ctx.set_source_rgb(*darker(color, 0.35))
        ctx.fill()
    else:
        cy += 4
        color = darker(color, 0.18)
    ellipse(ctx, cx, cy, r, r)
    shaded(ctx, color, cx - r, cy - r, cx + r, cy + r, 0.3, 0.15)
    fill_outline(ctx, ctx.get_source(), max(3.0, r * 0.08))
    if not pressed:
        gloss(ctx, cx - r * 0.35, cy - r * 0.45, r * 0.45, r * 0.25, 0.55)
    ctx.save()
    ctx.translate(cx, cy)
    glyph(ctx, r * glyph_scale * (0.94 if pressed else 1.0))
    ctx.restore()


def pill_button(ctx, w, h, color, label, pressed, flat=False, text_color=(1, 1, 1)):
    x, y, bw, bh = 5, 4, w - 10, h - 12
    if not pressed and not flat:
        rounded_rect(ctx, x, y + 6, bw, bh, bh / 2)
        ctx.set_source_rgb(*darker(color, 0.35))
        ctx.fill()
    if pressed:
        y += 5
        color = darker(color, 0.2)
    rounded_rect(ctx, x, y, bw, bh, bh / 2)
    if flat:
        fill_outline(ctx, color, 3.5)
    else:
        shaded(ctx, color, 0, y, 0, y + bh, 0.3, 0.15)
        fill_outline(ctx, ctx.get_source(), 4)
        if not pressed:
            gloss(ctx, w * 0.35, y + bh * 0.28, bw * 0.28, bh * 0.16, 0.5)
    text(ctx, label, w / 2, y + bh / 2, bh * 0.62, text_color, family=ROUND_FONT, lw=bh * 0.05,
         max_width=bw * 0.8)


GLYPHS = {"home": g_home, "replay": g_replay, "close": g_close, "statistic": g_chart,
          "share": g_share, "chat": g_chat, "game": g_game, "food": g_food, "drinking": g_drink,
          "shower": g_shower, "tibo_status": g_mood, "pause": g_pause}
COLORS = {"home": BTN_ORANGE, "replay": BTN_GREEN, "close": BTN_RED, "statistic": BTN_BLUE,
          "share": BTN_PURPLE, "chat": BTN_BLUE, "game": BTN_PURPLE, "food": BTN_GREEN,
          "drinking": BTN_ORANGE, "shower": rgb("#45c3d8"), "tibo_status": BTN_PINK, "pause": BTN_BLUE}


def glyph_button(kind, pressed, color=None):
    return lambda ctx, w, h: round_button(ctx, w, h, color or COLORS[kind], GLYPHS[kind], pressed)


def yes_no_button(label, pressed, flat):
    color = {"Yes": BTN_GREEN, "No": BTN_RED, "Ok": BTN_BLUE}[label]
    return lambda ctx, w, h: pill_button(ctx, w, h, color, label, pressed, flat)


def labelled_button(label, color, pressed):
    """A pill button with its word on it ("Home", "Play", "Resume")."""
    return lambda ctx, w, h: pill_button(ctx, w, h, color, label, pressed)


def about_home_button(pressed):
    return labelled_button("Home", BTN_ORANGE, pressed)
