#pragma once

#include "Runtime/Filters/Mesh/Mesh.h"

// A mesh's skin: the bone weights and bind poses it is given, and the caches read from them (one- and
// two-bone influences, the bone index range, the bounds of each bone's vertices).
class MeshSkin
{
public:
    explicit MeshSkin(Mesh& mesh);

    void ClearSkinCaches();
    const void* GetSkinInfluences(int bonesPerVertex);
    int GetMaxBoneIndex();
    int GetMinBoneIndex();
    const Mesh::BoneBoundsContainer& GetBoneBounds();
    bool SetBoneWeights(const BoneInfluence* weights, uint32_t count);
    void SetBindposes(const Matrix4x4f* poses, uint32_t count);

private:
    Mesh& m_Mesh;
};
