#!/usr/bin/env python3
"""Compares two pictures channel by channel through ImageMagick's raw RGBA output.

usage: ComparePictures.py ACTUAL.png EXPECTED.png|black TOLERANCE
Exit status 0 when every channel of every pixel is within TOLERANCE (against black: every colour
channel), 1 with the first differing pixels otherwise.
"""

import subprocess
import sys


def pixels(path):
    size = subprocess.run(["convert", path, "-format", "%w %h", "info:"], check=True, capture_output=True, text=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    return int(size[0]), int(size[1]), data


def main(arguments):
    if len(arguments) != 3:
        raise SystemExit(__doc__)
    width, height, actual = pixels(arguments[0])
    tolerance = int(arguments[2])
    if arguments[1] == "black":
        expected = bytes([0, 0, 0, 255]) * (width * height)
    else:
        w, h, expected = pixels(arguments[1])
        if (w, h) != (width, height):
            print("size %dx%d, expected %dx%d" % (width, height, w, h))
            return 1
    bad = []
    for i in range(0, len(actual), 4):
        for c in range(3):
            if abs(actual[i + c] - expected[i + c]) > tolerance:
                bad.append((i // 4 % width, i // 4 // width, tuple(actual[i:i + 3]), tuple(expected[i:i + 3])))
                break
    if bad:
        print("%d pixels differ, first: %s" % (len(bad), bad[:5]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
