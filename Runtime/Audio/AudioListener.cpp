/*
 * Feeds the kit's 3D listener from a game object's transform and puts that object's filter units
 * on the master group. Enabling registers the listener with the AudioManager and attaches the
 * filters; after that either Update or FixedUpdate pushes position, velocity and orientation,
 * depending on the resolved velocity mode. m_LastPosition links one push to the next, as the
 * velocity comes from the distance moved since then.
 */
#include "Runtime/Audio/AudioListener.h"

#include <cmath>

#include <vector>

#include "Platform/AudioKit/AudioKit.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
void ListenerDidAddComponent(Object* receiver, int, MessageData&)
{
    static_cast<AudioListener*>(receiver)->AttachFilters();
}
} // namespace

Vector3f NormalizeSafe(const Vector3f& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Dividing by a length near 0 would give huge or NaN components; (0, 3, 4) has length 5 and
    // gives (0, 0.6, 0.8).
    if (length > 1e-5f)
        return v / length;
    return Vector3f(0.0f, 0.0f, 0.0f);
}

AudioListener::AudioListener(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_LastPosition(0.0f, 0.0f, 0.0f), m_VelocityUpdateMode(0), m_Node(this)
{
}

AudioListener::~AudioListener()
{
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->UnregisterListener(m_Node);
    // Takes the node out of its list even when the manager no longer exists.
    m_Node.remove_from_list();
}

template<class TransferFunction>
void AudioListener::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_CLASS_HAS_POSTINIT(AudioListener)
IMPLEMENT_OBJECT_SERIALIZE(AudioListener)

void AudioListener::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kDidAddComponent, &ListenerDidAddComponent, 0);
}

void AudioListener::AddToManager()
{
    // Without this start value the first push would measure from an old position: an object
    // enabled at x = 100 with m_LastPosition at 0 and 50 steps a second would report 5000 units a
    // second.
    if (Transform* transform = GetGameObject() ? GetGameObject()->QueryComponent<Transform>() : NULL)
        m_LastPosition = transform->GetPosition();
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->RegisterListener(m_Node);
    AttachFilters();
}

void AudioListener::RemoveFromManager()
{
    if (AudioManager* manager = GetAudioManagerPtr())
        manager->UnregisterListener(m_Node);
}

void AudioListener::ResolveVelocityMode()
{
    // 0 stands for not chosen yet. The choice is made once, so a Rigidbody added later does not
    // change it unless the mode is set to 0 again.
    if (m_VelocityUpdateMode == 0 && GetGameObject() != NULL)
        m_VelocityUpdateMode = GetAudioManager().ResolveVelocityUpdateMode(*GetGameObject());
}

void AudioListener::Update()
{
    ResolveVelocityMode();
    if (m_VelocityUpdateMode == 2)
        PushAttributes();
}

void AudioListener::FixedUpdate()
{
    ResolveVelocityMode();
    if (m_VelocityUpdateMode == 1)
        PushAttributes();
}

void AudioListener::PushAttributes()
{
    Transform* transform = GetGameObject() ? GetGameObject()->QueryComponent<Transform>() : NULL;
    AudioManager* manager = GetAudioManagerPtr();
    if (transform == NULL || manager == NULL)
        return;
    const Vector3f position = transform->GetPosition();
    const float inverseDelta = GetTimeManagerPtr() ? GetTimeManager().GetInvDeltaTime() : 1.0f;
    // Moving from x = 2 to x = 2.5 in a 0.02 second step gives 0.5 * 50 = 25 units a second.
    const Vector3f velocity = (position - m_LastPosition) * inverseDelta;
    const Vector3f up = NormalizeSafe(transform->TransformDirection(Vector3f(0.0f, 1.0f, 0.0f)));
    const Vector3f forward = NormalizeSafe(transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f)));
    manager->SetListenerAttributes(position, velocity, up, forward);
    m_LastPosition = position;
}

void AudioListener::AttachFilters()
{
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == NULL || !manager->GetMasterGroup())
        return;
    std::vector<AudioKit::DSP> units;
    CollectAudioFilterUnits(GetGameObject(), true, units);
    for (AudioKit::DSP& unit : units)
    {
        // A unit can sit on the master group from an earlier call; removing it first keeps it from
        // being added twice.
        const AudioKit::Result removed = unit.remove();
        if (removed != AudioKit::kOK)
            ErrorString(AudioKit::ResultString(removed));
        manager->GetMasterGroup().addDSP(unit);
    }
}

void AudioListener::DetachEffectFilters()
{
    // Script filters are left alone; the effect units are made again by the next GetDSP.
    Vorna::GameObject* gameObject = GetGameObject();
    for (int i = 0; gameObject != NULL && i < gameObject->GetComponentCount(); i++)
    {
        Vorna::Component* component = gameObject->GetComponentAtIndex(i);
        if (component != NULL && Object::IsDerivedFromClassID(gameObject->GetComponentClassIDAtIndex(i), AudioFilter::GetClassIDStatic()))
            static_cast<AudioFilter*>(component)->ReleaseDSP();
    }
}
