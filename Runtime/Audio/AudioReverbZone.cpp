/*
 * Drives one kit 3D reverb from the zone's distances and reverb values. AddToManager creates the
 * reverb on first use through Activate and puts the zone on the manager's list; RemoveFromManager
 * switches it off but keeps it, and Cleanup frees it. ApplyPreset copies a preset into the fields,
 * VerifyValues limits them, and PushProperties sends distances, position and properties to the
 * kit. Changes made while no reverb exists stay in the fields until Activate pushes them.
 */
#include "Runtime/Audio/AudioReverbZone.h"

#include <algorithm>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Private/AudioReverbPresets.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
template<class T>
T ZoneClamp(T value, T low, T high)
{
    return std::min(std::max(value, low), high);
}
} // namespace

AudioReverbZone::AudioReverbZone(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_ZoneNode(this)
{
    SetDefaults();
}

AudioReverbZone::~AudioReverbZone()
{
    // The kit reverb goes first, then the list node; unlinking the node directly covers the case
    // of no manager, where UnregisterReverbZone cannot be called.
    Cleanup();
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->UnregisterReverbZone(m_ZoneNode);
    m_ZoneNode.remove_from_list();
}

void AudioReverbZone::SetDefaults()
{
    m_MinDistance = 10.0f;
    m_MaxDistance = 15.0f;
    m_ReverbPreset = 1;
    m_Room = m_RoomHF = m_RoomLF = 0;
    m_DecayTime = m_DecayHFRatio = 0.0f;
    m_Reflections = m_Reverb = 0;
    m_ReflectionsDelay = m_ReverbDelay = 0.0f;
    m_HFReference = m_LFReference = 0.0f;
    m_RoomRolloffFactor = m_Diffusion = m_Density = 0.0f;
    ApplyPreset();
}

template<class TransferFunction>
void AudioReverbZone::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_MinDistance, "m_MinDistance");
    transfer.Transfer(m_MaxDistance, "m_MaxDistance");
    transfer.Transfer(m_ReverbPreset, "m_ReverbPreset");
    transfer.Transfer(m_Room, "m_Room");
    transfer.Transfer(m_RoomHF, "m_RoomHF");
    transfer.Transfer(m_DecayTime, "m_DecayTime");
    transfer.Transfer(m_DecayHFRatio, "m_DecayHFRatio");
    transfer.Transfer(m_Reflections, "m_Reflections");
    transfer.Transfer(m_ReflectionsDelay, "m_ReflectionsDelay");
    transfer.Transfer(m_Reverb, "m_Reverb");
    transfer.Transfer(m_ReverbDelay, "m_ReverbDelay");
    transfer.Transfer(m_HFReference, "m_HFReference");
    transfer.Transfer(m_RoomRolloffFactor, "m_RoomRolloffFactor");
    transfer.Transfer(m_Diffusion, "m_Diffusion");
    transfer.Transfer(m_Density, "m_Density");
    transfer.Transfer(m_LFReference, "m_LFReference");
    transfer.Transfer(m_RoomLF, "m_RoomLF");
}

IMPLEMENT_CLASS(AudioReverbZone)
IMPLEMENT_OBJECT_SERIALIZE(AudioReverbZone)

void AudioReverbZone::CheckConsistency()
{
    Super::CheckConsistency();
    VerifyValues();
}

void AudioReverbZone::Reset()
{
    Super::Reset();
    SetDefaults();
}

void AudioReverbZone::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // The loaded preset number decides: in range, the table replaces the loaded values, so they
    // follow the table even if it has changed since saving.
    ApplyPreset();
    PushProperties();
}

void AudioReverbZone::VerifyValues()
{
    // The lower distance is settled first because it is the floor for the upper one: -5 and -8
    // become 0 and 0, and 20 with 15 becomes 20 with 20.
    if (m_MinDistance < 0.0f)
        m_MinDistance = 0.0f;
    if (m_MaxDistance < m_MinDistance)
        m_MaxDistance = m_MinDistance;
    m_Room = ZoneClamp(m_Room, -10000, 0);
    m_RoomHF = ZoneClamp(m_RoomHF, -10000, 0);
    m_RoomLF = ZoneClamp(m_RoomLF, -10000, 0);
    m_DecayTime = ZoneClamp(m_DecayTime, 0.1f, 20.0f);
    m_DecayHFRatio = ZoneClamp(m_DecayHFRatio, 0.1f, 2.0f);
    m_Reflections = ZoneClamp(m_Reflections, -10000, 1000);
    m_ReflectionsDelay = ZoneClamp(m_ReflectionsDelay, 0.0f, 0.3f);
    m_Reverb = ZoneClamp(m_Reverb, -10000, 2000);
    m_ReverbDelay = ZoneClamp(m_ReverbDelay, 0.0f, 0.1f);
    m_HFReference = ZoneClamp(m_HFReference, 1000.0f, 20000.0f);
    m_LFReference = ZoneClamp(m_LFReference, 20.0f, 1000.0f);
    m_RoomRolloffFactor = ZoneClamp(m_RoomRolloffFactor, 0.0f, 10.0f);
    m_Diffusion = ZoneClamp(m_Diffusion, 0.0f, 100.0f);
    m_Density = ZoneClamp(m_Density, 0.0f, 100.0f);
}

AudioKit::ReverbProperties AudioReverbZone::GetReverbProperties(int preset) const
{
    if (preset >= 0 && preset < kAudioReverbPresetCount)
        return GetAudioReverbPreset(preset);
    // A custom set starts as a copy of preset 0, so members of ReverbProperties that are not
    // assigned below hold that preset's values.
    AudioKit::ReverbProperties properties = GetAudioReverbPreset(0);
    properties.Room = m_Room;
    properties.RoomHF = m_RoomHF;
    properties.RoomLF = m_RoomLF;
    properties.DecayTime = m_DecayTime;
    properties.DecayHFRatio = m_DecayHFRatio;
    properties.Reflections = m_Reflections;
    properties.ReflectionsDelay = m_ReflectionsDelay;
    properties.Reverb = m_Reverb;
    properties.ReverbDelay = m_ReverbDelay;
    properties.HFReference = m_HFReference;
    properties.LFReference = m_LFReference;
    properties.Diffusion = m_Diffusion;
    properties.Density = m_Density;
    return properties;
}

void AudioReverbZone::ApplyPreset()
{
    // With a custom number the result is built from these same fields, so the reverb values it
    // returns are copied back onto themselves.
    const AudioKit::ReverbProperties r = GetReverbProperties(m_ReverbPreset);
    m_Room = r.Room;
    m_RoomHF = r.RoomHF;
    m_DecayTime = r.DecayTime;
    m_DecayHFRatio = r.DecayHFRatio;
    m_Reflections = r.Reflections;
    m_ReflectionsDelay = r.ReflectionsDelay;
    m_Reverb = r.Reverb;
    m_ReverbDelay = r.ReverbDelay;
    m_HFReference = r.HFReference;
    m_RoomRolloffFactor = 0.0f;
    m_Diffusion = r.Diffusion;
    m_Density = r.Density;
    m_RoomLF = r.RoomLF;
    m_LFReference = r.LFReference;
}

void AudioReverbZone::PushProperties()
{
    if (!m_KitReverb)
        return;
    Transform* transform = GetGameObject() ? GetGameObject()->QueryComponent<Transform>() : NULL;
    // A zone without a game object or transform is placed at the world origin.
    const Vector3f position = transform ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    const AudioKit::Vector kitPosition = { position.x, position.y, position.z };
    m_KitReverb.set3DAttributes(&kitPosition, m_MinDistance, m_MaxDistance);
    // Read by preset number, not straight from the fields: with preset 1, a changed m_Room stays
    // in its field and the kit still gets the preset's value.
    const AudioKit::ReverbProperties properties = GetReverbProperties(m_ReverbPreset);
    m_KitReverb.setProperties(&properties);
}

void AudioReverbZone::Activate()
{
    AudioManager* manager = GetAudioManagerPtr();
    AudioKit::System* system = manager ? manager->GetKitSystem() : NULL;
    // Creates the reverb once; later activations reuse the one that RemoveFromManager switched
    // off.
    if (!m_KitReverb && system != NULL)
    {
        const AudioKit::Result result = system->createReverb(&m_KitReverb);
        if (result != AudioKit::kOK)
        {
            ErrorString(AudioKit::ResultString(result));
            // An empty handle marks the failure, so the test below leaves and a later Activate
            // tries again.
            m_KitReverb = AudioKit::Reverb3D();
        }
    }
    if (!m_KitReverb)
        return;
    m_KitReverb.setActive(true);
    PushProperties();
}

void AudioReverbZone::Cleanup()
{
    if (m_KitReverb)
        m_KitReverb.release();
    // Clearing the handle after release makes a second Cleanup do nothing to the kit and lets
    // Activate create a fresh reverb.
    m_KitReverb = AudioKit::Reverb3D();
}

void AudioReverbZone::AddToManager()
{
    Activate();
    // Registration happens even when Activate got no reverb, so the manager can still reach the
    // zone.
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->RegisterReverbZone(m_ZoneNode);
}

void AudioReverbZone::RemoveFromManager()
{
    if (m_KitReverb)
        m_KitReverb.setActive(false);
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->UnregisterReverbZone(m_ZoneNode);
}

void AudioReverbZone::Update()
{
    if (!m_KitReverb)
        return;
    Transform* transform = GetGameObject() ? GetGameObject()->QueryComponent<Transform>() : NULL;
    const Vector3f position = transform ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
    const AudioKit::Vector kitPosition = { position.x, position.y, position.z };
    // Just position and distances are refreshed here, which lets the reverb follow a moving
    // object; the properties go out with PushProperties.
    m_KitReverb.set3DAttributes(&kitPosition, m_MinDistance, m_MaxDistance);
}

void AudioReverbZone::SetMinDistance(float value)
{
    m_MinDistance = value;
    VerifyValues();
    PushProperties();
}

void AudioReverbZone::SetMaxDistance(float value)
{
    m_MaxDistance = value;
    VerifyValues();
    PushProperties();
}

void AudioReverbZone::SetReverbPreset(int value)
{
    if (value == m_ReverbPreset)
        return;
    m_ReverbPreset = value;
    // Moving from preset 1 to a custom number keeps preset 1's values in the fields, as a starting
    // point for edits.
    ApplyPreset();
    PushProperties();
}

void AudioReverbZone::SetIntProperty(int& field, int value)
{
    // The reference has to be one of this zone's own fields: VerifyValues and PushProperties work
    // on those, and another variable would be stored unlimited and unsent.
    field = value;
    VerifyValues();
    PushProperties();
}

void AudioReverbZone::SetFloatProperty(float& field, float value)
{
    field = value;
    VerifyValues();
    PushProperties();
}
