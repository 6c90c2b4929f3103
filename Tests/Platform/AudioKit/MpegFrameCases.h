#pragma once

// A stream of silent MPEG-1 layer III frames (128 kbit/s, 44100 Hz, mono) and the damage its
// decoder skips over: each case patches, cuts or pads the stream, and the decoder names the frame.
#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace mpegcases
{
const size_t kFrameBytes = 417;
const size_t kFrames = 20;

inline std::vector<uint8_t> Mp3()
{
    std::vector<uint8_t> bytes(kFrames * kFrameBytes, 0);
    for (size_t frame = 0; frame < kFrames; frame++)
    {
        const uint8_t header[4] = {0xff, 0xfb, 0x90, 0xc0};
        for (size_t i = 0; i < 4; i++)
            bytes[frame * kFrameBytes + i] = header[i];
    }
    return bytes;
}

struct Case
{
    const char* what;
    // Bytes written at a place, the length the stream is cut to (0: not cut), and a count of
    // stray bytes put in at the place instead.
    size_t at;
    std::vector<uint8_t> patch;
    size_t keep;
    size_t stray;
    const char* reason;
};

inline size_t FrameAt(size_t frame) { return (frame - 1) * kFrameBytes; }

const Case kCases[] = {
    {"sync lost", FrameAt(5), {0, 0}, 0, 0, "has no frame at byte 1668, after 4 frames"},
    {"bit rate index 15", FrameAt(3) + 2, {0xf0}, 0, 0, "frame 3 at byte 834 gives bit rate index 15"},
    {"sample rate index 3", FrameAt(3) + 2, {0x9c}, 0, 0, "frame 3 at byte 834 gives sample rate index 3"},
    {"reserved layer", FrameAt(7) + 1, {0xf9}, 0, 0, "frame 7 at byte 2502 gives a reserved layer"},
    {"reserved version", FrameAt(7) + 1, {0xeb}, 0, 0, "frame 7 at byte 2502 gives a reserved MPEG version"},
    {"sample rate changes", FrameAt(10) + 2, {0x94}, 0, 0,
     "frame 10 at byte 3753 is MPEG-1 layer 3 at 48000 Hz mono in a stream of MPEG-1 layer 3 at 44100 Hz mono"},
    {"channels change", FrameAt(10) + 3, {0x00}, 0, 0,
     "frame 10 at byte 3753 is MPEG-1 layer 3 at 44100 Hz stereo in a stream of MPEG-1 layer 3 at 44100 Hz mono"},
    {"layer changes", FrameAt(10) + 1, {0xfd}, 0, 0,
     "frame 10 at byte 3753 is MPEG-1 layer 2 at 44100 Hz mono in a stream of MPEG-1 layer 3 at 44100 Hz mono"},
    {"free bit rate in the middle", FrameAt(4) + 2, {0x00}, 0, 0, "frame 4 at byte 1251 has a free bit rate in a stream of fixed ones"},
    {"last frame cut", 0, {}, kFrames * kFrameBytes - 100, 0, "frame 20 at byte 7923 needs 417 bytes, 317 are left"},
    {"last header cut", 0, {}, FrameAt(20) + 2, 0, "frame 20 at byte 7923 has 2 of the 4 header bytes"},
    {"stray bytes between frames", FrameAt(11), {}, 0, 7, "has no frame at byte 4170, after 10 frames"},
};

inline std::vector<uint8_t> Damaged(const Case& c)
{
    std::vector<uint8_t> bytes = Mp3();
    for (size_t i = 0; i < c.patch.size(); i++)
        bytes[c.at + i] = c.patch[i];
    if (c.keep != 0)
        bytes.resize(c.keep);
    bytes.insert(bytes.begin() + c.at, c.stray, 0x55);
    return bytes;
}
} // namespace mpegcases
