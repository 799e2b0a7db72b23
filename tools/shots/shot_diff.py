#!/usr/bin/python3
"""Compares two folders of replay screenshots picture by picture.

    tools/shots/shot_diff.py [--tolerance N|R,G,B,A] [--pixels N|P%] [--subset]
                             [--diff-dir DIR] BEFORE AFTER

Every PNG under BEFORE is looked for at the same place under AFTER. A pair is "same" when the
files are equal byte for byte, "same pixels" when they decode to the same pixels, and otherwise
its pixels are compared channel by channel: a pixel differs when one of its channels (red,
green, blue, alpha) is more than the tolerance away (one value for every channel, or one for
each, default 0). A pair "moves" when more pixels differ than --pixels allows (a count, or a
share of the picture's pixels such as 0.01%; default 0), or when the sizes differ. Each moved
pair is reported with the number of differing pixels, the largest difference and the box that
holds them (in pixels from the top left), and with --diff-dir a picture of it is written there
under the same name: BEFORE, AFTER, and AFTER greyed with the differing pixels in red (those
that differ within the tolerance in yellow). A picture found on one side only is reported too,
except, with --subset, one found in AFTER only (BEFORE holds a chosen few). The exit status is
0 when every pair is there and none moves, else 1. Debian's python3 with PIL and numpy (the art
generators' own) runs it.
"""

import argparse
import sys
from dataclasses import dataclass
from pathlib import Path

import numpy
from PIL import Image, ImageDraw


def pixels(path):
    with Image.open(path) as image:
        return numpy.asarray(image.convert("RGBA"), dtype=numpy.int16)


@dataclass
class Comparison:
    verdict: str  # "same", "same pixels", "within" (differs within the limits), "moved" or "size"
    count: int = 0  # pixels beyond the tolerance
    largest: int = 0  # largest channel difference
    limit: int = 0  # pixels allowed beyond the tolerance
    box: tuple = None  # (left, top, right, bottom) of the pixels beyond the tolerance, inclusive

    def describe(self):
        if self.verdict == "size":
            return "the size differs"
        where = ""
        if self.box:
            left, top, right, bottom = self.box
            where = f", in x {left}..{right}, y {top}..{bottom} (from the top left)"
        return f"{self.count} pixels differ beyond the tolerance (at most {self.limit} may), by up to {self.largest}{where}"


def pixel_limit(allowed, width, height):
    """The pixels a picture may have beyond the tolerance: a count, or "P%" of its pixels."""
    if allowed.endswith("%"):
        return int(float(allowed[:-1]) / 100 * width * height)
    return int(allowed)


def beyond(a, b, tolerance):
    """The mask of the pixels of which some channel differs by more than its tolerance."""
    return (numpy.abs(a - b) > numpy.asarray(tolerance, dtype=numpy.int16)).any(axis=2)


def compare_pixels(a, b, tolerance, allowed):
    """The Comparison of two decoded pictures (arrays of height x width x RGBA)."""
    if a.shape != b.shape:
        return Comparison("size", a.shape[0] * a.shape[1], 255)
    diff = numpy.abs(a - b)
    largest = int(diff.max())
    if largest == 0:
        return Comparison("same pixels")
    mask = beyond(a, b, tolerance)
    count = int(numpy.count_nonzero(mask))
    limit = pixel_limit(allowed, a.shape[1], a.shape[0])
    box = None
    if count:
        rows, columns = numpy.nonzero(mask)
        box = (int(columns.min()), int(rows.min()), int(columns.max()), int(rows.max()))
    return Comparison("moved" if count > limit else "within", count, largest, limit, box)


def compare(before, after, tolerance=(0, 0, 0, 0), allowed="0"):
    """The Comparison of two picture files."""
    if before.read_bytes() == after.read_bytes():
        return Comparison("same")
    return compare_pixels(pixels(before), pixels(after), tolerance, allowed)


def difference_picture(a, b, tolerance, quiet=0):
    """BEFORE, AFTER and the difference side by side: AFTER greyed, differing pixels in red, those
    differing within the tolerance by more than `quiet` in yellow, the box of the red ones
    outlined."""
    height = max(a.shape[0], b.shape[0])
    width = max(a.shape[1], b.shape[1])
    sheet = Image.new("RGB", (3 * width + 16, height), (255, 0, 255))
    sheet.paste(Image.fromarray(a.astype(numpy.uint8)).convert("RGB"), (0, 0))
    sheet.paste(Image.fromarray(b.astype(numpy.uint8)).convert("RGB"), (width + 8, 0))
    grey = b[:, :, :3].mean(axis=2, keepdims=True) * 0.35 + 150
    marked = numpy.repeat(grey, 3, axis=2)
    if a.shape == b.shape:
        mask = beyond(a, b, tolerance)
        within = (numpy.abs(a - b).max(axis=2) > quiet) & ~mask
        marked[within] = (255, 220, 0)
        marked[mask] = (230, 0, 0)
    picture = Image.fromarray(marked.astype(numpy.uint8))
    if a.shape == b.shape and mask.any():
        rows, columns = numpy.nonzero(mask)
        ImageDraw.Draw(picture).rectangle(
            (int(columns.min()) - 4, int(rows.min()) - 4, int(columns.max()) + 4, int(rows.max()) + 4),
            outline=(0, 90, 255),
            width=2,
        )
    sheet.paste(picture, (2 * width + 16, 0))
    return sheet


def parse_tolerance(text):
    """'N' for every channel, or 'R,G,B,A'."""
    values = [int(v) for v in text.split(",")]
    if len(values) == 1:
        values *= 4
    if len(values) != 4 or min(values) < 0:
        raise argparse.ArgumentTypeError("a tolerance is N or R,G,B,A, each 0 or more")
    return tuple(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument(
        "--tolerance",
        type=parse_tolerance,
        default=(0, 0, 0, 0),
        help="largest difference a channel may show and the pixel still count as the same: N, or R,G,B,A",
    )
    parser.add_argument("--pixels", default="0", help="pixels a picture may have beyond the tolerance: N or P%%")
    parser.add_argument("--subset", action="store_true", help="BEFORE holds a chosen few: ignore pictures only in AFTER")
    parser.add_argument("--diff-dir", type=Path, help="where to write a picture of each pair that moved")
    parser.add_argument("before", type=Path)
    parser.add_argument("after", type=Path)
    args = parser.parse_args()

    names = {p.relative_to(args.before) for p in args.before.rglob("*.png")}
    others = {p.relative_to(args.after) for p in args.after.rglob("*.png")}
    if args.subset:
        others &= names
    failed = 0
    totals = {"same": 0, "same pixels": 0, "within": 0, "moved": 0, "size": 0}
    for name in sorted(names | others):
        if name not in others or name not in names:
            print(f"{name}: only in {args.before if name in names else args.after}")
            failed += 1
            continue
        result = compare(args.before / name, args.after / name, args.tolerance, args.pixels)
        totals[result.verdict] += 1
        if result.verdict in ("moved", "size"):
            failed += 1
            print(f"{name}: moved: {result.describe()}")
            if args.diff_dir:
                out = args.diff_dir / name
                out.parent.mkdir(parents=True, exist_ok=True)
                difference_picture(pixels(args.before / name), pixels(args.after / name), args.tolerance).save(out)
                print(f"{name}: the difference is shown in {out}")
        elif result.verdict == "within":
            print(f"{name}: within the tolerance: {result.describe()}")
    print(
        f"{len(names & others)} pictures: {totals['same']} byte-identical, {totals['same pixels']} with the same "
        f"pixels, {totals['within']} differing within the tolerance, {totals['moved']} moved beyond it, "
        f"{totals['size']} of another size; {len(names ^ others)} on one side only"
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
