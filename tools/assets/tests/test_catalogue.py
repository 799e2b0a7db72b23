#!/usr/bin/python3
"""Every resource path the game's code names is in the catalogue, and the catalogue holds
only paths the generators know how to make."""
import os
import re

from common import Checks, arguments, catalog

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
RESOURCE = re.compile(r"^[A-Za-z0-9_ ./%-]+\.(png|jpg|mp3|ttf)$")
FORMAT = re.compile(r"%(0?)(\d*)d")


def code_literals(source_root):
    """(file, literal) for every string literal in the game's C++ sources (the runtime in
    src/engine and the desktop shell with its own drawn demo are not the game)."""
    src = os.path.join(source_root, "src")
    bases = [d for d in sorted(os.listdir(src)) if d not in ("engine", "desktop")] if os.path.isdir(src) else []
    for base in ("src/" + b for b in bases):
        for dirpath, _, files in os.walk(os.path.join(source_root, base)):
            for name in files:
                if name.endswith((".cpp", ".h", ".hpp", ".cc")):
                    path = os.path.join(dirpath, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        text = f.read()
                    text = re.sub(r"//[^\n]*", "", text)
                    for m in LITERAL.finditer(text):
                        yield os.path.relpath(path, source_root), m.group(1)


def family_regex(literal):
    """A printf family like "mouth/mouth_cry%02d.png" as a pattern over file names."""
    out, pos = "", 0
    for m in FORMAT.finditer(literal):
        out += re.escape(literal[pos:m.start()])
        width = int(m.group(2) or 0)
        out += r"(\d{%d,})" % width if m.group(1) else r"([1-9]\d*|0)"
        pos = m.end()
    return re.compile(r"(?:^|/)" + out + re.escape(literal[pos:]) + r"\Z")


def main():
    args = arguments()
    c = Checks("assets_catalogue")
    manifest = catalog.read_manifest()
    entries = set(manifest)
    c.check(len(entries) == len(manifest), "the manifest lists a path twice")
    for path in manifest:
        known = path.endswith((".mp3", ".ttf")) or catalog.is_picture(path)
        c.check(known, "unknown kind of file: " + path)
        if catalog.is_picture(path):
            try:
                catalog.reference_size(path)
                ok = True
            except KeyError:
                ok = False
            c.check(ok, "no picture size for " + path)
    seen = 0
    for where, lit in code_literals(args.source):
        if "/" not in lit or lit.startswith("/") or not RESOURCE.match(lit):
            continue
        seen += 1
        if "%" in lit:
            rx = family_regex(lit)
            members = [p for p in entries if rx.search(p)]
            c.check(bool(members), "%s: the family %s names no file of the catalogue" % (where, lit))
        else:
            ok = lit in entries or any(p.endswith("/" + lit) for p in entries)
            c.check(ok, "%s: %s is not in the catalogue" % (where, lit))
    c.check(seen > 0 or not os.path.isdir(os.path.join(args.source, "src")),
            "no resource path found in the game's sources")
    print("resource paths named in the code: %d" % seen)
    c.finish()


if __name__ == "__main__":
    main()
