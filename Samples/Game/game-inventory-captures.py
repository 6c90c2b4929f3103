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
import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, "Tests", "Golden", "game-inventory-page.png")
NAME = "inventory-page"
FUZZ = "2%"
MOST_PIXELS = 16


def play(build, folder):
    player = os.path.join(build, "vorna-player")
    bundle = os.path.join(build, "Tests", "Managed", "Game", "GameSampleDataTests")
    env = dict(os.environ, VORNA_TEST_FILTER="GameSampleInventoryTests", VORNA_INVENTORY_CAPTURES=folder,
               XDG_DATA_HOME=os.path.join(folder, "home"), LANG="C.UTF-8", TZ="UTC")
    result = subprocess.run([player, "--headless", "--gles", "2", "--frames", "600", "--size", "960x640",
                             "--bundle", bundle], capture_output=True, text=True, timeout=300, env=env)
    out = result.stdout + result.stderr
    if result.returncode != 0 or "1 passed, 0 failed" not in out:
        sys.stdout.write(out)
        raise SystemExit("the inventory capture did not run (status %d)" % result.returncode)
    picture = os.path.join(folder, NAME + ".png")
    if not os.path.isfile(picture):
        raise SystemExit("no inventory picture was written")
    return picture


def check(build):
    with tempfile.TemporaryDirectory() as folder:
        actual = play(build, folder)
        compared = subprocess.run(["compare", "-alpha", "off", "-metric", "AE", "-fuzz", FUZZ, actual, GOLDEN,
                                   os.path.join(folder, NAME + "-difference.png")], capture_output=True, text=True)
        text = compared.stderr.strip()
        try:
            differing = float(text.split()[0])
        except (ValueError, IndexError):
            raise SystemExit("compare failed for the inventory page: %s" % text)
        if differing > MOST_PIXELS:
            kept = os.path.join(build, "game-inventory-page-actual.png")
            subprocess.run(["cp", actual, kept], check=True)
            raise SystemExit("the inventory page differs from %s in %s pixels (this run's picture: %s)" % (GOLDEN, text, kept))
    print("game sample inventory page matches")


def regenerate(build):
    with tempfile.TemporaryDirectory() as folder:
        actual = play(build, folder)
        subprocess.run(["convert", actual, "-alpha", "off", "PNG24:" + GOLDEN], check=True)
        print("wrote %s: check it by eye" % GOLDEN)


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
