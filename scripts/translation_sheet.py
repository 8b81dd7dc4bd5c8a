#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints a translation as a sheet for its reader: each message's context, the note for the
translator, the English and the translation (each plural form on a line of its own, with the
counts it is for), numbered so that a reading can name them. Messages the sources no longer have
are left out.

  scripts/translation_sheet.py translations/brainspin_de.ts"""
import sys
import xml.etree.ElementTree as ElementTree


# The counts each plural form is for, by the rules of Qt Linguist.
FORMS = {
    "fr": ["0 or 1", "2 or more"],
    "pt_BR": ["0 or 1", "2 or more"],
    "pl": ["1", "2-4, 22-24, 32-34 ... (not 12-14)", "0, 5-21, 25-31 ..."],
}


def shown(text):
    return (text or "").replace("\n", "\\n")


def main(arguments):
    if len(arguments) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    root = ElementTree.parse(arguments[0]).getroot()
    print(f"{arguments[0]}: language {root.get('language')}")
    number = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            number += 1
            print()
            print(f"#{number} {name}")
            comment = message.findtext("extracomment")
            if comment:
                print(f"  note:    {shown(comment)}")
            print(f"  English: {shown(message.findtext('source'))}")
            forms = list(translation.iter("numerusform")) if message.get("numerus") == "yes" else []
            if forms:
                counts = FORMS.get(root.get("language"), ["1", "any other"])
                for index, form in enumerate(forms):
                    print(f"  n = {counts[index] if index < len(counts) else '?'}: {shown(form.text)}")
            else:
                print(f"  {root.get('language')}:{' ' * max(1, 8 - len(root.get('language')))}{shown(translation.text)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
