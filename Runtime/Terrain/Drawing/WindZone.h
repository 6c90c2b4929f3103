#pragma once

#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Utilities/LinkedList.h"

class AABB;

// Blows on trees: everywhere along its forward axis (directional) or outwards from its position
// within a radius (spherical), with a main strength, a turbulence and a periodic pulse.
class WindZone : public Behaviour
{
    REGISTER_DERIVED_CLASS(WindZone, Behaviour)
    DECLARE_OBJECT_SERIALIZE(WindZone)

public:
    enum { kDirectional = 0, kSpherical = 1 };

    WindZone(MemLabelId label, ObjectCreationMode mode);
    ~WindZone() override;

    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // x, y, z the directional force on the box, w the turbulence.
    Vector4f ComputeWindForce(const AABB& box, float time);

    int GetMode() const { return m_Mode; }
    void SetMode(int mode) { m_Mode = mode; }
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius) { m_Radius = radius; }
    float GetWindMain() const { return m_WindMain; }
    void SetWindMain(float value) { m_WindMain = value; }
    float GetWindTurbulence() const { return m_WindTurbulence; }
    void SetWindTurbulence(float value) { m_WindTurbulence = value; }
    float GetWindPulseMagnitude() const { return m_WindPulseMagnitude; }
    void SetWindPulseMagnitude(float value) { m_WindPulseMagnitude = value; }
    float GetWindPulseFrequency() const { return m_WindPulseFrequency; }
    void SetWindPulseFrequency(float value) { m_WindPulseFrequency = value; }

    typedef List<ListNode<WindZone> > ZoneList;
    // Every active and enabled zone, in the order they were added.
    static ZoneList& GetWindZones();

private:
    SInt32 m_Mode;
    float m_Radius;
    float m_WindMain;
    float m_WindTurbulence;
    float m_WindPulseMagnitude;
    float m_WindPulseFrequency;
    ListNode<WindZone> m_Node;
};

// The summed force of every listed zone on the box at the time since the level loaded.
Vector4f GetWindForce(const AABB& box);
Vector4f GetWindForce(const AABB& box, float time);

int RegisterClass_WindZone();
