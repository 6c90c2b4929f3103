#!/usr/bin/env python3
"""Plays the game sample in a real 1136 x 640 window on a virtual X display, clicked with xdotool
at the screen points of design points and watched through `import -window`. The sample is the
test drive's bundle (the sample's scenes after the test runner's level), whose SampleWindowPages
case starts it and writes what the GUI shows to a file whenever that changes: a page is there when
the file has it up. A click the player has not answered is made again only after the window showed
frames since it (a player busy loading a scene shows none and reads the click later, so a second
click then would reach the next page). Quits the player with SIGTERM.

  game_sample_window.py PLAYER DRIVE_BUNDLE SETTINGS
      screen B (the sound choice) with the side bars in the background colour; a click on No
      leads to the title screen
  game_sample_window.py --road PLAYER DRIVE_BUNDLE SETTINGS
      the whole road as a person plays it with the mouse: the drive bundle writes the road's save
      (SampleRoadTests, headless), the sample in the window goes from the sound choice through
      title, home, chapter and stage screen into the first stage, whose attack button is clicked
      until the result shows, then home through the level-up screen; the drive bundle then finds
      the stage cleared once in the save
  game_sample_window.py --battle PLAYER DRIVE_BUNDLE SETTINGS
      the first stage entered the same way and left through its menus with the mouse: Pause,
      Resume, Pause, Quit, Yes and the result's Leave, which goes home; then
      into the stage again, where the party is left standing until it falls, the continue offer's
      Continue brings it back, it falls again and the second offer's Give up leads to the defeat
      result and home
  game_sample_window.py --pages PLAYER DRIVE_BUNDLE SETTINGS
      a new player with the mouse and the keys: the sound choice, the title, the name field clicked
      where it is drawn, a name typed, Start, home with the first lesson's message; then, over the
      save of a player past the lessons (the drive bundle's road save), every page of the page atlas
      opened from home by a click on its button and left by a click on its way back, home again
  game_sample_window.py --quit PLAYER DRIVE_BUNDLE SETTINGS
      over the road's save, home reached with the mouse, then Escape and the quit question's OK:
      the player closes its window and ends by itself with status 0, and the drive bundle finds
      the save kept"""
import os
import signal
import subprocess
import sys
import tempfile
import time

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(_ROOT, "Samples", "Game"))
sys.path.insert(0, os.path.join(_ROOT, "Tests", "Classes"))

import sample_captures  # noqa: E402
from gamesample import stage, startup  # noqa: E402
from player_window_click import SKIP, missing_tools, start_xvfb, wait_for  # noqa: E402
from window_frames import WindowFrames  # noqa: E402

WIDTH, HEIGHT = 1136, 640
# The design space sits in the middle: 88 pixels of bar on each side.
LEFT = (WIDTH - startup.DESIGN_W) // 2
NO_BUTTON = (540 + 80, 400 + 40)
BACKGROUND = (24, 32, 64)
# The lesson's overlay over home.
TUTORIAL = "Tutorial"
# The road the offline drive taps (SampleRoadTests): (page, design point, the page it leads to;
# None: the stage).
INTO_THE_STAGE = [("SoundChoice", (340, 440), "Title"), ("Title", (300, 560), "Home"), ("Home", (160, 180), "Chapter"),
                  ("Chapter", (400, 220), "StageSelect"), ("StageSelect", (820, 504), None)]
BACK_HOME = [("StageResult", (620, 572), "TeamLevelUp"), ("TeamLevelUp", (664, 600), "Home")]
# The attack button's centre in the window: it keeps to the bottom-right corner at scale 1.
ATTACK = (WIDTH + stage.ATTACK_BUTTON[0] + stage.ATTACK_BUTTON[2] // 2,
          HEIGHT + stage.ATTACK_BUTTON[1] + stage.ATTACK_BUTTON[3] // 2)
# Where its colour shows: inside a corner, clear of the word on the button.
ATTACK_COLOUR = (WIDTH + stage.ATTACK_BUTTON[0] + stage.ATTACK_BUTTON[2] // 10,
                 HEIGHT + stage.ATTACK_BUTTON[1] + stage.ATTACK_BUTTON[3] // 10)


TOOL_DEADLINE = 120
# How long a page, the scene a tap loads or the field's clearing may take: a sanitizer build on a
# starved machine loads the menu scene in minutes.
PAGE_DEADLINE = 400
# The frames the window shows after a click before the click counts as not taken: a page answers a
# click it takes within a few frames, or stops showing frames while it loads the next scene.
RETAP_FRAMES = 60


def end_window(run, xvfb):
    """Kills the player if it still runs and stops its display."""
    if run is not None and run.poll() is None:
        run.kill()
        run.wait()
    xvfb.terminate()
    xvfb.wait()


def near(a, b):
    return sample_captures.near(a, b, 8)


class Window:
    """The player's window on the virtual display: its pixels, clicks at design points."""

    def __init__(self, env, window, folder, frames, pages):
        self.env = env
        self.window = window
        self.shot = os.path.join(folder, "shot.png")
        self.frames = frames.frames
        self.pages = pages

    def pixel(self, x, y):
        # A screenshot or a click waits for the X server, which a starved machine serves slowly.
        subprocess.run(["import", "-window", self.window, self.shot], env=self.env, check=True, timeout=TOOL_DEADLINE,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return sample_captures.pixel(self.shot, x, y)

    def shown(self):
        return sample_captures.shown_lines(self.pages) or []

    def up(self):
        return " ".join(line[len("page "):] for line in self.shown() if line.startswith("page ")) or "none"

    def showing(self, page):
        return sample_captures.shows(self.shown(), page)

    def at_home(self):
        """Home with nothing over it (an overlay or a pop-up keeps the page behind it up)."""
        lines = self.shown()
        return sample_captures.shows(lines, "Home") and not any(line.startswith("overlay ") for line in lines)

    def shaded(self):
        """The lesson's shade over the GUI."""
        return "overlay " + TUTORIAL in self.shown()

    def xdotool(self, *arguments):
        subprocess.run(["xdotool"] + list(arguments), env=self.env, check=True, timeout=TOOL_DEADLINE)

    def click(self, x, y):
        """A click at the window point x, y, held for a few frames."""
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "mousedown", "1")
        time.sleep(0.1)
        self.xdotool("mouseup", "1")

    def tap(self, point):
        self.click(LEFT + point[0], point[1])

    def until(self, click, done, tries):
        """Makes the click until done() holds, again only when the window showed RETAP_FRAMES
        frames since the last one without done() holding; at most tries clicks, each awaited for
        PAGE_DEADLINE. True when done() holds."""
        for _ in range(tries):
            shown = self.frames()
            click()
            wait_for(lambda: done() or self.frames() - shown >= RETAP_FRAMES, PAGE_DEADLINE, 0.2)
            if done():
                return True
            if self.frames() - shown < RETAP_FRAMES:
                return False
        return False

    def within_frames(self, condition):
        """Waits until condition() holds, for as long as the window shows fewer than RETAP_FRAMES
        frames and at most PAGE_DEADLINE."""
        shown = self.frames()
        return wait_for(lambda: condition() or self.frames() - shown >= RETAP_FRAMES, PAGE_DEADLINE, 0.2) and condition()


def screen_b(w, problems):
    if not wait_for(lambda: w.showing("SoundChoice"), PAGE_DEADLINE, 0.2):
        problems.append("screen B did not come; the pages up are %s" % (w.up(),))
        return
    for x in (0, LEFT - 1, WIDTH - LEFT, WIDTH - 1):
        if not near(w.pixel(x, HEIGHT // 2), BACKGROUND):
            problems.append("the bar pixel (%d, %d) is %s" % (x, HEIGHT // 2, w.pixel(x, HEIGHT // 2)))
    w.tap(NO_BUTTON)
    if not wait_for(lambda: w.showing("Title"), PAGE_DEADLINE, 0.2):
        problems.append("the click on No did not lead to the title screen; the pages up are %s" % (w.up(),))


def follow(w, steps, arrived, problems):
    """Each step's page awaited and tapped until the next page comes (arrived(None): the stage).
    A page may let a tap pass before it is ready, so a tap the page did not answer is made again."""
    for page, point, following in steps:
        start = time.monotonic()
        if not wait_for(lambda: w.showing(page), PAGE_DEADLINE, 0.2):
            problems.append("the page %s did not come in %.0f s; the pages up are %s" % (page, time.monotonic() - start, w.up()))
            return False
        start, shown = time.monotonic(), w.frames()
        w.until(lambda: w.tap(point), lambda: arrived(following) or not w.showing(page), 10)
        if not wait_for(lambda: arrived(following), PAGE_DEADLINE, 0.2):
            problems.append("the tap on %s at %s did not lead on in %.0f s (%d frames shown); the pages up are %s"
                            % (page, point, time.monotonic() - start, w.frames() - shown, w.up()))
            return False
    return True


def road(w, problems):
    def arrived(page):
        return near(w.pixel(*ATTACK_COLOUR), stage.BUTTON_UP) if page is None else w.showing(page)

    if not follow(w, INTO_THE_STAGE, arrived, problems):
        return
    end = time.monotonic() + PAGE_DEADLINE
    while not w.showing("StageResult"):
        if time.monotonic() > end:
            problems.append("clicking attack did not clear the field in %d s; the pages up are %s" % (PAGE_DEADLINE, w.up()))
            return
        for _ in range(10):
            w.click(*ATTACK)
            time.sleep(0.05)
    follow(w, BACK_HOME, arrived, problems)


# The HUD's buttons in the window (at scale 1): the pause button keeps to the top-right corner,
# the menus' and dialogs' to the centre.
CENTRE = (WIDTH // 2, HEIGHT // 2)


def centred(r):
    return CENTRE[0] + r[0] + r[2] // 2, CENTRE[1] + r[1] + r[3] // 2


def corner(r):
    """A point inside the design rect r from the centre, clear of its word."""
    return CENTRE[0] + r[0] + r[2] // 10, CENTRE[1] + r[1] + r[3] // 10


PAUSE = (WIDTH + stage.PAUSE_BUTTON[0] + stage.PAUSE_BUTTON[2] // 2, stage.PAUSE_BUTTON[1] + stage.PAUSE_BUTTON[3] // 2)
PANEL_BUTTON = stage.PICTURES["PanelButton"][2]
BACK_FROM_DEFEAT = [("StageResult", (480, 572), "TeamLevelUp"), ("TeamLevelUp", (664, 600), "Home")]


def battle(w, problems):
    def arrived(page):
        return near(w.pixel(*ATTACK_COLOUR), stage.BUTTON_UP) if page is None else w.showing(page)

    def shows(r):
        return near(w.pixel(*corner(r)), PANEL_BUTTON)

    def press(point, r, shown, what):
        """Clicks point until the button r is shown (or hidden), at most a few times."""
        if w.until(lambda: w.click(*point), lambda: shows(r) == shown, 5):
            return True
        problems.append("%s: the button at %s is %s" % (what, corner(r), w.pixel(*corner(r))))
        return False

    if not follow(w, INTO_THE_STAGE, arrived, problems):
        return
    steps = [(PAUSE, stage.RESUME_BUTTON, True, "Pause shows the menu"),
             (centred(stage.RESUME_BUTTON), stage.RESUME_BUTTON, False, "Resume hides it"),
             (PAUSE, stage.QUIT_BUTTON, True, "Pause shows it again"),
             (centred(stage.QUIT_BUTTON), stage.YES_BUTTON, True, "Quit asks")]
    for point, r, shown, what in steps:
        if not press(point, r, shown, what):
            return
    w.click(*centred(stage.YES_BUTTON))
    # A battle the player left goes home from its result, without the level-up page.
    if not follow(w, BACK_FROM_DEFEAT[:1], lambda page: w.showing("Home") if page == "TeamLevelUp" else arrived(page), problems):
        return
    home = [("Home", (160, 180), "Chapter")] + INTO_THE_STAGE[3:]
    if not follow(w, home, arrived, problems):
        return
    if not wait_for(lambda: shows(stage.YES_BUTTON), PAGE_DEADLINE, 0.5):
        problems.append("the idle party did not fall into the continue offer in %d s" % PAGE_DEADLINE)
        return
    w.click(*centred(stage.YES_BUTTON))
    if not w.within_frames(lambda: not shows(stage.YES_BUTTON)):
        problems.append("Continue did not close the offer within %d frames" % RETAP_FRAMES)
        return
    # The continued party left standing falls again; the save's gems pay a second continue, which
    # is refused with Give up.
    if not wait_for(lambda: shows(stage.NO_BUTTON), PAGE_DEADLINE, 0.5):
        problems.append("the continued party did not fall into the second continue offer in %d s" % PAGE_DEADLINE)
        return
    w.click(*centred(stage.NO_BUTTON))
    follow(w, BACK_FROM_DEFEAT, arrived, problems)


# The new player's road: the sound choice's Yes, the title tapped in its middle (on the game's name:
# the whole page starts, as its prompt says), then the name page, whose
# field (design (320, 240), 320 x 40) and Start (380, 340, 200 x 60) are clicked at their middles.
NAME_FIELD, NAME_START = (480, 260), (480, 370)
# The menu bar's entries (64 wide from x 0, at y 568 + 8, 56 high) and home's Home entry.
BAR_HOME = (32, 604)


def bar(n):
    return (64 * n + 32, BAR_HOME[1])


# The pages of the page atlas (PageAtlasSampleTests): the middle of the button that opens each
# from home, and of its way back.
ATLAS = [("options", (840, 104), (700, 474)), ("team", (400, 180), BAR_HOME), ("mall", (160, 340), (880, 32)),
         ("upgrade", (640, 180), BAR_HOME), ("ranking", (480, 456), BAR_HOME), ("notices", (610, 456), BAR_HOME),
         ("events", (80, 456), BAR_HOME)] + [
    (name, bar(n), BAR_HOME) for name, n in (("map", 1), ("list", 2), ("versus", 5), ("rank", 6), ("friends", 7), ("cards", 8), ("record", 9),
                                             ("bonus", 10), ("quests", 11), ("lottery", 12), ("fusion", 13))]


def new_player(w, problems):
    """From the sound choice to home with the first lesson, the name typed in its field."""
    steps = [("SoundChoice", (340, 440), "Title"), ("Title", (480, 320), "Login")]
    if not follow(w, steps, w.showing, problems):
        return
    w.tap(NAME_FIELD)
    time.sleep(0.5)
    w.xdotool("type", "--delay", "100", "Tester")
    time.sleep(0.5)
    w.tap(NAME_START)
    if not wait_for(lambda: w.showing("Home") and w.shaded(), PAGE_DEADLINE, 0.2):
        problems.append("Start after the typed name did not lead home to the first lesson; the pages up are %s" % (w.up(),))


# The quit question's OK: the left of its two buttons.
QUIT_OK = (360, 420)
POPUP = "overlay PopupQueue"


def quit_home(w, problems):
    """Home, then Escape and the question's OK; the player is to end by itself."""
    if not follow(w, [("SoundChoice", (340, 440), "Title"), ("Title", (300, 560), "Home")], w.showing, problems):
        return
    if not w.until(lambda: w.xdotool("key", "Escape"), lambda: POPUP in w.shown(), 5):
        problems.append("Escape at home asked nothing; the pages up are %s" % w.up())
        return
    w.tap(QUIT_OK)


def atlas_pages(w, problems):
    """Every atlas page opened from home and left by its way back, each click made again while
    the page has not answered it."""
    if not follow(w, [("SoundChoice", (340, 440), "Title"), ("Title", (300, 560), "Home")], w.showing, problems):
        return
    for name, point, back in ATLAS:
        if not w.until(lambda: w.tap(point), lambda: not w.at_home(), 5):
            problems.append("the click on home at %s did not open the %s page" % (point, name))
            return
        if not w.until(lambda: w.tap(back), lambda: w.at_home(), 5):
            problems.append("the click at %s on the %s page did not lead home; the pages up are %s" % (back, name, w.up()))
            return


def drive(drive_bundle, player, settings, run, data):
    """A headless run of the road's drive bundle (SampleRoadTests) in mode run over data."""
    status, output = sample_captures.play_drive(player, drive_bundle, settings, data, "960x640",
                                                {"VORNA_TEST_FILTER": "SampleRoadTests", "VORNA_SAMPLE_ROAD": run})
    if status != 0 or "3 passed, 0 failed" not in output:
        return ["the drive bundle's %s run failed (exit %d):\n%s" % (run, status, output)]
    return []


def main():
    arguments = sys.argv[1:]
    mode = arguments[0] if arguments[:1] in (["--road"], ["--battle"], ["--pages"], ["--quit"]) else None
    if mode is not None:
        arguments = arguments[1:]
    if len(arguments) != 3:
        print("usage: game_sample_window.py [--road|--battle|--pages|--quit] PLAYER DRIVE_BUNDLE SETTINGS", file=sys.stderr)
        return 2
    player, bundle, settings = arguments
    if missing_tools("Xvfb", "xdotool", "import"):
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        if mode == "--pages":
            status = play_window(player, bundle, settings, folder, new_player, "a new player was named in the window")
            if status != 0:
                return status
        if mode is not None:
            problems = drive(bundle, player, settings, "save-gems" if mode == "--battle" else "save", folder)
            if problems:
                print(problems[0], file=sys.stderr)
                return 1
        return play_window(player, bundle, settings, folder,
                           {"--road": road, "--battle": battle, "--pages": atlas_pages, "--quit": quit_home, None: screen_b}[mode],
                           {"--road": "the sample's road took the clicks in the window",
                            "--quit": "Escape and OK ended the player in the window with the save kept",
                            "--battle": "the sample's battle was paused, quit, lost and continued with clicks in the window",
                            "--pages": "every atlas page opened and left with clicks in the window",
                            None: "the sample's screen B took a click in the window"}[mode],
                           {"--road": "saved", "--quit": "kept"}.get(mode))


# How the drive bundle reports a warning the game logged.
WARNING_LINE = "FAIL: the game logged a line of kind Warning: "


def log_problems(output, expected=()):
    """What the player's output shows went wrong: an exception, or a warning or an error the drive
    bundle reported as a FAIL line; expected holds the starts of the warnings a run provokes on
    purpose (a server stopped or refused), which are not problems."""
    problems = []
    if "Exception" in output:
        problems.append("the sample raised an exception")
    failed = [line for line in output.split("\n") if "FAIL" in line and not (
        line.startswith(WARNING_LINE) and line[len(WARNING_LINE):].startswith(tuple(expected)))]
    if failed:
        problems.append("the sample logged a warning or an error (%s)" % "; ".join(failed[:3]))
    return problems


def start_player(player, bundle, settings, folder, display):
    """Starts the drive bundle's SampleWindowPages in a window on display over the data in folder,
    writing what the GUI shows to folder/pages.txt and the output to folder/out.txt; returns the
    process, the environment and the window's id (None when no window came)."""
    pages = os.path.join(folder, "pages.txt")
    if os.path.exists(pages):
        os.remove(pages)
    env = dict(os.environ, DISPLAY=":" + display, HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder,
               VORNA_TEST_FILTER="SampleWindowPages", VORNA_SAMPLE_PAGES=pages, VORNA_SAMPLE_SETTINGS=settings)
    with open(os.path.join(folder, "out.txt"), "w") as out:
        run = subprocess.Popen([player, "--bundle", bundle, "--size", "%dx%d" % (WIDTH, HEIGHT)], env=env,
                               stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "vorna-player"], env=env,
                           capture_output=True, text=True, timeout=60)
    windows = found.stdout.split()
    return run, env, windows[0] if windows else None


def play_window(player, bundle, settings, folder, steps, done, saved_check=None):
    """Plays the drive bundle's SampleWindowPages in a window over the data in folder,
    steps(window, problems) clicking it; with saved_check the drive then checks the save the road
    wrote ("saved") or that the quit kept it ("kept": the player is to have ended by itself)."""
    xvfb, number = start_xvfb("1280x720x24")
    run = None
    try:
        if not number:
            print("Xvfb did not start", file=sys.stderr)
            return 1
        out_path = os.path.join(folder, "out.txt")
        run, env, window = start_player(player, bundle, settings, folder, number)

        def output():
            with open(out_path) as f:
                return f.read()

        if window is None:
            print("no player window:\n" + output(), file=sys.stderr)
            return 1
        problems = []
        frames = WindowFrames(env["DISPLAY"], window)
        w = Window(env, window, folder, frames, os.path.join(folder, "pages.txt"))
        try:
            steps(w, problems)
        finally:
            frames.close()
        if saved_check == "kept" and not problems:
            if not wait_for(lambda: run.poll() is not None, PAGE_DEADLINE, 0.2):
                problems.append("the player did not end after the quit question's OK; the pages up are %s" % w.up())
        if run.poll() is None:
            run.send_signal(signal.SIGTERM)
        status = run.wait(timeout=60)
        if status != 0:
            problems.append("exit status %d" % status)
        problems += log_problems(output())
        if saved_check and not problems:
            problems += drive(bundle, player, settings, saved_check, folder)
        if problems:
            print("; ".join(problems) + ":\n" + output(), file=sys.stderr)
            return 1
        print(done)
        return 0
    finally:
        end_window(run, xvfb)


if __name__ == "__main__":
    sys.exit(main())
