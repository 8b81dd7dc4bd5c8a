#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a file of src/ or tools/ includes a header of a layer it may not reach, or when the
layer picture of docs/ARCHITECTURE.md is not the one the table draws. The layers are those of
src/layers.txt, checked over the #include lines, so a header-only dependency that runs the wrong
way is caught as well as one that links (cmake/Layers.cmake checks the links against the same
table).

  scripts/layer_check.py            (prints each fault; exit status 1 when there is one)
  scripts/layer_check.py --picture  (prints the picture docs/ARCHITECTURE.md shows)"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "src" / "layers.txt"
DOC = ROOT / "docs" / "ARCHITECTURE.md"
# The line of docs/ARCHITECTURE.md just before the fenced picture.
PICTURE_MARK = "<!-- The layers, as scripts/layer_check.py --picture draws them from src/layers.txt. -->"
TOOLS = "tools"
KINDS = ("core", "qt")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


class Layers:
    """The table of src/layers.txt: each layer's kind and the layers it stands on, in its order."""

    def __init__(self, text):
        self.kind = {}
        self.on = {}
        self.faults = []
        for number, line in enumerate(text.splitlines(), 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            self.read_row(f"src/layers.txt:{number}", words)
        self.reach = {}
        for layer in self.on:
            self.reach[layer] = set(self.on[layer]).union(*(self.reach[below] for below in self.on[layer]))

    def read_row(self, where, words):
        layer, kind, on = words[0], words[1] if len(words) > 1 else "", words[2:]
        if layer in self.kind:
            self.faults.append(f"{where}: {layer} is listed twice")
        if kind not in KINDS:
            self.faults.append(f"{where}: {layer} is neither core nor qt")
        if layer != TOOLS and not (ROOT / "src" / layer).is_dir():
            self.faults.append(f"{where}: src/{layer} is not a folder")
        for below in on:
            # A layer stands only on rows above it, so the table has no cycle.
            if below not in self.kind:
                self.faults.append(f"{where}: {layer} stands on {below}, which is not a layer listed above it")
            elif kind == "core" and self.kind[below] != "core":
                self.faults.append(f"{where}: the Qt-free {layer} stands on {below}, which uses Qt")
        self.kind[layer] = kind
        self.on[layer] = [below for below in on if below in self.kind and below != layer]

    def layer_of(self, path):
        """The layer a path under src/ belongs to ("app/window/main_window.h" -> "app/window")."""
        for layer in sorted(self.kind, key=len, reverse=True):
            if layer != TOOLS and path.startswith(layer + "/"):
                return layer
        return None

    def floor(self, layer):
        return 1 + max((self.floor(below) for below in self.on[layer]), default=-1)

    def picture(self):
        """The layers floor by floor from the top, each with what it stands on; ° marks Qt-free."""
        width = max(len(layer) for layer in self.kind) + len("/*") + len(" °")
        lines = []
        last = None
        for layer in sorted(self.kind, key=lambda name: (-self.floor(name), list(self.kind).index(name))):
            floor = self.floor(layer)
            label = (layer + "/*" if layer == TOOLS else layer) + (" °" if self.kind[layer] == "core" else "")
            head = f"floor {floor}" if floor != last else ""
            arrow = "──► " + ", ".join(self.on[layer]) if self.on[layer] else ""
            lines.append(f"{head:<9}{label:<{width}}  {arrow}".rstrip())
            last = floor
        lines.append("° Qt-free: links no Qt, so a Qt include in it fails to compile")
        return "\n".join(lines) + "\n"


def check_includes(layers, path, own, reach):
    wrong = []
    text = path.read_text(encoding="utf-8", errors="replace")
    for header in INCLUDE.findall(text):
        target = layers.layer_of(header)
        if target is None:
            # A header beside the file itself (a tool's own), never one of another folder.
            if not (path.parent / header).is_file():
                wrong.append(f"{path.relative_to(ROOT)}: includes \"{header}\", which is not a header of src/ or beside it")
        elif target != own and target not in reach:
            wrong.append(f"{path.relative_to(ROOT)}: {own or 'tool'} includes {target} (\"{header}\")")
    return wrong


def sources(folder):
    return sorted(path for path in folder.rglob("*") if path.suffix in (".h", ".cpp"))


def check_picture(layers):
    lines = DOC.read_text(encoding="utf-8").splitlines()
    if PICTURE_MARK not in lines:
        return [f"docs/ARCHITECTURE.md: no line \"{PICTURE_MARK}\" before the layer picture"]
    start = lines.index(PICTURE_MARK) + 2
    end = next((i for i in range(start, len(lines)) if lines[i].startswith("```")), len(lines))
    if "\n".join(lines[start:end]) + "\n" != layers.picture():
        return ["docs/ARCHITECTURE.md: the layer picture is not src/layers.txt's; scripts/layer_check.py --picture "
                "prints the one to paste"]
    return []


def main():
    layers = Layers(TABLE.read_text(encoding="utf-8"))
    if sys.argv[1:] == ["--picture"]:
        print(layers.picture(), end="")
        return 0
    wrong = list(layers.faults)
    for path in sources(ROOT / "src"):
        own = layers.layer_of(str(path.relative_to(ROOT / "src")))
        if own is None:
            wrong.append(f"{path.relative_to(ROOT)}: in no layer of src/layers.txt")
            continue
        wrong += check_includes(layers, path, own, layers.reach[own])
    for path in sources(ROOT / "tools"):
        wrong += check_includes(layers, path, None, layers.reach[TOOLS])
    wrong += check_picture(layers)
    for line in wrong:
        print(line, file=sys.stderr)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
