#!/usr/bin/env python3
"""The game sample's inventory page at 960 x 640: the menu scene's inventory on its armour tab
with three owned shields, one worn by the team's member, drawn by the scene's GUI manager
(GameSampleInventoryTests in the sample's test bundle).

  game-inventory-captures.py regenerate --build DIR   plays the bundle and writes the golden picture
  game-inventory-captures.py check --build DIR        compares with it: ImageMagick's
                                                      compare -alpha off -metric AE -fuzz 2% may
                                                      count at most 16 pixels

The capture's texts are empty lines (the test's own text table), so the page shows its pictures
and numbers only. A regenerated picture is checked by eye before it is committed.
"""
import math
import os
import subprocess
import tempfile

import sample_captures
from gamesample import mainmenu

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, "Tests", "Golden", "game-inventory-page.png")
NAME = "inventory-page"
FUZZ = "2%"
MOST_PIXELS = 16


def turning_boxes():
    """The menu bar's turning pictures, whose angle is the game's time when the capture is taken:
    each box holds its picture at every angle."""
    boxes = []
    for x, y, w, h in mainmenu.TURNING.values():
        reach = int(math.ceil(math.hypot(w, h) / 2))
        cx, cy = x + w // 2, y + h // 2
        boxes.append((cx - reach, cy - reach, 2 * reach, 2 * reach))
    return boxes


def play(build, folder):
    sample_captures.play_tests(build, "GameSampleInventoryTests", "VORNA_INVENTORY_CAPTURES", folder, "960x640",
                               "1 passed, 0 failed", "the inventory capture did not run (status %d)")
    picture = os.path.join(folder, NAME + ".png")
    if not os.path.isfile(picture):
        raise SystemExit("no inventory picture was written")
    return picture


def check(build):
    with tempfile.TemporaryDirectory() as folder:
        actual = play(build, folder)
        sample_captures.check_picture(actual, GOLDEN, FUZZ, MOST_PIXELS, os.path.join(folder, NAME + "-difference.png"),
                                      os.path.join(build, "game-inventory-page-actual.png"), "the inventory page",
                                      turning_boxes())
    print("game sample inventory page matches")


def regenerate(build):
    with tempfile.TemporaryDirectory() as folder:
        actual = play(build, folder)
        subprocess.run(["convert", actual, "-alpha", "off", "PNG24:" + GOLDEN], check=True)
        print("wrote %s: check it by eye" % GOLDEN)


if __name__ == "__main__":
    sample_captures.main(regenerate, check)
