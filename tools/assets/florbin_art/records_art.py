"""The records screen's pictures: a round die-cut sticker for each sticker play earns (a white
rim, a coloured disc, the game's own art as its motif and, for a score or a count, a ribbon with
the number), and the screen's Export and Import buttons. Every motif is a painter of the game's
other families, so a sticker looks like the thing it is for."""
from . import foods, drinks, room, particles
from . import touch_me_art as touch, spider_drop_art as spider, swipe_me_art as swipe
from . import rescue_me_art as rescue
from .buttons import BTN_BLUE, BTN_GREEN, BTN_ORANGE, BTN_PINK, BTN_PURPLE, BTN_RED, pill_button, round_button
from .canvas import darker, ellipse, fill_outline, gloss, lighter, radial, rgb, rounded_rect, shadow, star, text


def _box(painter, pw, ph, scale=0.62):
    """A motif painter of a pw x ph picture, drawn centred in a sticker of w x h at `scale`."""
    def paint(ctx, w, h):
        s = min(w, h) * scale / max(pw, ph)
        ctx.save()
        ctx.translate((w - pw * s) / 2, (h - ph * s) / 2 - h * 0.02)
        painter(ctx, pw * s, ph * s)
        ctx.restore()
    return paint


def _pair(first, second):
    """Two motifs side by side, the second a little lower."""
    def paint(ctx, w, h):
        for painter, dx, dy in ((first, -0.13, -0.06), (second, 0.13, 0.06)):
            ctx.save()
            ctx.translate((0.27 + dx) * w, (0.27 + dy) * h)
            painter(ctx, 0.46 * w, 0.46 * h)
            ctx.restore()
    return paint


def _angel(ctx, w, h):
    rescue.angel_pet(ctx, w, h, 0.4)


def _laughing_pet(ctx, w, h):
    touch.pet_picture(ctx, w, h, "laugh_mouth_60")


def _smiling_pet(ctx, w, h):
    touch.pet_picture(ctx, w, h)


def _swipe_face(ctx, w, h):
    swipe.swipe_face_with_eyes("pink")(ctx, w, h)


def _calendar(days):
    """A page of a calendar, its days ticked."""
    def paint(ctx, w, h):
        rounded_rect(ctx, w * 0.08, h * 0.12, w * 0.84, h * 0.8, w * 0.1)
        fill_outline(ctx, (1, 1, 1), w * 0.04)
        rounded_rect(ctx, w * 0.08, h * 0.12, w * 0.84, h * 0.2, w * 0.1)
        fill_outline(ctx, rgb("#f0624d"), w * 0.04)
        for i in range(days):
            x = w * (0.22 + 0.19 * (i % 4))
            y = h * (0.45 + 0.2 * (i // 4))
            ellipse(ctx, x, y, w * 0.07, w * 0.07)
            fill_outline(ctx, rgb("#7ccf4a"), w * 0.025)
    return paint


def _hearts(ctx, w, h):
    for dx, dy, s in ((0.3, 0.35, 0.45), (0.62, 0.55, 0.34)):
        ctx.save()
        ctx.translate(w * (dx - s / 2), h * (dy - s / 2))
        particles.particle_heart(ctx, w * s, h * s)
        ctx.restore()


# id: (disc colour, motif, ribbon text or None)
STICKERS = {
    "first_touchme": (BTN_ORANGE, _box(_smiling_pet, 150, 150), None),
    "first_spiderdrop": (BTN_PURPLE, _box(spider.spider, 100, 110), None),
    "first_swipeme": (BTN_GREEN, _box(_swipe_face, 120, 120), None),
    "first_rescueme": (BTN_BLUE, _box(_angel, 110, 100), None),
    "touchme_1000": (BTN_ORANGE, _box(touch.laptop, 150, 118, 0.58), "$1,000"),
    "spiderdrop_500": (BTN_PURPLE, _box(spider.spider, 100, 110, 0.52), "500"),
    "swipeme_500": (BTN_GREEN, _box(_swipe_face, 120, 120, 0.52), "500"),
    "swipeme_board": (BTN_GREEN, _box(swipe.swipe_board, 660, 660, 0.56), "25"),
    "rescueme_level_5": (BTN_BLUE, _box(_angel, 110, 100, 0.56), "5"),
    "rescueme_level_10": (rgb("#26a6a6"), _box(_angel, 110, 100, 0.56), "10"),
    "rescueme_level_20": (rgb("#f5c518"), _box(_angel, 110, 100, 0.56), "20"),
    "diary_week": (BTN_PINK, _box(_calendar(7), 100, 100, 0.56), "7"),
    "every_food": (BTN_RED, _pair(foods.painter("apple"), foods.painter("watermelon")), None),
    "every_drink": (rgb("#4fc3f7"), _pair(drinks.painter("milk"), drinks.painter("cocacola")), None),
    "good_cook": (BTN_ORANGE, _box(foods.painter("meat"), 110, 110, 0.54), "50"),
    "first_shower": (rgb("#4fb4f0"), _box(room.shower_head, 260, 260, 0.56), None),
    "giggles": (BTN_PINK, _box(_laughing_pet, 150, 150, 0.56), "10"),
    "month_together": (BTN_PURPLE, _box(_hearts, 100, 100, 0.66), "30"),
}


def _ribbon(ctx, w, h, label):
    """A banner across the sticker's lower part carrying its number."""
    y, bh = h * 0.7, h * 0.17
    ctx.new_path()
    ctx.move_to(w * 0.16, y)
    ctx.line_to(w * 0.84, y)
    ctx.line_to(w * 0.8, y + bh / 2)
    ctx.line_to(w * 0.84, y + bh)
    ctx.line_to(w * 0.16, y + bh)
    ctx.line_to(w * 0.2, y + bh / 2)
    ctx.close_path()
    fill_outline(ctx, rgb("#fff3c4"), max(2.0, w * 0.025))
    text(ctx, label, w / 2, y + bh / 2, bh * 0.78, rgb("#e53935"), lw=max(1.0, w * 0.012), max_width=w * 0.56)


def sticker(sticker_id):
    colour, motif, label = STICKERS[sticker_id]

    def paint(ctx, w, h):
        cx, cy, r = w / 2, h / 2, min(w, h) / 2 - max(2.0, w * 0.03)
        shadow(ctx, cx, cy + r * 0.92, r * 0.8, r * 0.16, 0.25)
        ellipse(ctx, cx, cy, r, r)
        fill_outline(ctx, (1, 1, 1), max(2.0, w * 0.02))
        ellipse(ctx, cx, cy, r * 0.84, r * 0.84)
        radial(ctx, lighter(colour, 0.1), cx, cy - r * 0.3, r)
        fill_outline(ctx, ctx.get_source(), max(1.5, w * 0.015), outline=darker(colour, 0.3))
        gloss(ctx, cx - r * 0.3, cy - r * 0.5, r * 0.36, r * 0.16, 0.4)
        motif(ctx, w, h)
        if label:
            _ribbon(ctx, w, h, label)
    return paint


def _trophy_glyph(ctx, s):
    """A star on a ribbon: the records."""
    star(ctx, 0, -0.08 * s, 0.58 * s, 0.26 * s)
    fill_outline(ctx, rgb("#ffe066"), s * 0.08)


def action_button(kind, pressed):
    """Export and Import as labelled pills."""
    colour = BTN_GREEN if kind == "export" else BTN_BLUE
    return lambda ctx, w, h: pill_button(ctx, w, h, colour, kind.capitalize(), pressed)


def records_button(pressed):
    """The chooser's round button that opens the records screen."""
    return lambda ctx, w, h: round_button(ctx, w, h, rgb("#f5a623"), _trophy_glyph, pressed, glyph_scale=0.9)


def painter(path):
    name = path.rsplit("/", 1)[1][:-4]
    if path.startswith("records/stickers/"):
        return sticker(name)
    pressed = name.endswith("_tap")
    base = name[:-4] if pressed else name
    if base == "btn_records":
        return records_button(pressed)
    return action_button(base[4:], pressed)
