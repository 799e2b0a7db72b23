#!/usr/bin/python3
"""The comparison of screenshots with their references: the tolerance per channel, the count of
differing pixels, where a picture moved, and the form the references are stored in."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy
from PIL import Image

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import reference_shots  # noqa: E402
import shot_diff  # noqa: E402


def picture(width=100, height=100, value=(120, 130, 140, 255)):
    """A picture of one colour with a gentle gradient, as int16 RGBA."""
    a = numpy.empty((height, width, 4), dtype=numpy.int16)
    a[:] = value
    a[:, :, 0] += (numpy.arange(width) % 7)[None, :]
    return a


def changed(a, cells, delta):
    """`a` with the pixels at (x, y) in `cells` moved by `delta` in each of R, G, B, A."""
    b = a.copy()
    for x, y in cells:
        b[y, x] = numpy.clip(b[y, x] + numpy.asarray(delta), 0, 255)
    return b


class Compare(unittest.TestCase):
    def test_cases(self):
        a = picture()  # 10000 pixels: 0.01% is one pixel
        block = [(x, y) for x in range(40, 45) for y in range(60, 62)]  # ten pixels
        # (what, the other picture, tolerance, pixels allowed, verdict, pixels counted)
        cases = [
            ("the same pixels", a.copy(), (0, 0, 0, 0), "0", "same pixels", 0),
            ("off by the tolerance", changed(a, block, (8, -8, 8, 0)), (8, 8, 8, 8), "0", "within", 0),
            ("one beyond it", changed(a, block, (9, 0, 0, 0)), (8, 8, 8, 8), "0", "moved", 10),
            ("in blue only", changed(a, block, (0, 0, -9, 0)), (8, 8, 8, 8), "0", "moved", 10),
            ("in alpha only", changed(a, block, (0, 0, 0, -9)), (8, 8, 8, 8), "0", "moved", 10),
            ("a channel of its own", changed(a, block, (0, 0, 0, -9)), (8, 8, 8, 20), "0", "within", 0),
            ("as many as allowed", changed(a, block, (50, 0, 0, 0)), (8, 8, 8, 8), "10", "within", 10),
            ("one more than allowed", changed(a, block, (50, 0, 0, 0)), (8, 8, 8, 8), "9", "moved", 10),
            ("a share allowed", changed(a, block, (50, 0, 0, 0)), (8, 8, 8, 8), "0.1%", "within", 10),
            ("a smaller share", changed(a, block, (50, 0, 0, 0)), (8, 8, 8, 8), "0.01%", "moved", 10),
            ("another size", picture(100, 99), (8, 8, 8, 8), "100%", "size", 10000),
        ]
        for what, b, tolerance, allowed, verdict, count in cases:
            with self.subTest(what):
                result = shot_diff.compare_pixels(a, b, tolerance, allowed)
                self.assertEqual((result.verdict, result.count), (verdict, count))

    def test_the_report_says_where(self):
        a = picture()
        b = changed(a, [(10, 20), (30, 5), (12, 70)], (0, 100, 0, 0))
        result = shot_diff.compare_pixels(a, b, (8, 8, 8, 8), "0")
        self.assertEqual(result.box, (10, 5, 30, 70))
        self.assertEqual(
            result.describe(),
            "3 pixels differ beyond the tolerance (at most 0 may), by up to 100, in x 10..30, y 5..70 (from the top left)",
        )

    def test_the_difference_picture_marks_the_pixels(self):
        a = picture()
        b = changed(changed(a, [(50, 50)], (100, 0, 0, 0)), [(10, 10)], (3, 0, 0, 0))
        sheet = numpy.asarray(shot_diff.difference_picture(a, b, (8, 8, 8, 8)))
        self.assertEqual(sheet.shape, (100, 316, 3))
        marks = sheet[:, 216:]
        self.assertEqual(tuple(marks[50, 50]), (230, 0, 0))  # beyond the tolerance
        self.assertEqual(tuple(marks[10, 10]), (255, 220, 0))  # within it
        self.assertEqual(tuple(sheet[50, 50]), tuple(a[50, 50, :3]))  # the reference as it is


class StoredForm(unittest.TestCase):
    def test_rounding_stays_within_two(self):
        values = numpy.arange(256, dtype=numpy.int16).reshape(16, 16, 1).repeat(4, axis=2)
        kept = reference_shots.stored_form(values)
        self.assertLessEqual(int(numpy.abs(kept - values).max()), 2)
        self.assertTrue(((kept % 4 == 0) | (kept == 255)).all())

    def test_a_stored_reference_matches_its_picture_and_keeps_its_form(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "r" / "a.png"
            a = picture(value=(201, 13, 99, 255))
            reference_shots.store(a, path)
            with Image.open(path) as image:
                self.assertEqual(image.mode, "RGB")
            stored = shot_diff.pixels(path)
            self.assertEqual(shot_diff.compare_pixels(stored, a, reference_shots.TOLERANCE, "0").verdict, "within")
            self.assertTrue((reference_shots.stored_form(a) == stored).all())


class Coverage(unittest.TestCase):
    def test_the_screen_class_goes_by_the_height_strictly(self):
        cases = [(480, "320x480"), (481, "480x800"), (600, "480x800"), (800, "480x800"), (801, "800x1280"), (1280, "800x1280")]
        for height, kind in cases:
            with self.subTest(height=height):
                self.assertEqual(reference_shots.screen_class(height), kind)

    def test_a_shot_belongs_to_the_scene_the_trace_last_named(self):
        with tempfile.TemporaryDirectory() as folder:
            replays, shots = Path(folder) / "replays", Path(folder) / "shots"
            (replays / "g").mkdir(parents=True)
            (shots / "a").mkdir(parents=True)
            (replays / "g" / "a.replay").write_text(
                "# size: 320x480\n0.5 shot 1.png\n1.0 down 1 1\n2.0 shot 2.png\n3.0 shot 3.png\n"
            )
            (shots / "a" / "trace.txt").write_text("0.000 scene Home\n1.050 effect x.mp3\n2.500 scene TouchMe\n")
            self.assertEqual(
                reference_shots.shown_scenes(replays, shots),
                {("Home", "320x480"): ["a/1.png", "a/2.png"], ("TouchMe", "320x480"): ["a/3.png"]},
            )


class CommandLine(unittest.TestCase):
    def test_folders(self):
        with tempfile.TemporaryDirectory() as folder:
            before, after, diff = Path(folder) / "before", Path(folder) / "after", Path(folder) / "diff"
            a = picture()
            for side, pictures in ((before, {"x.png": a, "y.png": a}), (after, {"x.png": a, "y.png": changed(a, [(1, 2)], (90, 0, 0, 0)), "z.png": a})):
                side.mkdir()
                for name, values in pictures.items():
                    Image.fromarray(values.astype(numpy.uint8)).save(side / name)

            def run(*args):
                return subprocess.run(
                    [sys.executable, str(HERE / "shot_diff.py"), *args, str(before), str(after)],
                    capture_output=True,
                    text=True,
                )

            strict = run("--tolerance", "8", "--subset", "--diff-dir", str(diff))
            self.assertEqual(strict.returncode, 1)
            self.assertIn("y.png: moved: 1 pixels differ beyond the tolerance", strict.stdout)
            self.assertTrue((diff / "y.png").exists())
            self.assertNotIn("z.png", strict.stdout)
            self.assertEqual(run("--tolerance", "8", "--pixels", "1", "--subset").returncode, 0)
            whole = run("--tolerance", "8", "--pixels", "1")
            self.assertEqual(whole.returncode, 1)
            self.assertIn("z.png: only in", whole.stdout)
            self.assertEqual(run("--tolerance", "90,8,8,8", "--subset").returncode, 0)


if __name__ == "__main__":
    unittest.main()
