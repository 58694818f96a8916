#!/usr/bin/env python3
"""Turns the page's translation files, translations/page_CODE.ts (Qt Linguist, context "Page"), into the table
the page looks its texts up in: one JSON object, language code -> designed text -> translated text.
Unfinished or empty translations are left out, so the page shows the designed text there.
Usage: web/page_texts.py TRANSLATIONS-FOLDER OUTPUT.json"""

import json
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def page_texts(ts_file):
    texts = {}
    for context in ElementTree.parse(ts_file).getroot().iter('context'):
        if context.findtext('name') != 'Page':
            continue
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
                continue
            if translation.text:
                texts[message.findtext('source')] = translation.text
    return texts


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, output = Path(sys.argv[1]), Path(sys.argv[2])
    table = {ts.stem.removeprefix('page_'): page_texts(ts) for ts in sorted(folder.glob('page_*.ts'))}
    output.write_text(json.dumps(table, ensure_ascii=False, indent=0, sort_keys=True) + '\n', encoding='utf-8')


if __name__ == '__main__':
    main()
