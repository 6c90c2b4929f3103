#include "Runtime/Dynamics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitController.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace CharacterControllerDetail
{
const float kControllerMinSize = 0.00001f;

class ControllerControllerHitReport : public PhysicsKitControllerHitReport
{
public:
    int OnShapeHit(const PhysicsKitControllerShapeHit& hit) override
    {
        CharacterController* controller = static_cast<CharacterController*>(hit.controller->GetUserData());
        if (controller == nullptr || controller->GetGameObject() == nullptr || !controller->GetGameObject()->WillHandleMessage(kControllerColliderHit))
            return 0;
        ControllerHitRecord record;
        record.collider = static_cast<Collider*>(hit.shape->userData);
        record.point = Vector3f((float)hit.worldPos[0], (float)hit.worldPos[1], (float)hit.worldPos[2]);
        record.normal = Vector3f(hit.worldNormal[0], hit.worldNormal[1], hit.worldNormal[2]);
        record.moveDirection = Vector3f(hit.dir[0], hit.dir[1], hit.dir[2]);
        record.moveLength = hit.length;
        records.push_back(record);
        return 0;
    }
    int OnControllerHit(PhysicsKitController&, PhysicsKitController&) override { return 0; }

    std::vector<ControllerHitRecord> records;
};

ControllerControllerHitReport s_ControllerHitReport;
List<ListNode<CharacterController>> s_ControllerLiveControllers;
ControllerHitObjectMaker s_ControllerHitObjectMaker = nullptr;
} // namespace CharacterControllerDetail

using namespace CharacterControllerDetail;

void SetControllerHitObjectMaker(ControllerHitObjectMaker maker)
{
    s_ControllerHitObjectMaker = maker;
}

template<class TransferFunction>
void CharacterController::Transfer(TransferFunction& transfer)
{
    // The collider base's fields are not stored.
    Vorna::Component::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Height, "m_Height", TransferMetaFlags(2048));
    transfer.Transfer(m_Radius, "m_Radius", TransferMetaFlags(2048));
    transfer.Transfer(m_SlopeLimit, "m_SlopeLimit", TransferMetaFlags(2048));
    transfer.Transfer(m_StepOffset, "m_StepOffset", TransferMetaFlags(2048));
    transfer.Transfer(m_SkinWidth, "m_SkinWidth", TransferMetaFlags(2048));
    transfer.Transfer(m_MinMoveDistance, "m_MinMoveDistance");
    transfer.Transfer(m_Center, "m_Center");
}

IMPLEMENT_OBJECT_SERIALIZE(CharacterController)
IMPLEMENT_CLASS(CharacterController)

CharacterController::CharacterController(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Controller(nullptr), m_MinMoveDistance(0), m_SkinWidth(0.08f), m_SlopeLimit(45), m_StepOffset(0.3f), m_Height(2.0f),
      m_Radius(0.3f), m_Center(0, 0, 0), m_DetectCollisions(true), m_VerticalSpeed(0), m_Velocity(0, 0, 0), m_GroundedMoveVelocity(0, 0, 0),
      m_CollisionFlags(0), m_ControllerNode(this)
{
}

CharacterController::~CharacterController()
{
    Cleanup();
}

void CharacterController::Reset()
{
    Super::Reset();
    m_MinMoveDistance = 0;
    m_SkinWidth = 0.08f;
    m_SlopeLimit = 45;
    m_StepOffset = 0.3f;
    m_Height = 2.0f;
    m_Radius = 0.3f;
    m_Center = Vector3f(0, 0, 0);
}

void CharacterController::ContextualReset()
{
    AABB bounds;
    if (GetGameObject() != nullptr && CalculateLocalAABB(*GetGameObject(), bounds))
    {
        Vector3f c = bounds.GetCenter(), e = bounds.GetExtent();
        m_Radius = std::max(c.x + e.x, c.z + e.z);
        m_Height = 2 * (c.y + e.y);
    }
    else
    {
        m_Radius = 0.5f;
        m_Height = 2.0f;
    }
}

void CharacterController::AwakeAfterLoad(int awakeMode)
{
    if (IsActive())
        Create(nullptr);
    Super::AwakeAfterLoad(awakeMode);
}

float CharacterController::KitRadius() const
{
    Vector3f s = const_cast<CharacterController*>(this)->GetColliderTransform().GetWorldScaleLossy();
    return std::max(kControllerMinSize, m_Radius * std::max(std::fabs(s.x), std::fabs(s.z)));
}

float CharacterController::KitHeight() const
{
    Vector3f s = const_cast<CharacterController*>(this)->GetColliderTransform().GetWorldScaleLossy();
    float r0 = m_Radius * std::max(std::fabs(s.x), std::fabs(s.z));
    return std::max(kControllerMinSize, std::max(kControllerMinSize, std::fabs(m_Height * s.y)) - 2 * r0);
}

Vector3f CharacterController::CentreInWorld()
{
    return GetColliderTransform().TransformPoint(m_Center);
}

void CharacterController::Create(Rigidbody*)
{
    PhysicsKitScene* scene = GetDynamicsScene();
    if (scene == nullptr || GetGameObject() == nullptr)
        return;
    PhysicsKitCapsuleControllerDesc desc;
    Vector3f centre = CentreInWorld();
    desc.position[0] = centre.x, desc.position[1] = centre.y, desc.position[2] = centre.z;
    desc.slopeLimit = std::max(0.0f, std::cos(m_SlopeLimit / 180.0f * kPI));
    desc.skinWidth = m_SkinWidth;
    desc.stepOffset = m_StepOffset;
    desc.radius = KitRadius();
    desc.height = KitHeight();
    desc.callback = &s_ControllerHitReport;
    desc.interactionFlag = 2;
    desc.userData = this;
    Cleanup();
    m_Controller = PhysicsKitController::Create(*scene, desc);
    if (m_Controller == nullptr)
    {
        LogMessageString("CharacterController of \"" + std::string(GetGameObject()->GetName()) +
                             "\" could not be created: its skin width and step offset must not be negative",
                         0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    m_Shape = m_Controller->GetActor()->GetShape(0);
    m_Shape->userData = this;
    m_Shape->SetGroup((int)GetGameObject()->GetLayer());
    m_Controller->SetCollision(m_DetectCollisions);
    s_ControllerLiveControllers.push_back(m_ControllerNode);
}

void CharacterController::Cleanup()
{
    if (m_Controller == nullptr)
        return;
    PhysicsKitController::Release(m_Controller);
    m_Controller = nullptr;
    m_ControllerNode.remove_from_list();
    m_Shape = nullptr;
}

void CharacterController::ScaleChanged()
{
    if (m_Controller == nullptr)
        return;
    m_Controller->SetRadius(KitRadius());
    m_Controller->SetHeight(KitHeight());
    m_Shape = m_Controller->GetActor()->GetShape(0);
}

void CharacterController::TransformChanged(int flags)
{
    if (m_Controller == nullptr)
        return;
    if (flags & 8)
        ScaleChanged();
    if (flags & 1)
    {
        Vector3f centre = CentreInWorld();
        const double position[3] = { centre.x, centre.y, centre.z };
        m_Controller->SetPosition(position);
        m_VerticalSpeed = 0;
    }
}

AABB CharacterController::GetBounds()
{
    if (m_Shape == nullptr)
        return Super::GetBounds();
    Vector3f s = GetColliderTransform().GetWorldScaleLossy();
    float half = std::max(kControllerMinSize, std::fabs(m_Radius * std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)))));
    return AABB(CentreInWorld(), Vector3f(half, half, half));
}

int CharacterController::Move(const Vector3f& motion)
{
    if (m_Controller == nullptr)
        return 0;
    double before[3];
    m_Controller->GetPosition(before);
    m_Controller->ReportSceneChanged();
    PhysicsManager* manager = GetPhysicsManagerPtr();
    UInt32 groups = 0xFFFFFFFFu;
    if (manager != nullptr && GetGameObject()->GetLayer() < manager->GetLayerCollisionMatrix().size())
        groups = manager->GetLayerCollisionMatrix()[GetGameObject()->GetLayer()];
    const float displacement[3] = { motion.x, motion.y, motion.z };
    UInt32 flags = m_Controller->Move(displacement, groups, m_MinMoveDistance, 1.0f);

    int savedInside = IsInsidePhysicsCallback();
    SetInsidePhysicsCallback(1);
    std::vector<ControllerHitRecord> hits;
    hits.swap(s_ControllerHitReport.records);
    for (const ControllerHitRecord& hit : hits)
    {
        void* object = s_ControllerHitObjectMaker != nullptr ? s_ControllerHitObjectMaker(*this, hit) : nullptr;
        GetGameObject()->SendMessage(kControllerColliderHit, reinterpret_cast<intptr_t>(object), kMessageParameterControllerHit);
        if (m_Controller == nullptr)
        {
            SetInsidePhysicsCallback(savedInside);
            return (int)flags;
        }
    }
    SetInsidePhysicsCallback(savedInside);

    m_CollisionFlags = flags;
    if ((flags & 4) && m_VerticalSpeed < 0)
        m_VerticalSpeed = 0;
    double after[3];
    m_Controller->GetPosition(after);
    TimeManager* time = GetTimeManagerPtr();
    float inverse = time != nullptr ? time->GetInvDeltaTime() : 0.0f;
    m_Velocity = Vector3f((float)after[0] - (float)before[0], (float)after[1] - (float)before[1], (float)after[2] - (float)before[2]) * inverse;
    Transform& transform = GetColliderTransform();
    Vector3f offset = CentreInWorld() - transform.GetPosition();
    transform.SetPositionWithoutNotification(Vector3f((float)after[0], (float)after[1], (float)after[2]) - offset);
    return (int)flags;
}

bool CharacterController::SimpleMove(const Vector3f& speed)
{
    TimeManager* time = GetTimeManagerPtr();
    PhysicsManager* manager = GetPhysicsManagerPtr();
    float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    m_VerticalSpeed += (manager != nullptr ? manager->GetGravity().y : -9.81f) * dt;
    Vector3f v;
    if (m_CollisionFlags & 4)
    {
        v = Vector3f(speed.x, m_VerticalSpeed, speed.z);
        m_GroundedMoveVelocity = v;
    }
    else
        v = Vector3f(m_GroundedMoveVelocity.x, m_VerticalSpeed, m_GroundedMoveVelocity.z);
    Move(v * dt);
    return (m_CollisionFlags & 4) != 0;
}

void CharacterController::SetRadius(float radius)
{
    m_Radius = radius;
    ScaleChanged();
}

void CharacterController::SetHeight(float height)
{
    m_Height = height;
    ScaleChanged();
}

void CharacterController::SetCenter(const Vector3f& center)
{
    m_Center = center;
    if (m_Controller != nullptr)
        Create(nullptr);
}

void CharacterController::SetSlopeLimit(float limit)
{
    m_SlopeLimit = limit;
    if (m_Controller != nullptr)
        Create(nullptr);
}

void CharacterController::SetStepOffset(float offset)
{
    m_StepOffset = offset;
    if (m_Controller != nullptr)
        m_Controller->SetStepOffset(offset);
}

void CharacterController::SetDetectCollisions(bool detect)
{
    m_DetectCollisions = detect;
    if (m_Controller != nullptr)
        m_Controller->SetCollision(detect);
}

void CharacterController::SyncControllerTransforms()
{
    MessageHandler& handler = GetMessageHandler();
    handler.SetClassMessageEnabled(GetClassIDStatic(), kTransformChanged.messageID, false);
    for (ListNode<CharacterController>& node : s_ControllerLiveControllers)
    {
        CharacterController& controller = *node.GetData();
        double p[3];
        controller.m_Controller->GetPosition(p);
        Transform& transform = controller.GetColliderTransform();
        Vector3f offset = transform.TransformPoint(-controller.m_Center) - transform.GetPosition();
        transform.SetPosition(Vector3f((float)p[0], (float)p[1], (float)p[2]) + offset);
    }
    handler.SetClassMessageEnabled(GetClassIDStatic(), kTransformChanged.messageID, true);
}
