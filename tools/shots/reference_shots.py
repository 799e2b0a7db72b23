#!/usr/bin/python3
"""The replays' reference pictures (replays/reference/<replay>/<shot>.png): checks a replay's
screenshots against them, and updates them.

    tools/shots/reference_shots.py check REPLAY SHOTS [--diff-dir DIR]
    tools/shots/reference_shots.py update SHOTS DIFF_DIR [--accept] [REPLAY/SHOT.png ...]
    tools/shots/reference_shots.py cover SHOTS
    tools/shots/reference_shots.py replays [REPLAY/SHOT.png ...]

`check` compares the references of one replay with its screenshots in SHOTS/<replay>/ under the
tolerance below, reports each picture that moved (how many pixels, by how much, where) and
fails when one did; ctest runs it after each replay that has references. `update` (what
scripts/update-reference-shots.sh runs after playing the replays) compares the references of
every replay found in SHOTS, and the new ones named, with its new screenshots, writes a picture of each change into
DIFF_DIR with a summary, and with --accept stores the changed and the new ones. `cover` fails unless
every scene the replays show (by their traces in SHOTS) at a screen class has a reference
there. `replays` lists the replays that have references (and those of the named new ones).

The references are stored with 6 bits a channel (each value rounded to a multiple of 4: off by
2 at most), which keeps them small; the tolerance includes that rounding.
"""

import argparse
import os
import re
import sys
from pathlib import Path

import numpy
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
import shot_diff  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
# FLORBIN_REFERENCE_DIR names another folder of references (the script's own test uses a copy).
REFERENCE = Path(os.environ.get("FLORBIN_REFERENCE_DIR") or ROOT / "replays" / "reference").resolve()
# A pixel differs when a channel is more than TOLERANCE away; a picture moves when more than
# PIXELS of its pixels differ (15 at 320x480, 38 at 480x800, 102 at 800x1280).
TOLERANCE = (8, 8, 8, 8)
PIXELS = "0.01%"
STEP = 4  # the stored values are multiples of STEP
QUIET = STEP // 2  # the rounding of the stored form, not marked in the pictures of the changes


def stored_form(values):
    """The pixels as a reference keeps them: each channel rounded to a multiple of STEP."""
    rounded = (values.astype(numpy.int16) + STEP // 2) // STEP * STEP
    return numpy.minimum(rounded, 255).astype(numpy.int16)


def store(values, path):
    """Writes pixels (height x width x RGBA) as a reference: RGB when wholly opaque."""
    kept = stored_form(values).astype(numpy.uint8)
    image = Image.fromarray(kept, "RGBA")
    if (kept[:, :, 3] == 255).all():
        image = image.convert("RGB")
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, "PNG", optimize=True)


def references(replay=None):
    """The references (paths relative to REFERENCE), of one replay or of all."""
    folder = REFERENCE / replay if replay else REFERENCE
    return sorted(p.relative_to(REFERENCE) for p in folder.glob("*.png" if replay else "*/*.png"))


def check(replay, shots, diff_dir):
    """Compares one replay's references with its screenshots; 0 when none moved."""
    names = references(replay)
    if not names:
        print(f"reference shots {replay}: there are no references in {REFERENCE / replay}")
        return 1
    if not (shots / replay).is_dir():
        print(f"reference shots {replay}: no screenshots of it in {shots} (is there a replay of that name, and did it run?)")
        return 1
    if diff_dir:
        for old in diff_dir.glob("*.png"):
            old.unlink()
    moved = 0
    for name in names:
        shot = shots / name
        if not shot.exists():
            print(f"reference shots {replay}: {name.name}: the replay wrote no such screenshot into {shot.parent}")
            moved += 1
            continue
        reference, new = shot_diff.pixels(REFERENCE / name), shot_diff.pixels(shot)
        result = shot_diff.compare_pixels(reference, new, TOLERANCE, PIXELS)
        if result.verdict in ("moved", "size"):
            moved += 1
            print(f"reference shots {replay}: {name.name} moved: {result.describe()}")
            if diff_dir:
                out = diff_dir / name.name
                out.parent.mkdir(parents=True, exist_ok=True)
                shot_diff.difference_picture(reference, new, TOLERANCE, QUIET).save(out)
                print(f"reference shots {replay}: {name.name}: reference, new and difference side by side in {out}")
    if moved:
        print(
            f"reference shots {replay}: {moved} of {len(names)} moved beyond the tolerance (a channel off by more "
            f"than {TOLERANCE[0]} in more than {PIXELS} of the pixels); if the change is meant, "
            f"scripts/update-reference-shots.sh {replay} shows it and --accept takes it"
        )
        return 1
    print(f"reference shots {replay}: {len(names)} picture(s) within the tolerance")
    return 0


def update(shots, diff_dir, accept, added):
    """Compares the references of the replays played into `shots`, and the added ones, with the new
    screenshots; stores them if asked."""
    played = {p.name for p in shots.iterdir() if p.is_dir()}
    names = sorted({n for n in references() if n.parts[0] in played} | {Path(a) for a in added})
    lines = []
    counts = {"unchanged": 0, "within": 0, "moved": 0, "new": 0, "gone": 0}
    for name in names:
        shot = shots / name
        if not shot.exists():
            counts["gone"] += 1
            lines.append(f"gone       {name}: the replay takes no such screenshot (git rm the reference if it is meant)")
            continue
        new = shot_diff.pixels(shot)
        if not (REFERENCE / name).exists():
            kind, note = "new", "no reference yet"
            reference = numpy.zeros_like(new)
        else:
            reference = shot_diff.pixels(REFERENCE / name)
            if reference.shape == new.shape and (stored_form(new) == reference).all():
                counts["unchanged"] += 1
                continue
            result = shot_diff.compare_pixels(reference, new, TOLERANCE, PIXELS)
            kind = "moved" if result.verdict in ("moved", "size") else "within"
            note = result.describe()
        counts[kind] += 1
        picture = diff_dir / name
        picture.parent.mkdir(parents=True, exist_ok=True)
        (shot_diff.difference_picture(reference, new, TOLERANCE, QUIET) if kind != "new" else Image.open(shot)).save(picture)
        lines.append(f"{kind:10} {name}: {note}; see {picture}")
        if accept:
            store(new, REFERENCE / name)
    summary = (
        f"{len(names)} reference(s): {counts['unchanged']} unchanged, {counts['within']} changed within the "
        f"tolerance, {counts['moved']} moved beyond it, {counts['new']} new, {counts['gone']} without a screenshot"
    )
    changed = counts["within"] + counts["moved"] + counts["new"]
    if accept:
        summary += f"; {changed} stored into {REFERENCE}/"
    elif changed:
        summary += "; nothing stored (look at each picture, then run again with --accept)"
    lines.append(summary)
    diff_dir.mkdir(parents=True, exist_ok=True)
    (diff_dir / "summary.txt").write_text("\n".join(lines) + "\n")
    print("\n".join(lines))
    return 1 if counts["gone"] else 0


def screen_class(height):
    """The art folder the game picks for a frame height (the tests are strict: 800 is medium)."""
    return "800x1280" if height > 800 else "480x800" if height > 480 else "320x480"


def shown_scenes(replays, shots):
    """{(scene, screen class): [REPLAY/SHOT.png, ...]} of every screenshot the replays take, each
    given to the scene the run's trace last named at or before it."""
    shown = {}
    for replay in sorted(replays.rglob("*.replay")):
        name = replay.stem
        text = replay.read_text()
        size = re.search(r"^#\s*size:\s*(\d+)x(\d+)", text, re.M)
        kind = screen_class(int(size.group(2)) if size else 800)
        trace = shots / name / "trace.txt"
        scenes = []
        for line in trace.read_text().splitlines() if trace.exists() else []:
            time, _, event = line.partition(" ")
            if event.startswith("scene "):
                scenes.append((float(time), event.split()[1]))
        for line in text.splitlines():
            words = line.split()
            if len(words) >= 3 and not words[0].startswith("#") and words[1] == "shot":
                before = [scene for time, scene in scenes if time <= float(words[0])]
                if before:
                    shown.setdefault((before[-1], kind), []).append(f"{name}/{words[2]}")
    return shown


def cover(shots):
    """Fails unless every scene the replays show at a screen class has a reference there."""
    referenced = {str(p) for p in references()}
    missing = 0
    shown = shown_scenes(ROOT / "replays", shots)
    for (scene, kind), pictures in sorted(shown.items()):
        if not referenced.intersection(pictures):
            missing += 1
            print(
                f"reference shots: {scene} at {kind} has no reference picture; add one of the screenshots that show it "
                f"with scripts/update-reference-shots.sh --accept REPLAY/SHOT.png (for example {pictures[0]})"
            )
    print(f"reference shots: {len(shown) - missing} of {len(shown)} scenes and screen classes the replays show have references")
    return 1 if missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    one = commands.add_parser("check", help="compare one replay's screenshots with its references")
    one.add_argument("replay")
    one.add_argument("shots", type=Path, help="the folder holding <replay>/<shot>.png")
    one.add_argument("--diff-dir", type=Path, help="where to write a picture of each moved reference")
    every = commands.add_parser("update", help="compare every reference with new screenshots; store them if asked")
    every.add_argument("shots", type=Path)
    every.add_argument("diff_dir", type=Path)
    every.add_argument("--accept", action="store_true", help="store the changed and the new references")
    every.add_argument("added", nargs="*", help="new references to make, as REPLAY/SHOT.png")
    covering = commands.add_parser("cover", help="check that every scene shown at a screen class has a reference")
    covering.add_argument("shots", type=Path, help="the folder the replays wrote their screenshots and traces into")
    listing = commands.add_parser("replays", help="list the replays that have references")
    listing.add_argument("added", nargs="*")
    args = parser.parse_args()

    if args.command == "check":
        return check(args.replay, args.shots, args.diff_dir)
    if args.command == "cover":
        return cover(args.shots)
    if args.command == "update":
        for added in args.added:
            if len(Path(added).parts) != 2 or not added.endswith(".png"):
                parser.error(f"a new reference is named REPLAY/SHOT.png, not {added}")
        return update(args.shots, args.diff_dir, args.accept, args.added)
    for replay in sorted({p.parts[0] for p in references()} | {Path(a).parts[0] for a in args.added}):
        print(replay)
    return 0


if __name__ == "__main__":
    sys.exit(main())
