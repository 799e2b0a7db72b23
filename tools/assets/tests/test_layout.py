#!/usr/bin/python3
"""The scenes' layouts, computed from the baked pictures' sizes with the game's placement
rules on 320x480, 480x800 and 800x1280 screens (content scale 1): nothing falls off the
screen or lands on what it must not cover."""
import os
import re

import numpy as np
from PIL import Image, ImageFont

from common import Checks, arguments, catalog
from florbin_art import speech


def rect(cx, cy, w, h, ax=0.5, ay=0.5):
    x0, y0 = cx - ax * w, cy - ay * h
    return (x0, y0, x0 + w, y0 + h)


def inside(a, b, tol=0.75):
    return a[0] >= b[0] - tol and a[1] >= b[1] - tol and a[2] <= b[2] + tol and a[3] <= b[3] + tol


def overlap(a, b, tol=0.75):
    return min(a[2], b[2]) - max(a[0], b[0]) > tol and min(a[3], b[3]) - max(a[1], b[1]) > tol


FALLBACK_TEXTS = ["Hello! \nNice to meet you! :)", "Life is simple.. Yoohoodle!\nIt's good time to relax...\nPlay game with me?",
                  "That's great! And now, \ndo you want to hear some \nbeautiful words?",
                  "Good! I wish you always \nhappy forever! \nDrink something together?"]
SCALED_TEXTS = {"Very delicious! \nThanks!": 1.75, "Good drinks! \nThank you :)": 1.25}
# Files whose texts are shown over the screen, as notices or on the key-help card, never in the
# pet's bubble.
NOTICE_FILES = ("sound_choice.cpp", "storage_notice.cpp", "picture_notice.cpp", "key_help_card.cpp")


def callout_texts(source_root):
    """Every page the pet can say: the chat catalogue's texts and the room's own messages."""
    texts = set(FALLBACK_TEXTS)
    for folder in ("src/app", "src/home"):
        d = os.path.join(source_root, folder)
        if not os.path.isdir(d):
            continue
        for name in sorted(os.listdir(d)):
            if not name.endswith(".cpp") or name in NOTICE_FILES:
                continue
            with open(os.path.join(d, name), encoding="utf-8") as f:
                body = re.sub(r"//[^\n]*", "", f.read())
            for m in re.finditer(r'"((?:[^"\\\n]|\\.)*)"', body):
                s = m.group(1).replace("\\n", "\n").replace('\\"', '"')
                if " " in s and "/" not in s and "%" not in s and len(s) > 3:
                    texts.add(s)
    return texts


class Folder:
    def __init__(self, resources, folder):
        self.root = os.path.join(resources, folder)
        self.W, self.H = catalog.SCREENS[folder]
        self.name = folder
        self.screen = (0, 0, self.W, self.H)

    def size(self, path):
        return catalog.folder_size(path, self.name)

    def content(self, path):
        """Size of the drawn part of a picture (its non-transparent box)."""
        with Image.open(os.path.join(self.root, path)) as img:
            box = img.convert("RGBA").getchannel("A").getbbox()
        return (box[2] - box[0], box[3] - box[1]) if box else (0, 0)

    def drawn_box(self, path, where):
        """The drawn part of a picture placed with its middle at `where`, in screen coordinates
        (y up, as the game places it)."""
        with Image.open(os.path.join(self.root, path)) as img:
            w, h = img.size
            box = img.convert("RGBA").getchannel("A").getbbox()
        x0, top = where[0] - w / 2, where[1] + h / 2
        return (x0 + box[0], top - box[3], x0 + box[2], top - box[1])

    def font(self, path, px):
        return ImageFont.truetype(os.path.join(self.root, "fonts", path), max(1, int(round(px))))


def text_box(font, s):
    lines = s.split("\n")
    asc, desc = font.getmetrics()
    return max(font.getlength(l.rstrip()) for l in lines), len(lines) * (asc + desc)


def check_pairs(c, where, named):
    items = list(named.items())
    for i in range(len(items)):
        for j in range(i + 1, len(items)):
            (na, a), (nb, b) = items[i], items[j]
            c.check(not overlap(a, b), "%s: %s overlaps %s" % (where, na, nb))


def check_all_inside(c, where, named, screen):
    for n, r in named.items():
        c.check(inside(r, screen), "%s: %s falls off the screen %s" % (where, n, tuple(round(v) for v in r)))


def home(c, f, texts):
    W, H, cx = f.W, f.H, f.W / 2
    where = f.name + " room"
    fw, fh = f.size("faces/tibo_ro_face.png")
    fx0, fy0 = cx - fw / 2, 0.25 * H
    face = (fx0, fy0, fx0 + fw, fy0 + fh)
    ew, eh = f.size("faces/left_ear.png")
    ears = (fx0 + 0.47 * fw - ew, fy0 + fh, fx0 + 0.53 * fw + ew, fy0 + fh + eh)
    head = (face[0], face[1], face[2], ears[3])
    check_all_inside(c, where, {"face": face, "ears": ears}, f.screen)
    ww, wh = f.size("eyes/eye_longtrang.png")
    iw, ih = f.size("eyes/eye_longden.png")
    mw, mh = f.size("mouth/mouth_normal.png")
    mouth = rect(fx0 + 0.5 * fw, fy0 + 0.4 * fh, mw, mh)
    c.check(inside(mouth, face), where + ": the mouth leaves the face")
    for side, ex in ((-1, 0.28), (1, 0.72)):
        white = rect(fx0 + ex * fw, fy0 + 0.72 * fh, ww, wh)
        c.check(inside(white, face), where + ": an eye white leaves the face")
        c.check(not overlap(white, mouth), where + ": an eye white covers the mouth")
        hx, hy = fx0 + ex * fw - side * 0.4 * iw, fy0 + 0.72 * fh - 0.45 * iw
        reach = (hx - 0.57 * iw - iw / 2, hy - 0.6 * iw - ih / 2, hx + 0.57 * iw + iw / 2, hy + 0.6 * iw + ih / 2)
        c.check(inside(reach, white, tol=1.5), where + ": a looking iris leaves its eye white")
    # the callout with its buttons and its text
    bw, bh = f.size("chat/callout_65.png")
    by = H - 0.55 * bh
    bubble = rect(cx, by, bw, bh)
    c.check(inside(bubble, f.screen), where + ": the callout falls off the screen")
    drawn = f.drawn_box("chat/callout_65.png", (cx, by))
    c.check(not overlap(drawn, head), where + ": the callout covers the pet's head")
    buttons = {}
    for name, sgn in (("Yes", -1), ("No", 1), ("Ok", 1)):
        p = "buttons/btn_%s_flat.png" % name.lower()
        w, h = f.size(p)
        buttons[name] = rect(cx + sgn * 0.6 * w, by - 0.18 * bh, w, h)
        c.check(inside(buttons[name], bubble), where + ": the %s button leaves the bubble" % name)
    c.check(not overlap(buttons["Yes"], buttons["No"]), where + ": Yes overlaps No")
    font = f.font("Handlee-Regular.ttf", 20 * W / 320)
    body_bottom = bubble[1] + (1 - speech.BODY_BOTTOM) * bh
    for s in sorted(texts | set(SCALED_TEXTS)):
        scale = SCALED_TEXTS.get(s, 1.0)
        tw, th = text_box(font, s)
        x0, top = bubble[0] + 0.075 * bw, bubble[1] + 0.9 * bh
        box = (x0, top - th * scale, x0 + tw * scale, top)
        c.check(box[2] <= bubble[0] + 0.965 * bw and box[1] >= body_bottom,
                "%s: the text %r does not fit the bubble" % (where, s))
        if scale == 1.0:
            c.check(box[1] >= buttons["Yes"][3] - 0.5, "%s: the text %r runs into the buttons" % (where, s))
    # the top bar
    barw, barh = f.size("top_mn/menu_bg.png")
    bar = (W - barw, H - barh, W, H)
    c.check(inside(bar, (0, 0, W, H + 1)) and barw >= W - 1, where + ": the top bar does not span the screen")
    abw, abh = f.size("top_mn/btn_arrow_bg.png")
    aw, ah = f.size("top_mn/btn_arrow.png")
    arrow_bg = rect(W - 0.5 * abw, H - barh + 0.5 * abh, abw, abh)
    arrow = rect(W - abw + 0.5 * aw, H - barh + abh - 0.5 * ah, aw, ah)
    top = {"arrow": arrow_bg}
    for name, k in (("chat", -2.65), ("game", -1.6), ("food", -0.55), ("drinking", 0.55), ("shower", 1.6),
                    ("tibo_status", 2.65)):
        w, h = f.size("top_mn/btn_%s.png" % name)
        top[name] = rect(cx + k * w, H - 0.5 * h, w, h)
    check_all_inside(c, where + " top bar", top, f.screen)
    check_pairs(c, where + " top bar", top)
    c.check(inside(arrow, arrow_bg, tol=1) and inside(arrow_bg, bar, tol=1), where + ": the arrow leaves its tab")
    chat_h = f.size("top_mn/btn_chat.png")[1]
    c.check(barh - chat_h >= abh - 1, where + ": the arrow's tab hides with the bar")
    # the trays, shown
    tw, th = f.size("foods/tray.png")
    tray = rect(cx, 0.5 * th, tw, th)
    c.check(inside(tray, f.screen), where + ": the tray falls off the screen")
    for kind, folder, row in (("food", "foods", 0.7), ("drink", "drinking", 0.85)):
        items = [p for p in catalog.read_manifest() if p.startswith(folder + "/") and "tray" not in p]
        w1 = max(f.size(p)[0] for p in items)
        hmax = max(f.size(p)[1] for p in items)
        placed = {}
        for k, fk in enumerate((-2.6, -1.3, 0, 1.3, 2.6)):
            placed["%s %d" % (kind, k + 1)] = rect(tray[0] + 0.5 * tw + fk * w1, tray[1] + row * th, w1, hmax)
        check_all_inside(c, where + " " + kind + " tray", placed, f.screen)
        check_pairs(c, where + " " + kind + " tray", placed)
        for n, r in placed.items():
            c.check(r[0] >= tray[0] - 0.5 and r[2] <= tray[2] + 0.5, "%s: %s hangs off the tray" % (where, n))
            c.check(not overlap(r, face), "%s: %s covers the pet on the shown tray" % (where, n))
    # the bathroom
    for p in ("bathroom/bon_tam_back.png", "bathroom/bon_tam_front.png"):
        w, h = f.size(p)
        c.check(inside(rect(cx, 0.25 * H, w, h), (0, -H, W, H)), where + ": %s is wider than the screen" % p)
    sw, sh = f.size("bathroom/shower2.png")
    cw_, _ = f.content("bathroom/shower2.png")
    c.check(inside(rect(W - 0.45 * sw, 0.5 * H, sw, sh), (0, 0, W + 0.05 * sw + 1, H)), where + ": the shower head is off screen")
    c.check(cw_ <= 0.95 * sw, where + ": the shower's drawing reaches past the screen edge")
    # the game chooser
    tw_, th_ = f.size("msg/games.png")
    iw_, ih_ = f.size("games/rescue_me_icon.png")
    cw, ch = f.size("buttons/btn_close.png")
    chooser = {"title": rect(cx, H - 0.9 * th_, tw_, th_), "close": rect(W - 0.65 * cw, 0.65 * ch, cw, ch),
               "RescueMe": rect(cx - 1.15 * iw_, H - 1.35 * ih_, iw_, ih_), "TouchMe": rect(cx, H - 1.35 * ih_, iw_, ih_),
               "SpiderDrop": rect(cx + 1.15 * iw_, H - 1.35 * ih_, iw_, ih_),
               "SwipeMe": rect(cx - 1.15 * iw_, H - 2.7 * ih_, iw_, ih_)}
    # the settings row: five round buttons ending a gap left of the close button, on its line
    bw, bh = f.size("buttons/settings/btn_sound_on.png")
    last = W - 0.65 * cw - cw / 2 - 0.18 * bw - bw / 2
    for i, name in enumerate(("sound", "music", "fullscreen", "keys", "about")):
        chooser["settings " + name] = rect(last - (4 - i) * 1.18 * bw, 0.65 * ch, bw, bh)
    check_all_inside(c, where + " game chooser", chooser, f.screen)
    check_pairs(c, where + " game chooser", chooser)


def diary(c, f):
    W, H, cx, cy = f.W, f.H, f.W / 2, f.H / 2
    where = f.name + " diary"
    sw, sh = f.size("statistic/vertical_line.jpg")
    x0, y0 = cx - sw / 2, cy + 0.05 * sh - sh / 2
    l1w, l1h = f.size("statistic/horizontal_line1.jpg")
    pw, ph = f.size("statistic/callout_pointer.png")
    named = {}
    for name, fy in (("happy face", 1.0), ("neutral face", 0.5), ("sad face", 0.0)):
        fw, fh = f.size("statistic/%s.png" % {"happy face": "yoohoodle_face", "neutral face": "zero_face",
                                               "sad face": "sad_face"}[name])
        named[name] = rect(x0 - 0.65 * fw - l1w, y0 + fy * sh, fw, fh)
    for fy in (0.0, 0.5, 1.0):
        named["line %.1f" % fy] = rect(x0 + sw - 0.5 * l1w, y0 + fy * sh, l1w, l1h)
    font = f.font("Handlee-Regular.ttf", 22 * W / 320)
    tw, th = text_box(font, "How are you feeling now?")
    named["title"] = rect(cx, H - 1.1 * th, tw, th)
    hw, hh = f.size("games/common/btn_home.png")
    named["home"] = rect(0.5 * hw, 0.5 * hh, hw, hh)
    named["history"] = rect(W - 0.5 * hw, 0.5 * hh, *f.size("buttons/btn_statistic.png"))
    check_all_inside(c, where, named, f.screen)
    check_pairs(c, where, named)
    vfont = f.font("Excalibur Logotype Normal.ttf", 16 * W / 320)
    vw, vh = text_box(vfont, "-5.0")
    for v in (-5.0, 5.0):
        y = y0 + (0.5 * sh + 0.5 * sh * 0.2 * v)
        pointer = rect(x0 + sw + 0.5 * pw, y, pw, ph)
        label = rect(pointer[0] + 0.67 * pw, pointer[1] + 0.475 * ph, vw, vh)
        c.check(inside(pointer, f.screen), "%s: the pointer at %.0f falls off the screen" % (where, v))
        c.check(inside(label, pointer, tol=1.5), "%s: the value does not fit the pointer" % where)
        for n in ("title", "home", "history"):
            c.check(not overlap(pointer, named[n]), "%s: the pointer at %.0f covers the %s" % (where, v, n))
    cw, ch = f.size("buttons/btn_close.png")
    c.check(inside(rect(W - 0.5 * cw, 0.5 * ch, cw, ch), f.screen), where + ": the close button is off screen")
    lw_, _ = f.size("statistic/horizontal_line.jpg")
    c.check(lw_ >= W - 1, where + ": the zero line does not span the screen")


def touch_me(c, f):
    W, H, cx = f.W, f.H, f.W / 2
    k = W / 320
    where = f.name + " TouchMe"
    pw, ph = f.size("bg/bg_black.png")
    c.check(pw >= W - 1 and ph >= H - 1, where + ": a panel does not cover the screen")
    margin = 0.08 * pw
    cell_w = int(pw - 2 * margin) // 3
    cell_h = int(ph) // 4
    for p in catalog.read_manifest():
        if re.match(r"games/touch_me/(tv_\d|laptop|flower_vase_\d|tibos)\.png", p):
            w, h = f.content(p)
            c.check(w * 1.06 <= 0.75 * cell_w + 0.5 and h * 1.05 <= cell_h * 2 / 3 + 0.5,
                    "%s: %s (%dx%d) can touch its neighbours in a %dx%d cell" % (where, p, w, h, cell_w, cell_h))
    bw, bh = f.size("games/touch_me/top_progress_bar_bg.png")
    bar = rect(cx, H - 0.5 * bh + 20 * k, W, bh)
    font = f.font("El_Abogado_Loco.ttf", 24 * k)
    tw, th = text_box(font, "$100000")
    money = rect(cx, H - 0.4 * th, tw, th)
    c.check(money[1] >= bar[1] and money[0] >= 0 and money[2] <= W, where + ": the money does not sit on its bar")
    c.check(bar[1] <= H - 0.9 * th, where + ": the money bar shows too little")
    pw_, ph_ = f.size("games/touch_me/100.png")
    c.check(0.8 * pw_ <= W - 0.4 * pw_, where + ": the 100 popup cannot be kept on screen")


def result(c, f, where, icon, title, title_k, buttons):
    H, cx, cy = f.H, f.W / 2, f.H / 2
    named = {}
    iw, ih = f.size(icon)
    named["icon"] = rect(cx, H - 0.7 * ih, iw, ih)
    if title:
        tw, th = f.size(title)
        named["title"] = rect(cx, cy + title_k * th, tw, th)
        big = rect(cx, cy + title_k * th, 1.25 * tw, 1.25 * th)
        c.check(inside(big, f.screen), where + ": the title falls off the screen when it pops")
    for name, (path, x, yk) in buttons.items():
        w, h = f.size(path)
        named[name] = rect(x(w), yk * h, w, h)
    check_all_inside(c, where, named, f.screen)
    check_pairs(c, where, named)
    return named


def results(c, f):
    W = f.W
    common = {"home": ("games/common/btn_home.png", lambda w: 0.32 * W, 0.7),
              "replay": ("games/common/btn_replay.png", lambda w: 0.7 * W, 0.7)}
    named = result(c, f, f.name + " TouchMe result", "games/touch_me/touch_me_icon.png", None, 0,
                   {"home": ("games/touch_me/btn_home.png", lambda w: 0.32 * W, 0.7),
                    "replay": ("games/touch_me/btn_replay.png", lambda w: 0.7 * W, 0.7)})
    rw, rh = f.size("games/touch_me/ranking_result.png")
    rk = rect(W / 2, 0.27 * f.H, rw, rh)
    c.check(inside(rk, f.screen), f.name + " TouchMe result: the ribbon falls off the screen")
    c.check(not overlap(rk, named["home"]) and not overlap(rk, named["replay"]), f.name + " TouchMe result: the ribbon covers a button")
    # the ribbon is the same for every result, so it rates nothing: no gold stars on it
    with Image.open(os.path.join(f.root, "games/touch_me/ranking_result.png")) as img:
        px = np.asarray(img.convert("RGBA")).astype(int)
    gold = (px[..., 0] > 200) & (px[..., 1] > 150) & (px[..., 2] < 110) & (px[..., 3] > 128)
    c.check(gold.mean() < 0.002, f.name + " TouchMe result: the ribbon carries gold stars (%.1f%% gold)" % (100 * gold.mean()))
    result(c, f, f.name + " SpiderDrop result", "games/spider_drop/spider_drop_me_icon.png", "msg/game_over.png", 2.25, common)
    result(c, f, f.name + " SwipeMe result", "games/swipe_me/swipe_me_icon.png", "msg/game_over.png", 2.15, common)
    result(c, f, f.name + " RescueMe result", "games/rescue_me/rescue_me_icon.png", "games/rescue_me/msg/game_over.png", 2.0,
           {"home": ("games/rescue_me/buttons/btn_home.png", lambda w: 0.65 * w, 0.65),
            "share": ("games/rescue_me/buttons/btn_share.png", lambda w: W - 0.65 * w, 0.65),
            "replay": ("games/rescue_me/buttons/btn_replay.png", lambda w: W / 2, 0.75)})


def spider_drop(c, f):
    W, cx = f.W, f.W / 2
    where = f.name + " SpiderDrop"
    fw, fh = f.size("games/spider_drop/tibos_face.png")
    face = rect(cx, 1.5 * fh, fw, fh)
    c.check(inside(face, f.screen), where + ": the face falls off the screen")
    mw, mh = f.size("games/spider_drop/mouth/mouth_normal.png")
    c.check(inside(rect(0.5 * fw, 0.29 * fh, mw, mh), (0, 0, fw, fh)), where + ": the mouth leaves the face")
    ww, wh = f.size("games/spider_drop/eyes/eye_longtrang.png")
    left, right = rect(0.29 * fw, 0.56 * fh, ww, wh), rect(0.71 * fw, 0.56 * fh, ww, wh)
    c.check(inside(left, (0, 0, fw, fh)) and not overlap(left, right), where + ": the eyes do not sit on the face")
    sw, sh = f.size("games/spider_drop/spider.png")
    c.check(W // sw >= 4, where + ": fewer than four spider columns")


def swipe_me(c, f):
    W, H, cx, cy = f.W, f.H, f.W / 2, f.H / 2
    s = H / 480
    where = f.name + " SwipeMe"
    named = {}
    iw, ih = f.size("games/swipe_me/swipe_me_icon.png")
    named["icon"] = rect(0.6 * iw, H - 0.6 * ih, iw, ih)
    pw, ph = f.size("games/swipe_me/score_bg.png")
    named["score panel"] = rect(cx, 0.68 * H, pw, ph, 0.5, 0.0)
    bw, bh = f.size("games/swipe_me/playing_bg.png")
    board = rect(cx, 0.65 * H, bw, bh, 0.5, 1.0)
    named["board"] = board
    w, h = f.size("games/swipe_me/btn_home.png")
    named["home"] = rect(W - 0.65 * w, H - 0.6 * h, w, h)
    w, h = f.size("games/swipe_me/btn_replay.png")
    named["replay"] = rect(W - 0.7 * w, 0.65 * h, w, h)
    check_all_inside(c, where, named, f.screen)
    check_pairs(c, where, named)
    gh = f.size("games/swipe_me/tibos_green.png")[1]
    cell = int(int(gh) * 1.025)
    bcx, bcy = (board[0] + board[2]) / 2, (board[1] + board[3]) / 2
    c.check(inside(rect(bcx, bcy, 5 * cell, 5 * cell), board), where + ": the 5x5 grid leaves the board")
    for kind in ("blue", "green", "grey", "pink", "red"):
        tw, th = f.content("games/swipe_me/tibos_%s.png" % kind)
        c.check(tw * 1.04 <= cell + 0.5 and th * 1.04 <= cell + 0.5, where + ": the %s face is bigger than a cell" % kind)
    font = f.font("Excel.ttf", 20 * s)
    sw_, sh_ = text_box(font, "1.234.567")
    c.check(0.45 * pw + sw_ <= pw and sh_ <= ph, where + ": the score does not fit its panel")
    label = f.font("Excel.ttf", 14 * s)
    lw_, _ = text_box(label, "Score:")
    c.check(0.065 * pw + lw_ <= 0.45 * pw, where + ": the word Score runs into the number")
    dw, dh = f.size("chat/dialog.png")
    dialog = rect(cx, cy, dw, dh)
    yw, yh = f.size("buttons/btn_yes.png")
    nw, nh = f.size("buttons/btn_no.png")
    yes, no = rect(cx - 0.6 * yw, cy - 0.25 * dh, yw, yh), rect(cx + 0.6 * nw, cy - 0.25 * dh, nw, nh)
    tw, th = text_box(f.font("Excalibur Logotype Normal.ttf", 24 * s), "Replay ?")
    text = rect(dialog[0] + 0.5 * dw, dialog[1] + 0.65 * dh, tw, th)
    c.check(inside(dialog, f.screen) and inside(yes, dialog) and inside(no, dialog) and inside(text, dialog),
            where + ": the replay dialog's parts leave it")
    c.check(not overlap(yes, no) and not overlap(text, yes) and not overlap(text, no), where + ": the dialog's parts overlap")


def rescue_me(c, f):
    W, H, cx, cy = f.W, f.H, f.W / 2, f.H / 2
    s = H / 480
    where = f.name + " RescueMe"
    bw, bh = (int(v) for v in f.size("games/rescue_me/bird_bubbles/angel_bird.png"))
    step = int(bh * 1.05)
    kw, kh = f.size("games/rescue_me/bg/playing_kim_bg.png")
    kim = rect(cx, H - 0.5 * kh, kw, kh)
    stw, sth = f.size("games/rescue_me/bg/playing_status_bg.png")
    k = W / stw
    status = (cx - W / 2, 0, cx + W / 2, sth * k)
    c.check(inside(kim, f.screen), where + ": the needle bar falls off the screen")
    grid = (cx + step * (1 - 3) - bw / 2, cy + step * (1 - 6.5) - bh / 2, cx + step * (5 - 3) + bw / 2, cy + step * (8 - 6.5) + bh / 2)
    c.check(inside(grid, f.screen), where + ": the 5x8 grid falls off the screen")
    c.check(grid[1] >= status[3] - 0.5, where + ": the bottom row sits on the status bar")
    c.check(grid[3] <= kim[1] + 0.5, where + ": the top row starts in the needles")
    level_font = f.font("Arabolical.ttf", 15 * s)
    small = f.font("Arabolical.ttf", 13 * s)
    y = 0.36 * sth
    lw, lh = text_box(level_font, "Level 10")
    level = rect(0.75 * lw, y, lw, lh)
    siw, sih = f.size("games/rescue_me/scores/score_icon.png")
    score_icon = rect(cx - siw, y, siw, sih)
    sw_, sh_ = text_box(small, "12345")
    score = rect(score_icon[0] + siw / 2 + 0.65 * siw, y, sw_, sh_, 0.0)
    aiw, aih = f.size("games/rescue_me/scores/angel_icon.png")
    angel_icon = rect(0.79 * W, y, aiw, aih)
    aw_, ah_ = text_box(small, "10/22")
    angel = rect(0.79 * W + 0.65 * aiw, y, aw_, ah_, 0.0)
    named = {"level": level, "score icon": score_icon, "score": score, "angel icon": angel_icon, "angels": angel}
    check_all_inside(c, where + " status bar", named, f.screen)
    check_pairs(c, where + " status bar", {"level": level, "score icon": score_icon, "score": score, "angel icon": angel_icon})
    for n, r in named.items():
        c.check(r[1] >= -0.5 and r[3] <= status[3] + 0.5, "%s: the %s sticks out of the status bar" % (where, n))
    for p, yk in (("games/rescue_me/msg/ready.png", 0.75), ("games/rescue_me/msg/level_up.png", 0.55)):
        w, h = f.size(p)
        c.check(inside(rect(cx, yk * H, w, h), f.screen), "%s: %s falls off the screen" % (where, p))
    nw, nh = f.size("games/rescue_me/bird_bubbles/kim.png")
    c.check(nh * 1.25 <= kh + nh and 5 * step <= kw, where + ": the needles do not fit their bar")


def splash_about(c, f):
    H, cx, cy = f.H, f.W / 2, f.H / 2
    lw, lh = f.size("quplar_logo.png")
    c.check(inside(rect(cx, cy + 0.6 * lh, lw, lh), f.screen), f.name + " splash: the logo falls off the screen")
    aw, ah = f.size("about.png")
    bw, bh = f.size("buttons/btn_home.png")
    named = {"about": rect(cx, H - 0.75 * ah, aw, ah), "home": rect(cx, bh, bw * 1.04, bh * 1.04)}
    check_all_inside(c, f.name + " About", named, f.screen)
    check_pairs(c, f.name + " About", named)


def irises_stay_in_eyes(c, f):
    """At every lean towards the finger (up to 0.57 of its width across, 0.6 up or down from its
    home) the iris stays on its eye white instead of sliding over the eye's outline."""
    def alpha(path):
        with Image.open(os.path.join(f.root, path)) as img:
            return np.asarray(img.convert("RGBA"))[..., 3] > 128
    white, iris = alpha("eyes/eye_longtrang.png"), alpha("eyes/eye_longden.png")
    wh, ww = white.shape
    ih, iw = iris.shape
    ys, xs = np.nonzero(iris)
    worst = 0.0
    for lean_x in (-0.57, 0.0, 0.57):
        for lean_y in (-0.6, 0.0, 0.6):
            # the right eye (the left one is its mirror image); picture rows run downwards
            cx, cy = ww / 2 - 0.4 * iw + lean_x * iw, wh / 2 + 0.45 * iw + lean_y * iw
            X, Y = xs + int(round(cx - iw / 2)), ys + int(round(cy - ih / 2))
            on = (X >= 0) & (X < ww) & (Y >= 0) & (Y < wh)
            covered = np.zeros(len(X), bool)
            covered[on] = white[Y[on], X[on]]
            worst = max(worst, 1.0 - covered.mean())
    c.check(worst <= 0.02, "%s room: a looking iris hangs %.0f%% over its eye's edge" % (f.name, 100 * worst))


def about_card(c, f):
    """The About card's lines of text stay off the pet's portrait: no letters on the skin of
    its chin (below the mouth) nor beside the portrait just under its foot."""
    with Image.open(os.path.join(f.root, "about.png")) as img:
        px = np.asarray(img.convert("RGB")).astype(int)
    h, w = px.shape[:2]
    r, g, b = px[..., 0], px[..., 1], px[..., 2]
    skin = (r > 220) & (g > 150) & (g < 215) & (b < 150)
    ink = np.abs(px - np.array([90, 58, 41])).max(axis=2) < 40
    rows, cols = np.nonzero(skin)
    where = f.name + " About card"
    if not c.check(len(rows) > 0, where + ": no portrait found"):
        return
    top, foot = rows.min(), rows.max()
    d = max(4, w // 40)
    left, right = np.zeros_like(skin), np.zeros_like(skin)
    for k in range(1, d + 1):
        left |= np.roll(skin, k, axis=1)
        right |= np.roll(skin, -k, axis=1)
    on_skin = ink & left & right
    chin = on_skin[foot - int(0.18 * (foot - top)):foot + 1]
    c.check(not chin.any(), "%s: letters on the pet's chin (%d pixels)" % (where, int(chin.sum())))
    outline = int(0.012 * h) + 1
    below = ink[foot + outline:foot + outline + int(0.015 * h), int(0.05 * w):int(0.95 * w)]
    c.check(not below.any(), where + ": text touches the portrait's foot")
    c.check(ink[foot + 1:, int(0.05 * w):int(0.95 * w)].any(), where + ": no text below the portrait")


def main():
    args = arguments()
    c = Checks("assets_layout")
    texts = callout_texts(args.source)
    print("callout pages checked: %d" % (len(texts) + len(SCALED_TEXTS)))
    for folder in catalog.FOLDERS:
        f = Folder(args.resources, folder)
        home(c, f, texts)
        diary(c, f)
        touch_me(c, f)
        results(c, f)
        spider_drop(c, f)
        swipe_me(c, f)
        rescue_me(c, f)
        splash_about(c, f)
        about_card(c, f)
        irises_stay_in_eyes(c, f)
    c.finish()


if __name__ == "__main__":
    main()
