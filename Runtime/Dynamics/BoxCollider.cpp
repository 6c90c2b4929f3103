#include "Runtime/Dynamics/BoxCollider.h"

#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

template<class TransferFunction>
void BoxCollider::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Align();
    transfer.Transfer(m_Size, "m_Size", TransferMetaFlags(2048));
    transfer.Transfer(m_Center, "m_Center");
}

IMPLEMENT_OBJECT_SERIALIZE(BoxCollider)
IMPLEMENT_CLASS(BoxCollider)

BoxCollider::BoxCollider(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_Size(1, 1, 1), m_Center(0, 0, 0)
{
}

void BoxCollider::Reset()
{
    Super::Reset();
    m_Size = Vector3f(1, 1, 1);
    m_Center = Vector3f(0, 0, 0);
}

void BoxCollider::ContextualReset()
{
    AABB bounds;
    if (GetGameObject() != nullptr && CalculateLocalAABB(*GetGameObject(), bounds))
    {
        SetSize(bounds.GetExtent() * 2.0f);
        SetCenter(bounds.GetCenter());
    }
    else
    {
        SetSize(Vector3f(1, 1, 1));
        SetCenter(Vector3f(0, 0, 0));
    }
}

void BoxCollider::AwakeAfterLoad(int awakeMode)
{
    if (m_Shape != nullptr)
    {
        SetSize(m_Size);
        SetCenter(m_Center);
    }
    Super::AwakeAfterLoad(awakeMode);
}

Vector3f BoxCollider::GetScaledHalfExtents()
{
    Vector3f scale = GetColliderTransform().GetWorldScaleLossy();
    return Vector3f(std::fabs(scale.x * m_Size.x * 0.5f), std::fabs(scale.y * m_Size.y * 0.5f), std::fabs(scale.z * m_Size.z * 0.5f));
}

void BoxCollider::Create(Rigidbody* ignoreRigidbody)
{
    if (m_Shape != nullptr)
        Cleanup();
    PhysicsKitShapeDesc desc;
    desc.type = kPhysicsKitShapeBox;
    Vector3f half = GetScaledHalfExtents();
    desc.dimensions[0] = half.x;
    desc.dimensions[1] = half.y;
    desc.dimensions[2] = half.z;
    CreateShapeFromDesc(desc, true, ignoreRigidbody);
}

void BoxCollider::ScaleChanged()
{
    if (m_Shape != nullptr)
        m_Shape->SetDimensions(GetScaledHalfExtents().GetPtr());
}

bool BoxCollider::FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation)
{
    return FetchPoseWithCenter(own, body, m_Center, position, rotation);
}

void BoxCollider::TransformChanged(int flags)
{
    Collider::TransformChanged(flags);
    ApplyShapePose(flags);
}

void BoxCollider::UpdateShapePose()
{
    UpdateShapePoseWithCenter(m_Center);
}

void BoxCollider::SetSize(const Vector3f& size)
{
    m_Size = size;
    if (m_Shape == nullptr)
        return;
    m_Shape->SetDimensions(GetScaledHalfExtents().GetPtr());
    UpdateRigidbodyMass();
}

void BoxCollider::SetCenter(const Vector3f& center)
{
    m_Center = center;
    if (m_Shape != nullptr)
        TransformChanged(kColliderOffsetChanged | 3);
}

bool BoxCollider::CreateCCDSkeleton(float scale, std::vector<Vector3f>& points, std::vector<UInt32>& triangles)
{
    Vector3f h = m_Size * (scale * 0.5f);
    const float signs[8][3] = { { 1, -1, -1 }, { 1, -1, 1 }, { 1, 1, -1 }, { 1, 1, 1 }, { -1, -1, -1 }, { -1, -1, 1 }, { -1, 1, -1 }, { -1, 1, 1 } };
    points.clear();
    for (const float* s : signs)
        points.push_back(m_Center + Vector3f(s[0] * h.x, s[1] * h.y, s[2] * h.z));
    triangles = { 0, 1, 3, 0, 3, 2, 3, 7, 6, 3, 6, 2, 1, 5, 7, 1, 7, 3, 4, 6, 7, 4, 7, 5, 1, 0, 4, 5, 1, 4, 4, 0, 2, 4, 2, 6 };
    return true;
}
