/*
 * Turns the scene's wind zones into one force for a given box, with the push in xyz and the
 * turbulence in w. Zones enter a shared static list through AddToManager and leave it through
 * RemoveFromManager or their destructor. GetWindForce walks that list and adds up what
 * ComputeWindForce returns for each zone, so opposing pushes cancel while turbulence adds up.
 */
#include "Runtime/Terrain/Drawing/WindZone.h"

#include <math.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

// The strings are the keys of the serialized data; renaming one would lose the values stored under
// it.
template<class TransferFunction>
void WindZone::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Mode, "m_Mode");
    transfer.Transfer(m_Radius, "m_Radius");
    transfer.Transfer(m_WindMain, "m_WindMain");
    transfer.Transfer(m_WindTurbulence, "m_WindTurbulence");
    transfer.Transfer(m_WindPulseMagnitude, "m_WindPulseMagnitude");
    transfer.Transfer(m_WindPulseFrequency, "m_WindPulseFrequency");
}

IMPLEMENT_CLASS(WindZone)
IMPLEMENT_OBJECT_SERIALIZE(WindZone)

WindZone::WindZone(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Mode(kDirectional), m_Radius(20.0f), m_WindMain(1.0f), m_WindTurbulence(1.0f), m_WindPulseMagnitude(0.5f),
      m_WindPulseFrequency(0.01f), m_Node(this)
{
}

WindZone::~WindZone()
{
    m_Node.remove_from_list();
}

// Repeats the constructor's defaults, so the two have to be changed together.
void WindZone::Reset()
{
    Super::Reset();
    m_Mode = kDirectional;
    m_Radius = 20.0f;
    m_WindMain = 1.0f;
    m_WindTurbulence = 1.0f;
    m_WindPulseMagnitude = 0.5f;
    m_WindPulseFrequency = 0.01f;
}

WindZone::ZoneList& WindZone::GetWindZones()
{
    static ZoneList zones;
    return zones;
}

void WindZone::AddToManager()
{
    GetWindZones().push_back(m_Node);
}

void WindZone::RemoveFromManager()
{
    m_Node.remove_from_list();
}

Vector4f WindZone::ComputeWindForce(const AABB& box, float time)
{
    const Vector3f& center = box.GetCenter();
    // The phase depends on position as well as time, so gusts travel across the terrain. With
    // magnitude 0.5 the pulse stays between about 0.5 and 1.5.
    const float phase = center.x * 0.1f + time * float(M_PI) * m_WindPulseFrequency + center.z * 0.1f;
    float pulse = 1.0f + (cosf(phase) + cosf(phase * 0.375f) + cosf(phase * 0.05f)) * 0.333f * m_WindPulseMagnitude;

    Vorna::GameObject* go = GetGameObject();
    const Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr;
    Vector3f direction(0.0f, 0.0f, 0.0f);
    if (m_Mode == kDirectional)
    {
        if (transform != nullptr)
        {
            const Vector3f forward = transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f));
            const float length = Magnitude(forward);
            if (length > 0.0f)
                direction = forward / length;
        }
    }
    else
    {
        const Vector3f zone = transform != nullptr ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
        // Falls off with the squared distance to the box, not to its centre: distance 10 and
        // radius 20 give 1 - 100 / 400 = 0.75. The negated test below also rejects the NaN that a
        // zero radius produces at distance zero.
        const float f = 1.0f - SqrDistanceToAABB(zone, box) / (m_Radius * m_Radius);
        if (!(f > 0.0f))
            return Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
        pulse *= f;
        // Aims three quarters of the way up the box, so a zone pushes at the upper part of the
        // tree.
        const Vector3f aim(center.x - zone.x, center.y + box.GetExtent().y * 0.5f - zone.y, center.z - zone.z);
        // A zone at the aim point pushes in no direction; its turbulence still acts.
        const float length = Magnitude(aim);
        if (length > 0.0f)
            direction = aim / length;
    }
    const Vector3f force = direction * (m_WindMain * pulse);
    return Vector4f(force.x, force.y, force.z, m_WindTurbulence * pulse);
}

Vector4f GetWindForce(const AABB& box, float time)
{
    Vector4f sum(0.0f, 0.0f, 0.0f, 0.0f);
    WindZone::ZoneList& zones = WindZone::GetWindZones();
    for (WindZone::ZoneList::iterator it = zones.begin(); it != zones.end(); ++it)
    {
        const Vector4f force = (*it)->ComputeWindForce(box, time);
        sum.x += force.x;
        sum.y += force.y;
        sum.z += force.z;
        sum.w += force.w;
    }
    return sum;
}

// Without a time manager the gusts are computed for time zero.
Vector4f GetWindForce(const AABB& box)
{
    TimeManager* time = GetTimeManagerPtr();
    return GetWindForce(box, time != nullptr ? float(time->GetTimeSinceLevelLoad()) : 0.0f);
}
