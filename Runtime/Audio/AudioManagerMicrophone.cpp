#include <string.h>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/UserAuthorizationManager.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const int kMicrophoneAuthorization = 2;

bool IsMicrophoneAuthorized()
{
    return GetUserAuthorizationManager().HasUserAuthorization(kMicrophoneAuthorization);
}

// The first matching capability bit gives the sample format and its size.
void RecordFormatFromCaps(unsigned int caps, int& format, int& bytesPerSample)
{
    static const struct
    {
        unsigned int bit;
        int format;
        int bytes;
    } kFormats[] = { { 0x10, AudioKit::kFormatPCM16, 2 }, { 0x08, AudioKit::kFormatPCM8, 1 }, { 0x20, AudioKit::kFormatPCM24, 3 },
                     { 0x40, AudioKit::kFormatPCM32, 4 }, { 0x80, AudioKit::kFormatPCMFloat, 4 } };
    for (const auto& row : kFormats)
    {
        if (caps & row.bit)
        {
            format = row.format;
            bytesPerSample = row.bytes;
            return;
        }
    }
    format = AudioKit::kFormatPCM16;
    bytesPerSample = 2;
}
} // namespace

std::vector<std::string> AudioManager::ListMicrophoneDevices()
{
    m_MicrophoneIndices.clear();
    std::vector<std::string> names;
    if (m_System == NULL || !IsMicrophoneAuthorized())
        return names;
    int count = 0;
    if (m_System->getRecordNumDrivers(&count) != AudioKit::kOK || count <= 0)
        return names;
    for (int driver = 0; driver < count; driver++)
    {
        char buffer[255];
        memset(buffer, 0, sizeof(buffer));
        m_System->getRecordDriverInfo(driver, buffer, sizeof(buffer));
        std::string name = buffer;
        for (int n = 1; m_MicrophoneIndices.count(name) != 0; n++)
            name = Format("%s %i", buffer, n);
        m_MicrophoneIndices[name] = driver;
        names.push_back(name);
    }
    return names;
}

int AudioManager::MicrophoneIndexFromName(const std::string& name)
{
    if (m_MicrophoneIndices.empty())
        ListMicrophoneDevices();
    std::map<std::string, int>::const_iterator found = m_MicrophoneIndices.find(name);
    return found != m_MicrophoneIndices.end() ? found->second : 0;
}

AudioKit::Sound AudioManager::CreateRecordingSound(int deviceID, int lengthSeconds, int frequency)
{
    unsigned int caps = 0;
    int minFrequency = 0, maxFrequency = 0;
    int result = m_System->getRecordDriverCaps(deviceID, &caps, &minFrequency, &maxFrequency);
    if (result != AudioKit::kOK)
    {
        LogAudioKitError("Failed to get record driver caps", result);
        return AudioKit::Sound();
    }
    int format = 0, bytesPerSample = 0;
    RecordFormatFromCaps(caps, format, bytesPerSample);
    const long long bytes = (long long)lengthSeconds * frequency * bytesPerSample;
    if (bytes > 0x7fffffffLL)
    {
        ErrorString(Format("A recording of %d seconds at %d Hz would need %lld bytes; at most 2147483647 can be recorded", lengthSeconds, frequency, bytes));
        return AudioKit::Sound();
    }
    AudioKit::CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.numchannels = 1;
    info.format = format;
    info.defaultfrequency = frequency;
    info.length = (unsigned int)bytes;
    AudioKit::Sound sound;
    result = m_System->createSound(NULL, AudioKit::kModeOpenUser | AudioKit::kModeSoftware | AudioKit::kMode2D, &info, &sound);
    if (result != AudioKit::kOK)
    {
        LogAudioKitError("Failed to create sound clip for recording", result);
        return AudioKit::Sound();
    }
    return sound;
}

PPtr<AudioClip> AudioManager::StartMicrophone(int deviceID, bool loop, int lengthSeconds, int frequency)
{
    if (m_System == NULL || !IsMicrophoneAuthorized())
        return PPtr<AudioClip>();
    if (lengthSeconds <= 0)
    {
        ErrorString("Length of the recording must be greater than zero (0)");
        return PPtr<AudioClip>();
    }
    if (frequency <= 0)
    {
        ErrorString("Frequency must be greater than zero (0)");
        return PPtr<AudioClip>();
    }
    AudioKit::Sound sound = CreateRecordingSound(deviceID, lengthSeconds, frequency);
    if (!sound)
        return PPtr<AudioClip>();
    const int result = m_System->recordStart(deviceID, sound, loop);
    if (result != AudioKit::kOK)
    {
        LogAudioKitError("Starting Microphone failed", result);
        sound.release();
        return PPtr<AudioClip>();
    }
    AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(AudioClip::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    clip->Reset();
    clip->SetSound(sound);
    clip->SetName("Microphone");
    DontDestroyOnLoadIfPlaying(clip);
    return PPtr<AudioClip>(clip);
}

bool AudioManager::StopMicrophone(int deviceID)
{
    if (m_System == NULL)
        return false;
    m_System->recordStop(deviceID);
    return true;
}

bool AudioManager::IsMicrophoneRecording(int deviceID)
{
    bool recording = false;
    if (m_System != NULL)
        m_System->isRecording(deviceID, &recording);
    return recording;
}

int AudioManager::GetMicrophonePosition(int deviceID)
{
    unsigned int position = 0;
    if (m_System != NULL)
        m_System->getRecordPosition(deviceID, &position);
    return int(position);
}

void AudioManager::GetMicrophoneCaps(int deviceID, int* minFrequency, int* maxFrequency)
{
    if (m_System == NULL)
        return;
    unsigned int caps = 0;
    const int result = m_System->getRecordDriverCaps(deviceID, &caps, minFrequency, maxFrequency);
    if (result != AudioKit::kOK)
        LogAudioKitError("Failed to get record driver caps", result);
}
