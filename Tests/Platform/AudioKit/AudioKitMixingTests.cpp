/*
 * Drives the AudioKit mixer and compares the samples that come out with values worked out by hand
 * or by a separate model. Most tests take a system from MakeManualSystem, set up channels, groups
 * and units, then pull blocks with Mix, so playback moves only when the test asks and exact frame
 * numbers can be checked. The tests on kOutputNoSound let the system mix on a thread of its own
 * while others call into it. AudioKitTestControl is reached through static calls, so the tests
 * that set drivers or failures there call Reset before and after.
 */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;

namespace
{
std::vector<int16_t> Tone(int rate, double frequency, double seconds, double amplitude)
{
    std::vector<int16_t> samples(size_t(rate * seconds));
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = int16_t(lrint(amplitude * 32767.0 * sin(6.283185307179586 * frequency * double(i) / rate)));
    return samples;
}

// Pulls the frames in blocks of at most 1024 and returns them as interleaved stereo, frame i at
// out[2 * i] (left) and out[2 * i + 1] (right). The last block may be short: 48000 frames are 46
// full blocks and one of 896. Each call carries on where the one before stopped, so callers that
// only want time to pass drop the result.
std::vector<float> Mix(System* system, unsigned int frames)
{
    std::vector<float> out(size_t(frames) * 2);
    for (unsigned int done = 0; done < frames; done += 1024)
        AudioKitTestControl::MixFloat(system, out.data() + size_t(done) * 2, std::min(1024u, frames - done));
    return out;
}

// Plays a 44100 Hz tone into a 48000 Hz WAV file and compares it with a model that does the same
// sums outside the mixer, which would show an error in the resampler, the pan law or the volumes.
TEST(AudioKitMixing, WavWriterMatchesAPlainModelOfResamplingAndPan)
{
    const std::string path = AudioTestFolder() + "/mix.wav";
    // The default output has to be set before System_Create, and it is put back right after so
    // that systems made later in this process do not write to the same file.
    SetDefaultOutput(kOutputWavWriter, path.c_str());
    System* system = nullptr;
    ASSERT_EQ(kOK, System_Create(&system));
    SetDefaultOutput(kOutputAutodetect, nullptr);
    ASSERT_EQ(kOK, system->init(100, 0, nullptr));
    std::vector<int16_t> tone = Tone(44100, 440.0, 0.5, 0.8);
    Sound sound = MakeRawSound(system, tone, 1, 44100, kMode2D);
    Channel channel;
    // Started paused, so that both volumes and the pan are in place before the first frame is
    // mixed.
    ASSERT_EQ(kOK, system->playSound(kChannelFree, sound, true, &channel));
    channel.setVolume(0.5f);
    channel.setPan(-0.5f);
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    master.setVolume(0.5f);
    channel.setPaused(false);
    // 0.1 s at 48000 Hz is 4800 frames, which holds four whole blocks of 1024. The other 704
    // frames do not fill a block, hence the 4096 frames expected in the file.
    AdvanceOutputTime(0.1);
    ASSERT_EQ(kOK, system->update());
    // The system is released before the file is read, so nothing is still writing to it.
    system->release();

    std::vector<uint8_t> file = ReadWholeFile(path);
    // A 44-byte header, then 4096 stereo frames of 4 bytes: 16428 bytes in all.
    ASSERT_EQ(44u + 4096u * 4u, file.size());
    EXPECT_EQ(0, memcmp(file.data(), "RIFF", 4));
    const int16_t* out = reinterpret_cast<const int16_t*>(file.data() + 44);
    // The plain model, in Python, of the same resampler, pan law and volumes.
    const std::string input = AudioTestFolder() + "/model-in.raw", expectedPath = AudioTestFolder() + "/model-out.raw";
    WriteWholeFile(input, std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(tone.data()), reinterpret_cast<const uint8_t*>(tone.data() + tone.size())));
    const char* sourceDir = getenv("VORNA_SOURCE_DIR");
    ASSERT_NE(nullptr, sourceDir);
    // The arguments repeat the setup above: sound rate, output rate, the two volumes, the pan and
    // the frame count. A change to one side has to be made on the other as well.
    ASSERT_TRUE(RunTool(std::string("python3 ") + sourceDir + "/Tests/Platform/AudioKit/MixModel.py " + input + " 44100 48000 0.5 0.5 -0.5 4096 " + expectedPath));
    std::vector<uint8_t> modelBytes = ReadWholeFile(expectedPath);
    ASSERT_EQ(4096u * 4u, modelBytes.size());
    const int16_t* model = reinterpret_cast<const int16_t*>(modelBytes.data());
    int worst = 0;
    for (size_t i = 0; i < 4096 * 2; i++)
        worst = std::max(worst, abs(int(model[i]) - int(out[i])));
    // The two computations may round differently, so a gap of two 16-bit steps is let through.
    EXPECT_LE(worst, 2);
}

TEST(AudioKitMixing, StereoBalanceAndVolumesMultiply)
{
    System* system = MakeManualSystem();
    // 4800 stereo frames outlast the three blocks of 1024 mixed below, so the sound does not end
    // before the last check.
    std::vector<int16_t> dc(2 * 4800, 16384);
    Sound sound = MakeRawSound(system, dc, 2, 48000, kMode2D);
    Channel channel;
    ASSERT_EQ(kOK, system->playSound(kChannelFree, sound, false, &channel));
    channel.setVolume(0.5f);
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    master.setVolume(0.5f);
    std::vector<float> out = Mix(system, 1024);
    EXPECT_FLOAT_EQ(0.125f, out[100]);
    EXPECT_FLOAT_EQ(0.125f, out[101]);
    channel.setPan(0.5f);
    out = Mix(system, 1024);
    EXPECT_FLOAT_EQ(0.0625f, out[100]);
    EXPECT_FLOAT_EQ(0.125f, out[101]);
    int16_t pcm[2048];
    // With pan and volumes back at neutral, 0.5 has to return as exactly the 16384 that went in.
    channel.setPan(0.0f);
    master.setVolume(1.0f);
    channel.setVolume(1.0f);
    AudioKitTestControl::MixPCM16(system, pcm, 1024);
    EXPECT_EQ(16384, pcm[10]);
    system->release();
}

// Two full-scale sounds add up to nearly 2.0. The 16-bit output has to stop at 32767; a plain cast
// of the sum could wrap round to a negative value.
TEST(AudioKitMixing, SixteenBitOutputRoundsAndSaturates)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> full(2 * 2048, 32767);
    Sound a = MakeRawSound(system, full, 2, 48000, kMode2D);
    Sound b = MakeRawSound(system, full, 2, 48000, kMode2D);
    system->playSound(kChannelFree, a, false, nullptr);
    system->playSound(kChannelFree, b, false, nullptr);
    int16_t pcm[2048];
    AudioKitTestControl::MixPCM16(system, pcm, 1024);
    EXPECT_EQ(32767, pcm[0]);
    EXPECT_EQ(32767, pcm[1]);
    system->release();
}

// Two channels are given the same start clock and panned to opposite sides, so each side of the
// output shows when its own channel began.
TEST(AudioKitMixing, DelayedStartBeginsOnItsClockSample)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> dc(4800, 16384);
    Sound sound = MakeRawSound(system, dc, 1, 48000, kMode2D);
    // Moves the clock to 1024 first, so that the start time is tested against a clock that is not
    // zero.
    Mix(system, 1024);
    unsigned int hi = 0, lo = 0;
    // The clock is read, and both channels are scheduled and unpaused, inside one lock. The start
    // is worked out from the clock value just read, so no block should be mixed between these
    // steps.
    system->lockDSP();
    system->getDSPClock(&hi, &lo);
    EXPECT_EQ(0u, hi);
    EXPECT_EQ(1024u, lo);
    Channel first, second;
    system->playSound(kChannelFree, sound, true, &first);
    system->playSound(kChannelFree, sound, true, &second);
    // Clock 1024 + 300 = 1324 falls at frame 300 of the next block. Frame 299 must still be silent
    // and frame 300 must already have the full 0.5. The sum is made on the low half alone, which
    // does here because 1324 is far from a carry into the high half.
    first.setDelay(kDelayDSPClockStart, hi, lo + 300);
    second.setDelay(kDelayDSPClockStart, hi, lo + 300);
    second.setPan(1.0f);
    first.setPan(-1.0f);
    first.setPaused(false);
    second.setPaused(false);
    system->unlockDSP();
    std::vector<float> out = Mix(system, 1024);
    EXPECT_EQ(0.0f, out[2 * 299]);
    EXPECT_EQ(0.0f, out[2 * 299 + 1]);
    EXPECT_NEAR(0.5f, out[2 * 300], 1e-6);
    EXPECT_NEAR(0.5f, out[2 * 300 + 1], 1e-6);
    system->release();
}

// The ramp has a different value in each of its four frames (0, 0.25, 0.5, 0.75), so a loop that
// repeats or drops a frame at the seam shows up at once: output frame 4 has to be ramp[0] again.
TEST(AudioKitMixing, LoopsWrapAfterTheirLastSample)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> ramp = { 0, 8192, 16384, 24576 };
    Sound sound = MakeRawSound(system, ramp, 1, 48000, kMode2D);
    Channel channel;
    system->playSound(kChannelFree, sound, true, &channel);
    // Looping is set on this channel and not on the sound, which is why the second play of the
    // same sound further down still ends by itself.
    channel.setMode(kModeLoopNormal);
    // Hard left sends the mono sound at full level to the left side, so the output can be compared
    // with the input without a pan factor.
    channel.setPan(-1.0f);
    channel.setPaused(false);
    std::vector<float> out = Mix(system, 1024);
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(float(ramp[size_t(i % 4)]) / 32768.0f, out[2 * size_t(i)], 1e-6) << i;
    bool playing = false;
    EXPECT_EQ(kOK, channel.isPlaying(&playing));
    EXPECT_TRUE(playing);

    // The four-frame sound is over well within one block. The flag is still true from the check
    // above, so reading false here shows that isPlaying writes it even when it returns an error.
    Channel once;
    system->playSound(kChannelFree, sound, false, &once);
    Mix(system, 1024);
    EXPECT_EQ(kErrInvalidHandle, once.isPlaying(&playing));
    EXPECT_FALSE(playing);
    system->release();
}

// Follows handles past the life of what they name: a channel whose sound has ended, a channel and
// a sound after the sound's release, and the master group after the system's release. Each has to
// answer with an error code.
TEST(AudioKitMixing, EndedAndReleasedObjectsAnswerInvalidHandle)
{
    System* system = MakeManualSystem(2);
    // 100 frames, so the sound ends inside the first block of 1024.
    std::vector<int16_t> shortSound(100, 1000);
    Sound sound = MakeRawSound(system, shortSound, 1, 48000, kMode2D);
    Channel first;
    system->playSound(kChannelFree, sound, false, &first);
    Mix(system, 1024);
    bool paused = false;
    EXPECT_EQ(kErrInvalidHandle, first.getPaused(&paused));
    // The trailing space is part of the expected text.
    EXPECT_STREQ("An invalid object handle was used. ", ResultString(kErrInvalidHandle));
    // The slot is used again; the old handle stays dead.
    Channel second;
    system->playSound(kChannelFree, sound, true, &second);
    EXPECT_NE(first, second);
    EXPECT_EQ(kErrInvalidHandle, first.setPaused(false));
    EXPECT_EQ(kOK, second.getPaused(&paused));
    EXPECT_TRUE(paused);
    // Releasing a sound also ends the channels that hold it, even a paused one that was never
    // heard.
    sound.release();
    EXPECT_EQ(kErrInvalidHandle, second.getPaused(&paused));
    unsigned int mode = 0;
    EXPECT_EQ(kErrInvalidHandle, sound.getMode(&mode));
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    // The master group belongs to the system and cannot be released on its own. Its handle goes
    // dead with the system, as the last check shows.
    EXPECT_EQ(kErrBadCommand, master.release());
    system->release();
    EXPECT_EQ(kErrInvalidHandle, master.setVolume(1.0f));
}

// A lower number means a more important channel. With both channels taken, the third play pushes
// out b at 200 and leaves a at 10 alone.
TEST(AudioKitMixing, ChannelStealingTakesTheLeastImportant)
{
    System* system = MakeManualSystem(2);
    // Nothing is mixed in this test, so no channel can end by itself and free a place.
    std::vector<int16_t> samples(48000, 100);
    Sound sound = MakeRawSound(system, samples, 1, 48000, kMode2D);
    Channel a, b, c;
    system->playSound(kChannelFree, sound, false, &a);
    system->playSound(kChannelFree, sound, false, &b);
    a.setPriority(10);
    b.setPriority(200);
    ASSERT_EQ(kOK, system->playSound(kChannelFree, sound, false, &c));
    bool playing = false;
    EXPECT_EQ(kOK, a.isPlaying(&playing));
    EXPECT_EQ(kErrInvalidHandle, b.isPlaying(&playing));
    // The channels in use now stand at 10 and 0. A new sound with its starting priority outranks
    // neither, so playSound has to fail instead of stealing.
    c.setPriority(0);
    Channel d;
    EXPECT_EQ(kErrChannelAlloc, system->playSound(kChannelFree, sound, false, &d));
    system->release();
}

// A group made with createChannelGroup does not hang under the master until it is added there. The
// channel plays in child, below beside, so a master volume of 0 must leave its 0.5 untouched.
TEST(AudioKitMixing, GroupsBesideTheMasterIgnoreItsVolume)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> dc(4800, 16384);
    Sound sound = MakeRawSound(system, dc, 1, 48000, kMode2D);
    ChannelGroup master, beside, child;
    system->getMasterChannelGroup(&master);
    system->createChannelGroup(nullptr, &beside);
    system->createChannelGroup("Dry Group", &child);
    ASSERT_EQ(kOK, beside.addGroup(child));
    ChannelGroup parent;
    child.getParentGroup(&parent);
    EXPECT_EQ(beside, parent);
    master.setVolume(0.0f);
    Channel channel;
    system->playSound(kChannelFree, sound, true, &channel);
    // The channel is moved while still paused, so no part of it is heard through the group it
    // started in.
    channel.setChannelGroup(child);
    channel.setPan(-1.0f);
    channel.setPaused(false);
    std::vector<float> out = Mix(system, 1024);
    EXPECT_NEAR(0.5f, out[200], 1e-6);
    system->release();
}

struct UnitOrder
{
    std::vector<int> calls;
};

// A unit callback that doubles each sample. The length counts frames, so the loop runs over length
// times channels: 1024 stereo frames are 2048 values. Input and output share one index, which
// needs equal channel counts on both sides.
Result Doubling(DSPState* state, float* in, float* out, unsigned int length, int inChannels, int outChannels)
{
    for (unsigned int i = 0; i < length * unsigned(outChannels); i++)
        out[i] = in[i] * 2.0f;
    return kOK;
}

// Reports success without touching the output. The mixer is then expected to hand the input on, as
// if the unit were not there.
Result LeaveOutput(DSPState*, float*, float*, unsigned int, int, int)
{
    return kOK;
}

// The sound is at 8192, or 0.25. It passes through a unit that writes nothing and then one that
// doubles, so 0.5 on the left shows both that the first kept the signal and that the second ran.
TEST(AudioKitMixing, UnitsRunInAddOrderAndAnUnwrittenOutputKeepsTheInput)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> dc(4800, 8192);
    Sound sound = MakeRawSound(system, dc, 1, 48000, kMode2D);
    DSPDescription description;
    memset(&description, 0, sizeof(description));
    description.read = Doubling;
    DSP doubling, passing;
    ASSERT_EQ(kOK, system->createDSP(&description, &doubling));
    description.read = LeaveOutput;
    ASSERT_EQ(kOK, system->createDSP(&description, &passing));
    DSP lowPass;
    ASSERT_EQ(kOK, system->createDSPByType(kDSPTypeLowPass, &lowPass));
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    master.addDSP(passing);
    master.addDSP(doubling);
    Channel channel;
    system->playSound(kChannelFree, sound, false, &channel);
    channel.setPan(-1.0f);
    std::vector<float> out = Mix(system, 1024);
    EXPECT_NEAR(0.5f, out[100], 1e-6);
    EXPECT_NEAR(0.0f, out[101], 1e-6);
    // Bypassed, the doubling unit stays in the chain but the signal goes past it, so the level
    // falls back to 0.25.
    doubling.setBypass(true);
    out = Mix(system, 1024);
    EXPECT_NEAR(0.25f, out[100], 1e-6);
    // One chain per unit: adding it elsewhere takes it out of the master's chain.
    ChannelGroup other;
    system->createChannelGroup("other", &other);
    // Bypass is switched off again before the move. The 0.25 below can then only come from the
    // unit having left the master's chain, as the channel does not play in the other group.
    doubling.setBypass(false);
    other.addDSP(doubling);
    out = Mix(system, 1024);
    EXPECT_NEAR(0.25f, out[100], 1e-6);
    float value = 0;
    // The low-pass unit is in no chain; only its parameters are looked at. Parameter 0 starts at
    // 5000, and an index past its parameters is refused.
    EXPECT_EQ(kOK, lowPass.getParameter(0, &value));
    EXPECT_EQ(5000.0f, value);
    EXPECT_EQ(kErrInvalidParam, lowPass.setParameter(7, 1.0f));
    system->release();
}

// Root mean square of the left side, from frame number "from" to the end. Callers skip the first
// frames so that a filter's settling does not count. "from" has to be below the number of frames,
// or the mean has nothing to divide by.
double RMS(const std::vector<float>& out, size_t from)
{
    double sum = 0;
    for (size_t i = from; i < out.size() / 2; i++)
        sum += double(out[2 * i]) * out[2 * i];
    return sqrt(sum / double(out.size() / 2 - from));
}

// Measures the same 8000 Hz sine without and with a low-pass at 1000 Hz, three octaves below it.
// Both runs have the same pan and volume, so those cancel in the ratio. 20 dB means the filtered
// level is at most a tenth of the open one.
TEST(AudioKitMixing, LowPassCutsAHighSine)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> sine = Tone(48000, 8000.0, 0.5, 0.5);
    Sound sound = MakeRawSound(system, sine, 1, 48000, kMode2D);
    Channel dry;
    system->playSound(kChannelFree, sound, false, &dry);
    double open = RMS(Mix(system, 8192), 1024);
    // Stopped so that the second measurement holds the filtered sound alone.
    dry.stop();
    DSP lowPass;
    system->createDSPByType(kDSPTypeLowPass, &lowPass);
    lowPass.setParameter(0, 1000.0f);
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    master.addDSP(lowPass);
    system->playSound(kChannelFree, sound, false, nullptr);
    double cut = RMS(Mix(system, 8192), 1024);
    EXPECT_GE(20.0 * log10(open / cut), 20.0);
    system->release();
}

// A single non-zero sample goes through an echo of 500 ms, which is 24000 frames at 48000 Hz. The
// repeat has to be the loudest thing after the impulse itself, within one frame of that place.
TEST(AudioKitMixing, EchoRepeatsAnImpulseAfterItsDelay)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> impulse(48000, 0);
    impulse[0] = 16384;
    Sound sound = MakeRawSound(system, impulse, 1, 48000, kMode2D);
    DSP echo;
    system->createDSPByType(kDSPTypeEcho, &echo);
    echo.setParameter(0, 500.0f);
    echo.setParameter(1, 0.5f);
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    master.addDSP(echo);
    Channel channel;
    system->playSound(kChannelFree, sound, false, &channel);
    channel.setPan(-1.0f);
    // 30720 frames reach past the first repeat at 24000 but stop short of a second one at 48000.
    std::vector<float> out = Mix(system, 30 * 1024);
    // The search starts at frame 1 because frame 0 holds the dry impulse, which would win
    // otherwise.
    size_t peak = 1;
    for (size_t i = 1; i < out.size() / 2; i++)
    {
        if (fabs(out[2 * i]) > fabs(out[2 * peak]))
            peak = i;
    }
    EXPECT_NEAR(0.5f, out[0], 1e-6);
    EXPECT_NEAR(24000.0, double(peak), 1.0);
    system->release();
}

// The callback is set as a plain function pointer without user data, so the count has to be
// static. It is atomic so that it holds whichever thread makes the call. The step at distance 5
// gives two gains that are easy to tell apart.
struct RolloffProbe
{
    static std::atomic<int> calls;
    static float Gain(Channel, float distance) { calls++; return distance > 5.0f ? 0.25f : 1.0f; }
};
std::atomic<int> RolloffProbe::calls { 0 };

// The sound is placed 10 units to the right, beyond the probe's step, so it gets a gain of 0.25.
TEST(AudioKitMixing, ThreeDimensionalGainComesFromTheRolloffCallback)
{
    System* system = MakeManualSystem();
    system->set3DRolloffCallback(&RolloffProbe::Gain);
    std::vector<int16_t> dc(48000, 16384);
    Sound sound = MakeRawSound(system, dc, 1, 48000, kMode3D);
    Channel channel;
    system->playSound(kChannelFree, sound, true, &channel);
    Vector position = { 10.0f, 0.0f, 0.0f };
    channel.set3DAttributes(&position, nullptr);
    channel.set3DPanLevel(1.0f);
    channel.setPaused(false);
    // The count is read just before update and compared before anything is mixed, so the rise has
    // to come from update itself. A new position is therefore heard only after an update.
    int before = RolloffProbe::calls;
    system->update();
    EXPECT_GT(RolloffProbe::calls, before);
    std::vector<float> out = Mix(system, 1024);
    // Fully to the right, a quarter of the level.
    EXPECT_NEAR(0.0f, out[100], 1e-6);
    EXPECT_NEAR(0.5f * 0.25f, out[101], 1e-6);
    system->release();
}

// Accepts a device list change and answers any other callback type with an error.
Result CountDeviceChange(System*, int type, void*, void*)
{
    return type == kSystemCallbackDeviceListChanged ? kOK : kErrInternal;
}

// Checks the test controls themselves: the faked driver list, the forced failure and the list of
// recorded calls.
TEST(AudioKitMixing, RecorderAndInjectedFailures)
{
    AudioKitTestControl::Reset();
    AudioKitTestControl::SetOutputDrivers({ { "Speaker", kSpeakerModeStereo } });
    AudioKitTestControl::StartRecordingCalls();
    System* system = nullptr;
    ASSERT_EQ(kOK, System_Create(&system));
    int drivers = 0;
    system->getNumDrivers(&drivers);
    EXPECT_EQ(1, drivers);
    // The one driver set above is stereo, so the mode is refused. The call is recorded all the
    // same, with the mode as its number.
    EXPECT_EQ(kErrUnsupportedSpeakerMode, system->setSpeakerMode(kSpeakerModeProLogic));
    // The forced failure is used up by one call: the first init returns the error and the second
    // one works. Both appear in the recorded list.
    AudioKitTestControl::FailCall("System::init", kErrOutputInit);
    EXPECT_EQ(kErrOutputInit, system->init(100, 0, nullptr));
    EXPECT_EQ(kOK, system->init(100, 0, nullptr));
    system->setCallback(CountDeviceChange);
    AudioKitTestControl::ChangeDevices(system);
    system->update();
    // The calls are taken before release, which is why release is not in the expected list.
    // ChangeDevices is a test control and does not appear either.
    std::vector<std::string> calls = AudioKitTestControl::TakeRecordedCalls();
    std::vector<std::string> expected = { "System_Create()", "System::getNumDrivers()", "System::setSpeakerMode(7)", "System::init(100, 0)",
                                          "System::init(100, 0)", "System::setCallback()", "System::update()" };
    EXPECT_EQ(expected, calls);
    system->release();
    AudioKitTestControl::Reset();
}

// A second play of a stream takes it away from the first channel, whose handle goes dead at once,
// before any further mixing.
TEST(AudioKitMixing, StreamPlaysOnOneChannelAtATime)
{
    System* system = MakeManualSystem();
    const std::string wav = AudioTestFolder() + "/stream.wav";
    ASSERT_TRUE(RunTool("sox -n -r 48000 -c 1 -b 16 " + wav + " synth 0.5 sine 200"));
    Sound stream;
    ASSERT_EQ(kOK, system->createSound(wav.c_str(), kModeCreateStream, nullptr, &stream));
    Channel first, second;
    system->playSound(kChannelFree, stream, false, &first);
    Mix(system, 2048);
    system->playSound(kChannelFree, stream, false, &second);
    bool playing = false;
    EXPECT_EQ(kErrInvalidHandle, first.isPlaying(&playing));
    Mix(system, 1024);
    unsigned int position = 0;
    EXPECT_EQ(kOK, second.getPosition(&position, kTimeUnitPCM));
    // The first channel had already played 2048 frames. A position of 1024 after one more block
    // shows that the second play started again from the beginning.
    EXPECT_EQ(1024u, position);
    // The file holds 24000 frames and 22976 of them are left, so 48000 is more than enough to
    // reach its end.
    Mix(system, 48000);
    EXPECT_EQ(kErrInvalidHandle, second.isPlaying(&playing));
    system->release();
}

// Reads the master group's latest samples and their spectrum after a 3000 Hz sine has been mixed.
TEST(AudioKitMixing, MasterWaveDataAndSpectrumSeeTheMix)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> sine = Tone(48000, 3000.0, 0.5, 0.5);
    Sound sound = MakeRawSound(system, sine, 1, 48000, kMode2D);
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    float wave[256];
    // The result of this early read is not used. The one that is checked follows after the mix.
    master.getWaveData(wave, 256, 0);
    system->playSound(kChannelFree, sound, false, nullptr);
    Mix(system, 8192);
    ASSERT_EQ(kOK, master.getWaveData(wave, 256, 0));
    float peak = 0;
    for (float v : wave)
        peak = std::max(peak, fabsf(v));
    EXPECT_GT(peak, 0.3f);
    std::vector<float> spectrum(512);
    ASSERT_EQ(kOK, master.getSpectrum(spectrum.data(), 512, 0, 3));
    // 512 bins cover half the output rate, so each is 46.875 Hz wide and 3000 Hz falls exactly on
    // bin 64. The tolerance of 50 Hz lets the peak be one bin off.
    size_t best = size_t(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
    // Bin width 48000 / 1024.
    EXPECT_NEAR(3000.0, double(best) * 48000.0 / 1024.0, 50.0);
    // 500 is not a power of two, and such a size is refused.
    EXPECT_EQ(kErrInvalidParam, master.getSpectrum(spectrum.data(), 500, 0, 0));
    system->release();
}
// The second channel plays a negative level. If it leaked into the first one's data, the left side
// would be less than 0.5. Hard left pan keeps the first channel's right side at zero.
TEST(AudioKitMixing, ChannelWaveDataSeesOnlyThatChannel)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> dc(48000, 16384);
    std::vector<int16_t> other(48000, -8192);
    Sound a = MakeRawSound(system, dc, 1, 48000, kMode2D);
    Sound b = MakeRawSound(system, other, 1, 48000, kMode2D);
    Channel first, second;
    system->playSound(kChannelFree, a, false, &first);
    system->playSound(kChannelFree, b, false, &second);
    first.setPan(-1.0f);
    float wave[128];
    ASSERT_EQ(kOK, first.getWaveData(wave, 128, 0));
    Mix(system, 2048);
    ASSERT_EQ(kOK, first.getWaveData(wave, 128, 0));
    EXPECT_NEAR(0.5f, wave[127], 1e-6);
    ASSERT_EQ(kOK, first.getWaveData(wave, 128, 1));
    EXPECT_NEAR(0.0f, wave[127], 1e-6);
    std::vector<float> spectrum(256);
    EXPECT_EQ(kOK, second.getSpectrum(spectrum.data(), 256, 0, 0));
    system->release();
}

// The reverb stands at the origin with distances 5 and 15. A listener at 1 is inside the inner
// one, at 10 halfway between them, and at 20 outside, where nothing of it may be heard.
TEST(AudioKitMixing, ThreeDimensionalReverbFadesWithListenerDistance)
{
    System* system = MakeManualSystem();
    std::vector<int16_t> impulse(48000, 0);
    impulse[0] = 16384;
    Sound sound = MakeRawSound(system, impulse, 1, 48000, kMode2D);
    Reverb3D reverb;
    ASSERT_EQ(kOK, system->createReverb(&reverb));
    ReverbProperties hall;
    // Fields that are not set below stay zero.
    memset(&hall, 0, sizeof(hall));
    hall.Environment = 9;
    hall.Room = -1000;
    hall.RoomHF = -100;
    hall.DecayTime = 2.0f;
    hall.DecayHFRatio = 0.8f;
    hall.Reflections = -1000;
    hall.ReflectionsDelay = 0.01f;
    hall.Reverb = 0;
    hall.ReverbDelay = 0.02f;
    hall.Diffusion = 100.0f;
    hall.Density = 100.0f;
    hall.HFReference = 5000.0f;
    hall.LFReference = 250.0f;
    ASSERT_EQ(kOK, reverb.setProperties(&hall));
    Vector at = { 0.0f, 0.0f, 0.0f };
    reverb.set3DAttributes(&at, 5.0f, 15.0f);
    // Plays the impulse with the listener at the given place and adds up the squares of both sides
    // after the first 4800 frames (0.1 s). The sound is silent after its first sample, so whatever
    // is left there comes from the reverb. Earlier plays may still be running, but they add only
    // zeros.
    auto tailEnergy = [&](float listenerX) {
        Vector position = { listenerX, 0.0f, 0.0f };
        system->set3DListenerAttributes(0, &position, nullptr, nullptr, nullptr);
        system->playSound(kChannelFree, sound, false, nullptr);
        std::vector<float> out = Mix(system, 16384);
        double energy = 0;
        for (size_t i = 2 * 4800; i < out.size(); i++)
            energy += double(out[i]) * out[i];
        return energy;
    };
    double near = tailEnergy(1.0f);
    double middle = tailEnergy(10.0f);
    double far = tailEnergy(20.0f);
    EXPECT_GT(near, 0.0);
    EXPECT_LT(middle, near);
    // Exact zero, although two louder tails were made just before: outside the outer distance no
    // remains of them may come through.
    EXPECT_EQ(0.0, far);
    // Back at the near place, which gave energy before, so the silence is due to setActive alone.
    reverb.setActive(false);
    EXPECT_EQ(0.0, tailEnergy(1.0f));
    system->release();
}

// Changes channels, units and positions while another thread mixes. The mixed samples are not
// checked; what counts is that the calls get through, that the clock runs and that release returns
// kOK.
TEST(AudioKitMixing, TheNoSoundOutputMixesOnItsOwnThread)
{
    System* system = nullptr;
    ASSERT_EQ(kOK, System_Create(&system));
    ASSERT_EQ(kOK, system->setOutput(kOutputNoSound));
    ASSERT_EQ(kOK, system->init(16, 0, nullptr));
    std::vector<int16_t> tone = Tone(44100, 300.0, 0.2, 0.5);
    Sound sound = MakeRawSound(system, tone, 1, 44100, kMode3D);
    const std::string wav = AudioTestFolder() + "/threaded.wav";
    ASSERT_TRUE(RunTool("sox -n -r 48000 -c 2 -b 16 " + wav + " synth 0.3 sine 200"));
    Sound stream;
    ASSERT_EQ(kOK, system->createSound(wav.c_str(), kModeCreateStream, nullptr, &stream));
    DSPDescription description;
    memset(&description, 0, sizeof(description));
    description.read = Doubling;
    DSP unit;
    system->createDSP(&description, &unit);
    ChannelGroup master;
    system->getMasterChannelGroup(&master);
    master.addDSP(unit);
    unsigned int hi = 0, lo = 0;
    // The plays follow each other every few milliseconds while a tone lasts 0.2 s, so channels
    // overlap and 40 plays can use up the 16 there are. The stream is played again every fourth
    // round, which takes it from its earlier channel.
    for (int round = 0; round < 40; round++)
    {
        Channel channel;
        system->playSound(kChannelFree, round % 4 == 0 ? stream : sound, true, &channel);
        Vector position = { float(round % 5), 0.0f, 1.0f };
        channel.set3DAttributes(&position, nullptr);
        channel.setVolume(0.3f);
        // Here another thread moves the clock. The lock keeps the value just read valid until the
        // delay is set and the channel is unpaused; without it the start could already be past.
        system->lockDSP();
        system->getDSPClock(&hi, &lo);
        channel.setDelay(kDelayDSPClockStart, hi, lo + 100);
        channel.setPaused(false);
        system->unlockDSP();
        system->update();
        if (round % 7 == 0)
            channel.stop();
        if (round == 20)
            unit.setBypass(true);
        if (round == 30)
            unit.remove();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The clock moves by itself.
    uint64_t start = (uint64_t(hi) << 32) | lo, now = start;
    // Waits in steps of 10 ms, at most about 5 s, and leaves as soon as the clock has moved.
    for (int wait = 0; wait < 500 && now <= start; wait++)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        system->getDSPClock(&hi, &lo);
        now = (uint64_t(hi) << 32) | lo;
    }
    EXPECT_GT(now, start);
    // The sound is released while channels may still be playing it. The stream is left for the
    // system's release to deal with.
    sound.release();
    unit.release();
    EXPECT_EQ(kOK, system->release());
}

// Ten samples go into a looping sound of eight frames. The last two wrap round and overwrite
// frames 0 and 1, which leaves the record position at 10 - 8 = 2.
TEST(AudioKitMixing, RecordingFillsAUserSoundAndWrapsWhenLooping)
{
    AudioKitTestControl::Reset();
    AudioKitTestControl::SetRecordDrivers({ "Test microphone" });
    System* system = MakeManualSystem();
    int drivers = 0;
    ASSERT_EQ(kOK, system->getRecordNumDrivers(&drivers));
    EXPECT_EQ(1, drivers);
    char name[255];
    ASSERT_EQ(kOK, system->getRecordDriverInfo(0, name, sizeof(name)));
    EXPECT_STREQ("Test microphone", name);
    CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.numchannels = 1;
    info.defaultfrequency = 8000;
    info.format = kFormatPCM16;
    // The length is in bytes: eight mono frames of two bytes.
    info.length = 8 * 2;
    Sound target;
    ASSERT_EQ(kOK, system->createSound(nullptr, kModeOpenUser | kModeLoopNormal, &info, &target));
    ASSERT_EQ(kOK, system->recordStart(0, target, true));
    bool recording = false;
    system->isRecording(0, &recording);
    EXPECT_TRUE(recording);
    const float input[10] = { 0.5f, -0.5f, 0.25f, 0, 0, 0, 0, 0, 1.0f, -1.0f };
    AudioKitTestControl::FeedRecordInput(system, 0, input, 10);
    unsigned int position = 0;
    system->getRecordPosition(0, &position);
    EXPECT_EQ(2u, position);
    void* p1 = nullptr;
    void* p2 = nullptr;
    unsigned int l1 = 0, l2 = 0;
    ASSERT_EQ(kOK, target.lock(0, 16, &p1, &p2, &l1, &l2));
    const int16_t* samples = static_cast<const int16_t*>(p1);
    // Full scale is 32767 in both directions, so -1.0 becomes -32767. Frame 2 was not overwritten:
    // 0.25 * 32767 = 8191.75, rounded to 8192.
    EXPECT_EQ(32767, samples[0]);
    EXPECT_EQ(-32767, samples[1]);
    EXPECT_EQ(8192, samples[2]);
    target.unlock(p1, p2, l1, l2);
    ASSERT_EQ(kOK, system->recordStop(0));
    system->isRecording(0, &recording);
    EXPECT_FALSE(recording);
    // Only driver 0 exists.
    EXPECT_EQ(kErrInvalidParam, system->recordStart(3, target, false));
    system->release();
    AudioKitTestControl::Reset();
}

// Recorded samples are rounded to the nearest step of the clip's format, and clamped.
TEST(AudioKitMixing, RecordedSamplesAreRoundedInEachFormat)
{
    AudioKitTestControl::Reset();
    AudioKitTestControl::SetRecordDrivers({ "Test microphone" });
    System* system = MakeManualSystem();
    // Four values that need rounding, then two outside -1 to 1 that have to be clamped.
    const float input[6] = { 0.25f, -0.25f, 0.5f, 1.0f / 3.0f, 2.0f, -1.5f };
    struct Case
    {
        int format;
        int bytes;
        // Each value is the input times the format's largest positive number, rounded: for 8 bits
        // 0.25 * 127 = 31.75 becomes 32. Clamping is symmetric, so the lowest value is -127. In 32
        // bits one third gives 715827904 and not 715827882, because the nearest float lies
        // slightly above one third.
        int64_t expected[6];
    } cases[] = {
        { kFormatPCM8, 1, { 32, -32, 64, 42, 127, -127 } },
        { kFormatPCM16, 2, { 8192, -8192, 16384, 10922, 32767, -32767 } },
        { kFormatPCM24, 3, { 2097152, -2097152, 4194304, 2796202, 8388607, -8388607 } },
        { kFormatPCM32, 4, { 536870912, -536870912, 1073741824, 715827904, 2147483647, -2147483647 } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        CreateSoundExInfo info;
        memset(&info, 0, sizeof(info));
        info.cbsize = sizeof(info);
        info.numchannels = 1;
        info.defaultfrequency = 8000;
        info.format = c.format;
        info.length = unsigned(6 * c.bytes);
        Sound target;
        // A new sound for each format, without looping and just long enough for the six samples.
        ASSERT_EQ(kOK, system->createSound(nullptr, kModeOpenUser, &info, &target));
        ASSERT_EQ(kOK, system->recordStart(0, target, false));
        AudioKitTestControl::FeedRecordInput(system, 0, input, 6);
        void* p1 = nullptr;
        void* p2 = nullptr;
        unsigned int l1 = 0, l2 = 0;
        ASSERT_EQ(kOK, target.lock(0, info.length, &p1, &p2, &l1, &l2));
        const uint8_t* bytes = static_cast<const uint8_t*>(p1);
        for (int i = 0; i < 6; i++)
        {
            // Puts the sample together from its bytes, lowest first, and then restores the sign by
            // flipping the top bit and subtracting its weight. With 8 bits, -32 is stored as 224;
            // 224 ^ 128 = 96, and 96 - 128 = -32.
            int64_t value = 0;
            for (int b = 0; b < c.bytes; b++)
                value |= int64_t(bytes[i * c.bytes + b]) << (8 * b);
            // Sign-extend the little-endian sample.
            value = (value ^ (int64_t(1) << (8 * c.bytes - 1))) - (int64_t(1) << (8 * c.bytes - 1));
            EXPECT_EQ(c.expected[i], value) << i;
        }
        target.unlock(p1, p2, l1, l2);
        system->recordStop(0);
        target.release();
    }
    system->release();
    AudioKitTestControl::Reset();
}

// One thread creates, plays and releases sounds while this one calls update, with the system's own
// thread mixing at the same time.
TEST(AudioKitMixing, SoundsAreMadeOnAnotherThreadWhileTheMainThreadUpdates)
{
    System* system = nullptr;
    ASSERT_EQ(kOK, System_Create(&system));
    system->setOutput(kOutputNoSound);
    ASSERT_EQ(kOK, system->init(32, 0, nullptr));
    const std::string wav = AudioTestFolder() + "/loading.wav";
    ASSERT_TRUE(RunTool("sox -n -r 22050 -c 1 -b 16 " + wav + " synth 0.05 sine 300"));
    std::vector<uint8_t> bytes = ReadWholeFile(wav);
    std::atomic<int> made { 0 };
    // The lambda uses local variables by reference, so they have to outlive the thread. No ASSERT
    // may stand between here and the join: it would leave the function with the thread still
    // joinable, and the std::thread destructor then ends the process.
    std::thread loader([&]() {
        for (int i = 0; i < 30; i++)
        {
            Sound sound = MakeMemorySound(system, bytes, kModeCreateSample);
            if (!sound.IsNull())
                made++;
            Channel channel;
            system->playSound(kChannelFree, sound, false, &channel);
            // Half of the sounds are released right after they start to play, the others stay
            // until the system goes.
            if (i % 2 == 0)
                sound.release();
        }
    });
    for (int i = 0; i < 30; i++)
    {
        system->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Joined before the count is read and before the system is released, as the loader calls into
    // it until its last round.
    loader.join();
    EXPECT_EQ(30, made.load());
    system->release();
}

} // namespace
