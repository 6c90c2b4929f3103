#!/usr/bin/env python3
"""Runs vorna-player in a real window on a virtual X display and uses its keyboard and its close
button as a person would:
  keys BUNDLE   the README's scene: the right arrow moves the cube through the "Horizontal" axis,
                the up arrow through Input.GetKey
  text BUNDLE   the sample: a click into its text field, then BackSpace, the arrows, Home and
                Delete edit the field's text at the caret, down to nothing, and the field
                draws the caret where Home and End put it
  close BUNDLE  the sample: the window's close button quits through the quit path and writes the
                capture
Usage: player_window_keys.py keys|text|close PLAYER BUNDLE"""

import ctypes
import ctypes.util
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from player_window_click import DEADLINE, SKIP, missing_tools, start_xvfb, wait_for  # noqa: E402


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def close_window(display_name, window):
    """What a window manager does for the close button: WM_DELETE_WINDOW to the window."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError("cannot open the X display " + display_name)
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def grab_field(env, window):
    """The sample's text field (10, 340, 150 x 28 in the window) as grey rows."""
    grabbed = subprocess.run(["import", "-window", window, "-crop", "150x28+10+340", "+repage", "-colorspace", "gray",
                              "-depth", "8", "pgm:-"], env=env, capture_output=True, timeout=DEADLINE, check=True).stdout
    header = grabbed.split(b"\n", 3)
    width, height = (int(v) for v in header[1].split())
    pixels = header[3]
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def caret_columns(grabs, without):
    """Columns where any grab differs from the field without a caret (the caret may blink)."""
    return sorted({x for grab in grabs for y, row in enumerate(grab) for x, value in enumerate(row)
                   if abs(value - without[y][x]) > 40})


def positions(text):
    return [(float(x), float(y)) for x, y in re.findall(r"^MyMover: at (-?[0-9.]+) (-?[0-9.]+)$", text, re.M)]


def field_texts(text):
    return re.findall(r"^SampleForm: field (.*)$", text, re.M)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("keys", "text", "close"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, player, bundle = sys.argv[1:]
    if missing_tools("Xvfb", "xdotool"):
        return SKIP

    with tempfile.TemporaryDirectory() as folder:
        xvfb, number = start_xvfb("640x640x24")
        try:
            if not number:
                print("Xvfb did not start", file=sys.stderr)
                return 1
            display = ":" + number
            env = dict(os.environ, DISPLAY=display, HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder)
            out_path = os.path.join(folder, "out.txt")
            capture = os.path.join(folder, "closed.png")
            with open(out_path, "w") as out, open(os.path.join(folder, "err.txt"), "w") as err:
                run = subprocess.Popen([player, "--bundle", bundle, "--size", "320x480", "--capture", capture], env=env,
                                       stdout=out, stderr=err, stdin=subprocess.DEVNULL)

            def output():
                with open(out_path) as f:
                    return f.read()

            def xdotool(*arguments):
                subprocess.run(["xdotool"] + list(arguments), env=env, check=True, timeout=DEADLINE)

            def fail(message):
                print(message + ":\n" + output(), file=sys.stderr)
                return 1

            try:
                # The sample's scripts, once they have run for a while, have laid out their GUI.
                if not wait_for(lambda: "-> applicationDidBecomeActive()" in output() and
                                (mode == "keys" or "SampleLogger: Update 60" in output()), DEADLINE):
                    return fail("the player did not start")
                found = subprocess.run(["xdotool", "search", "--sync", "--name", "vorna-player"], env=env,
                                       capture_output=True, text=True, timeout=DEADLINE)
                windows = found.stdout.split()
                if not windows:
                    return fail("no player window")
                window = windows[0]
                xdotool("windowfocus", "--sync", window)
                time.sleep(0.5)
                if mode == "keys":
                    for key, moved in (("Right", lambda p: p[0] > 0.3 and abs(p[1]) < 0.01),
                                       ("Up", lambda p: p[0] > 0.3 and p[1] > 0.3)):
                        # Held well past the 0.3 the check needs, and again while the cube has not
                        # got there: a slow (sanitizer) or starved player drops frame time at start
                        # and after hitches, so its game time runs behind the clock.
                        for _ in range(8):
                            seen = len(positions(output()))
                            xdotool("keydown", key)
                            time.sleep(1.5)
                            xdotool("keyup", key)
                            if not wait_for(lambda: len(positions(output())) > seen, DEADLINE):
                                return fail("releasing %s logged no position" % key)
                            if moved(positions(output())[-1]):
                                break
                        else:
                            return fail("after %s the cube is at %s" % (key, positions(output())[-1]))
                    if "MyMover: a key went down" not in output():
                        return fail("Input.anyKeyDown never saw a key")
                elif mode == "text":
                    # The sample's text field holds "Vorna" at (10, 340), 150 x 28.
                    xdotool("mousemove", "--window", window, "80", "354", "click", "1")
                    time.sleep(0.5)
                    for keys, text in ((["BackSpace"], "Vorn"), (["Left", "Left", "BackSpace"], "Vrn"),
                                       (["Home", "Delete"], "rn"), (["End", "Left", "Delete"], "r"),
                                       (["BackSpace"], "")):
                        for key in keys:
                            xdotool("key", key)
                        if not wait_for(lambda: field_texts(output())[-1:] == [text], DEADLINE):
                            return fail("after %s the field is %s, not %r" % (" ".join(keys), field_texts(output())[-1:], text))
                    # The field shows the caret where the keys put it: after "mm", then before it;
                    # Return closes the keyboard and the caret goes.
                    grabs = {}
                    for keys, state in ((["m", "m"], "end"), (["Home"], "home"), (["Return"], "closed")):
                        for key in keys:
                            xdotool("key", key)
                        if not wait_for(lambda: field_texts(output())[-1:] in (["mm"], ["done mm"]), DEADLINE):
                            return fail("the field is %s, not 'mm'" % field_texts(output())[-1:])
                        time.sleep(0.3)
                        grabs[state] = []
                        for _ in range(6):
                            grabs[state].append(grab_field(env, window))
                            time.sleep(0.2)
                    end = caret_columns(grabs["end"], grabs["closed"][0])
                    home = caret_columns(grabs["home"], grabs["closed"][0])
                    if not end or not home or max(home) >= min(end):
                        return fail("the caret is at columns %s after the text and %s before it" % (end, home))
                if mode == "close":
                    close_window(display, int(window))
                else:
                    run.terminate()
                status = run.wait(timeout=DEADLINE)
            finally:
                if run.poll() is None:
                    run.kill()
                    run.wait()
            problems = []
            if status != 0:
                problems.append("exit status %d" % status)
            if not re.search(r"OnApplicationQuit|applicationWillTerminate", output()) and mode != "keys":
                problems.append("the player did not quit through its quit path")
            if mode == "close" and not os.path.isfile(capture):
                problems.append("closing the window wrote no capture")
            if problems:
                return fail("; ".join(problems))
            print({"keys": "the arrow keys moved the cube", "text": "the editing keys edited the text field",
                   "close": "closing the window quit and wrote the capture"}[mode])
            return 0
        finally:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
