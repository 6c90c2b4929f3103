/*
 * Keeps a sphere's radius and center in local units and mirrors them into a kit shape when there
 * is one. The setters store the value first and then update the live shape, so edits made without
 * a shape are not lost. The radius reaches the kit through GetScaledRadius, while the center goes
 * through the pose functions of the base class.
 */
#include "Runtime/Dynamics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void SphereCollider::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Align();
    transfer.Transfer(m_Radius, "m_Radius", TransferMetaFlags(2048));
    transfer.Transfer(m_Center, "m_Center");
}

IMPLEMENT_OBJECT_SERIALIZE(SphereCollider)
IMPLEMENT_CLASS(SphereCollider)

SphereCollider::SphereCollider(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_Radius(0.5f), m_Center(0, 0, 0)
{
}

void SphereCollider::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Center = Vector3f(0, 0, 0);
}

// Fits the sphere to the largest half extent: (1, 2, 0.5) gives a radius of 2. Corners of the box
// can still stick out.
void SphereCollider::ContextualReset()
{
    AABB bounds;
    if (GetGameObject() != nullptr && CalculateLocalAABB(*GetGameObject(), bounds))
    {
        const Vector3f& e = bounds.GetExtent();
        SetRadius(std::max(e.x, std::max(e.y, e.z)));
        SetCenter(bounds.GetCenter());
    }
    else
    {
        SetRadius(0.5f);
        SetCenter(Vector3f(0, 0, 0));
    }
}

// Transfer writes the fields directly, so an existing shape is brought up to date by passing them
// through the setters again.
void SphereCollider::AwakeAfterLoad(int awakeMode)
{
    if (m_Shape != nullptr)
    {
        SetRadius(m_Radius);
        SetCenter(m_Center);
    }
    Super::AwakeAfterLoad(awakeMode);
}

// A sphere cannot be stretched, so the largest absolute scale counts: radius 0.5 under (1, -3, 2)
// gives 1.5. The lower limit keeps a zero scale from producing a zero radius.
float SphereCollider::GetScaledRadius()
{
    Vector3f s = GetColliderTransform().GetWorldScaleLossy();
    float largest = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
    return std::max(0.00001f, std::fabs(m_Radius * largest));
}

AABB SphereCollider::GetBounds()
{
    if (m_Shape == nullptr)
        return Collider::GetBounds();
    float r = GetScaledRadius();
    return AABB(GetColliderTransform().TransformPoint(m_Center), Vector3f(r, r, r));
}

void SphereCollider::Create(Rigidbody* ignoreRigidbody)
{
    if (m_Shape != nullptr)
        Cleanup();
    PhysicsKitShapeDesc desc;
    desc.type = kPhysicsKitShapeSphere;
    desc.dimensions[0] = GetScaledRadius();
    CreateShapeFromDesc(desc, true, ignoreRigidbody);
}

void SphereCollider::ScaleChanged()
{
    if (m_Shape != nullptr)
        m_Shape->SetRadius(GetScaledRadius());
}

bool SphereCollider::FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation)
{
    return FetchPoseWithCenter(own, body, m_Center, position, rotation);
}

void SphereCollider::TransformChanged(int flags)
{
    Collider::TransformChanged(flags);
    ApplyShapePose(flags);
}

void SphereCollider::UpdateShapePose()
{
    UpdateShapePoseWithCenter(m_Center);
}

void SphereCollider::SetRadius(float radius)
{
    m_Radius = radius;
    if (m_Shape == nullptr)
        return;
    m_Shape->SetRadius(GetScaledRadius());
    UpdateRigidbodyMass();
}

// Handled as a transform change, so moving the center uses the same pose update as moving the
// object.
void SphereCollider::SetCenter(const Vector3f& center)
{
    m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(kColliderOffsetChanged | 3);
}

// Builds an octahedron of eight outward-facing triangles: point 0 is the bottom, 5 the top, and 1
// to 4 the ring between. With scale 0.5 and radius 2, each point lies 1 from the center.
bool SphereCollider::CreateCCDSkeleton(float scale, std::vector<Vector3f>& points, std::vector<UInt32>& triangles)
{
    float a = scale * m_Radius;
    const Vector3f c = m_Center;
    points = { c + Vector3f(0, -a, 0), c + Vector3f(-a, 0, 0), c + Vector3f(0, 0, -a), c + Vector3f(a, 0, 0), c + Vector3f(0, 0, a), c + Vector3f(0, a, 0) };
    triangles = { 0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 5, 2, 1, 5, 3, 2, 5, 4, 3, 5, 1, 4 };
    return true;
}
