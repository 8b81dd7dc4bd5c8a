#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a window of Brainspin shows as text, read through the accessibility bus as a screen
reader reads it, for the end-to-end tests that check the words of a question:

  dialog_text.py TITLE     the texts of the showing window titled TITLE, one a line, in the order
                           of the window's tree (its labels, the items of its lists and any
                           other text it holds)

Exit status 0 when the window was there (waiting for it a while), 1 when it was not."""
import sys
import time

import pyatspi

APPLICATION = "Brainspin"
WAIT_SECONDS = 10


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def window(title):
    end = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != APPLICATION:
                continue
            for child in app:
                if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
                    return child
        time.sleep(0.05)
    return None


def texts(node):
    for n in walk(node):
        if n.getRole() == pyatspi.ROLE_LIST_ITEM:
            yield n.name
            continue
        if n.getRole() not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_STATIC):
            continue
        try:
            text = n.queryText()
            yield text.getText(0, text.characterCount)
        except NotImplementedError:
            yield n.name


def main(arguments):
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    found = window(arguments[0])
    if found is None:
        return 1
    for text in texts(found):
        print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
