#include "Runtime/Dynamics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace CapsuleColliderDetail
{
const float kMinimumSize = 0.00001f;
const float kHalfPi = 1.57079632679f;

Quaternionf AxisRotation(int direction)
{
    if (direction == 2)
        return AxisAngleToQuaternion(Vector3f(1, 0, 0), kHalfPi);
    if (direction == 0)
        return AxisAngleToQuaternion(Vector3f(0, 0, 1), kHalfPi);
    return AxisAngleToQuaternion(Vector3f(1, 0, 0), kPI);
}
} // namespace CapsuleColliderDetail

using namespace CapsuleColliderDetail;

template<class TransferFunction>
void CapsuleCollider::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Align();
    transfer.Transfer(m_Radius, "m_Radius", TransferMetaFlags(2048));
    transfer.Transfer(m_Height, "m_Height", TransferMetaFlags(2048));
    transfer.Transfer(m_Direction, "m_Direction");
    transfer.Transfer(m_Center, "m_Center");
}

IMPLEMENT_OBJECT_SERIALIZE(CapsuleCollider)
IMPLEMENT_CLASS(CapsuleCollider)

CapsuleCollider::CapsuleCollider(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Radius(0.5f), m_Height(1.0f), m_Direction(1), m_Center(0, 0, 0)
{
}

void CapsuleCollider::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Height = 1.0f;
    m_Direction = 1;
    m_Center = Vector3f(0, 0, 0);
}

void CapsuleCollider::ContextualReset()
{
    AABB bounds;
    if (GetGameObject() != nullptr && CalculateLocalAABB(*GetGameObject(), bounds))
    {
        const Vector3f& e = bounds.GetExtent();
        SetRadius(std::max(e.x, e.z));
        SetHeight(2.0f * e.y);
        SetCenter(bounds.GetCenter());
    }
    else
    {
        SetRadius(0.5f);
        SetHeight(1.0f);
        SetCenter(Vector3f(0, 0, 0));
    }
}

void CapsuleCollider::AwakeAfterLoad(int awakeMode)
{
    if (m_Shape != nullptr)
    {
        SetRadius(m_Radius);
        SetHeight(m_Height);
        SetCenter(m_Center);
        SetDirection(m_Direction);
    }
    Super::AwakeAfterLoad(awakeMode);
}

float CapsuleCollider::GetScaledRadius()
{
    Vector3f s = GetColliderTransform().GetWorldScaleLossy();
    return std::max(kMinimumSize, m_Radius * std::max(std::fabs(s.x), std::fabs(s.z)));
}

float CapsuleCollider::GetScaledHeight()
{
    Vector3f s = GetColliderTransform().GetWorldScaleLossy();
    float radius = m_Radius * std::max(std::fabs(s.x), std::fabs(s.z));
    return std::max(kMinimumSize, std::max(kMinimumSize, std::fabs(m_Height * s.y)) - 2.0f * radius);
}

void CapsuleCollider::GetWorldPose(Vector3f& position, Quaternionf& rotation)
{
    Transform& transform = GetColliderTransform();
    position = transform.TransformPoint(m_Center);
    rotation = NormalizeSafe(transform.GetRotation() * AxisRotation(m_Direction));
}

AABB CapsuleCollider::GetBounds()
{
    if (m_Shape == nullptr)
        return Collider::GetBounds();
    Vector3f position;
    Quaternionf rotation;
    GetWorldPose(position, rotation);
    Vector3f axis = rotation * Vector3f(0, 0.5f * GetScaledHeight(), 0);
    float r = GetScaledRadius();
    Vector3f extent(std::fabs(axis.x) + r, std::fabs(axis.y) + r, std::fabs(axis.z) + r);
    return AABB(position, extent);
}

void CapsuleCollider::Create(Rigidbody* ignoreRigidbody)
{
    if (m_Shape != nullptr)
        Cleanup();
    PhysicsKitShapeDesc desc;
    desc.type = kPhysicsKitShapeCapsule;
    desc.dimensions[0] = GetScaledRadius();
    desc.dimensions[1] = GetScaledHeight();
    desc.dimensions[2] = 0;
    CreateShapeFromDesc(desc, true, ignoreRigidbody);
}

void CapsuleCollider::ScaleChanged()
{
    if (m_Shape == nullptr)
        return;
    m_Shape->SetRadius(GetScaledRadius());
    m_Shape->SetHeight(GetScaledHeight());
}

bool CapsuleCollider::FetchPoseFromTransform(Transform&, Transform& body, Vector3f& position, Quaternionf& rotation)
{
    Vector3f worldPosition;
    Quaternionf worldRotation;
    GetWorldPose(worldPosition, worldRotation);
    return ColliderPoseInBody(body, worldPosition, worldRotation, position, rotation);
}

void CapsuleCollider::TransformChanged(int flags)
{
    Collider::TransformChanged(flags);
    ApplyShapePose(flags);
}

void CapsuleCollider::UpdateShapePose()
{
    if (m_Shape == nullptr)
        return;
    Vector3f position;
    Quaternionf rotation;
    GetWorldPose(position, rotation);
    if (ColliderPoseIsFinite(position, rotation))
        m_Shape->SetGlobalPose(position.GetPtr(), rotation.GetPtr());
}

void CapsuleCollider::SetRadius(float radius)
{
    m_Radius = radius;
    if (m_Shape == nullptr)
        return;
    m_Shape->SetRadius(GetScaledRadius());
    m_Shape->SetHeight(GetScaledHeight());
    UpdateRigidbodyMass();
}

void CapsuleCollider::SetHeight(float height)
{
    m_Height = height;
    if (m_Shape == nullptr)
        return;
    m_Shape->SetHeight(GetScaledHeight());
    UpdateRigidbodyMass();
}

void CapsuleCollider::SetDirection(int direction)
{
    m_Direction = direction;
    if (m_Shape != nullptr)
        TransformChanged(kColliderOffsetChanged);
}

void CapsuleCollider::SetCenter(const Vector3f& center)
{
    m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(kColliderOffsetChanged | 3);
}

bool CapsuleCollider::CreateCCDSkeleton(float scale, std::vector<Vector3f>& points, std::vector<UInt32>& triangles)
{
    float b = scale * m_Radius, d = scale * m_Height * 0.5f;
    points = { Vector3f(0, -b - d, 0), Vector3f(-b, -d, 0), Vector3f(0, -d, -b), Vector3f(b, -d, 0), Vector3f(0, -d, b),
               Vector3f(-b, d, 0),     Vector3f(0, d, -b),  Vector3f(b, d, 0),   Vector3f(0, d, b),  Vector3f(0, b + d, 0) };
    triangles = { 0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3,
                  3, 7, 8, 3, 8, 4, 4, 8, 5, 4, 5, 1, 9, 6, 5, 9, 7, 6, 9, 8, 7, 9, 5, 8 };
    return true;
}
