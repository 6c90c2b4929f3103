#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Channel.h"
#include "Platform/AudioKit/ChannelGroup.h"
#include "Platform/AudioKit/DSP.h"
#include "Platform/AudioKit/Reverb3D.h"
#include "Platform/AudioKit/Sound.h"

namespace AudioKit
{
struct SystemState;

// The kit's top object: output, mixer settings, the objects it made. Settings before init,
// objects after; close keeps the object for another init, release destroys it.
class System
{
public:
    Result init(int maxChannels, unsigned int flags, void* extraDriverData);
    Result close();
    Result release();
    Result update();

    Result setOutput(int outputType);
    Result getOutput(int* outputType);
    Result getNumDrivers(int* count);
    Result getDriver(int* driver);
    Result setDriver(int driver);
    Result getDriverInfo(int driver, char* name, int nameLength);
    Result getDriverCaps(int driver, unsigned int* caps, int* minFrequency, int* maxFrequency, int* speakerMode);
    Result setSpeakerMode(int speakerMode);
    Result getSpeakerMode(int* speakerMode);
    Result setDSPBufferSize(unsigned int length, int count);
    Result getDSPBufferSize(unsigned int* length, int* count);
    Result setSoftwareFormat(int rate, int format, int outputChannels, int maxInputChannels, int resampler);
    Result getSoftwareFormat(int* rate, int* format, int* outputChannels, int* maxInputChannels, int* resampler, int* bits);
    Result setStreamBufferSize(unsigned int size, unsigned int timeUnit);
    Result getStreamBufferSize(unsigned int* size, unsigned int* timeUnit);
    Result setCallback(SystemCallback callback);
    Result set3DRolloffCallback(RolloffCallback callback);
    Result set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale);
    Result get3DSettings(float* dopplerScale, float* distanceFactor, float* rolloffScale);
    Result set3DListenerAttributes(int listener, const Vector* position, const Vector* velocity, const Vector* forward, const Vector* up);
    Result get3DListenerAttributes(int listener, Vector* position, Vector* velocity, Vector* forward, Vector* up);

    Result getMasterChannelGroup(ChannelGroup* group);
    Result createChannelGroup(const char* name, ChannelGroup* group);
    // nameOrData: a path, the bytes (kModeOpenMemory, info->length), or the user file
    // callbacks' name.
    Result createSound(const char* nameOrData, unsigned int mode, CreateSoundExInfo* info, Sound* sound);
    Result createStream(const char* nameOrData, unsigned int mode, CreateSoundExInfo* info, Sound* sound);
    Result playSound(int channelIndex, Sound sound, bool paused, Channel* channel);
    Result playDSP(int channelIndex, DSP dsp, bool paused, Channel* channel);
    Result createDSP(const DSPDescription* description, DSP* dsp);
    Result createDSPByType(int type, DSP* dsp);
    Result createReverb(Reverb3D* reverb);
    Result getChannelsPlaying(int* count);

    // The mixer lock: while held the mixer neither advances its clock nor reads channel state.
    Result lockDSP();
    Result unlockDSP();
    // Samples mixed so far at the output rate: the next block starts at this sample.
    Result getDSPClock(unsigned int* hi, unsigned int* lo);

    Result getRecordNumDrivers(int* count);
    Result getRecordDriverInfo(int driver, char* name, int nameLength);
    Result getRecordDriverCaps(int driver, unsigned int* caps, int* minFrequency, int* maxFrequency);
    Result recordStart(int driver, Sound sound, bool loop);
    Result recordStop(int driver);
    Result isRecording(int driver, bool* recording);
    Result getRecordPosition(int driver, unsigned int* position);

    Result setUserData(void* userdata);
    Result getUserData(void** userdata);

    SystemState* GetState() const { return m_State; }

private:
    friend Result System_Create(System** system);
    System();
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    SystemState* m_State;
};

// Process-wide output choice for systems made afterwards in place of autodetection (the player's
// WAV option); the WAV writer advances by the time given to AdvanceOutputTime before each update.
void SetDefaultOutput(int outputType, const char* wavPath);
void AdvanceOutputTime(double seconds);
} // namespace AudioKit
