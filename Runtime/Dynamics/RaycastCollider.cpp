/*
 * Builds a ray-like collider from a very thin kit capsule and keeps its height and pose in step
 * with the component. Create makes the shape from the scaled length; later edits and transform
 * changes go to the existing shape. GetWorldPose is the common source of the pose: with a
 * rigidbody it is converted into the body's space, without one it is set as a world pose.
 */
#include "Runtime/Dynamics/RaycastCollider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace RaycastColliderDetail
{
// Lower bound of the scaled length, so a zero length or zero scale still gives the capsule a
// positive height.
const float kRayMinimumLength = 0.00001f;
} // namespace RaycastColliderDetail

using namespace RaycastColliderDetail;

template<class TransferFunction>
void RaycastCollider::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Align();
    transfer.Transfer(m_Center, "m_Center", TransferMetaFlags(2048));
    transfer.Transfer(m_Length, "m_Length", TransferMetaFlags(2048));
}

IMPLEMENT_OBJECT_SERIALIZE(RaycastCollider)
IMPLEMENT_CLASS(RaycastCollider)

RaycastCollider::RaycastCollider(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_Center(0, 0, 0), m_Length(1.0f)
{
}

void RaycastCollider::Reset()
{
    Super::Reset();
    m_Center = Vector3f(0, 0, 0);
    m_Length = 1.0f;
}

// Takes the y extent and the centre of the object's local bounds; without a game object or bounds
// it falls back to the values of Reset.
void RaycastCollider::ContextualReset()
{
    AABB bounds;
    if (GetGameObject() != nullptr && CalculateLocalAABB(*GetGameObject(), bounds))
    {
        SetLength(bounds.GetExtent().y);
        SetCenter(bounds.GetCenter());
    }
    else
    {
        SetLength(1.0f);
        SetCenter(Vector3f(0, 0, 0));
    }
}

void RaycastCollider::AwakeAfterLoad(int awakeMode)
{
    if (m_Shape != nullptr)
    {
        SetLength(m_Length);
        SetCenter(m_Center);
    }
    Super::AwakeAfterLoad(awakeMode);
}

// Only the y scale counts and its sign is dropped: scale -2 with length 1.5 gives 3, and length 0
// gives 0.00001.
float RaycastCollider::GetScaledLength()
{
    return std::max(kRayMinimumLength, std::fabs(GetColliderTransform().GetWorldScaleLossy().y * m_Length));
}

// The kit capsule is centred, so it sits at the ray's middle and covers the ray from its lower end
// up, turned a half turn about x as the swept shape is.
void RaycastCollider::GetWorldPose(Vector3f& position, Quaternionf& rotation)
{
    Transform& transform = GetColliderTransform();
    position = transform.TransformPoint(m_Center);
    // The half turn is multiplied on the right, so it is about the collider's own x axis, not the
    // world's.
    rotation = NormalizeSafe(transform.GetRotation() * AxisAngleToQuaternion(Vector3f(1, 0, 0), kPI));
}

void RaycastCollider::Create(Rigidbody* ignoreRigidbody)
{
    // A repeated Create drops the old shape first, so the collider does not end up with two.
    if (m_Shape != nullptr)
        Cleanup();
    PhysicsKitShapeDesc desc;
    desc.type = kPhysicsKitShapeCapsule;
    desc.dimensions[0] = m_IsTrigger ? 0.05f : 0.00001f;
    desc.dimensions[1] = GetScaledLength();
    desc.dimensions[2] = 0;
    CreateShapeFromDesc(desc, true, ignoreRigidbody);
}

void RaycastCollider::ScaleChanged()
{
    if (m_Shape != nullptr)
        m_Shape->SetHeight(GetScaledLength());
}

bool RaycastCollider::FetchPoseFromTransform(Transform&, Transform& body, Vector3f& position, Quaternionf& rotation)
{
    Vector3f worldPosition;
    Quaternionf worldRotation;
    GetWorldPose(worldPosition, worldRotation);
    return ColliderPoseInBody(body, worldPosition, worldRotation, position, rotation);
}

void RaycastCollider::TransformChanged(int flags)
{
    // No re-homing on a parent change, and no mass update.
    if (m_Shape == nullptr)
        return;
    if (Rigidbody* body = GetRigidbody())
    {
        Vector3f position;
        Quaternionf rotation;
        if (FetchPoseFromTransform(GetColliderTransform(), *body->GetGameObject()->QueryComponent<Transform>(), position, rotation))
            m_Shape->SetLocalPose(position.GetPtr(), rotation.GetPtr());
    }
    else
        UpdateShapePose();
    // Bit 8 reports a scale change, the one case here that also alters the capsule's height.
    if (flags & 8)
        ScaleChanged();
}

void RaycastCollider::UpdateShapePose()
{
    if (m_Shape == nullptr)
        return;
    Vector3f position;
    Quaternionf rotation;
    GetWorldPose(position, rotation);
    // A pose with a non-finite value is not passed on; the shape keeps its last one.
    if (ColliderPoseIsFinite(position, rotation))
        m_Shape->SetGlobalPose(position.GetPtr(), rotation.GetPtr());
}

void RaycastCollider::SetCenter(const Vector3f& center)
{
    if (center == m_Center)
        return;
    m_Center = center;
    // Flags 3 have bit 8 clear, so the pose is refreshed and the height is left alone.
    TransformChanged(3);
}

void RaycastCollider::SetLength(float length)
{
    if (length == m_Length)
        return;
    m_Length = length;
    if (m_Shape != nullptr)
        m_Shape->SetHeight(GetScaledLength());
}
