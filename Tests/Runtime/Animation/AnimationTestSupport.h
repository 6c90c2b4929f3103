#pragma once

#include <vector>

#include "Runtime/BaseClasses/BaseTypes.h"

class AnimationClip;

// The engine-core classes, game objects, transforms and AnimationClip, registered once.
void InitializeAnimationTestEngine();
// Made as a script makes one: created, then awoken with mode 4.
AnimationClip* NewAnimationClip();

// The clip's stream as a data file holds it.
std::vector<UInt8> ClipBytes(AnimationClip& clip);
// Reads the clip from its stream, expecting every byte to be read.
void ReadClipBytes(AnimationClip& clip, const std::vector<UInt8>& bytes);
// Reads whatever the bytes give, as the loader does with a damaged file.
void ReadClipBytesLeniently(AnimationClip& clip, const std::vector<UInt8>& bytes);

#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Vector3.h"

// A behaviour with one field of each kind a curve may name.
class AnimatedProbe : public Behaviour
{
    REGISTER_DERIVED_CLASS_WITH_ID(AnimatedProbe, Behaviour, 207)
    DECLARE_OBJECT_SERIALIZE(AnimatedProbe)

public:
    AnimatedProbe(MemLabelId label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    static void InitializeClass() {}
    static void CleanupClass() {}
    void AddToManager() override {}
    void RemoveFromManager() override {}

    float m_Speed = 0.0f;
    int m_Count = 0;
    bool m_Flag = false;
    UInt8 m_Raw = 0;
    Vector3f m_Offset;
};

int RegisterClass_AnimatedProbe();
