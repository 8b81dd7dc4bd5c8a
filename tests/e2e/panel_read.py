#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Brainspin's open question through its accessibility interface, as a screen reader does,
and checks it against the question in the bank:

  panel_read.py QUESTION RIGHT WRONG...
  panel_read.py --verdict     prints the verdict of the answered question ("You won 5 credits!")
  panel_read.py --closed      waits until no question is open

The panel must be named by its category, stake and the whole QUESTION (in that order, as a screen
reader speaks it), hold the QUESTION as its first part and offer one button for each answer, named by it,
and the panel and every button must lie inside the game's window on the screen. Prints the row
(from 1, top to bottom) of the RIGHT answer, the key that chooses it. Waits a while for the panel
to open. Exit status 0 when everything holds; 1 otherwise, each fault printed."""
import sys
import time

import pyatspi

import atspi_client as game

WAIT_SECONDS = 20


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def shown_panel():
    window = game.main_window()
    if window is not None:
        for node in game.walk(window):
            # The panel is a group (Qt's Grouping, a panel on the bus) of the buttons that can be used.
            if node.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING) and game.showing(node) and node.childCount > 0:
                return window, node
    return window, None


def open_panel(judged=False):
    end = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < end:
        window, panel = shown_panel()
        if panel is not None and (not judged or any(child.name == "OK" for child in panel if child is not None)):
            return window, panel
        time.sleep(0.1)
    return None, None


def main(arguments):
    if arguments == ["--verdict"]:
        _, panel = open_panel(judged=True)
        if panel is None:
            return 1
        print(panel.description)
        return 0
    if arguments == ["--closed"]:
        end = time.monotonic() + WAIT_SECONDS
        while shown_panel()[1] is not None:
            if time.monotonic() > end:
                return 1
            time.sleep(0.1)
        return 0
    if len(arguments) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    question, answers = arguments[0], arguments[1:]
    window, panel = open_panel()
    if panel is None:
        print("FAIL: no question panel opened", file=sys.stderr)
        return 1
    faults = []
    if not panel.name.endswith(" " + question) or not panel.name.startswith(panel.description.split(" Category: ")[-1]):
        faults.append("the panel reads %r, not its category, its stake and the question %r" % (panel.name, question))
    first = panel[0] if panel.childCount > 0 else None
    if first is None or first.getRole() != pyatspi.ROLE_LABEL or first.name != question:
        faults.append("the panel's first part is not the question %r" % question)
    shown = [child for child in panel if child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    names = [button.name for button in shown]
    if sorted(names) != sorted(answers):
        faults.append("the buttons read %r, not the answers %r" % (names, answers))
    frame = extents(window)
    if not inside(extents(panel), frame):
        faults.append("the panel %r is not inside the window %r" % (extents(panel), frame))
    for button in shown:
        if not inside(extents(button), frame):
            faults.append("the button %r at %r is not inside the window %r" % (button.name, extents(button), frame))
    rows = sorted(shown, key=lambda button: extents(button)[1])
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    if faults or answers[0] not in names:
        return 1
    print([button.name for button in rows].index(answers[0]) + 1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
