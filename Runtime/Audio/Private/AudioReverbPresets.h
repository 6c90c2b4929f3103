#pragma once

#include "Platform/AudioKit/AudioKit.h"

enum { kAudioReverbPresetCount = 27 };

// The kit's reverb record of preset 0 (off) to 26; index must be in that range.
const AudioKit::ReverbProperties& GetAudioReverbPreset(int index);
