#!/usr/bin/python3
"""Writes scene-<name>-<folder>.png: the game's other scenes put together from the baked
pictures with the game's placement rules, to look at the art as a player sees it."""
import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from florbin_art import catalog  # noqa: E402


class Screen:
    def __init__(self, folder_dir, folder):
        self.dir = folder_dir
        self.W, self.H = catalog.SCREENS[folder]
        self.img = Image.new("RGBA", (self.W, self.H), (0, 0, 0, 255))

    def load(self, p):
        return Image.open(os.path.join(self.dir, p)).convert("RGBA")

    def put(self, p, x, y, ax=0.5, ay=0.5, opacity=1.0, scale=1.0, flip=False):
        img = self.load(p) if isinstance(p, str) else p
        if scale != 1.0:
            img = img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))))
        if flip:
            img = img.transpose(Image.FLIP_LEFT_RIGHT)
        if opacity < 1.0:
            a = img.getchannel("A").point(lambda v: int(v * opacity))
            img.putalpha(a)
        self.img.alpha_composite(img, (int(round(x - ax * img.width)), int(round(self.H - y - (1 - ay) * img.height))))
        return img

    def text(self, s, font, px, x, y, color=(255, 255, 255), ax=0.5, ay=0.5):
        f = ImageFont.truetype(os.path.join(self.dir, "fonts", font), max(1, int(px)))
        d = ImageDraw.Draw(self.img)
        w = max(f.getlength(line) for line in s.split("\n"))
        asc, desc = f.getmetrics()
        h = (asc + desc) * len(s.split("\n"))
        d.multiline_text((x - ax * w, self.H - y - (1 - ay) * h), s, font=f, fill=color + (255,), spacing=0)

    def save(self, path):
        self.img.convert("RGB").save(path)


def chooser(s):
    W, H = s.W, s.H
    s.put("bg/bg_home.jpg", W / 2, H / 2)
    s.put("livingroom/sofa.png", W / 2, 0.27 * H)
    s.put("bg/bg_black_85.png", W / 2, H / 2)
    t = s.load("msg/games.png")
    s.put(t, W / 2, H - 0.9 * t.height)
    ic = s.load("games/rescue_me_icon.png")
    iw, ih = ic.size
    s.put("games/rescue_me_icon.png", W / 2 - 1.15 * iw, H - 1.35 * ih)
    s.put("games/touch_me_icon.png", W / 2, H - 1.35 * ih)
    s.put("games/spider_drop_icon_tapped.png", W / 2 + 1.15 * iw, H - 1.35 * ih)
    s.put("games/swipe_me_icon.png", W / 2 - 1.15 * iw, H - 2.7 * ih)
    c = s.load("buttons/btn_close.png")
    s.put(c, W - 0.65 * c.width, 0.65 * c.height)
    b = s.load("buttons/settings/btn_sound_on.png")
    last = W - 0.65 * c.width - c.width / 2 - 0.18 * b.width - b.width / 2
    for i, name in enumerate(("sound_on", "music_on", "fullscreen", "keys", "about")):
        s.put("buttons/settings/btn_%s.png" % name, last - (4 - i) * 1.18 * b.width, 0.65 * c.height)


def bath(s):
    W, H = s.W, s.H
    s.put("bg/bg_home.jpg", W / 2, H / 2)
    s.put("bathroom/bon_tam_back.png", W / 2, 0.25 * H)
    from contact_sheet import assemble_face
    s.put(assemble_face(s.dir, "eye_85", "mouth_caressing_08"), W / 2, 0.25 * H - 10, 0.5, 0.0)
    face = s.load("faces/tibo_ro_face.png")
    for k, (u, v) in enumerate(((0.3, 0.4), (0.6, 0.7), (0.75, 0.35))):
        s.put("bathroom/dirt%d.png" % (1 + k % 2), W / 2 - face.width / 2 + (0.2 + 0.6 * u) * face.width,
              0.25 * H + (0.2 + 0.75 * v) * face.height)
    s.put("bathroom/bon_tam_front.png", W / 2, 0.25 * H)
    sh = s.load("bathroom/shower2.png")
    s.put(sh, W / 2 + 0.1 * face.width, 0.25 * H + 1.3 * face.height)


def diary(s):
    W, H = s.W, s.H
    k = W / 320
    s.put("bg/bg_home.jpg", W / 2, H / 2, opacity=110 / 255)
    s.text("How are you feeling now?", "Handlee-Regular.ttf", 22 * k, W / 2, H - 1.1 * 22 * k * 1.2, (255, 210, 2))
    bar = s.load("statistic/vertical_line.jpg")
    sw, sh = bar.size
    x0, y0 = W / 2 - sw / 2, H / 2 + 0.05 * sh - sh / 2
    s.put(bar, W / 2, H / 2 + 0.05 * sh)
    l1 = s.load("statistic/horizontal_line1.jpg")
    l2 = s.load("statistic/horizontal_line2.jpg")
    for f in (0, 0.5, 1):
        s.put(l1, x0 + sw - 0.5 * l1.width, y0 + f * sh)
    for f in (0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9):
        s.put(l2, x0 + sw - 0.5 * l2.width, y0 + f * sh)
    for name, f in (("yoohoodle_face", 1), ("zero_face", 0.5), ("sad_face", 0)):
        face = s.load("statistic/%s.png" % name)
        s.put(face, x0 - 0.65 * face.width - l1.width, y0 + f * sh)
    p = s.load("statistic/callout_pointer.png")
    v = 2.3
    py = y0 + 0.5 * sh + 0.5 * sh * 0.2 * v
    s.put(p, x0 + sw + 0.5 * p.width, py)
    s.text("2.3", "Excalibur Logotype Normal.ttf", 16 * k, x0 + sw + 0.67 * p.width, py - 0.025 * p.height, (60, 40, 30))
    h = s.load("games/common/btn_home.png")
    s.put(h, 0.5 * h.width, 0.5 * h.height)
    s.put("buttons/btn_statistic.png", W - 0.5 * h.width, 0.5 * h.height)


def touch_me(s):
    W, H = s.W, s.H
    k = W / 320
    s.put("bg/bg_home.jpg", W / 2, H / 2)
    s.put("livingroom/sofa.png", W / 2, 0.27 * H)
    panel = s.put("bg/bg_black.png", W / 2, H / 2, opacity=175 / 255)
    pw, ph = panel.size
    margin = 0.08 * pw
    cw, ch = int(pw - 2 * margin) // 3, int(ph) // 4
    kinds = ["tibos", "tv_1", "tibos", "flower_vase_2", "tibos", "laptop", "tv_4", "tibos", "flower_vase_3",
             "tibos", "tv_2", "tibos"]
    x0, y0 = W / 2 - pw / 2, H / 2 - ph / 2
    for i in range(4):
        for j in range(3):
            name = kinds[i * 3 + j]
            s.put("games/touch_me/%s.png" % name, x0 + cw * (j + 1) + margin - cw // 2, y0 + (i + 1) * ch - ch // 2)
    pop = s.load("games/touch_me/100.png")
    s.put(pop, x0 + cw * 2 + margin - cw // 2, y0 + 2 * ch)
    bar = s.load("games/touch_me/top_progress_bar_bg.png")
    bar = bar.resize((W, bar.height))
    s.put(bar, W / 2, H - bar.height * 0.5 + 20 * k)
    s.text("$1200", "El_Abogado_Loco.ttf", 24 * k, W / 2, H - 0.4 * 24 * k * 1.3, (255, 210, 2))


def spider_drop(s):
    W, H = s.W, s.H
    k = W / 320
    s.put("bg/bg_home.jpg", W / 2, H / 2)
    face = s.load("games/spider_drop/tibos_face.png")
    fw, fh = face.size
    fx, fy = W / 2, 1.5 * fh
    canvas = face.copy()

    def on_face(p, x, y, flip=False):
        img = s.load(p)
        if flip:
            img = img.transpose(Image.FLIP_LEFT_RIGHT)
        canvas.alpha_composite(img, (int(round(x - img.width / 2)), int(round(fh - y - img.height / 2))))

    on_face("games/spider_drop/mouth/mouth_hurt60.png", 0.5 * fw, 0.29 * fh)
    iw = s.load("games/spider_drop/eyes/eye_longden.png").width
    for side, ex in ((-1, 0.29), (1, 0.71)):
        on_face("games/spider_drop/eyes/eye_longtrang.png", ex * fw, 0.56 * fh, side < 0)
        on_face("games/spider_drop/eyes/eye_longden.png", ex * fw - side * 0.4 * iw, 0.56 * fh + 0.3 * iw)
        on_face("games/spider_drop/eyes/eye_60.png", ex * fw, 0.56 * fh, side < 0)
    s.put(canvas, fx, fy)
    sp = s.load("games/spider_drop/spider.png")
    n = W // sp.width
    d = ImageDraw.Draw(s.img)
    for i, depth in enumerate([0.1, 0.5, 0.2, 0.8, 0.35, 0.05, 0.6, 0.3][:n]):
        x = (i + 0.5) * sp.width
        y = H + 0.5 * sp.height - depth * (H + 0.5 * sp.height - (fy - 0.25 * fh))
        d.line([(x, 0), (x, H - y)], fill=(128, 128, 128, 255), width=1)
        s.put(sp, x, y)
    s.text("+25", "Arabolical.ttf", 12 * k, W * 0.3, H * 0.3)


def swipe_me(s):
    W, H = s.W, s.H
    sc = H / 480
    s.put("bg/bg_home.jpg", W / 2, H / 2)
    icon = s.load("games/swipe_me/swipe_me_icon.png")
    s.put(icon, 0.6 * icon.width, H - 0.6 * icon.height)
    panel = s.put("games/swipe_me/score_bg.png", W / 2, 0.68 * H, 0.5, 0.0)
    s.text("Score:", "Excel.ttf", 14 * sc, W / 2 - panel.width / 2 + 0.065 * panel.width, 0.68 * H + 0.5 * panel.height, ax=0)
    s.text("1.250", "Excel.ttf", 20 * sc, W / 2 - panel.width / 2 + 0.45 * panel.width, 0.68 * H + 0.5 * panel.height,
           (165, 216, 2), ax=0)
    board = s.put("games/swipe_me/playing_bg.png", W / 2, 0.65 * H, 0.5, 1.0)
    bcx, bcy = W / 2, 0.65 * H - board.height / 2
    cell = int(int(s.load("games/swipe_me/tibos_green.png").height) * 1.025)
    colors = ["green", "blue", "pink", "grey", "red"]
    pw = s.load("games/swipe_me/eyes/eye_longden.png").width
    for c in range(1, 6):
        for r in range(1, 6):
            if (c * 7 + r * 3) % 4 == 0:
                continue
            face = s.load("games/swipe_me/tibos_%s.png" % colors[(c + 2 * r) % 5])
            fw, fh = face.size

            def on(p, x, y, flip=False):
                img = s.load(p)
                if flip:
                    img = img.transpose(Image.FLIP_LEFT_RIGHT)
                face.alpha_composite(img, (int(round(x - img.width / 2)), int(round(fh - y - img.height / 2))))
            for side, ex in ((-1, 0.36), (1, 0.65)):
                on("games/swipe_me/eyes/eye_longtrang.png", ex * fw, 0.53 * fh, side < 0)
                on("games/swipe_me/eyes/eye_longden.png", ex * fw - side * 0.4 * pw, 0.53 * fh - 0.45 * pw)
                on("games/swipe_me/eyes/eye_normal.png", ex * fw, 0.53 * fh, side < 0)
            s.put(face, bcx + cell * (c - 3), bcy + cell * (r - 3))
    h = s.load("games/swipe_me/btn_home.png")
    s.put(h, W - 0.65 * h.width, H - 0.6 * h.height)
    rp = s.load("games/swipe_me/btn_replay.png")
    s.put(rp, W - 0.7 * rp.width, 0.65 * rp.height)


def swipe_dialog(s):
    swipe_me(s)
    W, H = s.W, s.H
    sc = H / 480
    s.put("bg/bg_black.png", W / 2, H / 2)
    d = s.put("chat/dialog.png", W / 2, H / 2)
    s.text("Replay ?", "Excalibur Logotype Normal.ttf", 24 * sc, W / 2, H / 2 - d.height / 2 + 0.65 * d.height, (193, 255, 104))
    y = s.load("buttons/btn_yes.png")
    s.put(y, W / 2 - 0.6 * y.width, H / 2 - 0.25 * d.height)
    n = s.load("buttons/btn_no_tap.png")
    s.put(n, W / 2 + 0.6 * n.width, H / 2 - 0.25 * d.height)


def rescue_me(s):
    W, H = s.W, s.H
    sc = H / 480
    s.put("games/rescue_me/bg/bg_playing_01.jpg", W / 2, H / 2)
    s.put("games/rescue_me/bird_bubbles/flying_bird.png", 0.3 * W, 0.8 * H, scale=0.5)
    b = s.load("games/rescue_me/bird_bubbles/angel_bird.png")
    step = int(b.height * 1.05)
    needle = s.load("games/rescue_me/bird_bubbles/kim.png")
    for c in range(5):
        s.put(needle, W / 2 + (c - 2) * step, H + 0.25 * needle.height - (c % 2) * 0.25 * needle.height, 0.5, 1.0)
    styles = ["blue_bubble", "bird02_bubble", "bird05_bubble"]
    for c in range(1, 6):
        for r in range(1, 9):
            name = "angel_bird" if (c, r) in ((2, 4), (4, 5), (3, 6), (1, 7)) else styles[(c * 2 + r) % 3]
            if (c, r) == (3, 3):
                name = "bird05_bubble_tap"
            s.put("games/rescue_me/bird_bubbles/%s.png" % name, W / 2 + step * (c - 3), H / 2 + step * (r - 6.5) + step)
    st = s.load("games/rescue_me/bg/playing_status_bg.png")
    st = st.resize((W, int(st.height * W / st.width)))
    s.put(st, W / 2, 0, 0.5, 0.0)
    y = 0.36 * s.load("games/rescue_me/bg/playing_status_bg.png").height
    s.text("Level 3", "Arabolical.ttf", 15 * sc, 0.05 * W, y, (90, 60, 40), ax=0)
    si = s.load("games/rescue_me/scores/score_icon.png")
    s.put(si, W / 2 - si.width, y)
    s.text("1250", "Arabolical.ttf", 13 * sc, W / 2 - si.width + 0.65 * si.width, y, (77, 154, 2), ax=0)
    ai = s.load("games/rescue_me/scores/angel_icon.png")
    s.put(ai, 0.79 * W, y)
    s.text("2/5", "Arabolical.ttf", 13 * sc, 0.79 * W + 0.65 * ai.width, y, (77, 154, 2), ax=0)
    s.put("games/rescue_me/msg/ready.png", W / 2, 0.75 * H)


def rescue_result(s):
    W, H = s.W, s.H
    k = W / 320
    s.put("games/rescue_me/bg/bg_playing_04.jpg", W / 2, H / 2, opacity=110 / 255)
    icon = s.load("games/rescue_me/rescue_me_icon.png")
    s.put(icon, W / 2, H - 0.7 * icon.height)
    g = s.load("games/rescue_me/msg/game_over.png")
    s.put(g, W / 2, H / 2 + 2 * g.height)
    s.text("Level 4", "Arabolical.ttf", 32 * k, W / 2, H / 2 + 0.35 * g.height)
    s.text("Score 1250", "Arabolical.ttf", 24 * k, W / 2, H / 2 + 0.35 * g.height - 1.25 * 24 * k * 1.2)
    s.text("New Best", "Arabolical.ttf", 32 * k, W / 2, H / 2 - 0.2 * H, (77, 154, 2))
    for p, x, yk in (("btn_home", lambda w: 0.65 * w, 0.65), ("btn_share", lambda w: W - 0.65 * w, 0.65),
                     ("btn_replay", lambda w: W / 2, 0.75)):
        b = s.load("games/rescue_me/buttons/%s.png" % p)
        s.put(b, x(b.width), yk * b.height)
    t = s.load("games/rescue_me/broken_bubbles/tibos2.png")
    s.put(t, 0.25 * W, 0.65 * H, scale=0.65)


def spider_result(s):
    W, H = s.W, s.H
    k = W / 320
    s.put("bg/bg_home.jpg", W / 2, H / 2, opacity=110 / 255)
    icon = s.load("games/spider_drop/spider_drop_me_icon.png")
    s.put(icon, W / 2, H - 0.7 * icon.height)
    t = s.load("msg/game_over.png")
    s.put(t, W / 2, H / 2 + 2.25 * t.height)
    s.text("You have got scores:", "Dr Eve L.ttf", 24 * k, W / 2, H / 2 + 0.3 * 85 * k * 1.2, (255, 210, 2))
    s.text("135", "El_Abogado_Loco.ttf", 85 * k, W / 2, H / 2 - 0.25 * 85 * k * 1.2)
    s.text("New Best", "El_Abogado_Loco.ttf", 36 * k, W / 2, H / 2 - 1.75 * 36 * k * 1.2)
    for p, xk in (("btn_home", 0.32), ("btn_replay", 0.7)):
        b = s.load("games/common/%s.png" % p)
        s.put(b, xk * W, 0.7 * b.height)


SCENES = {"chooser": chooser, "bath": bath, "diary": diary, "touchme": touch_me, "spiderdrop": spider_drop,
          "swipeme": swipe_me, "swipedialog": swipe_dialog, "rescueme": rescue_me, "rescueresult": rescue_result,
          "spiderresult": spider_result}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", required=True)
    ap.add_argument("--folder", default=None)
    args = ap.parse_args()
    for folder in ([args.folder] if args.folder else catalog.FOLDERS):
        for name, fn in SCENES.items():
            s = Screen(os.path.join(args.resources, folder), folder)
            fn(s)
            s.save(os.path.join(args.resources, "scene-%s-%s.png" % (name, folder)))


if __name__ == "__main__":
    main()
