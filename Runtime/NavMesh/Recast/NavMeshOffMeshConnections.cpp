/*
 * Reads and changes the state of off-mesh connections, which are two-vertex polygons with a
 * separate record in their tile. Each public method first resolves its reference through
 * GetOffMeshPoly, which fails for a stale reference or another polygon type. State bits live on
 * the polygon, while the owner id and cost live in the record. Switching activation or changing
 * the cost also advances the mesh's change counter; occupancy and owner changes do not.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshOffMeshConnections.h"

#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace
{
// The record of an off-mesh connection polygon; null outside the tile's connection range.
OffMeshConnection* ConnectionOf(const NavMeshTile* tile, const NavMeshPoly* poly)
{
    // Connection polygons form one run in the tile that starts at offMeshBase, in the same order
    // as their records. With a base of 10, polygon 12 uses record 2, which needs a count of at
    // least 3.
    const int index = static_cast<int>(poly - tile->polys) - tile->header->offMeshBase;
    if (index < 0 || index >= tile->header->offMeshConCount)
        return nullptr;
    return &tile->offMeshCons[index];
}

void SetStateBit(NavMeshPoly* poly, unsigned short bit, bool on)
{
    if (on)
        poly->OffMeshStateFlags() |= bit;
    else
        poly->OffMeshStateFlags() &= static_cast<unsigned short>(~bit);
}
}

NavMeshOffMeshConnections::NavMeshOffMeshConnections(TiledNavMesh& mesh) : m_Mesh(mesh)
{
}

NavStatus NavMeshOffMeshConnections::GetOffMeshPoly(PolyRef ref, NavMeshTile** tile, NavMeshPoly** poly) const
{
    const NavMeshTile* t;
    const NavMeshPoly* p;
    // The checked lookup lets callers pass references that may have gone stale. The output
    // pointers are written only on success.
    if (NavStatusFailed(m_Mesh.GetTileAndPolyByRef(ref, &t, &p)))
        return kNavFailure;
    if (p->GetType() != kPolyTypeOffMeshConnection)
        return kNavFailure;
    *tile = const_cast<NavMeshTile*>(t);
    *poly = const_cast<NavMeshPoly*>(p);
    return kNavSuccess;
}

NavStatus NavMeshOffMeshConnections::GetOffMeshConnectionEndPoints(PolyRef prevRef, PolyRef polyRef, float* startPos,
                                                                   float* endPos) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(polyRef, &tile, &poly)))
        return kNavFailure;

    // Vertex 0 is taken as the start unless the link on edge 0 leads somewhere other than prevRef.
    // In that case the connection is entered from its other end and the two points swap. Without a
    // link on edge 0 the stored order stands.
    int idx0 = 0, idx1 = 1;
    for (unsigned int i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
    {
        if (tile->links[i].edge == 0)
        {
            if (tile->links[i].ref != prevRef)
            {
                idx0 = 1;
                idx1 = 0;
            }
            break;
        }
    }
    navVcopy(startPos, &tile->verts[poly->verts[idx0] * 3]);
    navVcopy(endPos, &tile->verts[poly->verts[idx1] * 3]);
    return kNavSuccess;
}

const OffMeshConnection* NavMeshOffMeshConnections::GetOffMeshConnectionByRef(PolyRef ref) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return nullptr;
    return ConnectionOf(tile, poly);
}

NavStatus NavMeshOffMeshConnections::SetOffMeshConnectionOccupied(PolyRef ref, bool occupied)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    // Setting the state it already has succeeds as well, unlike activation.
    SetStateBit(poly, kOffMeshOccupied, occupied);
    return kNavSuccess;
}

NavStatus NavMeshOffMeshConnections::SetOffMeshConnectionActivated(PolyRef ref, bool activated)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    // Asking for the current state is reported as failure and leaves the change counter alone, so
    // the counter moves only on a real switch.
    if (((poly->OffMeshStateFlags() & kOffMeshActivated) != 0) == activated)
        return kNavFailure;
    SetStateBit(poly, kOffMeshActivated, activated);
    m_Mesh.AdvanceChangeCounter();
    return kNavSuccess;
}

NavStatus NavMeshOffMeshConnections::GetOffMeshConnectionStateFlags(PolyRef ref, unsigned short* flags) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    *flags = poly->OffMeshStateFlags();
    return kNavSuccess;
}

NavStatus NavMeshOffMeshConnections::GetOffMeshConnectionLinkKind(PolyRef ref, unsigned short* kind) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    *kind = poly->OffMeshLinkKind();
    return kNavSuccess;
}

NavStatus NavMeshOffMeshConnections::SetOffMeshConnectionOwnerId(PolyRef ref, unsigned int ownerId)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    // The record is looked up before the flag is set, so a failure leaves the polygon unchanged.
    OffMeshConnection* con = ConnectionOf(tile, poly);
    if (!con)
        return kNavFailure;
    // The flag records that an id was given, which lets an owner id of 0 differ from none at all.
    poly->OffMeshStateFlags() |= kOffMeshOwnerIdSet;
    con->userId = ownerId;
    return kNavSuccess;
}

NavStatus NavMeshOffMeshConnections::GetOffMeshConnectionOwnerId(PolyRef ref, unsigned int* ownerId) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    // kNavValueNotSet tells a connection without an owner from a bad reference, which returns
    // plain failure.
    if (!(poly->OffMeshStateFlags() & kOffMeshOwnerIdSet))
        return kNavFailure | kNavValueNotSet;
    const OffMeshConnection* con = ConnectionOf(tile, poly);
    if (!con)
        return kNavFailure;
    *ownerId = con->userId;
    return kNavSuccess;
}

NavStatus NavMeshOffMeshConnections::SetOffMeshConnectionCostOverride(PolyRef ref, float costOverride)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    OffMeshConnection* con = ConnectionOf(tile, poly);
    // A value equal to the stored one is refused, so repeating the same override does not advance
    // the change counter.
    if (!con || costOverride == con->costModifier)
        return kNavFailure;
    // Zero is a valid override; a negative value removes it. Passing 2.5 sets the bit and stores
    // 2.5, while passing -3 clears the bit and stores -1.
    SetStateBit(poly, kOffMeshCostOverride, costOverride >= 0);
    con->costModifier = costOverride >= 0 ? costOverride : -1.0f;
    m_Mesh.AdvanceChangeCounter();
    return kNavSuccess;
}

