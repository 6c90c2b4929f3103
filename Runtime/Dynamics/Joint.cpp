/*
 * Holds what all joint kinds share: the anchor, axis, break limits and connected body, and the
 * single kit joint made from them. Derived kinds supply Create and use the protected helpers to
 * fill a description, compute its frames and create or reload the joint. FinalizeJointDesc has to
 * run before CreateOrLoad, because it drops the old kit joint when an actor has changed. Edits to
 * the axis or anchor of a live joint skip Create and go through UpdateLiveFrames. Deactivation and
 * destruction both end in Cleanup.
 */
#include "Runtime/Dynamics/Joint.h"

#include <cmath>
#include <limits>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace JointDetail
{
// Positive infinity stands for unbreakable in the component and becomes about the largest finite
// float for the kit; other values pass unchanged.
float JointKitBreakLimit(float value)
{
    return value == std::numeric_limits<float>::infinity() ? 3.402823e+38f : value;
}

void JointPut(const Vector3f& v, float out[3])
{
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
}

bool JointComponentIsLive(Vorna::Component* component)
{
    return component != nullptr && component->GetGameObject() != nullptr && component->IsActive();
}
} // namespace JointDetail

using namespace JointDetail;

template<class TransferFunction>
void Joint::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
}

IMPLEMENT_OBJECT_SERIALIZE(Joint)
IMPLEMENT_CLASS(Joint)

Joint::Joint(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Joint(nullptr), m_Anchor(0, 0, 0), m_Axis(1, 0, 0), m_FramesComputed(false),
      m_BreakForce(std::numeric_limits<float>::infinity()), m_BreakTorque(std::numeric_limits<float>::infinity())
{
}

Joint::~Joint()
{
    Cleanup();
}

void Joint::Cleanup()
{
    // The pointer is nulled at the end, so repeated calls are harmless, and so is a call after
    // ForgetBrokenKitJoint.
    if (m_Joint == nullptr)
        return;
    if (PhysicsKitScene* scene = GetDynamicsScene())
        scene->ReleaseJoint(m_Joint);
    else
        PhysicsKitJoint::Release(m_Joint);
    m_Joint = nullptr;
}

void Joint::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // An inactive joint holds no kit joint; its fields wait for the next activation.
    if (IsActive())
        Create();
    else
        Cleanup();
}

void Joint::Deactivate(int operation)
{
    Super::Deactivate(operation);
    Cleanup();
}

void Joint::CheckConsistency()
{
    Super::CheckConsistency();
    Vorna::GameObject* gameObject = GetGameObject();
    Rigidbody* connected = m_ConnectedBody.Resolve();
    // A body cannot be joined to itself, so such a reference is cleared, which leaves the joint
    // tied to the world.
    if (gameObject != nullptr && connected != nullptr && connected == gameObject->QueryComponent<Rigidbody>())
        m_ConnectedBody = nullptr;
}

void Joint::Reset()
{
    Super::Reset();
    AABB bounds;
    // The anchor goes to the top of the local bounds on the object's own y axis: centre y 0.25 and
    // extent y 0.5 give 0.75. Without bounds it is the origin.
    if (GetGameObject() != nullptr && CalculateLocalAABB(*GetGameObject(), bounds))
        m_Anchor = Vector3f(0, bounds.GetCenter().y + bounds.GetExtent().y, 0);
    else
        m_Anchor = Vector3f(0, 0, 0);
    m_Axis = Vector3f(1, 0, 0);
}

Rigidbody* Joint::GetConnectedBody() const
{
    return m_ConnectedBody.Resolve();
}

void Joint::SetConnectedBody(Rigidbody* body)
{
    m_ConnectedBody = body;
    if (IsActive())
        Create();
}

void Joint::SetBreakForce(float force)
{
    m_BreakForce = force;
    // The kit takes both limits in one call, so the unchanged one is sent along.
    if (m_Joint != nullptr)
        m_Joint->SetBreakable(JointKitBreakLimit(m_BreakForce), JointKitBreakLimit(m_BreakTorque));
}

void Joint::SetBreakTorque(float torque)
{
    m_BreakTorque = torque;
    if (m_Joint != nullptr)
        m_Joint->SetBreakable(JointKitBreakLimit(m_BreakForce), JointKitBreakLimit(m_BreakTorque));
}

void Joint::SetAxis(const Vector3f& axis)
{
    m_Axis = axis;
    PhysicsKitJointDesc desc;
    // Bit 1 recomputes the axis and normal and leaves the local anchors as they are.
    UpdateLiveFrames(desc, 1);
}

void Joint::SetAnchor(const Vector3f& anchor)
{
    m_Anchor = anchor;
    PhysicsKitJointDesc desc;
    // Bit 2 recomputes only the anchors; the normal, though derived from the anchor too, keeps its
    // live value.
    UpdateLiveFrames(desc, 2);
}

void Joint::CalculateWorldFrame(Vector3f& anchor, Vector3f& axis, Vector3f& normal)
{
    Transform& transform = *GetGameObject()->QueryComponent<Transform>();
    axis = m_Axis;
    // This is a squared length, so an axis shorter than about 0.003 is replaced by x for the
    // calculation; m_Axis itself is not changed.
    if (axis.x * axis.x + axis.y * axis.y + axis.z * axis.z < 0.00001f)
        axis = Vector3f(1, 0, 0);
    anchor = transform.TransformPoint(m_Anchor);
    // The frame is made orthonormal in local space and then turned to world space. With anchor (0,
    // 1, 0) and axis (1, 0, 0) the normal is (0, 0, 1).
    normal = Cross(-m_Anchor, axis);
    OrthoNormalize(&axis, &normal);
    axis = transform.TransformDirection(axis);
    normal = transform.TransformDirection(normal);
}

void Joint::SetupLocalFrames(PhysicsKitJointDesc& desc, int which)
{
    Vector3f anchor, axis, normal;
    CalculateWorldFrame(anchor, axis, normal);
    Transform* transforms[2] = { GetGameObject()->QueryComponent<Transform>(), nullptr };
    Rigidbody* connected = m_ConnectedBody.Resolve();
    if (connected != nullptr && connected->GetGameObject() != nullptr)
        transforms[1] = connected->GetGameObject()->QueryComponent<Transform>();
    for (int side = 0; side < 2; ++side)
    {
        // Side 0 is this object and side 1 the connected body. A side without a transform takes
        // the world values unchanged: for a world anchor (1, 2, 0) and an unrotated object at (1,
        // 0, 0), side 0 gets (0, 2, 0) and an unconnected side 1 gets (1, 2, 0).
        Transform* t = transforms[side];
        if (which & 2)
            JointPut(t != nullptr ? t->InverseTransformDirection(anchor - t->GetPosition()) : anchor, desc.localAnchor[side]);
        if (which & 1)
        {
            JointPut(t != nullptr ? t->InverseTransformDirection(normal) : normal, desc.localNormal[side]);
            JointPut(t != nullptr ? t->InverseTransformDirection(axis) : axis, desc.localAxis[side]);
        }
    }
    m_FramesComputed = true;
}

void Joint::FinalizeJointDesc(PhysicsKitJointDesc& desc, bool swapBodies)
{
    desc.maxForce = JointKitBreakLimit(m_BreakForce);
    desc.maxTorque = JointKitBreakLimit(m_BreakTorque);
    desc.userData = this;
    bool changed = false;
    Rigidbody* own = GetGameObject()->QueryComponent<Rigidbody>();
    // The body is used unchecked, so CanCreate must have passed. It is created before GetActor is
    // read, so that the description receives its current actor.
    own->Create(true);
    own->FetchPoseFromTransform();
    int ownSlot = swapBodies ? 1 : 0, otherSlot = swapBodies ? 0 : 1;
    if (desc.actor[ownSlot] != own->GetActor())
    {
        desc.actor[ownSlot] = own->GetActor();
        changed = true;
    }
    Rigidbody* connected = m_ConnectedBody.Resolve();
    if (JointComponentIsLive(connected) && connected != own)
    {
        connected->Create(true);
        connected->FetchPoseFromTransform();
        if (desc.actor[otherSlot] != connected->GetActor())
        {
            desc.actor[otherSlot] = connected->GetActor();
            changed = true;
        }
    }
    else if (desc.actor[otherSlot] != nullptr)
    {
        desc.actor[otherSlot] = nullptr;
        changed = true;
    }
    // CreateOrLoad reloads a joint that still exists; dropping it here makes the new pair of
    // actors get a new joint.
    if (changed)
        Cleanup();
}

void Joint::ReadBackLiveDesc(PhysicsKitJointDesc& desc) const
{
    // In any other state desc keeps what the caller put in it.
    if (m_Joint != nullptr && m_Joint->GetState() == kPhysicsKitJointSimulating)
        m_Joint->SaveToDesc(desc);
}

void Joint::CreateOrLoad(const PhysicsKitJointDesc& desc)
{
    if (m_Joint != nullptr)
    {
        m_Joint->LoadFromDesc(desc);
        return;
    }
    if (PhysicsKitScene* scene = GetDynamicsScene())
        m_Joint = scene->CreateJoint(desc);
}

void Joint::UpdateLiveFrames(PhysicsKitJointDesc& desc, int which)
{
    if (!IsActive() || m_Joint == nullptr)
        return;
    // Saving first fills desc with the joint's other settings, so the load changes only the chosen
    // frame parts and does not reset the rest to defaults.
    m_Joint->SaveToDesc(desc);
    SetupLocalFrames(desc, which);
    m_Joint->LoadFromDesc(desc);
}

bool Joint::CanCreate()
{
    // A joint stands on its own rigid body; without one there is nothing to tie.
    Vorna::GameObject* gameObject = GetGameObject();
    return gameObject != nullptr && gameObject->QueryComponent<Rigidbody>() != nullptr && GetDynamicsScene() != nullptr;
}
