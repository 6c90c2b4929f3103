/*
 * Builds and drives a cloth in the dynamics scene from serialized settings and a mesh. Create is
 * the centre: it turns the fields into a kit description, makes the kit cloth, links the renderer
 * and then attaches the listed colliders. Each setter corrects its value where needed, stores it,
 * and passes it to the live kit cloth or rebuilds through Create when the kit cloth must be made
 * anew. AwakeAfterLoad sends loaded fields through those same setters. Once the kit reports more
 * vertices than the mesh gave, the cloth counts as torn and stays without pressure until the next
 * Create.
 */
#include "Runtime/Dynamics/InteractiveCloth.h"

#include "Platform/PhysicsKit/PhysicsKitCloth.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const float kInteractiveClothWakeCounter = 0.39999998f;
// Cloth indices are 16-bit: the reserved room of a tearable cloth must stay within them.
const unsigned kMaxClothVertexRoom = 65535;

ClothColliderShapeFunction* s_ColliderShape = nullptr;

// An object that is not a component fails the cast and counts as inactive, as does null.
bool ColliderIsActive(Object* collider)
{
    Vorna::Component* component = dynamic_cast<Vorna::Component*>(collider);
    return component != nullptr && component->IsActive();
}

// Negative input is logged and replaced, not rejected: -0.5 is stored as 0.
float AtLeastZero(float value)
{
    if (value < 0.0f)
    {
        ErrorString("value must be greater than or equal to 0");
        return 0.0f;
    }
    return value;
}

// The upper bound is tested here and the lower one is left to AtLeastZero: 1.5 gives 1, -0.2 gives
// 0 and 0.3 passes unchanged.
float ZeroToOne(float value)
{
    if (value > 1.0f)
    {
        ErrorString("value must be smaller than or equal to 1");
        return 1.0f;
    }
    return AtLeastZero(value);
}
} // namespace

template<class TransferFunction>
void ClothAttachment::Transfer(TransferFunction& transfer)
{
    // The field is declared as a pointer to Object, so the type string is what records it as a
    // Collider reference.
    transfer.TransferWithTypeString(m_Collider, "m_Collider", "PPtr<Collider>");
    transfer.Transfer(m_TwoWayInteraction, "m_TwoWayInteraction");
    transfer.Transfer(m_Tearable, "m_Tearable");
}

// The template body lives in this source file, so other translation units can link only to the
// transfer kinds instantiated here.
template void ClothAttachment::Transfer<StreamWriteTransfer>(StreamWriteTransfer&);
template void ClothAttachment::Transfer<StreamReadTransfer>(StreamReadTransfer&);
template void ClothAttachment::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
template void ClothAttachment::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&);

void SetClothColliderShapeFunction(ClothColliderShapeFunction* function)
{
    s_ColliderShape = function;
}

namespace Vorna
{
// m_Torn and m_CreatedWithMesh are left out because they describe the current kit cloth, not a
// setting; Create sets both.
template<class TransferFunction>
void InteractiveCloth::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(m_Friction, "m_Friction");
    transfer.Transfer(m_Density, "m_Density");
    transfer.Transfer(m_Pressure, "m_Pressure");
    transfer.Transfer(m_CollisionResponse, "m_CollisionResponse");
    transfer.Transfer(m_AttachmentTearFactor, "m_AttachmentTearFactor");
    transfer.Transfer(m_AttachmentResponse, "m_AttachmentResponse");
    transfer.Transfer(m_TearFactor, "m_TearFactor");
    transfer.Transfer(m_AttachedColliders, "m_AttachedColliders");
}

IMPLEMENT_OBJECT_SERIALIZE(InteractiveCloth)
IMPLEMENT_CLASS(InteractiveCloth)

InteractiveCloth::InteractiveCloth(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Friction(0.5f), m_Density(1.0f), m_Pressure(0.0f), m_CollisionResponse(0.0f), m_AttachmentTearFactor(0.5f),
      m_AttachmentResponse(0.2f), m_TearFactor(0.0f), m_Torn(false)
{
}

// These values repeat those of the constructor, so a changed default has to be changed in both
// places. Only fields are written here; nothing is passed to a live kit cloth.
void InteractiveCloth::Reset()
{
    Super::Reset();
    m_Friction = 0.5f;
    m_Density = 1.0f;
    m_Pressure = 0.0f;
    m_CollisionResponse = 0.0f;
    m_AttachmentTearFactor = 0.5f;
    m_AttachmentResponse = 0.2f;
    m_TearFactor = 0.0f;
    m_AttachedColliders.clear();
}

void InteractiveCloth::Create()
{
    Cleanup();
    // Recorded before the early exits, so SetMesh with this same mesh does nothing even when no
    // cloth came of it.
    m_CreatedWithMesh = m_Mesh;
    Mesh* mesh = GetMesh();
    PhysicsKitScene* scene = GetDynamicsScene();
    if (mesh == nullptr || scene == nullptr)
        return;
    m_Torn = false;
    bool tearable = m_TearFactor > 0.0f;
    // The last argument is the vertex room as a multiple of the mesh's count: tearing adds
    // vertices, so a tearable cloth reserves double.
    if (!SetupMeshData(true, false, tearable ? 2 : 1))
        return;
    // With 32767 vertices the doubled room is 65534 and fits; with 32768 it is 65536 and does not.
    if (tearable && m_VertexCount * 2 > kMaxClothVertexRoom)
    {
        const Object* component = this;
        ErrorStringObject("A tearable cloth needs room for twice its vertices, past the 65535 of its 16-bit indices: it is made non-tearable",
                          component);
        // Only the local flag changes and m_TearFactor keeps its value, so the code below must
        // test tearable, not the field. The mesh data is then set up again with single room.
        tearable = false;
        if (!SetupMeshData(true, false, 1))
            return;
    }
    PhysicsKitClothDesc desc;
    if (!SetupClothDesc(desc, true))
        return;
    desc.density = m_Density;
    desc.pressure = m_Pressure;
    desc.friction = m_Friction;
    // The kit factor is the stored one plus one: 0.5 is passed as 1.5. SetTearFactor and
    // SetAttachmentTearFactor use the same offset and must stay in step with it.
    if (tearable)
        desc.tearFactor = m_TearFactor + 1.0f;
    desc.attachmentResponseCoefficient = m_AttachmentResponse;
    desc.collisionResponseCoefficient = m_CollisionResponse;
    desc.attachmentTearFactor = m_AttachmentTearFactor + 1.0f;
    if (m_Pressure > 0.0f)
        desc.flags |= kPhysicsKitClothPressure;
    if (m_CollisionResponse > 0.0f)
        desc.flags |= kPhysicsKitClothCollisionTwoWay;
    if (tearable)
        desc.flags |= kPhysicsKitClothTearable;
    m_KitCloth = scene->CreateCloth(desc);
    if (m_KitCloth == nullptr)
    {
        // No cloth exists to take over the cloth mesh in the description, so it is released here.
        PhysicsKitReleaseClothMesh(desc.clothMesh);
        return;
    }
    m_KitScene = scene;
    Vorna::GameObject* gameObject = GetGameObject();
    if (gameObject != nullptr && connectToRenderer != nullptr)
        connectToRenderer(*this, *gameObject);
    // This comes last because AttachToCollider does nothing until m_KitCloth is set. Attachments
    // made later by direct calls are not in this list, so a rebuild does not restore them.
    for (const ClothAttachment& attachment : m_AttachedColliders)
        AttachToCollider(attachment.m_Collider.Resolve(), attachment.m_Tearable, attachment.m_TwoWayInteraction);
}

void InteractiveCloth::AttachToCollider(Object* collider, bool tearable, bool twoWay)
{
    PhysicsKitActor* actor = nullptr;
    int shape = 0;
    // The order of the tests matters: the hook pointer is checked before it is called, and the
    // hook sees only active components. It fills actor and shape, which are used only when it
    // returns true.
    if (collider == nullptr || m_KitCloth == nullptr || !ColliderIsActive(collider) || s_ColliderShape == nullptr ||
        !s_ColliderShape(collider, actor, shape))
        return;
    AttachToShape(actor, shape, tearable, twoWay);
}

void InteractiveCloth::DetachFromCollider(Object* collider)
{
    PhysicsKitActor* actor = nullptr;
    int shape = 0;
    if (collider == nullptr || m_KitCloth == nullptr || !ColliderIsActive(collider) || s_ColliderShape == nullptr ||
        !s_ColliderShape(collider, actor, shape))
        return;
    DetachFromShape(actor, shape);
}

InteractiveCloth::~InteractiveCloth()
{
    // The renderer link, not the game object: its components may already be freed.
    DetachFromRenderer();
}

// Create starts with this, so each rebuild drops the renderer link and makes it again through
// connectToRenderer.
void InteractiveCloth::Cleanup()
{
    Super::Cleanup();
    DetachFromRenderer();
}

void InteractiveCloth::SetMesh(Mesh* mesh)
{
    PPtr<Mesh> reference(mesh);
    // The comparison is with the mesh last built from, not with m_Mesh: loading overwrites m_Mesh
    // directly, and AwakeAfterLoad relies on the difference being seen here.
    if (reference == m_CreatedWithMesh)
        return;
    m_Mesh = reference;
    Create();
}

void InteractiveCloth::SetFriction(float value)
{
    value = ZeroToOne(value);
    // The corrected value is compared, so setting 1.5 while the friction is 1 is no change. The |=
    // keeps a change noted earlier.
    m_SettingsChanged |= value != m_Friction;
    m_Friction = value;
    if (m_KitCloth != nullptr)
        m_KitCloth->SetFriction(value);
}

void InteractiveCloth::SetDensity(float value)
{
    if (value <= 0.0f)
    {
        ErrorString("value must be greater than 0");
        value = 0.0f;
    }
    m_SettingsChanged |= value != m_Density;
    m_Density = value;
    // A new density takes a rebuild. The kit's own value is compared because after loading
    // m_Density already holds the new one.
    if (m_KitCloth != nullptr && m_KitCloth->GetDensity() != value)
        Create();
}

void InteractiveCloth::SetPressure(float value)
{
    value = AtLeastZero(value);
    m_SettingsChanged |= value != m_Pressure;
    m_Pressure = value;
    if (m_KitCloth == nullptr)
        return;
    // A torn cloth keeps its pressure off, but the value stays in m_Pressure and takes effect at
    // the next Create, which clears m_Torn.
    if (value > 0.0f && !m_Torn)
        m_KitCloth->SetPressure(value);
    SetKitFlag(kPhysicsKitClothPressure, value > 0.0f && !m_Torn);
}

void InteractiveCloth::SetCollisionResponse(float value)
{
    value = AtLeastZero(value);
    m_SettingsChanged |= value != m_CollisionResponse;
    m_CollisionResponse = value;
    if (m_KitCloth == nullptr)
        return;
    // At zero the two-way flag is simply cleared and the kit keeps its old coefficient, which is
    // sent again with the next positive value.
    if (value > 0.0f)
        m_KitCloth->SetCollisionResponseCoefficient(value);
    SetKitFlag(kPhysicsKitClothCollisionTwoWay, value > 0.0f);
}

void InteractiveCloth::SetAttachmentTearFactor(float value)
{
    value = AtLeastZero(value);
    m_SettingsChanged |= value != m_AttachmentTearFactor;
    m_AttachmentTearFactor = value;
    if (m_KitCloth != nullptr && value > 0.0f)
        m_KitCloth->SetAttachmentTearFactor(value + 1.0f);
}

void InteractiveCloth::SetAttachmentResponse(float value)
{
    value = ZeroToOne(value);
    m_SettingsChanged |= value != m_AttachmentResponse;
    m_AttachmentResponse = value;
    if (m_KitCloth != nullptr)
        m_KitCloth->SetAttachmentResponseCoefficient(value);
}

void InteractiveCloth::SetTearFactor(float value)
{
    value = AtLeastZero(value);
    m_SettingsChanged |= value != m_TearFactor;
    m_TearFactor = value;
    if (m_KitCloth == nullptr)
        return;
    // Vertex room is reserved at creation, so crossing zero rebuilds the cloth: 0 to 0.5 calls
    // Create, while 0.5 to 0.8 only sends 1.8.
    if ((value > 0.0f) != ((m_KitCloth->GetFlags() & kPhysicsKitClothTearable) != 0))
        Create();
    else if (value > 0.0f)
        m_KitCloth->SetTearFactor(value + 1.0f);
}

void InteractiveCloth::AttachToShape(PhysicsKitActor* actor, int shape, bool tearable, bool twoWay)
{
    if (actor == nullptr || m_KitCloth == nullptr)
        return;
    m_KitCloth->AttachToShape(actor, shape, (twoWay ? kPhysicsKitClothAttachmentTwoWay : 0) | (tearable ? kPhysicsKitClothAttachmentTearable : 0));
    m_SettingsChanged = true;
}

void InteractiveCloth::DetachFromShape(PhysicsKitActor* actor, int shape)
{
    if (actor == nullptr || m_KitCloth == nullptr)
        return;
    m_KitCloth->DetachFromShape(actor, shape);
    m_SettingsChanged = true;
}

void InteractiveCloth::AddForceAtPosition(const Vector3f& force, const Vector3f& position, float radius, int mode)
{
    if (m_KitCloth == nullptr)
        return;
    // A cloth paused by its own pause state is not woken by a force, though the force is still
    // handed to the kit.
    if (!m_PausedByCloth)
        m_KitCloth->WakeUp(kInteractiveClothWakeCounter);
    const float at[3] = { position.x, position.y, position.z };
    const float push[3] = { force.x, force.y, force.z };
    m_KitCloth->AddDirectedForceAtPos(at, push, radius, mode);
}

void InteractiveCloth::CheckTear()
{
    // Tearing splits vertices, so a kit count above the mesh's count shows a tear: 101 against 100
    // is torn. Only Create resets m_Torn.
    if (m_KitCloth != nullptr && m_KitVertexCount > m_VertexCount)
    {
        m_Torn = true;
        SetKitFlag(kPhysicsKitClothPressure, false);
    }
}

void InteractiveCloth::FixedUpdate()
{
    Super::FixedUpdate();
    CheckTear();
}

void InteractiveCloth::UpdateMeshData()
{
    // Tested before the base update, so the torn state and the pressure flag are already settled
    // when the base runs.
    CheckTear();
    Super::UpdateMeshData();
}

void InteractiveCloth::PauseSimulation()
{
    Super::PauseSimulation();
    // ResumeSimulation must clear exactly the flags set here, or the cloth would stay fixed or
    // without collisions.
    SetKitFlag(kPhysicsKitClothStatic | kPhysicsKitClothDisableCollision, true);
}

void InteractiveCloth::ResumeSimulation()
{
    Super::ResumeSimulation();
    SetKitFlag(kPhysicsKitClothStatic | kPhysicsKitClothDisableCollision, false);
}

void InteractiveCloth::AwakeAfterLoad(int awakeMode)
{
    // Loading wrote the fields directly, so each goes through its setter to be corrected and
    // passed on. SetMesh comes first and may rebuild or leave no cloth, which is why every setter
    // tests m_KitCloth for itself. The tear factor and density, which can also rebuild, come last,
    // when the fields before them are already corrected.
    if (m_KitCloth != nullptr)
    {
        SetMesh(m_Mesh.Resolve());
        SetFriction(m_Friction);
        SetPressure(m_Pressure);
        SetCollisionResponse(m_CollisionResponse);
        SetAttachmentTearFactor(m_AttachmentTearFactor);
        SetAttachmentResponse(m_AttachmentResponse);
        SetTearFactor(m_TearFactor);
        SetDensity(m_Density);
    }
    Super::AwakeAfterLoad(awakeMode);
}
} // namespace Vorna
