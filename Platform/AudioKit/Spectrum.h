#pragma once

#include <stddef.h>
#include <vector>

namespace AudioKit
{
// Magnitude spectrum of the newest samples of one channel of a stereo history ring.
class Spectrum
{
public:
    // count bins (a power of two, 64 to 8192) from 2 x count samples; window 0 rectangle,
    // 1 triangle, 2 Hamming, 3 Hann, 4 Blackman, 5 Blackman-Harris. False for a bad count.
    static bool Compute(const std::vector<float>& history, size_t write, int channel, int count, int windowType, float* out);
    // The newest count samples of one channel, oldest first.
    static void Newest(const std::vector<float>& history, size_t write, int channel, int count, float* out);
};
} // namespace AudioKit
