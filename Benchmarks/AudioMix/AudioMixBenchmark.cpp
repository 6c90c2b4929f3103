/*
 * Times the audio mixer on blocks of 1024 stereo frames with 8, 32 and 100 looping 3D voices, with
 * and without a low-pass and a reverb on the master group. MixSetup builds a system with manual
 * output, and Mix then pulls one block per iteration through the test control. BM_PlainSum, which
 * only adds samples into a block, is the reference the ratios in main divide by.
 */
#include <benchmark/benchmark.h>

#include <math.h>
#include <string.h>

#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"

namespace
{
const unsigned int kBlock = 1024;

// One second of 16-bit mono samples at 44100 Hz. A whole-number frequency completes whole cycles
// in that second, so the looped tone joins without a jump: 440 Hz gives exactly 440 cycles.
std::vector<short> Tone(double frequency)
{
    std::vector<short> samples(44100);
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = short(lrint(12000.0 * sin(6.283185307179586 * frequency * double(i) / 44100.0)));
    return samples;
}

struct MixSetup
{
    AudioKit::System* system = nullptr;
    // A member, so that the samples exist before the constructor body hands them to createSound
    // and are destroyed only after the destructor body has released the system.
    std::vector<short> tone = Tone(440.0);

    MixSetup(int voices, bool masterEffects)
    {
        AudioKit::System_Create(&system);
        system->setOutput(AudioKit::kOutputManual);
        system->init(128, 0, nullptr);
        AudioKit::CreateSoundExInfo info;
        memset(&info, 0, sizeof(info));
        info.cbsize = sizeof(info);
        // The length is in bytes: 44100 samples of 2 bytes make 88200. Raw data has no header, so
        // the channel count, rate and format must be given here too.
        info.length = unsigned(tone.size() * 2);
        info.numchannels = 1;
        info.defaultfrequency = 44100;
        info.format = AudioKit::kFormatPCM16;
        AudioKit::Sound sound;
        system->createSound(reinterpret_cast<const char*>(tone.data()), AudioKit::kModeOpenMemory | AudioKit::kModeOpenRaw | AudioKit::kMode3D, &info, &sound);
        AudioKit::ChannelGroup master;
        system->getMasterChannelGroup(&master);
        AudioKit::DSP lowPass, reverb;
        system->createDSPByType(AudioKit::kDSPTypeLowPass, &lowPass);
        system->createDSPByType(AudioKit::kDSPTypeSFXReverb, &reverb);
        lowPass.setParameter(0, 2000.0f);
        reverb.setParameter(1, -1000.0f);
        // Both effects are created and configured either way, and the flag decides only whether
        // they join the master group.
        if (masterEffects)
        {
            master.addDSP(lowPass);
            master.addDSP(reverb);
        }
        for (int v = 0; v < voices; v++)
        {
            AudioKit::Channel channel;
            // The voice starts paused and is released at the end of the loop body, so that
            // looping, position and pitch are in place before it is mixed.
            system->playSound(AudioKit::kChannelFree, sound, true, &channel);
            channel.setMode(AudioKit::kModeLoopNormal);
            // The remainders spread the voices over x from -3 to 3 and z from 1 to 5. Voice 9, for
            // example, sits at x = -1, z = 5 with no velocity.
            AudioKit::Vector position = { float(v % 7) - 3.0f, 0.0f, float(v % 5) + 1.0f };
            AudioKit::Vector velocity = { 0.0f, 0.0f, float(v % 3) };
            channel.set3DAttributes(&position, &velocity);
            // Voice 0 plays at 35280 Hz, voice 20 at 44100 and voice 99 at 78939, so nearly all of
            // them have a rate other than the sound's own.
            channel.setFrequency(44100.0f * (0.8f + 0.01f * float(v)));
            channel.setPaused(false);
        }
    }
    ~MixSetup() { system->release(); }
};

void Mix(benchmark::State& state, bool masterEffects)
{
    MixSetup setup(int(state.range(0)), masterEffects);
    std::vector<float> out(kBlock * 2);
    for (auto _ : state)
    {
        AudioKitTestControl::MixFloat(setup.system, out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
}
void BM_KitMix(benchmark::State& state)
{
    Mix(state, true);
}
BENCHMARK(BM_KitMix)->Arg(8)->Arg(32)->Arg(100);

// The same voices without the low-pass and the reverb, whose cost is the same for any number of
// voices and which the plain sum does not do: at 8 voices they are most of the block.
void BM_KitMixDry(benchmark::State& state)
{
    Mix(state, false);
}
BENCHMARK(BM_KitMixDry)->Arg(8)->Arg(32)->Arg(100);

// The least any mixer does: add each voice's samples into the block.
void BM_PlainSum(benchmark::State& state)
{
    const int voices = int(state.range(0));
    std::vector<float> source(44100);
    for (size_t i = 0; i < source.size(); i++)
        source[i] = float(sin(double(i) * 0.06));
    std::vector<float> out(kBlock * 2);
    size_t at = 0;
    for (auto _ : state)
    {
        // The voices are added with +=, so the block must be cleared each time or it would carry
        // over the previous sum.
        memset(out.data(), 0, out.size() * sizeof(float));
        for (int v = 0; v < voices; v++)
        {
            // The modulus is 44100 - 1024 = 43076, which keeps the start low enough for a full
            // block to be read without leaving the source. Each voice reads 31 samples further on
            // than the one before.
            const float* in = source.data() + (at + size_t(v) * 31) % (source.size() - kBlock);
            for (unsigned int i = 0; i < kBlock; i++)
            {
                out[2 * i] += in[i];
                out[2 * i + 1] += in[i];
            }
        }
        at = (at + kBlock) % (source.size() - kBlock);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PlainSum)->Arg(8)->Arg(32)->Arg(100);
} // namespace

int main(int argc, char** argv)
{
    // The names carry the voice count that Arg appends, so each mix is divided by the plain sum of
    // as many voices. Of the dry runs only the one with 8 voices has a ratio.
    return RunBenchmarksWithRatios(argc, argv,
                                   { { "mix 8 voices", "BM_KitMix/8", "BM_PlainSum/8", 30.0 },
                                     { "mix 32 voices", "BM_KitMix/32", "BM_PlainSum/32", 30.0 },
                                     { "mix 100 voices", "BM_KitMix/100", "BM_PlainSum/100", 30.0 },
                                     { "mix 8 voices, no master effects", "BM_KitMixDry/8", "BM_PlainSum/8", 30.0 } });
}
