#!/usr/bin/python3
"""Checks that every translation of a .po keeps the named places of its message ("{folder}"):
the same names, each as often, so that the game can fill them in.

    po/check_places.py LANG.po...
"""

import re
import sys

PLACE = re.compile(r"\{[a-z]+\}")
FIELD = re.compile(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?) "(.*)"$')


def messages(path):
    """(message, [translations]) of every entry of the file."""
    entry, field = {}, None
    for line in open(path, encoding="utf-8").read().splitlines() + [""]:
        match = FIELD.match(line)
        if match:
            field = match.group(1)
            entry[field] = match.group(2)
        elif line.startswith('"') and field:
            entry[field] += line[1:-1]
        elif not line.strip():
            if entry.get("msgid"):
                yield entry["msgid"], [v for k, v in entry.items() if k.startswith("msgstr")]
            entry, field = {}, None


def main():
    failed = 0
    for path in sys.argv[1:]:
        for message, translations in messages(path):
            wanted = sorted(PLACE.findall(message))
            for text in translations:
                if sorted(PLACE.findall(text)) != wanted:
                    print(f"{path}: the translation of \"{message}\" does not keep its places {wanted}: \"{text}\"")
                    failed = 1
    return failed


if __name__ == "__main__":
    sys.exit(main())
