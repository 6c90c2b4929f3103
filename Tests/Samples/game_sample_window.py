#!/usr/bin/env python3
"""Plays the game sample in a real 1136 x 640 window on a virtual X display: waits until the
window shows screen B (the sound choice's marker at design (928, 8), the side bars in the
background colour), clicks its No button with xdotool at the screen point of the button's design
centre, and checks that the title screen's marker follows. Quits the player with SIGTERM."""
import os
import signal
import subprocess
import sys
import tempfile

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(_ROOT, "Samples", "Game"))
sys.path.insert(0, os.path.join(_ROOT, "Tests", "Classes"))

from gamesample import startup  # noqa: E402
from player_window_click import SKIP, missing_tools, start_xvfb, wait_for  # noqa: E402

WIDTH, HEIGHT = 1136, 640
# The design space sits in the middle: 88 pixels of bar on each side.
LEFT = (WIDTH - 960) // 2
NO_BUTTON = (540 + 80, 400 + 40)
MARKER = (928 + 12, 8 + 12)
BACKGROUND = (24, 32, 64)


def near(a, b):
    return all(abs(p - q) <= 8 for p, q in zip(a, b))


def main():
    if len(sys.argv) != 3:
        print("usage: game_sample_window.py PLAYER BUNDLE", file=sys.stderr)
        return 2
    player, bundle = sys.argv[1:]
    if missing_tools("Xvfb", "xdotool", "import"):
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        xvfb, number = start_xvfb("1280x720x24")
        run = None
        try:
            if not number:
                print("Xvfb did not start", file=sys.stderr)
                return 1
            env = dict(os.environ, DISPLAY=":" + number, HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder)
            out_path = os.path.join(folder, "out.txt")
            with open(out_path, "w") as out:
                run = subprocess.Popen([player, "--bundle", bundle, "--size", "%dx%d" % (WIDTH, HEIGHT)], env=env,
                                       stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)

            def output():
                with open(out_path) as f:
                    return f.read()

            found = subprocess.run(["xdotool", "search", "--sync", "--name", "vorna-player"], env=env,
                                   capture_output=True, text=True, timeout=60)
            windows = found.stdout.split()
            if not windows:
                print("no player window:\n" + output(), file=sys.stderr)
                return 1
            window = windows[0]
            shot = os.path.join(folder, "shot.png")

            def pixel(x, y):
                subprocess.run(["import", "-window", window, shot], env=env, check=True, timeout=30,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                text = subprocess.run(["convert", shot, "-format", "%%[fx:int(255*p{%d,%d}.r)] %%[fx:int(255*p{%d,%d}.g)] "
                                       "%%[fx:int(255*p{%d,%d}.b)]" % (x, y, x, y, x, y), "info:"],
                                      capture_output=True, text=True, check=True).stdout
                return tuple(int(v) for v in text.split())

            def showing(page):
                return near(pixel(LEFT + MARKER[0], MARKER[1]), startup.MARKERS[page])

            if not wait_for(lambda: showing("SoundChoice"), 120, 0.2):
                print("screen B did not come; the marker is %s:\n%s" % (pixel(LEFT + MARKER[0], MARKER[1]), output()),
                      file=sys.stderr)
                return 1
            problems = []
            for x in (0, LEFT - 1, WIDTH - LEFT, WIDTH - 1):
                if not near(pixel(x, HEIGHT // 2), BACKGROUND):
                    problems.append("the bar pixel (%d, %d) is %s" % (x, HEIGHT // 2, pixel(x, HEIGHT // 2)))
            subprocess.run(["xdotool", "mousemove", "--window", window, str(LEFT + NO_BUTTON[0]), str(NO_BUTTON[1]),
                            "click", "1"], env=env, check=True, timeout=30)
            if not wait_for(lambda: showing("Title"), 30, 0.2):
                problems.append("the click on No did not lead to the title screen; the marker is %s"
                                % (pixel(LEFT + MARKER[0], MARKER[1]),))
            run.send_signal(signal.SIGTERM)
            status = run.wait(timeout=60)
            if status != 0:
                problems.append("exit status %d" % status)
            if "Exception" in output():
                problems.append("the sample raised an exception")
            if problems:
                print("; ".join(problems) + ":\n" + output(), file=sys.stderr)
                return 1
            print("the sample's screen B took a click in the window")
            return 0
        finally:
            if run is not None and run.poll() is None:
                run.kill()
                run.wait()
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
