#pragma once

#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/LinkedList.h"

class Mesh;
class PhysicsKitMesh;

// A convex or triangle-mesh shape made from a mesh: unscaled colliders share the mesh's cooked
// data, any other world scale cooks a private copy with the scale baked in.
class MeshCollider : public Collider
{
    REGISTER_DERIVED_CLASS(MeshCollider, Collider)
    DECLARE_OBJECT_SERIALIZE(MeshCollider)

public:
    MeshCollider(MemLabelId label, ObjectCreationMode mode);
    ~MeshCollider() override;

    static void PostInitializeClass();

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override;
    void Cleanup() override;
    void ReCreate() override;
    void TransformChanged(int flags) override;

    Mesh* GetSharedMesh() const;
    void SetSharedMesh(Mesh* mesh);
    bool GetConvex() const { return m_Convex; }
    void SetConvex(bool convex);
    bool GetSmoothSphereCollisions() const { return m_SmoothSphereCollisions; }
    void SetSmoothSphereCollisions(bool smooth);
    // True while the shape uses the mesh's shared cooked data.
    bool UsesSharedData() const { return m_SharedPhysicsMesh; }
    void OnMeshDeleted();

private:
    void CreateShapeFromMesh(PhysicsKitMesh* kitMesh, Rigidbody* ignoreRigidbody);

    bool m_SmoothSphereCollisions;
    bool m_Convex;
    bool m_SharedPhysicsMesh;
    PPtr<Mesh> m_Mesh;
    int m_BuiltMesh;
    // The world scale a private mesh was cooked at.
    Matrix4x4f m_CookedScale;
    int m_CookedScaleType;
    ListNode<Object> m_MeshNode;
};

int RegisterClass_MeshCollider();
