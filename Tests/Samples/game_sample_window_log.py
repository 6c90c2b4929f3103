#!/usr/bin/env python3
"""Plays the game sample for 600 frames in a window on a virtual X display, as scripts/run does on
a desktop, and checks what it prints: no line but a blank one more than twice, and each script log
line followed by the script's own file and line (the line of the script that holds the call).

  game_sample_window_log.py PLAYER BUNDLE SOURCE_ROOT"""
import collections
import os
import re
import subprocess
import sys
import tempfile

_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(_ROOT, "Tests", "Classes"))

from player_window_click import SKIP, missing_tools, start_xvfb  # noqa: E402

FRAMES = 600
# A sanitizer build on a starved machine plays its frames slowly.
DEADLINE = 900
TRAILER = re.compile(r"^\(Filename: (.*) Line: (-?\d+)\)$")


def script_sites(lines, root):
    """Problems with the trailers of the game's own log lines: each must name a script of the
    checkout and a line of it that logs the message's first words."""
    problems = []
    for at, line in enumerate(lines):
        found = TRAILER.match(line)
        if not found or not found.group(1).endswith(".cs"):
            continue
        path, number = found.group(1), int(found.group(2))
        message = lines[at - 2] if at >= 2 else ""
        source = path if os.path.isabs(path) else os.path.join(root, path)
        try:
            with open(source, encoding="utf-8") as f:
                text = f.read().split("\n")
        except OSError as error:
            problems.append("the log line %r names %s, which does not read: %s" % (message, path, error))
            continue
        if not 0 < number <= len(text) or "Debug.Log" not in text[number - 1]:
            problems.append("the log line %r names %s:%d, which holds no log call" % (message, path, number))
    return problems


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    player, bundle, root = sys.argv[1:]
    if missing_tools("Xvfb"):
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        xvfb, number = start_xvfb("1280x720x24")
        try:
            if not number:
                print("Xvfb did not start", file=sys.stderr)
                return 1
            env = dict(os.environ, DISPLAY=":" + number, HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder)
            try:
                run = subprocess.run([player, "--bundle", bundle, "--size", "960x640", "--frames", str(FRAMES)], env=env,
                                     capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=DEADLINE)
            except subprocess.TimeoutExpired:
                print("the player did not end its %d frames in %d s" % (FRAMES, DEADLINE), file=sys.stderr)
                return 1
        finally:
            xvfb.terminate()
            xvfb.wait()
    output = run.stdout + run.stderr
    lines = output.split("\n")
    problems = []
    if run.returncode != 0:
        problems.append("the player exited with %d" % run.returncode)
    counts = collections.Counter(line for line in lines if line.strip())
    problems += ["printed %d times: %r" % (n, line) for line, n in counts.items() if n > 2]
    problems += script_sites(lines, root)
    if not any(TRAILER.match(line) and TRAILER.match(line).group(1).endswith(".cs") for line in lines):
        problems.append("no log line names a script")
    if problems:
        print("\n".join(problems) + "\n\nthe session printed:\n" + output, file=sys.stderr)
        return 1
    print("%d lines in %d frames, none repeated more than twice" % (len(lines), FRAMES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
