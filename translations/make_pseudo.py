#!/usr/bin/env python3
"""Writes the test language "pseudo" from the sources of a Qt Linguist file: every text accented and 40 % longer,
so that a test sees at once a text that no translation reaches and a control too small for a longer text.
Placeholders (%1), accelerators (&F), line breaks and markup stay as they are.

usage: make_pseudo.py SOURCE.ts OUTPUT.ts"""
import math
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = dict(zip("aceinousyzACEINOUSYZ", "àçéîñöûšýžÀÇÉÎÑÖÛŠÝŽ"))
KEPT = re.compile(r"(%\d+|&&|&.|<[^>]*>|\n)")


def pseudo(text):
    parts = KEPT.split(text)
    accented = "".join(part if KEPT.fullmatch(part) else "".join(ACCENTED.get(c, c) for c in part) for part in parts)
    return "[" + accented + "~" * max(0, math.ceil(len(text) * 0.4) - 2) + "]"


def main(source, output):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", "pseudo")
    for message in root.iter("message"):
        translation = message.find("translation")
        translation.attrib.clear()
        translation.text = pseudo(message.findtext("source"))
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])
