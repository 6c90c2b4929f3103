/*
 * Keeps one kit actor per Rigidbody and translates between the component's settings and that
 * actor. AwakeAfterLoad and Deactivate drive Create, which builds the actor in the dynamics or the
 * inactive scene and carries its state over when it changes scene. ReleaseActor takes the
 * colliders' shapes down first and saves velocities and limits in the m_Kept fields. Settings such
 * as mass and drag are written to a field and then to the actor, and read from the actor while it
 * exists. Transform changes arrive as messages and move the actor. Forces and sweeps need an actor
 * and otherwise have no effect.
 */
#include "Runtime/Dynamics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace RigidbodyDetail
{
// Finite length used for an infinite sweep; infinity times a zero direction component would give
// NaN.
const float kBodyInfiniteSweep = 1e6f;
// Size of the stack buffer in SweepTestAll, which asks the kit for no more hits than this.
const int kMaxSweepHits = 128;

// PostInitializeClass registers this callback for the Rigidbody class id, which is why the
// receiver is cast without a check. The message's integer is the change mask.
void OnRigidbodyTransformChanged(Object* receiver, int, MessageData& data)
{
    static_cast<Rigidbody*>(receiver)->TransformChanged((int)data.data);
}

Vector3f V3(const float v[3])
{
    return Vector3f(v[0], v[1], v[2]);
}

// A mask of -1 makes the game object work out its supported messages now; other values are used as
// they are.
int BodySupportedMask(Vorna::GameObject& gameObject)
{
    int mask = gameObject.GetSupportedMessages();
    return mask == -1 ? gameObject.UpdateSupportedMessages() : mask;
}

// One vector shared by all bodies. SweepTestAll clears and refills it, so a returned reference
// holds its hits only until the next call on any body.
std::vector<RaycastHit>& SweepAllHits()
{
    static std::vector<RaycastHit> s_Hits;
    return s_Hits;
}

// The shape's userData is the Collider it belongs to. A hit without a shape gives a null collider,
// so readers of the hit must test for it; u and v are set to 0, not taken from the kit.
RaycastHit ConvertSweepHit(const PhysicsKitRaycastHit& kit)
{
    RaycastHit hit;
    hit.point = V3(kit.point);
    hit.normal = V3(kit.normal);
    hit.faceID = kit.faceID;
    hit.distance = kit.distance;
    hit.u = 0;
    hit.v = 0;
    hit.collider = kit.shape != nullptr ? static_cast<Collider*>(kit.shape->userData) : nullptr;
    return hit;
}

float SweepLength(float distance)
{
    return distance == HUGE_VALF ? kBodyInfiniteSweep : distance;
}
} // namespace RigidbodyDetail

using namespace RigidbodyDetail;

// Lets a caller that holds a plain Component read the velocity. The cast is unchecked, so the
// argument must be a Rigidbody.
Vector3f GetRigidbodyVelocity(Vorna::Component& body)
{
    return static_cast<Rigidbody&>(body).GetVelocity();
}

// The order of these calls is the order of the serialized fields, so moving a line changes the
// data layout.
template<class TransferFunction>
void Rigidbody::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Mass, "m_Mass", TransferMetaFlags(2048));
    transfer.Transfer(m_Drag, "m_Drag", TransferMetaFlags(2048));
    transfer.Transfer(m_AngularDrag, "m_AngularDrag", TransferMetaFlags(2048));
    transfer.Transfer(m_UseGravity, "m_UseGravity", TransferMetaFlags(2048));
    transfer.Transfer(m_IsKinematic, "m_IsKinematic");
    transfer.Transfer(m_Interpolate, "m_Interpolate");
    // The two flags and the UInt8 before this are narrower than a word, so the stream is aligned
    // before m_Constraints.
    transfer.Align();
    transfer.Transfer(m_Constraints, "m_Constraints", TransferMetaFlags(0x400001));
    transfer.Transfer(m_CollisionDetection, "m_CollisionDetection");
}

IMPLEMENT_OBJECT_SERIALIZE(Rigidbody)
IMPLEMENT_CLASS_HAS_POSTINIT(Rigidbody)

Rigidbody::Rigidbody(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_DepthNode(this), m_Actor(nullptr), m_Mass(1.0f), m_Drag(0.0f), m_AngularDrag(0.05f), m_InDynamicsScene(0),
      m_ImplicitMassProperties(1), m_UseGravity(true), m_IsKinematic(false), m_Constraints(0), m_CollisionDetection(0), m_AppliedCollisionDetection(0),
      m_Interpolate(0), m_DrivenByTransform(false), m_InterpolationInfo(nullptr), m_KeptVelocity(0, 0, 0), m_KeptAngularVelocity(0, 0, 0),
      m_KeptMaxAngularVelocity(7.0f), m_KeptSolverIterations(6), m_KeptSleepVelocity(0.15f), m_KeptSleepAngularVelocity(0.14f)
{
}

// The colliders lose their shapes but are not rebuilt, since the body is going away.
// LeaveDepthList does nothing when ReleaseActor has already unlinked the node.
Rigidbody::~Rigidbody()
{
    ReleaseActor(false);
    LeaveDepthList();
}

void Rigidbody::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnRigidbodyTransformChanged, kMessageParameterInt);
}

// The manager is told only after a real removal, so calling this on an unlinked body costs nothing
// and reports no change.
void Rigidbody::LeaveDepthList()
{
    if (!m_DepthNode.is_attached())
        return;
    m_DepthNode.remove_from_list();
    PhysicsManager::DepthListsChanged();
}

// With an actor the defaults go through the setters so that the live body changes too; without one
// it is enough to write the fields.
void Rigidbody::Reset()
{
    Super::Reset();
    if (m_Actor != nullptr)
    {
        SetMass(1.0f);
        SetDrag(0.0f);
        SetAngularDrag(0.05f);
        SetUseGravity(true);
        SetIsKinematic(false);
        SetConstraints(0);
        SetCollisionDetectionMode(0);
    }
    else
    {
        m_Mass = 1.0f;
        m_Drag = 0.0f;
        m_AngularDrag = 0.05f;
        m_UseGravity = true;
        m_IsKinematic = false;
        m_Constraints = 0;
        m_CollisionDetection = 0;
    }
    m_Interpolate = 0;
}

// Keeps a loaded mass above zero, so 0 or a negative value becomes 1e-7, and passes 0 and 2 as the
// limits of the interpolation mode.
void Rigidbody::CheckConsistency()
{
    Super::CheckConsistency();
    m_Mass = std::max(m_Mass, 1e-7f);
    KeepFieldInRange<UInt8>(*this, m_Interpolate, 0, 2, 0, "m_Interpolate");
}

// Puts the actor into the dynamics scene (active) or the inactive scene, and returns at once if it
// is already there. An existing actor is not moved: its state is read, it is released, and a new
// one is created in the other scene with that state. A first actor is built from the serialized
// fields and the transform.
void Rigidbody::Create(bool active)
{
    if (m_Actor != nullptr && (m_InDynamicsScene != 0) == active)
        return;
    PhysicsKitScene* scene = active ? GetDynamicsScene() : GetInactiveScene();
    // Tested before the old actor is touched, so a missing scene or game object leaves the body as
    // it was.
    if (scene == nullptr || GetGameObject() == nullptr)
        return;
    PhysicsManager* manager = GetPhysicsManagerPtr();
    PhysicsKitActorDesc desc;
    desc.dynamic = true;
    desc.userData = this;
    desc.solverIterationCount = manager != nullptr ? manager->GetSolverIterationCount() : 6;
    Transform* transform = GetGameObject()->QueryComponent<Transform>();

    bool moving = m_Actor != nullptr;
    float linear[3] = { 0, 0, 0 }, angular[3] = { 0, 0, 0 }, center[3] = { 0, 0, 0 }, inertia[3] = { 1, 1, 1 }, massRotation[4] = { 0, 0, 0, 1 };
    float maxAngular = 0, sleepLinear = 0, sleepAngular = 0;
    uint32_t actorFlags = 0;
    bool sleeping = false;
    if (moving)
    {
        // The whole body state travels to the other scene.
        m_Actor->GetGlobalPosition(desc.position);
        m_Actor->GetGlobalOrientation(desc.rotation);
        m_Actor->GetLinearVelocity(linear);
        m_Actor->GetAngularVelocity(angular);
        m_Actor->GetCMassLocalPosition(center);
        m_Actor->GetCMassLocalOrientation(massRotation);
        m_Actor->GetMassSpaceInertiaTensor(inertia);
        desc.mass = m_Actor->GetMass();
        desc.linearDamping = m_Actor->GetLinearDamping();
        desc.angularDamping = m_Actor->GetAngularDamping();
        desc.bodyFlags = m_Actor->GetBodyFlags();
        desc.solverIterationCount = m_Actor->GetSolverIterationCount();
        maxAngular = m_Actor->GetMaxAngularVelocity();
        sleepLinear = m_Actor->GetSleepLinearVelocity();
        sleepAngular = m_Actor->GetSleepAngularVelocity();
        actorFlags = m_Actor->GetActorFlags();
        sleeping = m_Actor->IsSleeping();
        // The state must be read before this call, which releases the actor and clears m_Actor.
        // Its colliders are rebuilt with this body ignored.
        ReleaseActor(true);
    }
    else
    {
        if (transform != nullptr)
        {
            Vector3f position = transform->GetPosition();
            Quaternionf rotation = transform->GetRotation();
            std::copy(position.GetPtr(), position.GetPtr() + 3, desc.position);
            std::copy(rotation.GetPtr(), rotation.GetPtr() + 4, desc.rotation);
        }
        // The same floor as in CheckConsistency, needed here because SetMass stores its argument
        // unchanged.
        desc.mass = std::max(m_Mass, 1e-7f);
        desc.linearDamping = m_Drag;
        desc.angularDamping = m_AngularDrag;
        // The kit's flag disables gravity, so it is the inverse of m_UseGravity. Constraints use
        // the kit's own bits and are masked so that they cannot set another body flag.
        desc.bodyFlags = (m_UseGravity ? 0 : kPhysicsKitBodyDisableGravity) | (m_IsKinematic ? kPhysicsKitBodyKinematic : 0) | (uint32_t)(m_Constraints & kPhysicsKitBodyFrozen);
    }
    m_Actor = scene->CreateActor(desc);
    // If creation fails after a release, the body is left without an actor and the m_Kept fields
    // still hold its velocities.
    if (m_Actor == nullptr)
        return;
    if (moving)
    {
        // The descriptor has no place in this code for the mass frame, velocities, limits or actor
        // flags, so they are set on the finished actor.
        m_Actor->SetCMassOffsetLocalPosition(center);
        m_Actor->SetCMassOffsetLocalOrientation(massRotation);
        m_Actor->SetMassSpaceInertiaTensor(inertia);
        m_Actor->SetLinearVelocity(linear);
        m_Actor->SetAngularVelocity(angular);
        m_Actor->SetMaxAngularVelocity(maxAngular);
        m_Actor->SetSleepLinearVelocity(sleepLinear);
        m_Actor->SetSleepAngularVelocity(sleepAngular);
        m_Actor->RaiseActorFlag(actorFlags);
        // Sleep is restored last, so that none of the setters above runs on a body already put to
        // sleep.
        if (sleeping)
            m_Actor->PutToSleep();
    }
    else
    {
        // These values were saved by ReleaseActor or set while there was no actor.
        m_Actor->SetLinearVelocity(m_KeptVelocity.GetPtr());
        m_Actor->SetAngularVelocity(m_KeptAngularVelocity.GetPtr());
        m_Actor->SetMaxAngularVelocity(m_KeptMaxAngularVelocity);
        m_Actor->SetSleepLinearVelocity(m_KeptSleepVelocity);
        m_Actor->SetSleepAngularVelocity(m_KeptSleepAngularVelocity);
    }
    if (active)
    {
        m_InDynamicsScene = 1;
        // The collision group is not part of the copied state, so it is derived again from the
        // game object's messages.
        SupportedMessagesChanged(BodySupportedMask(*GetGameObject()));
    }
    else
        m_InDynamicsScene = 0;
    // Runs once m_InDynamicsScene is settled, because only bodies in the dynamics scene get an
    // interpolation record.
    RefreshInterpolationInfo();
}

// Destroys the actor in a fixed order: shapes are cleaned up, the lasting state is saved, the
// actor is released, and then the colliders are rebuilt on request. Without an actor only the
// depth list is left.
void Rigidbody::ReleaseActor(bool recreateColliders)
{
    if (m_Actor != nullptr)
    {
        std::vector<Collider*> colliders;
        // The colliders are gathered first, so the loop does not walk the actor's shape list while
        // Cleanup works on it. Shapes without userData have no collider and are skipped.
        for (int i = 0; i < m_Actor->GetShapeCount(); ++i)
            if (m_Actor->GetShape(i)->userData != nullptr)
                colliders.push_back(static_cast<Collider*>(m_Actor->GetShape(i)->userData));
        for (Collider* collider : colliders)
            collider->Cleanup();
        // Velocities and per-actor settings outlive the actor (a failed re-creation keeps them).
        m_Actor->GetLinearVelocity(m_KeptVelocity.GetPtr());
        m_Actor->GetAngularVelocity(m_KeptAngularVelocity.GetPtr());
        m_KeptMaxAngularVelocity = m_Actor->GetMaxAngularVelocity();
        m_KeptSolverIterations = m_Actor->GetSolverIterationCount();
        m_KeptSleepVelocity = m_Actor->GetSleepLinearVelocity();
        m_KeptSleepAngularVelocity = m_Actor->GetSleepAngularVelocity();
        m_Actor->GetScene().ReleaseActor(m_Actor);
        m_Actor = nullptr;
        // m_Actor is already null here, so code reached from the colliders finds this body without
        // an actor instead of a released one.
        if (recreateColliders)
            for (Collider* collider : colliders)
                collider->RecreateIgnoring(this);
        // The record sits in the manager's list, so it is unlinked before it is deleted; otherwise
        // the list would keep a dangling node.
        if (m_InterpolationInfo != nullptr)
        {
            m_InterpolationInfo->remove_from_list();
            delete m_InterpolationInfo;
            m_InterpolationInfo = nullptr;
        }
        // No shape with an older mode is left on this body, so the requested mode counts as
        // applied.
        m_AppliedCollisionDetection = m_CollisionDetection;
    }
    LeaveDepthList();
}

// Makes the record match the current state and can be called repeatedly. It exists while
// interpolation is on, the actor is in the dynamics scene and there is a manager; in other cases
// it is removed. This body owns it, and the manager only links it.
void Rigidbody::RefreshInterpolationInfo()
{
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (m_Interpolate != 0 && m_Actor != nullptr && m_InDynamicsScene && manager != nullptr)
    {
        if (m_InterpolationInfo == nullptr)
        {
            m_InterpolationInfo = new RigidbodyInterpolationInfo();
            m_InterpolationInfo->position = Vector3f(0, 0, 0);
            m_InterpolationInfo->rotation = Quaternionf(0, 0, 0, 1);
            m_InterpolationInfo->body = this;
            // A new record has no real pose yet, so it starts disabled.
            m_InterpolationInfo->disabled = 1;
            manager->AddToInterpolationList(*m_InterpolationInfo);
        }
        return;
    }
    if (m_InterpolationInfo != nullptr)
    {
        m_InterpolationInfo->remove_from_list();
        delete m_InterpolationInfo;
        m_InterpolationInfo = nullptr;
    }
}

// Brings the actor in line with the fields after a load, an edit or an activation. Create comes
// first because the later steps need the actor: settings, interpolation, pose, collider rebuild
// and depth group follow in that order.
void Rigidbody::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    Create(IsActive());
    // After a load from disk the setters are skipped. For other awakes an actor may already exist,
    // so Create returns early and the changed fields have to be pushed to it here.
    if ((awakeMode & kDidLoadFromDisk) == 0 && m_Actor != nullptr)
    {
        SetIsKinematic(m_IsKinematic);
        SetMass(m_Mass);
        SetDrag(m_Drag);
        SetAngularDrag(m_AngularDrag);
        SetUseGravity(m_UseGravity);
        SetCollisionDetectionMode(m_CollisionDetection);
        SetConstraints(m_Constraints);
    }
    RefreshInterpolationInfo();
    if (IsActive())
        FetchPoseFromTransform();
    // The mark has a meaning for kinematic bodies only; FetchPoseFromTransform may have left an
    // earlier value for a dynamic one.
    if (m_Actor != nullptr && !m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
        m_DrivenByTransform = false;
    Transform* transform = GetGameObject() != nullptr ? GetGameObject()->QueryComponent<Transform>() : nullptr;
    // Sent after Create, so that colliders in the hierarchy rebuild when the body's actor is
    // already in place.
    if ((awakeMode & kActivateAwakeFromLoad) && transform != nullptr)
    {
        MessageData none;
        transform->SendMessageToHierarchy(kForceRecreateCollider, none);
    }
    // Unlinked first and then added again, because the transform's depth may differ from the one
    // it was filed under.
    LeaveDepthList();
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (m_Actor != nullptr && m_InDynamicsScene && manager != nullptr && transform != nullptr)
        manager->AddRigidbodyToDepthGroup(transform->GetDepth(), m_DepthNode);
}

// The actor moves to the inactive scene with its state kept. When the game object is being
// destroyed that move is skipped, as the destructor releases the actor.
void Rigidbody::Deactivate(int operation)
{
    if (operation != Vorna::kWillDestroyGameObjectDeactivate)
        Create(false);
    LeaveDepthList();
}

// Bit 1 wins over bit 2: masks 1 and 3 both give group 2, mask 2 gives group 1, and a mask with
// neither bit gives group 0.
void Rigidbody::SupportedMessagesChanged(int mask)
{
    if (m_Actor != nullptr)
        m_Actor->SetGroup((mask & 1) ? 2 : ((mask & 2) ? 1 : 0));
}

// Teleports the actor to the transform's world pose, whatever changed.
void Rigidbody::FetchPoseFromTransform()
{
    if (m_Actor == nullptr || GetGameObject() == nullptr)
        return;
    Transform& transform = *GetGameObject()->QueryComponent<Transform>();
    Vector3f position = transform.GetPosition();
    Quaternionf rotation = transform.GetRotation();
    m_Actor->SetGlobalPose(position.GetPtr(), rotation.GetPtr());
    if (m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
    {
        // A kinematic body also gets the same pose as its move target, so an older target does not
        // remain in force.
        m_Actor->MoveGlobalPose(position.GetPtr(), rotation.GetPtr());
        m_DrivenByTransform = true;
    }
}

// Applies a transform change to the actor. Bit 1 is position, bit 2 rotation and bit 8 forces the
// full pose: mask 3 or 8 sets both, 2 only the rotation, 1 only the position, and a mask with none
// of these three bits is ignored.
void Rigidbody::TransformChanged(int changeMask)
{
    if (m_Actor == nullptr)
        return;
    bool kinematic = m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic);
    PhysicsManager* manager = GetPhysicsManagerPtr();
    // While the manager has transform messages switched off, awake dynamic bodies ignore the
    // change; kinematic and sleeping ones still follow it.
    if (manager != nullptr && !manager->GetTransformMessagesEnabled() && !kinematic && !m_Actor->IsSleeping())
        return;
    Transform& transform = *GetGameObject()->QueryComponent<Transform>();
    Vector3f position = transform.GetPosition();
    Quaternionf rotation = transform.GetRotation();
    bool full = ((changeMask & 1) && (changeMask & 2)) || (changeMask & 8);
    bool rotationOnly = !full && (changeMask & 2);
    bool positionOnly = !full && !rotationOnly && (changeMask & 1);
    if (!full && !rotationOnly && !positionOnly)
        return;
    if (kinematic)
    {
        // Bit 16 leaves out the teleport, so the kinematic body keeps its present pose and only
        // receives the target below. Mask 19 thus moves it by target alone, while mask 3 does
        // both.
        if ((changeMask & 16) == 0)
        {
            if (full)
                m_Actor->SetGlobalPose(position.GetPtr(), rotation.GetPtr());
            else if (rotationOnly)
                m_Actor->SetGlobalOrientation(rotation.GetPtr());
            else
                m_Actor->SetGlobalPosition(position.GetPtr());
        }
        if (full)
            m_Actor->MoveGlobalPose(position.GetPtr(), rotation.GetPtr());
        else if (rotationOnly)
            m_Actor->MoveGlobalOrientation(rotation.GetPtr());
        else
            m_Actor->MoveGlobalPosition(position.GetPtr());
        m_DrivenByTransform = true;
        return;
    }
    if (full)
        m_Actor->SetGlobalPose(position.GetPtr(), rotation.GetPtr());
    else if (rotationOnly)
        m_Actor->SetGlobalOrientation(rotation.GetPtr());
    else
        m_Actor->SetGlobalPosition(position.GetPtr());
    // The body has jumped, so its interpolation record is disabled.
    if (m_InterpolationInfo != nullptr)
        m_InterpolationInfo->disabled = 1;
}

// Derives centre of mass and inertia from the shapes for a total mass of m_Mass. It does nothing
// once a centre of mass or an inertia value has been set by hand, so those values survive.
void Rigidbody::UpdateMassDistribution()
{
    if (!m_ImplicitMassProperties || m_Actor == nullptr)
        return;
    for (int i = 0; i < m_Actor->GetShapeCount(); ++i)
    {
        PhysicsKitShape* shape = m_Actor->GetShape(i);
        Collider* collider = static_cast<Collider*>(shape->userData);
        // Triggers and ray colliders must not count as mass. The first other shape is enough to
        // decide, because the kit call works on the whole actor.
        if (shape->IsTrigger() || (collider != nullptr && collider->GetClassID() == ClassID(RaycastCollider)))
            continue;
        m_Actor->UpdateMassFromShapes(0.0f, m_Mass);
        return;
    }
    // With no solid shape there is nothing to derive from, so the body gets its mass, a centre at
    // the origin and a unit inertia.
    m_Actor->SetMass(m_Mass);
    const float zero[3] = { 0, 0, 0 }, one[3] = { 1, 1, 1 }, identity[4] = { 0, 0, 0, 1 };
    m_Actor->SetCMassOffsetLocalOrientation(identity);
    m_Actor->SetCMassOffsetLocalPosition(zero);
    m_Actor->SetMassSpaceInertiaTensor(one);
}

// The actor's value wins, as it can differ from m_Mass, for example after SetDensity.
float Rigidbody::GetMass() const
{
    return m_Actor != nullptr ? m_Actor->GetMass() : m_Mass;
}

// With automatic mass properties a new mass also rescales the inertia through
// UpdateMassDistribution; with manual ones only the mass changes.
void Rigidbody::SetMass(float mass)
{
    m_Mass = mass;
    if (m_Actor == nullptr)
        return;
    if (m_ImplicitMassProperties)
        UpdateMassDistribution();
    else
        m_Actor->SetMass(mass);
}

float Rigidbody::GetDrag() const
{
    return m_Actor != nullptr ? m_Actor->GetLinearDamping() : m_Drag;
}

void Rigidbody::SetDrag(float drag)
{
    m_Drag = drag;
    if (m_Actor != nullptr)
        m_Actor->SetLinearDamping(drag);
}

float Rigidbody::GetAngularDrag() const
{
    return m_Actor != nullptr ? m_Actor->GetAngularDamping() : m_AngularDrag;
}

void Rigidbody::SetAngularDrag(float drag)
{
    m_AngularDrag = drag;
    if (m_Actor != nullptr)
        m_Actor->SetAngularDamping(drag);
}

bool Rigidbody::GetUseGravity() const
{
    return m_Actor != nullptr ? !m_Actor->ReadBodyFlag(kPhysicsKitBodyDisableGravity) : m_UseGravity;
}

void Rigidbody::SetUseGravity(bool use)
{
    m_UseGravity = use;
    if (m_Actor == nullptr)
        return;
    if (use)
    {
        m_Actor->ClearBodyFlag(kPhysicsKitBodyDisableGravity);
        // A sleeping body would stay where it is when gravity returns, so it is woken.
        m_Actor->WakeUp(0.4f);
    }
    else
        m_Actor->RaiseBodyFlag(kPhysicsKitBodyDisableGravity);
}

bool Rigidbody::GetIsKinematic() const
{
    return m_Actor != nullptr ? m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic) : m_IsKinematic;
}

void Rigidbody::SetIsKinematic(bool kinematic)
{
    m_IsKinematic = kinematic;
    if (m_Actor != nullptr)
    {
        if (kinematic)
            m_Actor->RaiseBodyFlag(kPhysicsKitBodyKinematic);
        else
            m_Actor->ClearBodyFlag(kPhysicsKitBodyKinematic);
    }
    RefreshInterpolationInfo();
    // The choice between transform and script as the source of the motion starts afresh with each
    // switch.
    m_DrivenByTransform = false;
}

int Rigidbody::GetConstraints() const
{
    return m_Actor != nullptr ? (int)(m_Actor->GetBodyFlags() & kPhysicsKitBodyFrozen) : (m_Constraints & kPhysicsKitBodyFrozen);
}

// Bits outside the kit's freeze mask are dropped before the value is stored.
void Rigidbody::SetConstraints(int constraints)
{
    m_Constraints = constraints & kPhysicsKitBodyFrozen;
    if (m_Actor == nullptr)
        return;
    // The whole mask is cleared first, because raising flags alone could not release a constraint
    // set earlier.
    m_Actor->ClearBodyFlag(kPhysicsKitBodyFrozen);
    m_Actor->RaiseBodyFlag((uint32_t)m_Constraints);
}

// True only when all three bits 16, 32 and 64 are set: 112 and 126 pass, while 80 does not.
bool Rigidbody::GetFreezeRotation() const
{
    return (GetConstraints() & 112) == 112;
}

// Changes just these three bits: freezing turns 14 into 126, and unfreezing turns 126 back into
// 14, since 143 has every lower bit except 112.
void Rigidbody::SetFreezeRotation(bool freeze)
{
    SetConstraints(freeze ? (GetConstraints() | 112) : (GetConstraints() & 143));
}

Vector3f Rigidbody::GetCenterOfMass() const
{
    Vector3f center(0, 0, 0);
    if (m_Actor != nullptr)
        m_Actor->GetCMassLocalPosition(center.GetPtr());
    return center;
}

// Turns automatic mass properties off, so that a later SetMass or UpdateMassDistribution does not
// overwrite the given centre.
void Rigidbody::SetCenterOfMass(const Vector3f& center)
{
    m_ImplicitMassProperties = 0;
    if (m_Actor != nullptr)
        m_Actor->SetCMassOffsetLocalPosition(center.GetPtr());
}

// Without an actor the transform's position serves as the centre of mass.
Vector3f Rigidbody::GetWorldCenterOfMass() const
{
    Vector3f center(0, 0, 0);
    if (m_Actor != nullptr)
        m_Actor->GetCMassGlobalPosition(center.GetPtr());
    else if (GetGameObject() != nullptr)
        center = const_cast<Vorna::GameObject*>(GetGameObject())->QueryComponent<Transform>()->GetPosition();
    return center;
}

// The result without an actor is the unit tensor, the same default that UpdateMassDistribution
// uses for a body with no solid shape.
Vector3f Rigidbody::GetInertiaTensor() const
{
    Vector3f tensor(1, 1, 1);
    if (m_Actor != nullptr)
        m_Actor->GetMassSpaceInertiaTensor(tensor.GetPtr());
    return tensor;
}

void Rigidbody::SetInertiaTensor(const Vector3f& tensor)
{
    m_ImplicitMassProperties = 0;
    if (m_Actor != nullptr)
        m_Actor->SetMassSpaceInertiaTensor(tensor.GetPtr());
}

Quaternionf Rigidbody::GetInertiaTensorRotation() const
{
    Quaternionf rotation(0, 0, 0, 1);
    if (m_Actor != nullptr)
        m_Actor->GetCMassLocalOrientation(rotation.GetPtr());
    return rotation;
}

// The tensor's axes are those of the centre-of-mass frame, so turning that frame turns the
// inertia. Like the other manual mass setters, this ends the automatic ones.
void Rigidbody::SetInertiaTensorRotation(const Quaternionf& rotation)
{
    m_ImplicitMassProperties = 0;
    if (m_Actor != nullptr)
        m_Actor->SetCMassOffsetLocalOrientation(rotation.GetPtr());
}

// Starts from the kept velocity, which is the answer when there is no actor to overwrite it.
Vector3f Rigidbody::GetVelocity() const
{
    Vector3f velocity = m_KeptVelocity;
    if (m_Actor != nullptr)
        m_Actor->GetLinearVelocity(velocity.GetPtr());
    return velocity;
}

// Also stored in the kept field, so a velocity set before the actor exists reaches it in Create.
void Rigidbody::SetVelocity(const Vector3f& velocity)
{
    m_KeptVelocity = velocity;
    if (m_Actor != nullptr)
        m_Actor->SetLinearVelocity(velocity.GetPtr());
}

Vector3f Rigidbody::GetAngularVelocity() const
{
    Vector3f velocity = m_KeptAngularVelocity;
    if (m_Actor != nullptr)
        m_Actor->GetAngularVelocity(velocity.GetPtr());
    return velocity;
}

void Rigidbody::SetAngularVelocity(const Vector3f& velocity)
{
    m_KeptAngularVelocity = velocity;
    if (m_Actor != nullptr)
        m_Actor->SetAngularVelocity(velocity.GetPtr());
}

float Rigidbody::GetMaxAngularVelocity() const
{
    return m_Actor != nullptr ? m_Actor->GetMaxAngularVelocity() : m_KeptMaxAngularVelocity;
}

void Rigidbody::SetMaxAngularVelocity(float value)
{
    m_KeptMaxAngularVelocity = value;
    if (m_Actor != nullptr)
        m_Actor->SetMaxAngularVelocity(value);
}

int Rigidbody::GetSolverIterationCount() const
{
    return m_Actor != nullptr ? m_Actor->GetSolverIterationCount() : m_KeptSolverIterations;
}

// The count goes to the live actor at once; when the actor changes scene, Create copies it from
// the old actor to the new one.
void Rigidbody::SetSolverIterationCount(int count)
{
    m_KeptSolverIterations = count;
    if (m_Actor != nullptr)
        m_Actor->SetSolverIterationCount(count);
}

float Rigidbody::GetSleepVelocity() const
{
    return m_Actor != nullptr ? m_Actor->GetSleepLinearVelocity() : m_KeptSleepVelocity;
}

void Rigidbody::SetSleepVelocity(float value)
{
    m_KeptSleepVelocity = value;
    if (m_Actor != nullptr)
        m_Actor->SetSleepLinearVelocity(value);
}

float Rigidbody::GetSleepAngularVelocity() const
{
    return m_Actor != nullptr ? m_Actor->GetSleepAngularVelocity() : m_KeptSleepAngularVelocity;
}

void Rigidbody::SetSleepAngularVelocity(float value)
{
    m_KeptSleepAngularVelocity = value;
    if (m_Actor != nullptr)
        m_Actor->SetSleepAngularVelocity(value);
}

// The kit's flag means the opposite, so it is negated. A body without an actor reports true.
bool Rigidbody::GetDetectCollisions() const
{
    return m_Actor == nullptr || (m_Actor->GetActorFlags() & kPhysicsKitActorDisableCollision) == 0;
}

void Rigidbody::SetDetectCollisions(bool detect)
{
    if (m_Actor == nullptr)
        return;
    if (detect)
        m_Actor->ClearActorFlag(kPhysicsKitActorDisableCollision);
    else
        m_Actor->RaiseActorFlag(kPhysicsKitActorDisableCollision);
}

bool Rigidbody::GetUseConeFriction() const
{
    return m_Actor == nullptr || (m_Actor->GetActorFlags() & kPhysicsKitActorForceConeFriction) == 0;
}

void Rigidbody::SetUseConeFriction(bool use)
{
    if (m_Actor == nullptr)
        return;
    if (use)
        m_Actor->ClearActorFlag(kPhysicsKitActorForceConeFriction);
    else
        m_Actor->RaiseActorFlag(kPhysicsKitActorForceConeFriction);
}

void Rigidbody::SetInterpolation(int mode)
{
    m_Interpolate = (UInt8)mode;
    RefreshInterpolationInfo();
}

// Shapes have to be built again for a new mode, so each collider on the actor is recreated.
void Rigidbody::SetCollisionDetectionMode(int mode)
{
    // Compared with the applied mode, not with m_CollisionDetection: after a load that field
    // already holds the new mode, and comparing with it would skip the rebuild.
    if (mode == m_AppliedCollisionDetection)
        return;
    m_CollisionDetection = mode;
    m_AppliedCollisionDetection = mode;
    if (m_Actor == nullptr)
        return;
    // Collected before the first ReCreate, which replaces shapes and would disturb a loop over the
    // actor's list.
    std::vector<Collider*> colliders;
    for (int i = 0; i < m_Actor->GetShapeCount(); ++i)
        if (m_Actor->GetShape(i)->userData != nullptr)
            colliders.push_back(static_cast<Collider*>(m_Actor->GetShape(i)->userData));
    for (Collider* collider : colliders)
        collider->ReCreate();
}

// Reads the simulated pose, which may differ from the transform's; the transform is used only when
// there is no actor.
Vector3f Rigidbody::GetPosition() const
{
    Vector3f position(0, 0, 0);
    if (m_Actor != nullptr)
        m_Actor->GetGlobalPosition(position.GetPtr());
    else if (GetGameObject() != nullptr)
        position = const_cast<Vorna::GameObject*>(GetGameObject())->QueryComponent<Transform>()->GetPosition();
    return position;
}

// Teleports the body. The transform is not written here, and without an actor the call has no
// effect.
void Rigidbody::SetPosition(const Vector3f& position)
{
    if (m_Actor == nullptr)
        return;
    if (m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
    {
        m_Actor->SetGlobalPosition(position.GetPtr());
        // The move target is set to the same place, so that an earlier target does not pull the
        // kinematic body away again.
        m_Actor->MoveGlobalPosition(position.GetPtr());
        // The motion now comes from a direct call and no longer from the transform.
        m_DrivenByTransform = false;
        return;
    }
    if (m_InterpolationInfo != nullptr)
        m_InterpolationInfo->disabled = 1;
    m_Actor->SetGlobalPosition(position.GetPtr());
}

Quaternionf Rigidbody::GetRotation() const
{
    Quaternionf rotation(0, 0, 0, 1);
    if (m_Actor != nullptr)
        m_Actor->GetGlobalOrientation(rotation.GetPtr());
    else if (GetGameObject() != nullptr)
        rotation = const_cast<Vorna::GameObject*>(GetGameObject())->QueryComponent<Transform>()->GetRotation();
    return rotation;
}

// Works as SetPosition does, for the orientation: a kinematic body gets its target replaced too,
// and a dynamic one has its interpolation disabled.
void Rigidbody::SetRotation(const Quaternionf& rotation)
{
    if (m_Actor == nullptr)
        return;
    if (m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
    {
        m_Actor->SetGlobalOrientation(rotation.GetPtr());
        m_Actor->MoveGlobalOrientation(rotation.GetPtr());
        m_DrivenByTransform = false;
        return;
    }
    if (m_InterpolationInfo != nullptr)
        m_InterpolationInfo->disabled = 1;
    m_Actor->SetGlobalOrientation(rotation.GetPtr());
}

// A kinematic body gets a target to move to, without the teleport of SetPosition. A dynamic body
// is placed directly, and its interpolation record stays as it is.
void Rigidbody::MovePosition(const Vector3f& position)
{
    if (m_Actor == nullptr)
        return;
    if (m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
    {
        m_Actor->MoveGlobalPosition(position.GetPtr());
        m_DrivenByTransform = false;
    }
    else
        m_Actor->SetGlobalPosition(position.GetPtr());
}

// The rotation counterpart of MovePosition, with the same split between kinematic and dynamic
// bodies.
void Rigidbody::MoveRotation(const Quaternionf& rotation)
{
    if (m_Actor == nullptr)
        return;
    if (m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
    {
        m_Actor->MoveGlobalOrientation(rotation.GetPtr());
        m_DrivenByTransform = false;
    }
    else
        m_Actor->SetGlobalOrientation(rotation.GetPtr());
}

// Forces and torques are ignored for kinematic bodies, which are moved by their targets. The mode
// is passed to the kit unchanged.
void Rigidbody::AddForce(const Vector3f& force, int mode)
{
    if (m_Actor != nullptr && !m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
        m_Actor->AddForce(force.GetPtr(), mode, true);
}

// The force is given along the body's own axes, so it turns with the body.
void Rigidbody::AddRelativeForce(const Vector3f& force, int mode)
{
    if (m_Actor != nullptr && !m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
        m_Actor->AddLocalForce(force.GetPtr(), mode, true);
}

void Rigidbody::AddTorque(const Vector3f& torque, int mode)
{
    if (m_Actor != nullptr && !m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
        m_Actor->AddTorque(torque.GetPtr(), mode, true);
}

void Rigidbody::AddRelativeTorque(const Vector3f& torque, int mode)
{
    if (m_Actor != nullptr && !m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
        m_Actor->AddLocalTorque(torque.GetPtr(), mode, true);
}

// A force that does not pass through the centre of mass also turns the body. The position is in
// world space, like the points AddExplosionForce passes in.
void Rigidbody::AddForceAtPosition(const Vector3f& force, const Vector3f& position, int mode)
{
    if (m_Actor != nullptr && !m_Actor->ReadBodyFlag(kPhysicsKitBodyKinematic))
        m_Actor->AddForceAtPos(force.GetPtr(), position.GetPtr(), mode, true);
}

// Finds the nearest point on the world bounds of the actor's shapes, triggers included, and its
// squared distance. These are axis-aligned boxes, so the point may lie off the real surface.
// Without shapes the centre of mass is used.
Vector3f Rigidbody::ClosestPointOnBounds(const Vector3f& position, float& squaredDistance)
{
    if (m_Actor == nullptr || m_Actor->GetShapeCount() == 0)
    {
        Vector3f center = GetWorldCenterOfMass();
        squaredDistance = SqrMagnitude(center - position);
        return center;
    }
    Vector3f best(0, 0, 0);
    squaredDistance = HUGE_VALF;
    for (int i = 0; i < m_Actor->GetShapeCount(); ++i)
    {
        float lo[3], hi[3];
        m_Actor->GetShape(i)->GetWorldBounds(lo, hi);
        // Clamping each axis to the box gives its nearest point: from (5, 0, 0) to a box from -1
        // to 1 it is (1, 0, 0), squared distance 16. A position inside the box is its own nearest
        // point, at distance 0.
        Vector3f point(std::min(std::max(position.x, lo[0]), hi[0]), std::min(std::max(position.y, lo[1]), hi[1]), std::min(std::max(position.z, lo[2]), hi[2]));
        float distance = SqrMagnitude(point - position);
        // The strict comparison keeps the first shape when two are equally near.
        if (distance < squaredDistance)
        {
            squaredDistance = distance;
            best = point;
        }
    }
    return best;
}

// Pushes the body away from the position with a force that fades linearly to zero at the radius.
// Lowering the origin by upwardsModifier tilts the push upwards, but the fading still uses the
// true distance.
void Rigidbody::AddExplosionForce(float force, const Vector3f& position, float radius, float upwardsModifier, int mode)
{
    Vector3f adjusted = position;
    adjusted.y -= upwardsModifier;
    float squaredDistance;
    Vector3f point = ClosestPointOnBounds(position, squaredDistance);
    if (upwardsModifier != 0)
    {
        float unused;
        // The point of attack is found again from the lowered origin, and its distance is
        // discarded so that the modifier cannot weaken the force.
        point = ClosestPointOnBounds(adjusted, unused);
    }
    float distance = std::sqrt(squaredDistance);
    // With radius 10 and distance 4 the factor is 0.6, so a force of 100 acts as 60. From the
    // radius outwards it is 0, and a radius near zero means full force at any distance.
    float falloff = radius <= 1e-5f ? 1.0f : 1.0f - std::min(std::max(distance / radius, 0.0f), 1.0f);
    Vector3f direction = point - adjusted;
    float length = Magnitude(direction);
    // When the origin lies inside the bounds the direction has no length, so the body is pushed
    // straight up instead of dividing by zero.
    direction = length > 1e-5f ? direction / length : Vector3f(0, 1, 0);
    AddForceAtPosition(direction * (force * falloff), point, mode);
}

Vector3f Rigidbody::GetPointVelocity(const Vector3f& worldPoint) const
{
    Vector3f velocity(0, 0, 0);
    if (m_Actor != nullptr)
        m_Actor->GetPointVelocity(worldPoint.GetPtr(), velocity.GetPtr());
    return velocity;
}

// The local point is rotated and shifted by the body's pose; the transform's scale is not applied.
Vector3f Rigidbody::GetRelativePointVelocity(const Vector3f& localPoint) const
{
    if (m_Actor == nullptr)
        return Vector3f(0, 0, 0);
    return GetPointVelocity(GetPosition() + GetRotation() * localPoint);
}

// Passes a density and a total mass of 0, the reverse of UpdateMassDistribution, so the mass
// follows from the shapes. GetMass then reads it from the actor.
void Rigidbody::SetDensity(float density)
{
    if (m_Actor != nullptr)
        m_Actor->UpdateMassFromShapes(density, 0.0f);
}

// A body without an actor counts as not sleeping.
bool Rigidbody::IsSleeping() const
{
    return m_Actor != nullptr && m_Actor->IsSleeping();
}

void Rigidbody::Sleep()
{
    if (m_Actor != nullptr)
        m_Actor->PutToSleep();
}

void Rigidbody::WakeUp()
{
    if (m_Actor != nullptr)
        m_Actor->WakeUp(0.4f);
}

// Sweeps the body's shapes along the direction and reports one hit. On false, hit is left
// untouched.
bool Rigidbody::SweepTest(const Vector3f& direction, float distance, RaycastHit& hit)
{
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (m_Actor == nullptr || !(distance >= 0))
        return false;
    // The direction is not normalized, so its length scales the sweep: (0, 2, 0) with distance 3
    // covers 6 units.
    Vector3f motion = direction * SweepLength(distance);
    PhysicsKitRaycastHit kitHit;
    if (m_Actor->LinearSweep(motion.GetPtr(), &kitHit, 1) < 1)
        return false;
    hit = ConvertSweepHit(kitHit);
    return true;
}

// Returns the shared vector, empty when there is no actor or the distance is refused. Copy the
// hits to keep them beyond the next call.
const std::vector<RaycastHit>& Rigidbody::SweepTestAll(const Vector3f& direction, float distance)
{
    std::vector<RaycastHit>& hits = SweepAllHits();
    hits.clear();
    if (m_Actor == nullptr || !(distance >= 0))
        return hits;
    Vector3f motion = direction * SweepLength(distance);
    PhysicsKitRaycastHit kitHits[kMaxSweepHits];
    int count = m_Actor->LinearSweep(motion.GetPtr(), kitHits, kMaxSweepHits);
    for (int i = 0; i < count; ++i)
        hits.push_back(ConvertSweepHit(kitHits[i]));
    return hits;
}
