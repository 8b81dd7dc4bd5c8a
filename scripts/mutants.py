#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brainspin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts small faults into the sources one at a time and tells which tests catch each. A fault
(a mutant) is a change of one exact text in one file, listed in scripts/mutants.txt; each is
applied, the dev build rebuilt and the unit and widget tests run, and the file is given back its
own text before the next. A mutant that makes the build itself fail (the bundled sets are
compiled by the tools it changed) is caught by the build. A mutant no test catches fails the run
unless the list says why no player would notice it; so does a mutant whose text is no longer in
its file (the list has gone stale) or that does not compile.

  scripts/mutants.py                 (every mutant against the unit and widget tests)
  scripts/mutants.py --only REGEX    (the mutants whose heading matches)
  scripts/mutants.py --every-test    (the end-to-end and locale tests as well: slow)
  scripts/mutants.py --check         (reads the list and finds each text, builds nothing)

Run it with build/dev configured (scripts/build.sh dev); the tests must pass before it starts. It
leaves every file as it found it, also when interrupted; `git diff` shows any mutant a killed run
could not take out."""
import argparse
import dataclasses
import os
import pathlib
import re
import signal
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
LIST = ROOT / "scripts" / "mutants.txt"
# The tests that need a display server, a compositor or another locale, and the slow ones.
SLOW_LABELS = "e2e|costly|locale"


@dataclasses.dataclass
class Mutant:
    heading: str
    line: int  # of its heading in the list
    path: str = ""
    before: list = dataclasses.field(default_factory=list)
    after: list = dataclasses.field(default_factory=list)
    unnoticed: str = ""  # why no player would notice it, when no test is meant to catch it

    def texts(self):
        return "\n".join(self.before), "\n".join(self.after)


def read_list(text, name):
    """The mutants of the list, or exits naming the first line it cannot read."""
    mutants = []
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("== "):
            mutants.append(Mutant(line[3:].strip(), number))
        elif not line.strip() or line.startswith("#"):
            continue
        elif not mutants:
            sys.exit(f"{name}:{number}: a mutant starts with a '== heading' line")
        elif line.startswith("- ") or line == "-":
            mutants[-1].before.append(line[2:])
        elif line.startswith("+ ") or line == "+":
            mutants[-1].after.append(line[2:])
        elif line.startswith("unnoticed: "):
            mutants[-1].unnoticed = line[len("unnoticed: ") :].strip()
        elif not mutants[-1].path:
            mutants[-1].path = line.strip()
        else:
            sys.exit(f"{name}:{number}: cannot read {line!r}")
    for m in mutants:
        if not m.path or not m.before:
            sys.exit(f"{name}:{m.line}: {m.heading!r} needs a file and a '- ' text")
    return mutants


def locate(mutant):
    """The file's text and the mutant's place in it, or the reason it cannot be applied."""
    path = ROOT / mutant.path
    if not path.is_file():
        return None, f"no file {mutant.path}"
    text = path.read_bytes().decode("utf-8")
    before, _ = mutant.texts()
    count = text.count(before)
    if count != 1:
        return None, f"its text is {'not' if count == 0 else f'{count} times'} in {mutant.path}"
    return text, ""


def run(command, log):
    with open(log, "w", encoding="utf-8") as out:
        return subprocess.run(command, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT).returncode


def failed_tests(build):
    failed = build / "Testing" / "Temporary" / "LastTestsFailed.log"
    if not failed.exists():
        return []
    return [line.split(":", 1)[1] for line in failed.read_text().splitlines() if ":" in line]


def failed_after_compiling(log):
    """Whether the build that failed got as far as compiling and linking: a step that failed after
    them (the bundled sets compiled from their sources) is a fault the build itself caught."""
    text = log.read_text(encoding="utf-8", errors="replace")
    outputs = [line.split()[1] for line in text.splitlines() if line.startswith("FAILED: ") and len(line.split()) > 1]

    def built_code(output):  # an object, a library or a program (a file name without an extension)
        name = output.rsplit("/", 1)[-1]
        return name.endswith((".o", ".a")) or "." not in name

    return bool(outputs) and not any(built_code(output) for output in outputs)


def test(build, every_test, jobs, log):
    """The names of the tests that fail, after building (["the build"] when a step after compiling
    fails); None when the sources do not compile."""
    if run(["cmake", "--build", str(build)], log) != 0:
        return ["the build"] if failed_after_compiling(log) else None
    stale = build / "Testing" / "Temporary" / "LastTestsFailed.log"
    stale.unlink(missing_ok=True)
    command = ["ctest", "--test-dir", str(build), "--parallel", str(jobs), "--timeout", "120"]
    if not every_test:
        command += ["--label-exclude", SLOW_LABELS]
    run(command, log)
    return failed_tests(build)


def judge(mutant, build, args, log):
    """One mutant applied, tested and taken out: its verdict and whether the run may pass."""
    text, why = locate(mutant)
    if text is None:
        return f"stale      {mutant.heading}: {why}", False
    if args.check:
        return f"found      {mutant.heading}", True
    path = ROOT / mutant.path
    before, after = mutant.texts()
    started = time.monotonic()
    try:
        path.write_bytes(text.replace(before, after, 1).encode("utf-8"))
        failed = test(build, args.every_test, args.jobs, log)
    finally:
        path.write_bytes(text.encode("utf-8"))
    took = f"{time.monotonic() - started:.0f} s"
    if failed is None:
        kept = log.with_name("mutants-unbuilt.log")
        with open(kept, "a", encoding="utf-8") as out:
            out.write(f"== {mutant.heading}\n{log.read_text(encoding='utf-8', errors='replace')}\n")
        return f"no build   {mutant.heading} ({took}; see {kept})", False
    if failed:
        shown = ", ".join(failed[:3]) + (f" and {len(failed) - 3} more" if len(failed) > 3 else "")
        return f"caught     {mutant.heading} ({took}): {shown}", True
    if mutant.unnoticed:
        return f"unnoticed  {mutant.heading} ({took}): {mutant.unnoticed}", True
    return f"MISSED     {mutant.heading} ({took})", False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--only", metavar="REGEX", help="the mutants whose heading matches")
    parser.add_argument("--every-test", action="store_true", help="run the end-to-end and locale tests too")
    parser.add_argument("--check", action="store_true", help="only find each mutant's text")
    parser.add_argument("--list", default=str(LIST), help="the list of mutants (scripts/mutants.txt)")
    parser.add_argument("--build", default="build/dev", help="the build tree (build/dev)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("CTEST_PARALLEL_LEVEL", "4")))
    args = parser.parse_args()
    mutants = read_list(pathlib.Path(args.list).read_text(encoding="utf-8"), pathlib.Path(args.list).name)
    if args.only:
        mutants = [m for m in mutants if re.search(args.only, m.heading)]
    build = ROOT / args.build
    log = build / "mutants.log"
    # A signal unwinds through the `finally` that gives the file back its text.
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, lambda received, _: sys.exit(128 + received))
    if not args.check:
        if not (build / "CMakeCache.txt").exists():
            sys.exit(f"{args.build} is not configured: scripts/build.sh dev")
        if test(build, args.every_test, args.jobs, log) != []:
            sys.exit(f"the tests fail without any mutant (see {log})")
    passed = True
    try:
        for mutant in mutants:
            verdict, ok = judge(mutant, build, args, log)
            if not (args.check and ok):  # a check names only the stale
                print(verdict, flush=True)
            passed = passed and ok
    finally:
        if not args.check:
            # The build tree holds the sources' own code again.
            run(["cmake", "--build", str(build)], log)
    print(f"{len(mutants)} mutants: {'all as expected' if passed else 'some NOT as expected'}")
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
