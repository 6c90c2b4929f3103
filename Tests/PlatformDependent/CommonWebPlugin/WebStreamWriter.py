#!/usr/bin/env python3
"""Packs files into a web-data container: a big-endian header, then the body (a directory and the
files' bytes), LZMA-compressed by `xz --format=lzma` with the size field patched in, or raw.

    WebStreamWriter.py OUT [--raw] [--version N] [--required N] [--extra-levels N]
                           [--header-pad N] NAME=PATH ...
    WebStreamWriter.py --batch FILE     one such command line per line of FILE
"""
import argparse
import shlex
import struct
import subprocess
import sys


def u32(value):
    return struct.pack(">I", value & 0xFFFFFFFF)


def body_of(files):
    directory = u32(len(files))
    for name, data in files:
        directory += name.encode() + b"\0" + u32(0) + u32(0)
    offset = len(directory)
    directory = u32(len(files))
    for name, data in files:
        directory += name.encode() + b"\0" + u32(offset) + u32(len(data))
        offset += len(data)
    return directory, directory + b"".join(data for _, data in files)


def lzma_alone(data):
    packed = subprocess.run(["xz", "--format=lzma", "-c"], input=data, stdout=subprocess.PIPE, check=True).stdout
    # The tool writes an unknown size (all FF); the reader takes the size from bytes 5..12.
    return packed[:5] + struct.pack("<Q", len(data)) + packed[13:]


def header_of(signature, version, header_size, required, levels, file_size, directory_size):
    text = signature + b"\0" + u32(version) + b"3.x.x\0" + b"3.4.0f5\0" + u32(0) + u32(header_size)
    text += u32(required) + u32(len(levels))
    for needed, complete in levels:
        text += u32(needed) + u32(complete)
    if version >= 2:
        text += u32(file_size)
    if version >= 3:
        text += u32(directory_size)
    return text


def pack(files, raw=False, version=3, required=1, extra_levels=0, header_pad=0):
    directory, body = body_of(files)
    stored = body if raw else lzma_alone(body)
    levels = [(len(stored), len(body))] * (1 + extra_levels)
    signature = b"VornaRaw" if raw else b"VornaWeb"
    size = len(header_of(signature, version, 0, required, levels, 0, 0)) + header_pad
    header = header_of(signature, version, size, required, levels, size + len(stored), len(directory))
    return header + b"\0" * header_pad + stored


def run(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--raw", action="store_true")
    parser.add_argument("--version", type=int, default=3)
    parser.add_argument("--required", type=int, default=1)
    parser.add_argument("--extra-levels", type=int, default=0)
    parser.add_argument("--header-pad", type=int, default=0)
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv)
    files = []
    for item in args.files:
        name, _, path = item.partition("=")
        with open(path, "rb") as source:
            files.append((name, source.read()))
    data = pack(files, args.raw, args.version, args.required, args.extra_levels, args.header_pad)
    with open(args.out, "wb") as out:
        out.write(data)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--batch":
        with open(sys.argv[2]) as batch:
            for line in batch:
                if line.strip():
                    run(shlex.split(line))
    else:
        run(sys.argv[1:])
    return 0


if __name__ == "__main__":
    sys.exit(main())
