"""The game's desktop icon: the pet's face as the room assembles it, smiling, on a square of
transparency, at the sizes of the hicolor icon theme."""
from . import pet

# The sizes a desktop looks for in hicolor/<size>x<size>/apps/.
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
NAME = "florbin"


def relative_path(size):
    """Where the icon of one size goes under the icon folder."""
    return "hicolor/%dx%d/apps/%s.png" % (size, size, NAME)


def paint(ctx, size):
    """The face with its ears, centred and filling the square with a small margin."""
    margin = max(0.5, size * 0.03)
    total_h = pet.FACE_H + 90
    s = min((size - 2 * margin) / pet.FACE_W, (size - 2 * margin) / total_h)
    x = (size - pet.FACE_W * s) / 2
    y = (size - total_h * s) / 2 + 90 * s
    pet.draw_assembled(ctx, x, y, s, mouth="mouth_smile_05")
