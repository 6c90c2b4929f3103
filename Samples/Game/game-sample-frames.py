#!/usr/bin/env python3
"""The game sample's splash played headless: its golden picture and the side bars.

  game-sample-frames.py regenerate --build DIR   plays DIR/GameSample and writes the golden picture
  game-sample-frames.py check --build DIR        compares with it (ImageMagick: compare -alpha off
                                                 -metric AE -fuzz 1% must count 0 pixels) and, at
                                                 1136 x 640, finds the background in the side bars
                                                 and the same picture in the design space between
                                                 them; after the splash, the sound choice as the
                                                 test drive captures it (Tests/Golden/game-sound-
                                                 choice.png, at most 40 pixels over -fuzz 2%)

Frame 3 is played: the data scenes have brought the progress to 3 of 6, and the splash is still
fully opaque (at most 1 s has passed, a frame counting at most 1/3 s). A regenerated picture is
checked by eye before it is committed.
"""
import os
import subprocess
import sys
import tempfile

import sample_captures

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, "Tests", "Golden", "game-splash-frame-3.png")
SOUND_CHOICE = os.path.join(ROOT, "Tests", "Golden", "game-sound-choice.png")
FRAMES = 3
# Enough frames for the splash's 3 s and the data scenes at any frame pace of the player.
LATER_FRAMES = 300
BACKGROUND = (24, 32, 64)
# The design space at 1136 x 640: 88 pixels of bar on each side.
LEFT = 88


def play(build, size, capture, frames=FRAMES):
    player = os.path.join(build, "vorna-player")
    bundle = os.path.join(build, "GameSample")
    result = subprocess.run([player, "--headless", "--gles", "2", "--frames", str(frames), "--size", size,
                             "--bundle", bundle, "--capture", capture], capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        sys.stdout.write(result.stdout + result.stderr)
        raise SystemExit("the player exited with %d" % result.returncode)
    if "Exception" in result.stdout + result.stderr:
        sys.stdout.write(result.stdout + result.stderr)
        raise SystemExit("the sample raised an exception")


pixel = sample_captures.pixel
near = sample_captures.near


def check(build):
    with tempfile.TemporaryDirectory() as folder:
        capture = os.path.join(folder, "splash.png")
        play(build, "960x640", capture)
        compared = subprocess.run(["compare", "-alpha", "off", "-metric", "AE", "-fuzz", "1%", capture, GOLDEN,
                                   os.path.join(folder, "difference.png")], capture_output=True, text=True)
        differing = compared.stderr.strip()
        if compared.returncode != 0:
            raise SystemExit("the splash differs from %s in %s pixels" % (GOLDEN, differing))
        wide = os.path.join(folder, "wide.png")
        play(build, "1136x640", wide)
        for x in (0, 40, 87, 1048, 1135):
            if not near(pixel(wide, x, 320), BACKGROUND):
                raise SystemExit("at 1136 x 640 the bar pixel (%d, 320) is %s, not the background" % (x, pixel(wide, x, 320)))
        middle = os.path.join(folder, "wide-design.png")
        subprocess.run(["convert", wide, "-crop", "960x640+%d+0" % LEFT, "+repage", middle], check=True)
        sample_captures.check_picture(middle, GOLDEN, "1%", 0, os.path.join(folder, "difference-wide.png"),
                                      os.path.join(build, "actual-splash-wide.png"), "the design space at 1136 x 640")
        later = os.path.join(folder, "later.png")
        play(build, "960x640", later, LATER_FRAMES)
        sample_captures.check_picture(later, SOUND_CHOICE, "2%", 40, os.path.join(folder, "difference-later.png"),
                                      os.path.join(build, "actual-sound-choice-later.png"), "the picture after the splash")
    print("game sample splash matches")


def regenerate(build):
    play(build, "960x640", GOLDEN)
    print("wrote %s: check it by eye" % GOLDEN)


if __name__ == "__main__":
    sample_captures.main(regenerate, check)
