#pragma once

#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

// The off-mesh connections of a tiled navigation mesh: their end points, and the state a game gives
// each (occupied, activated, its owner and its cost).
class NavMeshOffMeshConnections
{
public:
    explicit NavMeshOffMeshConnections(TiledNavMesh& mesh);

    NavStatus GetOffMeshPoly(PolyRef ref, NavMeshTile** tile, NavMeshPoly** poly) const;
    NavStatus GetOffMeshConnectionEndPoints(PolyRef prevRef, PolyRef polyRef, float* startPos, float* endPos) const;
    const OffMeshConnection* GetOffMeshConnectionByRef(PolyRef ref) const;
    NavStatus SetOffMeshConnectionOccupied(PolyRef ref, bool occupied);
    NavStatus SetOffMeshConnectionActivated(PolyRef ref, bool activated);
    NavStatus GetOffMeshConnectionStateFlags(PolyRef ref, unsigned short* flags) const;
    NavStatus GetOffMeshConnectionLinkKind(PolyRef ref, unsigned short* kind) const;
    NavStatus SetOffMeshConnectionOwnerId(PolyRef ref, unsigned int ownerId);
    NavStatus GetOffMeshConnectionOwnerId(PolyRef ref, unsigned int* ownerId) const;
    NavStatus SetOffMeshConnectionCostOverride(PolyRef ref, float costOverride);

private:
    TiledNavMesh& m_Mesh;
};
