#!/usr/bin/env python3
"""Plays the audio probe bundle into a WAV file and compares both channels, from the sine's onset,
with 0.5 (volume) x 0.25 (rolloff at 4 units) x 0.7071 (centre pan) x the script's 0.5 sine.

usage: CheckAudioWav.py PLAYER BUNDLE OUTPUT.wav
"""
import math
import struct
import subprocess
import sys
import wave

RATE = 48000
CHECKED = 4000


def main():
    player, bundle, output = sys.argv[1:4]
    run = subprocess.run([player, "--headless", "--frames", "40", "--bundle", bundle, "--audio-wav", output],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=100)
    text = run.stdout.decode("utf-8", "replace")
    if run.returncode != 0 or "AudioWavProbe: playing at 48000" not in text:
        print(text)
        print("0 passed, 1 failed: the player run (status %d)" % run.returncode)
        return 1
    with wave.open(output, "rb") as w:
        if w.getnchannels() != 2 or w.getsampwidth() != 2 or w.getframerate() != RATE:
            print("0 passed, 1 failed: not 16-bit stereo at 48 kHz")
            return 1
        data = w.readframes(w.getnframes())
    frames = struct.unpack("<%dh" % (len(data) // 2), data)
    onset = next((i // 2 for i, v in enumerate(frames) if v != 0), None)
    if onset is None or onset + CHECKED > len(frames) // 2:
        print("0 passed, 1 failed: no sound long enough (onset %s of %d frames)" % (onset, len(frames) // 2))
        return 1
    gain = 0.5 * 0.25 * math.cos(math.pi / 4.0)
    worst = 0
    # The first sound frame is the sine's second sample: its first is 0.
    for k in range(CHECKED):
        sine = float(struct.unpack("<f", struct.pack("<f", 0.5 * math.sin(2.0 * math.pi * 1000.0 * (k + 1) / RATE)))[0])
        expected = int(round(sine * gain * 32768.0))
        for channel in (0, 1):
            worst = max(worst, abs(frames[2 * (onset + k) + channel] - expected))
    if worst > 2:
        print("0 passed, 1 failed: %d LSB off the model" % worst)
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
