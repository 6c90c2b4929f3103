/*
 * Runs the system on SDL's disk audio driver, where playback goes to a file and capture comes from
 * one, so both ends can be compared sample by sample. The playback test repeats the same calls on
 * a manual system and expects identical samples. The capture tests write the input file first,
 * record it into a user sound and then look at the samples or at the threads that are left. The
 * file paths come from environment variables that have to be set before the process starts.
 */
#include <dirent.h>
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
// The values run from 1000 to 20999 and are never zero, so the first non-zero frame in the written
// file marks where the sound begins. Sample 2857 is 20999 and the next one starts again at 1006.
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
    // Started paused because a device thread may mix at any moment. If volume and pan came later,
    // the first block could differ from the manual mix.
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
    // Released before the file is read for the comparison, so it no longer grows.
    system->release();

    System* manual = MakeManualSystem();
    PlayRamp(manual, ramp);
    // Six blocks of 1024. The 4800 samples at 44100 Hz become about 5225 frames at 48000 Hz, so
    // this covers the whole sound and some of the silence after it.
    const unsigned int frames = 6144;
    std::vector<int16_t> expected(size_t(frames) * 2);
    for (unsigned int done = 0; done < frames; done += 1024)
        AudioKitTestControl::MixPCM16(manual, expected.data() + size_t(done) * 2, 1024);
    manual->release();

    std::vector<uint8_t> bytes = ReadWholeFile(path);
    const int16_t* written = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t writtenFrames = bytes.size() / 4;
    // The device writes silence until the sound starts. The first frame that is not silent is then
    // taken back to its block's start: 5121 would become 5120.
    size_t first = 0;
    while (first < writtenFrames && written[2 * first] == 0 && written[2 * first + 1] == 0)
        first++;
    ASSERT_LT(first, writtenFrames);
    // Plays start on a block boundary.
    const size_t start = first - first % 1024;
    ASSERT_GE(writtenFrames, start + frames);
    // No tolerance here: both runs go through the same mixer, so the bytes have to match.
    EXPECT_EQ(0, memcmp(written + 2 * start, expected.data(), expected.size() * sizeof(int16_t)));
}
// SDL's disk driver reads its capture device's samples from SDL_DISKAUDIOFILEIN (raw 16-bit, as a
// microphone gives them, mono at the recording's rate) in real time.
void WriteCaptureInput(const std::vector<int16_t>& heard)
{
    const char* path = getenv("SDL_DISKAUDIOFILEIN");
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_NE(nullptr, path);
    std::vector<uint8_t> bytes(heard.size() * sizeof(int16_t));
    memcpy(bytes.data(), heard.data(), bytes.size());
    WriteWholeFile(path, bytes);
}

// Makes an empty user sound of mono 16-bit samples, two bytes per frame, for recordStart to fill.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
Sound MakeRecordingSound(System* system, unsigned int frames)
{
    CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.numchannels = 1;
    info.format = kFormatPCM16;
    info.defaultfrequency = 8000;
    info.length = frames * 2;
    Sound sound;
    EXPECT_EQ(kOK, system->createSound(nullptr, kModeOpenUser | kModeSoftware | kMode2D, &info, &sound));
    return sound;
}

// The names of this process's SDL capture threads ("SDLAudioC...").
std::vector<std::string> CaptureThreads()
{
    std::vector<std::string> names;
    // Linux lists each thread of the process as a directory here, with its name in the file comm,
    // followed by a newline. If the directory cannot be opened the list is empty.
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return names;
    while (dirent* task = readdir(tasks))
    {
        if (task->d_name[0] == '.')
            continue;
        std::vector<uint8_t> comm = ReadWholeFile(std::string("/proc/self/task/") + task->d_name + "/comm");
        std::string name(comm.begin(), comm.end());
        if (!name.empty() && name.back() == '\n')
            name.pop_back();
        // Only the first nine characters are compared, since the rest of the name differs between
        // devices.
        if (name.compare(0, 9, "SDLAudioC") == 0)
            names.push_back(name);
    }
    closedir(tasks);
    return names;
}

TEST(AudioKitSDL, ARecordingOnTheDiskDeviceHoldsTheInputFilesSamples)
{
    const unsigned int count = 2000;
    std::vector<int16_t> heard(count);
    // Stays within -32700 and 32379, so the cast fits. The i % 7 part makes neighbouring periods
    // of 200 differ, so a recording shifted by a whole period would be noticed.
    for (unsigned int i = 0; i < count; i++)
        heard[i] = int16_t((int(i % 200) - 100) * 327 + int(i % 7));
    heard[10] = 32767;
    heard[11] = -32767;
    // Written before the recording starts, as the capture device takes its samples from this file.
    WriteCaptureInput(heard);

    System* system = nullptr;
    ASSERT_EQ(kOK, System_Create(&system));
    ASSERT_EQ(kOK, system->init(100, 0, nullptr));
    int drivers = 0;
    ASSERT_EQ(kOK, system->getRecordNumDrivers(&drivers));
    ASSERT_GE(drivers, 1);
    Sound sound = MakeRecordingSound(system, count);
    ASSERT_EQ(kOK, system->recordStart(0, sound, false));
    bool recording = true;
    // A recording that does not loop ends by itself when the sound is full. 2000 samples at 8000
    // Hz take a quarter of a second; the loop gives up after about 10 s.
    for (int wait = 0; wait < 1000 && recording; wait++)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        system->isRecording(0, &recording);
    }
    EXPECT_FALSE(recording);
    system->recordStop(0);
    void* p1 = nullptr;
    void* p2 = nullptr;
    unsigned int l1 = 0, l2 = 0;
    ASSERT_EQ(kOK, sound.lock(0, count * 2, &p1, &p2, &l1, &l2));
    // All 4000 bytes have to come in the first piece, since only p1 is read below.
    ASSERT_EQ(count * 2, l1);
    const int16_t* recorded = static_cast<const int16_t*>(p1);
    for (unsigned int i = 0; i < count; i++)
        ASSERT_EQ(heard[i], recorded[i]) << i;
    sound.unlock(p1, p2, l1, l2);
    system->release();
}

// Closing or releasing the system while a looping recording runs closes the capture device
// first: its thread is gone before the system's state is.
TEST(AudioKitSDL, ClosingTheSystemEndsARunningRecording)
{
    // 16000 samples are 2 s of input, while the sound below holds 0.1 s, so the recording wraps
    // many times and does not run out of input quickly.
    WriteCaptureInput(std::vector<int16_t>(16000, 1000));
    for (bool release : { false, true })
    {
        SCOPED_TRACE(release);
        System* system = nullptr;
        ASSERT_EQ(kOK, System_Create(&system));
        ASSERT_EQ(kOK, system->init(100, 0, nullptr));
        Sound sound = MakeRecordingSound(system, 800);
        ASSERT_EQ(kOK, system->recordStart(0, sound, true));
        // Waits until the position has moved, so that capture is really running when the system is
        // closed.
        unsigned int position = 0;
        for (int wait = 0; wait < 1000 && position == 0; wait++)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            system->getRecordPosition(0, &position);
        }
        EXPECT_NE(0u, position);
        // Makes sure the thread can be found by its name; without this the empty list below would
        // prove nothing.
        EXPECT_EQ(1u, CaptureThreads().size());
        if (release)
            EXPECT_EQ(kOK, system->release());
        else
        {
            EXPECT_EQ(kOK, system->close());
            // Starts as true so that the false has to come from the call. A closed system still
            // answers it.
            bool recording = true;
            EXPECT_EQ(kOK, system->isRecording(0, &recording));
            EXPECT_FALSE(recording);
        }
        EXPECT_EQ(std::vector<std::string>(), CaptureThreads());
        // A closed system still has to be released; in the other round that has already happened.
        if (!release)
            system->release();
    }
}
} // namespace
