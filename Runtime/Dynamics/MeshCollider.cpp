/*
 * Gives a collider its shape from a mesh, either as a convex hull or as triangles. Create picks
 * between the kit mesh cached in the mesh's collision data and a private one cooked for the
 * current scale, and m_SharedPhysicsMesh remembers which, since only a private one is released
 * here. Setting changes rebuild through Create, whereas ReCreate makes a new shape around the
 * existing kit mesh. While in use the collider is linked into the mesh's user list, and a deletion
 * message makes it drop its shape.
 */
#include "Runtime/Dynamics/MeshCollider.h"

#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Platform/PhysicsKit/PhysicsKitTypes.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace MeshColliderDetail
{
void OnMeshColliderMeshDeleted(Object* receiver, int, MessageData&)
{
    static_cast<MeshCollider*>(receiver)->OnMeshDeleted();
}

bool MeshHasTriangles(const Mesh& mesh)
{
    for (int i = 0; i < mesh.GetSubMeshCount(); ++i)
    {
        const SubMesh& sub = mesh.GetSubMesh(i);
        // Both forms need three indices for a first triangle; one submesh that has them is enough.
        if (sub.isTriStrip ? sub.indexCount > 2 : sub.indexCount >= 3)
            return true;
    }
    return false;
}
} // namespace MeshColliderDetail

using namespace MeshColliderDetail;

template<class TransferFunction>
void MeshCollider::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_SmoothSphereCollisions, "m_SmoothSphereCollisions");
    transfer.Transfer(m_Convex, "m_Convex");
    // The two bools end off a boundary, so the stream is aligned before the mesh reference.
    transfer.Align();
    transfer.Transfer(m_Mesh, "m_Mesh");
}

IMPLEMENT_OBJECT_SERIALIZE(MeshCollider)
IMPLEMENT_CLASS_HAS_POSTINIT(MeshCollider)

MeshCollider::MeshCollider(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_SmoothSphereCollisions(false), m_Convex(false), m_SharedPhysicsMesh(false), m_BuiltMesh(0), m_CookedScaleType(0), m_MeshNode(this)
{
}

MeshCollider::~MeshCollider()
{
    Cleanup();
}

void MeshCollider::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kDidDeleteMesh, OnMeshColliderMeshDeleted, 0);
}

Mesh* MeshCollider::GetSharedMesh() const
{
    return m_Mesh;
}

void MeshCollider::Reset()
{
    Super::Reset();
    Vorna::GameObject* go = GetGameObject();
    // The filter's mesh is taken only when no reference is set at all; a reference whose mesh is
    // missing still has an ID and is kept.
    if (go != nullptr && m_Mesh.GetInstanceID() == 0)
    {
        if (MeshFilter* filter = go->QueryComponent<MeshFilter>())
        {
            Mesh* mesh = filter->GetSharedMesh();
            if (mesh != (Mesh*)m_Mesh)
            {
                m_Mesh = mesh;
                if (go->IsActive())
                    Create(nullptr);
            }
        }
    }
    m_SmoothSphereCollisions = false;
    m_Convex = false;
}

void MeshCollider::AwakeAfterLoad(int awakeMode)
{
    if (m_Shape != nullptr)
    {
        // Loading has already changed the fields, so they are compared with the live shape. One
        // rebuild takes in all fields, so the later checks then find nothing to do. The shape is
        // tested again below because that rebuild may leave none.
        if ((m_Shape->GetType() == kPhysicsKitShapeConvexMesh) != m_Convex)
            SetConvex(m_Convex);
        if (m_Shape != nullptr && ((m_Shape->GetMeshFlags() & 1) != 0) != m_SmoothSphereCollisions)
            SetSmoothSphereCollisions(m_SmoothSphereCollisions);
        SetSharedMesh(m_Mesh);
    }
    Super::AwakeAfterLoad(awakeMode);
}

void MeshCollider::SetSharedMesh(Mesh* mesh)
{
    const int id = mesh != nullptr ? mesh->GetInstanceID() : 0;
    // Null is never skipped, so clearing the mesh on an active object reaches Create, which
    // removes the old shape.
    if (id == m_BuiltMesh && id != 0)
        return;
    m_Mesh = mesh;
    if (GetGameObject() != nullptr && GetGameObject()->IsActive())
        Create(nullptr);
}

void MeshCollider::SetConvex(bool convex)
{
    m_Convex = convex;
    if (m_Shape != nullptr)
        Create(nullptr);
}

void MeshCollider::SetSmoothSphereCollisions(bool smooth)
{
    m_SmoothSphereCollisions = smooth;
    if (m_Shape != nullptr)
        Create(nullptr);
}

void MeshCollider::CreateShapeFromMesh(PhysicsKitMesh* kitMesh, Rigidbody* ignoreRigidbody)
{
    // Creation can fail and leave m_Shape null; the callers check for that and release a private
    // mesh.
    if (kitMesh == nullptr)
        return;
    PhysicsKitShapeDesc desc;
    desc.type = m_Convex ? kPhysicsKitShapeConvexMesh : kPhysicsKitShapeTriangleMesh;
    desc.mesh = kitMesh;
    desc.meshFlags = m_SmoothSphereCollisions ? 1 : 0;
    CreateShapeFromDesc(desc, true, ignoreRigidbody);
}

void MeshCollider::Create(Rigidbody* ignoreRigidbody)
{
    // This must come before m_SharedPhysicsMesh is set below, because Cleanup reads it to decide
    // whether to release the old kit mesh.
    if (m_Shape != nullptr)
        Cleanup();
    Mesh* mesh = m_Mesh;
    m_BuiltMesh = mesh != nullptr ? mesh->GetInstanceID() : 0;
    if (mesh == nullptr || mesh->GetVertexCount() == 0 || !MeshHasTriangles(*mesh))
        return;
    Matrix4x4f scale;
    const int type = GetColliderTransform().GetWorldScaleMatrix(scale);
    PhysicsKitMesh* kitMesh;
    // The cached mesh is cooked without scale. An object scaled by 2, or a mesh whose collision
    // data is out of date, therefore gets a private mesh, and its scale is kept for ScaleChanged
    // to compare.
    if ((type & (kUniformScaleTransform | kNonUniformScaleTransform)) != 0 || mesh->IsCollisionDataDirty())
    {
        m_SharedPhysicsMesh = false;
        m_CookedScale = scale;
        m_CookedScaleType = type;
        kitMesh = CreateCollisionMesh(*mesh, m_Convex, scale, type);
    }
    else
    {
        m_SharedPhysicsMesh = true;
        CollisionMeshData& data = mesh->GetCollisionData();
        kitMesh = m_Convex ? data.GetConvexMesh(*mesh) : data.GetTriangleMesh(*mesh);
    }
    if (kitMesh == nullptr)
        return;
    // The node can be in one list only, so it leaves the previous mesh's list before joining this
    // one.
    m_MeshNode.remove_from_list();
    mesh->AddObjectUser(m_MeshNode);
    CreateShapeFromMesh(kitMesh, ignoreRigidbody);
    // A private mesh lives only as long as its shape.
    if (m_Shape == nullptr && !m_SharedPhysicsMesh)
        PhysicsKitReleaseMesh(kitMesh);
}

void MeshCollider::Cleanup()
{
    m_MeshNode.remove_from_list();
    if (m_Shape == nullptr)
        return;
    // The pointer is fetched while the shape still exists, and the mesh is released only after the
    // shape that uses it is gone.
    PhysicsKitMesh* kitMesh = m_Shape->GetMesh();
    Collider::Cleanup();
    if (!m_SharedPhysicsMesh)
        PhysicsKitReleaseMesh(kitMesh);
}

void MeshCollider::ReCreate()
{
    if (m_Shape == nullptr)
        return;
    PhysicsKitMesh* kitMesh = m_Shape->GetMesh();
    // The base version is called on purpose: this class's Cleanup would release a private mesh
    // that the next line needs.
    Collider::Cleanup();
    CreateShapeFromMesh(kitMesh, nullptr);
    if (m_Shape == nullptr && !m_SharedPhysicsMesh)
    {
        m_MeshNode.remove_from_list();
        PhysicsKitReleaseMesh(kitMesh);
    }
}

void MeshCollider::ScaleChanged()
{
    // A move that keeps the world scale (a reparenting) keeps the cooked mesh.
    if (m_Shape != nullptr)
    {
        Matrix4x4f scale;
        const int type = GetColliderTransform().GetWorldScaleMatrix(scale);
        const bool scaled = (type & (kUniformScaleTransform | kNonUniformScaleTransform)) != 0;
        // A shared mesh stays right while the object is unscaled. A private one cooked at scale 2
        // is kept if the scale is still 2 and cooked again if it becomes 3.
        if (m_SharedPhysicsMesh ? !scaled : type == m_CookedScaleType && CompareApproximately(scale, m_CookedScale))
            return;
    }
    Create(nullptr);
}

void MeshCollider::TransformChanged(int flags)
{
    // The base handles the change first, then the shape's pose is updated for the same flags.
    Collider::TransformChanged(flags);
    ApplyShapePose(flags);
}

void MeshCollider::OnMeshDeleted()
{
    // The m_Mesh reference is left as it is; only the shape, the list link and a private kit mesh
    // go.
    Cleanup();
}
