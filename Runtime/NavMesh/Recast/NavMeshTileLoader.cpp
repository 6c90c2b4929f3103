/*
 * Loads a prebuilt tile blob into the mesh and links its polygons to each other and to the tiles
 * around it. AddTile first has the whole blob checked, takes a tile slot, and points the tile's
 * sections straight into the blob, which is then used in place. It links neighbours inside the
 * tile first, then off-mesh connections, then the tiles in the same cell and on the eight sides,
 * in both directions. Links come from a fixed pool in each tile, and each polygon heads its own
 * chain through firstLink.
 */
#include "Runtime/NavMesh/Recast/Private/NavMeshTileLoader.h"

#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"

#include <cfloat>
#include <cstdint>
#include <cstring>
#include "Runtime/NavMesh/Recast/Private/NavMeshTileMath.h"

using NavMeshTileMath::BitMask;
using NavMeshTileMath::ComputeTileHash;
using NavMeshTileMath::ClampToRange;
using NavMeshTileMath::IsFinite;

namespace
{
const int kMaxNeighbourTiles = 32;
// Upper limit of neighbours linked to one border edge; further overlapping polygons are ignored.
const int kMaxConnectingPolys = 4;

int OppositeSide(int side)
{
    // Sides run from 0 to 7 around the tile, so half a turn is 4: side 0 faces 4, and side 6 faces
    // 2.
    return (side + 4) & 0x7;
}

unsigned char PortalByte(float t)
{
    // The fraction is clamped first, because converting an out-of-range float to a byte is
    // undefined. It is then cut, not rounded: 0.5 becomes 127.
    return static_cast<unsigned char>(ClampToRange(t, 0.0f, 1.0f) * 255.0f);
}

// End points of the edge as (position along the portal axis, height), lower position first.
void CalcSlabEndPoints(const float* va, const float* vb, float* bmin, float* bmax, int side)
{
    const int axis = NavPortalAxis(side);
    if (axis < 0)
    {
        // A slab of zero width always fails the shrink test in OverlapSlabs, so sides without a
        // portal axis produce no connections.
        bmin[0] = bmin[1] = bmax[0] = bmax[1] = 0;
        return;
    }
    const float* lo = va[axis] < vb[axis] ? va : vb;
    const float* hi = va[axis] < vb[axis] ? vb : va;
    bmin[0] = lo[axis]; bmin[1] = lo[1];
    bmax[0] = hi[axis]; bmax[1] = hi[1];
}

// Position of the point across the portal axis, where the tile side lies.
float GetSlabCoord(const float* va, int side)
{
    const int axis = NavPortalAxis(side);
    return axis < 0 ? 0 : va[2 - axis];
}

bool OverlapSlabs(const float* amin, const float* amax, const float* bmin, const float* bmax, float px, float py)
{
    // Both slabs shrink by px so that touching end points do not connect.
    const float minx = navMax(amin[0] + px, bmin[0] + px);
    // For spans 0 to 2 and 2 to 4 with px 0.01, minx is 2.01 and maxx is 1.99, so edges that
    // merely meet at a corner are refused.
    const float maxx = navMin(amax[0] - px, bmax[0] - px);
    if (!(minx <= maxx))
        return false;

    // The divisions come after the overlap test on purpose: passing it means both slabs are about
    // 2 * px wide or more, so neither width is zero. Each edge is then treated as a line, height =
    // slope * position + offset, and compared at both ends of the shared range.
    const float ad = (amax[1] - amin[1]) / (amax[0] - amin[0]);
    const float ak = amin[1] - ad * amin[0];
    const float bd = (bmax[1] - bmin[1]) / (bmax[0] - bmin[0]);
    const float bk = bmin[1] - bd * bmin[0];
    const float aminy = ad * minx + ak;
    const float amaxy = ad * maxx + ak;
    const float bminy = bd * minx + bk;
    const float bmaxy = bd * maxx + bk;
    const float dmin = bminy - aminy;
    const float dmax = bmaxy - amaxy;

    // Opposite signs mean that the two height lines cross within the shared range, so the edges
    // meet whatever the step limit is.
    if (dmin * dmax < 0)
        return true;
    // Compares squares to avoid a root. With py 0.4 the limit is 0.64, so a height gap of up to
    // 0.8 at either end is enough to connect.
    const float thr = navSqr(py * 2);
    return dmin * dmin <= thr || dmax * dmax <= thr;
}

// Points the tile's section pointers into the blob in their fixed order; returns the size they need.
// The header's counts must be non-negative.
uint64_t LayOutSections(unsigned char* data, const NavMeshTileHeader* header, NavMeshTile& tile)
{
    // The offset is summed in 64 bits so that large counts cannot wrap round and pass as a small
    // size. Only addresses are formed here; nothing in the sections is read.
    uint64_t offset = sizeof(NavMeshTileHeader);
    tile.verts = reinterpret_cast<float*>(data + offset);
    offset += uint64_t(header->vertCount) * 12;
    tile.polys = reinterpret_cast<NavMeshPoly*>(data + offset);
    offset += uint64_t(header->polyCount) * sizeof(NavMeshPoly);
    tile.links = reinterpret_cast<NavMeshLink*>(data + offset);
    offset += uint64_t(header->maxLinkCount) * sizeof(NavMeshLink);
    tile.detailMeshes = reinterpret_cast<NavMeshDetailMesh*>(data + offset);
    offset += uint64_t(header->detailMeshCount) * sizeof(NavMeshDetailMesh);
    tile.detailVerts = reinterpret_cast<float*>(data + offset);
    offset += uint64_t(header->detailVertCount) * 12;
    tile.detailTris = reinterpret_cast<unsigned short*>(data + offset);
    offset += uint64_t(header->detailTriCount) * 2 * kNavDetailTriStride;
    // The tree is optional, and a null pointer marks a tile without one.
    tile.bvTree = header->bvNodeCount ? reinterpret_cast<NavMeshBVNode*>(data + offset) : nullptr;
    offset += uint64_t(header->bvNodeCount) * sizeof(NavMeshBVNode);
    tile.offMeshCons = reinterpret_cast<OffMeshConnection*>(data + offset);
    offset += uint64_t(header->offMeshConCount) * sizeof(OffMeshConnection);
    return offset;
}

bool ValidPolygon(const NavMeshTileHeader* h, const NavMeshTile& s, int index)
{
    const NavMeshPoly& poly = s.polys[index];
    const int nv = poly.vertCount;
    if (poly.GetType() == kPolyTypeOffMeshConnection)
    {
        // Off-mesh polygons are plain segments stored in one run. With offMeshBase 20 and three
        // connections they may only sit at 20, 21 and 22.
        if (nv != 2 || index < h->offMeshBase || index >= h->offMeshBase + h->offMeshConCount)
            return false;
    }
    else if (poly.GetType() != kPolyTypeGround || nv < 3 || nv > kNavMeshVertsPerPoly)
    {
        return false;
    }
    for (int j = 0; j < nv; ++j)
    {
        if (poly.verts[j] >= h->vertCount)
            return false;
    }
    if (poly.GetType() != kPolyTypeGround)
        return true;

    for (int j = 0; j < nv; ++j)
    {
        // An edge code is 0 for no neighbour, a side number together with kNavExtLink for a tile
        // border, or otherwise the neighbour's index plus one. This is why a code equal to
        // polyCount is still valid.
        const unsigned short code = poly.neis[j];
        if (code & kNavExtLink)
        {
            if ((code & 0x7fff) > 7)
                return false;
        }
        else if (code != 0 && code > h->polyCount)
        {
            return false;
        }
    }

    // Ground polygons read their detail sub-mesh for heights.
    if (index >= h->detailMeshCount)
        return false;
    const NavMeshDetailMesh& dm = s.detailMeshes[index];
    if (uint64_t(dm.triBase) + dm.triCount > uint64_t(h->detailTriCount))
        return false;
    for (int t = 0; t < dm.triCount; ++t)
    {
        // Widened before adding and multiplying, so that a large triBase cannot overflow the
        // index.
        const unsigned short* tri = &s.detailTris[(uint64_t(dm.triBase) + t) * kNavDetailTriStride];
        for (int k = 0; k < 3; ++k)
        {
            // Indices below nv name the polygon's own corners, and higher ones name extra detail
            // vertices. With nv 4 and vertBase 10, index 6 reads detail vertex 12.
            if (tri[k] >= nv && uint64_t(dm.vertBase) + (tri[k] - nv) >= uint64_t(h->detailVertCount))
                return false;
        }
    }
    return true;
}

bool ValidBVTree(const NavMeshTileHeader* h, const NavMeshTile& s)
{
    if (h->bvNodeCount == 0)
        return true;
    if (!IsFinite(h->bvQuantFactor) || h->bvQuantFactor < 0)
        return false;
    // With a factor of 10, an extent of 6000 quantises to 60000 and passes, while 7000 gives 70000
    // and is refused.
    for (int k = 0; k < 3; ++k)
    {
        if (!IsFinite(h->bmin[k]) || !IsFinite(h->bmax[k]) || h->bmin[k] > h->bmax[k])
            return false;
        // Quantised query boxes must fit a uint16.
        if (!((double(h->bmax[k]) - h->bmin[k]) * h->bvQuantFactor <= 65534.0))
            return false;
    }
    for (int i = 0; i < h->bvNodeCount; ++i)
    {
        // A node holds either a polygon index or, when negative, the distance to jump when its
        // subtree is skipped. The jump may land just past the last node but no further: in a tree
        // of 7 nodes, node 4 may hold -3 but not -4.
        const int index = s.bvTree[i].i;
        if (index >= 0)
        {
            if (index >= h->polyCount)
                return false;
        }
        else if (int64_t(i) - int64_t(index) > h->bvNodeCount)
        {
            return false;
        }
    }
    return true;
}

bool ValidOffMeshConnections(const NavMeshTileHeader* h, const NavMeshTile& s)
{
    if (h->offMeshConCount == 0)
        return true;
    if (h->offMeshBase < 0 || int64_t(h->offMeshBase) + h->offMeshConCount > h->polyCount)
        return false;
    for (int i = 0; i < h->offMeshConCount; ++i)
    {
        const OffMeshConnection& con = s.offMeshCons[i];
        // Connection i must own polygon offMeshBase + i. The linking code indexes polys with
        // con.poly without checking it again.
        if (con.poly != h->offMeshBase + i)
            return false;
        if (con.side != 0xff && con.side > 7)
            return false;
    }
    return true;
}

// A blob is used in place: every count and index in it is checked before anything reads through it.
NavStatus ValidateTile(const unsigned char* data, int dataSize, unsigned int polyBits)
{
    // The blob must be aligned to 4 bytes, since its header and floats are read directly where
    // they lie.
    if (!data || dataSize < static_cast<int>(sizeof(NavMeshTileHeader)) ||
        (reinterpret_cast<uintptr_t>(data) & 3) != 0)
        return kNavFailure | kNavInvalidParam;
    const NavMeshTileHeader* h = reinterpret_cast<const NavMeshTileHeader*>(data);
    if (h->magic != static_cast<unsigned int>(kNavMeshMagic))
        return kNavFailure | kNavWrongMagic;
    if (h->version != kNavMeshVersion)
        return kNavFailure | kNavWrongVersion;

    // Negative counts must go before LayOutSections, where the cast to uint64_t would turn them
    // into huge values.
    if (h->polyCount < 0 || h->vertCount < 0 || h->maxLinkCount < 0 || h->detailMeshCount < 0 ||
        h->detailVertCount < 0 || h->detailTriCount < 0 || h->bvNodeCount < 0 || h->offMeshConCount < 0)
        return kNavFailure | kNavInvalidParam;
    // A polygon's index is packed into the low bits of its ref, so with 10 bits a tile can hold at
    // most 1024 polygons.
    if (uint64_t(h->polyCount) > (uint64_t(1) << polyBits))
        return kNavFailure | kNavInvalidParam;

    // A scratch tile that only lends its section pointers to the checks. The size test has to
    // precede them, because they read through those pointers.
    NavMeshTile s;
    if (LayOutSections(const_cast<unsigned char*>(data), h, s) > uint64_t(dataSize))
        return kNavFailure | kNavInvalidParam;

    for (int i = 0; i < h->polyCount; ++i)
    {
        if (!ValidPolygon(h, s, i))
            return kNavFailure | kNavInvalidParam;
    }
    if (!ValidBVTree(h, s) || !ValidOffMeshConnections(h, s))
        return kNavFailure | kNavInvalidParam;
    return kNavSuccess;
}
}

namespace
{
// Puts the link at the head of the polygon's chain, so the last one pushed is the first one read.
// The index must come from AllocLink on the same tile, since next is overwritten here and the free
// list must already have moved past it.
void PushLink(NavMeshTile* tile, NavMeshPoly* poly, unsigned int index, PolyRef ref, unsigned char edge,
              unsigned char side, unsigned char bmin, unsigned char bmax)
{
    NavMeshLink* link = &tile->links[index];
    link->ref = ref;
    link->edge = edge;
    link->side = side;
    link->bmin = bmin;
    link->bmax = bmax;
    link->next = poly->firstLink;
    poly->firstLink = index;
}

// The polygon of tile that one end (0 start, 1 end) of a connection of conTile lands on within the
// connection's radius; the connection polygon's vertex of that end moves there. 0 when there is none.
PolyRef LandOffMeshEnd(const TiledNavMesh& mesh, const NavMeshTile* tile, NavMeshTile* conTile,
                       const OffMeshConnection* con, int end)
{
    // The search box reaches one radius sideways but only walkableClimb up and down.
    const float extents[3] = { con->rad, conTile->header->walkableClimb, con->rad };
    const float* p = &con->pos[end * 3];
    float nearestPt[3];
    const PolyRef ref = mesh.FindNearestPolyInTile(tile, p, extents, nearestPt);
    // The box has corners outside the circle. With radius 1, a nearest point 0.8 away on both x
    // and z gives 1.28 against 1 and is refused.
    if (!ref || navSqr(nearestPt[0] - p[0]) + navSqr(nearestPt[2] - p[2]) > navSqr(con->rad))
        return 0;
    // Writes into the blob itself, so loading a tile changes the vertex data the caller passed in.
    navVcopy(&conTile->verts[conTile->polys[con->poly].verts[end] * 3], nearestPt);
    return ref;
}
}

NavMeshTileLoader::NavMeshTileLoader(TiledNavMesh& mesh) : m_Mesh(mesh)
{
}

unsigned int NavMeshTileLoader::AllocLink(NavMeshTile* tile)
{
    // The pool holds maxLinkCount links and does not grow. When it is empty the callers leave that
    // link out, and the tile still loads.
    if (tile->linksFreeList == kNavNullLink)
        return kNavNullLink;
    const unsigned int link = tile->linksFreeList;
    tile->linksFreeList = tile->links[link].next;
    return link;
}

void NavMeshTileLoader::ConnectIntLinks(NavMeshTile* tile)
{
    const PolyRef base = m_Mesh.GetPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        NavMeshPoly* poly = &tile->polys[i];
        // Every polygon's chain is emptied here, off-mesh ones included, so this pass must run
        // before any other that adds links to the tile.
        poly->firstLink = kNavNullLink;
        if (poly->GetType() == kPolyTypeOffMeshConnection)
            continue;
        // Edges from last to first, so that each chain reads in ascending edge order.
        for (int j = poly->vertCount - 1; j >= 0; --j)
        {
            const unsigned short code = poly->neis[j];
            // Edges without a neighbour get no link, and border edges wait for ConnectExtLinks,
            // which needs the other tile.
            if (code == 0 || (code & kNavExtLink))
                continue;
            const unsigned int index = AllocLink(tile);
            // Codes count from one, so code 5 links to polygon 4. Side 0xff marks a link that
            // stays inside the tile, where the byte range has no meaning.
            if (index != kNavNullLink)
                PushLink(tile, poly, index, base | static_cast<unsigned int>(code - 1),
                         static_cast<unsigned char>(j), 0xff, 0, 0);
        }
    }
}

void NavMeshTileLoader::BaseOffMeshLinks(NavMeshTile* tile)
{
    const PolyRef base = m_Mesh.GetPolyRefBase(tile);
    for (int i = 0; i < tile->header->offMeshConCount; ++i)
    {
        const OffMeshConnection* con = &tile->offMeshCons[i];
        NavMeshPoly* poly = &tile->polys[con->poly];
        // Side 0xff means that both ends lie in this tile. Otherwise only the start is joined
        // here, and the far end is left to ConnectExtOffMeshLinks.
        const int ends = con->side == 0xff ? 2 : 1;
        for (int end = 0; end < ends; ++end)
        {
            const PolyRef ref = LandOffMeshEnd(m_Mesh, tile, tile, con, end);
            if (!ref)
                continue;

            const unsigned int index = AllocLink(tile);
            if (index != kNavNullLink)
                PushLink(tile, poly, index, ref, static_cast<unsigned char>(end), 0xff, 0, 0);

            // The ground polygon at the start always gets a link onto the connection. The one at
            // the far end gets a link only if the connection may be travelled backwards.
            if (end == 0 || (con->flags & kOffMeshConnectionBidirectional))
            {
                const unsigned int back = AllocLink(tile);
                if (back != kNavNullLink)
                    PushLink(tile, &tile->polys[m_Mesh.DecodePolyIdPoly(ref)], back, base | con->poly, 0xff, 0xff, 0, 0);
            }
        }
    }
}

// Collects the polygons of tile whose border edge on the given side lies against the edge va-vb.
// For each one conarea receives the shared stretch as a lower and an upper position along the
// portal axis, so it must hold 2 * maxcon floats.
int NavMeshTileLoader::FindConnectingPolys(const float* va, const float* vb, const NavMeshTile* tile, int side,
                                           PolyRef* con, float* conarea, int maxcon) const
{
    float amin[2], amax[2];
    CalcSlabEndPoints(va, vb, amin, amax, side);
    const float apos = GetSlabCoord(va, side);

    const unsigned short m = static_cast<unsigned short>(kNavExtLink | side);
    const PolyRef base = m_Mesh.GetPolyRefBase(tile);
    int n = 0;
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        const NavMeshPoly* poly = &tile->polys[i];
        const int nv = poly->vertCount;
        for (int j = 0; j < nv; ++j)
        {
            if (poly->neis[j] != m)
                continue;
            const float* vc = &tile->verts[poly->verts[j] * 3];
            const float* vd = &tile->verts[poly->verts[(j + 1) % nv] * 3];
            const float bpos = GetSlabCoord(vc, side);
            // The two edges must lie on the same border line to within 0.01. The negated form also
            // turns away NaN coordinates, for which any comparison is false.
            if (!(navAbs(apos - bpos) <= 0.01f))
                continue;
            float bmin[2], bmax[2];
            CalcSlabEndPoints(vc, vd, bmin, bmax, side);
            if (!OverlapSlabs(amin, amax, bmin, bmax, 0.01f, tile->header->walkableClimb))
                continue;
            if (n < maxcon)
            {
                // The stored range uses the full edges, not the slabs shrunk for the overlap test,
                // so that adjoining portals leave no gap between them.
                conarea[n * 2 + 0] = navMax(amin[0], bmin[0]);
                conarea[n * 2 + 1] = navMin(amax[0], bmax[0]);
                con[n] = base | static_cast<unsigned int>(i);
                n++;
            }
            // One matching edge is enough; a polygon is listed at most once per call.
            break;
        }
    }
    return n;
}

// Links go one way only, from the border edges of tile to polygons of target, so the caller runs
// it again with the tiles swapped. A side of -1 accepts border edges of every direction.
void NavMeshTileLoader::ConnectExtLinks(NavMeshTile* tile, NavMeshTile* target, int side)
{
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        NavMeshPoly* poly = &tile->polys[i];
        if (poly->GetType() == kPolyTypeOffMeshConnection)
            continue;
        const int nv = poly->vertCount;
        for (int j = 0; j < nv; ++j)
        {
            if (!(poly->neis[j] & kNavExtLink))
                continue;
            const int dir = poly->neis[j] & 0xff;
            if (side != -1 && dir != side)
                continue;

            const float* va = &tile->verts[poly->verts[j] * 3];
            const float* vb = &tile->verts[poly->verts[(j + 1) % nv] * 3];
            PolyRef nei[kMaxConnectingPolys];
            float neia[kMaxConnectingPolys * 2];
            const int neiCount = FindConnectingPolys(va, vb, target, OppositeSide(dir), nei, neia, kMaxConnectingPolys);
            for (int k = 0; k < neiCount; ++k)
            {
                const unsigned int index = AllocLink(tile);
                // Leaves only the neighbour loop. Later edges try again and find the pool just as
                // empty.
                if (index == kNavNullLink)
                    break;
                unsigned char bmin = 0, bmax = 0;
                const int axis = NavPortalAxis(dir);
                if (axis >= 0)
                {
                    // Turns the shared stretch into fractions of the edge from va to vb. For an
                    // edge from 0 to 10 sharing 2 to 6 this gives 0.2 and 0.6, stored as 51 and
                    // 153. An edge running the other way gives 0.8 and 0.4, hence the swap.
                    float tmin = (neia[k * 2 + 0] - va[axis]) / (vb[axis] - va[axis]);
                    float tmax = (neia[k * 2 + 1] - va[axis]) / (vb[axis] - va[axis]);
                    if (tmin > tmax)
                        navSwap(tmin, tmax);
                    bmin = PortalByte(tmin);
                    bmax = PortalByte(tmax);
                }
                PushLink(tile, poly, index, nei[k], static_cast<unsigned char>(j), static_cast<unsigned char>(dir),
                         bmin, bmax);
            }
        }
    }
}

// Here the connections belong to target and their far ends land in tile, so the forward link is
// taken from target's pool and the return link from tile's.
void NavMeshTileLoader::ConnectExtOffMeshLinks(NavMeshTile* tile, NavMeshTile* target, int side)
{
    // Computed on the signed side: the same-cell pass (-1) compares with 3.
    const unsigned char oppositeSide = static_cast<unsigned char>(OppositeSide(side));
    const PolyRef targetBase = m_Mesh.GetPolyRefBase(target);
    for (int i = 0; i < target->header->offMeshConCount; ++i)
    {
        const OffMeshConnection* con = &target->offMeshCons[i];
        if (con->side != oppositeSide)
            continue;
        NavMeshPoly* targetPoly = &target->polys[con->poly];
        // End 1 is the far end; the start was already joined when target itself was loaded.
        const PolyRef ref = LandOffMeshEnd(m_Mesh, tile, target, con, 1);
        if (!ref)
            continue;

        const unsigned int index = AllocLink(target);
        if (index != kNavNullLink)
            PushLink(target, targetPoly, index, ref, 1, oppositeSide, 0, 0);

        if (con->flags & kOffMeshConnectionBidirectional)
        {
            const unsigned int back = AllocLink(tile);
            if (back != kNavNullLink)
                PushLink(tile, &tile->polys[m_Mesh.DecodePolyIdPoly(ref)], back, targetBase | con->poly, 0xff,
                         static_cast<unsigned char>(side), 0, 0);
        }
    }
}

// Every failure returns before the mesh or the blob is changed. After success the tile points into
// data, which must therefore stay in place for as long as the tile is in the mesh.
NavStatus NavMeshTileLoader::AddTile(unsigned char* data, int dataSize, int flags, PolyRef lastRef, PolyRef* result)
{
    // A wrong magic or version is reported ahead of a mesh without tile storage, and any other
    // fault in the blob after it.
    const NavStatus valid = ValidateTile(data, dataSize, m_Mesh.m_PolyBits);
    if (NavStatusFailed(valid) && (valid & (kNavWrongMagic | kNavWrongVersion)))
        return valid;
    if (!m_Mesh.m_Tiles)
        return kNavFailure | kNavOutOfMemory;
    if (NavStatusFailed(valid))
        return valid;

    NavMeshTileHeader* header = reinterpret_cast<NavMeshTileHeader*>(data);
    // Only one tile may occupy a given x, y and layer.
    if (m_Mesh.FindTileAt(header->x, header->y, header->layer))
        return kNavFailure;

    NavMeshTile* tile = nullptr;
    if (!lastRef)
    {
        // The slot's index becomes part of every ref in the tile, so a slot beyond what m_TileBits
        // can express is not used.
        if (m_Mesh.m_NextFree && static_cast<unsigned int>(m_Mesh.m_NextFree - m_Mesh.m_Tiles) <= BitMask(m_Mesh.m_TileBits))
        {
            tile = m_Mesh.m_NextFree;
            m_Mesh.m_NextFree = tile->next;
            tile->next = nullptr;
        }
    }
    else
    {
        // Reusing the slot and salt packed in lastRef gives the tile the refs it had before, so
        // refs kept by callers match again. This works only while that slot is on the free list,
        // which is why the list is searched.
        const unsigned int tileIndex = m_Mesh.DecodePolyIdTile(lastRef);
        if (tileIndex >= static_cast<unsigned int>(m_Mesh.m_TileCapacity))
            return kNavFailure | kNavOutOfMemory;
        NavMeshTile* target = &m_Mesh.m_Tiles[tileIndex];
        NavMeshTile* prev = nullptr;
        for (NavMeshTile* t = m_Mesh.m_NextFree; t; prev = t, t = t->next)
        {
            if (t == target)
            {
                if (prev)
                    prev->next = t->next;
                else
                    m_Mesh.m_NextFree = t->next;
                t->next = nullptr;
                tile = t;
                break;
            }
        }
        if (!tile)
            return kNavFailure | kNavOutOfMemory;
        tile->salt = m_Mesh.DecodePolyIdSalt(lastRef);
    }
    if (!tile)
        return kNavFailure | kNavOutOfMemory;

    const int h = ComputeTileHash(header->x, header->y, m_Mesh.m_TileLutMask);
    // Goes to the head of its hash chain, so tiles that share a hash value remain reachable
    // through next.
    tile->next = m_Mesh.m_PosLookup[h];
    m_Mesh.m_PosLookup[h] = tile;

    LayOutSections(data, header, *tile);

    // Chains all links into the free list: three links give 0, 1, 2 and then the null link. It
    // must be ready before any linking pass calls AllocLink.
    tile->linksFreeList = header->maxLinkCount > 0 ? 0u : static_cast<unsigned int>(kNavNullLink);
    for (int i = 0; i < header->maxLinkCount; ++i)
        tile->links[i].next = i + 1 < header->maxLinkCount ? static_cast<unsigned int>(i + 1) : kNavNullLink;

    tile->header = header;
    tile->data = data;
    tile->dataSize = dataSize;
    tile->flags = flags;

    // The order matters: this pass resets the chains that the next one extends, and both read the
    // header and sections set above.
    ConnectIntLinks(tile);
    BaseOffMeshLinks(tile);

    NavMeshTile* neis[kMaxNeighbourTiles];
    int neiCount = m_Mesh.CollectNeighbourTiles(header->x, header->y, -1, neis, kMaxNeighbourTiles);
    for (int j = 0; j < neiCount; ++j)
    {
        // The tile is already in the position lookup, so the search of its own cell can return the
        // tile itself.
        if (neis[j] == tile)
            continue;
        ConnectExtLinks(tile, neis[j], -1);
        ConnectExtLinks(neis[j], tile, -1);
        ConnectExtOffMeshLinks(tile, neis[j], -1);
        ConnectExtOffMeshLinks(neis[j], tile, -1);
    }
    for (int side = 0; side < 8; ++side)
    {
        neiCount = m_Mesh.CollectNeighbourTiles(header->x, header->y, side, neis, kMaxNeighbourTiles);
        for (int j = 0; j < neiCount; ++j)
        {
            // Each pair is joined from both ends, because the neighbour was loaded without knowing
            // this tile. The neighbour sees the shared border from its opposite side.
            ConnectExtLinks(tile, neis[j], side);
            ConnectExtLinks(neis[j], tile, OppositeSide(side));
            ConnectExtOffMeshLinks(tile, neis[j], side);
            ConnectExtOffMeshLinks(neis[j], tile, OppositeSide(side));
        }
    }

    // A minimum above the maximum means that no tile has set the bounds yet, so the first one
    // defines them alone.
    if (m_Mesh.m_TileMinX > m_Mesh.m_TileMaxX)
    {
        m_Mesh.m_TileMinX = m_Mesh.m_TileMaxX = header->x;
        m_Mesh.m_TileMinY = m_Mesh.m_TileMaxY = header->y;
    }
    else
    {
        m_Mesh.m_TileMinX = navMin(m_Mesh.m_TileMinX, header->x);
        m_Mesh.m_TileMaxX = navMax(m_Mesh.m_TileMaxX, header->x);
        m_Mesh.m_TileMinY = navMin(m_Mesh.m_TileMinY, header->y);
        m_Mesh.m_TileMaxY = navMax(m_Mesh.m_TileMaxY, header->y);
    }
    m_Mesh.m_TotalPolyCount += header->polyCount;

    if (result)
        *result = m_Mesh.GetTileRef(tile);
    return kNavSuccess;
}

NavStatus AddNavMeshTile(TiledNavMesh* mesh, unsigned char* data, int dataSize, int flags,
                         PolyRef lastRef, PolyRef* result)
{
    if (!mesh)
        return kNavFailure | kNavInvalidParam;
    // A temporary loader is enough, because all lasting state is held by the mesh and the tile.
    return NavMeshTileLoader(*mesh).AddTile(data, dataSize, flags, lastRef, result);
}
