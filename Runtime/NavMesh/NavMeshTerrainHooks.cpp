/*
 * Holds one process-wide table of terrain callbacks, zero-filled until a caller replaces it whole.
 */
#include "Runtime/NavMesh/NavMeshTerrainHooks.h"

namespace
{
NavMeshTerrainHooks s_NavMeshTerrainHooks = {};
}

const NavMeshTerrainHooks& GetNavMeshTerrainHooks()
{
    return s_NavMeshTerrainHooks;
}

void SetNavMeshTerrainHooks(const NavMeshTerrainHooks& hooks)
{
    s_NavMeshTerrainHooks = hooks;
}
