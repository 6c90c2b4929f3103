#pragma once

#include <utility>
#include <vector>

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/Channel.h"
#include "Platform/AudioKit/Sound.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/dynamic_array.h"

class WWW;
typedef struct _MonoDomain MonoDomain;
typedef struct _MonoMethod MonoMethod;

// The sound asset (class ID 83): encoded data (inline, in the streamed resource file beside the
// serialized file, downloaded, or fed by a script) and the kit sound made from it.
class AudioClip : public NamedObject
{
    REGISTER_DERIVED_CLASS(AudioClip, NamedObject)
    DECLARE_OBJECT_SERIALIZE(AudioClip)

public:
    typedef std::vector<std::pair<AudioKit::Sound, AudioKit::Channel> > StreamInstances;

    AudioClip(MemLabelId label, ObjectCreationMode mode);
    ~AudioClip() override;

    static void InitializeClass();
    static void CleanupClass() {}

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void ThreadAwake() override;
    int GetRuntimeMemorySize() const override;

    // The mode bits of the clip's kit sound.
    unsigned int GetMode() const;
    bool IsStream() const { return (GetMode() & AudioKit::kModeCreateStream) != 0; }
    AudioKit::CreateSoundExInfo GetCreationInfo() const;

    AudioKit::Channel CreateChannel();
    bool ReadyToPlay();
    unsigned int GetSampleCount();
    float GetLength();
    int GetFrequency() const { return m_Frequency; }
    int GetChannelCount() const { return m_Channels; }
    void SetData(const float* values, unsigned int frames, unsigned int offsetFrames);
    void GetData(float* values, unsigned int frames, unsigned int offsetFrames);
    bool CreateUserSound(const std::string& name, int lengthSamples, short channels, int frequency, bool threeD, bool stream);
    bool InitFromWWW(WWW* download, bool streamWhileDownloading, int soundType);
    bool SetSound(AudioKit::Sound sound);
    bool ReloadAudio();
    bool Reload();
    void ReleaseSounds();
    // After a failed load of bytes that were there: one error naming the clip (a download's error too).
    void ReportLoadFailure();

    // The web clip's file system (the download is the file name and handle).
    static AudioKit::Result WWWOpen(const char* name, int unicode, unsigned int* fileSize, void** handle, void** userData);
    static AudioKit::Result WWWClose(void* handle, void* userData);
    static AudioKit::Result WWWRead(void* handle, void* buffer, unsigned int sizeBytes, unsigned int* bytesRead, void* userData);
    static AudioKit::Result WWWSeek(void* handle, unsigned int position, void* userData);
    // The script clip's PCM callbacks.
    static AudioKit::Result PCMReadCallback(AudioKit::Sound sound, void* data, unsigned int dataLength);
    static AudioKit::Result PCMSetPositionCallback(AudioKit::Sound sound, int subSound, unsigned int position, unsigned int positionUnit);

    int m_Frequency;
    int m_Type;
    int m_Format;
    int m_Channels;
    bool m_3D;
    bool m_UseHardware;
    int m_BitsPerSample;
    dynamic_array<UInt8> m_AudioData;
    int m_Stream;
    StreamedResourceRef m_StreamingInfo;
    bool m_IsUserSound;
    int m_UserLengthSamples;
    bool m_UserStream;
    WWW* m_WWW;
    bool m_ExternalSource;
    AudioKit::Sound m_Sound;
    int m_LoadState;
    MonoDomain* m_ScriptDomain;
    MonoMethod* m_PCMReaderMethod;
    MonoMethod* m_PCMSetPositionMethod;
    StreamInstances m_StreamInstances;
    bool m_StreamWhileDownloading;
    // The clip's bytes did not decode and that was logged once.
    bool m_LoadErrorReported;

private:
    AudioKit::Sound CreateSound();
    void ReadSoundInfo();
    void LookUpScriptCallbacks();
};

// The sound type a download URL's extension names; 0 when none.
int AudioTypeFromURL(const char* url);

int RegisterClass_AudioClip();
