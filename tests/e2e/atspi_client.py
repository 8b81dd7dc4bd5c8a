#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Brainspin through its accessibility interface, as a screen reader's user does, for the
end-to-end tests where no keyboard can be faked (Wayland). One command a call:

  atspi_client.py wait              waits until the game's main window is on the bus
  atspi_client.py press NAME        presses the button NAME that is showing ("Bet", "Spin", "OK",
                                    or "Answer 2" for the question's second answer, whatever it says)
  atspi_client.py showing NAME      succeeds when such a button is showing
  atspi_client.py menu ITEM...      chooses a menu item by its path ("Options" "Sound" "Off")
  atspi_client.py dialog TITLE NAME presses the button NAME of the program's window TITLE ("About
                                    Brainspin" "OK"), waiting for the window
  atspi_client.py value NAME        prints the value of the readout NAME ("Credits", "Wager"), as its
                                    text gives it after the name ("Credits: 500.00")

Exit status 0 on success, 1 when the thing is not there (after waiting for it), 2 on misuse."""
import sys
import time

import pyatspi

APPLICATION = "Brainspin"
WAIT_SECONDS = 10


def main_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != APPLICATION:
            continue
        for child in app:
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.name.startswith("Brainspin: "):
                return child
    return None


def top_level(title):
    """The program's window titled `title`, waiting for it a while."""
    end = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APPLICATION:
                for child in app:
                    if child is not None and child.name == title:
                        return child
        time.sleep(0.05)
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def named(node, name):
    # An answer button is named by its answer; its description says which answer it is.
    return node.name == name or node.description.startswith(name + ";")


def find(predicate):
    """The first node under the main window that satisfies `predicate`, waiting for it a while."""
    end = time.monotonic() + WAIT_SECONDS
    while True:
        window = main_window()
        if window is not None:
            for node in walk(window):
                if predicate(node):
                    return node
        if time.monotonic() > end:
            return None
        time.sleep(0.05)


def button(name):
    return find(lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and named(n, name) and showing(n))


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "toggle"):
            return action.doAction(i)
    return action.doAction(0)


def menu_item(path):
    bar = find(lambda n: n.getRole() == pyatspi.ROLE_MENU_BAR)
    node = bar
    for name in path:
        if node is None:
            return None
        found = None
        for candidate in walk(node):
            if candidate is not node and candidate.getRole() == pyatspi.ROLE_MENU_ITEM and candidate.name.strip() == name:
                found = candidate
                break
        node = found
    return node


def run(arguments):
    if not arguments:
        return 2
    command, rest = arguments[0], arguments[1:]
    if command == "wait" and not rest:
        return 0 if find(lambda n: True) is not None else 1
    if command in ("press", "showing") and len(rest) == 1:
        node = button(rest[0])
        if node is None:
            return 1
        if command == "press":
            press(node)
        return 0
    if command == "menu" and rest:
        node = menu_item(rest)
        if node is None:
            return 1
        press(node)
        return 0
    if command == "dialog" and len(rest) == 2:
        window = top_level(rest[0])
        if window is None:
            return 1
        for node in walk(window):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == rest[1]:
                press(node)
                return 0
        return 1
    if command == "value" and len(rest) == 1:
        node = find(lambda n: n.name == rest[0] and n.getRole() == pyatspi.ROLE_LABEL)
        if node is None:
            return 1
        text = node.queryText()
        print(text.getText(0, text.characterCount).split(": ", 1)[-1])
        return 0
    return 2


if __name__ == "__main__":
    status = run(sys.argv[1:])
    if status == 2:
        print(__doc__, file=sys.stderr)
    sys.exit(status)
