/*
 * Checks the reverb zone component from both ends: the values in its own fields, and the
 * properties read back from the AudioKit reverb it drives, which can differ. Every test starts
 * from a reset kit and a freshly loaded manager with one zone. The cases follow that zone through
 * its starting preset, limited setters, the switch between table presets and the user's preset 27,
 * loading, disabling and a restart of the audio system.
 */
#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Private/AudioReverbPresets.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSource.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

namespace
{
class AudioReverbZoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeAudioTestEngine();
        AudioKitTestControl::Reset();
        // The hooks are emptied and installed again before the zone exists, and the manager is
        // loaded before it too, so that there is a list for the zone to join.
        GetAudioComponentHooks() = AudioComponentHooks();
        InstallAudioComponentHooks();
        m_Manager = NewLoadedAudioManager();
        m_Object = NewGameObject("Zone", { 4, 167 });
        m_Zone = m_Object->QueryComponent<AudioReverbZone>();
    }
    void TearDown() override
    {
        DestroyGameObjectHierarchy(m_Object);
        DestroyAudioManager();
        AudioKitTestControl::Reset();
    }
    AudioKit::ReverbProperties Pushed()
    {
        AudioKit::ReverbProperties properties = {};
        // A failed read is recorded but does not stop the test; the caller then compares against a
        // struct that started zeroed.
        EXPECT_EQ(AudioKit::kOK, m_Zone->GetKitReverb().getProperties(&properties));
        return properties;
    }

    AudioManager* m_Manager = nullptr;
    Vorna::GameObject* m_Object = nullptr;
    AudioReverbZone* m_Zone = nullptr;
};
} // namespace

TEST_F(AudioReverbZoneTest, ANewZoneHoldsPresetOneAndIsListed)
{
    EXPECT_EQ(1, m_Zone->m_ReverbPreset);
    EXPECT_EQ(-1000, m_Zone->m_Room);
    EXPECT_EQ(-100, m_Zone->m_RoomHF);
    EXPECT_FLOAT_EQ(1.49f, m_Zone->m_DecayTime);
    EXPECT_EQ(-2602, m_Zone->m_Reflections);
    EXPECT_EQ(200, m_Zone->m_Reverb);
    EXPECT_EQ(10.0f, m_Zone->m_MinDistance);
    EXPECT_EQ(15.0f, m_Zone->m_MaxDistance);
    ASSERT_TRUE(bool(m_Zone->GetKitReverb()));
    EXPECT_EQ(-1000, Pushed().Room);
    // The list links the zone's own node, so equal addresses prove that this very zone is at its
    // head.
    EXPECT_EQ(&m_Zone->GetNode(), &*m_Manager->GetReverbZones().begin());
}

TEST_F(AudioReverbZoneTest, SettersLimitWithTheZonesOwnRanges)
{
    m_Zone->SetMinDistance(-5.0f);
    EXPECT_EQ(0.0f, m_Zone->m_MinDistance);
    m_Zone->SetMinDistance(10.0f);
    m_Zone->SetMaxDistance(3.0f);
    EXPECT_EQ(10.0f, m_Zone->m_MaxDistance);
    m_Zone->SetFloatProperty(m_Zone->m_HFReference, 500.0f);
    EXPECT_EQ(1000.0f, m_Zone->m_HFReference);
    m_Zone->SetIntProperty(m_Zone->m_Room, 500);
    EXPECT_EQ(0, m_Zone->m_Room);
    m_Zone->SetIntProperty(m_Zone->m_Reverb, 2500);
    EXPECT_EQ(2000, m_Zone->m_Reverb);
    m_Zone->SetFloatProperty(m_Zone->m_ReflectionsDelay, 0.25f);
    EXPECT_EQ(0.25f, m_Zone->m_ReflectionsDelay);
    m_Zone->SetFloatProperty(m_Zone->m_ReverbDelay, 0.5f);
    EXPECT_EQ(0.1f, m_Zone->m_ReverbDelay);
}

TEST_F(AudioReverbZoneTest, OnlyTheUsersPresetPushesTheFields)
{
    m_Zone->SetReverbPreset(3);
    // Under preset 3 the new room value is only stored; the kit keeps the table's. Choosing 27
    // copies no table row over the fields, so -500 is what gets pushed then.
    m_Zone->SetIntProperty(m_Zone->m_Room, -500);
    EXPECT_EQ(-500, m_Zone->m_Room);
    AudioKit::ReverbProperties pushed = Pushed();
    EXPECT_EQ(GetAudioReverbPreset(3).Room, pushed.Room);
    EXPECT_EQ(GetAudioReverbPreset(3).RoomHF, pushed.RoomHF);
    m_Zone->SetReverbPreset(27);
    pushed = Pushed();
    EXPECT_EQ(-500, pushed.Room);
    EXPECT_EQ(-1, pushed.Environment);
    EXPECT_EQ(0x33Fu, pushed.Flags);
    m_Zone->SetReverbPreset(5);
    EXPECT_EQ(GetAudioReverbPreset(5).Reverb, m_Zone->m_Reverb);
    EXPECT_EQ(GetAudioReverbPreset(5).Reverb, Pushed().Reverb);
    // Written past the setter: had preset 5 been applied again, the table's value would replace
    // -42.
    m_Zone->m_Room = -42;
    m_Zone->SetReverbPreset(5);
    EXPECT_EQ(-42, m_Zone->m_Room) << "the same preset changes nothing";
}

TEST_F(AudioReverbZoneTest, ALoadedUserZoneKeepsItsValuesButNotItsRolloff)
{
    m_Zone->m_ReverbPreset = 27;
    m_Zone->m_Room = -700;
    m_Zone->m_DecayTime = 3.0f;
    m_Zone->m_RoomRolloffFactor = 4.0f;
    m_Zone->CheckConsistency();
    // The consistency check leaves the 4 alone; it is AwakeAfterLoad that sets it to 0.
    EXPECT_EQ(4.0f, m_Zone->m_RoomRolloffFactor);
    m_Zone->AwakeAfterLoad(0);
    EXPECT_EQ(27, m_Zone->m_ReverbPreset);
    EXPECT_EQ(-700, m_Zone->m_Room);
    EXPECT_EQ(3.0f, m_Zone->m_DecayTime);
    EXPECT_EQ(0.0f, m_Zone->m_RoomRolloffFactor);
    EXPECT_EQ(-700, Pushed().Room);
}

TEST_F(AudioReverbZoneTest, DisablingKeepsTheKitReverbUntilARestart)
{
    AudioKit::Reverb3D reverb = m_Zone->GetKitReverb();
    m_Zone->SetEnabled(false);
    bool active = true;
    reverb.getActive(&active);
    EXPECT_FALSE(active);
    EXPECT_TRUE(m_Manager->GetReverbZones().empty());
    m_Zone->SetEnabled(true);
    EXPECT_EQ(reverb, m_Zone->GetKitReverb());
    reverb.getActive(&active);
    EXPECT_TRUE(active);
    // A restart may give a new kit reverb, so the old handle is not compared; the room value must
    // have been pushed again.
    m_Manager->RestartAudioSystem();
    ASSERT_TRUE(bool(m_Zone->GetKitReverb()));
    EXPECT_EQ(-1000, Pushed().Room);
}
