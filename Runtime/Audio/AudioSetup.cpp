/*
 * Connects the audio code to the engine by filling hook tables with small local functions. The
 * player loop's fixed and frame steps and the engine's pause call reach the AudioManager through
 * them. Each looks the manager up anew, so the manager's part is skipped while there is none.
 */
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
#include "Runtime/Misc/ClassLibraryLists.h"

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
    // Runs after the output time has been advanced for this frame.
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
    RegisterAudioClassList();
    InstallAudioComponentHooks();
}

void InstallAudioHooks()
{
    // RegisterAudioClasses installs these too, so the component hooks are set whichever of the two
    // runs.
    InstallAudioComponentHooks();
    GetPlayerLoopHooks().audioFixedUpdate = AudioFixedUpdateStep;
    GetPlayerLoopHooks().audioUpdate = AudioFrameStep;
    GetEngineSetupHooks().setAudioPause = AudioPauseStep;
}
