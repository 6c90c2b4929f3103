#!/usr/bin/env python3
"""The game sample's screen B (the sound choice) reached by the test drive and captured.

  game-sample-drive.py regenerate --bundle DIR --player FILE --settings FILE   writes the golden picture
  game-sample-drive.py check --bundle DIR --player FILE --settings FILE        compares with it

The drive bundle (GameSampleDriveTests) plays the sample from its start-up scene under the test
runner with --test-hooks at 960 x 640, the real clock stepping 1/30 s a frame; its first test
captures the first frames of screen B; its second sells a store product in the home scene's shop
overlay through touches (the settings file holds the key of the sample's local replies). Tolerance: ImageMagick compare -alpha off -metric AE -fuzz 2% may
count at most 40 differing pixels (glyph edges). A regenerated picture is checked by eye before
it is committed.
"""
import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GOLDEN = os.path.join(ROOT, "Tests", "Golden", "game-sound-choice.png")
FUZZ = "2%"
MOST_DIFFERING = 40


def play(player, bundle, settings, capture):
    env = dict(os.environ, VORNA_TEST_FILTER="SampleDriveTests", VORNA_SAMPLE_DRIVE=capture,
               VORNA_SAMPLE_SETTINGS=settings)
    with tempfile.TemporaryDirectory() as data:
        env["XDG_DATA_HOME"] = data
        result = subprocess.run([player, "--headless", "--gles", "2", "--frames", "3000", "--test-hooks",
                                 "--size", "960x640", "--bundle", bundle], env=env, capture_output=True, text=True,
                                timeout=600)
    output = result.stdout + result.stderr
    if result.returncode != 0 or "2 passed, 0 failed" not in output or not os.path.exists(capture):
        sys.stdout.write(output)
        raise SystemExit("the drive run failed (exit %d)" % result.returncode)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["regenerate", "check"])
    parser.add_argument("--bundle", required=True)
    parser.add_argument("--player", required=True)
    parser.add_argument("--settings", required=True, help="the sample's Game.settings (its local replies' key)")
    args = parser.parse_args()
    if args.action == "regenerate":
        play(args.player, args.bundle, args.settings, GOLDEN)
        print("wrote %s: check it by eye" % GOLDEN)
        return
    with tempfile.TemporaryDirectory() as folder:
        capture = os.path.join(folder, "screen-b.png")
        play(args.player, args.bundle, args.settings, capture)
        compared = subprocess.run(["compare", "-alpha", "off", "-metric", "AE", "-fuzz", FUZZ, capture, GOLDEN,
                                   os.path.join(folder, "difference.png")], capture_output=True, text=True)
        text = compared.stderr.strip()
        try:
            differing = float(text.split()[0])
        except (ValueError, IndexError):
            raise SystemExit("compare failed: %s" % text)
        if differing > MOST_DIFFERING:
            raise SystemExit("screen B differs from %s in %d pixels (at most %d)" % (GOLDEN, differing, MOST_DIFFERING))
    print("screen B matches (%d pixels differ)" % differing)


if __name__ == "__main__":
    main()
