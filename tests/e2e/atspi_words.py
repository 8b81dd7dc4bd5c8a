#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the running game says, read through its accessibility interface as a screen reader reads
it, for the end-to-end test of its languages. One line a thing asked:

  atspi_words.py menus      the names of the menu bar's menus: "File|Options|Bank|Auto Play|Help"
  atspi_words.py panel      the open question panel's description (its caption and category) and
                            the names of its buttons: "For 5 credits... Category: Space|OK"

Exit status 0 on success, 1 when the thing is not there (after waiting for it), 2 on misuse."""
import sys

import pyatspi

from atspi_client import find, showing, walk


def menus():
    bar = find(lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    if bar is None:
        return None
    return "|".join(item.name for item in bar if item is not None)


def panel():
    # Qt gives a grouping the role of a panel.
    frame = find(lambda n: n.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING) and n.description and showing(n))
    if frame is None:
        return None
    buttons = [n.name for n in walk(frame) if n is not frame and n.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(n)]
    return "|".join([frame.description] + buttons)


def main(arguments):
    asked = {"menus": menus, "panel": panel}
    if len(arguments) != 1 or arguments[0] not in asked:
        print(__doc__, file=sys.stderr)
        return 2
    said = asked[arguments[0]]()
    if said is None:
        return 1
    print(said)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
