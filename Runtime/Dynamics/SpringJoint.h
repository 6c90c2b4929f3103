#pragma once

#include "Runtime/Dynamics/Joint.h"

// Keeps the distance between the two anchors within a band, pulling back with a damped spring.
class SpringJoint : public Joint
{
    REGISTER_DERIVED_CLASS(SpringJoint, Joint)
    DECLARE_OBJECT_SERIALIZE(SpringJoint)

public:
    SpringJoint(MemLabelId label, ObjectCreationMode mode);

    void Reset() override;
    void Create() override;

    float GetSpring() const { return m_Spring; }
    void SetSpring(float spring);
    float GetDamper() const { return m_Damper; }
    void SetDamper(float damper);
    float GetMinDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance);
    float GetMaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance);

private:
    void WriteDistances(PhysicsKitJointDesc& desc) const;
    // Sends the band, spring and damper to the kit's joint, keeping its other settings.
    void RefreshKitSpring();

    float m_MinDistance;
    float m_MaxDistance;
    float m_Spring;
    float m_Damper;
};

int RegisterClass_SpringJoint();
