#pragma once

#include "Runtime/GameCode/Behaviour.h"

class GUIElement;
struct Vector3f;

// On a camera's game object: draws the registered GUI elements after the camera's scene and
// finds the element under a screen position.
class GUILayer : public Behaviour
{
    REGISTER_DERIVED_CLASS(GUILayer, Behaviour)
    DECLARE_OBJECT_SERIALIZE(GUILayer)

public:
    GUILayer(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}

    void AddToManager() override {}
    void RemoveFromManager() override {}

    // What RenderGUILayer draws of a held frame (HeldFrame): every element; the elements above
    // its depth, over the standing picture; every element, the picture grabbed before the first
    // element above its depth (or after the last).
    enum { kAllElements, kAboveHeldFrame, kMakingHeldFrame };
    // Takes the queued element changes, then draws the elements the camera's culling mask admits
    // by ascending depth.
    void RenderGUILayer(int part = kAllElements);
    // The deepest element under the position (elements on layer 2 are never hit); the queued
    // changes are not taken first.
    GUIElement* HitTest(const Vector3f& screenPosition);

    // The registry lives from the class's registration to its clean-up.
    static void InitializeClass();
    static void CleanupClass();
};

// Fills the camera's GUI-layer step.
void InstallGUILayerHooks();

int RegisterClass_GUILayer();
