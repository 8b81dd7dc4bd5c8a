#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Brainspin through its accessibility interface alone, as a screen reader's user plays it,
and checks what a screen reader is told on the way: a bet, a spin that wins a question (the game
started with BRAINSPIN_TEST_SEED=13), the answer that has the keyboard, OK, and further spins until
one wins nothing.

  atspi_round.py [READY]

It listens from the start, as a screen reader runs before the program it reads, and then creates
the file READY (when given) and waits for the game's window: a listener registered while the
game's accessibility bridge is starting up can be missed by it. Each check that fails is printed; the exit status is the number of failures (0: all held)."""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

import atspi_client as game

WAIT = 30  # seconds for anything the game does, a spin at the slowest speed included
failures = []
heard = []  # every event received, in order: (kind, role, name, detail1)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def on_event(event):
    source = None
    try:
        source = event.source
        role, name = source.getRole(), source.name
    except Exception:  # the game may be busy (a sound played to its end) or the object gone
        role, name = None, ""
    kind = event.type
    if kind.startswith("object:property-change:accessible-name") and isinstance(event.any_data, str):
        name = event.any_data
    heard.append((kind, role, name, event.detail1, source))


for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:state-changed:focused"):
    pyatspi.Registry.registerEventListener(on_event, kind)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def next_event(after, predicate, seconds=WAIT):
    """The first event from index `after` on that satisfies `predicate`, waiting for it; its index
    and the event, or (len, None)."""
    end = time.monotonic() + seconds
    while True:
        for i in range(after, len(heard)):
            if predicate(heard[i]):
                return i + 1, heard[i]
        if time.monotonic() > end:
            return len(heard), None
        pump(0.05)


def announcement(event):
    said = event[0].startswith("object:property-change:accessible-name") and event[1] == pyatspi.ROLE_STATUS_BAR
    if said and event not in told:
        told.append(event)
        print("said:", event[2])
    return said


told = []  # the announcements printed


def value_change(name):
    return lambda e: e[0].startswith("object:property-change:accessible-value") and e[2] == name


def focus_on(predicate):
    return lambda e: e[0].startswith("object:state-changed:focused") and e[3] == 1 and predicate(e)


def readout(name):
    return game.find(lambda n: n.name == name and n.getRole() == pyatspi.ROLE_LABEL)


def value_of(name):
    node = readout(name)
    return None if node is None else node.queryValue().currentValue


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    for _ in range(50):
        try:
            return game.press(node)
        except Exception:  # the game is holding its thread a moment (a sound, the lamp)
            pump(0.1)
    return False


def retry(read, default=None):
    for _ in range(50):
        try:
            return read()
        except Exception:
            pump(0.1)
    return default


SPIN_RESULT = re.compile(r"^([^,:]+), ([^,:]+), ([^,:]+): (.+)$")


def game_window_shown():
    """Waits for the game's main window on the bus; True once it is there."""
    end = time.monotonic() + WAIT
    while retry(game.main_window) is None:
        if time.monotonic() > end:
            return False
        pump(0.1)
    return True


def play():
    if not check(game_window_shown() and game.find(lambda n: True) is not None, "the game's window is on the accessibility bus"):
        return
    game.press(game.menu_item(["Options", "Spin Speed", "Very Fast"]))
    pump(0.5)

    credits = readout("Credits")
    if not check(credits is not None, "a Credits readout"):
        return
    check(retry(lambda: credits.queryValue().currentValue) == 500.0, "Credits read 500 through the Value interface")
    check(retry(lambda: text_of(credits)) == "500.00", "Credits read 500.00 as text")

    # A bet: the Credits and Wager readouts say their new values.
    at = len(heard)
    press(game.button("Bet"))
    at, changed = next_event(at, value_change("Credits"))
    check(changed is not None, "a value change of Credits after the bet")
    check(value_of("Credits") == 499.0, "Credits 499 after the bet")

    # The spin: one announcement of the reels and the question they won.
    at = len(heard)
    press(game.button("Spin"))
    at, said = next_event(at, announcement)
    if not check(said is not None, "an announcement after the spin"):
        return
    result = SPIN_RESULT.match(said[2])
    check(result is not None and result.group(4).startswith("a question for "),
          f"the spin's announcement names three symbols and a question: {said[2]!r}")
    if result is None:
        return
    stake = re.search(r"a question for (\d+) credits", said[2])
    check(stake is not None, f"the announcement gives the question's stake: {said[2]!r}")
    for reel in range(3):
        node = readout(f"Reel {reel + 1}")
        check(node is not None and retry(lambda: text_of(node)) == result.group(reel + 1),
              f"Reel {reel + 1} reads the symbol the announcement named")

    # The panel: the keyboard on its first answer, the question and its stake read from the panel.
    at, focused = next_event(at, focus_on(lambda e: e[1] == pyatspi.ROLE_PUSH_BUTTON))
    if not check(focused is not None, "the keyboard on an answer when the question opens"):
        return
    answer = focused[4]
    panel = retry(lambda: answer.parent)
    check(panel is not None and retry(lambda: panel.name) != "", "the panel is named by its question")
    check(stake is not None and retry(lambda: panel.description, "").startswith(f"For {stake.group(1)} credits..."),
          "the panel's description holds the stake")
    answers = retry(lambda: [child for child in panel], [])
    check(len(answers) in (2, 4), f"two or four answers in the panel, not {len(answers)}")
    for child in answers:
        name = retry(lambda: child.name, "")
        check(child.getRole() == pyatspi.ROLE_PUSH_BUTTON and name != "" and name == name.strip(),
              f"an answer named by its answer alone: {name!r}")
        check(retry(lambda: child.getState().contains(pyatspi.STATE_FOCUSABLE), False), f"{name!r} can take the keyboard")
    check(bool(answers) and retry(lambda: answers[0].name) == retry(lambda: answer.name),
          "the keyboard is on the first answer")

    # The answer: one announcement of the verdict and the balance, then the keyboard on OK.
    at_answer = len(heard)
    press(answer)
    at, said = next_event(at_answer, announcement)
    if not check(said is not None, "an announcement after the answer"):
        return
    verdict = re.match(r"^(Right\. You won|Wrong\. You didn't win) (\d+) credits\. Credits ([\d,]+\.\d\d)$", said[2])
    if not check(verdict is not None, f"the verdict and the balance are announced: {said[2]!r}"):
        return
    won = verdict.group(1).startswith("Right")
    expected = 499 + (int(verdict.group(2)) if won else 0)
    check(float(verdict.group(3).replace(",", "")) == expected, f"the balance announced is {expected}")
    at, ok = next_event(at_answer, focus_on(lambda e: e[2] == "OK"))
    if not check(ok is not None, "the keyboard on OK after the answer"):
        return

    # OK: the keyboard back on the machine, and the Credits readout tells the paid balance.
    at = len(heard)
    press(ok[4])
    _, spin = next_event(at, focus_on(lambda e: e[2] == "Spin"))
    check(spin is not None, "the keyboard back on Spin after OK")
    if won:
        _, changed = next_event(at, value_change("Credits"))
        check(changed is not None, "a value change of Credits once the win is paid")
    check(value_of("Credits") == expected, f"Credits read {expected} after the round")

    # More spins, each announced once, until one wins nothing.
    for _ in range(12):
        at = len(heard)
        press(game.button("Bet"))
        next_event(at, value_change("Wager"))
        at = len(heard)
        press(game.button("Spin"))
        at, said = next_event(at, announcement)
        if not check(said is not None, "an announcement after each spin"):
            return
        check(SPIN_RESULT.match(said[2]) is not None, f"a spin's announcement names its symbols: {said[2]!r}")
        if said[2].endswith(": no win"):
            return
        if ": a question for " in said[2]:
            at, focused = next_event(at, focus_on(lambda e: e[1] == pyatspi.ROLE_PUSH_BUTTON))
            press(focused[4])
            _, ok = next_event(at, focus_on(lambda e: e[2] == "OK"))
            press(ok[4])
            next_event(at, focus_on(lambda e: e[2] == "Spin"))
    check(False, "a spin that wins nothing within twelve")


if len(sys.argv) > 1:
    open(sys.argv[1], "w").close()
play()
sys.exit(len(failures))
