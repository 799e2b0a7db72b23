#!/usr/bin/python3
"""Compares the page's screenshots with the desktop's, picture by picture, under the browser's
own tolerance.

    tools/web/web_shots.py [--diff-dir DIR] DESKTOP PAGE

The page draws with WebGL in headless Chromium (SwiftShader), the desktop with Mesa: both draw
the same frame, but where a scaled sprite's edge falls between texels the two sample it a row or
a column otherwise, and the pixels there come out far apart (up to 160 a channel) in short runs
along the edge. So a pixel counts as differing when a channel is more than 8 away, and the
differing pixels are counted apart by where they lie:
  - on the edge of a drawn shape (in both pictures, its 3x3 neighbourhood spans more than 24 in
    a channel): at most 0.1% of the picture's pixels (153 at 320x480);
  - anywhere else: at most 0.02% (30 at 320x480, 76 at 480x800).
Over every replay at the three sizes the most seen was 83 edge pixels at 320x480 (0.054%) and
36 elsewhere at 480x800 (0.009%, SwipeMe's dimmed board). A sprite missing, moved or drawn in
another colour differs inside its shape, where the desktop's picture has no edge, and in far
more pixels. The desktop's own
reference check (tools/shots/reference_shots.py) is not this one and is not loosened by it.
Prints a line per picture that differs and a summary; the exit status is 0 when none moved.
"""

import argparse
import sys
from pathlib import Path

import numpy

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "shots"))
import shot_diff  # noqa: E402

TOLERANCE = (8, 8, 8, 8)
EDGE_SPAN = 24  # a neighbourhood spanning more than this in a channel lies on an edge
EDGE_SHARE = "0.1%"
ELSEWHERE_SHARE = "0.02%"


def on_edge(a):
    """The mask of the pixels whose 3x3 neighbourhood spans more than EDGE_SPAN in a channel."""
    height, width = a.shape[:2]
    padded = numpy.pad(a, ((1, 1), (1, 1), (0, 0)), mode="edge")
    low, high = a.copy(), a.copy()
    for dy in range(3):
        for dx in range(3):
            near = padded[dy:dy + height, dx:dx + width]
            low, high = numpy.minimum(low, near), numpy.maximum(high, near)
    return (high - low).max(axis=2) > EDGE_SPAN


def compare(a, b):
    """(moved, description) of two decoded pictures; description is None when their pixels are
    the same."""
    if a.shape != b.shape:
        return True, "the size differs"
    if not numpy.any(a != b):
        return False, None
    differing = shot_diff.beyond(a, b, TOLERANCE)
    edges = differing & on_edge(a) & on_edge(b)
    counts = (int(numpy.count_nonzero(edges)), int(numpy.count_nonzero(differing & ~edges)))
    limits = tuple(shot_diff.pixel_limit(share, a.shape[1], a.shape[0]) for share in (EDGE_SHARE, ELSEWHERE_SHARE))
    moved = counts[0] > limits[0] or counts[1] > limits[1]
    text = (f"{counts[0]} pixels differ beyond 8 a channel on shapes' edges (at most {limits[0]} may), "
            f"{counts[1]} elsewhere (at most {limits[1]} may)")
    return moved, text


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--diff-dir", type=Path, help="where to write a picture of each pair that moved")
    parser.add_argument("desktop", type=Path)
    parser.add_argument("page", type=Path)
    args = parser.parse_args()
    names = {p.relative_to(args.desktop) for p in args.desktop.rglob("*.png")}
    others = {p.relative_to(args.page) for p in args.page.rglob("*.png")}
    failed = same = within = 0
    for name in sorted(names ^ others):
        print(f"{name}: only in {args.desktop if name in names else args.page}")
        failed += 1
    for name in sorted(names & others):
        a, b = shot_diff.pixels(args.desktop / name), shot_diff.pixels(args.page / name)
        moved, text = compare(a, b)
        if text is None:
            same += 1
        elif not moved:
            within += 1
        else:
            failed += 1
            print(f"{name}: moved: {text}")
            if args.diff_dir:
                out = args.diff_dir / name
                out.parent.mkdir(parents=True, exist_ok=True)
                shot_diff.difference_picture(a, b, TOLERANCE).save(out)
                print(f"{name}: the difference is shown in {out}")
    print(f"{len(names & others)} pictures: {same} with the same pixels, {within} within the browser's tolerance, "
          f"{failed} moved or on one side only")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
