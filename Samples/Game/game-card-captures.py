#!/usr/bin/env python3
"""The game sample's cards at 1280 x 720: the character 1001, the supporter 3001, the weapon
4001 with two gems in its three sockets, the shield 4043, the potion 4040 and the ore 4041, each
front and back with the sample's texts, drawn by the menu scene's card renderer over a black
screen; and the menu scene's upgrade page and slot page of the weapon (GameSampleCardsTests in the
sample's test bundle, which also checks that every character's and supporter's front shows its
body art in its frame).

  game-card-captures.py regenerate --build DIR   plays the bundle and writes the golden pictures
  game-card-captures.py check --build DIR        compares with them: ImageMagick's
                                                 compare -alpha off -metric AE -fuzz 2% may count
                                                 at most 16 pixels per picture

A regenerated picture is checked by eye before it is committed.
"""
import os
import subprocess
import tempfile

import sample_captures

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN_FOLDER = os.path.join(ROOT, "Tests", "Golden")
NAMES = ["character", "supporter", "item", "shield", "potion", "ore", "upgrade-page", "slot-page"]
FUZZ = "2%"
MOST_PIXELS = 16


def golden(name):
    return os.path.join(GOLDEN_FOLDER, "game-card-%s.png" % name)


def play(build, folder):
    sample_captures.play_tests(build, "GameSampleCardsTests", "VORNA_CARD_CAPTURES", folder, "1280x720",
                               "4 passed, 0 failed", "the card captures did not run (status %d)")
    for name in NAMES:
        if not os.path.isfile(os.path.join(folder, name + ".png")):
            raise SystemExit("no %s picture was written" % name)


def check(build):
    with tempfile.TemporaryDirectory() as folder:
        play(build, folder)
        for name in NAMES:
            actual = os.path.join(folder, name + ".png")
            sample_captures.check_picture(actual, golden(name), FUZZ, MOST_PIXELS,
                                          os.path.join(folder, name + "-difference.png"),
                                          os.path.join(build, "game-card-%s-actual.png" % name), "the %s card" % name)
    print("game sample cards match")


def regenerate(build):
    with tempfile.TemporaryDirectory() as folder:
        play(build, folder)
        for name in NAMES:
            subprocess.run(["convert", os.path.join(folder, name + ".png"), "-alpha", "off", "PNG24:" + golden(name)], check=True)
            print("wrote %s: check it by eye" % golden(name))


if __name__ == "__main__":
    sample_captures.main(regenerate, check)
