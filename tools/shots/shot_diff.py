#!/usr/bin/python3
"""Compares two folders of replay screenshots picture by picture.

    tools/shots/shot_diff.py [--tolerance N] BEFORE AFTER

Every PNG under BEFORE is looked for at the same place under AFTER. A pair is "same" when the
files are equal byte for byte, "same pixels" when they decode to the same pixels, and otherwise
its differing pixels are counted with the largest difference of any channel. A picture found on
one side only is reported too. The exit status is 0 when every pair is there and no channel
differs by more than N (default 0), else 1. Debian's python3 with PIL and numpy (the art
generators' own) runs it.
"""

import argparse
import sys
from pathlib import Path

import numpy
from PIL import Image


def pixels(path):
    with Image.open(path) as image:
        return numpy.asarray(image.convert("RGBA"), dtype=numpy.int16)


def compare(before, after):
    """('same'|'same pixels'|'size'|'differs', differing pixel count, largest channel difference)."""
    if before.read_bytes() == after.read_bytes():
        return "same", 0, 0
    a, b = pixels(before), pixels(after)
    if a.shape != b.shape:
        return "size", a.shape[0] * a.shape[1], 255
    diff = numpy.abs(a - b)
    count = int(numpy.count_nonzero(diff.max(axis=2)))
    return ("same pixels" if count == 0 else "differs"), count, int(diff.max())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tolerance", type=int, default=0, help="largest channel difference allowed")
    parser.add_argument("before", type=Path)
    parser.add_argument("after", type=Path)
    args = parser.parse_args()

    names = {p.relative_to(args.before) for p in args.before.rglob("*.png")}
    others = {p.relative_to(args.after) for p in args.after.rglob("*.png")}
    failed = 0
    totals = {"same": 0, "same pixels": 0, "differs": 0, "size": 0}
    for name in sorted(names | others):
        if name not in others or name not in names:
            print(f"{name}: only in {args.before if name in names else args.after}")
            failed += 1
            continue
        verdict, count, largest = compare(args.before / name, args.after / name)
        totals[verdict] += 1
        if verdict in ("differs", "size"):
            print(f"{name}: {count} pixels differ, by up to {largest}")
            failed += largest > args.tolerance
    print(
        f"{len(names & others)} pictures: {totals['same']} byte-identical, {totals['same pixels']} with the same "
        f"pixels, {totals['differs']} differing, {totals['size']} of another size; "
        f"{len(names ^ others)} on one side only"
    )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
