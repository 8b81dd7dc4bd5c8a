#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file of src/ or tools/ includes a header of a layer it may not reach: the layers of
docs/ARCHITECTURE.md, checked over the #include lines, so a header-only dependency that runs the
wrong way is caught as well as one that links.

  scripts/layer_check.py      (prints each wrong include; exit status 1 when there is one)"""
import pathlib
import re
import sys

# What each layer of src/ may include besides itself. Nothing includes upward.
LAYERS = {
    "state": set(),
    "engine": {"state"},
    "persist": {"state"},
    "trivia": {"persist", "state"},
    "quiz": {"trivia", "persist", "state"},
    "platform": {"state"},
    "audio": {"platform", "state"},
    "render": {"engine", "platform", "state"},
    "app/round": {"trivia", "platform", "state"},
    "app/dialogs": {"engine", "persist", "quiz", "trivia", "platform", "state"},
    "app/window": {"app/dialogs", "app/round", "audio", "engine", "persist", "platform", "quiz", "render", "state",
                   "trivia"},
}
# The tools stand on the game's layers below the program itself, and on nothing of each other.
TOOL_REACH = {"state", "engine", "persist", "quiz", "trivia", "platform", "audio", "render"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
ROOT = pathlib.Path(__file__).resolve().parent.parent


def layer_of(header):
    """The layer a header of src/ belongs to ("app/window/main_window.h" -> "app/window")."""
    for layer in sorted(LAYERS, key=len, reverse=True):
        if header.startswith(layer + "/"):
            return layer
    return None


def check(path, own, reach):
    wrong = []
    text = path.read_text(encoding="utf-8", errors="replace")
    for header in INCLUDE.findall(text):
        target = layer_of(header)
        if target is None:
            # A header beside the file itself (a tool's own), never one of another folder.
            if not (path.parent / header).is_file():
                wrong.append(f"{path.relative_to(ROOT)}: includes \"{header}\", which is not a header of src/ or beside it")
        elif target != own and target not in reach:
            wrong.append(f"{path.relative_to(ROOT)}: {own or 'tool'} includes {target} (\"{header}\")")
    return wrong


def main():
    wrong = []
    for path in sorted((ROOT / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = layer_of(str(path.relative_to(ROOT / "src")))
        if own is None:
            wrong.append(f"{path.relative_to(ROOT)}: in no layer")
            continue
        wrong += check(path, own, LAYERS[own])
    for path in sorted((ROOT / "tools").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            wrong += check(path, None, TOOL_REACH)
    for line in wrong:
        print(line, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
