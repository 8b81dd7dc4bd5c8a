#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on a translation of the game that is not finished: a message left unfinished, one the
sources no longer have (obsolete or vanished), an empty plural form or none that says the count,
or a translation whose placeholders (%1 ... %9) or keyboard accelerator ("&" before a letter) do
not answer its English text's.

  scripts/translation_check.py [TS...]     the committed translations (translations/*.ts)
  scripts/translation_check.py --lupdate   the same after lupdate has brought in every message the
                                           sources have now (on copies; the tree is left as it is)

Prints each fault with its file, context and English text; exit status 1 when there is one."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parent.parent
PLACEHOLDER = re.compile(r"%L?(?:[1-9]|n)")
# An "&" that marks the next character as the accelerator; "&&" is an ampersand.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)(?=\S)")


def placeholders(text):
    return sorted(m.group(0).replace("%L", "%") for m in PLACEHOLDER.finditer(text or ""))


def accelerators(text):
    return len(ACCELERATOR.findall((text or "").replace("&&", "")))


def faults_of(ts):
    root = ElementTree.parse(ts).getroot()
    language = root.get("language", "?")
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{ts.name}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing"):
                found.append(f"{where}: not translated")
                continue
            if kind in ("obsolete", "vanished"):
                found.append(f"{where}: no longer in the sources ({kind})")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            numerus = message.get("numerus") == "yes"
            wanted = [p for p in placeholders(source) if not (numerus and p == "%n")]
            for form in forms:
                if not form.strip():
                    found.append(f"{where}: an empty translation")
                    continue
                # A plural form may say its count in words ("une question"), so %n is its own.
                given = [p for p in placeholders(form) if not (numerus and p == "%n")]
                if given != wanted:
                    found.append(f"{where}: {form!r} has {given}, the English {wanted}")
                if accelerators(form) != min(accelerators(source), 1):
                    found.append(f"{where}: {form!r} marks {accelerators(form)} accelerators, the English "
                                 f"{accelerators(source)}")
            if numerus and not any("%n" in form or "%Ln" in form for form in forms):
                found.append(f"{where}: no plural form says the count")
    if not found and language == "?":
        found.append(f"{ts.name}: no language")
    return found


def lupdated_copies(files, work):
    copies = []
    for ts in files:
        copy = pathlib.Path(work) / ts.name
        shutil.copy(ts, copy)
        copies.append(copy)
    subprocess.run([str(ROOT / "scripts" / "translations.sh"), "update", *map(str, copies)], check=True,
                   stdout=subprocess.DEVNULL)
    return copies


def main(arguments):
    lupdate = "--lupdate" in arguments
    named = [pathlib.Path(a) for a in arguments if a != "--lupdate"]
    files = named or sorted((ROOT / "translations").glob("*.ts"))
    if not files:
        print("no translations yet")
        return 0
    with tempfile.TemporaryDirectory() as work:
        if lupdate:
            files = lupdated_copies(files, work)
        faults = [fault for ts in files for fault in faults_of(ts)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
