#!/usr/bin/env python3
"""What korvale writes to its terminal: a scripted session in an 80 x 25 tmux pane of its own, every byte
recorded and replayed key by key into a second pane, and per key the bytes sent against the least the
terminal needs for the change between the replayed screens, with the number of write() calls; then the
cold start to the first frame against a minimal ncurses program. Run by hand: see README.md."""

import argparse
import curses
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The session: welcome, the Diet document menu, a name, the basis typed, F7, F5, twenty arrow moves in the
# plan, ESC. Each entry is (tmux key name or literal text, literal?).
SESSION = (
    [("x", True), ("N", True)]
    + [(c, True) for c in "SUSANA"]
    + [("Enter", False), ("Space", False)]
    + [("3", True), ("0", True), ("Tab", False), ("f", True), ("Tab", False), ("Tab", False), ("Tab", False),
       ("1", True), ("3", True), ("0", True), ("Tab", False), ("6", True), ("4", True), ("Tab", False),
       ("m", True), ("Tab", False)]
    + [("F7", False), ("F5", False)]
    + [("Down", False)] * 5 + [("Right", False)] * 5 + [("Up", False)] * 5 + [("Left", False)] * 5
    + [("Escape", False)]
)

# Keys typed ahead in the food item table editor (reached by a key past the welcome screen, ESC, F4, F6 and
# a key past its help box): each group sent in one write, and again one key at a time.
TYPE_AHEAD_SETUP = [("x", True), ("Escape", False), ("F4", False), ("F6", False), ("Space", False)]
TYPE_AHEAD = [
    ("six PgDn", ["NPage"] * 6),
    ("F8 PgDn Down ENTER", ["F8", "NPage", "Down", "Enter"]),
]


def write_calls(pid):
    """The write() calls process `pid` has made so far."""
    with open("/proc/%d/io" % pid) as f:
        for line in f:
            if line.startswith("syscw:"):
                return int(line.split()[1])
    return 0


class Pane:
    """A tmux server of its own with one 80 x 25 pane running a program that waits to be let go."""

    def __init__(self, work, program, term, lang, name, body=None):
        self.socket = "korvale-bench-%s-%d" % (name, os.getpid())
        self.work = work
        self.fifo = os.path.join(work, ".go-" + name)
        self.pid_file = os.path.join(work, ".pid-" + name)
        self.output = os.path.join(work, ".output-" + name)
        for path in (self.fifo, self.pid_file, self.output):
            if os.path.exists(path):
                os.unlink(path)
        os.mkfifo(self.fifo)
        open(self.output, "wb").close()
        runner = os.path.join(work, ".run-" + name)
        with open(runner, "w") as f:
            f.write("cd '%s' || exit 1\n" % work)
            f.write("export TERM='%s' LANG='%s'\nunset LC_ALL\n" % (term, lang))
            f.write("echo $$ > '%s'\n" % self.pid_file)
            f.write("read go < '%s'\n" % self.fifo)
            f.write(body if body is not None else "exec '%s'\n" % program)
        self.tmux("-f", "/dev/null", "start-server", ";", "set", "-g", "escape-time", "10", ";",
                  "set", "-g", "status", "off", ";", "set", "-g", "remain-on-exit", "on", ";",
                  "new-session", "-d", "-s", "bench", "-x", "80", "-y", "25", "-c", work, "bash '%s'" % runner)
        self.tmux("pipe-pane", "-o", "-t", "bench", "cat >> '%s'" % self.output)
        self.socket_path = self.tmux("display", "-p", "#{socket_path}").strip()
        deadline = time.time() + 5
        while not (os.path.exists(self.pid_file) and os.path.getsize(self.pid_file) > 0):
            if time.time() > deadline:
                sys.exit("the pane did not start")
            time.sleep(0.01)
        self.pid = int(open(self.pid_file).read())

    def tmux(self, *arguments):
        return subprocess.run(["tmux", "-L", self.socket] + list(arguments), check=True,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE).stdout.decode("utf-8", "replace")

    def let_go(self):
        with open(self.fifo, "w") as f:
            f.write("go\n")

    def output_size(self):
        return os.path.getsize(self.output)

    def settle(self, quiet=0.25, limit=10.0):
        """Waits until the program has written nothing for `quiet` seconds."""
        start = time.time()
        size, since = self.output_size(), time.time()
        while time.time() - start < limit:
            time.sleep(0.02)
            now = self.output_size()
            if now != size:
                size, since = now, time.time()
            elif time.time() - since >= quiet:
                return
        sys.exit("the program did not settle")

    def writes(self):
        return write_calls(self.pid)

    def cpu_ns(self):
        with open("/proc/%d/schedstat" % self.pid) as f:
            return int(f.read().split()[0])

    def send(self, key, literal):
        if literal:
            self.tmux("send-keys", "-t", "bench", "-l", key)
        else:
            self.tmux("send-keys", "-t", "bench", key)

    def send_at_once(self, keys):
        """Sends keys by their tmux names in one command: the pane gets their bytes in one write."""
        self.tmux("send-keys", "-t", "bench", *keys)

    def capture(self):
        text = self.tmux("capture-pane", "-p", "-e", "-N", "-t", "bench")
        x, y, flag = self.tmux("display", "-p", "-t", "bench", "#{cursor_x} #{cursor_y} #{cursor_flag}").split()
        return parse_screen(text), (int(y), int(x), flag == "1")

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], stderr=subprocess.DEVNULL)
        # The server leaves its socket behind.
        if self.socket_path and os.path.exists(self.socket_path):
            os.unlink(self.socket_path)


# A cell: (character, foreground, background, bold, reverse, underline); colours as the terminal numbers
# them, -1 its default.
BLANK = (" ", -1, -1, False, False, False)
SGR = re.compile(r"\x1b\[([0-9;:]*)m")
OTHER = re.compile(r"\x1b(\[[0-9;:?]*[@-~]|.)")


def parse_screen(text):
    screen = [[BLANK] * 80 for _ in range(25)]
    fg, bg, bold, reverse, underline = -1, -1, False, False, False
    for row, line in enumerate(text.split("\n")[:25]):
        column, i = 0, 0
        while i < len(line):
            if line[i] != "\x1b":
                if column < 80:
                    screen[row][column] = (line[i], fg, bg, bold, reverse, underline)
                column += 1
                i += 1
                continue
            match = SGR.match(line, i)
            if not match:
                match = OTHER.match(line, i)
                i = match.end() if match else i + 1
                continue
            i = match.end()
            params = [int(p) if p else 0 for p in re.split("[;:]", match.group(1) or "0")]
            k = 0
            while k < len(params):
                p = params[k]
                if p == 0:
                    fg, bg, bold, reverse, underline = -1, -1, False, False, False
                elif p == 1:
                    bold = True
                elif p == 22:
                    bold = False
                elif p == 4:
                    underline = True
                elif p == 24:
                    underline = False
                elif p == 7:
                    reverse = True
                elif p == 27:
                    reverse = False
                elif 30 <= p <= 37:
                    fg = p - 30
                elif 90 <= p <= 97:
                    fg = p - 90 + 8
                elif 40 <= p <= 47:
                    bg = p - 40
                elif 100 <= p <= 107:
                    bg = p - 100 + 8
                elif p == 39:
                    fg = -1
                elif p == 49:
                    bg = -1
                elif p in (38, 48) and k + 2 < len(params) and params[k + 1] == 5:
                    if p == 38:
                        fg = params[k + 2]
                    else:
                        bg = params[k + 2]
                    k += 2
                k += 1
    return screen


class Terminfo:
    """The sequences of the terminal under test, for the cost of the least update."""

    def __init__(self, term):
        curses.setupterm(term, sys.stdout.fileno() if sys.stdout.isatty() else os.open(os.devnull, os.O_WRONLY))

    @staticmethod
    def length(name, *parameters):
        value = curses.tigetstr(name)
        if value is None:
            return None
        return len(curses.tparm(value, *parameters)) if parameters else len(value)

    def move(self, origin, row, column):
        """The shortest cursor movement from `origin` (None: not known) to row, column."""
        options = [self.length("cup", row, column)]
        if origin is not None:
            from_row, from_column = origin
            horizontal = self.horizontal(from_column, column)
            if from_row == row:
                options.append(horizontal)
            else:
                vpa = self.length("vpa", row)
                if row > from_row:
                    vertical = [self.length("cud", row - from_row)]
                else:
                    cuu1 = self.length("cuu1")
                    vertical = [self.length("cuu", from_row - row), cuu1 * (from_row - row) if cuu1 else None]
                for v in [vpa] + vertical:
                    if v is not None and horizontal is not None:
                        options.append(v + horizontal)
        return min(o for o in options if o is not None)

    def horizontal(self, from_column, column):
        if from_column == column:
            return 0
        options = [self.length("hpa", column)]
        if column == 0:
            options.append(self.length("cr"))
        if column > from_column:
            options.append(self.length("cuf", column - from_column))
            cuf1 = self.length("cuf1")
            if cuf1:
                options.append(cuf1 * (column - from_column))
        else:
            options.append(self.length("cub", from_column - column))
            cub1 = self.length("cub1")
            if cub1:
                options.append(cub1 * (from_column - column))
        return min(o for o in options if o is not None)

    def attributes(self, was, want):
        """The bytes of the attribute change from the look `was` to the look `want` (cells without characters)."""
        _, fg, bg, bold, reverse, underline = want
        _, old_fg, old_bg, old_bold, old_reverse, old_underline = was
        cost = 0
        if (old_bold and not bold) or (old_reverse and not reverse) or (old_underline and not underline) or \
                (fg == -1 and old_fg != -1) or (bg == -1 and old_bg != -1):
            cost += self.length("sgr0")
            old_fg, old_bg, old_bold, old_reverse, old_underline = -1, -1, False, False, False
        if bold and not old_bold:
            cost += self.length("bold")
        if reverse and not old_reverse:
            cost += self.length("rev")
        if underline and not old_underline:
            cost += self.length("smul")
        if fg != old_fg:
            cost += self.length("setaf", fg)
        if bg != old_bg:
            cost += self.length("setab", bg)
        return cost


def least_update(info, before, after, state, bells):
    """The least bytes that take the terminal from screen `before` to `after`: each changed cell, a cursor
    move per run of changed cells (a run goes on over the end of a row), an attribute change where the
    look changes, the cursor put where it is shown, and the bells. `state` carries the terminal's
    attributes, cursor and its visibility from key to key."""
    cost = bells
    look, position = state["look"], state["position"]
    for row in range(25):
        for column in range(80):
            cell = after[0][row][column]
            if cell == before[0][row][column]:
                continue
            if position != (row, column):
                cost += info.move(position, row, column)
            # A blank shows only its background: the pen's foreground and boldness may stay.
            want = (" ", look[1], cell[2], look[3], cell[4], cell[5]) if cell[0] == " " else cell
            if want[1:] != look[1:]:
                cost += info.attributes(look, want)
                look = want
            cost += len(cell[0].encode("utf-8"))
            position = (row, column + 1) if column < 79 else ((row + 1, 0) if row < 24 else None)
    row, column, visible = after[1]
    if visible and position != (row, column):
        cost += info.move(position, row, column)
        position = (row, column)
    if visible != state["visible"]:
        cost += info.length("cnorm" if visible else "civis") or 0
    state.update(look=look, position=position, visible=visible)
    return cost


def least_first_frame(info, blank, first, state, bells):
    """The least for the first frame: drawn over the blank screen, or, on a terminal that erases in the
    background colour, a clear in the background most blanks have and then the cells it did not give."""
    plain_state = dict(state)
    least = least_update(info, blank, first, plain_state, bells)
    counts = {}
    for row in first[0]:
        for cell in row:
            if cell[0] == " " and not cell[4] and not cell[5] and cell[2] != -1:
                counts[cell[2]] = counts.get(cell[2], 0) + 1
    if not curses.tigetflag("bce") > 0 or not counts or info.length("clear") is None:
        state.update(plain_state)
        return least
    background = max(counts, key=counts.get)
    pen = (" ", -1, background, False, False, False)
    cleared = ([[pen] * 80 for _ in range(25)], (0, 0, True))
    clear_state = dict(state, look=pen, position=(0, 0))
    with_clear = info.attributes(state["look"], pen) + info.length("clear") + \
        least_update(info, cleared, first, clear_state, bells)
    state.update(clear_state if with_clear < least else plain_state)
    return min(least, with_clear)


def build(build_dir):
    programs = [os.path.join(build_dir, "korvale"), os.path.join(build_dir, "benchmarks", "ncurses_reference")]
    if not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", SOURCE, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release", "-DKORVALE_TESTS=OFF"],
                       check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "-j8", "--target", "korvale", "ncurses_reference"],
                       check=True, stdout=subprocess.DEVNULL)
    return programs


def seed(work):
    for name in os.listdir(os.path.join(SOURCE, "data")):
        path = os.path.join(SOURCE, "data", name)
        if os.path.isfile(path):
            shutil.copy(path, work)


def record_session(korvale, term, lang, work):
    """Runs the session: every byte written, where each key's bytes start and end, the write() calls of
    each key, the screen as the pane shows it after each key, and the processor time of the keys (in ms)."""
    pane = Pane(work, korvale, term, lang, "session")
    try:
        spans, writes, screens = [], [], []
        writes_before = pane.writes()
        offset, cpu_after_first_frame = 0, 0
        for key, literal in [("(first frame)", None)] + SESSION:
            if literal is None:
                pane.let_go()
            else:
                pane.send(key, literal)
            pane.settle()
            screens.append(pane.capture())
            size = pane.output_size()
            count = pane.writes()
            spans.append((key, offset, size - offset))
            writes.append(count - writes_before)
            offset, writes_before = size, count
            if literal is None:
                cpu_after_first_frame = pane.cpu_ns()
        keys_ms = (pane.cpu_ns() - cpu_after_first_frame) / 1e6
        return open(pane.output, "rb").read(), spans, writes, screens, keys_ms
    finally:
        pane.close()


def replay(data, spans, term, lang, work):
    """The screens that the recorded bytes give, written key by key into a fresh pane."""
    chunks = os.path.join(work, ".chunks")
    os.makedirs(chunks, exist_ok=True)
    for number, (_, start, length) in enumerate(spans):
        with open(os.path.join(chunks, "%03d" % number), "wb") as f:
            f.write(data[start:start + length])
    progress = os.path.join(work, ".replayed")
    open(progress, "w").close()
    fifo = os.path.join(work, ".go-replay")
    # A read that opens the pipe while the last "go" is still being closed meets its end at once: only a
    # whole line lets the replay go on.
    body = ("stty raw -echo\n"
            "for chunk in '%s'/*; do cat \"$chunk\"; echo >> '%s'; until read go < '%s'; do :; done; done\n"
            "exec sleep 100000\n" % (chunks, progress, fifo))
    pane = Pane(work, None, term, lang, "replay", body)
    try:
        screens = []
        for number in range(len(spans)):
            pane.let_go()
            deadline = time.time() + 5
            while sum(1 for _ in open(progress)) <= number:
                if time.time() > deadline:
                    sys.exit("the replay did not go on")
                time.sleep(0.01)
            pane.settle(quiet=0.1)
            screens.append(pane.capture())
        return screens
    finally:
        pane.close()


def run_session(korvale, term, lang, work, keep):
    info = Terminfo(term)
    data, spans, writes, live, keys_ms = record_session(korvale, term, lang, work)
    screens = replay(data, spans, term, lang, work)
    differing = sum(1 for a, b in zip(live, screens) if a != b)
    blank = ([[BLANK] * 80 for _ in range(25)], (0, 0, True))
    state = {"look": BLANK, "position": None, "visible": True}
    rows = []
    for number, (key, start, length) in enumerate(spans):
        sent = data[start:start + length]
        seen = as_seen(screens[number])
        if number == 0:
            least = least_first_frame(info, blank, seen, state, sent.count(b"\a"))
        else:
            least = least_update(info, as_seen(screens[number - 1]), seen, state, sent.count(b"\a"))
        rows.append((key, length, least, writes[number]))
    if keep:
        os.makedirs(keep, exist_ok=True)
        with open(os.path.join(keep, "output.bin"), "wb") as f:
            f.write(data)
        with open(os.path.join(keep, "keys.txt"), "w") as f:
            for number, (key, start, length) in enumerate(spans):
                f.write("%02d %s %d %d\n" % (number, key, start, length))
        for number, (cells, cursor) in enumerate(screens):
            with open(os.path.join(keep, "screen-%02d.txt" % number), "w") as f:
                for line in cells:
                    f.write(repr(line) + "\n")
                f.write("cursor %r\n" % (cursor,))
    return rows, differing, keys_ms


def as_seen(screen):
    """A captured screen as it looks: a blank shows only its background, reverse video and underlining."""
    cells, cursor = screen
    return [[(" ", -1, cell[2], False, cell[4], cell[5]) if cell[0] == " " else cell for cell in row]
            for row in cells], cursor


def type_ahead(korvale, term, lang, work, keys, at_once):
    """The bytes and write() calls that answer `keys` in the item editor, sent at once or one at a time,
    and the screen they leave."""
    seed(work)
    pane = Pane(work, korvale, term, lang, "ahead")
    try:
        pane.let_go()
        pane.settle()
        for key, literal in TYPE_AHEAD_SETUP:
            pane.send(key, literal)
            pane.settle()
        size, writes = pane.output_size(), pane.writes()
        if at_once:
            pane.send_at_once(keys)
            pane.settle()
        else:
            for key in keys:
                pane.send(key, False)
                pane.settle()
        return pane.output_size() - size, pane.writes() - writes, pane.capture()
    finally:
        pane.close()


def cold_start(program, term, lang, work, name):
    """Processor time of `program` from its start to its first frame written, in milliseconds."""
    pane = Pane(work, program, term, lang, name)
    try:
        before = pane.cpu_ns()
        pane.let_go()
        pane.settle(quiet=0.15)
        return (pane.cpu_ns() - before) / 1e6
    finally:
        pane.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(SOURCE, "build-bench"), help="the Release build directory")
    parser.add_argument("--term", default="tmux-256color")
    parser.add_argument("--lang", default="C.UTF-8")
    parser.add_argument("--runs", type=int, default=15, help="cold starts of each program")
    parser.add_argument("--keep", help="a directory to keep the recorded bytes and the screens in")
    parser.add_argument("--korvale", help="the korvale program to run instead of the build's")
    parser.add_argument("--quiet", action="store_true", help="print the totals only")
    arguments = parser.parse_args()
    korvale, reference = build(os.path.abspath(arguments.build))
    if arguments.korvale:
        korvale = os.path.abspath(arguments.korvale)

    work = tempfile.mkdtemp(prefix="korvale-bench.")
    try:
        seed(work)
        rows, differing, keys_ms = run_session(korvale, arguments.term, arguments.lang, work, arguments.keep)
        if not arguments.quiet:
            print("%-14s %7s %7s %6s %6s" % ("key", "sent", "least", "ratio", "writes"))
            for key, sent, least, writes in rows:
                ratio = "%6.2f" % (sent / least) if least else "     -"
                print("%-14s %7d %7d %s %6d" % (key, sent, least, ratio, writes))
        sent = sum(r[1] for r in rows)
        least = sum(r[2] for r in rows)
        keys = rows[1:]
        several = [r[0] for r in keys if r[3] > 1]
        print("session (%d keys, TERM=%s): %d bytes sent, least %d: %.2fx; first frame %d for %d: %.2fx; "
              "%d write() calls; keys with more than one: %d" %
              (len(keys), arguments.term, sent, least, sent / least, rows[0][1], rows[0][2], rows[0][1] / rows[0][2],
               sum(r[3] for r in rows), len(several)))
        print("screens replayed from the recorded bytes: %d of %d as the pane showed them while the program ran" %
              (len(rows) - differing, len(rows)))
        print("processor time of the %d keys: %.1f ms" % (len(keys), keys_ms))
        letters = [r for r in keys if len(r[0]) == 1 and r[0].isalpha() and r[0] not in "xN"]
        if letters:
            print("typed letters in a field: %.1f bytes each on average, at most %d" %
                  (statistics.mean(r[1] for r in letters), max(r[1] for r in letters)))

        for name, keys in TYPE_AHEAD:
            ahead_bytes, ahead_writes, ahead_screen = type_ahead(korvale, arguments.term, arguments.lang, work, keys,
                                                                 True)
            single_bytes, single_writes, single_screen = type_ahead(korvale, arguments.term, arguments.lang, work,
                                                                    keys, False)
            print("typed ahead in the item editor, %s: %d bytes in %d write() calls, one at a time %d in %d: %.2fx; "
                  "final screens %s" % (name, ahead_bytes, ahead_writes, single_bytes, single_writes,
                                        ahead_bytes / single_bytes, "the same" if as_seen(ahead_screen) == as_seen(single_screen)
                                        else "DIFFERENT"))

        own, minimal = [], []
        for _ in range(arguments.runs):
            own.append(cold_start(korvale, arguments.term, arguments.lang, work, "korvale"))
            minimal.append(cold_start(reference, arguments.term, arguments.lang, work, "reference"))
        own_ms, minimal_ms = statistics.median(own), statistics.median(minimal)
        print("cold start to the first frame (processor time, median of %d): korvale %.2f ms, "
              "minimal ncurses program %.2f ms: %.2fx" % (arguments.runs, own_ms, minimal_ms, own_ms / minimal_ms))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
