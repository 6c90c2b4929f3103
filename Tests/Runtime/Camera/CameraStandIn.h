#pragma once

#include "Runtime/GameCode/Behaviour.h"

// The camera class (ID 20) as far as adding components and finding the main camera need it.
class Camera : public Behaviour
{
    REGISTER_DERIVED_CLASS(Camera, Behaviour)
public:
    Camera(MemLabelId label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    void AddToManager() override {}
    void RemoveFromManager() override {}
};

int RegisterClass_Camera();
