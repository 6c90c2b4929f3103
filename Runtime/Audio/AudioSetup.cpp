#include "Runtime/Audio/AudioSetup.h"

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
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
    InstallAudioComponentHooks();
}

void InstallAudioHooks()
{
    RegisterAudioClasses();
    GetPlayerLoopHooks().audioFixedUpdate = AudioFixedUpdateStep;
    GetPlayerLoopHooks().audioUpdate = AudioFrameStep;
    GetEngineSetupHooks().setAudioPause = AudioPauseStep;
}
