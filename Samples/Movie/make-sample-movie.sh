#!/usr/bin/env bash
# Writes the sample movie: colour bars with a 440 Hz tone, 160 x 120 at 30 pictures a second
# for 2 seconds, MPEG-4 video and AAC sound in an MP4 file. The same bytes on every run.
# usage: make-sample-movie.sh OUTPUT.mp4
set -euo pipefail
out="$1"
mkdir -p "$(dirname "$out")"
ffmpeg -nostdin -v error -f lavfi -i smptebars=size=160x120:rate=30 -f lavfi -i sine=frequency=440:sample_rate=44100 -t 2 \
  -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -threads 1 \
  -c:v mpeg4 -q:v 2 -pix_fmt yuv420p -c:a aac -b:a 64k -y "$out.tmp.mp4"
mv "$out.tmp.mp4" "$out"
