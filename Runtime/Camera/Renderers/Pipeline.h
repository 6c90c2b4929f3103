#pragma once

#include "Runtime/BaseClasses/GameObject.h"

// A component with nothing of its own; old data still names it.
class Pipeline : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(Pipeline, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(Pipeline)

public:
    Pipeline(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    ~Pipeline() override {}
};

int RegisterClass_Pipeline();
