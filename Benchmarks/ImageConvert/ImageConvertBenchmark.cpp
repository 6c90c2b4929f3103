/*
 * Times two image operations on 1024x1024 four-byte pixels, a channel reorder and the building of
 * a mip chain, each against a plain scalar loop for the same job. NoisePixels gives both sides of
 * a pair the same input. The buffers are allocated before the timed loops, and each iteration
 * writes its results over the previous ones.
 */
#include <benchmark/benchmark.h>

#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"

namespace
{
const int kSide = 1024;

// A linear congruential generator with a fixed start, so equal sizes give equal bytes. The top
// byte is taken because the low bits of such a generator repeat quickly: the lowest one merely
// alternates.
std::vector<uint8_t> NoisePixels(size_t bytes)
{
    std::vector<uint8_t> pixels(bytes);
    uint32_t state = 12345;
    for (uint8_t& p : pixels)
    {
        state = state * 1664525u + 1013904223u;
        p = static_cast<uint8_t>(state >> 24);
    }
    return pixels;
}

void BM_BlitARGB32ToRGBA32(benchmark::State& state)
{
    std::vector<uint8_t> source = NoisePixels(kSide * kSide * 4);
    std::vector<uint8_t> dest(source.size());
    ImageRef from(kSide, kSide, kSide * 4, kTexFormatARGB32, source.data());
    ImageRef to(kSide, kSide, kSide * 4, kTexFormatRGBA32, dest.data());
    for (auto _ : state)
    {
        to.BlitImage(from);
        benchmark::DoNotOptimize(dest.data());
        // Makes the compiler treat the written pixels as observed, so the stores cannot be dropped
        // as dead.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlitARGB32ToRGBA32)->Unit(benchmark::kMillisecond);

void BM_PlainLoopARGB32ToRGBA32(benchmark::State& state)
{
    std::vector<uint8_t> source = NoisePixels(kSide * kSide * 4);
    std::vector<uint8_t> dest(source.size());
    for (auto _ : state)
    {
        const uint8_t* s = source.data();
        uint8_t* d = dest.data();
        for (int i = 0; i < kSide * kSide; ++i, s += 4, d += 4)
        {
            // ARGB bytes become RGBA: a pixel of 10, 20, 30, 40 is written as 20, 30, 40, 10.
            d[0] = s[1];
            d[1] = s[2];
            d[2] = s[3];
            d[3] = s[0];
        }
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoopARGB32ToRGBA32)->Unit(benchmark::kMillisecond);

// Room for all levels from 1024 down to 1, stored one after another. At 4 bytes a pixel that is
// 5592404 bytes, of which the first level takes 4194304.
size_t MipChainBytes()
{
    return static_cast<size_t>(ComputeMipChainSize(kSide, kSide, kTexFormatRGBA32));
}

void BM_CreateMipMapsRGBA32(benchmark::State& state)
{
    std::vector<uint8_t> data = NoisePixels(MipChainBytes());
    for (auto _ : state)
    {
        CreateMipMaps(data.data(), kSide, kSide, 1, 4, kTexFormatRGBA32);
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CreateMipMapsRGBA32)->Unit(benchmark::kMillisecond);

// Each level the rounded mean of the 2x2 blocks of the one above.
void BM_PlainLoopMipChain(benchmark::State& state)
{
    std::vector<uint8_t> data = NoisePixels(MipChainBytes());
    for (auto _ : state)
    {
        uint8_t* level = data.data();
        // Each pass reads one level and writes the next, ending once the 1x1 level is written.
        // Halving without a remainder relies on kSide being a power of two.
        for (int side = kSide; side > 1; side /= 2)
        {
            uint8_t* next = level + static_cast<size_t>(side) * side * 4;
            const int half = side / 2;
            for (int y = 0; y < half; ++y)
            {
                const uint8_t* r0 = level + static_cast<size_t>(2 * y) * side * 4;
                const uint8_t* r1 = r0 + static_cast<size_t>(side) * 4;
                uint8_t* out = next + static_cast<size_t>(y) * half * 4;
                for (int x = 0; x < half * 4; ++x)
                {
                    // Maps an output byte to the same channel of the left source pixel of its
                    // block. For x = 5, pixel 1 and channel 1, k is 8 + 1 = 9, and k + 4 = 13 is
                    // that channel in the right pixel.
                    const int k = (x / 4) * 8 + x % 4;
                    // Adding 2 before the shift rounds to nearest: 1, 2, 2, 2 sum to 7 and give 9
                    // >> 2 = 2, where plain truncation would give 1. The sum is taken as int, so
                    // four bytes cannot overflow it.
                    out[x] = static_cast<uint8_t>((r0[k] + r0[k + 4] + r1[k] + r1[k + 4] + 2) >> 2);
                }
            }
            level = next;
        }
        benchmark::DoNotOptimize(data.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoopMipChain)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv,
                                   {{"ARGB32 to RGBA32 1024x1024", "BM_BlitARGB32ToRGBA32", "BM_PlainLoopARGB32ToRGBA32", 3.0},
                                    {"RGBA32 mip chain 1024x1024", "BM_CreateMipMapsRGBA32", "BM_PlainLoopMipChain", 3.0}});
}
