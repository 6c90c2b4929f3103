#pragma once

#include <vector>

#include "Runtime/Dynamics/Collider.h"
#include "Runtime/Math/Vector2.h"

class TerrainData;

// A terrain asset's height field as one kit shape, with a capsule actor per placed tree whose
// prototype prefab has a capsule collider.
class TerrainCollider : public Collider
{
    REGISTER_DERIVED_CLASS(TerrainCollider, Collider)
    DECLARE_OBJECT_SERIALIZE(TerrainCollider)

public:
    TerrainCollider(MemLabelId label, ObjectCreationMode mode);
    ~TerrainCollider() override;

    static void PostInitializeClass();

    void Create(Rigidbody* ignoreRigidbody) override;
    void ScaleChanged() override {}
    void Cleanup() override;
    void TransformChanged(int flags) override;
    void UpdateShapePose() override;

    TerrainData* GetTerrainData() const;
    // Nothing for the asset already held; else stores it and builds the shape anew.
    void SetTerrainData(PPtr<TerrainData> terrainData);
    bool GetCreateTreeColliders() const { return m_CreateTreeColliders; }
    void SetCreateTreeColliders(bool create) { m_CreateTreeColliders = create; }

    const std::vector<PhysicsKitShape*>& GetTreeShapes() const { return m_TreeShapes; }
    const Vector3f& GetInverseSize() const { return m_InverseSize; }
    // The hit point's place on the terrain: (0, 0) at its origin, (1, 1) at the far corner.
    Vector2f GetTextureCoord(const Vector3f& point);

private:
    void CreateTreeColliders(TerrainData& terrainData);
    void ReleaseTreeColliders();
    void Unlink();
    // Undoes the user entry Create added, for an asset this collider no longer holds (or any, when leaving).
    void DropAddedUser(bool leaving);

    PPtr<TerrainData> m_TerrainData;
    bool m_CreateTreeColliders;
    // The asset whose heightmap lists this collider; 0 when unlinked.
    SInt32 m_LinkedTerrainData;
    // The asset to which Create added this game object as a user; 0 when none.
    SInt32 m_AddedUserTo;
    std::vector<PhysicsKitShape*> m_TreeShapes;
    Vector3f m_InverseSize;
};

int RegisterClass_TerrainCollider();
