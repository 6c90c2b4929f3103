#pragma once

#include <string>
#include <vector>

#include "Runtime/Math/Vector3.h"

class PhysicsManager;
class Rigidbody;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class PhysicMaterial;
class Object;
class Transform;
namespace Vorna
{
class GameObject;
}

// A fresh physics manager and a time manager at the given fixed step.
PhysicsManager& FreshBodyScene(float fixedStep = 0.02f);
Vorna::GameObject& MakeObject(const char* name, const Vector3f& position, const Vector3f& scale = Vector3f(1, 1, 1));
Transform& TransformOf(Vorna::GameObject& gameObject);
Rigidbody& AddRigidbody(Vorna::GameObject& gameObject);
BoxCollider& AddBox(Vorna::GameObject& gameObject, const Vector3f& size = Vector3f(1, 1, 1));
SphereCollider& AddSphere(Vorna::GameObject& gameObject, float radius = 0.5f);
CapsuleCollider& AddCapsule(Vorna::GameObject& gameObject, float radius, float height, int direction = 1);
PhysicMaterial& MakePhysicMaterial(float bounciness, int bounceCombine = 0);
// The physics part of one fixed step: the fixed behaviours, then the manager.
void StepPhysics(PhysicsManager& manager, int steps);
// Destroys the objects made since the last call.
void DestroyMadeObjects();

// The physics messages every game object received (its transform listens for them).
struct ProbeEvent
{
    std::string receiver;
    std::string message;
    std::string argument; // the game object of a trigger message's collider, or a float argument
    bool insidePhysics;
};
std::vector<ProbeEvent>& ProbeEvents();
// Box colliders take "OnControllerColliderHit" and hand it to the probe.
typedef void (*ControllerHitProbe)(Object* receiver, struct MessageData& data);
void SetControllerHitProbe(ControllerHitProbe probe);
// Registers the transform's recording callbacks (before the message tables are built).
void RegisterBodyProbeMessages();
