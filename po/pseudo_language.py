#!/usr/bin/python3
"""Writes the test language's catalogue from the template: every text in brackets, its letters
accented and each of its lines lengthened by 40 %, so that a test shows both that a drawn text
came through the catalogue (it is bracketed) and that its box takes longer translations.

    po/pseudo_language.py TEMPLATE.pot OUTPUT.po

Format directives (%d, %s, %.1f, %1$s), named places ({folder}) and line breaks are kept as
they are.
"""

import math
import re
import sys

ACCENTED = dict(zip("aeiouycnAEIOUYCN", "áéíóúýçñÁÉÍÓÚÝÇÑ"))
FILLER = "àéîõüç"
DIRECTIVE = re.compile(r"%(?:\d+\$)?[-+ 0#]*\d*(?:\.\d+)?[a-zA-Z%]|\{[a-z]+\}")


def unquote(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def entries(template):
    """(context, message, plural) of every message of the template but its header."""
    current, field = {}, None
    for line in open(template, encoding="utf-8").read().splitlines() + [""]:
        line = line.strip()
        if not line or line.startswith("#"):
            if "msgid" in current and current["msgid"]:
                yield current.get("msgctxt"), current["msgid"], current.get("msgid_plural")
            if not line:
                current, field = {}, None
            continue
        match = re.match(r"(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?) (\".*\")$", line)
        if match:
            field = match.group(1)
            current[field] = unquote(match.group(2)[1:-1])
        elif line.startswith('"') and field:
            current[field] += unquote(line[1:-1])


def pseudo_line(line):
    out, pos = [], 0
    for match in DIRECTIVE.finditer(line):
        out.append("".join(ACCENTED.get(c, c) for c in line[pos : match.start()]))
        out.append(match.group(0))
        pos = match.end()
    out.append("".join(ACCENTED.get(c, c) for c in line[pos:]))
    text = "".join(out)
    extra = math.ceil(0.4 * len(line.strip()))
    filler = "".join(FILLER[i % len(FILLER)] for i in range(extra))
    if not filler:
        return text
    trailing = len(text) - len(text.rstrip())
    core, spaces = text[: len(text) - trailing], text[len(text) - trailing :]
    return core + (" " if extra > 3 and core else "") + filler + spaces


def pseudo(text):
    return "[" + "\n".join(pseudo_line(line) for line in text.split("\n")) + "]"


def main():
    template, output = sys.argv[1], sys.argv[2]
    with open(output, "w", encoding="utf-8") as out:
        out.write('msgid ""\nmsgstr ""\n"Project-Id-Version: florbin\\n"\n"PO-Revision-Date: 2027-01-01 00:00+0000\\n"\n')
        out.write('"Last-Translator: po/pseudo_language.py\\n"\n"Language-Team: none\\n"\n')
        out.write('"Language: qps\\n"\n"MIME-Version: 1.0\\n"\n')
        out.write('"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n')
        out.write('"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n')
        for context, message, plural in entries(template):
            out.write("\n")
            if context is not None:
                out.write("msgctxt " + quote(context) + "\n")
            out.write("msgid " + quote(message) + "\n")
            if plural is None:
                out.write("msgstr " + quote(pseudo(message)) + "\n")
            else:
                out.write("msgid_plural " + quote(plural) + "\n")
                out.write("msgstr[0] " + quote(pseudo(message)) + "\n")
                out.write("msgstr[1] " + quote(pseudo(plural)) + "\n")


if __name__ == "__main__":
    main()
