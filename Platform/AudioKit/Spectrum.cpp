/*
 * Turns the most recent part of an interleaved two-channel sample ring into a magnitude spectrum
 * for one channel. Compute checks the size, has Newest unroll the ring into time order, applies a
 * window, then runs an in-place radix-2 FFT. No state is kept between calls, and a rejected size
 * leaves the output untouched.
 */
#include "Platform/AudioKit/Spectrum.h"

#include <math.h>

#include <complex>

namespace AudioKit
{
void Spectrum::Newest(const std::vector<float>& history, size_t write, int channel, int count, float* out)
{
    const size_t frames = history.size() / 2;
    const size_t newestFrame = write / 2;
    for (int i = 0; i < count; i++)
    {
        // Adding frames before subtracting keeps the unsigned value from wrapping below zero while
        // count is at most frames. With 8 frames, write 4 and count 4, this reads frames 6, 7, 0,
        // 1, oldest first.
        size_t frame = (newestFrame + frames - size_t(count) + size_t(i)) % frames;
        out[i] = history[frame * 2 + size_t(channel)];
    }
}

bool Spectrum::Compute(const std::vector<float>& history, size_t write, int channel, int count, int windowType, float* out)
{
    // The FFT needs a power of two, and the ring must hold the 2 * count frames it reads.
    if (count < 64 || count > 8192 || (count & (count - 1)) != 0 || size_t(count) * 2 > history.size() / 2)
        return false;
    const int n = count * 2;
    std::vector<float> samples(static_cast<size_t>(n));
    Newest(history, write, channel, n, samples.data());
    const double pi = 3.14159265358979323846;
    std::vector<std::complex<double> > x(static_cast<size_t>(n));
    for (int i = 0; i < n; i++)
    {
        double t = double(i) / double(n - 1);
        double w = 1.0;
        switch (windowType)
        {
            case 1: w = 1.0 - fabs(2.0 * t - 1.0); break;
            case 2: w = 0.54 - 0.46 * cos(2.0 * pi * t); break;
            case 3: w = 0.5 - 0.5 * cos(2.0 * pi * t); break;
            case 4: w = 0.42 - 0.5 * cos(2.0 * pi * t) + 0.08 * cos(4.0 * pi * t); break;
            case 5: w = 0.35875 - 0.48829 * cos(2.0 * pi * t) + 0.14128 * cos(4.0 * pi * t) - 0.01168 * cos(6.0 * pi * t); break;
            default: break;
        }
        x[size_t(i)] = std::complex<double>(double(samples[size_t(i)]) * w, 0.0);
    }
    // Bit-reversed reordering lets the butterflies work in place: j counts with its carry running
    // downwards, so for n = 128 it goes 64, 32, 96. Swapping only when i < j stops a pair being
    // swapped back.
    for (int i = 1, j = 0; i < n; i++)
    {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[size_t(i)], x[size_t(j)]);
    }
    for (int length = 2; length <= n; length <<= 1)
    {
        std::complex<double> step = std::polar(1.0, -2.0 * pi / double(length));
        for (int i = 0; i < n; i += length)
        {
            std::complex<double> w(1.0, 0.0);
            for (int k = 0; k < length / 2; k++)
            {
                std::complex<double> u = x[size_t(i + k)];
                std::complex<double> v = x[size_t(i + k + length / 2)] * w;
                x[size_t(i + k)] = u + v;
                x[size_t(i + k + length / 2)] = u - v;
                w *= step;
            }
        }
    }
    // Real input mirrors the upper half, so the first count bins suffice. The 2 / n scale gives an
    // unwindowed, bin-centred sine its amplitude.
    for (int i = 0; i < count; i++)
        out[i] = float(std::abs(x[size_t(i)]) * 2.0 / double(n));
    return true;
}
} // namespace AudioKit
