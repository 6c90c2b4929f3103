#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/AudioKit/Channel.h"
#include "Platform/AudioKit/ChannelGroup.h"
#include "Platform/AudioKit/Sound.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/LinkedList.h"

namespace AudioKit
{
class System;
struct CreateSoundExInfo;
} // namespace AudioKit
namespace Vorna
{
class GameObject;
}
class AudioClip;
class AudioSource;
class AudioListener;
class AudioReverbZone;
class AudioScriptBuffers;
class WWW;

// What the audio components (listeners, sources, reverb zones, script filters) do when the
// manager drives them; their classes fill the table. A null member does nothing (a query answers
// false or null).
struct AudioComponentHooks
{
    // Walks over every object of the class (the object registry's, not the lists).
    void (*releaseSourceKitObjects)(Object* source);
    void (*detachListenerEffectFilters)(Object* listener);
    void (*cleanupReverbZone)(Object* zone);
    // A behaviour's script filter unit (made when it can be) gets its bypass from the enabled flag.
    void (*refreshScriptFilterBypass)(Object* behaviour);
    void (*awakeSource)(Object* source);
    // Walks over the registered lists.
    void (*attachListenerFilters)(AudioListener* listener);
    void (*activateReverbZone)(AudioReverbZone* zone);
    void (*listenerFixedUpdate)(AudioListener* listener);
    void (*listenerUpdate)(AudioListener* listener);
    void (*sourceFixedUpdate)(AudioSource* source);
    void (*sourceUpdate)(AudioSource* source);
    void (*reverbZoneUpdate)(AudioReverbZone* zone);
    // The source's two links: the one in the source or paused list and the queue link.
    ListNode<AudioSource>* (*sourceNode)(AudioSource* source);
    ListNode<AudioSource>* (*sourceQueueNode)(AudioSource* source);
    void (*storeQueuedStart)(AudioSource* source, UInt64 delay, UInt32 extra);
    // The main channel, the stored delay and the paused flag of a queued source.
    void (*queuedStart)(AudioSource* source, AudioKit::Channel* channel, UInt64* delay, bool* paused);
    bool (*sourceIsPlaying)(AudioSource* source);
    void (*sourcePause)(AudioSource* source);
    void (*sourcePlay)(AudioSource* source);
    void (*sourcePauseOneShots)(AudioSource* source);
    void (*sourceResumeOneShots)(AudioSource* source);
    // Stops the source whose channel this is (a stream instance taken over by another play).
    void (*stopSourceOfChannel)(AudioKit::Channel channel);
    // The distance gain of a 3D channel; without it every 3D channel is silent.
    float (*rolloff)(AudioKit::Channel channel, float distance);
};
AudioComponentHooks& GetAudioComponentHooks();

// The project's audio settings and the owner of the audio kit (manager slot 3).
class AudioManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(AudioManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(AudioManager)

public:
    typedef List<ListNode<AudioSource> > SourceList;
    typedef List<ListNode<AudioListener> > ListenerList;
    typedef List<ListNode<AudioReverbZone> > ReverbZoneList;

    AudioManager(MemLabelId label, ObjectCreationMode mode);
    ~AudioManager() override;

    void AwakeAfterLoad(int awakeMode) override;

    bool StartAudioSystem();
    bool StartKitOutput();
    void ShutdownAudioSystem();
    void RestartAudioSystem();
    void FixedStepUpdate();
    void FrameUpdate();
    void SetPaused(bool paused);
    bool IsPaused() const { return m_IsPaused; }
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return m_CurrentVolume; }
    void SetSpeakerModeSetting(int speakerMode);
    int GetSpeakerModeSetting() const { return m_DefaultSpeakerMode; }
    int GetStartedSpeakerMode() const { return m_StartedSpeakerMode; }
    int GetDriverSpeakerMode() const { return m_DriverSpeakerMode; }
    int GetDriverCaps() const { return m_DriverCaps; }
    void SetListenerAttributes(const Vector3f& position, const Vector3f& velocity, const Vector3f& up, const Vector3f& forward);
    // 1 (fixed step) when the game object or a parent has a rigid body, else 2 (per frame).
    int ResolveVelocityUpdateMode(Vorna::GameObject& gameObject);
    AudioListener* GetActiveListener();

    void RegisterListener(ListNode<AudioListener>& node);
    void UnregisterListener(ListNode<AudioListener>& node);
    void RegisterSource(AudioSource* source);
    void UnregisterSource(AudioSource* source);
    void RegisterReverbZone(ListNode<AudioReverbZone>& node);
    void UnregisterReverbZone(ListNode<AudioReverbZone>& node);
    void QueueSourceStart(AudioSource* source, UInt32 delayLow, UInt32 delayHigh, UInt32 extra);
    void StartQueuedSources();

    // Sound creation: null without a kit system (nothing recorded) or when the kit refuses
    // (its text and code kept as the last error).
    AudioKit::Sound CreateSoundWithFileCallbacks(WWW* download, bool threeD, int soundType, int format, int frequency, int channels, bool stream);
    AudioKit::Sound CreateSoundWithInfo(const char* nameOrData, AudioKit::CreateSoundExInfo info, unsigned int mode, bool allowHardware);
    AudioKit::Channel StartSoundOnFreeChannel(AudioKit::Sound sound, bool paused);

    // Recording: devices need the microphone grant; names are made unique with " 1", " 2", ...
    std::vector<std::string> ListMicrophoneDevices();
    int MicrophoneIndexFromName(const std::string& name);
    PPtr<AudioClip> StartMicrophone(int deviceID, bool loop, int lengthSeconds, int frequency);
    bool StopMicrophone(int deviceID);
    bool IsMicrophoneRecording(int deviceID);
    int GetMicrophonePosition(int deviceID);
    void GetMicrophoneCaps(int deviceID, int* minFrequency, int* maxFrequency);
    AudioKit::Sound CreateRecordingSound(int deviceID, int lengthSeconds, int frequency);

    // The AudioSettings calls that need the kit.
    int GetOutputSampleRate();
    void SetOutputSampleRate(int rate);
    bool GetDSPBufferSize(int* length, int* count);
    void SetDSPBufferSize(int length, int count);

    AudioKit::System* GetKitSystem() const { return m_System; }
    AudioKit::ChannelGroup GetMasterGroup() const { return m_MasterGroup; }
    AudioKit::ChannelGroup GetIgnoreVolumeGroup() const { return m_IgnoreVolumeGroup; }
    float GetRolloffScale() const { return m_RolloffScale; }
    float GetDopplerFactor() const { return m_DopplerFactor; }
    float GetSpeedOfSound() const { return m_SpeedOfSound; }
    AudioScriptBuffers* GetFilterBuffers() const { return m_FilterBuffers; }
    const std::string& GetLastErrorText() const { return m_LastErrorText; }
    int GetLastErrorCode() const { return m_LastErrorCode; }
    SourceList& GetSources() { return m_Sources; }
    SourceList& GetPausedSources() { return m_PausedSources; }
    SourceList& GetQueuedSources() { return m_QueuedSources; }
    ListenerList& GetListeners() { return m_Listeners; }
    ReverbZoneList& GetReverbZones() { return m_ReverbZones; }
    std::map<std::string, int>& GetMicrophoneIndices() { return m_MicrophoneIndices; }

private:
    // Keeps a failed call's text and code; false when the call failed.
    bool Check(int result);

    float m_Volume;
    float m_CurrentVolume;
    float m_RolloffScale;
    bool m_IsPaused;
    SourceList m_Sources;
    SourceList m_PausedSources;
    ListenerList m_Listeners;
    SourceList m_QueuedSources;
    std::map<std::string, int> m_MicrophoneIndices;
    float m_SpeedOfSound;
    float m_DopplerFactor;
    ReverbZoneList m_ReverbZones;
    AudioKit::System* m_System;
    AudioKit::ChannelGroup m_MasterGroup;
    AudioKit::ChannelGroup m_IgnoreVolumeGroup;
    int m_DefaultSpeakerMode;
    int m_StartedSpeakerMode;
    int m_DriverCaps;
    int m_DriverSpeakerMode;
    int m_DSPBufferSize;
    std::string m_LastErrorText;
    int m_LastErrorCode;
    AudioScriptBuffers* m_FilterBuffers;
};

AudioManager& GetAudioManager();
// Logs "<message>. result=<code> (<kit text>)" as an error.
void LogAudioKitError(const char* message, int result);
// Null when the slot is empty.
AudioManager* GetAudioManagerPtr();
// The kit's system callback: on a device-list change, the first driver.
AudioKit::Result AudioSystemCallback(AudioKit::System* system, int type, void* data1, void* data2);
// The kit's 3D rolloff: the source behind the channel decides; 0 without one.
float RolloffCallback(AudioKit::Channel channel, float distance);

int RegisterClass_AudioManager();
