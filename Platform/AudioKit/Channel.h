/*
 * Declares a by-value handle to one playing voice. The object adds no field of its own to Handle
 * and is built from a 64-bit id, so copying it makes a second name for the same voice, not a
 * second voice. The calls report through a Result, and the getters hand their values back through
 * pointers.
 */
#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Handle.h"

namespace AudioKit
{
// Forward declarations are enough here, even for setChannelGroup's by-value argument, because
// these are declarations. Code that calls or defines setChannelGroup needs the full ChannelGroup
// type.
class ChannelGroup;
class DSP;
class Sound;

class Channel : public Handle
{
public:
    Channel() {}
    explicit Channel(uint64_t id) : Handle(id) {}

    Result stop();
    Result setPaused(bool paused);
    Result getPaused(bool* paused);
    Result isPlaying(bool* playing);
    Result setVolume(float volume);
    Result getVolume(float* volume);
    Result setFrequency(float frequency);
    Result getFrequency(float* frequency);
    Result setPan(float pan);
    Result setMute(bool mute);
    Result getMute(bool* mute);
    Result setPriority(int priority);
    Result setMode(unsigned int mode);
    Result getMode(unsigned int* mode);
    Result setLoopCount(int count);
    Result setPosition(unsigned int position, unsigned int timeUnit);
    Result getPosition(unsigned int* position, unsigned int timeUnit);
    Result set3DAttributes(const Vector* position, const Vector* velocity);
    Result get3DAttributes(Vector* position, Vector* velocity);
    Result set3DMinMaxDistance(float minDistance, float maxDistance);
    Result set3DPanLevel(float level);
    Result set3DSpread(float degrees);
    Result set3DDopplerLevel(float level);
    Result setChannelGroup(ChannelGroup group);
    Result getChannelGroup(ChannelGroup* group);
    Result setDelay(int delayType, unsigned int hi, unsigned int lo);
    Result getDelay(int delayType, unsigned int* hi, unsigned int* lo);
    Result setUserData(void* userdata);
    Result getUserData(void** userdata);
    Result getCurrentSound(Sound* sound);
    Result getSpectrum(float* spectrum, int count, int channelOffset, int windowType);
    Result getWaveData(float* data, int count, int channelOffset);
};
} // namespace AudioKit
