#!/usr/bin/env python3
"""The game sample's result screens played headless at 1280 x 720 and 1024 x 768 (side bars, then
top and bottom bars): their golden pictures.

  result-screen-frames.py regenerate --build DIR   plays the sample's test bundle and writes the
                                                   golden pictures into Tests/Golden
  result-screen-frames.py check --build DIR        compares with them (ImageMagick: compare
                                                   -alpha off -metric AE -fuzz 2% must count at
                                                   most 0.1 % of the pixels; at 1280 x 720 the
                                                   plain names, else the size added)

The sample's test run (DIR/Tests/Managed/Game/GameSampleDataTests) loads the ResultScreens level,
captures the stage's screen won with its roulette decided, then the army battle's with the prize
list open (GameSampleResultTests). Nothing on either depends on time. A regenerated picture is
checked by eye before it is committed.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, "Tests", "Golden")
CAPTURES = ["result-stage-won.png", "result-flow-prizes.png"]
SIZES = ["1280x720", "1024x768"]
# Pixels that may differ (llvmpipe's text and filtering): 0.1 % of the screen.
TOLERANCE_SHARE = 0.001


def golden_name(capture, size):
    """The golden picture of a capture at a size; 1280 x 720 keeps the plain name."""
    base = os.path.basename(capture)
    return base if size == SIZES[0] else base.replace(".png", "-" + size + ".png")


def play(build, home, size):
    player = os.path.join(build, "vorna-player")
    bundle = os.path.join(build, "Tests", "Managed", "Game", "GameSampleDataTests")
    env = dict(os.environ, VORNA_TEST_FILTER="GameSampleResultTests", VORNA_GAME_SAMPLE_RUN="1",
               XDG_DATA_HOME=home, LANG="C.UTF-8", TZ="UTC")
    result = subprocess.run([player, "--headless", "--size", size, "--frames", "2000", "--bundle", bundle],
                            capture_output=True, text=True, timeout=240, env=env)
    out = result.stdout + result.stderr
    if result.returncode != 0 or "1 passed, 0 failed" not in out:
        sys.stdout.write(out)
        raise SystemExit("the result screens' run failed (exit %d)" % result.returncode)
    return [os.path.join(home, "vorna", name) for name in CAPTURES]


def check(build):
    failures = []
    for size in SIZES:
        w, h = (int(v) for v in size.split("x"))
        with tempfile.TemporaryDirectory() as home:
            failures += compare_all(play(build, home, size), size, home, int(w * h * TOLERANCE_SHARE))
    if failures:
        raise SystemExit("\n".join(failures))
    print("result screens match")


def compare_all(captures, size, home, tolerance):
    failures = []
    for capture in captures:
        golden = os.path.join(GOLDEN, golden_name(capture, size))
        compared = subprocess.run(["compare", "-alpha", "off", "-metric", "AE", "-fuzz", "2%", capture, golden,
                                   os.path.join(home, "difference.png")], capture_output=True, text=True)
        text = compared.stderr.strip().split()
        differing = float(text[0]) if text else -1
        if compared.returncode > 1 or differing < 0 or differing > tolerance:
            failures.append("%s at %s differs from %s in %s pixels (%s)" % (os.path.basename(capture), size, golden,
                                                                           differing, compared.stderr.strip()))
    return failures


def regenerate(build):
    for size in SIZES:
        with tempfile.TemporaryDirectory() as home:
            for capture in play(build, home, size):
                golden = os.path.join(GOLDEN, golden_name(capture, size))
                shutil.copyfile(capture, golden)
                print("wrote", golden)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["regenerate", "check"])
    parser.add_argument("--build", required=True)
    arguments = parser.parse_args()
    (regenerate if arguments.action == "regenerate" else check)(arguments.build)


if __name__ == "__main__":
    main()
