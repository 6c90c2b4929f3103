/*
 * Checks script filters in the audio mix: where their units sit in a chain, on which thread they
 * run, and how they live through disabling, destruction and kit restarts. The fixture selects an
 * output that mixes on request, makes a manager, and creates objects whose scripts process blocks.
 * Tests play a constant clip, mix blocks on a separate thread and compare the output or read
 * counters the scripts keep in static fields. A queued source has to be started before its sound
 * shows up in a mix. Several tests mix without pause while the main thread destroys objects, so
 * shared flags there are atomic.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioEchoFilter.h"
#include "Runtime/Audio/AudioLowPassFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Threads/Thread.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"
#include "Tests/Runtime/Utilities/GuardedRun.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class AudioCustomFilterTest : public ScriptFrameTest
{
protected:
    void SetUp() override
    {
        // The script runtime comes up first. The output is chosen before the manager is made so
        // that its system mixes on request alone.
        ScriptFrameTest::SetUp();
        AudioKit::SetDefaultOutput(AudioKit::kOutputManual, nullptr);
        // Hooks left from an earlier test are reset before the audio ones are installed.
        GetAudioComponentHooks() = AudioComponentHooks();
        InstallAudioComponentHooks();
        m_Manager = NewLoadedAudioManager();
        // Tells the script which thread is the main one, so that it can count calls made on
        // others.
        CallStatic("HalvingFilter", "MarkMainThread");
    }
    // Objects go first because their sources play the clips, then the clips, then the manager, and
    // the script runtime last since the filters are scripts.
    void TearDown() override
    {
        for (Vorna::GameObject* gameObject : m_Objects)
            DestroyGameObjectHierarchy(gameObject);
        m_Objects.clear();
        for (AudioClip* clip : m_Clips)
            DestroySingleObject(clip);
        DestroyAudioManager();
        ScriptFrameTest::TearDown();
    }
    static void CallStatic(const char* className, const char* method)
    {
        // Looks for a method without parameters, as the last argument is 0. A failed assertion
        // leaves this helper but not the test that called it.
        MonoMethod* found = mono_class_get_method_from_name(ScriptTest::ScriptClass(className), method, 0);
        ASSERT_NE(nullptr, found);
        mono_runtime_invoke(found, nullptr, nullptr, nullptr);
    }
    static int StaticInt(const char* className, const char* field)
    {
        MonoClass* klass = ScriptTest::ScriptClass(className);
        MonoClassField* found = mono_class_get_field_from_name(klass, field);
        EXPECT_NE(nullptr, found) << field;
        int value = 0;
        if (found != nullptr)
            mono_field_static_get_value(mono_class_vtable(mono_domain_get(), klass), found, &value);
        return value;
    }
    // The object is destroyed by TearDown. A test that destroys it earlier has to clear m_Objects
    // as well.
    Vorna::GameObject* NewObject(std::initializer_list<int> classIDs)
    {
        Vorna::GameObject* gameObject = NewGameObject("Filtered", classIDs);
        m_Objects.push_back(gameObject);
        return gameObject;
    }
    // The script is set before the behaviour joins the object, which is when its filter methods
    // matter. Joining last also puts it after the components the object already has, and that
    // order decides its place in the chain.
    static MonoBehaviour* AddScript(Vorna::GameObject* gameObject, const char* className)
    {
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
        behaviour->SetScript(PPtr<MonoScript>(ScriptTest::Script(className)));
        behaviour->Reset();
        gameObject->AddComponentInternal(behaviour);
        return behaviour;
    }
    // A 2D mono clip of one constant value, playing.
    AudioSource* PlayConstant(Vorna::GameObject* gameObject, float value)
    {
        AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(ClassID(AudioClip), 0, kMemBaseObject, CreateAndRegister));
        m_Clips.push_back(clip);
        EXPECT_TRUE(clip->CreateUserSound("constant", 48000, 1, 48000, false, false));
        // One second of a single value, so blocks taken at different times can be compared sample
        // by sample.
        std::vector<float> samples(48000, value);
        clip->SetData(samples.data(), unsigned(samples.size()), 0);
        AudioSource* source = gameObject->QueryComponent<AudioSource>();
        source->SetAudioClip(clip);
        // Play queues the source; StartQueuedSources then starts it. A mix made in between would
        // not contain it.
        source->Play(0);
        m_Manager->StartQueuedSources();
        return source;
    }
    // Blocks of 512 frames mixed on a thread of their own, as the kit's mixer thread would.
    std::vector<float> MixOffMainThread(int blocks)
    {
        // Each block is 512 frames * 2 channels = 1024 floats, so block b is written from index b
        // * 1024.
        std::vector<float> out(size_t(blocks) * 512 * 2);
        AudioKit::System* system = m_Manager->GetKitSystem();
        std::thread mixer([&]() {
            for (int b = 0; b < blocks; b++)
                AudioKitTestControl::MixFloat(system, out.data() + size_t(b) * 1024, 512);
        });
        // Waiting for the thread makes the buffer complete and lets the caller read script
        // counters without a race.
        mixer.join();
        return out;
    }
    // Lists the group's units by identity from index 0 up, so that two chains can be compared for
    // content and order.
    static std::vector<uint64_t> Chain(AudioKit::ChannelGroup group)
    {
        std::vector<uint64_t> ids;
        int count = 0;
        group.getNumDSPs(&count);
        for (int i = 0; i < count; i++)
        {
            AudioKit::DSP unit;
            group.getDSP(i, &unit);
            ids.push_back(unit.GetId());
        }
        return ids;
    }

    AudioManager* m_Manager = nullptr;
    std::vector<Vorna::GameObject*> m_Objects;
    std::vector<AudioClip*> m_Clips;
};
} // namespace

TEST_F(AudioCustomFilterTest, AScriptFilterSitsBetweenTheEffectFiltersOfItsComponents)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82, 169 });
    MonoBehaviour* script = AddScript(gameObject, "HalvingFilter");
    AudioEchoFilter* echo = static_cast<AudioEchoFilter*>(Object::CreateObjectByClassID(ClassID(AudioEchoFilter), 0, kMemBaseObject, CreateAndRegister));
    echo->Reset();
    // Added after the script, so the script's unit has a filter component on either side of it.
    gameObject->AddComponentInternal(echo);
    AudioSource* source = PlayConstant(gameObject, 0.5f);
    void* scriptUnit = script->GetAudioFilterDSP();
    ASSERT_NE(nullptr, scriptUnit);
    // The chain must follow the order of the components: the low-pass filter made with the object,
    // then the script, then the echo.
    const std::vector<uint64_t> expected = { gameObject->QueryComponent<AudioLowPassFilter>()->GetExistingDSP().GetId(),
                                             static_cast<AudioKit::DSP*>(scriptUnit)->GetId(), echo->GetExistingDSP().GetId() };
    EXPECT_EQ(expected, Chain(source->GetWetGroup()));
}

TEST_F(AudioCustomFilterTest, AScriptFilterGetsStereoBlocksOffTheMainThreadAndHalvesThem)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82 });
    MonoBehaviour* script = AddScript(gameObject, "HalvingFilter");
    PlayConstant(gameObject, 0.5f);
    // Disabled first, to get the unfiltered output of the same source as a reference.
    script->SetEnabled(false);
    const std::vector<float> plain = MixOffMainThread(2);
    EXPECT_EQ(0, StaticInt("HalvingFilter", "calls")) << "a disabled filter is bypassed";
    script->SetEnabled(true);
    const std::vector<float> halved = MixOffMainThread(2);
    EXPECT_EQ(2, StaticInt("HalvingFilter", "calls"));
    EXPECT_EQ(2, StaticInt("HalvingFilter", "offMainThreadCalls"));
    EXPECT_EQ(2, StaticInt("HalvingFilter", "lastChannels"));
    // The script sees both channels interleaved: 512 frames * 2 = 1024 values a call, and one call
    // for each of the two blocks.
    EXPECT_EQ(1024, StaticInt("HalvingFilter", "lastLength"));
    // Half of silence is silence too, so the comparison below needs a signal that is clearly
    // there.
    ASSERT_GT(plain[600], 0.1f);
    // The step is odd, so the indices alternate between left and right samples.
    for (size_t i = 0; i < plain.size(); i += 97)
        EXPECT_NEAR(0.5f * plain[i], halved[i], 1e-6f) << i;
}

TEST_F(AudioCustomFilterTest, AThrowingFilterLogsOncePerBlockAndLeavesItsOutputUnwritten)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82 });
    AddScript(gameObject, "ThrowingFilter");
    PlayConstant(gameObject, 0.5f);
    LogRecorder log;
    const std::vector<float> out = MixOffMainThread(3);
    int exceptions = 0;
    for (const LogRecorder::Entry& entry : log.Entries())
        exceptions += entry.message.find("filter failed") != std::string::npos ? 1 : 0;
    // Three blocks give three errors: a throw does not switch the filter off for later blocks.
    EXPECT_EQ(3, exceptions);
    EXPECT_GT(out[600], 0.1f) << "the zeros the script wrote are not copied out";
}

TEST_F(AudioCustomFilterTest, WithEveryThreadSlotTakenTheInputPassesThroughWithOneLog)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82 });
    AddScript(gameObject, "HalvingFilter");
    PlayConstant(gameObject, 0.5f);
    std::mutex mutex;
    std::condition_variable changed;
    int attached = 0;
    bool release = false;
    std::vector<std::thread> holders;
    // Four attached threads use up the slots, so the mixer thread cannot attach and the script
    // cannot be called.
    for (int i = 0; i < 4; i++)
    {
        holders.emplace_back([&]() {
            AttachCurrentThreadToMono(mono_domain_get() ? mono_domain_get() : mono_get_root_domain());
            std::unique_lock<std::mutex> lock(mutex);
            attached++;
            changed.notify_all();
            // Each holder stays attached until the mix is over. Waiting gives the mutex back, so
            // the others can count themselves in.
            changed.wait(lock, [&]() { return release; });
            lock.unlock();
            DetachCurrentThreadFromMono();
        });
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Mixing starts once all four have passed their attach call; earlier, a slot could still
        // be free.
        changed.wait(lock, [&]() { return attached == 4; });
    }
    // Recording starts after the holders are in place, so the one entry expected for two blocks
    // comes from the mix.
    LogRecorder log;
    const std::vector<float> out = MixOffMainThread(2);
    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    changed.notify_all();
    for (std::thread& holder : holders)
        holder.join();
    EXPECT_EQ(0, StaticInt("HalvingFilter", "calls"));
    ASSERT_EQ(1u, log.Entries().size());
    // With the slots given back, a new mixer thread can attach and the script runs again. Its
    // output is half of what passed through untouched before.
    const std::vector<float> halved = MixOffMainThread(1);
    EXPECT_EQ(1, StaticInt("HalvingFilter", "calls"));
    EXPECT_NEAR(0.5f * out[600], halved[600], 1e-6f);
}

TEST_F(AudioCustomFilterTest, ASourceDestroyedMidMixAndAKitRestartLeaveSoundThatPlaysAgain)
{
    // Not put in m_Objects, since the test destroys it itself while blocks are being mixed.
    Vorna::GameObject* doomed = NewGameObject("Doomed", { 4, 82, 169 });
    AddScript(doomed, "HalvingFilter");
    AudioSource* source = PlayConstant(doomed, 0.5f);
    // Two one-shots add further voices to the source's own, and the destruction has to end those
    // as well.
    source->PlayOneShot(*m_Clips.back(), 0.5f);
    source->PlayOneShot(*m_Clips.back(), 0.25f);
    AudioKit::System* system = m_Manager->GetKitSystem();
    std::atomic<bool> mixing(true);
    std::atomic<int> blocks(0);
    std::thread mixer([&]() {
        std::vector<float> block(512 * 2);
        while (mixing.load())
        {
            AudioKitTestControl::MixFloat(system, block.data(), 512);
            blocks++;
        }
    });
    // Waits until blocks are really being mixed, so that the destruction falls into a running mix.
    while (blocks.load() < 3)
        std::this_thread::yield();
    DestroyGameObjectHierarchy(doomed);
    const int after = blocks.load();
    // Three more blocks after the destruction show that the mixer neither hangs nor still needs
    // the units that are gone.
    while (blocks.load() < after + 3)
        std::this_thread::yield();
    mixing = false;
    mixer.join();
    // Starts at -1 so that a call that writes nothing cannot pass for zero playing channels.
    int playing = -1;
    system->getChannelsPlaying(&playing);
    EXPECT_EQ(0, playing);

    // The two calls counted at the end are those of the final mix, without the ones the destroyed
    // object's filter made.
    CallStatic("HalvingFilter", "MarkMainThread");
    // A script clip: a kit restart makes its sound again and reads the script once more.
    Vorna::GameObject* kept = NewObject({ 4, 82, 169, 167 });
    AddScript(kept, "HalvingFilter");
    AudioClip* scripted = static_cast<AudioClip*>(Object::CreateObjectByClassID(ClassID(AudioClip), 0, kMemBaseObject, CreateAndRegister));
    m_Clips.push_back(scripted);
    // The script object is attached before the sound is made, because the samples are read from it
    // during creation.
    scripted->SetCachedScriptingObject(mono_object_new(mono_domain_get(), ScriptTest::ScriptClass("PCMClipStandIn")));
    ASSERT_TRUE(scripted->CreateUserSound("ramp", 48000, 1, 48000, false, false));
    AudioSource* survivor = kept->QueryComponent<AudioSource>();
    survivor->SetAudioClip(scripted);
    survivor->Play(0);
    // Changing the rate restarts the kit, which ends the playing channel. The source is therefore
    // played a second time below.
    m_Manager->SetOutputSampleRate(44100);
    ASSERT_EQ(44100, m_Manager->GetOutputSampleRate());
    survivor->Play(0);
    m_Manager->StartQueuedSources();
    const std::vector<float> out = MixOffMainThread(2);
    ASSERT_TRUE(bool(survivor->GetChannel()));
    // Index 1500 is frame 750, in the second block. The ramp has had time to rise there, whereas
    // its first samples could be close to zero.
    EXPECT_GT(out[1500], 0.001f);
    EXPECT_EQ(2, StaticInt("HalvingFilter", "calls")) << "the script filter runs again";
}

// A collection a script filter makes inside a block goes on while the main thread waits for that
// block to release the filter's unit.
TEST_F(AudioCustomFilterTest, ACollectionInAScriptFilterGoesOnWhileTheMainThreadWaitsForItsBlock)
{
    // If the collection and the waiting main thread blocked each other, neither would return and
    // no assertion would be reached, so the watchdog has to end the run.
    HangWatchdog watchdog("a collection in a script filter while the main thread waited to release the filter's unit", 300);
    Vorna::GameObject* doomed = NewGameObject("Doomed", { 4, 82 });
    AddScript(doomed, "CollectingFilter");
    PlayConstant(doomed, 0.5f);
    AudioKit::System* system = m_Manager->GetKitSystem();
    std::atomic<bool> mixing(true);
    std::thread mixer([&]() {
        std::vector<float> block(512 * 2);
        while (mixing.load())
            AudioKitTestControl::MixFloat(system, block.data(), 512);
    });
    CallStatic("CollectingFilter", "Arm");
    // State 2 shows the filter is inside its block, so the destruction below has to wait for it.
    while (StaticInt("CollectingFilter", "state") < 2)
        Thread::Sleep(0.001);
    DestroyGameObjectHierarchy(doomed);
    // State 3 is set by the end of that block. Seeing it right after the destruction proves that
    // the unit was not released under a running filter.
    EXPECT_EQ(3, StaticInt("CollectingFilter", "state")) << "the release waited for the block";
    mixing = false;
    mixer.join();
}

TEST_F(AudioCustomFilterTest, AScriptFilterOnAnInactiveObjectHasNoUnitUntilItIsActive)
{
    // Made inactive through the last argument, and added to m_Objects by hand because NewObject
    // has no such option.
    Vorna::GameObject* gameObject = NewGameObject("Inactive", { 4, 82 }, false);
    m_Objects.push_back(gameObject);
    MonoBehaviour* script = AddScript(gameObject, "HalvingFilter");
    // Even the call that may create a unit returns null while the object is inactive.
    EXPECT_EQ(nullptr, script->GetOrCreateAudioFilterDSP());
    gameObject->Activate();
    void* unit = script->GetAudioFilterDSP();
    ASSERT_NE(nullptr, unit);
    // Starts as the opposite of the expected answer, so a call that fails to write it is noticed.
    bool bypass = true;
    static_cast<AudioKit::DSP*>(unit)->getBypass(&bypass);
    EXPECT_FALSE(bypass) << "enabled and active";
    // Disabling keeps the unit and bypasses it, which lets the same pointer be asked again.
    script->SetEnabled(false);
    static_cast<AudioKit::DSP*>(unit)->getBypass(&bypass);
    EXPECT_TRUE(bypass);
}

TEST_F(AudioCustomFilterTest, WithoutAClipTheSourcePlaysItsScriptFilter)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82 });
    MonoBehaviour* script = AddScript(gameObject, "HalvingFilter");
    AudioSource* source = gameObject->QueryComponent<AudioSource>();
    source->Play(0);
    // With no clip to play, the source gets its channel from the script's unit.
    ASSERT_TRUE(bool(source->GetChannel()));
    void* unit = script->GetAudioFilterDSP();
    ASSERT_NE(nullptr, unit);
    EXPECT_EQ(*static_cast<AudioKit::DSP*>(unit), source->GetPlayedFilterUnit());
    // In the wet group's chain as well, the unit would process each block twice; the single call
    // counted below depends on this.
    EXPECT_TRUE(Chain(source->GetWetGroup()).empty()) << "the played unit is in no chain";
    m_Manager->StartQueuedSources();
    MixOffMainThread(1);
    EXPECT_EQ(1, StaticInt("HalvingFilter", "calls"));
    DestroyGameObjectHierarchy(gameObject);
    m_Objects.clear();
    int playing = -1;
    m_Manager->GetKitSystem()->getChannelsPlaying(&playing);
    EXPECT_EQ(0, playing);
}

TEST_F(AudioCustomFilterTest, TheListenersFiltersGetNewUnitsOnTheMasterGroupAfterAKitRestart)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 81, 169 });
    MonoBehaviour* script = AddScript(gameObject, "HalvingFilter");
    AudioLowPassFilter* lowPass = gameObject->QueryComponent<AudioLowPassFilter>();
    // The object has a low-pass filter and a script, and both sit on the master group rather than
    // on a source's group.
    ASSERT_EQ(2u, Chain(m_Manager->GetMasterGroup()).size());
    m_Manager->RestartAudioSystem();
    void* unit = script->GetAudioFilterDSP();
    ASSERT_NE(nullptr, unit);
    // Read after the restart, because the units from before it are gone. The order of the
    // components must be kept.
    const std::vector<uint64_t> expected = { lowPass->GetExistingDSP().GetId(), static_cast<AudioKit::DSP*>(unit)->GetId() };
    EXPECT_EQ(expected, Chain(m_Manager->GetMasterGroup()));
    bool bypass = true;
    static_cast<AudioKit::DSP*>(unit)->getBypass(&bypass);
    EXPECT_FALSE(bypass);
    LogRecorder log;
    // The kit goes first here, taking its units with it. The components destroyed next must notice
    // that and not release them, which would show up as logged errors.
    m_Manager->ShutdownAudioSystem();
    DestroyGameObjectHierarchy(gameObject);
    m_Objects.clear();
    EXPECT_TRUE(log.Entries().empty()) << "a unit the shutdown destroyed is not released again";
}

TEST_F(AudioCustomFilterTest, TheKitsMixerThreadHoldsOneScriptSlotUntilTheKitStops)
{
    // Replaces the manual output with one whose mixer thread the kit runs itself, so this test
    // mixes nothing by hand. It has to be set before the new manager is made.
    AudioKit::SetDefaultOutput(AudioKit::kOutputNoSound, nullptr);
    m_Manager = NewLoadedAudioManager();
    Vorna::GameObject* gameObject = NewObject({ 4, 82 });
    AddScript(gameObject, "HalvingFilter");
    PlayConstant(gameObject, 0.5f);
    // The kit mixes in its own time, so the count is polled, for at most 500 * 10 ms = 5 seconds.
    for (int wait = 0; wait < 500 && StaticInt("HalvingFilter", "offMainThreadCalls") < 3; wait++)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(StaticInt("HalvingFilter", "offMainThreadCalls"), 3);
    // Counts the slots other threads can take at once.
    auto freeSlots = []() {
        std::mutex mutex;
        std::condition_variable changed;
        int tried = 0, attached = 0;
        bool release = false;
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; i++)
        {
            threads.emplace_back([&]() {
                // A null result means no slot was free. Such a thread still counts as having
                // tried, or the wait for four would never end.
                const bool got = AttachCurrentThreadToMono(mono_get_root_domain()) != nullptr;
                std::unique_lock<std::mutex> lock(mutex);
                tried++;
                attached += got ? 1 : 0;
                changed.notify_all();
                changed.wait(lock, [&]() { return release; });
                lock.unlock();
                if (got)
                    DetachCurrentThreadFromMono();
            });
        }
        std::unique_lock<std::mutex> lock(mutex);
        // No thread detaches before all four have tried; a slot given back early could be taken by
        // a second thread and counted twice.
        changed.wait(lock, [&]() { return tried == 4; });
        release = true;
        changed.notify_all();
        lock.unlock();
        for (std::thread& thread : threads)
            thread.join();
        return attached;
    };
    // Of four slots the kit's mixer thread keeps one, even between blocks, instead of attaching
    // and detaching for each. Stopping the kit ends that thread and gives the slot back, so four
    // are free below.
    EXPECT_EQ(3, freeSlots());
    m_Manager->ShutdownAudioSystem();
    EXPECT_EQ(4, freeSlots());
    // The default output is a setting of the kit and outlives this manager, so the manual one is
    // put back.
    AudioKit::SetDefaultOutput(AudioKit::kOutputManual, nullptr);
}
