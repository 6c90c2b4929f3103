#!/usr/bin/env python3
"""Builds every ```json example of docs/data-format.md with vorna-data, each into its own data
file, and dumps it again: the format the document describes is the one the tool takes.
Usage: data_format_check.py VORNA_DATA BUILD_FOLDER"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

DOC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "data-format.md")


def write_png(path, size):
    rows = b"".join(b"\0" + b"".join(bytes((255, 255, 255, 255) if (x + y) % 2 else (40, 40, 40, 255))
                                     for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def write_wav(path):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(8000)
        w.writeframes(b"".join(struct.pack("<h", (i % 40 - 20) * 800) for i in range(800)))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    tool, build = sys.argv[1:]
    with open(DOC) as f:
        examples = re.findall(r"```json\n(.*?)```", f.read(), re.S)
    if not examples:
        print("no examples in " + DOC, file=sys.stderr)
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "Data")
        os.makedirs(os.path.join(data, "Managed"))
        shutil.copy(os.path.join(build, "Data", "Managed", "VornaEngine.dll"), os.path.join(data, "Managed"))
        shutil.copy(os.path.join(build, "Data", "vorna default resources"), data)
        write_png(os.path.join(data, "checker.png"), 8)
        write_wav(os.path.join(data, "tone.wav"))
        for number, example in enumerate(examples):
            source = os.path.join(data, "example%d.json" % number)
            with open(source, "w") as f:
                f.write(example)
            target = os.path.join(data, "example%d" % number)
            built = subprocess.run([tool, "build", source, "-o", target], capture_output=True, text=True, timeout=120)
            dumped = subprocess.run([tool, "dump", target], capture_output=True, text=True, timeout=120) \
                if built.returncode == 0 else built
            if built.returncode != 0 or dumped.returncode != 0 or '"objects"' not in dumped.stdout:
                first = example.strip().splitlines()[0]
                problems.append("example %d (%s): %s" % (number + 1, first, (built.stderr + dumped.stderr).strip()[-800:]))
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    print("%d examples build and dump" % len(examples))
    return 0


if __name__ == "__main__":
    sys.exit(main())
