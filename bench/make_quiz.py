#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a large quiz of made-up questions for the import benchmarks.

    bench/make_quiz.py opentdb|gift MEGABYTES OUT

The questions are nonsense words from a fixed seed, so each run writes the same file: an Open
Trivia Database JSON (HTML entities, as the database sends them) or a Moodle GIFT file, of about
MEGABYTES MB, in blocks of 100 over 24 categories, about a fifth of them true/false.
"""
import json
import random
import sys

SYLLABLES = ["ka", "lo", "mi", "ne", "ru", "sa", "to", "vi", "zu", "pe", "qua", "dor", "fen", "gil", "hab"]
CATEGORIES = 24


def word(rng):
    return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 4)))


def phrase(rng, words):
    return " ".join(word(rng) for _ in range(words))


def question(rng, n):
    category = "Made-up Lore: Volume %d" % (n // 100 % CATEGORIES + 1)
    text = "Which %s %s the %s of %s? (%d)" % (word(rng), word(rng), word(rng), phrase(rng, 2), n)
    if rng.random() < 0.2:
        return category, text, None, None
    right = phrase(rng, 2)
    wrong = [phrase(rng, 2) for _ in range(3)]
    return category, text, right, wrong


def opentdb_item(rng, n):
    category, text, right, wrong = question(rng, n)
    if right is None:
        item = {"type": "boolean", "difficulty": "easy", "category": category,
                "question": text.replace("Which", "The") + " &quot;is&quot; so",
                "correct_answer": rng.choice(["True", "False"]), "incorrect_answers": ["False"]}
    else:
        item = {"type": "multiple", "difficulty": "medium", "category": category,
                "question": text.replace("of", "of &amp;", 1), "correct_answer": right, "incorrect_answers": wrong}
    return json.dumps(item, separators=(",", ":"))


def gift_item(rng, n):
    category, text, right, wrong = question(rng, n)
    head = "$CATEGORY: %s\n\n" % category if n % 100 == 0 else ""
    if right is None:
        return "%s::Q%d:: %s {%s}\n\n" % (head, n, text.replace("Which", "The"), rng.choice(["T", "F"]))
    return "%s::Q%d:: %s {=%s ~%s ~%s ~%s}\n\n" % (head, n, text, right, *wrong)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("opentdb", "gift"):
        sys.exit(__doc__)
    kind, target, out = sys.argv[1], float(sys.argv[2]) * 1_000_000, sys.argv[3]
    rng = random.Random(2027)
    size = 0
    n = 0
    with open(out, "w", encoding="utf-8") as f:
        if kind == "opentdb":
            f.write('{"response_code":0,"results":[')
            size += 31
        while size < target:
            text = opentdb_item(rng, n) if kind == "opentdb" else gift_item(rng, n)
            if kind == "opentdb" and n > 0:
                text = "," + text
            f.write(text)
            size += len(text.encode("utf-8"))
            n += 1
        if kind == "opentdb":
            f.write("]}\n")
    print("%s: %d questions, %.1f MB" % (out, n, size / 1e6))


if __name__ == "__main__":
    main()
