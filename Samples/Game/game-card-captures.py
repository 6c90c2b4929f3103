#!/usr/bin/env python3
"""The game sample's cards at 1280 x 720: the character 1001, the supporter 3001 and the weapon
4001 with two gems in its three sockets, each front and back, drawn by the menu scene's card
renderer over a black screen; and the menu scene's upgrade page and slot page of the weapon
(GameSampleCardsTests in the sample's test bundle).

  game-card-captures.py regenerate --build DIR   plays the bundle and writes the golden pictures
  game-card-captures.py check --build DIR        compares with them: ImageMagick's
                                                 compare -alpha off -metric AE -fuzz 2% may count
                                                 at most 16 pixels per picture

The sample's bundle carries no text table for these screens, so their texts are the numbers and
the separators only. A regenerated picture is checked by eye before it is committed.
"""
import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN_FOLDER = os.path.join(ROOT, "Tests", "Golden")
NAMES = ["character", "supporter", "item", "upgrade-page", "slot-page"]
FUZZ = "2%"
MOST_PIXELS = 16


def golden(name):
    return os.path.join(GOLDEN_FOLDER, "game-card-%s.png" % name)


def play(build, folder):
    player = os.path.join(build, "vorna-player")
    bundle = os.path.join(build, "Tests", "Managed", "Game", "GameSampleDataTests")
    env = dict(os.environ, VORNA_TEST_FILTER="GameSampleCardsTests", VORNA_CARD_CAPTURES=folder,
               XDG_DATA_HOME=os.path.join(folder, "home"), LANG="C.UTF-8", TZ="UTC")
    result = subprocess.run([player, "--headless", "--gles", "2", "--frames", "600", "--size", "1280x720",
                             "--bundle", bundle], capture_output=True, text=True, timeout=300, env=env)
    out = result.stdout + result.stderr
    if result.returncode != 0 or "3 passed, 0 failed" not in out:
        sys.stdout.write(out)
        raise SystemExit("the card captures did not run (status %d)" % result.returncode)
    for name in NAMES:
        if not os.path.isfile(os.path.join(folder, name + ".png")):
            raise SystemExit("no %s picture was written" % name)


def check(build):
    with tempfile.TemporaryDirectory() as folder:
        play(build, folder)
        for name in NAMES:
            actual = os.path.join(folder, name + ".png")
            compared = subprocess.run(["compare", "-alpha", "off", "-metric", "AE", "-fuzz", FUZZ, actual, golden(name),
                                       os.path.join(folder, name + "-difference.png")], capture_output=True, text=True)
            text = compared.stderr.strip()
            try:
                differing = float(text.split()[0])
            except (ValueError, IndexError):
                raise SystemExit("compare failed for the %s card: %s" % (name, text))
            if differing > MOST_PIXELS:
                kept = os.path.join(build, "game-card-%s-actual.png" % name)
                subprocess.run(["cp", actual, kept], check=True)
                raise SystemExit("the %s card differs from %s in %s pixels (this run's picture: %s)"
                                 % (name, golden(name), text, kept))
    print("game sample cards match")


def regenerate(build):
    with tempfile.TemporaryDirectory() as folder:
        play(build, folder)
        for name in NAMES:
            subprocess.run(["convert", os.path.join(folder, name + ".png"), "-alpha", "off", "PNG24:" + golden(name)], check=True)
            print("wrote %s: check it by eye" % golden(name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["regenerate", "check"])
    parser.add_argument("--build", required=True)
    args = parser.parse_args()
    if args.action == "regenerate":
        regenerate(args.build)
    else:
        check(args.build)


if __name__ == "__main__":
    main()
