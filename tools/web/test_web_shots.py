#!/usr/bin/python3
"""The browser's tolerance for the page's screenshots: pixels along shapes' edges may differ a
little more than those elsewhere, and a sprite missing, moved or recoloured still moves."""

import sys
import unittest
from pathlib import Path

import numpy

sys.path.insert(0, str(Path(__file__).resolve().parent))
import web_shots  # noqa: E402

W, H = 320, 480  # 153600 pixels: 0.1% is 153, 0.02% is 30


def scene():
    """A flat background with a 60x60 square sprite on it, as int16 RGBA."""
    a = numpy.empty((H, W, 4), dtype=numpy.int16)
    a[:] = (240, 230, 200, 255)
    a[100:160, 100:160] = (70, 140, 220, 255)
    return a


def with_pixels(a, cells, value):
    b = a.copy()
    for x, y in cells:
        b[y, x] = value
    return b


class BrowserTolerance(unittest.TestCase):
    def test_cases(self):
        a = scene()
        edge_row = [(x, 99) for x in range(100, 108)]  # the sprite's top edge sampled a row higher
        edge_rows = [(x, y) for y in (99, 160) for x in range(100, 160)] + [(x, 98) for x in range(100, 160)]
        flat = [(x, 300 + y) for x in range(10, 30) for y in range(2)]  # 40 pixels in the background
        cases = [
            ("the same picture", a, False),
            ("a channel 8 away everywhere", a + numpy.asarray((8, 0, 0, 0), dtype=numpy.int16), False),
            ("a run of 8 edge pixels drawn 150 away", with_pixels(a, edge_row, (70, 140, 220, 255)), False),
            ("180 edge pixels drawn otherwise", with_pixels(a, edge_rows, (70, 140, 220, 255)), True),
            ("a spot of 40 pixels drawn on the background", with_pixels(a, flat, (240, 230, 140, 255)), True),
            ("the sprite missing", with_pixels(a, [(x, y) for x in range(100, 160) for y in range(100, 160)],
                                               (240, 230, 200, 255)), True),
            ("the sprite moved by 3 pixels", numpy.roll(a, 3, axis=1), True),
            ("the sprite recoloured", with_pixels(a, [(x, y) for x in range(100, 160) for y in range(100, 160)],
                                                  (220, 90, 90, 255)), True),
            ("another size", a[:-1], True),
        ]
        for what, b, moved in cases:
            with self.subTest(what):
                self.assertEqual(web_shots.compare(a, b)[0], moved)
                self.assertEqual(web_shots.compare(b, a)[0], moved, "either way round")


if __name__ == "__main__":
    unittest.main()
