#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails on a translation of the game that is not finished: a message left unfinished, one the
sources no longer have (obsolete or vanished), an empty plural form or none that says the count,
or a translation whose placeholders (%1 ... %9) or keyboard accelerator ("&" before a letter) do
not answer its English text's; and a language whose words are missing from the desktop entry or
the metainfo (data/desktop: the generic name, comment and keywords; the summary and every
paragraph of the description).

  scripts/translation_check.py [TS...]     the committed translations (translations/*.ts)
  scripts/translation_check.py --lupdate   the same after lupdate has brought in every message the
                                           sources have now (on copies; the tree is left as it is)
  --desktop DIR                            the desktop entry and metainfo of DIR, not data/desktop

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
# An "&" that marks the next letter or digit (or the placeholder that gives it) as the accelerator;
# "&&" is an ampersand, and so is an "&" before a space or a quotation mark.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)(?=[^\W_]|%)")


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
                # A caption marks one key; a message that writes "&" itself ("&amp;") marks as many
                # as its English does.
                if accelerators(form) != accelerators(source):
                    found.append(f"{where}: {form!r} marks {accelerators(form)} accelerators, the English "
                                 f"{accelerators(source)}")
            if numerus and not any("%n" in form or "%Ln" in form for form in forms):
                found.append(f"{where}: no plural form says the count")
    if not found and language == "?":
        found.append(f"{ts.name}: no language")
    return found


DESKTOP_KEYS = ("GenericName", "Comment", "Keywords")


def desktop_faults(directory, languages):
    """What the desktop entry and the metainfo lack for each language."""
    found = []
    entry = directory / "brainspin.desktop.in"
    values = {}
    for line in entry.read_text(encoding="utf-8").splitlines():
        key, equals, value = line.partition("=")
        if equals and not line.startswith("#"):
            values[key.strip()] = value
    metainfo = directory / "brainspin.metainfo.xml.in"
    component = ElementTree.parse(metainfo).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    description = list(component.find("description"))
    english_paragraphs = [p for p in description if p.tag == "p" and p.get(lang) is None]
    for language in languages:
        for key in DESKTOP_KEYS:
            value = values.get(f"{key}[{language}]", "").strip()
            if not value:
                found.append(f"{entry.name}: no {key}[{language}]")
            elif key == "Keywords" and not value.endswith(";"):
                found.append(f"{entry.name}: Keywords[{language}] does not end with \";\"")
        summaries = [s for s in component.findall("summary") if s.get(lang) == language]
        if not summaries or not (summaries[0].text or "").strip():
            found.append(f"{metainfo.name}: no summary in {language}")
        paragraphs = [p for p in description if p.tag == "p" and p.get(lang) == language]
        if len(paragraphs) != len(english_paragraphs):
            found.append(f"{metainfo.name}: the description in {language} has {len(paragraphs)} of the "
                         f"{len(english_paragraphs)} paragraphs")
    return found


def lupdated_copies(files, work):
    copies = []
    for ts in files:
        copy = pathlib.Path(work) / ts.name
        shutil.copy(ts, copy)
        copies.append(copy)
    subprocess.run([str(ROOT / "scripts" / "translations.sh"), "update", "--keep-gone", *map(str, copies)], check=True,
                   stdout=subprocess.DEVNULL)
    return copies


def main(arguments):
    arguments = list(arguments)
    lupdate = "--lupdate" in arguments
    if lupdate:
        arguments.remove("--lupdate")
    desktop = ROOT / "data" / "desktop"
    if "--desktop" in arguments:
        at = arguments.index("--desktop")
        desktop = pathlib.Path(arguments[at + 1])
        del arguments[at:at + 2]
    files = [pathlib.Path(a) for a in arguments] or sorted((ROOT / "translations").glob("*.ts"))
    if not files:
        print("no translations yet")
        return 0
    languages = [ElementTree.parse(ts).getroot().get("language") for ts in files]
    with tempfile.TemporaryDirectory() as work:
        if lupdate:
            files = lupdated_copies(files, work)
        faults = [fault for ts in files for fault in faults_of(ts)]
    faults += desktop_faults(desktop, [language for language in languages if language])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
