#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Brainspin through its accessibility interface alone, as a screen reader's user plays it,
and checks what a screen reader is told on the way: the readouts and what they offer, a bet, the
figures key, a spin that wins a question (the game started with BRAINSPIN_TEST_SEED=13), the
panel's parts in reading order, the answer that has the keyboard, OK, and further spins until one
wins nothing. An announcement is what Orca speaks unprompted: a notification shown.

  atspi_round.py [READY]

It listens from the start, as a screen reader runs before the program it reads, and then creates
the file READY (when given) and waits for the game's window: a listener registered while the
game's accessibility bridge is starting up can be missed by it. Each check that fails is printed; the exit status is the number of failures (0: all held)."""
import re
import subprocess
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
    heard.append((event.type, role, name, event.detail1, source))


for kind in ("object:state-changed:showing", "object:text-changed", "object:state-changed:focused"):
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
    said = event[0].startswith("object:state-changed:showing") and event[3] == 1 and \
        event[1] == pyatspi.ROLE_NOTIFICATION
    if said and event not in told:
        told.append(event)
        print("said:", event[2])
    return said


told = []  # the announcements printed


def text_change(name):
    return lambda e: e[0].startswith("object:text-changed:insert") and e[2] == name


def focus_on(predicate):
    return lambda e: e[0].startswith("object:state-changed:focused") and e[3] == 1 and predicate(e)


def readout(name):
    return game.find(lambda n: n.name == name and n.getRole() == pyatspi.ROLE_LABEL)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def value_of(name):
    """The figure a readout shows, as its text gives it after its name ("Credits: 1,234.50")."""
    node = readout(name)
    if node is None:
        return None
    words = retry(lambda: text_of(node), "")
    prefix = name + ": "
    return float(words[len(prefix):].replace(",", "")) if words.startswith(prefix) else None


def actions_of(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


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


def figures_key(at):
    """The figures key, pressed as the player's keyboard does (XTEST)."""
    subprocess.run(["xdotool", "key", "f"], check=True)
    return next_event(at, announcement)


def play():
    if not check(game_window_shown() and game.find(lambda n: True) is not None, "the game's window is on the accessibility bus"):
        return
    game.press(game.menu_item(["Options", "Spin Speed", "Very Fast"]))
    pump(0.5)

    credits = readout("Credits")
    if not check(credits is not None, "a Credits readout"):
        return
    check(retry(lambda: text_of(credits)) == "Credits: 500.00", "Credits read as the screen shows them")
    # A readout only reads: it offers no action, so none that would do nothing.
    for node in game.walk(game.main_window()):
        if retry(lambda: node.getRole()) == pyatspi.ROLE_LABEL:
            check(actions_of(node) == [], f"the label {node.name!r} offers no action")
    check(actions_of(game.button("Bet")) == ["Press"], "Bet offers Press alone")

    # A bet: the Credits and Wager readouts tell their new words.
    at = len(heard)
    press(game.button("Bet"))
    at, changed = next_event(at, text_change("Credits"))
    check(changed is not None, "a text change of Credits after the bet")
    check(value_of("Credits") == 499.0, "Credits 499 after the bet")

    # The figures key: one announcement of the figures; the status line reads the same.
    at, said = figures_key(len(heard))
    check(said is not None and said[2].startswith("Credits 499.00, wager 1.00, bonus pool "),
          f"the figures key announces the figures: {said and said[2]!r}")
    status = game.find(lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
    check(status is not None and said is not None and retry(lambda: status.name) == said[2],
          "the status line reads the figures as they stand")

    # The spin: one announcement of the reels and the question they won, with its category.
    at = len(heard)
    press(game.button("Spin"))
    at, said = next_event(at, announcement)
    if not check(said is not None, "an announcement after the spin"):
        return
    result = SPIN_RESULT.match(said[2])
    question = re.search(r": a question on (.+) for (\d+) credits$", said[2])
    check(result is not None and question is not None,
          f"the spin's announcement names three symbols and a question with its category and stake: {said[2]!r}")
    if result is None or question is None:
        return
    for reel in range(3):
        node = readout(f"Reel {reel + 1}")
        check(node is not None and retry(lambda: text_of(node)) == f"Reel {reel + 1}: {result.group(reel + 1)}",
              f"Reel {reel + 1} reads the symbol the announcement named")

    # The panel: named by its category, stake and question, in that order (what Orca speaks as
    # the keyboard enters), then the keyboard on its first answer; its parts in reading order.
    at, focused = next_event(at, focus_on(lambda e: e[1] == pyatspi.ROLE_PUSH_BUTTON))
    if not check(focused is not None, "the keyboard on an answer when the question opens"):
        return
    answer = focused[4]
    panel = retry(lambda: answer.parent)
    name = retry(lambda: panel.name, "") if panel is not None else ""
    check(name.startswith(f"{question.group(1)}. For {question.group(2)} credits... ") and
          len(name) > len(f"{question.group(1)}. For {question.group(2)} credits... "),
          f"the panel is named by its category, stake and question: {name!r}")
    check(retry(lambda: panel.description, "").startswith(f"For {question.group(2)} credits..."),
          "the panel's description holds the stake")
    parts = retry(lambda: [child for child in panel], [])
    check(bool(parts) and retry(lambda: parts[0].getRole()) == pyatspi.ROLE_LABEL and
          name.endswith(retry(lambda: parts[0].name, "?")), "the panel's first part is its question")
    answers = [p for p in parts[1:] if retry(lambda: p.getRole()) == pyatspi.ROLE_PUSH_BUTTON]
    check(len(answers) == len(parts) - 1 and len(answers) >= 2, f"the answers follow the question: {len(parts)} parts")
    for child in answers:
        label = retry(lambda: child.name, "")
        check(label != "" and label == label.strip(), f"an answer named by its answer alone: {label!r}")
        check(retry(lambda: child.getState().contains(pyatspi.STATE_FOCUSABLE), False), f"{label!r} can take the keyboard")
    check(bool(answers) and retry(lambda: answers[0].name) == retry(lambda: answer.name),
          "the keyboard is on the first answer")

    # The answer: one announcement of the verdict and the balance, then the keyboard on OK; the
    # question and the verdict stay in the panel.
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
    names = retry(lambda: [child.name for child in panel], [])
    check(len(names) >= 3 and names[-1] == "OK" and re.match(r"^You (won|didn't win) \d+ credits!$", names[-2]) and
          name.endswith(names[0]), f"the question, the verdict and OK stay in the panel: {names}")

    # OK: the keyboard back on the machine, and the Credits readout tells the paid balance.
    at = len(heard)
    press(ok[4])
    _, spin = next_event(at, focus_on(lambda e: e[2] == "Spin"))
    check(spin is not None, "the keyboard back on Spin after OK")
    check(value_of("Credits") == expected, f"Credits read {expected} after the round")

    # More spins, each announced once, until one wins nothing.
    for _ in range(12):
        at = len(heard)
        press(game.button("Bet"))
        next_event(at, text_change("Wager"))
        at = len(heard)
        press(game.button("Spin"))
        at, said = next_event(at, announcement)
        if not check(said is not None, "an announcement after each spin"):
            return
        check(SPIN_RESULT.match(said[2]) is not None, f"a spin's announcement names its symbols: {said[2]!r}")
        if said[2].endswith(": no win"):
            return
        if ": a question on " in said[2]:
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
