/*
 * Sets up the surroundings the audio tests run in: it registers classes, puts AudioKit on the
 * manual output, swaps the audio manager held in the manager table, and offers helpers for shell
 * commands and file contents. The hooks make the manager work on FakeSource records in place of
 * AudioSource components, so a test can preset what the manager reads and count what it asks for.
 * The engine must be initialized before a manager is created, because creation by class ID relies
 * on the registered classes.
 */
#include "Tests/Runtime/Audio/AudioTestSupport.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioChorusFilter.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioDistortionFilter.h"
#include "Runtime/Audio/AudioEchoFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioHighPassFilter.h"
#include "Runtime/Audio/AudioLowPassFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbFilter.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
void RegisterAudioTestClasses()
{
    RegisterClass_AudioManager();
    RegisterClass_AudioClip();
    RegisterClass_AudioBehaviour();
    RegisterClass_AudioListener();
    RegisterClass_AudioSource();
    RegisterClass_AudioFilter();
    RegisterClass_AudioReverbFilter();
    RegisterClass_AudioHighPassFilter();
    RegisterClass_AudioChorusFilter();
    RegisterClass_AudioReverbZone();
    RegisterClass_AudioEchoFilter();
    RegisterClass_AudioLowPassFilter();
    RegisterClass_AudioDistortionFilter();
    RegisterClass_RigidbodyStandIn();
    RegisterClass_TimeManager();
}

// Undoes the cast made by FakeSource::AsSource. The pointer must come from a FakeSource, since
// anything else would be read with the wrong layout.
FakeSource* Fake(AudioSource* source)
{
    return reinterpret_cast<FakeSource*>(source);
}
} // namespace

IMPLEMENT_CLASS(RigidbodyStandIn)

void InitializeAudioTestEngine()
{
    InitializeGameObjectTestEngine(&RegisterAudioTestClasses);
    AudioKit::SetDefaultOutput(AudioKit::kOutputManual, nullptr);
}

void DestroyAudioManager()
{
    if (Object* old = GetManagerObject(ManagerTable::kAudioManager))
    {
        // The slot is emptied before the object goes, so a lookup during destruction cannot return
        // a dying manager. With an empty slot nothing happens.
        SetManager(ManagerTable::kAudioManager, NULL);
        DestroySingleObject(old);
    }
}

AudioManager* NewLoadedAudioManager()
{
    DestroyAudioManager();
    AudioManager* manager = static_cast<AudioManager*>(Object::CreateObjectByClassID(ClassID(AudioManager), 0, kMemBaseObject, CreateAndRegister));
    manager->Reset();
    // The slot is filled before AwakeAfterLoad, so code that runs during loading and asks the
    // table for the audio manager gets this one.
    SetManager(ManagerTable::kAudioManager, manager);
    manager->AwakeAfterLoad(0);
    return manager;
}

std::string AudioTestFolder()
{
    return ProgramTempFolder();
}

bool RunAudioTool(const std::string& command)
{
    // The command goes through the shell, so the caller must quote paths with spaces. The
    // redirections bind to the last command of a list such as "a; b".
    return system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A file that cannot be opened gives the same empty result as an empty file.
std::vector<unsigned char> ReadAudioFile(const std::string& path)
{
    std::vector<unsigned char> bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    unsigned char chunk[65536];
    size_t got;
    // A file of 100000 bytes arrives as 65536 and then 34464 bytes; the next read returns 0 and
    // ends the loop.
    while ((got = fread(chunk, 1, sizeof(chunk), file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    fclose(file);
    return bytes;
}

void InstallFakeSourceHooks()
{
    AudioComponentHooks& hooks = GetAudioComponentHooks();
    // Both list nodes are members of the record, so the record must stay in place while the
    // manager has it linked.
    hooks.sourceNode = [](AudioSource* source) { return &Fake(source)->node; };
    hooks.sourceQueueNode = [](AudioSource* source) { return &Fake(source)->queueNode; };
    hooks.storeQueuedStart = [](AudioSource* source, UInt64 delay, UInt32) { Fake(source)->delay = delay; };
    hooks.queuedStart = [](AudioSource* source, AudioKit::Channel* channel, UInt64* delay, bool* paused) {
        *channel = Fake(source)->channel;
        *delay = Fake(source)->delay;
        *paused = Fake(source)->paused;
    };
    hooks.sourceIsPlaying = [](AudioSource* source) { return Fake(source)->playing; };
    hooks.sourcePause = [](AudioSource* source) {
        Fake(source)->pauses++;
        Fake(source)->playing = false;
    };
    // A resumed source registers again, as a play does.
    hooks.sourcePlay = [](AudioSource* source) {
        Fake(source)->plays++;
        Fake(source)->playing = true;
        GetAudioManager().RegisterSource(source);
    };
    hooks.sourcePauseOneShots = [](AudioSource* source) { Fake(source)->oneShotPauses++; };
    hooks.sourceResumeOneShots = [](AudioSource* source) { Fake(source)->oneShotResumes++; };
}
