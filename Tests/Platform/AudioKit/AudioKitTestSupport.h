#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "Platform/AudioKit/System.h"

// A scratch folder for fixtures made at test time.
std::string AudioTestFolder();
// Runs a shell command; true when it exits with 0.
bool RunTool(const std::string& command);
std::vector<uint8_t> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// An initialised system on the manual output (the caller releases it).
AudioKit::System* MakeManualSystem(int maxChannels = 100);
// A sound made from bytes in memory.
AudioKit::Sound MakeMemorySound(AudioKit::System* system, const std::vector<uint8_t>& bytes, unsigned int mode, int suggestedType = 0);
// A raw mono or stereo 16-bit sound at the given rate.
AudioKit::Sound MakeRawSound(AudioKit::System* system, const std::vector<int16_t>& samples, int channels, int rate, unsigned int mode);
// A four-channel ProTracker module: one pattern of 64 empty rows (speed 6, 125 BPM).
std::vector<uint8_t> MakeEmptyModule();
