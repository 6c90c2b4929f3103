#!/usr/bin/env python3
"""The game sample played online in a real 1136 x 640 window on a virtual X display, with the mouse
and the keyboard only (xdotool at the points the captured page shows, no test hooks in the player),
against the local game server started here with fresh keys as Tools/GameServer/PlayOnline.py
starts it: a new account registered by typing each field of the registration form, logged in by
typing its account id and password, stage 401 played and won, stage 402 left idle until the party
falls and given up, a gem pack bought in the mall; then the server stopped, the next purchase
answered by the connection watcher's dialog, the server started again on its port with its keys
and database, the purchase tried again from the dialog, and home. Afterwards the server's
database (sqlite3) and the player's save (read by the drive bundle, headless) agree on gold,
gems, every item and every stage, and stage 402 is not won.

  game_sample_online_window.py PLAYER DRIVE_BUNDLE"""
import os
import re
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

_HERE = os.path.dirname(os.path.abspath(__file__))
_ROOT = os.path.dirname(os.path.dirname(_HERE))
sys.path.insert(0, _HERE)
sys.path.insert(0, os.path.join(_ROOT, "Tools", "GameServer"))

import game_sample_window as gw  # noqa: E402
import PlayOnline  # noqa: E402
import sample_captures  # noqa: E402
from gamesample import menus, stage, tutorial  # noqa: E402
from player_window_click import SKIP, missing_tools, start_xvfb, wait_for  # noqa: E402
from window_frames import WindowFrames  # noqa: E402

ACCOUNT, PASSWORD, NICKNAME, ADDRESS = "tester1", "secret1", "Tester", "tester@example.org"
# The registration form's fields (design points at their middles) in the order a person fills them.
FORM = [((450, 120), NICKNAME), ((450, 180), ACCOUNT), ((450, 240), PASSWORD), ((450, 300), PASSWORD), ((450, 360), ADDRESS)]
REGISTER, SUBMIT = (480, 450), (400, 470)
LOGIN_FIELDS = [((480, 170), ACCOUNT), ((480, 230), PASSWORD)]
LOGIN_START = (480, 370)
# A pop-up's single button, and its left one (yes, try again).
POPUP_OK, POPUP_YES = (480, 420), (360, 420)
# Inside a pop-up's right button, off its word and outside the single button.
RIGHT_BUTTON = (670, 390)
# Home's Shop, the pack page's first pack, the mall's way home.
SHOP, FIRST_PACK, MALL_HOME = (160, 340), (860, 560), (880, 32)
POPUP = "overlay PopupQueue"
# The warnings of the requests made while the server is stopped: the purchase, the watcher's, and
# the account flow's own, which a slow machine keeps down long enough to meet.
SERVER_GONE = ("GameConnection: BuyItemMallItem failed: ", "GUIConnectionStateHandler: the game server at ",
               "AccountFlow: the account server at ")
# The tutorial's hint picture in the window: its middle, at 0.65 of the screen's height.
HINT = (gw.WIDTH // 2, int(gw.HEIGHT * (1 - tutorial.HINT_AT[1])))


def popup(w):
    return POPUP in w.shown()


def two_buttons(w):
    """The pop-up shows its right button (a question's pair, not a message's single button)."""
    return gw.near(w.pixel(gw.LEFT + RIGHT_BUTTON[0], RIGHT_BUTTON[1]), menus.BUTTON[:3])


def type_into(w, point, text, problems):
    """Clicks the field at point, empties it with backspaces and types text."""
    w.tap(point)
    time.sleep(0.5)
    w.xdotool("key", "--delay", "30", "--repeat", "24", "BackSpace")
    w.xdotool("type", "--delay", "60", text)
    time.sleep(0.3)


def answer(w, point, what, problems):
    """The pop-up up answered at point; False (with the problem told) when none comes or it stays."""
    if not wait_for(lambda: popup(w), gw.PAGE_DEADLINE, 0.2):
        problems.append("%s did not come; the pages up are %s" % (what, w.up()))
        return False
    if not w.until(lambda: w.tap(point), lambda: not popup(w), 5):
        problems.append("%s stayed after clicks at %s" % (what, point))
        return False
    return True


def repeat(click, done, seconds):
    """Clicks, waits up to seconds for done(), again until done() holds, for up to PAGE_DEADLINE."""
    end = time.monotonic() + gw.PAGE_DEADLINE
    while time.monotonic() < end:
        click()
        if wait_for(done, seconds, 0.2):
            return True
    return False


def settle(w):
    """Waits until no pop-up or overlay is up (the wait indicator of a request is an overlay)."""
    wait_for(lambda: not any(line.startswith("overlay ") for line in w.shown()), gw.PAGE_DEADLINE, 0.2)
    time.sleep(0.5)


class Road:
    def __init__(self, folder, port):
        self.folder, self.port = folder, port
        self.server = None

    def steps(self, w, problems):
        def arrived(page):
            return gw.near(w.pixel(*gw.ATTACK_COLOUR), stage.BUTTON_UP) if page is None else w.showing(page)

        if not gw.follow(w, [("SoundChoice", (340, 440), "Title"), ("Title", (300, 560), "Login"), ("Login", REGISTER, "Register")],
                         w.showing, problems):
            return
        for point, text in FORM:
            type_into(w, point, text, problems)
        w.tap(SUBMIT)
        if not answer(w, POPUP_OK, "the registration's message", problems):
            return
        if not wait_for(lambda: w.showing("Login"), gw.PAGE_DEADLINE, 0.2):
            problems.append("the registration did not lead back to the login page; the pages up are %s" % w.up())
            return
        for point, text in LOGIN_FIELDS:
            type_into(w, point, text, problems)
        # Start, again while the page has not answered it (a click the account flow was busy for).
        w.until(lambda: w.tap(LOGIN_START), lambda: not w.showing("Login") or popup(w), 5)
        if popup(w) and w.showing("Login"):
            problems.append("Start after the typed login was answered by a message on the login page; the log: %s" % self.log_tail())
            return
        # A new account's first time: the tutorial's hints tapped away, then its first stage.
        if not self.tutorial(w, arrived, problems):
            return

        # Stage 401 won by attacking, home through the level-up page.
        end = time.monotonic() + gw.PAGE_DEADLINE
        while not w.showing("StageResult"):
            if time.monotonic() > end:
                problems.append("clicking attack did not clear stage 401 in %d s; the pages up are %s" % (gw.PAGE_DEADLINE, w.up()))
                return
            for _ in range(10):
                w.click(*gw.ATTACK)
                time.sleep(0.05)
        if not gw.follow(w, gw.BACK_HOME, arrived, problems):
            return

        # Home's first lesson shows the way to the stage screen (stages, chapter 1, Start): stage
        # 402, left idle until the party falls; the continue offer given up, home.
        def shows(r):
            return gw.near(w.pixel(*gw.corner(r)), gw.PANEL_BUTTON)

        if not gw.follow(w, gw.INTO_THE_STAGE[2:], arrived, problems):
            return
        if not wait_for(lambda: shows(stage.NO_BUTTON) or w.showing("StageResult"), gw.PAGE_DEADLINE, 0.5):
            problems.append("the idle party in stage 402 did not fall in %d s" % gw.PAGE_DEADLINE)
            return
        if not w.showing("StageResult"):
            w.click(*gw.centred(stage.NO_BUTTON))
        # The level-up page's Home leads to the stage screen, which the next lesson opens.
        if not gw.follow(w, [gw.BACK_FROM_DEFEAT[0], gw.BACK_FROM_DEFEAT[1][:2] + ("StageSelect",)], arrived, problems):
            return

        # The stage screen's lesson opens it and waits for Start: the stage started and quit from
        # its pause menu, home from its result.
        # Its message takes the first click; Start the next, once the message has stood a moment.
        if not repeat(lambda: w.tap(gw.INTO_THE_STAGE[-1][1]), lambda: arrived(None), 3):
            problems.append("Start under the stage screen's lesson did not start a stage; the pages up are %s" % w.up())
            return
        for point, r, shown, what in [(gw.PAUSE, stage.QUIT_BUTTON, True, "Pause shows the menu"),
                                      (gw.centred(stage.QUIT_BUTTON), stage.YES_BUTTON, True, "Quit asks")]:
            if not w.until(lambda: w.click(*point), lambda: shows(r) == shown, 5):
                problems.append("%s: the button at %s is %s" % (what, gw.corner(r), w.pixel(*gw.corner(r))))
                return
        w.click(*gw.centred(stage.YES_BUTTON))
        if not gw.follow(w, gw.BACK_FROM_DEFEAT[:1], lambda page: w.showing("Home") if page == "TeamLevelUp" else arrived(page),
                         problems):
            return

        # A pack bought in the mall.
        settle(w)
        if not w.until(lambda: w.tap(SHOP), lambda: w.showing("ItemMall") or popup(w), 5):
            problems.append("Shop did not open the mall; the pages up are %s" % w.up())
            return
        settle(w)
        if not self.buy(w, problems, "the first purchase"):
            return
        if not answer(w, POPUP_OK, "the purchase's message", problems):
            return

        # The server stopped: the purchase fails, the watcher asks; the server back, tried again.
        settle(w)
        PlayOnline_stop(self.server)
        if not self.buy(w, problems, "the purchase while the server is down"):
            return
        # The mall's own failure message (one button) first, then the watcher's question (two).
        if not wait_for(lambda: popup(w), gw.PAGE_DEADLINE, 0.2):
            problems.append("the purchase with the server down said nothing; the pages up are %s" % w.up())
            return
        if not two_buttons(w) and not w.until(lambda: w.tap(POPUP_OK), lambda: popup(w) and two_buttons(w), 5):
            problems.append("no question to try again after the mall's failure message; the log: %s" % self.log_tail())
            return
        if not self.watcher_up():
            problems.append("the connection watcher's question came without its line; the log: %s" % self.log_tail())
            return
        self.server, _, key = PlayOnline.start_server(self.folder, self.port, fresh_keys=False)
        if key != self.key:
            problems.append("the restarted server has another key")
            return
        if not w.until(lambda: w.tap(POPUP_YES), lambda: not popup(w) or not two_buttons(w), 5):
            problems.append("the connection watcher's question stayed after clicks at %s" % (POPUP_YES,))
            return
        if not answer(w, POPUP_OK, "the message of the purchase tried again", problems):
            return
        settle(w)
        if not w.until(lambda: w.tap(MALL_HOME), lambda: w.at_home(), 5):
            problems.append("the mall's way home did not lead home; the pages up are %s" % w.up())

    def tutorial(self, w, arrived, problems):
        """The tutorial scene after the first login: each hint picture clicked where it shows, the
        demonstration and the closing message awaited, until the first stage's attack button shows."""
        hints = 0
        end = time.monotonic() + gw.PAGE_DEADLINE
        while not arrived(None):
            if time.monotonic() > end:
                problems.append("the first login's tutorial did not lead into the first stage in %d s (%d hints clicked); "
                                "the pages up are %s" % (gw.PAGE_DEADLINE, hints, w.up()))
                return False
            if any(gw.near(w.pixel(*HINT), colour) for colour in tutorial.HINT_COLOURS):
                w.click(*HINT)
                hints += 1
                time.sleep(0.5)
            else:
                time.sleep(0.3)
        if hints < 3:
            problems.append("the first stage came after %d of the tutorial's three hints" % hints)
            return False
        return True

    def buy(self, w, problems, what):
        if not w.until(lambda: w.tap(FIRST_PACK), lambda: popup(w), 5):
            problems.append("%s: the pack's Buy asked nothing; the pages up are %s" % (what, w.up()))
            return False
        # The question's two buttons go; the message of its answer may follow at once.
        if not w.until(lambda: w.tap(POPUP_YES), lambda: not popup(w) or not two_buttons(w), 5):
            problems.append("%s's question stayed after clicks at %s" % (what, POPUP_YES))
            return False
        return True

    def watcher_up(self):
        return self.watcher_line in self.out()

    def log_tail(self):
        return self.out()[-2000:]


def PlayOnline_stop(server):
    server.stdin.close()
    server.wait(60)


def main():
    if len(sys.argv) != 3:
        print("usage: game_sample_online_window.py PLAYER DRIVE_BUNDLE", file=sys.stderr)
        return 2
    player, bundle = sys.argv[1:]
    if missing_tools("Xvfb", "xdotool", "import", "openssl"):
        return SKIP
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as folder:
        server, port, key = PlayOnline.start_server(folder)
        road = Road(folder, port)
        road.server, road.key, road.dialogs = server, key, []
        try:
            settings = PlayOnline.write_settings(folder, port, key)
            status = play(player, bundle, settings, folder, road)
        finally:
            if road.server is not None and road.server.poll() is None:
                PlayOnline_stop(road.server)
        if status != 0:
            return status
        problems = agree(player, bundle, settings, folder)
        if problems:
            print("; ".join(problems), file=sys.stderr)
            return 1
    print("the online road took the keyboard and the mouse in the window in %.0f s; the save and the database agree"
          % (time.monotonic() - started))
    return 0


def play(player, bundle, settings, folder, road):
    xvfb, number = start_xvfb("1280x720x24")
    run = None
    try:
        if not number:
            print("Xvfb did not start", file=sys.stderr)
            return 1
        pages = os.path.join(folder, "pages.txt")
        out_path = os.path.join(folder, "out.txt")
        run, env, window_id = gw.start_player(player, bundle, settings, folder, number)

        def output():
            with open(out_path, encoding="utf-8", errors="replace") as f:
                return f.read()

        road.out = output
        road.watcher_line = "GUIConnectionStateHandler: "
        if window_id is None:
            print("no player window:\n" + output(), file=sys.stderr)
            return 1
        problems = []
        frames = WindowFrames(env["DISPLAY"], window_id)
        window = gw.Window(env, window_id, folder, frames, pages)
        try:
            road.steps(window, problems)
        finally:
            frames.close()
            if problems:
                subprocess.run(["import", "-window", window_id, os.path.join(os.environ.get("VORNA_ONLINE_SHOTS", folder), "online-failed.png")],
                               env=env, timeout=60)
        run.send_signal(signal.SIGTERM)
        status = run.wait(timeout=60)
        if status != 0:
            problems.append("exit status %d" % status)
        problems += gw.log_problems(output(), SERVER_GONE)
        if problems:
            print("; ".join(problems) + ":\n" + output()[-6000:], file=sys.stderr)
            return 1
        return 0
    finally:
        gw.end_window(run, xvfb)


SAVED = re.compile(r"^SampleOnline: saved (gold (-?\d+) gems (-?\d+)|item (\S+) template (-?\d+) count (-?\d+)|"
                   r"stage (-?\d+) finished (-?\d+) won (-?\d+))$", re.M)


def agree(player, bundle, settings, folder):
    """The server's database after the road against the player's save (printed by the drive bundle,
    headless, over the same data): the account, gold and gems, every item and every stage record
    alike; 401 won, 402 played and not won, the two purchases."""
    status, output = sample_captures.play_drive(player, bundle, settings, folder, "960x640",
                                                {"VORNA_TEST_FILTER": "SampleOnlineTests", "VORNA_SAMPLE_ONLINE": "saved"})
    if status != 0 or " passed, 0 failed" not in output or "SampleOnline: saved gold" not in output:
        return ["the drive bundle did not print the save (exit %d):\n%s" % (status, output[-4000:])]
    currencies, items, stages = None, set(), set()
    for m in SAVED.finditer(output):
        if m.group(2) is not None:
            currencies = (int(m.group(2)), int(m.group(3)))
        elif m.group(4) is not None:
            items.add((m.group(4), int(m.group(5)), int(m.group(6))))
        elif int(m.group(8)) or int(m.group(9)):
            stages.add((int(m.group(7)), int(m.group(8)), int(m.group(9))))
    problems = []
    with sqlite3.connect(os.path.join(folder, "game.sqlite")) as db:
        held = db.execute("SELECT gold, gems FROM players WHERE account = ?", (ACCOUNT,)).fetchone()
        if held is None:
            return ["the database holds no player %s" % ACCOUNT]
        kept_items = {(str(i), t, c) for i, t, c in db.execute("SELECT id, template, count FROM items WHERE account = ?", (ACCOUNT,))}
        kept_stages = set(db.execute("SELECT stage, finished, won FROM stages WHERE account = ?", (ACCOUNT,)).fetchall())
        purchases = db.execute("SELECT COUNT(*) FROM purchases WHERE account = ?", (ACCOUNT,)).fetchone()[0]
    if currencies != tuple(held):
        problems.append("the save's gold and gems %s differ from the database's %s" % (currencies, tuple(held)))
    if items != kept_items:
        problems.append("the save's items (id, template, count) %s differ from the database's %s" % (sorted(items), sorted(kept_items)))
    if stages != kept_stages:
        problems.append("the save's stages (stage, finished, won) %s differ from the database's %s" % (sorted(stages), sorted(kept_stages)))
    won = {stage: w for stage, _, w in kept_stages}
    if not won.get(401):
        problems.append("stage 401 is not won in the database: %s" % sorted(kept_stages))
    if 402 not in won or won[402]:
        problems.append("stage 402 is %s in the database, not lost" % ("missing" if 402 not in won else "won"))
    if purchases != 2:
        problems.append("the database holds %d purchases, not the two bought" % purchases)
    return problems


if __name__ == "__main__":
    sys.exit(main())
