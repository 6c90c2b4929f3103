#include <stdlib.h>
#include <string.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;

namespace
{
std::vector<int16_t> Ramp()
{
    std::vector<int16_t> samples(4800);
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = int16_t(1000 + (i * 7) % 20000);
    return samples;
}

// The same calls on a system: one sound played at 0.5 volume, panned left.
void PlayRamp(System* system, const std::vector<int16_t>& ramp)
{
    Sound sound = MakeRawSound(system, ramp, 1, 44100, kMode2D);
    Channel channel;
    system->playSound(kChannelFree, sound, true, &channel);
    channel.setVolume(0.5f);
    channel.setPan(-0.3f);
    channel.setPaused(false);
}

// Runs under SDL_AUDIODRIVER=disk: the device writes what the callback mixed to SDL_DISKAUDIOFILE.
TEST(AudioKitSDL, TheDiskDeviceGetsTheManualMix)
{
    const char* path = getenv("SDL_DISKAUDIOFILE");
    ASSERT_NE(nullptr, path);
    System* system = nullptr;
    ASSERT_EQ(kOK, System_Create(&system));
    int drivers = 0;
    ASSERT_EQ(kOK, system->getNumDrivers(&drivers));
    ASSERT_EQ(1, drivers);
    char name[256];
    ASSERT_EQ(kOK, system->getDriverInfo(0, name, sizeof(name)));
    EXPECT_STREQ("System audio output device", name);
    ASSERT_EQ(kOK, system->init(100, 0, nullptr));
    int output = -1;
    system->getOutput(&output);
    EXPECT_EQ(kOutputAutodetect, output);
    const std::vector<int16_t> ramp = Ramp();
    PlayRamp(system, ramp);
    // The disk device writes in real time: wait (at most 20 s) for half a second of frames.
    for (int wait = 0; wait < 2000 && ReadWholeFile(path).size() < 24000 * 4; wait++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    system->release();

    System* manual = MakeManualSystem();
    PlayRamp(manual, ramp);
    const unsigned int frames = 6144;
    std::vector<int16_t> expected(size_t(frames) * 2);
    for (unsigned int done = 0; done < frames; done += 1024)
        AudioKitTestControl::MixPCM16(manual, expected.data() + size_t(done) * 2, 1024);
    manual->release();

    std::vector<uint8_t> bytes = ReadWholeFile(path);
    const int16_t* written = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t writtenFrames = bytes.size() / 4;
    size_t first = 0;
    while (first < writtenFrames && written[2 * first] == 0 && written[2 * first + 1] == 0)
        first++;
    ASSERT_LT(first, writtenFrames);
    // Plays start on a block boundary.
    const size_t start = first - first % 1024;
    ASSERT_GE(writtenFrames, start + frames);
    EXPECT_EQ(0, memcmp(written + 2 * start, expected.data(), expected.size() * sizeof(int16_t)));
}
} // namespace
