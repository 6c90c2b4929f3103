/*
 * Supplies the engine state that the legacy particle tests run on: registered classes, a clock
 * with a fixed step, a delayed call manager, and helpers that build objects and particles. SetUp
 * builds on CameraTest and installs the managers, Frame drives them in player loop order, and
 * TearDown detaches managers before the base class cleans up.
 */
#include "Tests/Runtime/Filters/Particles/LegacyParticleTestSupport.h"

#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Particles/LegacyParticleClasses.h"
#include "Runtime/Filters/Particles/ParticleEmitter.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"

// Both statics are shared by every probe and outlive a test. SetUp does not reset them, so a test
// must not assume they start out empty and false.
std::vector<CollisionProbe::Message> CollisionProbe::messages;
bool CollisionProbe::clearsParticles = false;

namespace
{
void RecordParticleCollision(Object* receiver, int, MessageData& data)
{
    CollisionProbe* probe = static_cast<CollisionProbe*>(receiver);
    // A message without an object is recorded with argument 0. Recording comes before the optional
    // clearing, so the message is kept either way.
    CollisionProbe::messages.push_back({ probe->GetGameObjectInstanceID(), data.GetObject() != nullptr ? data.GetObject()->GetInstanceID() : 0 });
    if (CollisionProbe::clearsParticles)
        if (ParticleEmitter* emitter = probe->GetGameObject()->QueryComponent<ParticleEmitter>())
            emitter->ClearParticles();
}
} // namespace

IMPLEMENT_CLASS_HAS_POSTINIT(CollisionProbe)

void CollisionProbe::PostInitializeClass()
{
    // The last argument names the game object class, matching the object that the callback reads
    // from the message data.
    RegisterMessageCallback(GetClassIDStatic(), kParticleCollisionEvent, RecordParticleCollision, Vorna::GameObject::GetClassIDStatic());
}

void LegacyParticleTest::SetUp()
{
    // A static local runs its initializer once per process, so the classes are registered for the
    // first test only; the comma expression just yields true.
    static const bool s_Registered = (RegisterLegacyParticleClasses(), RegisterClass_CollisionProbe(), true);
    (void)s_Registered;
    CameraTest::SetUp();
    m_Time = static_cast<TimeManager*>(Track(Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    // Ten captured frames per second fix the step at 0.1 s, whatever the real time between
    // updates.
    m_Time->SetCaptureFramerate(10);
    SetManager(ManagerTable::kTimeManager, m_Time);
    m_Calls = static_cast<DelayedCallManager*>(
        Track(Object::CreateObjectByClassID(DelayedCallManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    SetManager(ManagerTable::kDelayedCallManager, m_Calls);
    // One update up front makes the delta time 0.1 before a test calls Frame.
    m_Time->Update();
}

void LegacyParticleTest::TearDown()
{
    // Pending transform changes are handled while the objects still exist, before the base class
    // tears down.
    Renderer::ProcessChangedTransforms();
    SetManager(ManagerTable::kPhysicsManager, nullptr);
    SetManager(ManagerTable::kDelayedCallManager, nullptr);
    CameraTest::TearDown();
}

Vorna::GameObject* LegacyParticleTest::MakeObject(std::initializer_list<const char*> components)
{
    std::vector<const char*> names(1, "Transform");
    names.insert(names.end(), components.begin(), components.end());
    // The list is passed as a bare pointer, so a null entry has to mark its end.
    names.push_back(nullptr);
    Vorna::GameObject* go = CreateGameObject("Particles", names.data());
    Track(go);
    return go;
}

void LegacyParticleTest::Frame()
{
    // The clock steps first so that the emitters see the new frame's time; delayed calls run after
    // them.
    m_Time->Update();
    ParticleEmitter::UpdateAllParticleEmitters();
    m_Calls->Update(DelayedCallAfterUpdate);
}

ScriptParticle LegacyParticleTest::Record(const Vector3f& position, float size, const Vector3f& velocity)
{
    // Fields not set below, such as the rotation, stay zero.
    ScriptParticle r = {};
    r.position = position;
    r.velocity = velocity;
    r.size = size;
    r.energy = 5.0f;
    r.startEnergy = 5.0f;
    r.color = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    return r;
}
