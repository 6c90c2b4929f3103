/*
 * Feeds randomly damaged sound files to the AudioKit decoders and checks that each either opens
 * and can be mixed or fails with a known code and a recorded reason. The tools write small WAV,
 * AIFF, Ogg and MP3 files, and a module is built in memory. Each is copied, mutated and opened as
 * a sample and as a stream. The generator starts from a fixed number per format, so a failing run
 * can be repeated with the same count.
 */
#include <stdlib.h>
#include <string.h>

#include <random>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/SoundDecoder.h"
#include "Platform/AudioKit/System.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

using namespace AudioKit;

namespace
{
// VORNA_AUDIO_FUZZ raises the count for a long run by hand.
int MutationCount()
{
    const char* text = getenv("VORNA_AUDIO_FUZZ");
    // Text that is no number gives 0, and like a negative count it falls back to 120.
    int count = text ? atoi(text) : 0;
    return count > 0 ? count : 120;
}

// Makes 1 to 8 edits: a new byte, a flipped bit, a cut or a 4-byte value. A cut can leave nothing,
// which ends the loop before the next modulo by the size.
void Mutate(std::vector<uint8_t>& bytes, std::mt19937& random)
{
    int edits = 1 + int(random() % 8);
    for (int e = 0; e < edits && !bytes.empty(); e++)
    {
        switch (random() % 4)
        {
            case 0:
                bytes[random() % bytes.size()] = uint8_t(random());
                break;
            case 1:
                bytes[random() % bytes.size()] ^= uint8_t(1u << (random() % 8));
                break;
            case 2:
                // The remainder is below the size, so this always shortens the data.
                bytes.resize(random() % bytes.size());
                break;
            default:
            {
                size_t at = random() % bytes.size();
                // A third of the values are all ones, to hit size and count fields with their
                // extreme; the bytes go in lowest first and stop at the end of the data.
                uint32_t value = random() % 3 == 0 ? 0xffffffffu : uint32_t(random());
                for (size_t i = 0; i < 4 && at + i < bytes.size(); i++)
                    bytes[at + i] = uint8_t(value >> (8 * i));
                break;
            }
        }
    }
}

void FuzzDecoder(const std::vector<uint8_t>& seed, unsigned int seedValue)
{
    System* system = MakeManualSystem();
    std::mt19937 random(seedValue);
    const int count = MutationCount();
    for (int i = 0; i < count; i++)
    {
        std::vector<uint8_t> bytes = seed;
        Mutate(bytes, random);
        // One zero byte keeps the data pointer and the length usable after a cut to nothing.
        if (bytes.empty())
            bytes.push_back(0);
        for (unsigned int mode : { unsigned(kModeCreateSample), unsigned(kModeCreateStream) })
        {
            CreateSoundExInfo info;
            memset(&info, 0, sizeof(info));
            info.cbsize = sizeof(info);
            info.length = unsigned(bytes.size());
            Sound sound;
            Result result = system->createSound(reinterpret_cast<const char*>(bytes.data()), mode | kModeOpenMemory, &info, &sound);
            if (result != kOK)
            {
                EXPECT_TRUE(sound.IsNull());
                // This is the text for a code ResultString does not know, so each failure must be
                // a listed one.
                EXPECT_STRNE("Unknown audio kit error.", ResultString(result));
                // The decoder says why, for the data tool and the player's error.
                EXPECT_FALSE(SoundDecoder::LastFailure().empty()) << ResultString(result);
                continue;
            }
            Channel channel;
            if (system->playSound(kChannelFree, sound, false, &channel) == kOK)
            {
                // Room for 1024 stereo frames. The output is not compared; mixing twice makes the
                // decoder go on through damaged data.
                std::vector<float> out(2048);
                AudioKitTestControl::MixFloat(system, out.data(), 1024);
                AudioKitTestControl::MixFloat(system, out.data(), 1024);
            }
            sound.release();
        }
    }
    system->release();
}

struct FuzzSeed
{
    const char* name;
    const char* command;
};

TEST(AudioKitFuzz, MutatedFilesDecodeOrAnswerACode)
{
    const std::string folder = AudioTestFolder();
    const FuzzSeed seeds[] = {
        { "fuzz.wav", "sox -n -r 8000 -c 2 -b 16 %s synth 0.05 sine 300" },
        { "fuzz.aiff", "sox -n -r 8000 -c 1 -b 24 %s synth 0.05 sine 300" },
        { "fuzz.ogg", "sox -n -r 8000 -c 1 -b 16 %s.wav synth 0.1 sine 300 && oggenc -Q -o %s %s.wav" },
        { "fuzz.mp3", "sox -n -r 22050 -c 1 -b 16 %s.wav synth 0.1 sine 300 && lame --quiet %s.wav %s" },
    };
    unsigned int seedValue = 1;
    for (const FuzzSeed& seed : seeds)
    {
        SCOPED_TRACE(seed.name);
        std::string path = folder + "/" + seed.name;
        std::string command = seed.command;
        // Fills in each "%s", three of them for the Ogg command. The folder must not contain "%s"
        // itself, or the loop would never end.
        for (size_t at; (at = command.find("%s")) != std::string::npos;)
            command.replace(at, 2, path);
        ASSERT_TRUE(RunTool(command));
        FuzzDecoder(ReadWholeFile(path), seedValue++);
    }
    SCOPED_TRACE("module");
    // The four files used seeds 1 to 4, so the module gets 5.
    FuzzDecoder(MakeEmptyModule(), seedValue);
}
} // namespace
