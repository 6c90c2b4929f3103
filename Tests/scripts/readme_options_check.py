#!/usr/bin/env python3
"""The README's list of the player's options is the one `vorna-player --help` prints: the same
options, each with the same argument.
Usage: readme_options_check.py PLAYER"""

import os
import re
import subprocess
import sys

README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    run = subprocess.run([sys.argv[1], "--help"], capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        print("--help exits with %d: %s" % (run.returncode, run.stderr), file=sys.stderr)
        return 1
    helped = set(re.findall(r"^  (--[a-z-]+(?: [^ ]+)?)(?:  |$)", run.stdout, re.M))
    with open(README) as f:
        section = f.read().split("## The player's options", 1)[1].split("\n## ", 1)[0]
    listed = set(re.findall(r"^- `(--[a-z-]+(?: [^`]+)?)`:", section, re.M))
    if not helped or helped != listed:
        print("--help has %s\nthe README lists %s\nonly in --help: %s\nonly in the README: %s" % (
            sorted(helped), sorted(listed), sorted(helped - listed), sorted(listed - helped)), file=sys.stderr)
        return 1
    print("the README lists the %d options of --help" % len(helped))
    return 0


if __name__ == "__main__":
    sys.exit(main())
