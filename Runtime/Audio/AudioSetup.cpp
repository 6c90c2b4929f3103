#include "Runtime/Audio/AudioSetup.h"

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioChorusFilter.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioDistortionFilter.h"
#include "Runtime/Audio/AudioEchoFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioHighPassFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioLowPassFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbFilter.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/RegisterAllClasses.h"

namespace
{
void AudioFixedUpdateStep()
{
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->FixedStepUpdate();
}

void AudioFrameStep()
{
    // A file output advances by the frame's time, so a fixed capture rate writes the same file.
    if (TimeManager* time = GetTimeManagerPtr())
        AudioKit::AdvanceOutputTime(double(time->GetDeltaTime()));
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->FrameUpdate();
}

void AudioPauseStep(bool paused)
{
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->SetPaused(paused);
}
} // namespace

void RegisterAudioClasses()
{
    SetClassRegistrationFunction(AudioManager::GetClassIDStatic(), &RegisterClass_AudioManager, &AudioManager::RegisterClassRecord);
    SetClassRegistrationFunction(AudioClip::GetClassIDStatic(), &RegisterClass_AudioClip, &AudioClip::RegisterClassRecord);
    SetClassRegistrationFunction(AudioBehaviour::GetClassIDStatic(), &RegisterClass_AudioBehaviour, &AudioBehaviour::RegisterClassRecord);
    SetClassRegistrationFunction(AudioListener::GetClassIDStatic(), &RegisterClass_AudioListener, &AudioListener::RegisterClassRecord);
    SetClassRegistrationFunction(AudioSource::GetClassIDStatic(), &RegisterClass_AudioSource, &AudioSource::RegisterClassRecord);
    SetClassRegistrationFunction(AudioFilter::GetClassIDStatic(), &RegisterClass_AudioFilter, &AudioFilter::RegisterClassRecord);
    SetClassRegistrationFunction(AudioReverbFilter::GetClassIDStatic(), &RegisterClass_AudioReverbFilter, &AudioReverbFilter::RegisterClassRecord);
    SetClassRegistrationFunction(AudioHighPassFilter::GetClassIDStatic(), &RegisterClass_AudioHighPassFilter, &AudioHighPassFilter::RegisterClassRecord);
    SetClassRegistrationFunction(AudioChorusFilter::GetClassIDStatic(), &RegisterClass_AudioChorusFilter, &AudioChorusFilter::RegisterClassRecord);
    SetClassRegistrationFunction(AudioReverbZone::GetClassIDStatic(), &RegisterClass_AudioReverbZone, &AudioReverbZone::RegisterClassRecord);
    SetClassRegistrationFunction(AudioEchoFilter::GetClassIDStatic(), &RegisterClass_AudioEchoFilter, &AudioEchoFilter::RegisterClassRecord);
    SetClassRegistrationFunction(AudioLowPassFilter::GetClassIDStatic(), &RegisterClass_AudioLowPassFilter, &AudioLowPassFilter::RegisterClassRecord);
    SetClassRegistrationFunction(AudioDistortionFilter::GetClassIDStatic(), &RegisterClass_AudioDistortionFilter, &AudioDistortionFilter::RegisterClassRecord);
    InstallAudioComponentHooks();
}

void InstallAudioHooks()
{
    RegisterAudioClasses();
    GetPlayerLoopHooks().audioFixedUpdate = AudioFixedUpdateStep;
    GetPlayerLoopHooks().audioUpdate = AudioFrameStep;
    GetEngineSetupHooks().setAudioPause = AudioPauseStep;
}
