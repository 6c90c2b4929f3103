#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "Platform/AudioKit/AudioKit.h"

// The test side of the kit: a call recorder, injected failures and drivers, device-list changes,
// manual mixing and recording input.
namespace AudioKitTestControl
{
// Back to no recording, no injections, real drivers.
void Reset();
void StartRecordingCalls();
// "Name(arguments)" of each kit call since the start, in order; recording stops.
std::vector<std::string> TakeRecordedCalls();
// The next call of that name (for example "System::init") answers result; times > 1 for more.
void FailCall(const char* name, AudioKit::Result result, int times = 1);
// Output drivers in place of the devices: name and speaker mode each.
void SetOutputDrivers(const std::vector<std::pair<std::string, int> >& drivers);
void SetRecordDrivers(const std::vector<std::string>& names);
// The system's callback hears of a device-list change in its next update.
void ChangeDevices(AudioKit::System* system);
// Mixes a block of a system on the manual output (any output, in fact) into stereo frames.
void MixFloat(AudioKit::System* system, float* out, unsigned int frames);
void MixPCM16(AudioKit::System* system, int16_t* out, unsigned int frames);
// Samples (mono floats) a recording driver hands to the sound it records into.
void FeedRecordInput(AudioKit::System* system, int driver, const float* samples, unsigned int count);
} // namespace AudioKitTestControl
