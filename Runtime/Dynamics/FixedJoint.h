#pragma once

#include "Runtime/Dynamics/Joint.h"

// Welds its body to the connected body or to the world.
class FixedJoint : public Joint
{
    REGISTER_DERIVED_CLASS(FixedJoint, Joint)
    DECLARE_OBJECT_SERIALIZE(FixedJoint)

public:
    FixedJoint(MemLabelId label, ObjectCreationMode mode);

    void Create() override;
};

int RegisterClass_FixedJoint();
