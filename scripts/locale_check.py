#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file of src/ or tools/ converts numbers or letter case through the C library's
locale: Qt sets that locale from the environment, so under de_DE printf("%.2f") writes "1,50",
strtod stops at a ".", and under tr_TR toupper('i') is not 'I'. Files take numbers through
state/files/classic_number.h, names and keywords through state/files/ascii.h; what the player reads goes
through QLocale.

A program that never sets a locale (a build tool printing its report) may keep a printf of a
floating-point number: the call, or the line above it, then says so with the comment "locale: C".

  scripts/locale_check.py      (prints each such use; exit status 1 when there is one)"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

READS = re.compile(r"\b(?:std::)?(strtod|strtof|strtold|atof|stod|stof|stold|sscanf|scanf)\s*\(")
CASES = re.compile(r"\b(?:std::)?(toupper|tolower|isalpha|isdigit|isalnum|isupper|islower|isspace|isxdigit|"
                   r"ispunct|isprint|isgraph|iscntrl)\s*\(")
PRINTS = re.compile(r"\b(?:std::)?(?:s|sn|f|v|vs|vsn|vf)?printf\s*\(")
FLOATING = re.compile(r"%[-+ #0]*(?:\d+|\*)?(?:\.(?:\d+|\*))?(?:L)?[fFeEgGaA]")
LITERAL = re.compile(r'"(?:[^"\\]|\\.)*"')
COMMENT = re.compile(r"//.*$")
EXEMPT = "locale: C"


def statement_from(text, start):
    """The text of the call that starts at `start`, up to its closing ";"."""
    end = text.find(";", start)
    return text[start:end if end >= 0 else len(text)]


def problems(path):
    text = path.read_text(encoding="utf-8")
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        code = COMMENT.sub("", line)
        code = LITERAL.sub('""', code)
        if m := READS.search(code):
            found.append((number, f"{m.group(1)} reads numbers in the process locale"))
        if m := CASES.search(code):
            found.append((number, f"{m.group(1)} follows the process locale's letter case"))
    for m in PRINTS.finditer(text):
        call = statement_from(text, m.start())
        number = text.count("\n", 0, m.start()) + 1
        lines = text.splitlines()
        if EXEMPT in call or (number >= 2 and EXEMPT in lines[number - 2]):
            continue
        if any(FLOATING.search(literal) for literal in LITERAL.findall(call)):
            found.append((number, "a printf of a floating-point number writes in the process locale"))
    return found


def main():
    failures = 0
    for folder in ("src", "tools"):
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for number, why in problems(path):
                print(f"{path.relative_to(ROOT)}:{number}: {why}")
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
