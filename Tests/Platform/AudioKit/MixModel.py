#!/usr/bin/env python3
"""A plain model of the kit's mixing of one mono 16-bit sound: linear resampling with 32.32 fixed
point positions, the mono pan law l = cos((p + 1) pi / 4), r = sin((p + 1) pi / 4), the channel and
group volumes, and 16-bit output (x 32768, rounded, saturated).

usage: MixModel.py INPUT.raw INPUT_RATE OUTPUT_RATE VOLUME GROUP_VOLUME PAN FRAMES OUTPUT.raw
"""
import math
import struct
import sys


def main():
    source, in_rate, out_rate, volume, group, pan, frames, target = sys.argv[1:9]
    with open(source, "rb") as f:
        data = f.read()
    samples = struct.unpack("<%dh" % (len(data) // 2), data)
    in_rate, out_rate, frames = int(in_rate), int(out_rate), int(frames)
    volume, group, pan = float(volume), float(group), float(pan)
    left = volume * group * math.cos((pan + 1.0) * math.pi / 4.0)
    right = volume * group * math.sin((pan + 1.0) * math.pi / 4.0)
    step = int(in_rate / out_rate * 4294967296.0 + 0.5)
    position = 0
    out = []
    for _ in range(frames):
        index = position >> 32
        if index >= len(samples):
            out.extend((0, 0))
            continue
        fraction = (position & 0xFFFFFFFF) / 4294967296.0
        a = samples[index] / 32768.0
        b = samples[index + 1] / 32768.0 if index + 1 < len(samples) else a
        value = a + (b - a) * fraction
        for gain in (left, right):
            v = int(round(value * gain * 32768.0))
            out.append(max(-32768, min(32767, v)))
        position += step
    with open(target, "wb") as f:
        f.write(struct.pack("<%dh" % len(out), *out))


if __name__ == "__main__":
    main()
