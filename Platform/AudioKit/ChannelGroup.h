#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Handle.h"

namespace AudioKit
{
class DSP;

class ChannelGroup : public Handle
{
public:
    ChannelGroup() {}
    explicit ChannelGroup(uint64_t id) : Handle(id) {}

    // The master group refuses its release.
    Result release();
    Result setVolume(float volume);
    Result getVolume(float* volume);
    Result setPaused(bool paused);
    Result getPaused(bool* paused);
    Result setMute(bool mute);
    Result stop();
    Result addGroup(ChannelGroup child);
    Result getParentGroup(ChannelGroup* parent);
    Result getNumChannels(int* count);
    // Units added earlier process first; a unit sits in one chain at a time.
    Result addDSP(DSP dsp);
    // The group's chain, first processing unit first.
    Result getNumDSPs(int* count);
    Result getDSP(int index, DSP* dsp);
    Result getSpectrum(float* spectrum, int count, int channelOffset, int windowType);
    Result getWaveData(float* data, int count, int channelOffset);
    Result getName(char* name, int length);
};
} // namespace AudioKit
