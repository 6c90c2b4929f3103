#pragma once

#include "Runtime/BaseClasses/GameObject.h"

// Marks a game object as a group of light probes; it keeps nothing and does nothing at run
// time: lighting comes from the baked probe set.
class LightProbeGroup : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(LightProbeGroup, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(LightProbeGroup)

public:
    LightProbeGroup(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}
};

int RegisterClass_LightProbeGroup();
