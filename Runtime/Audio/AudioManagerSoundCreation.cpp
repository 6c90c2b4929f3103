#include <string.h>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"

AudioKit::Sound AudioManager::CreateSoundWithFileCallbacks(WWW* download, bool threeD, int soundType, int format, int frequency, int channels, bool stream)
{
    if (m_System == NULL)
        return AudioKit::Sound();
    AudioKit::CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.decodebuffersize = 16384;
    info.suggestedsoundtype = soundType;
    info.format = format;
    info.defaultfrequency = frequency;
    info.numchannels = channels;
    info.userdata = download;
    info.useropen = AudioClip::WWWOpen;
    info.userclose = AudioClip::WWWClose;
    info.userread = AudioClip::WWWRead;
    info.userseek = AudioClip::WWWSeek;
    unsigned int mode = AudioKit::kModeSoftware | (threeD ? AudioKit::kMode3D : AudioKit::kMode2D);
    mode |= stream ? AudioKit::kModeCreateStream : AudioKit::kModeCreateSample;
    if (soundType == AudioKit::kSoundTypeMPEG)
        mode |= AudioKit::kModeLoopNormal | AudioKit::kModeMPEGSearch | AudioKit::kMode3DCustomRolloff;
    else
    {
        mode |= AudioKit::kModeLoopNormal | AudioKit::kModeIgnoreTags | AudioKit::kMode3DCustomRolloff;
        if (soundType == AudioKit::kSoundTypeRaw)
            mode |= AudioKit::kModeOpenRaw;
    }
    AudioKit::Sound sound;
    if (!Check(m_System->createSound(reinterpret_cast<const char*>(download), mode, &info, &sound)))
        return AudioKit::Sound();
    sound.setMode(AudioKit::kModeLoopOff);
    return sound;
}

AudioKit::Sound AudioManager::CreateSoundWithInfo(const char* nameOrData, AudioKit::CreateSoundExInfo info, unsigned int mode, bool allowHardware)
{
    if (m_System == NULL)
        return AudioKit::Sound();
    if (mode & AudioKit::kModeCreateStream)
    {
        if (info.suggestedsoundtype == AudioKit::kSoundTypeMPEG)
            info.suggestedsoundtype = AudioKit::kSoundTypeAudioQueue;
        info.audioqueuepolicy = allowHardware ? 0 : 1;
    }
    AudioKit::Sound sound;
    int result = m_System->createSound(nameOrData, mode, &info, &sound);
    if (result == AudioKit::kErrFormat)
    {
        info.suggestedsoundtype = AudioKit::kSoundTypeMPEG;
        result = m_System->createSound(nameOrData, mode, &info, &sound);
    }
    if (!Check(result))
        return AudioKit::Sound();
    sound.setMode(AudioKit::kModeLoopOff);
    return sound;
}

AudioKit::Channel AudioManager::StartSoundOnFreeChannel(AudioKit::Sound sound, bool paused)
{
    if (m_System == NULL)
        return AudioKit::Channel();
    AudioKit::Channel channel;
    if (!Check(m_System->playSound(AudioKit::kChannelFree, sound, paused, &channel)))
        return AudioKit::Channel();
    return channel;
}
