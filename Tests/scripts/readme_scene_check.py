#!/usr/bin/env python3
"""Runs the README's "Make a scene of your own" commands as a person pastes them, in FOLDER with
`build` standing for the build folder, and checks that they play the scene: exit 0, and a capture
in which the lit cube covers part of the camera's background.
Usage: readme_scene_check.py BUILD_FOLDER FOLDER"""

import os
import shutil
import subprocess
import sys

from readme_howto import howto_commands, run_commands


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, folder = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    steps = howto_commands("Make a scene of your own")
    if not steps:
        print("the README has no scene how-to commands", file=sys.stderr)
        return 1
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.symlink(build, os.path.join(folder, "build"))
    run = run_commands(steps, folder, dict(os.environ, HOME=folder, XDG_DATA_HOME=folder, XDG_CACHE_HOME=folder))
    if run.returncode != 0:
        print("the steps failed with %d:\n%s\n%s" % (run.returncode, run.stdout[-3000:], run.stderr[-3000:]), file=sys.stderr)
        return 1
    frame = os.path.join(folder, "MyScene", "frame.png")
    if not os.path.isfile(frame):
        print("no capture %s:\n%s" % (frame, run.stdout[-3000:]), file=sys.stderr)
        return 1
    # The camera clears to (0.2, 0.3, 0.5); count the pixels that are something else.
    compared = subprocess.run(["compare", "-metric", "AE", "-fuzz", "5%", frame, "-size", "320x480",
                               "xc:rgb(51,77,128)", "null:"], capture_output=True, text=True, timeout=60)
    try:
        cube = int(float(compared.stderr.split()[0]))
    except (IndexError, ValueError):
        print("compare failed: " + compared.stderr, file=sys.stderr)
        return 1
    if not 2000 < cube < 320 * 480 // 2:
        print("%d pixels differ from the background: no cube in %s" % (cube, frame), file=sys.stderr)
        return 1
    for problem in ("does not match the file name", "is not loaded", "serialization layout", "not found", "failed"):
        if problem in run.stdout + run.stderr:
            print("the run says %r:\n%s" % (problem, run.stdout[-3000:] + run.stderr[-3000:]), file=sys.stderr)
            return 1
    print("the README's scene plays: the cube covers %d pixels" % cube)
    return 0


if __name__ == "__main__":
    sys.exit(main())
