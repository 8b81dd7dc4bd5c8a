#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Brainspin by keys alone, as a blind player does, and checks what Orca says on the way,
read from Orca's debug log (its "SPEECH OUTPUT" lines). The game was started with
BRAINSPIN_TEST_SEED=13, whose first spin wins a question.

The scenario: the figures key, a bet, a spin that wins a question, the question heard whole and
answered right, its question, verdict and OK reached by Tab, further spins until one wins nothing
and a question is answered wrong, Tab pressed while the reels turn, a borrowing, the figures key
again, and the manual read from its first heading and closed with Escape; on the way nothing Orca
reads is dead.

  ORCA_LOG=... GAME_LOG=... GAME_PID=... SETS=... BRAINSPIN_MENU_KEYS=... orca_play.py

Each check that fails is printed; the exit status is the number of failures (0: all held)."""
import csv
import datetime
import os
import re
import subprocess
import sys
import time
from pathlib import Path

WAIT = 20  # seconds for anything the game does, a spin with its sounds included
ECHO_LIMIT = 0.5  # seconds from a key to Orca's echo of it, the reels turning or not
FIGURES_KEY = "f"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


class OrcaLog:
    """What Orca has said so far, as (moment, text) in order, read from its debug log."""

    LINE = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|None)?$")

    def __init__(self, path):
        self.path = Path(path)
        self.offset = 0
        self.partial = ""
        self.said = []

    def poll(self):
        with self.path.open(encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            chunk = log.read()
            self.offset = log.tell()
        lines = (self.partial + chunk).split("\n")
        self.partial = lines.pop()
        today = datetime.date.today()
        for line in lines:
            match = self.LINE.match(line)
            if not match:
                continue
            h, m, s, frac, text = match.groups()
            moment = datetime.datetime.combine(today, datetime.time(int(h), int(m), int(s), int(frac[:6].ljust(6, "0"))))
            self.said.append((moment.timestamp(), text.strip()))
            print("  orca:", text.strip())

    def mark(self):
        self.poll()
        return len(self.said)

    def wait_for(self, after, predicate, seconds=WAIT):
        """The index and (moment, text) of the first utterance from index `after` on that satisfies
        `predicate`, waiting for it; (None, None) when none comes in time."""
        end = time.monotonic() + seconds
        while True:
            self.poll()
            for i in range(after, len(self.said)):
                if predicate(self.said[i][1]):
                    return i, self.said[i]
            if time.monotonic() > end:
                return None, None
            time.sleep(0.02)

    def since(self, after):
        self.poll()
        return [text for _, text in self.said[after:]]


orca = OrcaLog(os.environ["ORCA_LOG"])
game_pid = int(os.environ["GAME_PID"])


def key(*keys):
    """Keys as the player's keyboard sends them (XTEST), a chord as a hand plays it: the modifiers
    held a moment around the key; the moment the last key went."""
    for k in keys:
        *held, last = k.split("+")
        for modifier in held:
            subprocess.run(["xdotool", "keydown", modifier], check=True)
            time.sleep(0.05)
        subprocess.run(["xdotool", "key", last], check=True)
        for modifier in reversed(held):
            time.sleep(0.05)
            subprocess.run(["xdotool", "keyup", modifier], check=True)
    return time.time()


def menu(*captions):
    keys = subprocess.run([os.environ["BRAINSPIN_MENU_KEYS"], *captions], check=True, capture_output=True,
                          text=True).stdout.split()
    for k in keys:
        key(k)
        time.sleep(0.15)


def said(pattern):
    rx = re.compile(pattern)
    return lambda text: rx.search(text) is not None


def spins_done():
    with open(os.environ["GAME_LOG"], encoding="utf-8", errors="replace") as log:
        return sum(1 for line in log if line.startswith("brainspin.timing: spin "))


def right_answers():
    """Each bundled question's right answer, by its text."""
    answers = {}
    for source in Path(os.environ["SETS"]).glob("*/questions.csv"):
        with source.open(encoding="utf-8", newline="") as rows:
            for row in csv.DictReader(rows):
                answers[row["question"].strip()] = row["answer"].strip()
    return answers


RIGHT = right_answers()
AMOUNT = r"[\d,]+(?:\.\d\d)?"
SPIN = re.compile(r"^([^,:]+), ([^,:]+), ([^,:]+): (no win|(" + AMOUNT + r") credits won\. Credits (" + AMOUNT +
                  r")|a question on (.+) for (" + AMOUNT + r") credits)\.?$")
FIGURES = re.compile(r"^Credits (" + AMOUNT + r"), wager (" + AMOUNT + r"), bonus pool (" + AMOUNT +
                     r"), spins (\d+)\. Collected: (.+); (\d) to go\.?$")


def amount(text):
    return float(text.replace(",", ""))


def figures(what):
    """The figures key: Orca speaks the credits, wager, bonus pool, spins and collection."""
    at = orca.mark()
    key(FIGURES_KEY)
    _, heard = orca.wait_for(at, lambda t: FIGURES.match(t) is not None, 5)
    check(heard is not None, f"the figures key speaks the figures {what}: heard {orca.since(at)}")
    return None if heard is None else FIGURES.match(heard[1])


class Round:
    """A question as Orca presents it and the player answers it. `category` and `stake` are those
    the spin's result named (None when it named none)."""

    PANEL = re.compile(r"^(.+) panel\.?$")

    def __init__(self, at, category, stake):
        self.at, self.category, self.stake = at, category, stake
        self.question = None
        self.answers = []

    def hear(self):
        # The panel as the keyboard enters it: category, stake and question, then the first answer.
        i, heard = orca.wait_for(self.at, lambda t: self.PANEL.match(t) is not None)
        if not check(heard is not None, f"the question panel is spoken as it opens: {orca.since(self.at)}"):
            return False
        whole = self.PANEL.match(heard[1]).group(1)
        spoken = re.match(r"^(.+?)\. For (" + AMOUNT + r") credits\.\.\. (.+?)\.?$", whole)
        check(spoken is not None and (spoken.group(1), spoken.group(2)) == (self.category, self.stake),
              f"the panel says the category {self.category!r} and the stake {self.stake} before the question: "
              f"{whole!r}")
        self.question = spoken.group(3) if spoken else whole.rstrip(".")
        _, first = orca.wait_for(i + 1, said(r" push button\.?$"))
        if not check(first is not None, "the first answer is spoken after the question"):
            return False
        self.answers.append(re.sub(r" push button\.?$", "", first[1]))
        # Down moves through the answers; each is spoken as it takes the keyboard.
        for _ in range(3):
            at = orca.mark()
            key("Down")
            _, next_answer = orca.wait_for(at, said(r" push button\.?$"), 5)
            if next_answer is None:
                break
            name = re.sub(r" push button\.?$", "", next_answer[1])
            if name == self.answers[0]:
                break  # round again: a true/false question has two
            self.answers.append(name)
        check(len(self.answers) in (2, 4), f"two or four answers heard, not {self.answers}")
        return True

    def row(self, right):
        """The number key of the right answer, or of a wrong one."""
        answer = RIGHT.get(self.question) or RIGHT.get(self.question + ".") or RIGHT.get(self.question + "?")
        if not check(answer is not None and answer in self.answers,
                     f"the question and answers heard are a bundled question's: {self.question!r} {self.answers}"):
            return None
        at = self.answers.index(answer)
        return at + 1 if right else (at + 1) % len(self.answers) + 1

    def answer(self, right, credits_before):
        """Answers right or wrong; the balance the verdict gave (None when it gave none)."""
        row = self.row(right)
        if row is None:
            return None
        at = orca.mark()
        key(str(row))
        word = "Right. You won" if right else "Wrong. You didn't win"
        verdict = re.compile(r"^" + word + r" (" + AMOUNT + r") credits\. Credits (" + AMOUNT + r")\.?$")
        _, heard = orca.wait_for(at, lambda t: verdict.match(t) is not None)
        _, ok = orca.wait_for(at, said(r"^OK push button"))
        check(ok is not None, "the keyboard on OK after the answer")
        if not check(heard is not None, f"the verdict and the balance are spoken: {orca.since(at)}"):
            return None
        won, balance = (amount(x) for x in verdict.match(heard[1]).groups())
        check(self.stake is None or won == amount(self.stake), f"the verdict names the stake {self.stake}")
        expected = credits_before + (won if right else 0)
        check(balance == expected, f"the balance spoken after the answer is {expected}, not {balance}")
        return balance

    def review(self):
        # The question, the verdict and OK stay within reach of Tab once answered.
        for what, pattern in (("the question", re.escape(self.question[:30])),
                              ("the verdict", r"You (won|didn't win) " + AMOUNT + " credits!"),
                              ("OK", r"^OK push button")):
            at = orca.mark()
            key("Tab")
            _, heard = orca.wait_for(at, said(pattern), 5)
            check(heard is not None, f"Tab reaches {what} after the answer: {orca.since(at)}")

    def close(self):
        at = orca.mark()
        key("Return")
        _, spin = orca.wait_for(at, said(r"^Spin push button"))
        check(spin is not None, "the keyboard back on Spin after OK")


def spin(at, spins_before):
    """After Return: the spin's spoken result, and the round it opened (if any). Waits for the
    result or, should none be spoken, for the panel or the spin's end."""
    end = time.monotonic() + WAIT
    result = None
    while time.monotonic() < end:
        _, heard = orca.wait_for(at, lambda t: SPIN.match(t) is not None, 0.1)
        if heard is not None:
            result = SPIN.match(heard[1])
            break
        if any(Round.PANEL.match(t) for t in orca.since(at)):
            break
        if spins_done() > spins_before and time.monotonic() > end - WAIT + 8:
            break
    check(result is not None, f"the spin's result is spoken: {orca.since(at)}")
    check(sum(1 for t in orca.since(at) if SPIN.match(t)) <= 1, "a spin's result is spoken once")
    asked = (result is not None and result.group(7) is not None) or any(Round.PANEL.match(t) for t in orca.since(at))
    round_ = Round(at, result.group(7), result.group(8)) if result is not None and asked else \
        Round(at, None, None) if asked else None
    return result, round_


def play():
    _, start = orca.wait_for(0, said(r"^Spin push button"))
    if not check(start is not None, "Orca reads the Spin button when the game opens"):
        return
    shown = figures("at the start")
    if shown:
        check(shown.groups()[:5] == ("500.00", "0.00", "100.00", "0", "none"), f"the start's figures: {shown.groups()}")

    key("b")
    shown = figures("after a bet")
    if shown:
        check((shown.group(1), shown.group(2)) == ("499.00", "1.00"), "Credits 499.00 and wager 1.00 after the bet")
    credits = 499.0

    # The first spin wins a question: its symbols, the category and the stake, once, unprompted;
    # then the question heard whole and answered right.
    at = orca.mark()
    _, first = spin(at, spins_done()) if key("Return") else (None, None)
    if not check(first is not None, "the first spin opens a question"):
        return
    check(first.category is not None, "the spin that wins a question names its category and stake")
    if not first.hear():
        return
    balance = first.answer(True, credits)
    credits = balance if balance is not None else credits + 5
    first.review()
    first.close()

    # More spins (each restakes the last wager) until one wins nothing and a question is answered
    # wrong; one Tab goes while the reels turn.
    wrong_done = no_win_done = tab_done = False
    for _ in range(20):
        if wrong_done and no_win_done and tab_done:
            break
        at = orca.mark()
        before = spins_done()
        key("Return")
        credits -= 1
        if not tab_done:
            time.sleep(0.7)
            if spins_done() == before:
                pressed = key("Tab")
                _, echo = orca.wait_for(at, said(r"^tab\b"), 15)
                check(echo is not None and echo[0] - pressed <= ECHO_LIMIT,
                      f"Tab pressed while the reels turn is echoed within {ECHO_LIMIT} s"
                      + ("" if echo is None else f" (after {echo[0] - pressed:.2f} s)"))
                _, bet = orca.wait_for(at, said(r"^Bet push button"), 15)
                check(bet is not None, "Tab moved the keyboard to Bet while the reels turned")
                key("shift+Tab")
                tab_done = True
        result, round_ = spin(at, before)
        if round_ is not None:
            if not round_.hear():
                return
            balance = round_.answer(wrong_done, credits)
            credits = balance if balance is not None else credits
            wrong_done = True
            round_.close()
        elif result is not None and result.group(4) == "no win":
            no_win_done = True
        elif result is not None and result.group(5) is not None:
            credits = amount(result.group(6))
        elif result is None:
            no_win_done = True  # nothing heard: the check above has failed already
    check(wrong_done and no_win_done and tab_done, "a spin that wins nothing and a wrong answer within 20 spins")

    # A borrowing is spoken with the new balance.
    at = orca.mark()
    menu("Bank", "Borrow", "$50")
    _, heard = orca.wait_for(at, said(r"^Borrowed 50 credits\. Credits " + AMOUNT), 5)
    check(heard is not None, f"a borrowing is spoken: {orca.since(at)}")
    shown = figures("after the spins")
    if shown:
        check(amount(shown.group(1)) == credits + 50, f"the figures' credits are {credits + 50}")

    # The manual, read from its first heading; Escape closes it.
    at = orca.mark()
    key("F1")
    _, heading = orca.wait_for(at, said(r"^Brainspin heading\.?$"), 10)
    check(heading is not None, f"the manual opens on its first heading: {orca.since(at)}")
    at = orca.mark()
    key("Down")
    _, paragraph = orca.wait_for(at, said(r"three-reel slot machine"), 5)
    check(paragraph is not None, f"Down reads the manual's first paragraph: {orca.since(at)}")
    at = orca.mark()
    key("h")
    _, second = orca.wait_for(at, said(r"^How to play heading\.?$"), 5)
    check(second is not None, f"H moves to the next heading: {orca.since(at)}")
    at = orca.mark()
    key("Escape")
    _, back = orca.wait_for(at, said(r"^Spin push button"), 5)
    check(back is not None, f"Escape closes the manual, back on the machine: {orca.since(at)}")


def nothing_dead():
    """Nothing Orca asked of the game was dead by the time it asked: what a game that answers late
    leaves in Orca's log."""
    markers = ("[DEAD]", "Event is from potentially-defunct source", "Event is from defunct source")
    with open(os.environ["ORCA_LOG"], encoding="utf-8", errors="replace") as log:
        lines = log.readlines()
    dead = [i for i, line in enumerate(lines) if any(marker in line for marker in markers)]
    context = "".join(lines[max(dead[0] - 12, 0):dead[0] + 2]) if dead else ""
    check(not dead, f"nothing Orca read was dead ({len(dead)} lines of its log say so):\n{context}")


play()
nothing_dead()
sys.exit(len(failures))
