/*
 * Builds and steps small physics scenes for tests and records the messages their objects receive.
 * FreshBodyScene comes first: it makes sure of the managers, destroys leftovers, rebuilds the
 * world and empties the event list. Objects and materials made afterwards are remembered by
 * instance ID until DestroyMadeObjects runs. RegisterBodyProbeMessages hooks the recorder to the
 * transform and the controller-hit forwarder to the box collider, so every object made here can
 * report its messages. The lists and the probe pointer are shared by the whole process.
 */
#include "Tests/Runtime/Dynamics/BodyTestSupport.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Dynamics/SphereCollider.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"

namespace
{
// IDs rather than pointers, because a test may destroy an object itself; its ID then simply finds
// nothing.
std::vector<SInt32> s_MadeObjects;
std::vector<ProbeEvent> s_ProbeEvents;

// Runs as the message is delivered and stores names as copied strings, so an event can still be
// read after its objects are gone. A missing object or collider gives an empty name. A float
// argument is written with six decimals: 2.5 becomes "2.500000".
void RecordProbeMessage(Object* receiver, int messageID, MessageData& data)
{
    Vorna::Component& probe = *static_cast<Vorna::Component*>(receiver);
    ProbeEvent event;
    event.receiver = probe.GetGameObject() != nullptr ? probe.GetGameObject()->GetName() : "";
    event.message = GetMessageHandler().MessageIDToMessageIdentifier(messageID).messageName;
    if (data.type == Collider::GetClassIDStatic())
    {
        Collider* collider = reinterpret_cast<Collider*>(data.data);
        event.argument = collider != nullptr && collider->GetGameObject() != nullptr ? collider->GetGameObject()->GetName() : "";
    }
    else if (data.type == kMessageParameterFloat)
        event.argument = std::to_string(data.GetFloat());
    // Taken at the moment of delivery; asking later would no longer tell where the message came
    // from.
    event.insidePhysics = IsInsidePhysicsCallback() != 0;
    s_ProbeEvents.push_back(event);
}
} // namespace

namespace
{
ControllerHitProbe s_ControllerHitProbe = nullptr;

// Hits are dropped quietly while no probe is set.
void ForwardControllerHit(Object* receiver, int, MessageData& data)
{
    if (s_ControllerHitProbe != nullptr)
        s_ControllerHitProbe(receiver, data);
}
} // namespace

// Passing null switches the forwarding off; a test that sets a probe should do so at its end.
void SetControllerHitProbe(ControllerHitProbe probe)
{
    s_ControllerHitProbe = probe;
}

void RegisterBodyProbeMessages()
{
    RegisterMessageCallback(BoxCollider::GetClassIDStatic(), kControllerColliderHit, ForwardControllerHit, kControllerColliderHit.parameterClassId);
    const MessageIdentifier* messages[] = { &kEnterTrigger, &kExitTrigger, &kStayTrigger, &kEnterCollision, &kExitCollision, &kStayCollision, &kJointBreak };
    // MakeObject gives each object a Transform, so listening there needs no extra component.
    for (const MessageIdentifier* message : messages)
        RegisterMessageCallback(Transform::GetClassIDStatic(), *message, RecordProbeMessage, message->parameterClassId);
}

std::vector<ProbeEvent>& ProbeEvents()
{
    return s_ProbeEvents;
}

PhysicsManager& FreshBodyScene(float fixedStep)
{
    PhysicsManager& manager = FreshPhysicsManager();
    TimeManager* time = GetTimeManagerPtr();
    // Made once and then reused by later calls, which only set the fixed step again.
    if (time == nullptr)
    {
        Object* made = Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister);
        made->Reset();
        made->AwakeAfterLoad(0);
        SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(made));
        time = GetTimeManagerPtr();
    }
    time->SetFixedDeltaTime(fixedStep);
    // Each test starts from a fresh dynamics scene, so runs do not depend on earlier ones.
    DestroyMadeObjects();
    manager.RebuildWorld();
    // Emptied last, so messages sent while the old objects were being destroyed do not show up in
    // the new test.
    s_ProbeEvents.clear();
    return manager;
}

// The reference stays good until the object is destroyed, at the latest by DestroyMadeObjects. The
// component list handed over ends with a null pointer.
Vorna::GameObject& MakeObject(const char* name, const Vector3f& position, const Vector3f& scale)
{
    const char* names[] = { "Transform", nullptr };
    Vorna::GameObject* gameObject = CreateGameObject(name, names);
    Transform& transform = TransformOf(*gameObject);
    transform.SetPosition(position);
    transform.SetLocalScale(scale);
    s_MadeObjects.push_back(gameObject->GetInstanceID());
    return *gameObject;
}

Transform& TransformOf(Vorna::GameObject& gameObject)
{
    return *gameObject.QueryComponent<Transform>();
}

Rigidbody& AddRigidbody(Vorna::GameObject& gameObject)
{
    return *static_cast<Rigidbody*>(AddComponent(gameObject, Rigidbody::GetClassIDStatic()));
}

BoxCollider& AddBox(Vorna::GameObject& gameObject, const Vector3f& size)
{
    BoxCollider& box = *static_cast<BoxCollider*>(AddComponent(gameObject, BoxCollider::GetClassIDStatic()));
    box.SetSize(size);
    return box;
}

SphereCollider& AddSphere(Vorna::GameObject& gameObject, float radius)
{
    SphereCollider& sphere = *static_cast<SphereCollider*>(AddComponent(gameObject, SphereCollider::GetClassIDStatic()));
    sphere.SetRadius(radius);
    return sphere;
}

CapsuleCollider& AddCapsule(Vorna::GameObject& gameObject, float radius, float height, int direction)
{
    CapsuleCollider& capsule = *static_cast<CapsuleCollider*>(AddComponent(gameObject, CapsuleCollider::GetClassIDStatic()));
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetDirection(direction);
    return capsule;
}

// Remembered like the game objects, so DestroyMadeObjects removes materials too.
PhysicMaterial& MakePhysicMaterial(float bounciness, int bounceCombine)
{
    PhysicMaterial* material =
        static_cast<PhysicMaterial*>(Object::CreateObjectByClassID(PhysicMaterial::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    material->Reset();
    material->AwakeAfterLoad(0);
    material->SetBounciness(bounciness);
    material->SetBounceCombine(bounceCombine);
    s_MadeObjects.push_back(material->GetInstanceID());
    return *material;
}

void StepPhysics(PhysicsManager& manager, int steps)
{
    for (int i = 0; i < steps; ++i)
    {
        GetFixedBehaviourManager().Update();
        manager.FixedUpdate();
    }
}

void DestroyMadeObjects()
{
    // Goes from the newest to the oldest, so a material made before the objects that use it is
    // destroyed after them.
    for (auto it = s_MadeObjects.rbegin(); it != s_MadeObjects.rend(); ++it)
        if (Object* object = Object::InstanceIDToObjectNoLock(*it))
            DestroyObjectImmediate(object);
    s_MadeObjects.clear();
}
