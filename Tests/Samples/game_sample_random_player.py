#!/usr/bin/env python3
"""A seeded random player: the game sample in a real 1136 x 640 window on a virtual X display (the
drive bundle's SampleWindowPages, as game_sample_window.py plays it, without the test hooks), fed a
stream of clicks, drags, long presses and keys drawn from a seed, for a given time.

  game_sample_random_player.py [--seed N ...] [--seconds S | --minutes M] [--start new|road]
                               [--actions FILE] [--keep DIR] PLAYER DRIVE_BUNDLE SETTINGS

The stream is the same for the same seed: each step draws its action, its point(s), the frames it
waits after it and a short name whatever the game shows; what the GUI shows then picks among the
draws. Half the clicks go to what looks like a button in the window's picture (a flat patch of
one colour of a button's size), most of the others to the design area square by square (each round
clicks every 40 x 40 square once, in an order and at places a generator of its own draws), a few
to the side bars. Where the GUI says a control holds the keyboard (a text field clicked), a step
whose draw says so types its name instead. A seed starts a new player (even seeds) or, over the
road's save the drive bundle writes, a player past the lessons (odd seeds); --start picks either.

A seed fails, naming the step, its action and the page the GUI showed, on:
  - the player ending but through the quit question (a quit chosen there is restarted over the
    same save and the seed goes on);
  - an exception or an error or warning line in its output (what the drives fail on, warnings and
    values the engine ignores as invalid);
  - a frame freeze: no new frame in the window (the X server's damage reports, counted from
    outside) for FREEZE_SECONDS, or for FREEZE_FACTOR times the player's start-up, if longer;
  - memory growth: its resident set (/proc) after WARM_UP seconds of a run growing by more than
    GROWTH_MB between the floor of the first and the last RSS_WINDOW seconds;
  - a page held with no way out: the same pages, panels and overlays up for HELD_STEPS steps while
    each button its picture showed was clicked HELD_CLICKS times (but a battle, which goes on by
    itself: the result's page up before its panels show).
Every step is written to --actions (seed, step, time, action, pages up) for a run to be followed."""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_sample_window import HEIGHT, LEFT, WIDTH, Window, drive, start_player  # noqa: E402
import sample_captures  # noqa: E402
from gamesample import startup  # noqa: E402
from player_window_click import SKIP, missing_tools, start_xvfb, wait_for  # noqa: E402
from window_frames import WindowFrames  # noqa: E402

DESIGN_W, DESIGN_H = startup.DESIGN_W, startup.DESIGN_H
SQUARE = 40
COLUMNS, ROWS = DESIGN_W // SQUARE, DESIGN_H // SQUARE
# The drives' error lines ("_error" names of the text tables do not count), warnings, and the values
# the engine refuses as invalid (it says "Ignoring invalid ...").
ERROR_LINE = re.compile(r"FAIL|Exception|[^_][Ee]rror|[Ww]arning|Ignoring invalid|shader '[^']*' not found")
FREEZE_SECONDS = 20
FREEZE_FACTOR = 5
WARM_UP = 30
RSS_WINDOW = 20
GROWTH_MB = 120
# A page held for HELD_STEPS steps while each button its picture showed took HELD_CLICKS clicks is a
# dead end.
HELD_STEPS = 100
HELD_CLICKS = 2
LOOK_AGAIN = 40
# The player's start-up to its first page, and its end after SIGTERM or a quit.
START_DEADLINE = 400
END_DEADLINE = 60
KEYS = ["Escape", "Return", "space", "BackSpace", "Tab", "Up", "Down", "Left", "Right", "a", "z", "1"]
SYLLABLES = ["ka", "ri", "to", "mo", "na", "se", "lu", "vo", "de", "xi", "an", "or"]


class Stream:
    """The seed's steps. Each step draws the same values whatever the game shows; what the GUI shows
    picks among them: the button drawn (of those the picture shows), or the name typed where a
    control holds the keyboard. The square sweep draws from a generator of its own."""

    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.sweep = random.Random(seed ^ 0x5EED)
        self.round = []

    def square(self):
        if not self.round:
            self.round = [(c, r) for c in range(COLUMNS) for r in range(ROWS)]
            self.sweep.shuffle(self.round)
        c, r = self.round.pop()
        return (c, r), (LEFT + c * SQUARE + self.sweep.randrange(SQUARE), r * SQUARE + self.sweep.randrange(SQUARE))

    def next(self, buttons, keyboard):
        """(kind, argument, the square or button clicked, frames to wait after it)."""
        rng = self.rng
        pick, wait = rng.random(), rng.randrange(2, 12)
        point, other, window_point = ((LEFT + rng.randrange(DESIGN_W), rng.randrange(DESIGN_H)),
                                      (LEFT + rng.randrange(DESIGN_W), rng.randrange(DESIGN_H)),
                                      (rng.randrange(WIDTH), rng.randrange(HEIGHT)))
        moves, seconds, key, button, jitter = rng.randrange(4, 12), rng.uniform(0.4, 1.5), rng.choice(KEYS), rng.randrange(1 << 30), \
            (rng.randrange(-6, 7), rng.randrange(-4, 5))
        name = "".join(rng.choice(SYLLABLES) for _ in range(rng.randrange(2, 5))).capitalize()
        types = rng.random() < 0.25
        if keyboard and types:
            return "type", name, None, wait
        if pick < 0.5 and buttons:
            x, y = buttons[button % len(buttons)]
            return "click", (x + jitter[0], y + jitter[1]), ("button", x, y), wait
        if pick < 0.7:
            square, at = self.square()
            return "click", at, square, wait
        if pick < 0.72:
            return "click", window_point, None, wait
        if pick < 0.8:
            return "drag", (point, other, moves), None, wait
        if pick < 0.83:
            return "press", (point, seconds), None, wait
        if pick < 0.95:
            return "key", key, None, wait
        return "wait", None, None, wait


# What looks like a button in the window's picture: a flat patch of one colour (ImageMagick's
# connected components, patches under BUTTON_AREA merged into their neighbours) of a button's size
# that fills most of its box.
BUTTON_AREA = 600
COMPONENT = re.compile(r"^\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) \S+ (\d+) ")


def buttons(w):
    """The centres of what looks like a button in the window's picture, in reading order."""
    try:
        subprocess.run(["import", "-window", w.window, w.shot], env=w.env, check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = subprocess.run(["convert", w.shot, "-define", "connected-components:verbose=true",
                                "-define", "connected-components:area-threshold=%d" % BUTTON_AREA,
                                "-connected-components", "4", "null:"], capture_output=True, text=True, timeout=60)
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
        return []
    centres = []
    for line in found.stdout.splitlines():
        m = COMPONENT.match(line)
        if not m:
            continue
        width, height, x, y, area = (int(v) for v in m.groups())
        if 24 <= width <= 640 and 20 <= height <= 360 and area >= width * height // 2:
            centres.append((x + width // 2, y + height // 2))
    return sorted(set(centres), key=lambda c: (c[1], c[0]))


def describe(kind, argument):
    if kind == "click":
        return "click at %d,%d" % argument
    if kind == "drag":
        (x0, y0), (x1, y1), _ = argument
        return "drag from %d,%d to %d,%d" % (x0, y0, x1, y1)
    if kind == "press":
        return "press at %d,%d for %.1f s" % (argument[0][0], argument[0][1], argument[1])
    if kind == "key":
        return "key " + argument
    if kind == "type":
        return "typed %r" % argument
    return "wait"


def act(w, kind, argument):
    if kind == "click":
        w.click(*argument)
    elif kind == "drag":
        (x0, y0), (x1, y1), moves = argument
        path = ["mousemove", "--window", w.window, str(x0), str(y0), "mousedown", "1"]
        for i in range(1, moves + 1):
            path += ["sleep", "0.03", "mousemove", "--window", w.window, str(x0 + (x1 - x0) * i // moves), str(y0 + (y1 - y0) * i // moves)]
        w.xdotool(*(path + ["mouseup", "1"]))
    elif kind == "press":
        (x, y), seconds = argument
        w.xdotool("mousemove", "--window", w.window, str(x), str(y), "mousedown", "1", "sleep", "%.2f" % seconds, "mouseup", "1")
    elif kind == "key":
        w.xdotool("key", "--window", w.window, argument)
    elif kind == "type":
        w.xdotool("type", "--window", w.window, "--delay", "60", argument)


def state(lines):
    """What counts as the page shown: the pages, panels and overlays up."""
    return tuple(line for line in lines if line != "keyboard")


def named(lines):
    up = [line[len("page "):] for line in lines if line.startswith("page ")]
    overlays = [line[len("overlay "):] for line in lines if line.startswith("overlay ")]
    return (" ".join(up) or "no page") + ("".join(" +" + o for o in overlays))


def rss_mb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        pass
    return None


def growth(samples):
    """The growth of the resident set's floor from the first to the last RSS_WINDOW seconds after
    WARM_UP, in MB; None while the run is too short to tell."""
    if not samples:
        return None
    start = samples[0][0] + WARM_UP
    warm = [(t, m) for t, m in samples if t >= start]
    if not warm or warm[-1][0] - start < 3 * RSS_WINDOW:
        return None
    first = min(m for t, m in warm if t < start + RSS_WINDOW)
    last = min(m for t, m in warm if t > warm[-1][0] - RSS_WINDOW)
    return last - first


class Fault(Exception):
    pass


class Held:
    """The page shown (the pages, panels and overlays up) since a step, the buttons its picture
    showed and the clicks each took while it stayed."""

    def __init__(self):
        self.shown, self.since, self.buttons, self.counts = None, 0, [], {}

    def look(self, shown, step):
        """Whether the page changed (its buttons are then to be found), or stayed for another
        LOOK_AGAIN steps (a list scrolled, a pop-up came in)."""
        if shown != self.shown:
            self.shown, self.since, self.buttons, self.counts = shown, step, [], {}
            return True
        return (step - self.since) % LOOK_AGAIN == 0

    def found(self, buttons):
        """The buttons the picture shows now; those still there keep their clicks."""
        self.buttons = buttons
        self.counts = {b: self.counts.get(b, 0) for b in buttons}

    def clicked(self, target):
        if target is not None and target[0] == "button" and (target[1], target[2]) in self.counts:
            self.counts[(target[1], target[2])] += 1

    def stuck(self, step):
        lines = self.shown or ()
        waits = any("page " + page in lines and not any("panel " + p in lines for p in panels)
                    for page, panels in sample_captures.PAGE_PANELS.items())
        return (not waits and step - self.since >= HELD_STEPS and self.counts and
                min(self.counts.values()) >= HELD_CLICKS)


def keep(run, folder, name):
    """The window's picture and the player's output at a fault, kept in folder."""
    os.makedirs(folder, exist_ok=True)
    try:
        subprocess.run(["import", "-window", run.window.window, os.path.join(folder, name + ".png")], env=run.window.env,
                       timeout=60, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        pass
    with open(os.path.join(folder, name + ".log"), "w") as f:
        f.write(run.output())


class Run:
    """One player process of a seed's session."""

    def __init__(self, args, folder, display):
        self.folder = folder
        self.out_path = os.path.join(folder, "out.txt")
        start = time.monotonic()
        self.process, env, window = start_player(args.player, args.bundle, args.settings, folder, display)
        if window is None:
            raise Fault("no player window came")
        self.frames = WindowFrames(env["DISPLAY"], window)
        self.window = Window(env, window, folder, self.frames, os.path.join(folder, "pages.txt"))
        self.read = 0
        self.rss = []
        if not wait_for(lambda: self.window.shown() or self.process.poll() is not None, START_DEADLINE, 0.2) or not self.window.shown():
            raise Fault("the player showed no page in %d s (status %s)" % (START_DEADLINE, self.process.poll()))
        self.started = time.monotonic() - start
        self.frame_seen = (self.frames.frames(), time.monotonic())
        self.quit_asked = 0.0

    def saw_frames(self):
        """The frames shown so far, noting when the count last grew."""
        count = self.frames.frames()
        if count != self.frame_seen[0]:
            self.frame_seen = (count, time.monotonic())
        return count

    def output(self):
        with open(self.out_path, errors="replace") as f:
            return f.read()

    def new_lines(self):
        text = self.output()
        complete = text[:text.rfind("\n") + 1]
        lines = complete[self.read:].splitlines()
        self.read = len(complete)
        return lines

    def close(self):
        self.frames.close()
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=END_DEADLINE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def quit_question(lines):
    """Whether the GUI shows the quit question (its pop-up, or the HUD's confirm after Quit)."""
    return any("Quit" in line or "Popup" in line or "Confirm" in line for line in lines)


def play_seed(args, seed, seconds, start, actions):
    stream = Stream(seed)
    with tempfile.TemporaryDirectory() as folder:
        if start == "road":
            problems = drive(args.bundle, args.player, args.settings, "save", folder)
            if problems:
                raise Fault(problems[0])
        xvfb, number = start_xvfb("1280x720x24")
        run = None
        try:
            if not number:
                raise Fault("Xvfb did not start")
            run = Run(args, folder, number)
            freeze = max(FREEZE_SECONDS, FREEZE_FACTOR * run.started)
            end = time.monotonic() + seconds
            held, step, last_lines, restarts, recent, seen = Held(), 0, [], 0, [], []
            while time.monotonic() < end:
                step += 1
                lines = run.window.shown() or last_lines
                kind, argument, target, wait_frames = stream.next(held.buttons, "keyboard" in lines)
                page = named(lines)
                if page not in seen:
                    seen.append(page)
                line = "seed %d step %d %.1f s %s on %s" % (seed, step, seconds - (end - time.monotonic()), describe(kind, argument), page)
                actions.write(line + "\n")
                recent = (recent + [line])[-12:]

                def fail(what):
                    if args.keep:
                        keep(run, args.keep, "seed-%d" % seed)
                    raise Fault("seed %d, step %d (%s), page %s: %s\nthe GUI showed: %s\nthe last steps:\n  %s"
                                % (seed, step, describe(kind, argument), page, what, ", ".join(lines), "\n  ".join(recent)))

                try:
                    act(run.window, kind, argument)
                except subprocess.CalledProcessError:
                    pass  # the window went away under the action: the checks below tell why
                held.clicked(target)
                shown = run.frames.frames()
                wait_for(lambda: run.saw_frames() - shown >= wait_frames or run.process.poll() is not None,
                         max(0.5, freeze - (time.monotonic() - run.frame_seen[1])) + 0.5, 0.02)
                lines = run.window.shown() or lines
                if quit_question(lines):
                    run.quit_asked = time.monotonic()
                for out_line in run.new_lines():
                    if ERROR_LINE.search(out_line):
                        fail("the player logged %r" % out_line)
                status = run.process.poll()
                if status is not None:
                    run.new_lines()
                    if status == 0 and time.monotonic() - run.quit_asked < 10:
                        # A quit chosen through the quit question: the same save, a new player.
                        run.close()
                        restarts += 1
                        run = Run(args, folder, number)
                        held, last_lines = Held(), []
                        continue
                    fail("the player ended with status %d:\n%s" % (status, "\n".join(run.output().splitlines()[-30:])))
                run.saw_frames()
                now = time.monotonic()
                if now - run.frame_seen[1] > freeze:
                    fail("no new frame for %.0f s" % (now - run.frame_seen[1]))
                rss = rss_mb(run.process.pid)
                if rss is not None and (not run.rss or now - run.rss[-1][0] >= 1):
                    run.rss.append((now, rss))
                    grown = growth(run.rss)
                    if grown is not None and grown > GROWTH_MB:
                        fail("the resident set grew by %.0f MB after the warm-up (from %.0f MB to %.0f MB)"
                             % (grown, run.rss[0][1], rss))
                if held.look(state(lines), step):
                    held.found(buttons(run.window))
                    actions.write("seed %d step %d: %s shows %d buttons: %s\n" % (seed, step, named(lines), len(held.buttons),
                                                                                  " ".join("%d,%d" % b for b in held.buttons)))
                elif held.stuck(step):
                    fail("the page stayed for %d steps while each of its %d buttons was clicked %d times"
                         % (step - held.since, len(held.counts), HELD_CLICKS))
                last_lines = lines
            rss = [m for _, m in run.rss]
            summary = "seed %d: %d steps in %d s over %s, %d restart(s) after a chosen quit, RSS %.0f-%.0f MB, start-up %.1f s; shown: %s" % (
                seed, step, seconds, start, restarts, min(rss or [0]), max(rss or [0]), run.started, ", ".join(seen))
            run.close()
            status = run.process.returncode
            if status not in (0, -signal.SIGTERM):
                raise Fault("seed %d: the player ended with status %d after SIGTERM" % (seed, status))
            for out_line in run.new_lines():
                if ERROR_LINE.search(out_line):
                    raise Fault("seed %d, at its end: the player logged %r" % (seed, out_line))
            run = None
            return summary
        finally:
            if run is not None:
                run.close()
            xvfb.terminate()
            xvfb.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, action="append", help="a seed to play (several: one after the other)")
    parser.add_argument("--seconds", type=float)
    parser.add_argument("--minutes", type=float)
    parser.add_argument("--start", choices=["new", "road"], help="a new player or the road's save (by default from the seed)")
    parser.add_argument("--actions", help="the file the steps are written to")
    parser.add_argument("--keep", help="a folder for the window's picture and the player's output at a fault")
    parser.add_argument("player")
    parser.add_argument("bundle")
    parser.add_argument("settings")
    args = parser.parse_args()
    seconds = args.seconds if args.seconds is not None else 60 * (args.minutes if args.minutes is not None else 2)
    if missing_tools("Xvfb", "xdotool", "import"):
        return SKIP
    faults = []
    with open(args.actions or os.devnull, "w", buffering=1) as actions:
        for seed in args.seed or [1]:
            start = args.start or ("new" if seed % 2 == 0 else "road")
            try:
                print(play_seed(args, seed, seconds, start, actions), flush=True)
            except Fault as fault:
                faults.append(str(fault))
                print(fault, file=sys.stderr, flush=True)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
