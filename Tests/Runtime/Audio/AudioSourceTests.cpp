/*
 * Tests the audio source and listener together with the manager that drives them, down to the
 * samples the kit mixes. The usual path is Play, which prepares a paused channel and queues the
 * source, then FrameUpdate, which starts it and lists it as playing, then Mix, which pulls stereo
 * samples from the kit. Positions and velocities are pushed either by FrameUpdate or by
 * FixedStepUpdate, depending on the component's velocity mode. Except where a test registers a
 * time manager, the displacement between two pushes is itself the velocity.
 */
#include <math.h>
#include <string.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class AudioSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeAudioTestEngine();
        AudioKitTestControl::Reset();
        GetAudioComponentHooks() = AudioComponentHooks();
        InstallAudioComponentHooks();
        m_Manager = NewLoadedAudioManager();
    }
    void TearDown() override
    {
        // Sources go before the clips they may still play, and the manager goes after both. The
        // rigid body function is global, so it is cleared to keep one test's velocity out of the
        // next.
        for (Vorna::GameObject* gameObject : m_Objects)
            DestroyGameObjectHierarchy(gameObject);
        for (AudioClip* clip : m_Clips)
            DestroySingleObject(clip);
        DestroyAudioManager();
        SetAudioRigidbodyVelocityFunction(NULL);
        AudioKitTestControl::Reset();
    }
    Vorna::GameObject* NewObject(const char* name, int classID, const Vector3f& position)
    {
        Vorna::GameObject* gameObject = NewGameObject(name, { 4, classID });
        // The components already exist when the position is set, so a listener has registered at
        // the old place; a test that needs it measured from here has to register it again.
        TransformOf(gameObject)->SetPosition(position);
        m_Objects.push_back(gameObject);
        return gameObject;
    }
    AudioSource* NewSource(const Vector3f& position = Vector3f(0, 0, 0))
    {
        return NewObject("Source", 82, position)->QueryComponent<AudioSource>();
    }
    AudioListener* NewListener(const Vector3f& position = Vector3f(0, 0, 0))
    {
        return NewObject("Listener", 81, position)->QueryComponent<AudioListener>();
    }
    // A script clip of the given samples (mono).
    AudioClip* NewClip(const std::vector<float>& samples, int frequency, bool threeD)
    {
        AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(ClassID(AudioClip), 0, kMemBaseObject, CreateAndRegister));
        m_Clips.push_back(clip);
        EXPECT_TRUE(clip->CreateUserSound("tone", int(samples.size()), 1, frequency, threeD, false));
        clip->SetData(samples.data(), unsigned(samples.size()), 0);
        return clip;
    }
    std::vector<float> Mix(unsigned frames)
    {
        // Two floats per frame, the two sides interleaved. The kit is pulled in blocks of at most
        // 1024 frames: 1500 frames would be one block of 1024 and one of 476.
        std::vector<float> out(size_t(frames) * 2);
        for (unsigned done = 0; done < frames; done += 1024)
            AudioKitTestControl::MixFloat(m_Manager->GetKitSystem(), out.data() + size_t(done) * 2, std::min(1024u, frames - done));
        return out;
    }
    static bool Logged(LogRecorder& log, const std::string& message)
    {
        for (const LogRecorder::Entry& entry : log.Entries())
        {
            if (entry.message.find(message) != std::string::npos)
                return true;
        }
        return false;
    }

    AudioManager* m_Manager = nullptr;
    std::vector<Vorna::GameObject*> m_Objects;
    std::vector<AudioClip*> m_Clips;
};

std::vector<float> Sine(int frames, float frequency, int rate, float amplitude)
{
    std::vector<float> samples(frames);
    // Sample 0 is exactly 0, which the mixing test relies on when it looks for the onset. At 1000
    // Hz and a rate of 48000 one period is 48 samples.
    for (int i = 0; i < frames; ++i)
        samples[i] = amplitude * sinf(2.0f * float(M_PI) * frequency * float(i) / float(rate));
    return samples;
}

// One row of the rolloff table: the source's settings, a distance and the gain expected there.
struct RolloffCase
{
    int mode;
    float minDistance;
    float maxDistance;
    float distance;
    float gain;
};
} // namespace

TEST_F(AudioSourceTest, RolloffModels)
{
    AudioSource* source = NewSource();
    // Mode 0 gives min / distance, so 1 / 4 is 0.25, with 1 inside the min and 0 when the min is
    // 0. Mode 1 falls linearly, (11 - 6) / (11 - 1) being 0.5, and stays at 1 when min and max are
    // equal. Mode 2 reads the custom curve at distance / max, here 5 / 10, and gives 1 when the
    // max is 0. Mode 3 and the unknown mode 7 do not fade, even beyond the max.
    const RolloffCase cases[] = {
        { 0, 1, 500, 4, 0.25f },  { 0, 1, 500, 0.5f, 1 }, { 0, 0, 500, 3, 0 },    { 0, 0, 500, 0, 0 },
        { 1, 1, 11, 6, 0.5f },    { 1, 1, 11, 20, 0 },    { 1, 1, 11, 0, 1 },     { 1, 3, 3, 100, 1 },
        { 2, 0, 0, 7, 1 },        { 2, 1, 10, 5, 0.5f },  { 2, 1, 10, 30, 0 },    { 3, 1, 500, 1000, 1 },
        { 7, 1, 500, 1000, 1 },
    };
    for (const RolloffCase& c : cases)
    {
        source->SetRolloffMode(c.mode);
        // The min goes first because SetMaxDistance raises a max that lies below the current min:
        // coming from the row with 3 and 3, setting the max to 0 first would leave it at 3.
        source->SetMinDistance(c.minDistance);
        source->SetMaxDistance(c.maxDistance);
        if (c.maxDistance < c.minDistance)
            source->SetMinDistance(c.minDistance);
        EXPECT_NEAR(c.gain, source->CalculateRolloff(c.distance), 1e-5) << c.mode << " " << c.distance;
    }
    // The kit's callback: a channel without a source is silent.
    EXPECT_EQ(0.0f, RolloffCallback(AudioKit::Channel(), 4.0f));
}

TEST_F(AudioSourceTest, LogarithmicRolloffStretchesOnlyBeyondMinDistance)
{
    // The rolloff scale is a saved setting (the second float of the manager's form).
    dynamic_array<UInt8> bytes;
    SerializeObjectToBytes(*m_Manager, bytes);
    ASSERT_GE(bytes.size(), 8u);
    const float scale = 2.0f;
    // Byte 4 is where the second float starts. The form is read back whole, and the getter checked
    // below shows if the field order has moved.
    memcpy(bytes.data() + 4, &scale, 4);
    DeserializeObjectFromBytes(*m_Manager, bytes);
    ASSERT_EQ(2.0f, m_Manager->GetRolloffScale());
    AudioSource* source = NewSource();
    // With a min of 1 and a scale of 2 the gain is 1 / (1 + 2 * (3 - 1)) = 0.2; inside the min the
    // scale plays no part.
    EXPECT_NEAR(0.2f, source->CalculateRolloff(3.0f), 1e-6);
    EXPECT_EQ(1.0f, source->CalculateRolloff(0.5f));
    // Linear rolloff ignores the scale.
    source->SetRolloffMode(1);
    source->SetMaxDistance(11.0f);
    EXPECT_NEAR(0.5f, source->CalculateRolloff(6.0f), 1e-6);
}

TEST_F(AudioSourceTest, ListenerVelocityIsTheDisplacementSinceTheLastPush)
{
    AudioListener* listener = NewListener(Vector3f(1, 2, 3));
    ASSERT_TRUE(listener->IsAddedToManager());
    // Registration measures from where the listener is at that moment.
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    EXPECT_EQ(Vector3f(1, 2, 3), listener->GetLastPosition());
    EXPECT_EQ(listener, m_Manager->GetActiveListener());
    TransformOf(listener->GetGameObject())->SetPosition(Vector3f(2, 2, 3));
    // No time manager here: the inverse delta is 1, as in a frame of delta 0.
    m_Manager->FrameUpdate();
    // With no rigid body above the listener the update settles on mode 2, per frame; mode 1 is the
    // fixed step.
    EXPECT_EQ(2, listener->GetVelocityUpdateMode());
    AudioKit::Vector position, velocity, forward, up;
    m_Manager->GetKitSystem()->get3DListenerAttributes(0, &position, &velocity, &forward, &up);
    EXPECT_FLOAT_EQ(2.0f, position.x);
    EXPECT_FLOAT_EQ(1.0f, velocity.x);
    EXPECT_FLOAT_EQ(1.0f, forward.z);
    EXPECT_FLOAT_EQ(1.0f, up.y);
    EXPECT_EQ(Vector3f(2, 2, 3), listener->GetLastPosition());
    // The fixed step does not push in the per-frame mode; an unknown mode never pushes.
    TransformOf(listener->GetGameObject())->SetPosition(Vector3f(5, 2, 3));
    m_Manager->FixedStepUpdate();
    EXPECT_EQ(Vector3f(2, 2, 3), listener->GetLastPosition());
    listener->SetVelocityUpdateMode(3);
    m_Manager->FrameUpdate();
    m_Manager->FixedStepUpdate();
    EXPECT_EQ(Vector3f(2, 2, 3), listener->GetLastPosition());
    listener->SetEnabled(false);
    EXPECT_EQ(nullptr, m_Manager->GetActiveListener());
}

TEST_F(AudioSourceTest, NormalizeSafeGivesZeroForTinyVectors)
{
    // A vector this short counts as zero, so that there is no division by a length near 0.
    EXPECT_EQ(Vector3f(0, 0, 0), NormalizeSafe(Vector3f(0, 0.000001f, 0)));
    EXPECT_EQ(Vector3f(0, 0, 0), NormalizeSafe(Vector3f(0, 0, 0)));
    EXPECT_EQ(Vector3f(0, 1, 0), NormalizeSafe(Vector3f(0, 3, 0)));
}

TEST_F(AudioSourceTest, ThreeDSourceFourUnitsAheadPlaysAtAQuarter)
{
    NewListener();
    const int rate = 48000;
    AudioClip* clip = NewClip(Sine(4800, 1000.0f, rate, 0.5f), rate, true);
    AudioSource* source = NewSource(Vector3f(0, 0, 4));
    source->SetAudioClip(clip);
    source->SetVolume(0.5f);
    source->Play(0);
    EXPECT_TRUE(source->IsPlaying());
    // The source already counts as playing while it waits in the queue; the frame update then
    // moves it to the list of playing sources.
    EXPECT_EQ(1u, m_Manager->GetQueuedSources().size());
    m_Manager->FrameUpdate();
    EXPECT_EQ(1u, m_Manager->GetSources().size());
    std::vector<float> out = Mix(2048);
    size_t onset = 0;
    // Skips the silent frames ahead of the sound. If all is silent, onset ends at 2048 and the
    // assertion below stops the test before it is used.
    while (onset < 2048 && out[onset * 2] == 0.0f && out[onset * 2 + 1] == 0.0f)
        ++onset;
    ASSERT_LT(onset, 100u);
    // The sine's first sample is 0: the onset is the second.
    const std::vector<float> model = Sine(2048, 1000.0f, rate, 0.5f * 0.5f * 0.25f * 0.70710678f);
    const size_t start = onset - 1;
    for (size_t i = 0; i + start < 2048; ++i)
    {
        ASSERT_NEAR(model[i], out[(i + start) * 2], 2.0 / 32768.0) << i;
        ASSERT_NEAR(model[i], out[(i + start) * 2 + 1], 2.0 / 32768.0) << i;
    }
    // Stopping unregisters and silences.
    source->Stop();
    EXPECT_TRUE(m_Manager->GetSources().empty());
    EXPECT_FALSE(source->IsPlaying());
    out = Mix(1024);
    EXPECT_EQ(0.0f, out[100]);
}

TEST_F(AudioSourceTest, PlayResumesAQueuedOrPausedChannel)
{
    AudioClip* clip = NewClip(std::vector<float>(48000, 0.25f), 48000, false);
    AudioSource* source = NewSource();
    source->SetAudioClip(clip);
    source->Play(0);
    AudioKit::Channel first = source->GetChannel();
    ASSERT_TRUE(first);
    // Still queued (paused): a second play resumes it without the delay.
    source->Play(100000);
    EXPECT_EQ(first, source->GetChannel());
    // Starts at the opposite of the expected answer, so that a call that fails to write it cannot
    // pass.
    bool paused = true;
    first.getPaused(&paused);
    EXPECT_FALSE(paused);
    m_Manager->FrameUpdate();
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->GetPausedFlag());
    source->Play(0);
    EXPECT_EQ(first, source->GetChannel());
    // Resuming leaves the paused flag set; here it is cleared by the later play that starts over.
    EXPECT_TRUE(source->GetPausedFlag());
    EXPECT_TRUE(source->IsPlaying());
    // Play on a running channel starts over from the stored sample position.
    m_Manager->FrameUpdate();
    Mix(1024);
    unsigned int position = 0;
    source->GetChannel().getPosition(&position, AudioKit::kTimeUnitPCM);
    // Makes sure that the channel has moved, or the 0 checked after the restart would prove
    // nothing.
    EXPECT_GT(position, 0u);
    source->Play(0);
    EXPECT_FALSE(source->GetPausedFlag());
    source->GetChannel().getPosition(&position, AudioKit::kTimeUnitPCM);
    EXPECT_EQ(0u, position);
    EXPECT_EQ(1u, m_Manager->GetQueuedSources().size());
}

TEST_F(AudioSourceTest, DisabledSourceWarnsAndPlays)
{
    AudioClip* clip = NewClip(std::vector<float>(4800, 0.25f), 48000, false);
    AudioSource* source = NewSource();
    source->SetAudioClip(clip);
    source->SetEnabled(false);
    LogRecorder log;
    source->Play(0);
    EXPECT_TRUE(Logged(log, "Can not play a disabled audio source"));
    EXPECT_TRUE(source->GetChannel());
    // No clip and no filters: nothing plays and nothing is logged.
    AudioSource* empty = NewSource();
    LogRecorder quiet;
    empty->Play(0);
    EXPECT_FALSE(empty->GetChannel());
    EXPECT_TRUE(quiet.Entries().empty());
}

TEST_F(AudioSourceTest, SettersClampAsTheyStore)
{
    AudioSource* source = NewSource();
    source->SetPriority(300);
    EXPECT_EQ(255, source->GetPriority());
    source->SetPriority(-5);
    EXPECT_EQ(0, source->GetPriority());
    source->SetSpread(720.0f);
    EXPECT_FLOAT_EQ(360.0f, source->GetSpread());
    source->SetPanLevel(2.0f);
    EXPECT_EQ(1.0f, source->GetPanLevel());
    source->SetVolume(3.0f);
    EXPECT_EQ(1.0f, source->GetVolume());
    source->SetDopplerLevel(9.0f);
    EXPECT_EQ(5.0f, source->GetDopplerLevel());
    source->SetPan(-4.0f);
    EXPECT_EQ(-1.0f, source->GetPan());
    // Min above Max stays; Max below Min takes Min.
    source->SetMinDistance(600.0f);
    EXPECT_EQ(600.0f, source->GetMinDistance());
    EXPECT_EQ(500.0f, source->GetMaxDistance());
    source->SetMaxDistance(10.0f);
    EXPECT_EQ(600.0f, source->GetMaxDistance());
    source->SetMinDistance(-1.0f);
    EXPECT_EQ(0.0f, source->GetMinDistance());
    // Without a clip any pitch is stored; the consistency check allows [-3, 3].
    source->SetPitch(7.0f);
    EXPECT_EQ(7.0f, source->GetPitch());
    source->CheckConsistency();
    EXPECT_EQ(3.0f, source->GetPitch());
    source->SetPitch(-7.0f);
    source->CheckConsistency();
    EXPECT_EQ(-3.0f, source->GetPitch());
    AudioClip* clip = NewClip(std::vector<float>(100, 0.0f), 48000, false);
    source->SetAudioClip(clip);
    // With this clip set the setter itself limits, and to 0 to 3 rather than -3 to 3: -1 becomes 0
    // and 4 becomes 3.
    source->SetPitch(-1.0f);
    EXPECT_EQ(0.0f, source->GetPitch());
    source->SetPitch(4.0f);
    EXPECT_EQ(3.0f, source->GetPitch());
}

TEST_F(AudioSourceTest, ResetGivesTheDefaultCurves)
{
    AudioSource* source = NewSource();
    source->Reset();
    ASSERT_EQ(2, source->GetRolloffCustomCurve().GetKeyCount());
    EXPECT_EQ(1.0f, source->GetRolloffCustomCurve().GetKey(0).value);
    EXPECT_EQ(0.0f, source->GetRolloffCustomCurve().GetKey(1).value);
    // One key makes the curve constant, so a single pan level can stand for it.
    ASSERT_EQ(1, source->GetPanLevelCustomCurve().GetKeyCount());
    EXPECT_EQ(1.0f, source->GetPanLevel());
    EXPECT_EQ(0.0f, source->GetSpread());
    EXPECT_EQ(128, source->GetPriority());
    EXPECT_TRUE(source->GetPlayOnAwake());
}

TEST_F(AudioSourceTest, OneShotGoesOnAfterPause)
{
    AudioClip* clip = NewClip(std::vector<float>(48000, 0.5f), 48000, false);
    AudioSource* source = NewSource();
    source->SetVolume(0.8f);
    source->PlayOneShot(*clip, 0.5f);
    ASSERT_EQ(1u, source->GetOneShots().size());
    float volume = 0.0f;
    source->GetOneShots()[0]->channel.getVolume(&volume);
    // The source's 0.8 times the 0.5 given to PlayOneShot; the same 0.5 turns the later volume of
    // 0.2 into 0.1.
    EXPECT_FLOAT_EQ(0.4f, volume);
    // A one-shot lists the source at once, while Play leaves it in the queue until the frame
    // update.
    EXPECT_EQ(1u, m_Manager->GetSources().size());
    EXPECT_EQ(source, GetAudioSourceFromChannel(source->GetOneShots()[0]->channel));
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    std::vector<float> out = Mix(1024);
    // Pause does not hold the one-shot, which is still heard at clip 0.5 * volume 0.4 * 0.7071 per
    // side, about 0.141.
    EXPECT_NEAR(0.5f * 0.4f * 0.70710678f, out[200], 1e-4);
    // A setter reaches the one-shot with its own scale.
    source->SetVolume(0.2f);
    source->GetOneShots()[0]->channel.getVolume(&volume);
    EXPECT_FLOAT_EQ(0.1f, volume);
}

TEST_F(AudioSourceTest, EndedOneShotsAreDropped)
{
    AudioClip* clip = NewClip(std::vector<float>(64, 0.5f), 48000, false);
    AudioSource* source = NewSource();
    source->PlayOneShot(*clip, 1.0f);
    ASSERT_EQ(1u, source->GetOneShots().size());
    // 2048 frames run well past the clip's 64 samples; the ended one-shot has to be gone once the
    // next frame update is done.
    Mix(2048);
    m_Manager->FrameUpdate();
    EXPECT_TRUE(source->GetOneShots().empty());
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceLeavesNoChannelBehind)
{
    AudioClip* clip = NewClip(std::vector<float>(48000, 0.5f), 48000, true);
    NewListener();
    // Made outside NewObject, since the test destroys the object itself and TearDown would
    // otherwise do so again.
    Vorna::GameObject* gameObject = NewGameObject("Doomed", { 4, 82 });
    AudioSource* source = gameObject->QueryComponent<AudioSource>();
    source->SetAudioClip(clip);
    source->Play(0);
    source->PlayOneShot(*clip, 1.0f);
    AudioKit::Channel main = source->GetChannel();
    m_Manager->FrameUpdate();
    DestroyGameObjectHierarchy(gameObject);
    EXPECT_TRUE(m_Manager->GetSources().empty());
    EXPECT_TRUE(m_Manager->GetQueuedSources().empty());
    bool playing = true;
    // The copied handle outlives the source; the kit must answer it with an error, not with a
    // playing state.
    EXPECT_NE(AudioKit::kOK, main.isPlaying(&playing));
    // One more update and mix would show up a manager or kit that still refers to the destroyed
    // source.
    m_Manager->FrameUpdate();
    std::vector<float> out = Mix(1024);
    EXPECT_EQ(0.0f, out[500]);
}

TEST_F(AudioSourceTest, SerializedFormHasVersionThreeAndSixteenFields)
{
    AudioSource* source = NewSource();
    TypeTree tree;
    BuildTypeTree(*source, tree);
    EXPECT_EQ(3, tree.m_Version);
    EXPECT_EQ("AudioSource", tree.m_Type);
    std::string names;
    for (const TypeTree& child : tree)
        names += child.m_Name + " ";
    // The names stand in the order of the type tree: m_GameObject and m_Enabled come first, then
    // the sixteen of the source. A field that is moved, renamed or added shows up here.
    EXPECT_EQ("m_GameObject m_Enabled m_audioClip m_PlayOnAwake m_Volume m_Pitch Loop Mute Priority DopplerLevel MinDistance "
              "MaxDistance Pan2D rolloffMode BypassEffects rolloffCustomCurve panLevelCustomCurve spreadCustomCurve ",
              names);
    // The values come back through the stream form.
    source->SetVolume(0.25f);
    source->SetPriority(7);
    dynamic_array<UInt8> bytes;
    SerializeObjectToBytes(*source, bytes);
    AudioSource* copy = NewSource();
    DeserializeObjectFromBytes(*copy, bytes);
    EXPECT_EQ(0.25f, copy->GetVolume());
    EXPECT_EQ(7, copy->GetPriority());
    EXPECT_EQ(2, copy->GetRolloffCustomCurve().GetKeyCount());
}

TEST_F(AudioSourceTest, ThreeDUpdateGivesEveryChannelTheSameVelocity)
{
    NewListener();
    AudioClip* clip = NewClip(std::vector<float>(48000, 0.5f), 48000, true);
    AudioSource* source = NewSource(Vector3f(0, 0, 2));
    source->SetAudioClip(clip);
    source->Play(0);
    source->PlayOneShot(*clip, 1.0f);
    // The first update sets the last position to z 2, so the move to 5 gives a velocity of 3 at
    // the next one, for the main channel and the one-shot alike.
    m_Manager->FrameUpdate();
    TransformOf(source->GetGameObject())->SetPosition(Vector3f(0, 0, 5));
    m_Manager->FrameUpdate();
    EXPECT_EQ(2, source->GetVelocityUpdateMode());
    AudioKit::Vector position, velocity;
    source->GetChannel().get3DAttributes(&position, &velocity);
    EXPECT_FLOAT_EQ(5.0f, position.z);
    EXPECT_FLOAT_EQ(3.0f, velocity.z);
    source->GetOneShots()[0]->channel.get3DAttributes(&position, &velocity);
    EXPECT_FLOAT_EQ(3.0f, velocity.z);
    EXPECT_EQ(Vector3f(0, 0, 5), source->GetLastPosition());
}

TEST_F(AudioSourceTest, VelocityIsTheDisplacementTimesTheInverseDelta)
{
    TimeManager* time = static_cast<TimeManager*>(Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kTimeManager, time);
    time->ResetTime();
    // Two frames a second make the delta 0.5 and its inverse 2, so one unit of movement gives a
    // velocity of 2. With a time scale of 0 the delta is 0 and the inverse is taken as 1: from z 1
    // to z 4 gives 3.
    time->SetCaptureFramerate(2);
    time->Update();
    ASSERT_EQ(0.5f, time->GetDeltaTime());
    AudioListener* listener = NewListener();
    TransformOf(listener->GetGameObject())->SetPosition(Vector3f(0, 0, 1));
    m_Manager->FrameUpdate();
    AudioKit::Vector position, velocity, forward, up;
    m_Manager->GetKitSystem()->get3DListenerAttributes(0, &position, &velocity, &forward, &up);
    EXPECT_FLOAT_EQ(2.0f, velocity.z);
    time->SetTimeScale(0.0f);
    time->Update();
    ASSERT_EQ(0.0f, time->GetDeltaTime());
    TransformOf(listener->GetGameObject())->SetPosition(Vector3f(0, 0, 4));
    m_Manager->FrameUpdate();
    m_Manager->GetKitSystem()->get3DListenerAttributes(0, &position, &velocity, &forward, &up);
    EXPECT_FLOAT_EQ(3.0f, velocity.z);
    // Taken out of the table before it is destroyed; other tests count on there being no time
    // manager.
    SetManager(ManagerTable::kTimeManager, NULL);
    DestroySingleObject(time);
}

TEST_F(AudioSourceTest, AGrandparentsRigidBodySelectsTheFixedStep)
{
    Vorna::GameObject* grandparent = NewObject("Body", 54, Vector3f(0, 0, 0));
    Vorna::GameObject* parent = NewChild(grandparent, "Parent", { 4 });
    Vorna::GameObject* child = NewChild(parent, "Child", { 4, 81, 82 });
    AudioListener* listener = child->QueryComponent<AudioListener>();
    AudioSource* source = child->QueryComponent<AudioSource>();
    // A value that no displacement here can give, so its use would show at once in the velocity
    // checked at the end.
    SetAudioRigidbodyVelocityFunction([](Vorna::Component&) { return Vector3f(9, 9, 9); });
    source->SetAudioClip(NewClip(std::vector<float>(4800, 0.25f), 48000, true));
    source->Play(0);
    m_Manager->FrameUpdate();
    TransformOf(child)->SetPosition(Vector3f(1, 0, 0));
    m_Manager->FrameUpdate();
    // Mode 1 is picked although the body sits two levels up, so the move above is left for the
    // fixed step.
    EXPECT_EQ(1, listener->GetVelocityUpdateMode());
    EXPECT_EQ(1, source->GetVelocityUpdateMode());
    EXPECT_EQ(Vector3f(0, 0, 0), listener->GetLastPosition()) << "the frame update does not push in the fixed mode";
    m_Manager->FixedStepUpdate();
    EXPECT_EQ(Vector3f(1, 0, 0), listener->GetLastPosition());
    // The body is not on the source's own game object: its velocity comes from the displacement.
    AudioKit::Vector position, velocity;
    source->GetChannel().get3DAttributes(&position, &velocity);
    EXPECT_FLOAT_EQ(1.0f, position.x);
    EXPECT_FLOAT_EQ(1.0f, velocity.x);
}
