#!/usr/bin/env python3
"""How long korvale takes to answer keys through a pseudo-terminal, against an ncurses program that
echoes a key (ncurses_reference echo): the handout printed (ENTER in the print box with F7's handout chosen), of a
new diet and of one with a plan (F7 computed for a woman of 30, 130 lb, 64 in, moderately active), a change of a food
in the item table editor (the Down that leaves the changed calories), and SHIFT F8's word search (the
ENTER that searches "chicken breast"). Each sample of korvale's key is paired with one of the echo
program's, run by run; the figure is the median of the paired ratios. Run by hand: see README.md."""

import argparse
import fcntl
import os
import pty
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

from terminal_output import build, seed, write_calls

# xterm's bytes for the keys used.
KEYS = {
    "Enter": b"\r", "Escape": b"\x1b", "Tab": b"\t", "Down": b"\x1b[B", "Up": b"\x1b[A",
    "F4": b"\x1bOS", "F6": b"\x1b[17~", "F7": b"\x1b[18~", "F8": b"\x1b[19~", "F9": b"\x1b[20~",
    "S-F8": b"\x1b[19;2~",
}


class Program:
    """A program on a pseudo-terminal of 80 x 25, its output read as it comes."""

    def __init__(self, argv, work, term):
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.chdir(work)
            env = dict(os.environ, TERM=term, LANG="C.UTF-8")
            env.pop("LC_ALL", None)
            os.execve(argv[0], argv, env)
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        self.seen = b""

    def read_for(self, seconds):
        """Reads what comes within `seconds`; the time of the last byte read, or None."""
        last = None
        deadline = time.perf_counter() + seconds
        while True:
            left = deadline - time.perf_counter()
            if left <= 0:
                return last
            ready, _, _ = select.select([self.master], [], [], left)
            if not ready:
                return last
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return last
            if not data:
                return last
            last = time.perf_counter()
            self.seen = (self.seen + data)[-200000:]

    def settle(self, quiet=0.05, limit=10.0):
        """Reads until nothing has come for `quiet` seconds; the time of the last byte, or None."""
        last = None
        start = time.perf_counter()
        while time.perf_counter() - start < limit:
            got = self.read_for(quiet)
            if got is None:
                return last
            last = got
        sys.exit("the program did not settle")

    def keys(self, *names):
        for name in names:
            self.seen = b""
            os.write(self.master, KEYS.get(name, name.encode()))
            self.settle(0.15)

    def timed(self, name):
        """Sends one key; the milliseconds from its write to the last byte of the answer."""
        self.settle(0.02)
        self.seen = b""
        start = time.perf_counter()
        os.write(self.master, KEYS.get(name, name.encode()))
        last = self.settle()
        if last is None:
            sys.exit("no answer to %s" % name)
        return (last - start) * 1000

    def writes(self):
        return write_calls(self.pid)

    def close(self):
        try:
            os.kill(self.pid, 9)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.master)


# Each key: how korvale is brought to it once, what comes before each sample, the key timed, and what
# comes after it.
def first_handout(program):
    # The first handout asks for the client's name; each after it is printed by ENTER in the print box.
    program.keys("F9", "F7", "Enter", "JANE DOE", "Enter")


def print_box(program):
    program.keys("x", "N", "JANE", "Enter", " ", "41", "Enter")
    first_handout(program)


def print_box_planned(program):
    program.keys("x", "N", "JANE", "Enter", " ", "30", "Tab", "f", "Tab", "Tab", "Tab", "130", "Tab", "64", "Tab", "m",
                 "Tab", "F7")
    first_handout(program)


def handout_before(program):
    program.keys("F9", "F7")


def item_editor(program):
    program.keys("x", "Escape", "F4", "F6", " ", "Tab", "Tab")


def change_before(program, sample):
    program.keys("99" if sample % 2 == 0 else "50")


def search_before(program, sample):
    program.keys("F8", "S-F8", "chicken breast")


SCENARIOS = [
    ("handout print (ENTER in the print box)", print_box, lambda p, i: handout_before(p), "Enter", lambda p: None),
    ("handout print of a planned diet (ENTER)", print_box_planned, lambda p, i: handout_before(p), "Enter",
     lambda p: None),
    ("food change in the item editor (Down)", item_editor, change_before, "Down", lambda p: p.keys("Up")),
    ("SHIFT F8 word search (ENTER)", item_editor, search_before, "Enter", lambda p: p.keys("Enter")),
]


def measure(korvale, echo, term, runs, work_root):
    results = []
    for label, setup, before, key, after in SCENARIOS:
        work = tempfile.mkdtemp(dir=work_root)
        seed(work)
        program = Program([korvale], work, term)
        floor = Program(echo, work, term)
        try:
            program.settle(0.3)
            setup(program)
            floor.settle(0.3)
            korvale_ms, echo_ms, ratios, writes = [], [], [], []
            for sample in range(runs + 1):
                before(program, sample)
                written = program.writes()
                k = program.timed(key)
                writes.append(program.writes() - written)
                after(program)
                e = floor.timed("a")
                if sample == 0:
                    continue  # the first warms the caches
                korvale_ms.append(k)
                echo_ms.append(e)
                ratios.append(k / e)
            results.append((label, statistics.median(korvale_ms), statistics.median(echo_ms),
                            statistics.median(ratios), statistics.median(writes)))
        finally:
            program.close()
            floor.close()
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                                        "build-bench"))
    parser.add_argument("--korvale", help="another build of korvale to time")
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    korvale, reference = build(os.path.abspath(args.build))
    echo = [reference, "echo"]
    if args.korvale:
        korvale = os.path.abspath(args.korvale)
    work_root = tempfile.mkdtemp(prefix="korvale-latency-")
    try:
        for label, k, e, ratio, writes in measure(korvale, echo, args.term, args.runs, work_root):
            print("%s: korvale %.3f ms, echo %.3f ms: %.2fx (median of %d paired samples); %d write() calls"
                  % (label, k, e, ratio, args.runs, writes))
    finally:
        shutil.rmtree(work_root)


if __name__ == "__main__":
    main()
