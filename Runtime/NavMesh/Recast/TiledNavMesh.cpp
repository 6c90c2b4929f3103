/*
 * Stores navigation tiles in a fixed array of slots and finds them by grid cell or by packed
 * reference. Init must succeed before tiles are used: it allocates the slots, threads them on a
 * free list and splits the 32 reference bits between salt, tile and polygon. Cell lookups go
 * through a hash table of chained tiles, while reference lookups decode the slot directly and
 * compare its salt. Spatial queries work on one tile at a time and return references built from
 * that tile's base. Off-mesh connection calls are forwarded to a helper working on the same mesh.
 */
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/Private/NavMeshOffMeshConnections.h"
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
const int kMaxTileQueryPolys = 128;
// 2^30 is exact as a float, so the comparisons in TileCoord do not round, and it leaves headroom
// below the int limit.
const int kMaxTileCoord = 1 << 30;

// Shifting a 32-bit value by 32 or more is undefined in C++, so such shifts give 0 here.
unsigned int ShiftLeft(unsigned int v, unsigned int bits)
{
    return bits >= 32 ? 0 : v << bits;
}

unsigned int ShiftRight(unsigned int v, unsigned int bits)
{
    return bits >= 32 ? 0 : v >> bits;
}

// Adds in unsigned arithmetic because signed overflow is undefined; a step past the largest int
// wraps round to the smallest.
int AddWrapping(int a, int d)
{
    return static_cast<int>(static_cast<unsigned int>(a) + static_cast<unsigned int>(d));
}

// Casting an out-of-range float to int is undefined, so the value is limited to plus or minus 2^30
// first. The negated test also catches NaN, which becomes 0.
int TileCoord(float f)
{
    if (!(f > -kMaxTileCoord))
        return f != f ? 0 : -kMaxTileCoord;
    if (f > kMaxTileCoord)
        return kMaxTileCoord;
    return static_cast<int>(f);
}

}

TiledNavMesh::TiledNavMesh()
    : m_TileWidth(0)
    , m_TileHeight(0)
    , m_TileCapacity(0)
    , m_TileLutSize(0)
    , m_TileLutMask(0)
    , m_LoadedTileCount(0)
    , m_PosLookup(nullptr)
    , m_NextFree(nullptr)
    , m_Tiles(nullptr)
    , m_SaltBits(0)
    , m_TileBits(0)
    , m_PolyBits(0)
    , m_ChangeCounter(1)
    , m_TotalPolyCount(0)
    , m_TileMinX(0), m_TileMinY(0), m_TileMaxX(-1), m_TileMaxY(-1)
{
    // The maximum tile coordinates start at -1, below the minimums, which is how GetTileRange
    // recognises a mesh with no occupied range.
    std::memset(&m_Params, 0, sizeof(m_Params));
    m_Origin[0] = m_Origin[1] = m_Origin[2] = 0;
}

TiledNavMesh::~TiledNavMesh()
{
    Release();
}

// Frees a tile's blob only if its slot is occupied and carries kTileFreeData; other blobs stay
// with their supplier. Zeroing the capacity and the pointers lets Init and the destructor call
// this repeatedly.
void TiledNavMesh::Release()
{
    for (int i = 0; i < m_TileCapacity; ++i)
    {
        if (m_Tiles[i].header && (m_Tiles[i].flags & kTileFreeData))
            NavFree(m_Tiles[i].data);
    }
    NavFree(m_PosLookup);
    NavFree(m_Tiles);
    m_PosLookup = nullptr;
    m_Tiles = nullptr;
    m_NextFree = nullptr;
    m_TileCapacity = 0;
    m_TotalPolyCount = 0;
    m_TileMinX = m_TileMinY = 0;
    m_TileMaxX = m_TileMaxY = -1;
}

// Empties the mesh before checking the arguments, so even a rejected call discards the former
// tiles and invalidates pointers into them.
NavStatus TiledNavMesh::Init(const NavMeshParams& params, int tileCapacity)
{
    Release();

    if (tileCapacity < 0 || !IsFinite(params.tileWidth) || !IsFinite(params.tileHeight) ||
        !(params.tileWidth > 0) || !(params.tileHeight > 0))
        return kNavFailure | kNavInvalidParam;

    m_Params = params;
    navVcopy(m_Origin, params.origin);
    m_TileWidth = params.tileWidth;
    m_TileHeight = params.tileHeight;

    // Aims at about four slots per bucket: capacity 100 gives 25, rounded up to 32 buckets with
    // mask 31. The mask selects buckets correctly only while the size is a power of two, and small
    // capacities still get one bucket.
    m_TileLutSize = static_cast<int>(nextPow2(static_cast<unsigned int>(tileCapacity / 4)));
    if (!m_TileLutSize)
        m_TileLutSize = 1;
    m_TileLutMask = m_TileLutSize - 1;

    const size_t tileBytes = sizeof(NavMeshTile) * size_t(tileCapacity > 0 ? tileCapacity : 1);
    m_Tiles = static_cast<NavMeshTile*>(NavAlloc(tileBytes));
    if (!m_Tiles)
        return kNavFailure | kNavOutOfMemory;
    m_PosLookup = NavAllocArray<NavMeshTile*>(m_TileLutSize);
    if (!m_PosLookup)
        return kNavFailure | kNavOutOfMemory;
    std::memset(m_Tiles, 0, tileBytes);
    std::memset(m_PosLookup, 0, sizeof(NavMeshTile*) * size_t(m_TileLutSize));
    // Set only after the slots are zeroed. If an allocation above fails, the capacity is still 0
    // and Release does not read uninitialised slots.
    m_TileCapacity = tileCapacity;

    m_NextFree = nullptr;
    // Walking backwards leaves slot 0 at the head of the free list. Salt starts at 1 so that the
    // reference to tile 0, polygon 0 is not 0, the null reference.
    for (int i = m_TileCapacity - 1; i >= 0; --i)
    {
        m_Tiles[i].salt = 1;
        m_Tiles[i].next = m_NextFree;
        m_NextFree = &m_Tiles[i];
    }

    // For maxTiles 128 and maxPolys 4096 this takes 7 and 12 bits, leaving 13 for the salt. The
    // sum is checked before the subtraction because the unsigned result would wrap above 32.
    m_TileBits = ilog2(nextPow2(static_cast<unsigned int>(params.maxTiles)));
    m_PolyBits = ilog2(nextPow2(static_cast<unsigned int>(params.maxPolys)));
    if (m_TileBits + m_PolyBits > 32)
        return kNavFailure | kNavInvalidParam;
    m_SaltBits = navMin(31u, 32 - m_TileBits - m_PolyBits);
    // The salt is what tells a stale reference from a current one in the same slot, so a split
    // leaving it under 10 bits is refused.
    if (m_SaltBits < 10)
        return kNavFailure | kNavInvalidParam;
    return kNavSuccess;
}

// Packs salt, tile and polygon from high bits to low. With 7 tile and 12 polygon bits, salt 1,
// tile 2, polygon 5 gives 524288 + 8192 + 5 = 532485. Nothing is masked, so a field too large for
// its bits would spill into the next one.
PolyRef TiledNavMesh::EncodePolyId(unsigned int salt, unsigned int tileIndex, unsigned int polyIndex) const
{
    return ShiftLeft(salt, m_PolyBits + m_TileBits) | ShiftLeft(tileIndex, m_PolyBits) | polyIndex;
}

void TiledNavMesh::DecodePolyId(PolyRef ref, unsigned int& salt, unsigned int& tileIndex, unsigned int& polyIndex) const
{
    salt = DecodePolyIdSalt(ref);
    tileIndex = DecodePolyIdTile(ref);
    polyIndex = DecodePolyIdPoly(ref);
}

unsigned int TiledNavMesh::DecodePolyIdSalt(PolyRef ref) const
{
    return ShiftRight(ref, m_PolyBits + m_TileBits) & BitMask(m_SaltBits);
}

unsigned int TiledNavMesh::DecodePolyIdTile(PolyRef ref) const
{
    return ShiftRight(ref, m_PolyBits) & BitMask(m_TileBits);
}

unsigned int TiledNavMesh::DecodePolyIdPoly(PolyRef ref) const
{
    return ref & BitMask(m_PolyBits);
}

void TiledNavMesh::CalcTileLoc(const float* pos, int* tx, int* ty) const
{
    // Tile sizes are 0 until Init sets them, and this avoids dividing by them.
    if (!(m_TileWidth > 0) || !(m_TileHeight > 0))
    {
        *tx = *ty = 0;
        return;
    }
    *tx = TileCoord(std::floor((pos[0] - m_Origin[0]) / m_TileWidth));
    *ty = TileCoord(std::floor((pos[2] - m_Origin[2]) / m_TileHeight));
}

// Gives the inclusive cell range of a box, cut to the occupied cells so that a huge box does not
// cause a huge loop. With occupied x 0 to 3, a box over -2 to 1 yields 0 to 1. On false the
// outputs are not meaningful.
bool TiledNavMesh::GetTileRange(const float* bmin, const float* bmax, int& minx, int& miny, int& maxx, int& maxy) const
{
    if (m_TileMinX > m_TileMaxX)
        return false;
    CalcTileLoc(bmin, &minx, &miny);
    CalcTileLoc(bmax, &maxx, &maxy);
    if (maxx < m_TileMinX || minx > m_TileMaxX || maxy < m_TileMinY || miny > m_TileMaxY)
        return false;
    minx = navMax(minx, m_TileMinX);
    miny = navMax(miny, m_TileMinY);
    maxx = navMin(maxx, m_TileMaxX);
    maxy = navMin(maxy, m_TileMaxY);
    return minx <= maxx && miny <= maxy;
}

NavMeshTile* TiledNavMesh::FindTileAt(int x, int y, int layer) const
{
    if (!m_PosLookup)
        return nullptr;
    // Different cells can share a bucket, so coordinates are compared as well. The next pointer
    // threads both these chains and the free list, so a slot may be on only one of them at a time.
    for (NavMeshTile* tile = m_PosLookup[ComputeTileHash(x, y, m_TileLutMask)]; tile; tile = tile->next)
    {
        if (tile->header && tile->header->x == x && tile->header->y == y && tile->header->layer == layer)
            return tile;
    }
    return nullptr;
}

const NavMeshTile* TiledNavMesh::GetTileAt(int x, int y, int layer) const
{
    return FindTileAt(x, y, layer);
}

// Collects the layers stacked at one cell, in chain order. A result equal to maxTiles may mean
// that more were left out.
int TiledNavMesh::GetTilesAt(int x, int y, const NavMeshTile** tiles, int maxTiles) const
{
    if (!m_PosLookup)
        return 0;
    int n = 0;
    for (NavMeshTile* tile = m_PosLookup[ComputeTileHash(x, y, m_TileLutMask)]; tile; tile = tile->next)
    {
        if (tile->header && tile->header->x == x && tile->header->y == y)
        {
            if (n >= maxTiles)
                break;
            tiles[n++] = tile;
        }
    }
    return n;
}

int TiledNavMesh::GetNeighbourTilesAt(int x, int y, int side, const NavMeshTile** tiles, int maxTiles) const
{
    int nx = x, ny = y;
    // Sides go round the tile in eighths from +x, even numbers straight and odd ones diagonal;
    // tile y follows world z. Side 3 of cell (5, 5) is (4, 6).
    switch (side)
    {
        case 0: nx = AddWrapping(x, 1); break;
        case 1: nx = AddWrapping(x, 1); ny = AddWrapping(y, 1); break;
        case 2: ny = AddWrapping(y, 1); break;
        case 3: nx = AddWrapping(x, -1); ny = AddWrapping(y, 1); break;
        case 4: nx = AddWrapping(x, -1); break;
        case 5: nx = AddWrapping(x, -1); ny = AddWrapping(y, -1); break;
        case 6: ny = AddWrapping(y, -1); break;
        case 7: nx = AddWrapping(x, 1); ny = AddWrapping(y, -1); break;
        default: return 0;
    }
    return GetTilesAt(nx, ny, tiles, maxTiles);
}

int TiledNavMesh::CollectNeighbourTiles(int x, int y, int side, NavMeshTile** tiles, int maxTiles)
{
    const NavMeshTile** out = const_cast<const NavMeshTile**>(tiles);
    // A negative side asks for the tiles of the cell itself, other layers included.
    return side < 0 ? GetTilesAt(x, y, out, maxTiles) : GetNeighbourTilesAt(x, y, side, out, maxTiles);
}

const NavMeshTile* TiledNavMesh::GetTile(int index) const
{
    if (index < 0 || index >= m_TileCapacity)
        return nullptr;
    return &m_Tiles[index];
}

NavStatus TiledNavMesh::GetTileAndPolyByRef(PolyRef ref, const NavMeshTile** tile, const NavMeshPoly** poly) const
{
    if (!ref)
        return kNavFailure;
    unsigned int salt, it, ip;
    DecodePolyId(ref, salt, it, ip);
    // Tile bits are rounded up to a power of two, so a reference can name a slot beyond the array:
    // 100 tiles take 7 bits, which reach 127. The index must be checked before the slot is read,
    // and the header before its polyCount. Outputs are written only on success.
    if (it >= static_cast<unsigned int>(m_TileCapacity))
        return kNavFailure | kNavInvalidParam;
    const NavMeshTile* t = &m_Tiles[it];
    if (t->salt != salt || !t->header)
        return kNavFailure | kNavInvalidParam;
    if (ip >= static_cast<unsigned int>(t->header->polyCount))
        return kNavFailure | kNavInvalidParam;
    *tile = t;
    *poly = &t->polys[ip];
    return kNavSuccess;
}

// Skips the range, salt and header checks, so the caller must already know that the reference is
// current.
void TiledNavMesh::GetTileAndPolyByRefUnsafe(PolyRef ref, const NavMeshTile** tile, const NavMeshPoly** poly) const
{
    const NavMeshTile* t = &m_Tiles[DecodePolyIdTile(ref)];
    *tile = t;
    *poly = &t->polys[DecodePolyIdPoly(ref)];
}

bool TiledNavMesh::IsValidPolyRef(PolyRef ref) const
{
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    return !NavStatusFailed(GetTileAndPolyByRef(ref, &tile, &poly));
}

PolyRef TiledNavMesh::GetTileRef(const NavMeshTile* tile) const
{
    if (!tile)
        return 0;
    // The index comes from pointer subtraction, so the tile must be a slot of this mesh. Polygon
    // bits stay 0, which lets callers OR in a polygon index.
    return EncodePolyId(tile->salt, static_cast<unsigned int>(tile - m_Tiles), 0);
}

PolyRef TiledNavMesh::GetPolyRefBase(const NavMeshTile* tile) const
{
    return GetTileRef(tile);
}

// Writes references of polygons whose bounds overlap the box, through the bounding volume tree if
// the tile has one and by a scan otherwise. It stops once maxPolys are found, and a null filter
// accepts every candidate. The overlap is of boxes, so a polygon's actual shape may miss the query
// box.
int TiledNavMesh::QueryPolygonsInTile(const NavMeshTile* tile, const float* qmin, const float* qmax,
                                      const QueryFilter* filter, PolyRef* polys, int maxPolys) const
{
    if (maxPolys <= 0)
        return 0;
    const PolyRef base = GetPolyRefBase(tile);
    int n = 0;
    if (tile->bvTree)
    {
        const NavMeshTileHeader* h = tile->header;
        unsigned short bmin[3], bmax[3];
        for (int k = 0; k < 3; ++k)
        {
            // Clamping to the tile bounds keeps the offset from going negative before the unsigned
            // cast below.
            const float lo = ClampToRange(qmin[k], h->bmin[k], h->bmax[k]) - h->bmin[k];
            const float hi = ClampToRange(qmax[k], h->bmin[k], h->bmax[k]) - h->bmin[k];
            // The minimum is rounded down to even and the maximum up to odd, so quantising can
            // only widen the box. At factor 10, offsets 0.55 and 0.75 become 4 and 9.
            bmin[k] = static_cast<unsigned short>(static_cast<unsigned int>(h->bvQuantFactor * lo) & 0xfffe);
            bmax[k] = static_cast<unsigned short>(static_cast<unsigned int>(h->bvQuantFactor * hi + 1) | 1);
        }
        const NavMeshBVNode* node = tile->bvTree;
        const NavMeshBVNode* end = tile->bvTree + h->bvNodeCount;
        while (node < end)
        {
            const bool overlap = navOverlapQuantBounds(bmin, bmax, node->bmin, node->bmax);
            const bool isLeaf = node->i >= 0;
            if (isLeaf && overlap)
            {
                const PolyRef ref = base | static_cast<unsigned int>(node->i);
                if (!filter || filter->PassFilter(ref, tile, &tile->polys[node->i]))
                {
                    polys[n++] = ref;
                    if (n >= maxPolys)
                        return n;
                }
            }
            // Nodes are stored depth first. A leaf, or an inner node that overlaps, is followed by
            // the next node; an inner node that misses holds the negated size of its jump, so i =
            // -5 at index 3 continues at index 8, past its subtree.
            if (overlap || isLeaf)
                node++;
            else
                node += -node->i;
        }
        return n;
    }

    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        const NavMeshPoly* poly = &tile->polys[i];
        if (poly->GetType() == kPolyTypeOffMeshConnection)
            continue;
        float bmin[3], bmax[3];
        navVcopy(bmin, &tile->verts[poly->verts[0] * 3]);
        navVcopy(bmax, bmin);
        for (int j = 1; j < poly->vertCount; ++j)
        {
            const float* v = &tile->verts[poly->verts[j] * 3];
            navVmin(bmin, v);
            navVmax(bmax, v);
        }
        if (!navOverlapBounds(qmin, qmax, bmin, bmax))
            continue;
        const PolyRef ref = base | static_cast<unsigned int>(i);
        if (filter && !filter->PassFilter(ref, tile, poly))
            continue;
        polys[n++] = ref;
        if (n >= maxPolys)
            return n;
    }
    return n;
}

// Gathers up to 128 polygons whose bounds touch the search box and returns the one with the
// closest surface point, the first winning a tie. That point may lie outside the box. With no
// result it returns 0 and leaves nearestPt untouched.
PolyRef TiledNavMesh::FindNearestPolyInTile(const NavMeshTile* tile, const float* center, const float* extents,
                                            float* nearestPt) const
{
    float bmin[3], bmax[3];
    navVsub(bmin, center, extents);
    navVadd(bmax, center, extents);

    PolyRef polys[kMaxTileQueryPolys];
    const int polyCount = QueryPolygonsInTile(tile, bmin, bmax, nullptr, polys, kMaxTileQueryPolys);

    PolyRef nearest = 0;
    float nearestDistanceSqr = FLT_MAX;
    for (int i = 0; i < polyCount; ++i)
    {
        const NavMeshPoly* poly = &tile->polys[DecodePolyIdPoly(polys[i])];
        const float* v0 = &tile->verts[poly->verts[0] * 3];
        // Splits the convex polygon into a fan around its first corner, so six corners give four
        // triangles; fewer than three give none.
        for (int j = 1; j + 1 < poly->vertCount; ++j)
        {
            float closest[3];
            navClosestPtPointTriangle(closest, center, v0, &tile->verts[poly->verts[j] * 3],
                                      &tile->verts[poly->verts[j + 1] * 3]);
            const float d = navVdistSqr(center, closest);
            if (d < nearestDistanceSqr)
            {
                nearestDistanceSqr = d;
                navVcopy(nearestPt, closest);
                nearest = polys[i];
            }
        }
    }
    return nearest;
}

void TiledNavMesh::AdvanceChangeCounter()
{
    // On wrap-around the counter skips 0 and restarts at 1, its initial value.
    if (++m_ChangeCounter == 0)
        m_ChangeCounter = 1;
}

// The off-mesh connections' end points and state, kept by a class of their own.

NavStatus TiledNavMesh::GetOffMeshConnectionEndPoints(PolyRef prevRef, PolyRef polyRef, float* startPos, float* endPos) const
{
    // The helper holds just a reference to the mesh, so a temporary per call is enough. Its
    // constructor takes a non-const mesh, hence the cast in the const getters.
    return NavMeshOffMeshConnections(const_cast<TiledNavMesh&>(*this)).GetOffMeshConnectionEndPoints(prevRef, polyRef, startPos, endPos);
}

const OffMeshConnection* TiledNavMesh::GetOffMeshConnectionByRef(PolyRef ref) const
{
    return NavMeshOffMeshConnections(const_cast<TiledNavMesh&>(*this)).GetOffMeshConnectionByRef(ref);
}

NavStatus TiledNavMesh::SetOffMeshConnectionOccupied(PolyRef ref, bool occupied)
{
    return NavMeshOffMeshConnections(*this).SetOffMeshConnectionOccupied(ref, occupied);
}

NavStatus TiledNavMesh::SetOffMeshConnectionActivated(PolyRef ref, bool activated)
{
    return NavMeshOffMeshConnections(*this).SetOffMeshConnectionActivated(ref, activated);
}

NavStatus TiledNavMesh::GetOffMeshConnectionStateFlags(PolyRef ref, unsigned short* flags) const
{
    return NavMeshOffMeshConnections(const_cast<TiledNavMesh&>(*this)).GetOffMeshConnectionStateFlags(ref, flags);
}

NavStatus TiledNavMesh::GetOffMeshConnectionLinkKind(PolyRef ref, unsigned short* kind) const
{
    return NavMeshOffMeshConnections(const_cast<TiledNavMesh&>(*this)).GetOffMeshConnectionLinkKind(ref, kind);
}

NavStatus TiledNavMesh::SetOffMeshConnectionOwnerId(PolyRef ref, unsigned int ownerId)
{
    return NavMeshOffMeshConnections(*this).SetOffMeshConnectionOwnerId(ref, ownerId);
}

NavStatus TiledNavMesh::GetOffMeshConnectionOwnerId(PolyRef ref, unsigned int* ownerId) const
{
    return NavMeshOffMeshConnections(const_cast<TiledNavMesh&>(*this)).GetOffMeshConnectionOwnerId(ref, ownerId);
}

NavStatus TiledNavMesh::SetOffMeshConnectionCostOverride(PolyRef ref, float costOverride)
{
    return NavMeshOffMeshConnections(*this).SetOffMeshConnectionCostOverride(ref, costOverride);
}

TiledNavMesh* CreateTiledNavMesh()
{
    return NavNew<TiledNavMesh>();
}

// Takes meshes made by CreateTiledNavMesh, since NavDelete is the counterpart of its NavNew.
void DestroyTiledNavMesh(TiledNavMesh* mesh)
{
    NavDelete(mesh);
}
