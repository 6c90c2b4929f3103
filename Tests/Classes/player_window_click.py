#!/usr/bin/env python3
"""Runs vorna-player in a real window on a virtual X display, clicks into the window and checks
that the click reached the scripts as one touch that began and ended. Quits the player with
SIGTERM, which goes through the normal quit path."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.05)
    return False


def main():
    if len(sys.argv) != 3:
        print("usage: player_window_click.py PLAYER BUNDLE", file=sys.stderr)
        return 2
    player, bundle = sys.argv[1], sys.argv[2]
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        print("skipped: %s not installed (scripts/install-deps installs it)" % ", ".join(missing))
        return SKIP

    with tempfile.TemporaryDirectory() as folder:
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x640x24", "-nolisten", "tcp"],
                                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            with os.fdopen(read_end) as displays:
                number = displays.readline().strip()
            if not number:
                print("Xvfb did not start", file=sys.stderr)
                return 1
            env = dict(os.environ, DISPLAY=":" + number, HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder)
            out_path = os.path.join(folder, "out.txt")
            with open(out_path, "w") as out, open(os.path.join(folder, "err.txt"), "w") as err:
                run = subprocess.Popen([player, "--bundle", bundle, "--size", "320x480"], env=env, stdout=out,
                                       stderr=err, stdin=subprocess.DEVNULL)

            def output():
                with open(out_path) as f:
                    return f.read()

            try:
                if not wait_for(lambda: "SampleLogger: Start" in output(), 60):
                    print("the player did not start:\n" + output(), file=sys.stderr)
                    return 1
                found = subprocess.run(["xdotool", "search", "--sync", "--name", "vorna-player"], env=env,
                                       capture_output=True, text=True, timeout=30)
                windows = found.stdout.split()
                if not windows:
                    print("no player window", file=sys.stderr)
                    return 1
                subprocess.run(["xdotool", "mousemove", "--window", windows[0], "160", "240", "click", "1"], env=env,
                               check=True, timeout=30)
                if not wait_for(lambda: "SampleLogger: touch 0 Ended" in output(), 30):
                    print("the click did not arrive as a touch:\n" + output(), file=sys.stderr)
                    return 1
                run.send_signal(signal.SIGTERM)
                status = run.wait(timeout=60)
            finally:
                if run.poll() is None:
                    run.kill()
                    run.wait()
            text = output()
            began = text.find("SampleLogger: touch 0 Began")
            ended = text.find("SampleLogger: touch 0 Ended")
            problems = []
            if status != 0:
                problems.append("exit status %d" % status)
            if began < 0 or ended < began:
                problems.append("no began touch before the ended one")
            if text.count("SampleLogger: touch 0 Began") != 1 or text.count("SampleLogger: touch 0 Ended") != 1:
                problems.append("one click gave more than one touch")
            if "SampleLogger: OnApplicationQuit" not in text:
                problems.append("the player did not quit through its quit path")
            if problems:
                print("; ".join(problems) + ":\n" + text, file=sys.stderr)
                return 1
            print("a click in the window reached the scripts as one touch")
            return 0
        finally:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
