/*
 * Checks that the audio filter components pass their settings to kit DSP units, and that sources
 * and the listener put those units on the right channel group. Objects are built from lists of
 * class IDs, and the order of a list is the component order that the chain tests compare with.
 * Settings are read back from the unit as well as from the component, which shows that a setter
 * reached the kit. Chains are compared by unit ID, so a unit that moves to another group can be
 * followed. Objects, clips and manager come down in that order after each test.
 */
#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioChorusFilter.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioEchoFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioLowPassFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbFilter.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class AudioFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hooks are set back to a default value before they are installed, so that nothing an
        // earlier test put there survives. They must be in place before the manager loads and
        // before any component is made.
        InitializeAudioTestEngine();
        AudioKitTestControl::Reset();
        GetAudioComponentHooks() = AudioComponentHooks();
        InstallAudioComponentHooks();
        m_Manager = NewLoadedAudioManager();
    }
    void TearDown() override
    {
        // Sources hold clips, and filters hold units of the kit that the manager runs, so the
        // users go first and the manager last.
        for (Vorna::GameObject* gameObject : m_Objects)
            DestroyGameObjectHierarchy(gameObject);
        for (AudioClip* clip : m_Clips)
            DestroySingleObject(clip);
        DestroyAudioManager();
        AudioKitTestControl::Reset();
    }
    // The list must contain 4, the transform, because the position is set through it. The name
    // "Filtered" matters too: the test of playing without a clip expects it in the logged message.
    Vorna::GameObject* NewObject(std::initializer_list<int> classIDs, const Vector3f& position = Vector3f(0, 0, 0))
    {
        Vorna::GameObject* gameObject = NewGameObject("Filtered", classIDs);
        TransformOf(gameObject)->SetPosition(position);
        m_Objects.push_back(gameObject);
        return gameObject;
    }
    AudioClip* NewClip(bool threeD)
    {
        AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(ClassID(AudioClip), 0, kMemBaseObject, CreateAndRegister));
        // Stored before the sound is created, so that TearDown destroys the clip even when the
        // expectation below fails.
        m_Clips.push_back(clip);
        EXPECT_TRUE(clip->CreateUserSound("tone", 48000, 1, 48000, threeD, false));
        return clip;
    }
    static float Parameter(AudioKit::DSP unit, int index)
    {
        // An unlikely start value, so that a call that writes nothing cannot pass for a real
        // parameter. The index is streamed into the failure message because callers loop over
        // indices.
        float value = -12345.0f;
        EXPECT_EQ(AudioKit::kOK, unit.getParameter(index, &value)) << index;
        return value;
    }
    // Lists the IDs of a group's units in index order. The count starts at 0, so a group call that
    // writes nothing gives an empty list. Tests that expect an empty chain therefore rely on the
    // other checks to show that the group exists.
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
    template<class T>
    static T* Nth(Vorna::GameObject* gameObject, int classID, int n)
    {
        for (int i = 0; i < gameObject->GetComponentCount(); i++)
        {
            // The && keeps n from counting down on components of another class. For { 4, 82, 82,
            // 169 } with class 82 and n = 1, index 1 lowers n to 0 and index 2 is returned. Too
            // few matches end in null.
            if (gameObject->GetComponentClassIDAtIndex(i) == classID && n-- == 0)
                return static_cast<T*>(gameObject->GetComponentAtIndex(i));
        }
        return nullptr;
    }

    AudioManager* m_Manager = nullptr;
    // Destroyed in TearDown through these raw pointers, so a test must not destroy an object made
    // by NewObject itself.
    std::vector<Vorna::GameObject*> m_Objects;
    std::vector<AudioClip*> m_Clips;
};
} // namespace

TEST_F(AudioFilterTest, ANewChorusPushesItsDefaults)
{
    AudioChorusFilter* chorus = NewObject({ 4, 166 })->QueryComponent<AudioChorusFilter>();
    AudioKit::DSP unit = chorus->GetExistingDSP();
    ASSERT_TRUE(bool(unit));
    // The position in the array is the kit's parameter index, so the order here must follow the
    // unit's and not the component's fields.
    const float expected[] = { 0.5f, 0.5f, 0.5f, 0.5f, 40.0f, 0.8f, 0.03f, 0.0f };
    for (int i = 0; i < 8; i++)
        EXPECT_FLOAT_EQ(expected[i], Parameter(unit, i)) << i;
    // Starts as the opposite of what is expected, so a getBypass that writes nothing fails the
    // check.
    bool bypass = true;
    unit.getBypass(&bypass);
    EXPECT_FALSE(bypass);
    // Disabling switches the existing unit to bypass. The handle taken earlier stays valid, and
    // the test reads the flag through it.
    chorus->SetEnabled(false);
    unit.getBypass(&bypass);
    EXPECT_TRUE(bypass);
}

TEST_F(AudioFilterTest, EchoDelaysAreClampedOnLoadAndTruncatedFromScripts)
{
    AudioEchoFilter* echo = NewObject({ 4, 168 })->QueryComponent<AudioEchoFilter>();
    AudioKit::DSP unit = echo->GetExistingDSP();
    ASSERT_TRUE(bool(unit));
    // SetDelay takes the raw number and CheckConsistency brings it into 10 to 5000. The value
    // 0x80000000 ends at 10 and not at 5000, so it is compared as a signed number, where it is
    // negative.
    const struct
    {
        unsigned int loaded;
        unsigned int kept;
    } loads[] = { { 3, 10 }, { 100000, 5000 }, { 0x80000000u, 10 }, { 700, 700 } };
    for (const auto& load : loads)
    {
        echo->SetDelay(load.loaded);
        echo->CheckConsistency();
        EXPECT_EQ(load.kept, echo->GetDelay()) << load.loaded;
    }
    // Written straight to the unit, behind the component's back. It is still 0.75 at the end,
    // which shows that the script setter pushes the delay alone and not the whole set of
    // parameters.
    unit.setParameter(2, 0.75f);
    // The script path cuts off the fraction and saturates at the ends of unsigned int, but does
    // not apply the 10 to 5000 range: -5 is stored as 0. The largest value reaches the unit as
    // 4294967296, the nearest float to 4294967295.
    const struct
    {
        float script;
        unsigned int stored;
    } scripts[] = { { 250.7f, 250 }, { 499.9f, 499 }, { -5.0f, 0 }, { 1e12f, 4294967295u } };
    for (const auto& script : scripts)
    {
        echo->SetDelayFromScript(script.script);
        EXPECT_EQ(script.stored, echo->GetDelay()) << script.script;
        EXPECT_EQ(float(script.stored), Parameter(unit, 0));
    }
    EXPECT_EQ(0.75f, Parameter(unit, 2));
}

TEST_F(AudioFilterTest, AReverbPresetOverwritesTheScriptsValuesAtEveryUpdate)
{
    AudioReverbFilter* reverb = NewObject({ 4, 164 })->QueryComponent<AudioReverbFilter>();
    AudioKit::DSP unit = reverb->GetExistingDSP();
    ASSERT_TRUE(bool(unit));
    // No preset has been chosen yet, so the script's value holds in the component and in the
    // unit's parameter 1.
    reverb->SetRoom(-500.0f);
    EXPECT_EQ(-500.0f, reverb->GetRoom());
    EXPECT_EQ(-500.0f, Parameter(unit, 1));
    reverb->SetReflectionsDelay(0.05f);
    reverb->SetReverbPreset(1);
    EXPECT_EQ(-1000.0f, reverb->GetRoom());
    EXPECT_EQ(-100.0f, reverb->GetRoomHF());
    EXPECT_EQ(-1000.0f, Parameter(unit, 1));
    EXPECT_EQ(-100.0f, Parameter(unit, 2));
    // With preset 1 active the setter has no lasting effect: the update it triggers writes the
    // preset's -1000 over the -500 before the getter runs.
    reverb->SetRoom(-500.0f);
    EXPECT_EQ(-1000.0f, reverb->GetRoom());
    // The delay set by script before the first preset still reads 0.05 here, so going through two
    // presets does not lose it.
    reverb->SetReverbPreset(16);
    EXPECT_EQ(0.05f, reverb->GetReflectionsDelay());
    EXPECT_FLOAT_EQ(0.088f, Parameter(unit, 8));
    EXPECT_FLOAT_EQ(0.05f, Parameter(unit, 6));
}

TEST_F(AudioFilterTest, TheReverbRoomRolloffDefaultLeavesItsRangeAtTheFirstCheck)
{
    AudioReverbFilter* reverb = NewObject({ 4, 164 })->QueryComponent<AudioReverbFilter>();
    // Creation and Reset leave the default 10 as it is, since neither runs the check.
    // CheckConsistency then moves it to 0, so the value read depends on whether a check has run
    // since the last Reset.
    EXPECT_EQ(10.0f, reverb->GetRoomRolloff());
    reverb->CheckConsistency();
    EXPECT_EQ(0.0f, reverb->GetRoomRolloff());
    reverb->Reset();
    EXPECT_EQ(10.0f, reverb->GetRoomRolloff());
}

TEST_F(AudioFilterTest, AnEmptyLowPassCurveGetsTheKeyOfItsCutoff)
{
    AudioLowPassFilter* lowPass = NewObject({ 4, 169 })->QueryComponent<AudioLowPassFilter>();
    lowPass->Reset();
    ASSERT_EQ(1, lowPass->GetCustomLowpassLevelCurve().GetKeyCount());
    // The key's value is 1 minus cutoff / 22000. The default cutoff 5000 gives about 0.773, and
    // the 11000 set below gives 0.5.
    EXPECT_FLOAT_EQ(1.0f - 5000.0f / 22000.0f, lowPass->GetCustomLowpassLevelCurve().GetKey(0).value);
    // An empty range clears the curve. The cutoff has to be set before the check, because the
    // check derives the single new key, at time 0, from the cutoff it finds.
    lowPass->GetCustomLowpassLevelCurve().Assign(NULL, NULL);
    lowPass->SetCutoffFrequency(11000.0f);
    lowPass->CheckConsistency();
    ASSERT_EQ(1, lowPass->GetCustomLowpassLevelCurve().GetKeyCount());
    EXPECT_EQ(0.0f, lowPass->GetCustomLowpassLevelCurve().GetKey(0).time);
    EXPECT_EQ(0.5f, lowPass->GetCustomLowpassLevelCurve().GetKey(0).value);
}

TEST_F(AudioFilterTest, TheSourceDrivesTheLowPassCutoffByDistance)
{
    // The listener stays at the origin, so the source's x coordinate is its distance.
    NewObject({ 4, 81 });
    Vorna::GameObject* gameObject = NewObject({ 4, 82, 169 }, Vector3f(50, 0, 0));
    AudioSource* source = gameObject->QueryComponent<AudioSource>();
    AudioLowPassFilter* lowPass = gameObject->QueryComponent<AudioLowPassFilter>();
    source->SetMaxDistance(100.0f);
    source->SetAudioClip(NewClip(true));
    source->Play(0);
    // Starts the queued source by hand, without a whole frame update.
    m_Manager->StartQueuedSources();
    ASSERT_TRUE(bool(source->GetChannel()));
    lowPass->SetCutoffFrequency(7000.0f);
    source->UpdateChannels();
    EXPECT_EQ(7000.0f, lowPass->GetCutoffFrequency()) << "one key leaves the cutoff alone";
    // Distance 50 of 100 is time 0.5, where this curve gives 0.5. The cutoff runs from 22000 at
    // value 0 down to 10 at value 1, so it becomes 22000 - 0.5 * 21990 = 11005.
    AnimationCurve::Keyframe keys[2] = { AnimationCurve::Keyframe(0.0f, 0.0f), AnimationCurve::Keyframe(1.0f, 1.0f) };
    lowPass->GetCustomLowpassLevelCurve().Assign(keys, keys + 2);
    source->UpdateChannels();
    EXPECT_NEAR(11005.0f, lowPass->GetCutoffFrequency(), 0.01f);
    EXPECT_NEAR(11005.0f, Parameter(lowPass->GetExistingDSP(), 0), 0.01f);
    // Distance 150 is past the maximum of 100, so the curve is read at its end, value 1, and the
    // cutoff is 10.
    TransformOf(gameObject)->SetPosition(Vector3f(150, 0, 0));
    source->UpdateChannels();
    EXPECT_NEAR(10.0f, lowPass->GetCutoffFrequency(), 0.01f);
}

TEST_F(AudioFilterTest, ASourcesFiltersActInComponentOrderOnItsWetGroup)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82, 169, 168 });
    AudioSource* source = gameObject->QueryComponent<AudioSource>();
    source->SetAudioClip(NewClip(false));
    source->Play(0);
    const std::vector<uint64_t> expected = { gameObject->QueryComponent<AudioLowPassFilter>()->GetExistingDSP().GetId(),
                                             gameObject->QueryComponent<AudioEchoFilter>()->GetExistingDSP().GetId() };
    EXPECT_EQ(expected, Chain(source->GetWetGroup()));
    EXPECT_TRUE(Chain(source->GetDryGroup()).empty());
    // Bypassing moves the channel to the dry group, which has no units. The filters stay on the
    // wet group, so they are still in order when bypass ends.
    source->SetBypassEffects(true);
    AudioKit::ChannelGroup group;
    source->GetChannel().getChannelGroup(&group);
    EXPECT_EQ(source->GetDryGroup(), group);
    EXPECT_EQ(expected, Chain(source->GetWetGroup()));
}

// Both sources sit on one object and share its low-pass component. Its one unit can be in a single
// chain at a time, so the second Play takes it from the first source's wet group.
TEST_F(AudioFilterTest, OfTwoSourcesTheLastToPlayHoldsTheFilters)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82, 82, 169 });
    AudioSource* first = Nth<AudioSource>(gameObject, 82, 0);
    AudioSource* second = Nth<AudioSource>(gameObject, 82, 1);
    AudioClip* clip = NewClip(false);
    first->SetAudioClip(clip);
    second->SetAudioClip(clip);
    first->Play(0);
    EXPECT_EQ(1u, Chain(first->GetWetGroup()).size());
    second->Play(0);
    EXPECT_TRUE(Chain(first->GetWetGroup()).empty());
    EXPECT_EQ(1u, Chain(second->GetWetGroup()).size());
}

TEST_F(AudioFilterTest, StoppingASourceTakesTheFiltersOffTheListenersChain)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 81, 82, 169 });
    AudioListener* listener = gameObject->QueryComponent<AudioListener>();
    AudioSource* source = gameObject->QueryComponent<AudioSource>();
    const uint64_t unit = gameObject->QueryComponent<AudioLowPassFilter>()->GetExistingDSP().GetId();
    listener->AttachFilters();
    EXPECT_EQ(std::vector<uint64_t>{ unit }, Chain(m_Manager->GetMasterGroup()));
    // The source has not played, yet Stop still detaches the units of the object's filters,
    // including one that the listener had put on the master group. Another AttachFilters call puts
    // it back.
    source->Stop();
    EXPECT_TRUE(Chain(m_Manager->GetMasterGroup()).empty());
    listener->AttachFilters();
    EXPECT_EQ(std::vector<uint64_t>{ unit }, Chain(m_Manager->GetMasterGroup()));
}

TEST_F(AudioFilterTest, WithoutAClipOnlyAScriptFilterCanPlay)
{
    AudioSource* plain = NewObject({ 4, 82 })->QueryComponent<AudioSource>();
    AudioSource* filtered = NewObject({ 4, 82, 168 })->QueryComponent<AudioSource>();
    // Created after both objects, so it holds just what the two Play calls log. A source without
    // filters gives up silently; one with a built-in filter logs a single message naming its
    // object.
    LogRecorder log;
    plain->Play(0);
    EXPECT_FALSE(bool(plain->GetChannel()));
    EXPECT_TRUE(log.Entries().empty());
    filtered->Play(0);
    EXPECT_FALSE(bool(filtered->GetChannel()));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ("Only custom filters can be played. Please add a custom filter or an audioclip to the audiosource (Filtered).", log.Entries()[0].message);
}

TEST_F(AudioFilterTest, AKitRestartReleasesTheUnitsAndTheNextPlayMakesNewOnes)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82, 169 });
    AudioSource* source = gameObject->QueryComponent<AudioSource>();
    AudioLowPassFilter* lowPass = gameObject->QueryComponent<AudioLowPassFilter>();
    lowPass->SetCutoffFrequency(3000.0f);
    source->SetAudioClip(NewClip(false));
    source->Play(0);
    // The restart releases the low-pass unit, so the handle is fetched after the second Play. The
    // cutoff 3000 lives in the component and is pushed to the new unit.
    m_Manager->RestartAudioSystem();
    source->Play(0);
    AudioKit::DSP unit = lowPass->GetExistingDSP();
    ASSERT_TRUE(bool(unit));
    EXPECT_EQ(std::vector<uint64_t>{ unit.GetId() }, Chain(source->GetWetGroup()));
    EXPECT_EQ(3000.0f, Parameter(unit, 0));
}

TEST_F(AudioFilterTest, AFilterAddedWhileTheSourcePlaysJoinsItsChainAtOnce)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 82 });
    AudioSource* source = gameObject->QueryComponent<AudioSource>();
    source->SetAudioClip(NewClip(false));
    source->Play(0);
    EXPECT_TRUE(Chain(source->GetWetGroup()).empty());
    // Made by hand because NewObject adds components before the source can play. Reset gives it
    // its defaults before it joins the object, and adding it is enough to put its unit on the wet
    // group without another Play.
    AudioEchoFilter* echo = static_cast<AudioEchoFilter*>(Object::CreateObjectByClassID(ClassID(AudioEchoFilter), 0, kMemBaseObject, CreateAndRegister));
    echo->Reset();
    gameObject->AddComponentInternal(echo);
    EXPECT_EQ(std::vector<uint64_t>{ echo->GetExistingDSP().GetId() }, Chain(source->GetWetGroup()));
}

TEST_F(AudioFilterTest, ADisabledListenerStillGathersItsFiltersWhenAComponentIsAdded)
{
    Vorna::GameObject* gameObject = NewObject({ 4, 81, 169 });
    AudioListener* listener = gameObject->QueryComponent<AudioListener>();
    AudioKit::DSP lowPass = gameObject->QueryComponent<AudioLowPassFilter>()->GetExistingDSP();
    listener->SetEnabled(false);
    // Taking the unit off by hand empties the chain, so whatever is found later was put there by
    // adding the chorus. Both units return, in component order, although the listener is disabled.
    lowPass.remove();
    EXPECT_TRUE(Chain(m_Manager->GetMasterGroup()).empty());
    AudioChorusFilter* chorus = static_cast<AudioChorusFilter*>(Object::CreateObjectByClassID(ClassID(AudioChorusFilter), 0, kMemBaseObject, CreateAndRegister));
    chorus->Reset();
    gameObject->AddComponentInternal(chorus);
    const std::vector<uint64_t> expected = { lowPass.GetId(), chorus->GetExistingDSP().GetId() };
    EXPECT_EQ(expected, Chain(m_Manager->GetMasterGroup()));
}
