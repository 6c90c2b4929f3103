#pragma once

#include <stdint.h>

namespace AudioKit
{
struct SystemState;
struct MixScratch;

// Mixes the system's channels through its group tree into stereo frames at the output rate and
// advances the mixer clock by the block. Only the block's plan and its write-back take the kit
// and mixer locks; decoding, stream reads and unit callbacks run with neither held.
class Mixer
{
public:
    static void MixFloat(SystemState& system, float* out, unsigned int frames);
    // 16-bit: each value x 32768, rounded, saturated.
    static void MixPCM16(SystemState& system, int16_t* out, unsigned int frames);
    static void FreeScratch(MixScratch* scratch);
    static int16_t ToPCM16(float value);
};
} // namespace AudioKit
