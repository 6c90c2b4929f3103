#!/usr/bin/env python3
"""Runs vorna-player in a real window on a virtual X display, clicks into the window and checks
what the clicks gave the scripts: with the sample data one touch that began and ended; with --gui
(the GUI test bundle) at least a mouse down and two mouse ups, each laid out and dispatched to
both GUI scripts in order after a frame's repaint; with --screen (the plugin test screen) button 1
logs nothing, button 2 logs False and button 6 logs 0. Quits the player with SIGTERM, which goes
through the normal quit path."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


# How long the player may take to start, to answer a click or to quit: each wait ends as soon as
# what it waits for is there, and a sanitizer build on a starved machine takes minutes.
DEADLINE = 300


def wait_for(predicate, seconds, interval=0.05):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(interval)
    return False


def missing_tools(*tools):
    """The tools not installed, told as the reason to skip; empty when all are there."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print("skipped: %s not installed (scripts/install-deps installs it)" % ", ".join(missing))
    return missing


def start_xvfb(screen):
    """Starts Xvfb on a free display with one screen of the given WIDTHxHEIGHTxDEPTH; returns the
    process and the display's number, empty when it did not start."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as displays:
            return xvfb, displays.readline().strip()
    except BaseException:
        xvfb.terminate()
        xvfb.wait()
        raise


def touch_problems(text):
    began = text.find("SampleLogger: touch 0 Began")
    ended = text.find("SampleLogger: touch 0 Ended")
    problems = []
    if began < 0 or ended < began:
        problems.append("no began touch before the ended one")
    if text.count("SampleLogger: touch 0 Began") != 1 or text.count("SampleLogger: touch 0 Ended") != 1:
        problems.append("one click gave more than one touch")
    if "SampleLogger: OnApplicationQuit" not in text:
        problems.append("the player did not quit through its quit path")
    return problems


def gui_frames(text):
    """The GUI test lines per frame, each frame from its Update on."""
    names = [line[len("GUI test: "):].strip() for line in text.splitlines() if line.startswith("GUI test: ")]
    frames = []
    for name in names:
        if name == "Update" or not frames:
            frames.append([])
        frames[-1].append(name)
    return frames


def gui_groups(frame):
    """A frame's calls after its Update in fours: A,B,B,A a layout and repaint, A,B,A,B an input
    event laid out and dispatched; None when they do not fall into such groups."""
    calls = frame[1:]
    groups = [calls[i:i + 4] for i in range(0, len(calls), 4)]
    if frame[:1] != ["Update"] or any(g not in (["A", "B", "B", "A"], ["A", "B", "A", "B"]) for g in groups):
        return None
    return groups


def gui_event_dispatches(text):
    return sum((gui_groups(frame) or []).count(["A", "B", "A", "B"]) for frame in gui_frames(text))


def gui_problems(text):
    problems = []
    # The last frame is left out: SIGTERM may end it halfway.
    for frame in gui_frames(text)[:-1]:
        if gui_groups(frame) is None or gui_groups(frame)[0] != ["A", "B", "B", "A"]:
            problems.append("a frame's GUI calls are " + ",".join(frame))
    # A mouse down and two mouse ups at the least.
    if gui_event_dispatches(text) < 3:
        problems.append("%d input events were dispatched" % gui_event_dispatches(text))
    return problems


def logged_lines(text, line):
    return text.splitlines().count(line)


def screen_problems(text):
    lines = text.splitlines()
    problems = []
    if logged_lines(text, "False") != 1 or logged_lines(text, "0") != 1:
        problems.append("the buttons logged %d False and %d 0 lines" % (logged_lines(text, "False"), logged_lines(text, "0")))
    elif lines.index("False") > lines.index("0"):
        problems.append("button 6 logged before button 2")
    return problems


# Each mode: the output line that shows the scripts run, the window size, the clicks (window
# position and what the output must show before the next one; None: a short pause) and the check.
MODES = {
    "touch": ("SampleLogger: Start", "320x480", [(160, 240, lambda text: "SampleLogger: touch 0 Ended" in text)], touch_problems),
    "gui": ("GUI test: Update", "320x480", [(160, 240, lambda text: gui_event_dispatches(text) >= 3)], gui_problems),
    "screen": ("-> applicationDidBecomeActive()", "480x320",
               [(100, 25, None), (300, 25, lambda text: logged_lines(text, "False") >= 1),
                (300, 145, lambda text: logged_lines(text, "0") >= 1)], screen_problems),
}


def main():
    arguments = sys.argv[1:]
    mode = "touch"
    if arguments and arguments[0] in ("--gui", "--screen"):
        mode = arguments[0][2:]
        arguments = arguments[1:]
    if len(arguments) != 2:
        print("usage: player_window_click.py [--gui | --screen] PLAYER BUNDLE", file=sys.stderr)
        return 2
    player, bundle = arguments
    started, size, clicks, check = MODES[mode]
    if missing_tools("Xvfb", "xdotool"):
        return SKIP

    with tempfile.TemporaryDirectory() as folder:
        xvfb, number = start_xvfb("640x640x24")
        try:
            if not number:
                print("Xvfb did not start", file=sys.stderr)
                return 1
            env = dict(os.environ, DISPLAY=":" + number, HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder)
            out_path = os.path.join(folder, "out.txt")
            with open(out_path, "w") as out, open(os.path.join(folder, "err.txt"), "w") as err:
                run = subprocess.Popen([player, "--bundle", bundle, "--size", size], env=env, stdout=out,
                                       stderr=err, stdin=subprocess.DEVNULL)

            def output():
                with open(out_path) as f:
                    return f.read()

            try:
                if not wait_for(lambda: started in output(), DEADLINE):
                    print("the player did not start in %d s:\n%s" % (DEADLINE, output()), file=sys.stderr)
                    return 1
                found = subprocess.run(["xdotool", "search", "--sync", "--name", "vorna-player"], env=env,
                                       capture_output=True, text=True, timeout=DEADLINE)
                windows = found.stdout.split()
                if not windows:
                    print("no player window", file=sys.stderr)
                    return 1
                for x, y, arrived in clicks:
                    subprocess.run(["xdotool", "mousemove", "--window", windows[0], str(x), str(y), "click", "1"], env=env,
                                   check=True, timeout=DEADLINE)
                    if arrived is None:
                        time.sleep(1)
                    elif not wait_for(lambda: arrived(output()), DEADLINE):
                        print("the click at %d,%d did not arrive in %d s:\n%s" % (x, y, DEADLINE, output()), file=sys.stderr)
                        return 1
                run.send_signal(signal.SIGTERM)
                status = run.wait(timeout=DEADLINE)
            finally:
                if run.poll() is None:
                    run.kill()
                    run.wait()
            text = output()
            problems = check(text)
            if status != 0:
                problems.append("exit status %d" % status)
            if problems:
                print("; ".join(problems) + ":\n" + text, file=sys.stderr)
                return 1
            print("a click in the window reached the scripts")
            return 0
        finally:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
