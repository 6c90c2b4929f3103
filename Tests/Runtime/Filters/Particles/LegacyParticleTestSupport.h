#pragma once

#include <initializer_list>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Particles/ParticleStruct.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

class DelayedCallManager;
class ParticleEmitter;
class TimeManager;

// Records the "OnParticleCollision" messages its game object receives, as (receiver, argument)
// game-object instance IDs; can clear the object's emitter when one arrives.
class CollisionProbe : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(CollisionProbe, Vorna::Component, 216)
public:
    CollisionProbe(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass();

    struct Message
    {
        SInt32 receiver;
        SInt32 argument;
    };
    static std::vector<Message> messages;
    static bool clearsParticles;
};

int RegisterClass_CollisionProbe();

// Legacy particle components on the recording device with a clock of 0.1 s per frame.
class LegacyParticleTest : public CameraTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A game object with a transform and the named components.
    Vorna::GameObject* MakeObject(std::initializer_list<const char*> components);
    // One frame: the clock steps, then the player loop's emitter pass.
    void Frame();
    // A live particle at the position: white, energy 5 of 5.
    static ScriptParticle Record(const Vector3f& position, float size = 1.0f, const Vector3f& velocity = Vector3f::zero);

    TimeManager* m_Time = nullptr;
    DelayedCallManager* m_Calls = nullptr;
};
