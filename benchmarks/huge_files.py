#!/usr/bin/env python3
"""How long the programs take when the directory holds a huge sparse items.jnl (40 GB) or words.txt (20 GB),
against the same with the shipped files: reindex and additems (elapsed time, exit status, what they print
beyond what they print on the shipped files), and korvale through a pseudo-terminal from its start to the
welcome screen, to the main menu, and the item table editor's open (ESC F4 F6). Median of N runs, each in
a fresh copy of the shipped data, each bounded by a timeout. Run by hand: see README.md."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The benchmarks imported below are left without compiled copies beside them.
sys.dont_write_bytecode = True
from key_latency import KEYS, Program  # noqa: E402
from terminal_output import SOURCE, build, seed  # noqa: E402

GB = 1 << 30
# Each case: its name and the sparse files made in the copy of the shipped data (name, size).
CASES = [
    ("shipped files", []),
    ("items.jnl of 40 GB", [("items.jnl", 40 * GB)]),
    ("words.txt of 20 GB", [("words.txt", 20 * GB)]),
    ("both", [("items.jnl", 40 * GB), ("words.txt", 20 * GB)]),
]
WELCOME = b"Press Any Key to Continue"
MAIN_MENU = b"F1-Diet"
NEW_FOOD = b"HUGE FILES BENCH FOOD"
# A control sequence, taken out of what korvale writes before its messages are looked for.
CONTROL = re.compile(rb"\x1b(\[[0-9;?]*[@-~]|[()][0-9A-Za-z]|.)")
# The messages worth showing from what korvale writes: printable runs naming the planted files.
MESSAGE = re.compile(rb"[ -~]*(?:items\.jnl|words\.txt)[ -~]*")


def plant(work, files):
    for name, size in files:
        with open(os.path.join(work, name), "wb") as f:
            f.truncate(size)


def fresh_copy(root, files):
    work = tempfile.mkdtemp(dir=root)
    seed(work)
    plant(work, files)
    return work


def items_new(work):
    """One record of items.new in the table's own form: the first food of items.asc under a new name."""
    with open(os.path.join(work, "items.asc"), "rb") as f:
        record = f.readline()
    name = NEW_FOOD.ljust(24)
    with open(os.path.join(work, "items.new"), "wb") as f:
        f.write(name + record[24:])


def left_behind(work):
    """The journal files left in the directory after a run, with their sizes."""
    found = []
    if os.path.exists(os.path.join(work, "items.new")):
        with open(os.path.join(work, "items.asc"), "rb") as f:
            found.append("food added" if NEW_FOOD in f.read() else "food NOT added")
    for name in sorted(os.listdir(work)):
        if name.startswith("items.jnl"):
            found.append("%s %d" % (name, os.path.getsize(os.path.join(work, name))))
    if not any(name.startswith("items.jnl") for name in found):
        found.append("no journal")
    return ", ".join(found)


def run_tool(program, keys, work, timeout):
    """(elapsed ms, exit status or "timed out", output lines, what is left) of one run of a console utility."""
    start = time.perf_counter()
    try:
        done = subprocess.run([program], input=keys, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=timeout)
        status, output = done.returncode, done.stdout
    except subprocess.TimeoutExpired as expired:
        status, output = "timed out", expired.stdout or b""
    elapsed = (time.perf_counter() - start) * 1000
    lines = [line.strip() for line in output.decode("latin-1").replace("\r", "\n").split("\n") if line.strip()]
    return elapsed, status, lines, left_behind(work)


def wait_for(program, marker, limit):
    """Reads until `marker` has come; the time of the read that brought it, or None after `limit` seconds."""
    deadline = time.perf_counter() + limit
    last = None
    while marker not in program.seen:
        if time.perf_counter() > deadline:
            return None
        # Reads in slices of a millisecond; one that ends at once (the program gone) waits as long.
        got = program.read_for(0.001)
        if got is None:
            time.sleep(0.001)
        else:
            last = got
    return last


def quiet_after(program, key, limit):
    """Sends `key`; the milliseconds to the last byte of the answer (over when nothing comes for 0.2 s), or
    None when it is still writing after `limit` seconds."""
    program.seen = b""
    start = time.perf_counter()
    os.write(program.master, KEYS.get(key, key.encode()))
    last = start
    while time.perf_counter() - start < limit:
        got = program.read_for(0.2)
        if got is None:
            return (last - start) * 1000
        last = got
    return None


def korvale_run(korvale, work, term, timeout):
    """(ms to the welcome screen, ms to the main menu, ms of the open, the messages seen) of one run; a time
    is None when it did not come within the timeout."""
    start = time.perf_counter()
    program = Program([korvale], work, term)
    seen = b""
    try:
        welcome = wait_for(program, WELCOME, timeout)
        menu = opened = None
        if welcome is not None:
            seen += program.seen
            program.seen = b""
            os.write(program.master, b"x")
            menu = wait_for(program, MAIN_MENU, timeout)
        if menu is not None:
            program.read_for(0.2)
            seen += program.seen
            program.keys("Escape", "F4")
            opened = quiet_after(program, "F6", timeout)
        seen += program.seen
    finally:
        program.close()
    messages = sorted(set(m.strip().decode("latin-1") for m in MESSAGE.findall(CONTROL.sub(b"\n", seen))))
    return (None if welcome is None else (welcome - start) * 1000,
            None if menu is None else (menu - start) * 1000, opened, messages)


def median(values):
    """The median in ms, or what kept it from being one."""
    if any(v is None for v in values):
        return "timed out in %d of %d" % (sum(1 for v in values if v is None), len(values))
    return "%.2f ms" % statistics.median(values)


def measure_tools(reindex, additems, root, runs, timeout):
    shipped_output = {}
    for case, files in CASES:
        for label, program, keys in (("reindex", reindex, b"  "), ("additems", additems, b" aa")):
            times, statuses, lines, left = [], set(), [], set()
            for _ in range(runs):
                work = fresh_copy(root, files)
                if label == "additems":
                    items_new(work)
                elapsed, status, lines, what = run_tool(program, keys, work, timeout)
                shutil.rmtree(work, ignore_errors=True)
                times.append(None if status == "timed out" else elapsed)
                statuses.add(str(status))
                left.add(what)
            if not files:
                shipped_output[label] = set(lines)
            extra = [line[:100] for line in lines if line not in shipped_output[label]]
            print("%-9s %-20s %16s   exit status %s   left: %s" %
                  (label, case, median(times), "/".join(sorted(statuses)), "; ".join(sorted(left))))
            for line in extra:
                print("%31s prints: %s" % ("", line))


def measure_korvale(korvale, root, runs, timeout, term):
    for case, files in CASES:
        welcome, menu, opened, messages = [], [], [], set()
        for _ in range(runs):
            work = fresh_copy(root, files)
            w, m, o, seen = korvale_run(korvale, work, term, timeout)
            shutil.rmtree(work, ignore_errors=True)
            welcome.append(w)
            menu.append(m)
            opened.append(o)
            messages.update(seen)
        print("korvale   %-20s welcome screen %s, main menu %s, item editor open (F6) %s" %
              (case, median(welcome), median(menu), median(opened)))
        for line in sorted(messages):
            print("%31s shows: %s" % ("", line[:100]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(SOURCE, "build-bench"), help="the Release build directory")
    parser.add_argument("--runs", type=int, default=11, help="runs of each program in each case")
    parser.add_argument("--timeout", type=float, default=60, help="seconds each run may take")
    parser.add_argument("--term", default="xterm-256color")
    arguments = parser.parse_args()
    build_dir = os.path.abspath(arguments.build)
    korvale, _ = build(build_dir)
    subprocess.run(["cmake", "--build", build_dir, "-j4", "--target", "reindex", "additems"], check=True,
                   stdout=subprocess.DEVNULL)
    reindex, additems = os.path.join(build_dir, "reindex"), os.path.join(build_dir, "additems")
    root = tempfile.mkdtemp(prefix="korvale-huge-")
    try:
        print("medians of %d runs, each in a fresh copy of the shipped data (sparse files take no disk)" %
              arguments.runs)
        measure_tools(reindex, additems, root, arguments.runs, arguments.timeout)
        measure_korvale(korvale, root, arguments.runs, arguments.timeout, arguments.term)
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
