/*
 * Gives the navigation height query two callbacks that take a plain object, check that it is a
 * terrain asset and answer from its heightmap. Both share one class check, and nothing is hooked
 * up until the install function runs.
 */
#include "Runtime/Terrain/TerrainClasses.h"

#include "Runtime/NavMesh/NavMeshTerrainHooks.h"
#include "Runtime/Terrain/TerrainCollider.h"
#include "Runtime/Terrain/TerrainData.h"

namespace
{
const TerrainData* NavMeshTerrainAsset(Object* object)
{
    return object != NULL && object->GetClassID() == TerrainData::GetClassIDStatic() ? static_cast<const TerrainData*>(object) : NULL;
}

bool NavMeshTerrainShape(Object* object, int* width, int* height, Vector3f* scale)
{
    const TerrainData* terrain = NavMeshTerrainAsset(object);
    // On false the three outputs keep whatever the caller had in them.
    if (terrain == NULL)
        return false;
    const Heightmap& heightmap = terrain->GetHeightmap();
    *width = heightmap.GetWidth();
    *height = heightmap.GetHeight();
    *scale = heightmap.GetScale();
    return true;
}

float NavMeshTerrainHeight(Object* object, float u, float v)
{
    const TerrainData* terrain = NavMeshTerrainAsset(object);
    return terrain != NULL ? terrain->GetHeightmap().GetInterpolatedHeight(u, v) : 0.0f;
}
}

void InstallTerrainNavMeshHooks()
{
    SetNavMeshTerrainHooks(NavMeshTerrainHooks{ &NavMeshTerrainShape, &NavMeshTerrainHeight });
}
