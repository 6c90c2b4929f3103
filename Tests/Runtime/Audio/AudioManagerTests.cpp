/*
 * Tests how the audio manager starts the kit, survives failed starts, and handles speaker modes,
 * queued starts, pausing, listeners, device changes and sound creation. Most checks look at the
 * kit from outside: a recorded list of calls, a log recorder, or a buffer mixed by hand. The
 * fixture does not create the manager, because several tests must record calls, change outputs or
 * plan a failure before it loads. TearDown restores the component hooks and the default output,
 * which outlive a manager and would otherwise leak into the next test.
 */
#include <string.h>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Private/AudioScriptBuffers.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class AudioManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeAudioTestEngine();
        AudioKitTestControl::Reset();
    }
    void TearDown() override
    {
        // The manager goes first, while the hooks a test installed are still there for it to call.
        DestroyAudioManager();
        AudioKitTestControl::Reset();
        GetAudioComponentHooks() = AudioComponentHooks();
        AudioKit::SetDefaultOutput(AudioKit::kOutputManual, nullptr);
    }

    bool Logged(const LogRecorder& log, const std::string& message)
    {
        // Looks for the message as a substring, so callers can pass just the fixed part of a line.
        // The cast is needed because Entries() is not const.
        for (const LogRecorder::Entry& entry : const_cast<LogRecorder&>(log).Entries())
        {
            if (entry.message.find(message) != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(AudioManagerTest, StartsTheKitInItsOrder)
{
    // Recording has to begin before the manager loads, or the first calls of the start would be
    // missed.
    AudioKitTestControl::StartRecordingCalls();
    AudioManager* manager = NewLoadedAudioManager();
    std::vector<std::string> calls = AudioKitTestControl::TakeRecordedCalls();
    // The whole list is compared, so a call that is added, dropped or moved fails the test. The
    // order carries meaning: the driver's caps are read before the speaker mode is set, and the
    // speaker mode is set before init.
    const std::vector<std::string> expected = {
        "System_Create()", "System::getNumDrivers()", "System::getDriver()", "System::getDriverCaps(0)", "System::setSpeakerMode(2)",
        "System::init(100, 0)", "System::setStreamBufferSize(64000, 8)", "System::setCallback()", "System::set3DRolloffCallback()",
        "System::getMasterChannelGroup()", "System::createChannelGroup(null)", "ChannelGroup::setVolume(1)", "System::getDSPBufferSize()",
        "System::getSoftwareFormat()", "System::getMasterChannelGroup()", "ChannelGroup::setVolume(1)", "System::set3DSettings(1, 1, 1)",
    };
    EXPECT_EQ(expected, calls);
    ASSERT_NE(nullptr, manager->GetKitSystem());
    ASSERT_NE(nullptr, manager->GetFilterBuffers());
    EXPECT_EQ(4096, manager->GetFilterBuffers()->GetPCMCapacity());
    EXPECT_EQ(1024 * 6, manager->GetFilterBuffers()->GetFilterCapacity());
    EXPECT_EQ(48000, manager->GetOutputSampleRate());
}

TEST_F(AudioManagerTest, NoDriverStartsOnTheNoSoundOutput)
{
    // The fixture's usual output does not look for drivers in the same way, so this test asks for
    // autodetection and then offers an empty driver list.
    AudioKit::SetDefaultOutput(AudioKit::kOutputAutodetect, nullptr);
    AudioKitTestControl::SetOutputDrivers({});
    AudioKitTestControl::StartRecordingCalls();
    AudioManager* manager = NewLoadedAudioManager();
    std::vector<std::string> calls = AudioKitTestControl::TakeRecordedCalls();
    // Guards the index below. Entries 0 and 1 are the creation of the system and the driver count,
    // so the output is switched right after the count comes back as zero and before init.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ("System::setOutput(2)", calls[2]);
    int output = 0;
    manager->GetKitSystem()->getOutput(&output);
    EXPECT_EQ(AudioKit::kOutputNoSound, output);
    // The start goes on after the switch, as far as creating the channel groups.
    EXPECT_NE(AudioKit::ChannelGroup(), manager->GetIgnoreVolumeGroup());
}

TEST_F(AudioManagerTest, AFailedInitialisationLogsAndKeepsTheSystem)
{
    LogRecorder log;
    // A failed init is logged and remembered as the last error, but the system object stays, so
    // the per-frame calls below have something to talk to.
    AudioKitTestControl::FailCall("System::init", AudioKit::kErrOutputInit);
    AudioManager* manager = NewLoadedAudioManager();
    EXPECT_TRUE(Logged(log, std::string("FMOD failed to initialize ... ") + AudioKit::ResultString(AudioKit::kErrOutputInit)));
    EXPECT_NE(nullptr, manager->GetKitSystem());
    EXPECT_EQ(AudioKit::kErrOutputInit, manager->GetLastErrorCode());
    // The hooks keep calling the kit, which answers what it cannot do with errors.
    manager->FrameUpdate();
    manager->FixedStepUpdate();
    AudioKitTestControl::FailCall("System::createChannelGroup", AudioKit::kErrMemory);
    LogRecorder second;
    NewLoadedAudioManager();
    EXPECT_TRUE(Logged(second, "FMOD failed to setup channel groups ... "));
    // Here not even a system is created. GetKitSystem returns null, and the manager must still
    // accept calls: setting the volume has no effect and the getter answers 1.
    AudioKitTestControl::FailCall("System_Create", AudioKit::kErrMemory);
    LogRecorder third;
    AudioManager* none = NewLoadedAudioManager();
    EXPECT_TRUE(Logged(third, "FMOD failed to initialize ... "));
    EXPECT_EQ(nullptr, none->GetKitSystem());
    none->SetMasterVolume(0.25f);
    EXPECT_EQ(1.0f, none->GetMasterVolume());
}

TEST_F(AudioManagerTest, SpeakerModesSevenAndSix)
{
    AudioManager* manager = NewLoadedAudioManager();
    LogRecorder log;
    // The kit refuses this mode and stays in stereo, yet the manager records it as the started
    // mode. GetStartedSpeakerMode therefore tells what was asked for, and the kit has to be asked
    // for what is running.
    manager->SetSpeakerModeSetting(AudioKit::kSpeakerModeProLogic);
    EXPECT_TRUE(Logged(log, "FMOD failed to set speaker mode ... "));
    int kitMode = -1;
    manager->GetKitSystem()->getSpeakerMode(&kitMode);
    EXPECT_EQ(AudioKit::kSpeakerModeStereo, kitMode);
    EXPECT_EQ(AudioKit::kSpeakerModeProLogic, manager->GetStartedSpeakerMode());

    // This changes the stored setting and leaves the running kit in stereo.
    manager->SetSpeakerModeSetting(AudioKit::kSpeakerMode7Point1);
    manager->GetKitSystem()->getSpeakerMode(&kitMode);
    EXPECT_EQ(AudioKit::kSpeakerModeStereo, kitMode);
    EXPECT_EQ(AudioKit::kSpeakerMode7Point1, manager->GetSpeakerModeSetting());
    // Covers both the awake and setting the same mode again: neither may close the system, which
    // would cut off whatever is playing.
    AudioKitTestControl::StartRecordingCalls();
    manager->AwakeAfterLoad(0);
    manager->SetSpeakerModeSetting(AudioKit::kSpeakerMode7Point1);
    for (const std::string& call : AudioKitTestControl::TakeRecordedCalls())
        EXPECT_NE("System::close()", call);
}

TEST_F(AudioManagerTest, QueuedStartsShareOneClockSample)
{
    // FakeSource stands in for a real source, so the fake hooks must be installed before the
    // manager handles one.
    InstallFakeSourceHooks();
    AudioManager* manager = NewLoadedAudioManager();
    AudioKit::System* system = manager->GetKitSystem();
    // A constant signal makes the first audible sample easy to find. 16384 is half of 16-bit full
    // scale, so it mixes to 0.5.
    std::vector<short> dc(4800, 16384);
    AudioKit::CreateSoundExInfo info;
    // The kit reads the whole struct, so unused fields must be zero, and cbsize tells it the size.
    // The length is in bytes: 4800 samples make 9600.
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.length = unsigned(dc.size() * 2);
    info.numchannels = 1;
    info.defaultfrequency = 48000;
    info.format = AudioKit::kFormatPCM16;
    AudioKit::Sound sound;
    ASSERT_EQ(AudioKit::kOK, system->createSound(reinterpret_cast<const char*>(dc.data()), AudioKit::kModeOpenMemory | AudioKit::kModeOpenRaw, &info, &sound));
    FakeSource left, right;
    // Both channels begin paused, so the queue decides when they sound. Panning them hard left and
    // right gives each source its own output channel.
    system->playSound(AudioKit::kChannelFree, sound, true, &left.channel);
    system->playSound(AudioKit::kChannelFree, sound, true, &right.channel);
    left.channel.setPan(-1.0f);
    right.channel.setPan(1.0f);
    std::vector<float> out(2048);
    // Moves the clock on by one block first, so that the starts are measured from a running clock
    // and not from zero.
    AudioKitTestControl::MixFloat(system, out.data(), 1024);
    manager->QueueSourceStart(left.AsSource(), 200, 0, 0);
    manager->QueueSourceStart(right.AsSource(), 200, 0, 0);
    EXPECT_EQ(2u, manager->GetQueuedSources().size());
    // Drains the queue and moves both sources to the list of active ones.
    manager->FrameUpdate();
    EXPECT_TRUE(manager->GetQueuedSources().empty());
    EXPECT_EQ(2u, manager->GetSources().size());
    AudioKitTestControl::MixFloat(system, out.data(), 1024);
    // The output is interleaved stereo, so frame n is at 2n and 2n + 1. Frame 199 is silent and
    // frame 200 sounds on both sides, which shows that both delays of 200 were counted from the
    // same clock sample.
    EXPECT_EQ(0.0f, out[2 * 199]);
    EXPECT_EQ(0.0f, out[2 * 199 + 1]);
    EXPECT_NEAR(0.5f, out[2 * 200], 1e-6);
    EXPECT_NEAR(0.5f, out[2 * 200 + 1], 1e-6);
    manager->UnregisterSource(left.AsSource());
    EXPECT_EQ(1u, manager->GetSources().size());
}

TEST_F(AudioManagerTest, ResumeReplaysOnlyWhatThePauseStopped)
{
    InstallFakeSourceHooks();
    AudioManager* manager = NewLoadedAudioManager();
    FakeSource playing, silent;
    playing.playing = true;
    manager->RegisterSource(playing.AsSource());
    manager->RegisterSource(silent.AsSource());
    // Just the playing source is paused and remembered. The silent one still has its one-shots
    // paused, because those can sound while the source itself does not.
    manager->SetPaused(true);
    EXPECT_TRUE(manager->IsPaused());
    EXPECT_EQ(1, playing.pauses);
    EXPECT_EQ(0, silent.pauses);
    EXPECT_EQ(1, silent.oneShotPauses);
    EXPECT_EQ(1u, manager->GetPausedSources().size());
    // Pausing twice must not pause the source again.
    manager->SetPaused(true);
    EXPECT_EQ(1, playing.pauses);
    // Resuming plays what is in the paused list, so the silent source gets no Play. Both sources
    // are registered afterwards.
    manager->SetPaused(false);
    EXPECT_EQ(1, playing.plays);
    EXPECT_EQ(0, silent.plays);
    EXPECT_TRUE(manager->GetPausedSources().empty());
    EXPECT_EQ(2u, manager->GetSources().size());
    EXPECT_EQ(1, silent.oneShotResumes);
}

TEST_F(AudioManagerTest, ListenersAndMasterVolume)
{
    AudioManager* manager = NewLoadedAudioManager();
    // The pointers 1 and 2 serve as identities and point at nothing, so the manager must not
    // dereference a listener while registering it or looking up the active one.
    ListNode<AudioListener> first(reinterpret_cast<AudioListener*>(1)), second(reinterpret_cast<AudioListener*>(2));
    EXPECT_EQ(nullptr, manager->GetActiveListener());
    manager->RegisterListener(first);
    manager->RegisterListener(second);
    EXPECT_EQ(reinterpret_cast<AudioListener*>(2), manager->GetActiveListener());
    // The listener registered last is the active one, and removing it makes the earlier one active
    // again. Both nodes are locals and are unregistered before they go out of scope.
    manager->UnregisterListener(second);
    EXPECT_EQ(reinterpret_cast<AudioListener*>(1), manager->GetActiveListener());
    manager->UnregisterListener(first);
    manager->SetMasterVolume(0.5f);
    float volume = 0;
    manager->GetMasterGroup().getVolume(&volume);
    EXPECT_EQ(0.5f, volume);
    EXPECT_EQ(0.5f, manager->GetMasterVolume());
    // The group that ignores the master volume keeps its own volume at 1.
    manager->GetIgnoreVolumeGroup().getVolume(&volume);
    EXPECT_EQ(1.0f, volume);
}

TEST_F(AudioManagerTest, DeviceChangesSelectTheFirstDriver)
{
    AudioManager* manager = NewLoadedAudioManager();
    AudioKitTestControl::ChangeDevices(manager->GetKitSystem());
    // Recording starts after the device change, so the setDriver call found below was made during
    // FrameUpdate.
    AudioKitTestControl::StartRecordingCalls();
    manager->FrameUpdate();
    std::vector<std::string> calls = AudioKitTestControl::TakeRecordedCalls();
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "System::setDriver(0)"));
    LogRecorder log;
    AudioKitTestControl::FailCall("System::setDriver", AudioKit::kErrOutputInit);
    // When the driver cannot be selected, the callback logs the reason and hands the kit's error
    // back. The second argument is the callback type; type 3 below is not treated as a device
    // change and answers kOK.
    EXPECT_EQ(AudioKit::kErrOutputInit, AudioSystemCallback(manager->GetKitSystem(), 0, nullptr, nullptr));
    EXPECT_TRUE(Logged(log, "FMOD failed to initialize default device...(The output could not be started.)"));
    EXPECT_EQ(AudioKit::kOK, AudioSystemCallback(manager->GetKitSystem(), 3, nullptr, nullptr));
}

TEST_F(AudioManagerTest, SettingsThatNeedARestart)
{
    AudioManager* manager = NewLoadedAudioManager();
    // Differs from the 48000 the manager starts with, so reading it back proves that the change
    // took effect.
    manager->SetOutputSampleRate(44100);
    EXPECT_EQ(44100, manager->GetOutputSampleRate());
    LogRecorder log;
    manager->SetOutputSampleRate(1);
    EXPECT_TRUE(Logged(log, "1Hz is an invalid output samplerate for this platform"));
    // A size the kit accepts is read back through the manager. A length of 3 is refused, and the
    // message names both the length and the count.
    manager->SetDSPBufferSize(512, 4);
    int length = 0, count = 0;
    ASSERT_TRUE(manager->GetDSPBufferSize(&length, &count));
    EXPECT_EQ(512, length);
    EXPECT_EQ(4, count);
    manager->SetDSPBufferSize(3, 4);
    EXPECT_TRUE(Logged(log, "DSP ringbuffer of 3 samples (x 4) is invalid for this platform"));
}

TEST_F(AudioManagerTest, SoundCreationModesAndTheMpegRetry)
{
    AudioManager* manager = NewLoadedAudioManager();
    const std::string wav = AudioTestFolder() + "/created.wav", mp3 = AudioTestFolder() + "/created.mp3";
    // The sound files are made on the spot with the sox and lame command line tools, so both must
    // be installed for this test to pass.
    ASSERT_TRUE(RunAudioTool("sox -n -r 22050 -c 1 -b 16 " + wav + " synth 0.2 sine 440"));
    ASSERT_TRUE(RunAudioTool("lame --quiet " + wav + " " + mp3));
    AudioKit::CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.suggestedsoundtype = AudioKit::kSoundTypeMPEG;
    AudioKitTestControl::StartRecordingCalls();
    AudioKit::Sound sound = manager->CreateSoundWithInfo(mp3.c_str(), info, 0x4008002 | 0x10 | 0xC0, false);
    std::vector<std::string> calls = AudioKitTestControl::TakeRecordedCalls();
    ASSERT_FALSE(sound.IsNull());
    // The first attempt asks for sound type 24 and fails, and the second asks for 13 with the same
    // mode. The three flags given combine to 0x40080d2. The setMode call then leaves the loop bit
    // clear, as the check below confirms.
    const std::vector<std::string> expected = { "System::createSound(0x40080d2, 24)", "System::createSound(0x40080d2, 13)", "Sound::setMode(0x1)" };
    EXPECT_EQ(expected, calls);
    unsigned int mode = 0;
    sound.getMode(&mode);
    EXPECT_EQ(0u, mode & AudioKit::kModeLoopNormal);
    AudioKit::Channel channel = manager->StartSoundOnFreeChannel(sound, true);
    bool paused = false;
    EXPECT_EQ(AudioKit::kOK, channel.getPaused(&paused));
    EXPECT_TRUE(paused);
    // A missing file gives a null sound, and the reason is kept as the last error in both code and
    // text.
    AudioKit::Sound missing = manager->CreateSoundWithInfo("/nonexistent.wav", info, 0x40, false);
    EXPECT_TRUE(missing.IsNull());
    EXPECT_EQ(AudioKit::kErrFileNotFound, manager->GetLastErrorCode());
    EXPECT_EQ(AudioKit::ResultString(AudioKit::kErrFileNotFound), manager->GetLastErrorText());
}
TEST_F(AudioManagerTest, WithoutRigidBodiesVelocitiesFollowTheFrame)
{
    AudioManager* manager = NewLoadedAudioManager();
    // Neither object has more than a transform, so no rigid body is found on the child or on its
    // parent, and both resolve to mode 2. Destroying the root takes the child with it.
    Vorna::GameObject* root = NewGameObject("Root", { 4 });
    Vorna::GameObject* child = NewChild(root, "Child", { 4 });
    EXPECT_EQ(2, manager->ResolveVelocityUpdateMode(*root));
    EXPECT_EQ(2, manager->ResolveVelocityUpdateMode(*child));
    DestroyGameObjectHierarchy(root);
}

} // namespace
