/*
 * Ties a collider component to its kit shape through creation, posing, queries and release.
 * Derived classes supply Create, which can hand a filled description to CreateShapeFromDesc; that
 * looks for a rigid body, adds the shape to the body's actor or builds a static actor, and stores
 * the result in m_Shape. The actor's user data is the shared key: it holds the Rigidbody, or null
 * for a static actor, and release, posing, mass and message groups all branch on it. Setters store
 * their value even without a shape, so the next creation picks it up. Engine messages enter
 * through the callbacks registered in PostInitializeClass.
 */
#include "Runtime/Dynamics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/PhysicMaterial.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/RaycastHit.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace ColliderDetail
{

// Keeps the live shape's group equal to the game object's layer, the same value
// CreateShapeFromDesc writes at creation.
void OnColliderLayersChanged(Object* receiver, int, MessageData&)
{
    Collider& collider = *static_cast<Collider*>(receiver);
    if (collider.GetShape() != nullptr && collider.GetGameObject() != nullptr)
        collider.GetShape()->SetGroup((int)collider.GetGameObject()->GetLayer());
}

void OnColliderForceRecreate(Object* receiver, int, MessageData&)
{
    static_cast<Collider*>(receiver)->Create(nullptr);
}

void OnColliderTransformChanged(Object* receiver, int, MessageData& data)
{
    static_cast<Collider*>(receiver)->TransformChanged((int)data.data);
}

// Bit 0 wins over bit 1: mask 3 gives group 2, mask 2 gives 1, and mask 4 gives 0.
int ActorGroupForMask(int mask)
{
    return (mask & 1) ? 2 : ((mask & 2) ? 1 : 0);
}

// A stored mask of -1 means it has to be worked out first, so it must not reach ActorGroupForMask,
// where its set bits would pick group 2.
int SupportedMask(Vorna::GameObject& gameObject)
{
    int mask = gameObject.GetSupportedMessages();
    return mask == -1 ? gameObject.UpdateSupportedMessages() : mask;
}
} // namespace ColliderDetail

using namespace ColliderDetail;

// One NaN or infinite component is enough to fail the pose. Callers then leave the kit untouched,
// so a live shape keeps its last good pose.
bool ColliderPoseIsFinite(const Vector3f& position, const Quaternionf& rotation)
{
    bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) && std::isfinite(rotation.x) &&
                  std::isfinite(rotation.y) && std::isfinite(rotation.z) && std::isfinite(rotation.w);
    if (!finite)
        ErrorString("Invalid parameter because it was infinity or nan.");
    return finite;
}

template<class TransferFunction>
void Collider::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Material, "m_Material", TransferMetaFlags(2048));
    transfer.Transfer(m_IsTrigger, "m_IsTrigger", TransferMetaFlags(2048));
    transfer.Transfer(m_Enabled, "m_Enabled", TransferMetaFlags(257));
    // The two bools before this leave the stream at an odd offset; aligning here lets the data
    // that follows start on a boundary.
    transfer.Align();
}

IMPLEMENT_OBJECT_SERIALIZE(Collider)
IMPLEMENT_CLASS_HAS_POSTINIT(Collider)

Collider::Collider(MemLabelId label, ObjectCreationMode mode) : Super(label, mode), m_Shape(nullptr), m_IsTrigger(false), m_Enabled(true)
{
}

Collider::~Collider()
{
    // A virtual call in a destructor runs this class's own version, so an override of Cleanup in a
    // derived class is not reached from here.
    Cleanup();
}

void Collider::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kLayersChanged, OnColliderLayersChanged, 0);
    RegisterMessageCallback(GetClassIDStatic(), kForceRecreateCollider, OnColliderForceRecreate, 0);
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, OnColliderTransformChanged, kMessageParameterInt);
}

Transform& Collider::GetColliderTransform()
{
    return *GetGameObject()->QueryComponent<Transform>();
}

// An inactive or disabled collider gives up its shape. Otherwise a live shape is kept and has the
// loaded material and trigger state pushed into it, while a missing one is created with those
// values.
void Collider::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (!IsActive() || !m_Enabled)
    {
        Cleanup();
        return;
    }
    if (m_Shape != nullptr)
    {
        SetMaterial(m_Material.Resolve());
        SetIsTrigger(m_IsTrigger);
    }
    CreateIfNeeded();
}

void Collider::Deactivate(int)
{
    Cleanup();
}

void Collider::SetEnabled(bool enabled)
{
    if (enabled == m_Enabled)
        return;
    // The field must change before CreateIfNeeded, which reads it: when disabling, that call then
    // does nothing and the collider stays without a shape.
    m_Enabled = enabled;
    Cleanup();
    CreateIfNeeded();
}

// Turns the kit's min and max corners into centre and half size: 1 to 5 on an axis becomes centre
// 3, extent 2. Without a shape the box has zero size and sits at the transform, or at the origin
// when there is no game object.
AABB Collider::GetBounds()
{
    if (m_Shape == nullptr)
        return AABB(GetGameObject() != nullptr ? GetColliderTransform().GetPosition() : Vector3f(0, 0, 0), Vector3f(0, 0, 0));
    float lo[3], hi[3];
    m_Shape->GetWorldBounds(lo, hi);
    Vector3f minimum(lo[0], lo[1], lo[2]), maximum(hi[0], hi[1], hi[2]);
    return AABB((minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f);
}

void Collider::Cleanup()
{
    if (m_Shape == nullptr)
        return;
    PhysicsKitActor& actor = m_Shape->GetActor();
    // User data marks an actor that belongs to a Rigidbody, so only this shape leaves it. A static
    // actor was made for this one shape and goes as a whole. Clearing m_Shape afterwards makes a
    // second call harmless.
    if (actor.GetUserData() != nullptr)
        actor.ReleaseShape(m_Shape);
    else
        actor.GetScene().ReleaseActor(&actor);
    m_Shape = nullptr;
}

void Collider::ReCreate()
{
    if (m_Shape == nullptr)
        return;
    Cleanup();
    Create(nullptr);
}

bool Collider::FetchPoseFromTransform(Transform& own, Transform& body, Vector3f& position, Quaternionf& rotation)
{
    // A collider on the body's own object has the identity pose by definition, so no rounding from
    // the inverse rotation gets in.
    if (&own == &body)
    {
        position = Vector3f(0, 0, 0);
        rotation = Quaternionf(0, 0, 0, 1);
        return true;
    }
    return ColliderPoseInBody(body, own.GetPosition(), own.GetRotation(), position, rotation);
}

bool Collider::FetchPoseWithCenter(Transform& own, Transform& body, const Vector3f& center, Vector3f& position, Quaternionf& rotation)
{
    return ColliderPoseInBody(body, own.TransformPoint(center), own.GetRotation(), position, rotation);
}

// Subtracts the body's position, then undoes its rotation. With the body at (10,0,0) and the
// collider at (12,0,0), the result is (2,0,0) for an unrotated body and (0,0,2) for one turned 90
// degrees about y. The body's scale takes no part.
bool ColliderPoseInBody(Transform& body, const Vector3f& worldPosition, const Quaternionf& worldRotation, Vector3f& position, Quaternionf& rotation)
{
    Quaternionf inverse = Inverse(body.GetRotation());
    position = inverse * (worldPosition - body.GetPosition());
    rotation = NormalizeSafe(inverse * worldRotation);
    return ColliderPoseIsFinite(position, rotation);
}

// Compares the body whose actor holds the shape with the one the search finds now, and rebuilds
// only if they differ. Two nulls count as equal, so a static collider that still has no body above
// it keeps its shape.
void Collider::TransformChanged(int flags)
{
    if (m_Shape == nullptr || (flags & 32) == 0)
        return;
    if (GetRigidbody() != FindAttachedRigidbody(nullptr))
        ReCreate();
}

void Collider::ApplyShapePose(int flags)
{
    if (m_Shape == nullptr)
        return;
    Rigidbody* body = GetRigidbody();
    if (body != nullptr)
    {
        Vector3f position;
        Quaternionf rotation;
        Transform& bodyTransform = *body->GetGameObject()->QueryComponent<Transform>();
        if (FetchPoseFromTransform(GetColliderTransform(), bodyTransform, position, rotation))
            m_Shape->SetLocalPose(position.GetPtr(), rotation.GetPtr());
        // A collider on the body's own object keeps its local pose when the object moves, so mass
        // is refreshed there only for flag 8 or a changed offset. On a child object, each call
        // refreshes it.
        if (body->GetGameObject() != GetGameObject() || (flags & 8) || (flags & kColliderOffsetChanged))
            UpdateRigidbodyMass();
    }
    else
        UpdateShapePose();
    if (flags & 8)
        ScaleChanged();
}

void Collider::UpdateShapePose()
{
    if (m_Shape == nullptr)
        return;
    Transform& transform = GetColliderTransform();
    Vector3f position = transform.GetPosition();
    Quaternionf rotation = transform.GetRotation();
    if (ColliderPoseIsFinite(position, rotation))
        m_Shape->SetGlobalPose(position.GetPtr(), rotation.GetPtr());
}

void Collider::UpdateShapePoseWithCenter(const Vector3f& center)
{
    if (m_Shape == nullptr)
        return;
    Transform& transform = GetColliderTransform();
    Vector3f position = transform.TransformPoint(center);
    Quaternionf rotation = transform.GetRotation();
    if (ColliderPoseIsFinite(position, rotation))
        m_Shape->SetGlobalPose(position.GetPtr(), rotation.GetPtr());
}

bool Collider::CreateCCDSkeleton(float, std::vector<Vector3f>&, std::vector<UInt32>&)
{
    return false;
}

// Both flags are written each time, so turning the trigger off also makes the shape raycastable
// again. Hiding from raycasts needs a manager whose setting excludes triggers, the same rule
// CreateShapeFromDesc applies.
void Collider::SetIsTrigger(bool trigger)
{
    m_IsTrigger = trigger;
    if (m_Shape == nullptr)
        return;
    m_Shape->SetFlag(kPhysicsKitTriggerEnable, trigger);
    PhysicsManager* manager = GetPhysicsManagerPtr();
    bool hidden = trigger && manager != nullptr && !manager->GetRaycastsHitTriggers();
    m_Shape->SetFlag(kPhysicsKitShapeNotRaycastable, hidden);
    UpdateRigidbodyMass();
}

PhysicMaterial* Collider::GetMaterial() const
{
    return m_Material.Resolve();
}

void Collider::SetMaterial(PhysicMaterial* material)
{
    m_Material = material;
    if (m_Shape != nullptr)
        m_Shape->SetMaterial(GetMaterialIndex());
}

// Only the low 16 bits are kept, so 0x10003 becomes 3. Index 0 is used when no material is
// assigned.
int Collider::GetMaterialIndex() const
{
    PhysicMaterial* material = m_Material.Resolve();
    return material != nullptr ? (material->GetMaterialIndex() & 0xFFFF) : 0;
}

// Starts at the collider's own object and climbs the parents. A body that is inactive or equals
// ignoreRigidbody does not end the search, so the next one further up can still be chosen; null
// leads to a static actor.
Rigidbody* Collider::FindAttachedRigidbody(Rigidbody* ignoreRigidbody)
{
    Vorna::GameObject* gameObject = GetGameObject();
    if (gameObject == nullptr)
        return nullptr;
    Rigidbody* body = gameObject->QueryComponent<Rigidbody>();
    if (body != nullptr && gameObject->IsActive() && body != ignoreRigidbody)
        return body;
    Transform* transform = gameObject->QueryComponent<Transform>();
    for (Transform* parent = transform != nullptr ? transform->GetParent() : nullptr; parent != nullptr; parent = parent->GetParent())
    {
        Vorna::GameObject* ancestor = parent->GetGameObject();
        if (ancestor == nullptr)
            continue;
        body = ancestor->QueryComponent<Rigidbody>();
        if (body != nullptr && ancestor->IsActive() && body != ignoreRigidbody)
            return body;
    }
    return nullptr;
}

// The caller fills in the geometry; this adds flags, owner, material and group before validating,
// since the check must see the finished description. Each early return leaves m_Shape without a
// new shape, so callers have to test it.
void Collider::CreateShapeFromDesc(PhysicsKitShapeDesc& desc, bool useMaterial, Rigidbody* ignoreRigidbody)
{
    PhysicsKitScene* scene = GetDynamicsScene();
    if (scene == nullptr || GetGameObject() == nullptr)
        return;
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (m_IsTrigger)
    {
        desc.flags |= kPhysicsKitTriggerEnable;
        if (manager != nullptr && !manager->GetRaycastsHitTriggers())
            desc.flags |= kPhysicsKitShapeNotRaycastable;
    }
    Rigidbody* body = FindAttachedRigidbody(ignoreRigidbody);
    desc.userData = this;
    if (useMaterial)
        desc.materialIndex = GetMaterialIndex();
    desc.group = (int)GetGameObject()->GetLayer();
    if (!PhysicsKitIsValidShapeDesc(desc))
    {
        LogMessageString("This collider has some illegal parameters. Choose 'Reset' in the component popup menu to fix it.", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    if (body != nullptr)
    {
        int detection = body->GetCollisionDetectionMode();
        body->Create(true);
        PhysicsKitActor* actor = body->GetActor();
        if (actor == nullptr)
        {
            LogMessageString("Could not create actor. Maybe you are using too many colliders or rigidbodies in your scene?", 0, __FILE__, __LINE__, kError, GetInstanceID());
            return;
        }
        if (detection == 2)
            desc.flags |= kPhysicsKitShapeDynamicDynamicCCD;
        Vector3f position;
        Quaternionf rotation;
        Transform& bodyTransform = *body->GetGameObject()->QueryComponent<Transform>();
        if (!FetchPoseFromTransform(GetColliderTransform(), bodyTransform, position, rotation))
            return;
        std::copy(position.GetPtr(), position.GetPtr() + 3, desc.localPosition);
        std::copy(rotation.GetPtr(), rotation.GetPtr() + 4, desc.localRotation);
        m_Shape = actor->CreateShape(desc);
        if (m_Shape == nullptr)
            return;
        // The skeleton is optional and needed only when the body's detection mode is not 0. The
        // index list is passed as a triangle count, so 36 indices give 12. The empty test avoids
        // taking points[0] of an empty vector.
        if (detection != 0)
        {
            std::vector<Vector3f> points;
            std::vector<UInt32> triangles;
            if (CreateCCDSkeleton(0.5f, points, triangles))
                m_Shape->SetCCDSkeleton(points.empty() ? nullptr : points[0].GetPtr(), (int)points.size(), triangles.data(), (int)triangles.size() / 3);
        }
        // Triggers and raycast colliders do not add to the mass distribution. For others the
        // actor's present mass is passed back in.
        if (!m_IsTrigger && GetClassID() != ClassID(RaycastCollider))
            actor->UpdateMassFromShapes(0.0f, actor->GetMass());
        return;
    }
    PhysicsKitActorDesc actorDesc;
    actorDesc.dynamic = false;
    actorDesc.shapes = &desc;
    actorDesc.shapeCount = 1;
    PhysicsKitActor* actor = scene->CreateActor(actorDesc);
    if (actor == nullptr)
    {
        LogMessageString("Could not create actor. Maybe you are using too many colliders or rigidbodies in your scene?", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    m_Shape = actor->GetShape(0);
    // The description carries no pose on this path, so the new static actor is placed here. Its
    // message group follows, as SupportedMessagesChanged needs m_Shape already set.
    UpdateShapePose();
    SupportedMessagesChanged(SupportedMask(*GetGameObject()));
}

PhysicsKitShape* Collider::CreateIfNeeded()
{
    if (m_Shape == nullptr && IsActive() && m_Enabled)
        Create(nullptr);
    return m_Shape;
}

// Passes the body on as the one to skip, so the shape lands on the next active body up the
// hierarchy or on a static actor.
void Collider::RecreateIgnoring(Rigidbody* rigidbody)
{
    if (IsActive() && m_Enabled)
        Create(rigidbody);
}

void Collider::UpdateRigidbodyMass()
{
    Rigidbody* body = GetRigidbody();
    if (body != nullptr)
        body->UpdateMassDistribution();
}

Rigidbody* Collider::GetRigidbody() const
{
    return m_Shape != nullptr ? static_cast<Rigidbody*>(m_Shape->GetActor().GetUserData()) : nullptr;
}

// Sets the group on static actors only; an actor with user data is shared with a Rigidbody and is
// left alone.
void Collider::SupportedMessagesChanged(int mask)
{
    if (m_Shape == nullptr || m_Shape->GetActor().GetUserData() != nullptr)
        return;
    m_Shape->GetActor().SetGroup(ActorGroupForMask(mask));
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit)
{
    // Written as a negated comparison so that NaN is rejected along with negative distances; 0 is
    // accepted.
    if (m_Shape == nullptr || !(maxDistance >= 0))
        return false;
    // Infinity is replaced by the largest finite float before it reaches the kit. On a miss, hit
    // is left unchanged.
    if (maxDistance == HUGE_VALF)
        maxDistance = 3.4028235e38f;
    PhysicsKitRaycastHit kitHit;
    if (!m_Shape->Raycast(ray.GetOrigin().GetPtr(), ray.GetDirection().GetPtr(), maxDistance, kitHit))
        return false;
    hit.point = Vector3f(kitHit.point[0], kitHit.point[1], kitHit.point[2]);
    hit.normal = Vector3f(kitHit.normal[0], kitHit.normal[1], kitHit.normal[2]);
    hit.faceID = kitHit.faceID;
    hit.distance = kitHit.distance;
    hit.u = kitHit.u;
    hit.v = kitHit.v;
    hit.collider = this;
    return true;
}

// Clamps each axis to the world bounds: with x from 0 to 2, 5 becomes 2, -1 becomes 0 and 1 stays.
// A point inside the box therefore comes back unchanged.
Vector3f Collider::ClosestPointOnBounds(const Vector3f& position)
{
    if (m_Shape == nullptr)
        return GetBounds().GetCenter();
    AABB bounds = GetBounds();
    Vector3f lo = bounds.GetMin(), hi = bounds.GetMax();
    return Vector3f(std::min(std::max(position.x, lo.x), hi.x), std::min(std::max(position.y, lo.y), hi.y), std::min(std::max(position.z, lo.z), hi.z));
}
