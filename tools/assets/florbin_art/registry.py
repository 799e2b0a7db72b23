"""Which painter draws which picture: the path decides."""
import re

from . import pet, room, foods, drinks, diary, buttons, top_bar, speech, titles_and_logos
from . import touch_me_art as touch, spider_drop_art as spider, swipe_me_art as swipe
from . import rescue_me_art as rescue, game_titles as titles, particles, rules_cards as rules
from . import settings_buttons, key_help_card
from .canvas import rgb


def _eye_family(path):
    """Eye whites, irises and eyelid frames of the room and of the two games' smaller faces."""
    name = path.rsplit("/", 1)[1][:-4]
    if name == "eye_longtrang":
        return pet.draw_eye_white
    if name == "eye_longden":
        return pet.draw_iris
    frame = name[4:]
    if path.startswith("games/swipe_me/"):
        return swipe.swipe_eyelid(frame)
    return lambda ctx, w, h: pet.draw_eyelid(ctx, w, h, frame)


def _mouth(path):
    name = path.rsplit("/", 1)[1][:-4]
    return lambda ctx, w, h: pet.draw_mouth(ctx, w, h, name)


def _ear(mirrored):
    return lambda ctx, w, h: pet.draw_ear(ctx, w, h, mirrored)


GAME_PICTURES = {
    "rescue_me": (lambda ctx, w, h: rescue.angel_pet(ctx, w, h, 0.3), "RescueMe", rgb("#4fc3f7")),
    "touch_me": (lambda ctx, w, h: touch.pet_picture(ctx, w, h, "laugh_mouth_60"), "TouchMe", rgb("#ff8a65")),
    "spider_drop": (titles.scaled(spider.spider, 100, 110), "SpiderDrop", rgb("#9575cd")),
    "swipe_me": (lambda ctx, w, h: _swipe_trio(ctx, w, h), "SwipeMe", rgb("#66bb6a")),
}


def _swipe_trio(ctx, w, h):
    s = min(w / 2.7, h / 1.2)
    for kind, dx, dy in (("pink", 0.0, 0.2), ("red", 1.7, 0.2), ("blue", 0.85, 0.0)):
        ctx.save()
        ctx.translate((w - 2.7 * s) / 2 + dx * s, dy * s)
        swipe.swipe_face_with_eyes(kind)(ctx, s, s)
        ctx.restore()


def _game_button(kind, pressed):
    return buttons.glyph_button(kind, pressed)


EXACT = {
    "about.png": titles_and_logos.about,
    "about_credits.png": titles_and_logos.about_credits,
    "quplar_logo.png": lambda c, w, h: titles_and_logos.logo(c, w, h, False),
    "quplar_logo_3d.png": lambda c, w, h: titles_and_logos.logo(c, w, h, True),
    "bg/bg_home.jpg": room.living_room,
    "bg/bg_common.jpg": room.common_background,
    "bg/bg_black.png": lambda c, w, h: room.dimmer(c, w, h, 0.55),
    "bg/bg_black_85.png": lambda c, w, h: room.dimmer(c, w, h, 0.85),
    "livingroom/sofa.png": room.sofa,
    "bathroom/bon_tam_back.png": room.bathtub_back,
    "bathroom/bon_tam_front.png": room.bathtub_front,
    "bathroom/dirt1.png": lambda c, w, h: room.dirt(c, w, h, 1),
    "bathroom/dirt2.png": lambda c, w, h: room.dirt(c, w, h, 2),
    "bathroom/shower2.png": room.shower_head,
    "faces/tibo_ro_face.png": lambda c, w, h: pet.draw_head(c, w, h),
    "faces/left_ear.png": _ear(False),
    "faces/right_ear.png": _ear(True),
    "faces/forehead.png": pet.draw_forehead,
    "foods/tray.png": room.tray,
    "particles/heart1.png": particles.particle_heart,
    "particles/left_tear.png": particles.water_drop,
    "particles/right_tear.png": particles.tear,
    "stars/stars.png": particles.sparkle_star,
    "chat/callout_65.png": speech.callout,
    "chat/dialog.png": speech.dialog,
    "msg/games.png": titles_and_logos.title("Games", (1, 1, 1), gradient=(rgb("#fff59d"), rgb("#ffa726"))),
    "msg/game_over.png": titles_and_logos.title("Game Over", (1, 1, 1), gradient=(rgb("#ffcdd2"), rgb("#e53935"))),
    "top_mn/menu_bg.png": top_bar.menu_bar,
    "top_mn/btn_arrow_bg.png": top_bar.arrow_bg,
    "top_mn/btn_arrow.png": top_bar.arrow(False),
    "top_mn/btn_arrow_tap.png": top_bar.arrow(True),
    "buttons/btn_home.png": buttons.about_home_button(False),
    "buttons/btn_home_tap.png": buttons.about_home_button(True),
    "help/key_help_card.png": key_help_card.card,
    "buttons/btn_play.png": buttons.labelled_button("Play", buttons.BTN_GREEN, False),
    "buttons/btn_play_tap.png": buttons.labelled_button("Play", buttons.BTN_GREEN, True),
    "buttons/btn_resume.png": buttons.labelled_button("Resume", buttons.BTN_GREEN, False),
    "buttons/btn_resume_tap.png": buttons.labelled_button("Resume", buttons.BTN_GREEN, True),
    "games/rules/card.png": rules.card,
    "games/rules/stage.png": rules.stage,
    "games/rules/finger.png": rules.finger,
    "games/rules/badge.png": rules.badge(False),
    "games/rules/badge_tapped.png": rules.badge(True),
    "games/rules/swipe_me_red.png": rules.swipe_face("red"),
    "statistic/callout_pointer.png": diary.pointer,
    "statistic/horizontal_line.jpg": diary.bar(rgb("#ffb74d")),
    "statistic/horizontal_line1.jpg": diary.bar(rgb("#ff8a3d")),
    "statistic/horizontal_line2.jpg": diary.bar(rgb("#ffcc80")),
    "statistic/vertical_line.jpg": diary.bar(rgb("#ff8a3d")),
    "games/touch_me/100.png": touch.popup_100,
    "games/touch_me/laptop.png": touch.laptop,
    "games/touch_me/tibos.png": touch.pet_picture,
    "games/touch_me/ranking_result.png": touch.ranking_result,
    "games/touch_me/top_progress_bar_bg.png": touch.top_bar,
    "games/touch_me/touch_me_icon.png": titles.game_title("Touch Me", GAME_PICTURES["touch_me"][0]),
    "games/spider_drop/spider.png": spider.spider,
    "games/spider_drop/tibos_face.png": spider.small_face,
    "games/spider_drop/spider_drop_me_icon.png": titles.game_title("Spider Drop", GAME_PICTURES["spider_drop"][0]),
    "games/swipe_me/explosion_ring.png": swipe.burst_ring,
    "games/swipe_me/playing_bg.png": swipe.swipe_board,
    "games/swipe_me/score_bg.png": swipe.score_panel,
    "games/swipe_me/swipe_me_icon.png": titles.game_title("Swipe Me", GAME_PICTURES["swipe_me"][0]),
    "games/rescue_me/bg/playing_kim_bg.png": rescue.kim_bar,
    "games/rescue_me/bg/playing_status_bg.png": rescue.status_bar,
    "games/rescue_me/bird_bubbles/flying_bird.png": rescue.flying_bird,
    "games/rescue_me/bird_bubbles/kim.png": rescue.needle,
    "games/rescue_me/bird_bubbles/angel_bird.png": rescue.angel_bubble(False),
    "games/rescue_me/bird_bubbles/angel_bird_tap.png": rescue.angel_bubble(True),
    "games/rescue_me/broken_bubbles/angel_bird_cover.png": rescue.feather,
    "games/rescue_me/broken_bubbles/explosion_ring.png": swipe.ring((0.7, 0.9, 1.0)),
    "games/rescue_me/broken_bubbles/explosion_light_ring.png": swipe.ring((1.0, 0.95, 0.5), light=True),
    "games/rescue_me/msg/game_over.png": rescue.banner("Game Over", (rgb("#ffcdd2"), rgb("#e53935"))),
    "games/rescue_me/msg/level_up.png": rescue.banner("Level Up", (rgb("#fff59d"), rgb("#66bb6a"))),
    "games/rescue_me/msg/ready.png": rescue.banner("Ready", (rgb("#b3e5fc"), rgb("#1e88e5"))),
    "games/rescue_me/rescue_me_icon.png": titles.game_title("Rescue Me", GAME_PICTURES["rescue_me"][0]),
    "games/rescue_me/scores/angel_icon.png": rescue.angel_icon,
    "games/rescue_me/scores/score_icon.png": rescue.score_icon,
    "games/rescue_me/stars/stars.png": particles.sparkle_star,
}

BUTTON_NAMES = {"btn_home": "home", "btn_replay": "replay", "btn_share": "share",
                "btn_close": "close", "btn_statistic": "statistic"}
TAPPED = re.compile(r"(.*?)(_tapped|_tap)?$")


def _button(path):
    name = path.rsplit("/", 1)[1][:-4]
    flat = name.endswith("_flat")
    if flat:
        name = name[:-5]
    m = TAPPED.match(name)
    base, pressed = m.group(1), bool(m.group(2))
    if path.startswith("top_mn/"):
        return buttons.glyph_button(base[4:], pressed)
    if base in ("btn_yes", "btn_no", "btn_ok"):
        return buttons.yes_no_button(base[4:].capitalize(), pressed, flat)
    return buttons.glyph_button(BUTTON_NAMES[base], pressed)


def _pause_button(path):
    """A game's pause button: the round glyph button in the colour of the game's chooser icon."""
    m = re.fullmatch(r"games/(\w+?)/(?:buttons/)?btn_pause(_tap|_tapped)?\.png", path)
    if not m or m.group(1) not in GAME_PICTURES:
        return None
    return buttons.glyph_button("pause", bool(m.group(2)), GAME_PICTURES[m.group(1)][2])


def painter(path):
    if path in EXACT:
        return EXACT[path]
    folder, name = path.rsplit("/", 1)
    stem = name[:-4]
    if "/eyes/" in "/" + path:
        return _eye_family(path)
    if "/mouth/" in "/" + path:
        return _mouth(path)
    if folder == "foods":
        return foods.painter(stem)
    if folder == "drinking":
        return drinks.painter(stem)
    if folder == "statistic":
        return diary.mood_face(stem[:-5])
    m = re.fullmatch(r"games/(\w+)_icon(_tapped)?\.png", path)
    if m:
        picture, label, color = GAME_PICTURES[m.group(1)]
        return titles.chooser_icon(label, picture, color, bool(m.group(2)))
    m = re.fullmatch(r"games/touch_me/tv_(\d)\.png", path)
    if m:
        return touch.tv(int(m.group(1)))
    m = re.fullmatch(r"games/touch_me/flower_vase_(\d)\.png", path)
    if m:
        return touch.flower_vase(int(m.group(1)))
    m = re.fullmatch(r"games/swipe_me/tibos_(\w+)\.png", path)
    if m:
        return swipe.swipe_face(m.group(1))
    m = re.fullmatch(r"games/swipe_me/(\w+)_bubble\.png", path)
    if m:
        return swipe.swipe_burst(m.group(1))
    m = re.fullmatch(r"games/rescue_me/bg/bg_playing_(\d\d)\.jpg", path)
    if m:
        return rescue.rescue_background(int(m.group(1)))
    m = re.fullmatch(r"games/rescue_me/bird_bubbles/bird0(\d)_bubble(_tap)?\.png", path)
    if m:
        return rescue.bird_bubble(int(m.group(1)), bool(m.group(2)))
    m = re.fullmatch(r"games/rescue_me/bird_bubbles/(light|blue|red)_bubble(_tap)?\.png", path)
    if m:
        return rescue.color_bubble(m.group(1), bool(m.group(2)))
    m = re.fullmatch(r"games/rescue_me/broken_bubbles/bird0(\d)_bubble\.png", path)
    if m:
        return rescue.shard(rescue.BIRDS[int(m.group(1)) - 1])
    m = re.fullmatch(r"games/rescue_me/broken_bubbles/(light|blue|red)_bubble\.png", path)
    if m:
        return rescue.shard(rescue.BUBBLE_TINTS[m.group(1)])
    m = re.fullmatch(r"games/rescue_me/broken_bubbles/tibos(\d)\.png", path)
    if m:
        wing = {1: -1.0, 2: 0.0, 3: 1.0}[int(m.group(1))]
        return lambda ctx, w, h: rescue.angel_pet(ctx, w, h, wing)
    m = re.fullmatch(r"buttons/settings/btn_(\w+?)(_tap)?\.png", path)
    if m:
        return settings_buttons.painter(m.group(1), bool(m.group(2)))
    pause = _pause_button(path)
    if pause:
        return pause
    if name.startswith("btn_"):
        return _button(path)
    raise KeyError("no painter for " + path)


# ---- the records screen: its stickers, its Export and Import buttons and the chooser's button
# that opens it (records_art.py) ----
from . import records_art  # noqa: E402

_painter_without_records = painter


def painter(path):  # noqa: F811
    if path.startswith("records/"):
        return records_art.painter(path)
    return _painter_without_records(path)
