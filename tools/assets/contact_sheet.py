#!/usr/bin/python3
"""Writes, per resource folder, contact-<folder>.png: every picture at its own size with its
name on a checkerboard (so transparency shows), and face-<folder>.png: the pet's face
assembled from its layers exactly as the room places them, in a few expressions."""
import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from florbin_art import catalog  # noqa: E402

LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def checker(w, h, cell=8):
    img = Image.new("RGBA", (w, h), (235, 235, 235, 255))
    d = ImageDraw.Draw(img)
    for y in range(0, h, cell):
        for x in range((y // cell) % 2 * cell, w, 2 * cell):
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(205, 205, 205, 255))
    return img


def contact_sheet(folder_dir, out_path, width=1600):
    font = ImageFont.truetype(LABEL_FONT, 11)
    tiles = []
    for path in catalog.read_manifest():
        if catalog.is_picture(path):
            img = Image.open(os.path.join(folder_dir, path)).convert("RGBA")
            if img.width > width - 20:
                img = img.resize((width - 20, max(1, img.height * (width - 20) // img.width)))
            tiles.append((path, img))
    x = y = 10
    row_h = 0
    places = []
    for path, img in tiles:
        tw = max(img.width, int(font.getlength(path)) + 4)
        th = img.height + 16
        if x + tw > width - 10:
            x, y, row_h = 10, y + row_h + 10, 0
        places.append((x, y, path, img))
        x += tw + 10
        row_h = max(row_h, th)
    sheet = Image.new("RGBA", (width, y + row_h + 10), (255, 255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for x, y, path, img in places:
        sheet.paste(checker(img.width, img.height), (x, y))
        sheet.alpha_composite(img, (x, y))
        d.text((x, y + img.height + 2), path, fill=(0, 0, 0, 255), font=font)
    sheet.convert("RGB").save(out_path)


def assemble_face(folder_dir, lids="eye_normal", mouth="mouth_normal", look=(0.0, 0.0)):
    """The room's face: ears on the top edge, forehead, mouth, eye whites, irises at home
    (moved by look, in iris widths), eyelids; the left eye mirrored."""
    def load(p):
        return Image.open(os.path.join(folder_dir, p)).convert("RGBA")
    face = load("faces/tibo_ro_face.png")
    fw, fh = face.size
    left_ear, right_ear = load("faces/left_ear.png"), load("faces/right_ear.png")
    top = left_ear.height
    canvas = Image.new("RGBA", (fw + 20, fh + top + 20), (0, 0, 0, 0))
    ox, oy = 10, 10 + top

    def put(img, x, y, ax=0.5, ay=0.5, mirror=False):
        if mirror:
            img = img.transpose(Image.FLIP_LEFT_RIGHT)
        px = ox + x - ax * img.width
        py = oy + (fh - y) - (1 - ay) * img.height
        canvas.alpha_composite(img, (int(round(px)), int(round(py))))

    canvas.alpha_composite(face, (ox, oy))
    put(left_ear, 0.47 * fw, fh, 1, 0)
    put(right_ear, 0.53 * fw, fh, 0, 0)
    put(load("faces/forehead.png"), 0.5 * fw, 0.86 * fh)
    put(load("mouth/%s.png" % mouth), 0.5 * fw, 0.4 * fh)
    white, iris, lid = load("eyes/eye_longtrang.png"), load("eyes/eye_longden.png"), load("eyes/%s.png" % lids)
    iw = iris.width
    for side, ex in ((-1, 0.28 * fw), (1, 0.72 * fw)):
        ey = 0.72 * fh
        put(white, ex, ey, mirror=side < 0)
        put(iris, ex - side * 0.4 * iw + look[0] * iw, ey - 0.45 * iw + look[1] * iw)
        put(lid, ex, ey, mirror=side < 0)
    return canvas


def face_sheet(folder_dir, out_path):
    poses = [("eye_normal", "mouth_normal", (0, 0)), ("eye_normal", "mouth_smile_07", (0.57, 0.6)),
             ("eye_75", "mouth_cry70", (-0.57, -0.6)), ("eye_90", "laugh_mouth_100", (0, 0)),
             ("eye_100", "mouth_hurt100", (0, 0)), ("eye_normal", "eating_mouth_100", (0.3, -0.6)),
             ("eye_55", "mouth_speaking_40", (0, 0)), ("eye_normal", "mouth_caressing_10", (0, 0.6))]
    faces = [assemble_face(folder_dir, *p) for p in poses]
    w = sum(f.width for f in faces[:4]) + 50
    h = faces[0].height * 2 + 30
    sheet = Image.new("RGBA", (w, h), (246, 217, 168, 255))
    x = y = 10
    for i, f in enumerate(faces):
        if i == 4:
            x, y = 10, y + f.height + 10
        sheet.alpha_composite(f, (x, y))
        x += f.width + 10
    sheet.convert("RGB").save(out_path)


def room_preview(folder_dir, out_path, folder):
    """The room as the player first sees it, with the callout and the food tray shown."""
    W, H = catalog.SCREENS[folder]
    screen = Image.new("RGBA", (W, H), (0, 0, 0, 255))

    def load(p):
        return Image.open(os.path.join(folder_dir, p)).convert("RGBA")

    def put(img, x, y, ax=0.5, ay=0.5):
        screen.alpha_composite(img, (int(round(x - ax * img.width)), int(round(H - y - (1 - ay) * img.height))))

    put(load("bg/bg_home.jpg"), W / 2, H / 2)
    put(load("livingroom/sofa.png"), W / 2, 0.27 * H)
    face = assemble_face(folder_dir, mouth="mouth_smile_04")
    put(face, W / 2, 0.25 * H - 10, 0.5, 0.0)
    bar = load("top_mn/menu_bg.png")
    put(bar, W, H - bar.height, 1, 0)
    for name, k in (("chat", -2.65), ("game", -1.6), ("food", -0.55), ("drinking", 0.55), ("shower", 1.6),
                    ("tibo_status", 2.65)):
        b = load("top_mn/btn_%s.png" % name)
        put(b, W / 2 + k * b.width, H - 0.5 * b.height)
    ab = load("top_mn/btn_arrow_bg.png")
    put(ab, W - 0.5 * ab.width, H - bar.height + 0.5 * ab.height)
    a = load("top_mn/btn_arrow.png").transpose(Image.FLIP_TOP_BOTTOM)
    put(a, W - ab.width + 0.5 * a.width, H - bar.height + ab.height - 0.5 * a.height)
    bubble = load("chat/callout_65.png")
    by = H - 0.55 * bubble.height
    put(bubble, W / 2, by)
    font = ImageFont.truetype(os.path.join(folder_dir, "fonts/Handlee-Regular.ttf"), int(20 * W / 320))
    d = ImageDraw.Draw(screen)
    d.multiline_text((W / 2 - bubble.width / 2 + 0.075 * bubble.width, H - (by - bubble.height / 2 + 0.9 * bubble.height)),
                     "That's great! And now, \ndo you want to hear some \nbeautiful words?", font=font,
                     fill=(193, 255, 104, 255), spacing=0)
    for name, sgn in (("yes", -1), ("no", 1)):
        b = load("buttons/btn_%s_flat.png" % name)
        put(b, W / 2 + sgn * 0.6 * b.width, by - 0.18 * bubble.height)
    tray = load("foods/tray.png")
    put(tray, W / 2, 0.5 * tray.height)
    for k, (fk, name) in enumerate(zip((-2.6, -1.3, 0, 1.3, 2.6), ("apple", "banana", "qua_rua", "fish2", "sau_rieng"))):
        item = load("foods/%s.png" % name)
        put(item, W / 2 - tray.width / 2 + tray.width / 2 + fk * item.width, 0.7 * tray.height)
    screen.convert("RGB").save(out_path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--resources", required=True)
    args = ap.parse_args()
    for folder in catalog.FOLDERS:
        d = os.path.join(args.resources, folder)
        contact_sheet(d, os.path.join(args.resources, "contact-%s.png" % folder))
        face_sheet(d, os.path.join(args.resources, "face-%s.png" % folder))
        room_preview(d, os.path.join(args.resources, "room-%s.png" % folder), folder)
        print("contact sheet:", os.path.join(args.resources, "contact-%s.png" % folder))


if __name__ == "__main__":
    main()
