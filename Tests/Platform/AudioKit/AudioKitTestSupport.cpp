/*
 * Makes and moves the fixtures audio tests share: bytes to and from disk, shell tools, a system on
 * manual output, and sounds or a module built in memory. A test makes a system first, then hands
 * it to one of the sound makers with its bytes. Failures in the system and raw sound makers are
 * recorded as gtest expectations, while the file and tool helpers report them by an empty result,
 * false, or nothing.
 */
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

std::string AudioTestFolder()
{
    return ProgramTempFolder();
}

bool RunTool(const std::string& command)
{
    return system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* file = fopen(path.c_str(), "rb");
    // A file that can't be opened and an empty file both come back as no bytes.
    if (!file)
        return bytes;
    uint8_t chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    fclose(file);
    return bytes;
}

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return;
    if (!bytes.empty())
        fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

AudioKit::System* MakeManualSystem(int maxChannels)
{
    AudioKit::System* system = nullptr;
    EXPECT_EQ(AudioKit::kOK, AudioKit::System_Create(&system));
    EXPECT_EQ(AudioKit::kOK, system->setOutput(AudioKit::kOutputManual));
    EXPECT_EQ(AudioKit::kOK, system->init(maxChannels, 0, nullptr));
    return system;
}

// The result of createSound is not asserted here, unlike in MakeRawSound, so refused bytes don't
// fail the test at this point.
AudioKit::Sound MakeMemorySound(AudioKit::System* system, const std::vector<uint8_t>& bytes, unsigned int mode, int suggestedType)
{
    AudioKit::CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.length = unsigned(bytes.size());
    info.suggestedsoundtype = suggestedType;
    AudioKit::Sound sound;
    system->createSound(reinterpret_cast<const char*>(bytes.data()), mode | AudioKit::kModeOpenMemory, &info, &sound);
    return sound;
}

AudioKit::Sound MakeRawSound(AudioKit::System* system, const std::vector<int16_t>& samples, int channels, int rate, unsigned int mode)
{
    AudioKit::CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    // Length counts bytes, not samples: 100 stereo frames are 200 samples and 400 bytes.
    info.length = unsigned(samples.size() * 2);
    info.numchannels = channels;
    info.defaultfrequency = rate;
    info.format = AudioKit::kFormatPCM16;
    AudioKit::Sound sound;
    EXPECT_EQ(AudioKit::kOK, system->createSound(reinterpret_cast<const char*>(samples.data()),
                                                 mode | AudioKit::kModeOpenMemory | AudioKit::kModeOpenRaw, &info, &sound));
    return sound;
}

std::vector<uint8_t> MakeEmptyModule()
{
    // A 1084-byte header, then 64 rows of 4 channels at 4 bytes a cell: 2108 bytes.
    std::vector<uint8_t> module(1084 + 64 * 4 * 4, 0);
    memcpy(module.data(), "empty", 5);
    module[950] = 1;
    module[951] = 127;
    memcpy(module.data() + 1080, "M.K.", 4);
    return module;
}
