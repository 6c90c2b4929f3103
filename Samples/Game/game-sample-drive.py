#!/usr/bin/env python3
"""The game sample played from its start-up scene by the test drive, and its captures checked.

  game-sample-drive.py regenerate --bundle DIR --player FILE --settings FILE   writes every golden picture
  game-sample-drive.py check --bundle DIR --player FILE --settings FILE [--run RUN] [--size WxH]

The drive bundle (GameSampleDriveTests) plays the sample under the test runner with --test-hooks,
the real clock stepping 1/30 s a frame (in the battle runs both clocks a little more, with one
physics step a frame, so that a battle plays alike on either device; the settings file holds the
key of the sample's local replies). The runs:
  screen-b   the first frames of screen B (the sound choice) against its golden picture (at most
             40 pixels over -fuzz 2%: glyph edges); a store product sold in the shop overlay
  road       the whole road (SampleRoadTests): every page capture was taken with its page up (the
             GUI's pages and panels written beside each capture, NAME.pages), the battle capture
             with no result panel shown and the HUD's attack button; splash, title and home match
             their golden pictures (at most 1 % of the pixels over -fuzz 2%), the title's banner
             names the game in a word colour with a contrast of at least 4.5 with the banner's;
             wider than 960 the design space is centred and the side bars show the background,
             and the design space's part of a capture matches the same golden pictures
  new        a player without a save: the login page, Start with no name told why (the pop-up's
             shade over the page), then home with lesson 16's first message below the Stages
             button it asks for, the lesson's shade over it
  atlas      the pages opened from home (PageAtlasSampleTests; --pages home,mall: only those), then those met in play (the
             not-enough overlay for gems and for gold, the store sandbox's question and a purchase,
             a lottery draw's result, the card pick's turned cards), each left by its way back: every
             capture but the clock's pages matches its golden picture (design space, menu bar masked),
             and a contact sheet of them all is written beside the bundle for people to look at;
             every text the pages draw fits its box (checked in the run), stands out from the
             panel behind it: a contrast ratio of at least 4.5 between its colour and the colour
             most of its box shows in the capture, and is drawn at least as large on the screen as
             the menu bar's captions (its font's em in pixels, the GUI matrix's scale taken, against
             the captions' size the bundle writer baked them at, less half a pixel; the words baked
             into pictures are held to the same size when the bundle is written)
  explore    every pressable widget of every atlas page pressed in a seeded order (PageAtlasSampleTests),
             the page opened again on the tabs lit when it was first opened, then those each tab
             of the page reveals, the page brought to that tab: each is there to press, changes
             what the page shows and leaves a way home within three presses
  battle-explore  every pressable widget of the pause menu, its confirm dialog, both results, the
             level-up page, its not-enough overlay and the continue panel pressed in a seeded order,
             the page restored between presses: each answers (BattleExplorerSampleTests)
  win        stage 401 with the enemies' first hits taken, then won by attacking: the gold shown is
             the gold granted, the level-up page (no piece of the level behind it; wider than 960
             its side bars show its ground, and its design space its golden picture), its Next onto
             stage 402's screen, home's Play next into stage 402 (SampleBattleTests)
  idle       stage 401 entered from the title with the party left standing: the enemies strike it
             (SampleBattleTests)
  pause      stage 401 paused, resumed, paused and quit through the confirm dialog and the defeat
             result to home, the save unchanged but for the stage's cost (SampleBattleTests)
  chapter    played on from the road's player (--save-from; SampleChapterTests): every other stage of
             chapter 1 (402, 404, 405, 406) in order, each started by home's Play next, won by
             attacking and left through the result's Leave and the level-up page's Home; after each
             win home's currency bar, the game and the save read back agree, the stage recorded won
             once, its cost and first-clear gold paid (it prints each stage's time to clear)
  continue   50 gems bought from home through visible buttons in the store's sandbox (its question
             naming product and price answered OK), then the chapter's third stage, 404 (played on
             from the chapter run's player, --save-from: the chapter's last stage, 406, where the
             chapter opens once every stage is won), with the party left standing until it falls
             (within a minute): the continue panel,
             continued once for 20 gems, fallen again, given up, the defeat result and home, where
             the currency bar shows what the save holds
  broke      the same on 404 with no gems: no continue, the defeat result at once
  modes      the chapter map's hard mode from the title through visible buttons (SampleModesTests):
             the army battle against the border patrol won and its free pick taken, the one
             against the iron legion lost, the competition's tower of ten floors cleared, a card
             of its card lottery picked (every card then naming its prize) and closed, and left
             through its result; home after each with the save, the currency bar and the game agreeing; each
             result captured (atlas-army-won, atlas-army-lost, atlas-tower-lottery, atlas-tower-result) against its
             golden picture, its texts fitting and standing out as the atlas's; then every button
             of both army results pressed in a seeded order, each answering, those that leave
             leading where their words say
  name-options  a new player's name page, its Options pressed through (SampleNameOptionsTests): the
             switches lit as set and stored, each button answering, Close closing; its capture
             shows the options over the name page
  quit       home, the gold changed, Escape and the quit question's OK: the player ends by itself
             with status 0 (SampleQuitTests), and a second run finds that gold in the save
  online-atlas  the online pages against the local game server, started here with fresh keys
             (SampleOnlineTests): the login page, the registration form, the name page a flow
             asking for a name shows, and the connection watcher's question over the login page
             once the server is stopped; then, the server back and a new account logged in, the
             versus, friend and ranking pages with what the server sends; each captured, its texts
             fitting their boxes and standing out as the atlas's do, against its golden picture
  online-explore  the same server (SampleOnlineTests): every pressable widget of the login page,
             the registration form, the watcher's question (the server stopped) and, logged in,
             the versus, friend and ranking pages pressed in a seeded order as the explore run
             presses home's pages
  online     against the local game server, started here with fresh keys and named in the
             player's settings (SampleOnlineTests): "Tester" registered and logged in, home with
             what the server keeps, stage 401, a gold pack; the server restarted during a second
             purchase, which the connection watcher's dialog lets the player try again; the
             server's log holds each request once, verified, in order, and the save and the
             server's database agree on gold, gems and stage 401
  versus     against the local game server with two opponents in its database
             (SampleVersusOnlineTests): "Tester" registered, the menu bar's Versus, the weak opponent
             challenged and beaten (the free panel, the extra spin), the strong one challenged and
             lost to (the extra spin), a friend request of the weak one accepted on the friend page,
             home; the battles and the friendship as the server kept them, and the save and the
             server's database agree on gold, gems and tickets
--save-to DIR keeps the player a run leaves (its data folder but the captures) and --save-from DIR
plays a run on with a player so kept (VORNA_SAMPLE_SAVE=kept: the drive writes no player of its
own): road, chapter, continue and modes so play on, one player from the road's first stage on.
The battle runs' captures match their golden pictures (BATTLE_GOLDEN). With --gles 1 the battle
runs play on the ES 1.1 device, where a shader without its fallback draws flat magenta: no capture
may show a magenta pixel, shaded or not, and each matches the ES 2.0 golden picture within ES1_MOST.
Each run's output may hold no exception, no error line and no shader it could not find. A regenerated picture is checked by
eye before it is committed; the title's and home's depend on the sample's button pictures.
"""
import argparse
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import urllib.request

import sample_captures
from gamesample import labels, mainmenu, menus, stage, stagescreens, startup
from gamesample.common import MIN_CONTRAST, contrast
from gamesample.menu import FONT_FILE

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, "Tests", "Golden")
SCREEN_B = os.path.join(GOLDEN, "game-sound-choice.png")
FUZZ = "2%"
SCREEN_B_MOST = 40
DESIGN_W, DESIGN_H = startup.DESIGN_W, startup.DESIGN_H
BACKGROUND = (24, 32, 64)
# A point of the design space that shows the background on the pages the new player's road shades.
CLEAR_POINT = (940, 20)
# The road's captures: picture -> the page it shows (None: the battle).
ROAD = {"road-splash.png": "Splash", "road-title.png": "Title", "road-home.png": "Home",
        "road-chapter.png": "Chapter", "road-stage.png": "StageSelect", "road-battle.png": None,
        "road-result.png": "StageResult", "road-home-again.png": "Home"}
ROAD_GOLDEN = ["road-splash.png", "road-title.png", "road-home.png"]
# Pages over the stage's scene, whose side bars show that scene.
OVER_THE_STAGE = ["road-result.png"]
# Parts of a golden comparison left out (design x, y, width, height): home's menu bar, whose
# pointer moves on.
MASKS = {"road-home.png": [(0, 568, DESIGN_W, DESIGN_H - 568)]}
# The atlas: each page's capture (home and the pages with the menu bar masked like home).
ATLAS = ["atlas-%s.png" % page for page in ("home", "options", "team", "mall", "upgrade", "ranking", "notices", "events", "map", "list",
                                             "versus", "rank", "friends", "cards", "record", "bonus", "quests", "lottery", "fusion",
                                             "record-stats", "mall-store", "mall-tier", "mall-use", "mall-limited", "bonus-member", "quests-collection",
                                             "map-hard", "stage-tower", "stage-army",
                                             "shards", "shop-purchase", "shop-exchange", "store-confirm", "store-bought",
                                             "lottery-result", "cards-result")]
MASKS.update({name: MASKS["road-home.png"] for name in ATLAS})
# Pages compared with golden pictures: the record and bonus pages show the clock and the date, the
# lottery's wheel turns from a random start, and the lottery's and card pick's prizes are drawn.
ATLAS_GOLDEN = [name for name in ATLAS if name not in ("atlas-record.png", "atlas-bonus.png", "atlas-bonus-member.png", "atlas-lottery.png",
                                                       "atlas-lottery-result.png", "atlas-cards-result.png")]
# The online pages of the atlas (the online-atlas run against a game server started here).
ONLINE_ATLAS = ["atlas-%s.png" % page for page in ("login", "register", "online-name", "retry", "online-versus", "online-friends",
                                                    "online-ranking")]
NEW = {"new-login.png": "Login", "new-name-field.png": "Login", "new-empty-name.png": "Login", "new-lesson.png": "Home"}
# The lesson's shade over home and the pop-up's over the login page.
SHADE = mainmenu.picture_specs()["MenuShade"][2][3]
SHADES = {"new-lesson.png": SHADE, "new-empty-name.png": menus.PICTURES["Shade"][2][3]}
# Lesson 16's first message box, below home's Stages button: the head of its portrait, which
# stands on the box's top edge at design (332, 256).
PORTRAIT = (332 + 32, 256 + 24)
RUNS = {"screen-b": ("SampleDriveTests", "2 passed, 0 failed"),
        "road": ("SampleRoadTests", "3 passed, 0 failed"), "new": ("SampleRoadTests", "3 passed, 0 failed"),
        "atlas": ("PageAtlasSampleTests", "2 passed, 0 failed"), "explore": ("PageAtlasSampleTests", "2 passed, 0 failed"),
        "win": ("SampleBattleTests", "4 passed, 0 failed"), "battle-explore": ("BattleExplorerSampleTests", "1 passed, 0 failed"),
        "idle": ("SampleBattleTests", "4 passed, 0 failed"), "pause": ("SampleBattleTests", "4 passed, 0 failed"),
        "continue": ("SampleBattleTests", "4 passed, 0 failed"), "broke": ("SampleBattleTests", "4 passed, 0 failed"),
        "online": ("SampleOnlineTests", "4 passed, 0 failed"), "online-atlas": ("SampleOnlineTests", "4 passed, 0 failed"),
        "online-explore": ("SampleOnlineTests", "4 passed, 0 failed"),
        "modes": ("SampleModesTests", "1 passed, 0 failed"), "chapter": ("SampleChapterTests", "1 passed, 0 failed"),
        "versus": ("SampleVersusOnlineTests", "1 passed, 0 failed"),
        "name-options": ("SampleNameOptionsTests", "1 passed, 0 failed"),
        "quit": ("SampleQuitTests", None), "quit-saved": ("SampleQuitTests", "2 passed, 0 failed")}
# No test failure, exception or error line; "_error" names (texts of the tables) do not count.
ABSENT = re.compile(r"FAIL|Exception|[^_][Ee]rror|shader '[^']*' not found")
QUIT_PRESSED = "SampleQuit: OK pressed"
BATTLE_RUNS = ["win", "idle", "pause", "continue", "broke", "battle-explore", "modes", "chapter"]
# The battle runs' captures against their golden pictures (the scripts' random numbers are seeded,
# so the enemies come where they came): at most 1 % of the pixels over -fuzz 2% on ES 2.0 (a unit
# may stand a frame further on), and on ES 1.1 against the same pictures at most 0.25 % (the
# devices' lighting differs in under 200 pixels).
BATTLE_GOLDEN = {"win": ["win-struck.png", "win-result.png", "win-levelup.png", "win-next.png"],
                 "pause": ["pause-menu.png", "pause-confirm.png", "pause-result.png"],
                 "continue": ["continue-offer.png", "continue-result.png"], "broke": ["broke-result.png"],
                 "modes": ["atlas-army-won.png", "atlas-army-lost.png", "atlas-tower-lottery.png", "atlas-tower-result.png"]}
# Battle captures taken with their texts (atlas-NAME.texts), which must stand out as the atlas's:
# the army battle's results, won and lost, and the competition's.
BATTLE_TEXTS = {"modes": BATTLE_GOLDEN["modes"]}
# The runs that play on with the player the run named kept (their tests pass --save-from).
PLAYS_ON = {"chapter": "road", "continue": "chapter", "modes": "continue"}
ES1_MOST = DESIGN_W * DESIGN_H // 400


def play(args, run, size, data, capture=None, gles="2"):
    """Plays the run at size on the ES device gles with data as XDG_DATA_HOME; returns the output."""
    test_filter, passed = RUNS[run]
    variables = {"VORNA_TEST_FILTER": test_filter}
    if run == "screen-b":
        variables["VORNA_SAMPLE_DRIVE"] = capture
    elif run == "atlas":
        variables["VORNA_SAMPLE_ATLAS"] = "1"
        if getattr(args, "pages", None):
            variables["VORNA_SAMPLE_ATLAS_PAGES"] = args.pages
    elif run == "explore":
        variables["VORNA_SAMPLE_EXPLORE"] = "1"
    elif run == "online":
        variables["VORNA_SAMPLE_ONLINE"] = "1"
    elif run == "online-atlas":
        variables["VORNA_SAMPLE_ONLINE"] = "atlas"
    elif run == "online-explore":
        variables["VORNA_SAMPLE_ONLINE"] = "explore"
    elif run == "versus":
        variables["VORNA_SAMPLE_ONLINE"] = "versus"
    elif run in ("quit", "quit-saved"):
        variables["VORNA_SAMPLE_QUIT"] = "1" if run == "quit" else "saved"
    else:
        variables["VORNA_SAMPLE_ROAD"] = "1" if run == "road" else run
    if getattr(args, "save_from", None):
        variables["VORNA_SAMPLE_SAVE"] = "kept"
    long = run in ("explore", "battle-explore", "online-explore")
    status, output = sample_captures.play_drive(args.player, args.bundle, args.settings, data, size, variables, gles,
                                                frames=200000 if long else 20000, timeout=1800 if long else 600)
    # The quit run ends in the middle of its case: by the quit, not by the runner's closing line.
    ended = QUIT_PRESSED in output and "passed, " not in output if passed is None else passed in output
    if status != 0 or not ended or ABSENT.search(output):
        sys.stdout.write(output)
        raise SystemExit("the %s run failed (exit %d)" % (run, status))
    return output


def shots(data):
    return os.path.join(data, "vorna")


def shown(picture):
    """What the GUI showed when the capture was taken (the .pages file beside it)."""
    return sample_captures.shown_lines(os.path.splitext(picture)[0] + ".pages")


def colours(picture, x, y, w, h):
    """The colours of a part of picture, most shown first: [((r, g, b) 0-255, pixels)]."""
    rgb = subprocess.run(["convert", picture, "-alpha", "off", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-depth", "8",
                          "rgb:-"], capture_output=True, check=True).stdout
    counts = {}
    for i in range(0, len(rgb), 3):
        counts[rgb[i:i + 3]] = counts.get(rgb[i:i + 3], 0) + 1
    return sorted(((tuple(c), n) for c, n in counts.items()), key=lambda e: -e[1])


def banner_problems(title, left):
    """The title's banner in the capture: its picture's colour behind a word whose colour (the
    next most shown) stands out from it by MIN_CONTRAST."""
    if not os.path.isfile(title):
        return []
    x, y, w, h = menus.TITLE_BANNER
    shown_colours = colours(title, left + x, y, w, h)
    if len(shown_colours) < 2 or not sample_captures.near(shown_colours[0][0], menus.PICTURES["TitleBanner"][2][:3], 8):
        return ["road-title.png: no banner at %s: %s" % (menus.TITLE_BANNER, shown_colours[:2])]
    ratio = contrast(*(tuple(v / 255 for v in c) for c, _ in shown_colours[:2]))
    if ratio < MIN_CONTRAST:
        return ["road-title.png: the banner's word %s over %s, contrast %.2f" % (shown_colours[1][0], shown_colours[0][0], ratio)]
    return []


def page_problems(picture, page, left, shade=0, bars=True):
    problems = []
    lines = shown(picture)
    if lines is None:
        problems.append("%s: no pages file beside it" % os.path.basename(picture))
    elif not sample_captures.shows(lines, page):
        problems.append("%s: taken without the %s page shown (%s)" % (os.path.basename(picture), page, ", ".join(lines)))
    if shade:
        x, y = left + CLEAR_POINT[0], CLEAR_POINT[1]
        shaded = tuple(c * (255 - shade) // 255 for c in BACKGROUND)
        if not sample_captures.near(sample_captures.pixel(picture, x, y), shaded, 8):
            problems.append("%s: no shade over the page at (%d, %d): %s, not %s" % (os.path.basename(picture), x, y,
                                                                                 sample_captures.pixel(picture, x, y), shaded))
    if left > 0 and bars:
        for bar in (0, left - 1, left + DESIGN_W, 2 * left + DESIGN_W - 1):
            if not sample_captures.near(sample_captures.pixel(picture, bar, DESIGN_H // 2), BACKGROUND, 8):
                problems.append("%s: the bar pixel (%d, %d) is %s" % (os.path.basename(picture), bar, DESIGN_H // 2,
                                                                    sample_captures.pixel(picture, bar, DESIGN_H // 2)))
    return problems


def design_part(picture, left, folder):
    """The design space of a capture centred in a wider screen, its masks painted over, as a
    picture of its own."""
    part = os.path.join(folder, "design-" + os.path.basename(picture))
    masks = []
    for x, y, w, h in MASKS.get(os.path.basename(picture).replace("game-", ""), []):
        masks += ["-draw", "rectangle %d,%d %d,%d" % (x, y, x + w - 1, y + h - 1)]
    subprocess.run(["convert", picture, "-crop", "%dx%d+%d+0" % (DESIGN_W, DESIGN_H, left), "+repage",
                    "-fill", "black"] + masks + [part], check=True)
    return part


def check_road(args, size, data, output, folder):
    width = int(size.split("x")[0])
    left = (width - DESIGN_W) // 2
    problems = []
    for name, page in sorted(ROAD.items()):
        picture = os.path.join(shots(data), name)
        if not os.path.isfile(picture):
            problems.append("no capture " + name)
        elif page is not None:
            problems += page_problems(picture, page, left, bars=name not in OVER_THE_STAGE)
    at = re.search(r"SampleRoad: attack button at (\d+),(\d+)", output)
    battle = os.path.join(shots(data), "road-battle.png")
    if at is None:
        problems.append("the run did not tell the attack button's place")
    elif os.path.isfile(battle):
        x, y = int(at.group(1)), int(at.group(2))
        if not sample_captures.near(sample_captures.pixel(battle, x, y), stage.BUTTON_UP[:3], 8):
            problems.append("road-battle.png: no attack button at (%d, %d) but %s"
                            % (x, y, sample_captures.pixel(battle, x, y)))
    if os.path.isfile(battle):
        lines = shown(battle)
        if lines is None:
            problems.append("road-battle.png: no pages file beside it")
        elif sample_captures.shows(lines, "StageResult"):
            problems.append("road-battle.png: the result shows during the battle (%s)" % ", ".join(lines))
    problems += banner_problems(os.path.join(shots(data), "road-title.png"), left)
    if problems:
        raise SystemExit("; ".join(problems))
    most = DESIGN_W * DESIGN_H // 100
    for name in ROAD_GOLDEN:
        actual = design_part(os.path.join(shots(data), name), left, folder)
        golden = design_part(os.path.join(GOLDEN, "game-" + name), 0, folder)
        sample_captures.check_picture(actual, golden, FUZZ, most,
                                      os.path.join(folder, "difference-" + name),
                                      os.path.join(os.path.dirname(args.bundle), "actual-%s-%s" % (size, name)), name)


def check_devices(args, data):
    """No capture of the run in data shows the magenta of a shader the device could not draw."""
    names = sorted(n for n in os.listdir(shots(data)) if n.endswith(".png"))
    if not names:
        raise SystemExit("the %s run captured nothing" % args.run)
    for name in names:
        picture = os.path.join(shots(data), name)
        # Magenta, also under the pause menu's shade: no green, red as strong as blue.
        shown = subprocess.run(["convert", picture, "-alpha", "off", "-fx", "(g<0.04 && r>0.2 && abs(r-b)<0.04) ? 1 : 0",
                                "-format", "%[fx:int(mean*w*h+0.5)]", "info:"], capture_output=True, text=True, check=True).stdout
        if int(shown) > 0:
            subprocess.run(["cp", picture, os.path.join(os.path.dirname(args.bundle), "actual-gles%s-%s" % (args.gles, name))], check=True)
            raise SystemExit("%s on ES %s shows %s magenta pixels" % (name, args.gles, shown))


def check_new(data):
    problems = []
    for name, page in sorted(NEW.items()):
        picture = os.path.join(shots(data), name)
        if not os.path.isfile(picture):
            problems.append("no capture " + name)
            continue
        problems += page_problems(picture, page, 0, SHADES.get(name, 0))
    lesson = os.path.join(shots(data), "new-lesson.png")
    portrait = mainmenu.picture_specs()["MenuLessonPortrait"][2][:3]
    if os.path.isfile(lesson) and not sample_captures.near(sample_captures.pixel(lesson, *PORTRAIT), portrait, 8):
        problems.append("new-lesson.png: no lesson portrait at %s but %s" % (PORTRAIT, sample_captures.pixel(lesson, *PORTRAIT)))
    if problems:
        raise SystemExit("; ".join(problems))


def caption_size(args):
    """The size on the screen in pixels (the font's em) of the menu bar's captions, the smallest of
    them, which the bundle writer baked into their buttons and wrote beside the scenes."""
    path = os.path.join(os.path.dirname(os.path.abspath(args.settings)), labels.WORD_SIZES)
    if not os.path.isfile(path):
        raise SystemExit("no word sizes beside the scenes (%s)" % path)
    with open(path, encoding="utf-8") as f:
        sizes = [float(line.split("\t")[2]) for line in f.read().splitlines() if line.split("\t")[0] == labels.REFERENCE]
    if not sizes:
        raise SystemExit("%s holds no word of %s" % (path, labels.REFERENCE))
    return min(sizes)


def text_problems(picture, texts, left, least):
    """Each text of the texts file whose colour (blended as drawn) has a contrast ratio under
    MIN_CONTRAST with the colour most of its box shows in the capture, and each drawn smaller on
    the screen than least (the menu bar's captions' size) less labels.SIZE_SLACK pixels: its
    page, widget, text and what is wrong."""
    width, height = (int(v) for v in subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True, text=True,
                                                    check=True).stdout.split())
    rgb = subprocess.run(["convert", picture, "-alpha", "off", "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    problems = []
    page = os.path.basename(picture)[len("atlas-"):-len(".png")]
    with open(texts, encoding="utf-8") as f:
        for line in f.read().splitlines():
            widget, box, colour, size, text = line.split("\t", 4)
            x, y, w, h = (float(v) for v in box.split())
            x0, y0 = max(int(x) + left, 0), max(int(y), 0)
            x1, y1 = min(int(x + w) + left, width), min(int(y + h), height)
            counts = {}
            for py in range(y0, y1):
                row = rgb[3 * (py * width + x0):3 * (py * width + x1)]
                for i in range(0, len(row), 3):
                    counts[row[i:i + 3]] = counts.get(row[i:i + 3], 0) + 1
            if not text.strip():
                continue
            if float(size) < least - labels.SIZE_SLACK:
                problems.append("%s: %s \"%s\" drawn %g px high, the menu bar's captions %g px" % (
                    page, widget or "no widget", text, float(size), least))
            if not counts:
                continue
            behind = tuple(c / 255 for c in max(counts, key=counts.get))
            r, g, b, a = (float(v) for v in colour.split())
            drawn = tuple(a * c + (1 - a) * d for c, d in zip((r, g, b), behind))
            ratio = contrast(drawn, behind)
            if ratio < MIN_CONTRAST:
                problems.append("%s: %s \"%s\" in %s over %s, contrast %.2f" % (
                    page, widget or "no widget", text, "#%02x%02x%02x" % tuple(round(255 * c) for c in drawn),
                    "#%02x%02x%02x" % tuple(round(255 * c) for c in behind), ratio))
    return problems


def check_atlas(args, size, data, folder):
    left = (int(size.split("x")[0]) - DESIGN_W) // 2
    atlas = [name for name in ATLAS if not args.pages or name[len("atlas-"):-len(".png")] in args.pages.split(",")]
    missing = [name for name in atlas if not os.path.isfile(os.path.join(shots(data), name))]
    if missing:
        raise SystemExit("no capture " + ", ".join(missing))
    least = caption_size(args)
    faint = [p for name in atlas for p in text_problems(os.path.join(shots(data), name),
                                                          os.path.join(shots(data), name[:-len(".png")] + ".texts"), left, least)]
    if faint:
        raise SystemExit("texts that do not stand out or are too small at %s: %s" % (size, "; ".join(faint)))
    sheet = os.path.join(os.path.dirname(args.bundle), "atlas-sheet-%s.png" % size)
    subprocess.run(["montage", "-font", FONT_FILE, "-label", "%t"] + [os.path.join(shots(data), name) for name in atlas] +
                   ["-tile", "4x", "-geometry", "480x320+4+4", sheet], check=True)
    print("wrote the contact sheet %s" % sheet)
    most = DESIGN_W * DESIGN_H // 100
    for name in [n for n in ATLAS_GOLDEN if n in atlas]:
        actual = design_part(os.path.join(shots(data), name), left, folder)
        golden = design_part(os.path.join(GOLDEN, "game-" + name), 0, folder)
        sample_captures.check_picture(actual, golden, FUZZ, most, os.path.join(folder, "difference-" + name),
                                      os.path.join(os.path.dirname(args.bundle), "actual-%s-%s" % (size, name)), name)


def check_online_atlas(args, size, data, folder):
    """The online pages of the atlas: each captured, its texts standing out, its golden picture."""
    left = (int(size.split("x")[0]) - DESIGN_W) // 2
    if serve_online(args, "online-atlas", size, data, folder)[0] is None:
        raise SystemExit("the online atlas run failed")
    missing = [name for name in ONLINE_ATLAS if not os.path.isfile(os.path.join(shots(data), name))]
    if missing:
        raise SystemExit("no capture " + ", ".join(missing))
    least = caption_size(args)
    faint = [p for name in ONLINE_ATLAS for p in text_problems(os.path.join(shots(data), name),
                                                                 os.path.join(shots(data), name[:-len(".png")] + ".texts"), left, least)]
    if faint:
        raise SystemExit("texts that do not stand out or are too small at %s: %s" % (size, "; ".join(faint)))
    most = DESIGN_W * DESIGN_H // 100
    for name in ONLINE_ATLAS:
        actual = design_part(os.path.join(shots(data), name), left, folder)
        golden = design_part(os.path.join(GOLDEN, "game-" + name), 0, folder)
        sample_captures.check_picture(actual, golden, FUZZ, most, os.path.join(folder, "difference-" + name),
                                      os.path.join(os.path.dirname(args.bundle), "actual-%s-%s" % (size, name)), name)


def regenerate(args):
    with tempfile.TemporaryDirectory() as data:
        play(args, "screen-b", "960x640", data, SCREEN_B)
    chain = tempfile.TemporaryDirectory()
    with tempfile.TemporaryDirectory() as data:
        play(args, "road", "960x640", data)
        copy_player(data, os.path.join(chain.name, "road"))
        for name in ROAD_GOLDEN:
            subprocess.run(["convert", os.path.join(shots(data), name), "-alpha", "off",
                            "PNG24:" + os.path.join(GOLDEN, "game-" + name)], check=True)
    with tempfile.TemporaryDirectory() as data:
        play(args, "atlas", "960x640", data)
        for name in ATLAS_GOLDEN:
            subprocess.run(["convert", os.path.join(shots(data), name), "-alpha", "off",
                            "PNG24:" + os.path.join(GOLDEN, "game-" + name)], check=True)
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as folder:
        if serve_online(args, "online-atlas", "960x640", data, folder)[0] is None:
            raise SystemExit("the online atlas run failed")
        for name in ONLINE_ATLAS:
            subprocess.run(["convert", os.path.join(shots(data), name), "-alpha", "off",
                            "PNG24:" + os.path.join(GOLDEN, "game-" + name)], check=True)
    battle = []
    # In the order of PLAYS_ON: the road before the chapter run (which has no golden picture of
    # its own), that before the continue run, which comes before the modes run.
    for run in ["chapter"] + sorted(BATTLE_GOLDEN):
        names = BATTLE_GOLDEN.get(run, [])
        with tempfile.TemporaryDirectory() as data:
            before = PLAYS_ON.get(run)
            if before:
                copy_player(os.path.join(chain.name, before), data)
            play(argparse.Namespace(**dict(vars(args), save_from=before)), run, "960x640", data)
            copy_player(data, os.path.join(chain.name, run))
            for name in names:
                subprocess.run(["convert", os.path.join(shots(data), name), "-alpha", "off",
                                "PNG24:" + os.path.join(GOLDEN, "game-" + name)], check=True)
        battle += names
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as folder:
        play_versus(args, data, folder)
        for name in VERSUS_GOLDEN:
            subprocess.run(["convert", os.path.join(shots(data), name), "-alpha", "off",
                            "PNG24:" + os.path.join(GOLDEN, "game-" + name)], check=True)
    for name in [SCREEN_B] + [os.path.join(GOLDEN, "game-" + n) for n in ROAD_GOLDEN + ATLAS_GOLDEN + ONLINE_ATLAS + battle + VERSUS_GOLDEN]:
        print("wrote %s: check it by eye" % name)
    chain.cleanup()


# The requests of the online road, in order, as the server's log names them.
# (Pages also ask for lists, and the session is refreshed, as they come.)
ONLINE_ROAD = ["account register", "account check", "account login", "Login", "EnterStage", "FinishStage", "BuyItemMallItem",
               "BuyItemMallItem", "BuyItemMallItem", "BuyItemMallItem"]
UNVERIFIED_TEXT = "a signed text is malformed or its signature does not match"
SAVE_LINE = re.compile(r"SampleOnline: save gold (\d+) gems (\d+) stage (\d+) won (\d+)")


def server_log(port):
    with urllib.request.urlopen("http://127.0.0.1:%d/__log" % port, timeout=30) as reply:
        return json.loads(reply.read())


def stop_server(server):
    server.stdin.close()
    server.wait(60)


def serve_online(args, run, size, data, folder):
    """Plays the run against a game server started here with fresh keys: restarted on its port
    with its keys and database when the game asks (online-stop, then online-start, in the
    documents folder, each answered by online-stopped and online-started; online-refuse has the
    next purchase refused with the message it holds). Returns the run's output (None when it
    failed) and the server's log."""
    sys.path.insert(0, os.path.join(ROOT, "Tools", "GameServer"))
    import PlayOnline
    if run != "online":
        # The pages that list the server's players show some; the atlas's versus ranking, their battles.
        add_opponents(folder, ATLAS_BATTLES if run == "online-atlas" else ())
    server, port, key = PlayOnline.start_server(folder)
    PlayOnline.write_settings(data, port, key)
    signals = shots(data)
    result = {}
    game = threading.Thread(target=lambda: result.update(output=play(args, run, size, data)), daemon=True)
    log = []
    try:
        game.start()
        while game.is_alive():
            game.join(0.1)
            if os.path.exists(os.path.join(signals, "online-refuse")):
                # The next purchase gets the protocol's refusal with the message the game names.
                with open(os.path.join(signals, "online-refuse"), encoding="utf-8") as f:
                    message = f.read() or "refused"
                order = {"request": "BuyItemMallItem", "replies": [{"fault": "statusFailure", "status": "NG", "message": message}]}
                urllib.request.urlopen(urllib.request.Request("http://127.0.0.1:%d/__script" % port,
                                                              json.dumps(order).encode("utf-8")), timeout=30).close()
                os.remove(os.path.join(signals, "online-refuse"))
                open(os.path.join(signals, "online-refused"), "w").close()
            if os.path.exists(os.path.join(signals, "online-stop")):
                log += server_log(port)
                stop_server(server)
                os.remove(os.path.join(signals, "online-stop"))
                open(os.path.join(signals, "online-stopped"), "w").close()
            if os.path.exists(os.path.join(signals, "online-start")):
                server, _, again = PlayOnline.start_server(folder, port, fresh_keys=False)
                if again != key:
                    raise SystemExit("the restarted server has another key")
                os.remove(os.path.join(signals, "online-start"))
                open(os.path.join(signals, "online-started"), "w").close()
    finally:
        if server.poll() is None:
            log += server_log(port)
            stop_server(server)
        print("the server's log: %s" % ["%s%s" % (e["request"], " (%s)" % e["problemText"] if e["problems"] else "")
                                        for e in log])
    return result.get("output"), log


def check_online(args, data, folder):
    """The online run: the server's log and database against the game."""
    output, log = serve_online(args, "online", args.size, data, folder)
    result = {"output": output}
    if output is None:
        raise SystemExit("the online run failed")
    # Online, every reply comes from the server: none is a local one that fails to verify.
    unverified = [line for line in result["output"].splitlines() if UNVERIFIED_TEXT in line]
    if unverified:
        sys.stdout.write(result["output"])
        raise SystemExit("the online run logged %d unverified signed texts: %s" % (len(unverified), unverified[0]))
    problems = ["%s: %s" % (e["request"], e["problemText"]) for e in log if e["problems"]]
    if problems:
        raise SystemExit("the server refused requests of the road: %s" % problems)
    names = [e["request"] for e in log]
    road = [n for n in names if n in ONLINE_ROAD]
    if road != ONLINE_ROAD:
        raise SystemExit("the server's log holds the road's requests as %s, not %s once each in order" % (road, ONLINE_ROAD))
    saved = SAVE_LINE.findall(result["output"])
    if not saved:
        raise SystemExit("the run printed no save line")
    with sqlite3.connect(os.path.join(folder, "game.sqlite")) as db:
        gold, gems = db.execute("SELECT gold, gems FROM players WHERE account = 'tester1'").fetchone()
        won = db.execute("SELECT COALESCE(MAX(won), 0) FROM stages WHERE account = 'tester1' AND stage = 401").fetchone()[0]
    if tuple(int(v) for v in saved[-1]) != (gold, gems, 401, won):
        raise SystemExit("the save (gold, gems, stage, won) %s and the server's database %s differ" % (saved[-1], (gold, gems, 401, won)))


# The versus run's saves as it prints them: after the login, each battle and home.
VERSUS_LINE = re.compile(r"SampleVersus: save (\w+) gold (\d+) gems (\d+) tickets (\d+) coins (\d+) experience (\d+)")
# The versus experience the drive leaves the player in the server's database before the refused
# challenge (a fight costs 10 at level 1).
VERSUS_POOR = 5


# The versus run's captures against their golden pictures: the versus page with the server's
# opponents, the friend page with a request the server keeps.
VERSUS_GOLDEN = ["versus-opponents.png", "versus-friend-requests.png"]


# The battles of the online atlas's versus ranking: Strong won two of three, Weak one of two.
ATLAS_BATTLES = [("champion", "weakling", 1), ("champion", "weakling", 1), ("champion", "weakling", 0),
                 ("weakling", "champion", 1), ("weakling", "champion", 0)]


def add_opponents(folder, battles=()):
    """Two players in the database of the game server to be started in folder: "Weak" (one
    character of level 1) and "Strong" (three of level 9), and the battles (challenger, opponent,
    1 for a win) they fought."""
    sys.path.insert(0, os.path.join(ROOT, "Tools", "GameServer"))
    import GameState
    db = sqlite3.connect(os.path.join(folder, "game.sqlite"), isolation_level=None)
    try:
        GameState.create_tables(db)
        accounts, rules = GameState.Accounts(db, None), GameState.load_rules()
        for name, nickname in (("weakling", "Weak"), ("champion", "Strong")):
            if accounts.register("register", name, nickname, "secret1", "rival@example.org", "", rules)[0] != "registered":
                raise SystemExit("the opponent %s was not registered" % name)
        db.execute("DELETE FROM characters WHERE account = 'weakling' AND id > 1")
        db.execute("UPDATE characters SET level = 9 WHERE account = 'champion'")
        for challenger, opponent, won in battles:
            db.execute("INSERT INTO battles (account, opponent, won, prized, extra, time) VALUES (?, ?, ?, 1, 1, 0)",
                       (challenger, opponent, won))
    finally:
        db.close()


def play_versus(args, data, folder):
    """The versus run against a game server started here with two opponents in its database; its
    output and the server's log."""
    sys.path.insert(0, os.path.join(ROOT, "Tools", "GameServer"))
    import PlayOnline
    add_opponents(folder)
    server, port, key = PlayOnline.start_server(folder)
    PlayOnline.write_settings(data, port, key)
    result = {}
    game = threading.Thread(target=lambda: result.update(output=play(args, "versus", args.size, data)), daemon=True)
    # The game's asks: the weak opponent asks the new account to be friends; the account is left
    # too little versus experience for a fight.
    steps = {"versus-befriend": ("versus-befriended", "INSERT INTO friend_requests VALUES ('tester1', 'weakling')"),
             "versus-poor": ("versus-poorer", "UPDATE versus SET experience = %d WHERE account = 'tester1'" % VERSUS_POOR)}
    try:
        game.start()
        while game.is_alive():
            game.join(0.1)
            for ask, (answer, sql) in steps.items():
                asked = os.path.join(shots(data), ask)
                if not os.path.exists(asked):
                    continue
                db = sqlite3.connect(os.path.join(folder, "game.sqlite"), timeout=30)
                try:
                    with db:
                        db.execute(sql)
                finally:
                    db.close()
                os.remove(asked)
                open(os.path.join(shots(data), answer), "w").close()
    finally:
        log = server_log(port)
        stop_server(server)
        print("the server's log: %s" % ["%s%s" % (e["request"], " (%s)" % e["problemText"] if e["problems"] else "") for e in log])
    if "output" not in result:
        raise SystemExit("the versus run failed")
    return result["output"], log


def check_versus(args, data, folder):
    """The versus run: the server's log and database against the game's save, its captures against
    their golden pictures."""
    output, log = play_versus(args, data, folder)
    problems = ["%s: %s" % (e["request"], e["problemText"]) for e in log if e["problems"]]
    refusal = "LoadVersusTeam: the challenge costs 10 experience, %d held" % VERSUS_POOR
    if problems != [refusal]:
        raise SystemExit("the server refused requests of the versus run: %s, not the short challenge alone (%s)" % (problems, refusal))
    names = [e["request"] for e in log if e["request"] in ("LoadVersusTeam", "SubmitBattleResult", "DrawExtraPrize")]
    if names != ["LoadVersusTeam", "SubmitBattleResult", "DrawExtraPrize", "LoadVersusTeam", "DrawExtraPrize", "LoadVersusTeam"]:
        raise SystemExit("the server's log holds the battles' requests as %s" % names)
    saves = {when: tuple(int(v) for v in values) for when, *values in VERSUS_LINE.findall(output)}
    if sorted(saves) != ["home", "login", "lost", "won"]:
        raise SystemExit("the run printed the saves %s" % sorted(saves))
    with sqlite3.connect(os.path.join(folder, "game.sqlite")) as db:
        kept = db.execute("SELECT p.gold, p.gems, v.tickets, v.coins, v.experience FROM players p JOIN versus v ON v.account = p.account"
                          " WHERE p.account = 'tester1'").fetchone()
        battles = db.execute("SELECT opponent, won, prized, extra FROM battles WHERE account = 'tester1' ORDER BY number").fetchall()
        friends = db.execute("SELECT * FROM friends ORDER BY 1").fetchall() + db.execute("SELECT * FROM friend_requests").fetchall()
    if friends != [("tester1", "weakling"), ("weakling", "tester1")]:
        raise SystemExit("the server kept the friends and requests %s, not the accepted request's friendship" % friends)
    # The refused challenge changed nothing: the database keeps the experience the drive left, the
    # game the balance the last challenge told (it learns of the drive's change at its next login).
    if saves["home"][:4] != kept[:4] or kept[4] != VERSUS_POOR or saves["home"][4] != saves["lost"][4]:
        raise SystemExit("the save (gold, gems, tickets, coins, experience) %s and the server's database %s differ" % (saves["home"], kept))
    if battles != [("weakling", 1, 1, 1), ("champion", 0, 0, 1)]:
        raise SystemExit("the server kept the battles %s" % battles)
    logged, won, lost = saves["login"], saves["won"], saves["lost"]
    # A fight costs a thousandth of the coins, a hundredth of the gold and 10 experience at level 1.
    if logged != (100, 50, 3, 10000, 1000):
        raise SystemExit("the new account's save (gold, gems, tickets, coins, experience) is %s" % (logged,))
    if tuple(w - l for w, l in zip(won, logged)) != (110 - 1, -5, -1, -10, -10):
        raise SystemExit("the win changed the save by %s, not the fight's 1 gold, 10 coins, 10 experience and a ticket, the"
                         " panel's 100 and the spin's 10 gold for 5 gems" % (tuple(w - l for w, l in zip(won, logged)),))
    if tuple(a - w for a, w in zip(lost, won)) != (10 - 2, -10, -1, -9, -10):
        raise SystemExit("the loss changed the save by %s, not the fight's 2 gold, 9 coins, 10 experience and a ticket and"
                         " the spin's 10 gold for 10 gems" % (tuple(a - w for a, w in zip(lost, won)),))
    left = (int(args.size.split("x")[0]) - DESIGN_W) // 2
    for name in VERSUS_GOLDEN:
        actual = design_part(os.path.join(shots(data), name), left, folder)
        golden = design_part(os.path.join(GOLDEN, "game-" + name), 0, folder)
        sample_captures.check_picture(actual, golden, FUZZ, DESIGN_W * DESIGN_H // 100, os.path.join(folder, "difference-" + name),
                                      os.path.join(os.path.dirname(args.bundle), "actual-%s-%s" % (args.size, name)), name)


# Design-space parts of battle captures that show one colour alone: the level-up page's ground
# right of its slots, where the battle level's pieces showed through.
ONE_COLOUR = {"win": [("win-levelup.png", (460, 120, 480, 420))]}
# Wider than the design space: the captures of pages drawn over the whole screen, whose side bars
# show the page's ground alone and whose design space matches the same golden picture.
WIDE_PAGES = {"win": [("win-levelup.png", stagescreens.PICTURES["LevelUpBackdrop"][2][:3])]}


def one_colour(picture, x, y, w, h):
    return len(colours(picture, x, y, w, h)) == 1


def check_one_colour(args, data, left):
    for name, (x, y, w, h) in ONE_COLOUR.get(args.run, []):
        if not one_colour(os.path.join(shots(data), name), left + x, y, w, h):
            raise SystemExit("%s shows more than one colour in (%d, %d, %d, %d), where its page's ground alone belongs"
                             % (name, x, y, w, h))
    for name, ground in WIDE_PAGES.get(args.run, []) if left > 0 else ():
        picture = os.path.join(shots(data), name)
        for x in (0, left + DESIGN_W):
            shown = sample_captures.pixel(picture, x, DESIGN_H // 2)
            if not one_colour(picture, x, 0, left, DESIGN_H) or not sample_captures.near(shown, ground, 8):
                raise SystemExit("%s: the side bar at x %d is not the page's ground %s alone (shows %s)" % (name, x, ground, shown))


def check_battle(args, data, folder):
    left = (int(args.size.split("x")[0]) - DESIGN_W) // 2
    check_one_colour(args, data, left)
    least = caption_size(args) if BATTLE_TEXTS.get(args.run) else 0
    faint = [p for name in BATTLE_TEXTS.get(args.run, []) for p in text_problems(os.path.join(shots(data), name),
                                                                               os.path.join(shots(data), name[:-len(".png")] + ".texts"),
                                                                               left, least)]
    if faint:
        raise SystemExit("texts that do not stand out or are too small at %s: %s" % (args.size, "; ".join(faint)))
    most = DESIGN_W * DESIGN_H // 100 if args.gles == "2" else ES1_MOST
    names = BATTLE_GOLDEN.get(args.run, []) if left == 0 else [name for name, _ in WIDE_PAGES.get(args.run, [])]
    for name in names:
        actual, golden = os.path.join(shots(data), name), os.path.join(GOLDEN, "game-" + name)
        if left > 0:
            actual, golden = design_part(actual, left, folder), design_part(golden, 0, folder)
        sample_captures.check_picture(actual, golden, FUZZ, most, os.path.join(folder, "difference-" + name),
                                      os.path.join(os.path.dirname(args.bundle), "actual-gles%s-%s-%s" % (args.gles, args.size, name)), name)


def copy_player(source, target):
    """The player's files of a data folder (the save and what the game keeps beside it, not a run's
    captures) copied into target."""
    for folder, _, names in os.walk(source):
        for name in names:
            if not name.endswith((".png", ".pages", ".texts")):
                path = os.path.join(target, os.path.relpath(os.path.join(folder, name), source))
                os.makedirs(os.path.dirname(path), exist_ok=True)
                shutil.copy2(os.path.join(folder, name), path)


def check(args):
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory() as folder:
        if args.save_from:
            if not os.path.isdir(args.save_from):
                raise SystemExit("no player kept at %s: the run before this one did not end well" % args.save_from)
            copy_player(args.save_from, data)
        if args.run == "screen-b":
            capture = os.path.join(folder, "screen-b.png")
            play(args, "screen-b", args.size, data, capture)
            sample_captures.check_picture(capture, SCREEN_B, FUZZ, SCREEN_B_MOST, os.path.join(folder, "difference.png"),
                                          os.path.join(os.path.dirname(args.bundle), "actual-screen-b.png"), "screen B")
        elif args.run == "road":
            check_road(args, args.size, data, play(args, "road", args.size, data), folder)
        elif args.run == "atlas":
            play(args, "atlas", args.size, data)
            check_atlas(args, args.size, data, folder)
        elif args.run == "explore":
            play(args, "explore", args.size, data)
        elif args.run == "online":
            check_online(args, data, folder)
        elif args.run == "online-atlas":
            check_online_atlas(args, args.size, data, folder)
        elif args.run == "online-explore":
            if serve_online(args, "online-explore", args.size, data, folder)[0] is None:
                raise SystemExit("the online explorer run failed")
        elif args.run == "versus":
            check_versus(args, data, folder)
        elif args.run == "name-options":
            play(args, "name-options", args.size, data)
            picture = os.path.join(shots(data), "new-options.png")
            if not sample_captures.shows(shown(picture), "Login") or "overlay Options" not in shown(picture):
                raise SystemExit("new-options.png shows %s, not the options over the name page" % shown(picture))
        elif args.run == "quit":
            play(args, "quit", args.size, data)
            play(args, "quit-saved", args.size, data)
        elif args.run in BATTLE_RUNS:
            output = play(args, args.run, args.size, data, gles=args.gles)
            if args.run == "chapter":
                # How long each stage took to clear.
                print("\n".join(line for line in output.splitlines() if line.startswith("SampleChapter:")))
            if args.gles != "2":
                check_devices(args, data)
            check_battle(args, data, folder)
        else:
            play(args, "new", args.size, data)
            check_new(data)
        if args.save_to:
            shutil.rmtree(args.save_to, ignore_errors=True)
            copy_player(data, args.save_to)
    print("the %s run at %s matches" % (args.run, args.size))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["regenerate", "check"])
    parser.add_argument("--bundle", required=True)
    parser.add_argument("--player", required=True)
    parser.add_argument("--settings", required=True, help="the sample's Game.settings (its local replies' key)")
    parser.add_argument("--run", choices=sorted(RUNS), default="screen-b")
    parser.add_argument("--size", default="960x640")
    parser.add_argument("--gles", choices=["1", "2"], default="2", help="the GL ES device of the battle runs")
    parser.add_argument("--pages", default="", help="the atlas run: only these pages (names joined by commas)")
    parser.add_argument("--save-from", help="play on with the player an earlier run kept in this folder (--save-to)")
    parser.add_argument("--save-to", help="keep the player the run leaves in this folder (emptied first), once the run passed")
    args = parser.parse_args()
    if args.action == "regenerate":
        regenerate(args)
    else:
        check(args)


if __name__ == "__main__":
    main()
