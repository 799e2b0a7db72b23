"""The resource catalogue: every path the game loads and the pixel size of each picture.

Sizes are given for the "800x1280" folder (the reference); the other folders hold the
same pictures redrawn at 0.6 ("480x800") and 0.4 ("320x480") of that size.
"""
import os
import re

FOLDERS = {"320x480": 0.4, "480x800": 0.6, "800x1280": 1.0}
SCREENS = {"320x480": (320, 480), "480x800": (480, 800), "800x1280": (800, 1280)}

MANIFEST = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "manifest.txt")


def read_manifest(path=MANIFEST):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


# (pattern, (width, height)) in reference pixels; the first matching pattern wins.
_SIZES = [
    (r"bg/.*", (800, 1334)),            # covers every screen of its class
    (r"games/rescue_me/bg/bg_playing_\d\d\.jpg", (800, 1334)),
    (r"games/rescue_me/bg/playing_kim_bg\.png", (800, 110)),
    (r"games/rescue_me/bg/playing_status_bg\.png", (800, 76)),
    (r"about\.png", (700, 800)),
    (r"about_credits\.png", (720, 1000)),
    (r"quplar_logo(_3d)?\.png", (600, 300)),
    (r"livingroom/sofa\.png", (780, 520)),
    (r"bathroom/bon_tam_(back|front)\.png", (780, 320)),
    (r"bathroom/dirt1\.png", (60, 50)),
    (r"bathroom/dirt2\.png", (56, 56)),
    (r"bathroom/shower2\.png", (260, 260)),
    (r"faces/tibo_ro_face\.png", (440, 390)),
    (r"faces/(left|right)_ear\.png", (130, 90)),
    (r"faces/forehead\.png", (150, 64)),
    (r"eyes/eye_longden\.png", (34, 34)),       # pet.ROOM_IRIS
    (r"eyes/eye_.*\.png", (132, 136)),          # pet.ROOM_EYE_W, ROOM_EYE_H
    (r"mouth/.*\.png", (200, 110)),
    (r"foods/tray\.png", (780, 200)),
    (r"foods/.*\.png", (110, 110)),
    (r"drinking/.*\.png", (110, 160)),
    (r"top_mn/menu_bg\.png", (800, 190)),
    (r"top_mn/btn_arrow.*\.png", (110, 70)),
    (r"top_mn/.*\.png", (120, 120)),
    (r"buttons/btn_(yes|no|ok)(_tap)?_flat\.png", (170, 76)),
    (r"buttons/btn_(yes|no)(_tap)?\.png", (160, 80)),
    (r"buttons/btn_(home|play|resume)(_tap)?\.png", (180, 110)),
    (r"buttons/settings/.*\.png", (88, 88)),
    (r"buttons/.*\.png", (110, 110)),
    (r"help/key_help_card\.png", (720, 880)),
    (r"chat/callout_65\.png", (780, 460)),
    (r"chat/dialog\.png", (560, 340)),
    (r"msg/games\.png", (500, 120)),
    (r"msg/game_over\.png", (520, 110)),
    (r"particles/heart1\.png", (48, 48)),
    (r"particles/(left|right)_tear\.png", (32, 32)),
    (r"stars/stars\.png", (48, 48)),
    (r"statistic/callout_pointer\.png", (150, 80)),
    (r"statistic/horizontal_line\.jpg", (800, 6)),
    (r"statistic/horizontal_line1\.jpg", (160, 6)),
    (r"statistic/horizontal_line2\.jpg", (90, 4)),
    (r"statistic/vertical_line\.jpg", (12, 720)),
    (r"statistic/.*_face\.png", (110, 110)),
    (r"games/(rescue_me|touch_me|spider_drop|swipe_me)_icon(_tapped)?\.png", (220, 220)),
    (r"games/\w+/(buttons/)?btn_pause(_tap|_tapped)?\.png", (100, 100)),  # as SwipeMe's home button
    (r"games/common/.*\.png", (120, 120)),
    (r"games/rules/card\.png", (720, 960)),
    (r"games/rules/stage\.png", (560, 300)),
    (r"games/rules/finger\.png", (90, 110)),
    (r"games/rules/badge(_tapped)?\.png", (76, 76)),
    (r"games/rules/swipe_me_red\.png", (120, 120)),
    (r"games/touch_me/100\.png", (130, 70)),
    (r"games/touch_me/btn_.*\.png", (120, 120)),
    (r"games/touch_me/flower_vase_\d\.png", (120, 152)),
    (r"games/touch_me/laptop\.png", (150, 118)),
    (r"games/touch_me/tv_\d\.png", (150, 126)),
    (r"games/touch_me/tibos\.png", (150, 150)),
    (r"games/touch_me/ranking_result\.png", (520, 200)),
    (r"games/touch_me/top_progress_bar_bg\.png", (800, 190)),
    (r"games/touch_me/touch_me_icon\.png", (300, 240)),
    (r"games/spider_drop/eyes/eye_longden\.png", (18, 18)),
    (r"games/spider_drop/eyes/.*\.png", (56, 62)),
    (r"games/spider_drop/mouth/.*\.png", (90, 50)),
    (r"games/spider_drop/spider\.png", (100, 110)),
    (r"games/spider_drop/spider_drop_me_icon\.png", (300, 240)),
    (r"games/spider_drop/tibos_face\.png", (200, 200)),
    (r"games/swipe_me/eyes/eye_longden\.png", (10, 10)),
    (r"games/swipe_me/eyes/.*\.png", (30, 34)),
    (r"games/swipe_me/tibos_\w+\.png", (120, 120)),
    (r"games/swipe_me/\w+_bubble\.png", (40, 40)),
    (r"games/swipe_me/btn_.*\.png", (100, 100)),
    (r"games/swipe_me/explosion_ring\.png", (150, 150)),
    (r"games/swipe_me/playing_bg\.png", (660, 660)),
    (r"games/swipe_me/score_bg\.png", (440, 110)),
    (r"games/swipe_me/swipe_me_icon\.png", (260, 220)),
    (r"games/rescue_me/bird_bubbles/flying_bird\.png", (160, 120)),
    (r"games/rescue_me/bird_bubbles/kim\.png", (40, 90)),
    (r"games/rescue_me/bird_bubbles/.*\.png", (83, 83)),
    (r"games/rescue_me/broken_bubbles/explosion_ring\.png", (120, 120)),
    (r"games/rescue_me/broken_bubbles/explosion_light_ring\.png", (160, 160)),
    (r"games/rescue_me/broken_bubbles/tibos\d\.png", (110, 100)),
    (r"games/rescue_me/broken_bubbles/.*\.png", (40, 40)),
    (r"games/rescue_me/buttons/.*\.png", (120, 120)),
    (r"games/rescue_me/msg/game_over\.png", (560, 120)),
    (r"games/rescue_me/msg/level_up\.png", (560, 130)),
    (r"games/rescue_me/msg/ready\.png", (460, 130)),
    (r"games/rescue_me/rescue_me_icon\.png", (300, 240)),
    (r"games/rescue_me/scores/.*\.png", (48, 48)),
    (r"games/rescue_me/stars/stars\.png", (48, 48)),
    (r"records/stickers/.*\.png", (160, 160)),
    (r"records/btn_records(_tap)?\.png", (88, 88)),
    (r"records/btn_.*\.png", (220, 96)),
]
_COMPILED = [(re.compile(p + r"\Z"), s) for p, s in _SIZES]


def is_picture(path):
    return path.endswith((".png", ".jpg"))


def reference_size(path):
    """Pixel size of a picture in the "800x1280" folder."""
    for rx, size in _COMPILED:
        if rx.match(path):
            return size
    raise KeyError("no size for " + path)


def folder_size(path, folder):
    """Pixel size of a picture in one of the three folders."""
    w, h = reference_size(path)
    f = FOLDERS[folder]
    return max(1, round(w * f)), max(1, round(h * f))
