#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace
{
const int kMaxNeighbourTiles = 32;
const int kMaxConnectingPolys = 4;
const int kMaxTileQueryPolys = 128;
const int kMaxTileCoord = 1 << 30;

unsigned int BitMask(unsigned int bits)
{
    return bits >= 32 ? 0xffffffffu : (1u << bits) - 1;
}

unsigned int ShiftLeft(unsigned int v, unsigned int bits)
{
    return bits >= 32 ? 0 : v << bits;
}

unsigned int ShiftRight(unsigned int v, unsigned int bits)
{
    return bits >= 32 ? 0 : v >> bits;
}

int ComputeTileHash(int x, int y, int mask)
{
    const unsigned int h1 = 0x8da6b343u;
    const unsigned int h2 = 0xd8163841u;
    const unsigned int n = h1 * static_cast<unsigned int>(x) + h2 * static_cast<unsigned int>(y);
    return static_cast<int>(n & static_cast<unsigned int>(mask));
}

int AddWrapping(int a, int d)
{
    return static_cast<int>(static_cast<unsigned int>(a) + static_cast<unsigned int>(d));
}

int OppositeSide(int side)
{
    return (side + 4) & 0x7;
}

// NaN goes to lo, so the result is always inside [lo, hi].
float ClampToRange(float v, float lo, float hi)
{
    if (!(v > lo))
        return lo;
    return v > hi ? hi : v;
}

unsigned char PortalByte(float t)
{
    return static_cast<unsigned char>(ClampToRange(t, 0.0f, 1.0f) * 255.0f);
}

int TileCoord(float f)
{
    if (!(f > -kMaxTileCoord))
        return f != f ? 0 : -kMaxTileCoord;
    if (f > kMaxTileCoord)
        return kMaxTileCoord;
    return static_cast<int>(f);
}

bool IsFinite(float f)
{
    return f == f && f <= FLT_MAX && f >= -FLT_MAX;
}

// End points of the edge as (position along the portal axis, height), lower position first.
void CalcSlabEndPoints(const float* va, const float* vb, float* bmin, float* bmax, int side)
{
    const int axis = NavPortalAxis(side);
    if (axis < 0)
    {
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
    const float maxx = navMin(amax[0] - px, bmax[0] - px);
    if (!(minx <= maxx))
        return false;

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

    if (dmin * dmax < 0)
        return true;
    const float thr = navSqr(py * 2);
    return dmin * dmin <= thr || dmax * dmax <= thr;
}

// Points the tile's section pointers into the blob in their fixed order; returns the size they need.
// The header's counts must be non-negative.
uint64_t LayOutSections(unsigned char* data, const NavMeshTileHeader* header, NavMeshTile& tile)
{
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
        const unsigned short* tri = &s.detailTris[(uint64_t(dm.triBase) + t) * kNavDetailTriStride];
        for (int k = 0; k < 3; ++k)
        {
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
    if (!data || dataSize < static_cast<int>(sizeof(NavMeshTileHeader)) ||
        (reinterpret_cast<uintptr_t>(data) & 3) != 0)
        return kNavFailure | kNavInvalidParam;
    const NavMeshTileHeader* h = reinterpret_cast<const NavMeshTileHeader*>(data);
    if (h->magic != static_cast<unsigned int>(kNavMeshMagic))
        return kNavFailure | kNavWrongMagic;
    if (h->version != kNavMeshVersion)
        return kNavFailure | kNavWrongVersion;

    if (h->polyCount < 0 || h->vertCount < 0 || h->maxLinkCount < 0 || h->detailMeshCount < 0 ||
        h->detailVertCount < 0 || h->detailTriCount < 0 || h->bvNodeCount < 0 || h->offMeshConCount < 0)
        return kNavFailure | kNavInvalidParam;
    if (uint64_t(h->polyCount) > (uint64_t(1) << polyBits))
        return kNavFailure | kNavInvalidParam;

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
    std::memset(&m_Params, 0, sizeof(m_Params));
    m_Origin[0] = m_Origin[1] = m_Origin[2] = 0;
}

TiledNavMesh::~TiledNavMesh()
{
    Release();
}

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
    m_TileCapacity = tileCapacity;

    m_NextFree = nullptr;
    for (int i = m_TileCapacity - 1; i >= 0; --i)
    {
        m_Tiles[i].salt = 1;
        m_Tiles[i].next = m_NextFree;
        m_NextFree = &m_Tiles[i];
    }

    m_TileBits = ilog2(nextPow2(static_cast<unsigned int>(params.maxTiles)));
    m_PolyBits = ilog2(nextPow2(static_cast<unsigned int>(params.maxPolys)));
    if (m_TileBits + m_PolyBits > 32)
        return kNavFailure | kNavInvalidParam;
    m_SaltBits = navMin(31u, 32 - m_TileBits - m_PolyBits);
    if (m_SaltBits < 10)
        return kNavFailure | kNavInvalidParam;
    return kNavSuccess;
}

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
    if (!(m_TileWidth > 0) || !(m_TileHeight > 0))
    {
        *tx = *ty = 0;
        return;
    }
    *tx = TileCoord(std::floor((pos[0] - m_Origin[0]) / m_TileWidth));
    *ty = TileCoord(std::floor((pos[2] - m_Origin[2]) / m_TileHeight));
}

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
    return EncodePolyId(tile->salt, static_cast<unsigned int>(tile - m_Tiles), 0);
}

PolyRef TiledNavMesh::GetPolyRefBase(const NavMeshTile* tile) const
{
    return GetTileRef(tile);
}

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
            const float lo = ClampToRange(qmin[k], h->bmin[k], h->bmax[k]) - h->bmin[k];
            const float hi = ClampToRange(qmax[k], h->bmin[k], h->bmax[k]) - h->bmin[k];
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

unsigned int TiledNavMesh::AllocLink(NavMeshTile* tile)
{
    if (tile->linksFreeList == kNavNullLink)
        return kNavNullLink;
    const unsigned int link = tile->linksFreeList;
    tile->linksFreeList = tile->links[link].next;
    return link;
}

namespace
{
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
    const float extents[3] = { con->rad, conTile->header->walkableClimb, con->rad };
    const float* p = &con->pos[end * 3];
    float nearestPt[3];
    const PolyRef ref = mesh.FindNearestPolyInTile(tile, p, extents, nearestPt);
    if (!ref || navSqr(nearestPt[0] - p[0]) + navSqr(nearestPt[2] - p[2]) > navSqr(con->rad))
        return 0;
    navVcopy(&conTile->verts[conTile->polys[con->poly].verts[end] * 3], nearestPt);
    return ref;
}
}

void TiledNavMesh::ConnectIntLinks(NavMeshTile* tile)
{
    const PolyRef base = GetPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i)
    {
        NavMeshPoly* poly = &tile->polys[i];
        poly->firstLink = kNavNullLink;
        if (poly->GetType() == kPolyTypeOffMeshConnection)
            continue;
        // Edges from last to first, so that each chain reads in ascending edge order.
        for (int j = poly->vertCount - 1; j >= 0; --j)
        {
            const unsigned short code = poly->neis[j];
            if (code == 0 || (code & kNavExtLink))
                continue;
            const unsigned int index = AllocLink(tile);
            if (index != kNavNullLink)
                PushLink(tile, poly, index, base | static_cast<unsigned int>(code - 1),
                         static_cast<unsigned char>(j), 0xff, 0, 0);
        }
    }
}

void TiledNavMesh::BaseOffMeshLinks(NavMeshTile* tile)
{
    const PolyRef base = GetPolyRefBase(tile);
    for (int i = 0; i < tile->header->offMeshConCount; ++i)
    {
        const OffMeshConnection* con = &tile->offMeshCons[i];
        NavMeshPoly* poly = &tile->polys[con->poly];
        const int ends = con->side == 0xff ? 2 : 1;
        for (int end = 0; end < ends; ++end)
        {
            const PolyRef ref = LandOffMeshEnd(*this, tile, tile, con, end);
            if (!ref)
                continue;

            const unsigned int index = AllocLink(tile);
            if (index != kNavNullLink)
                PushLink(tile, poly, index, ref, static_cast<unsigned char>(end), 0xff, 0, 0);

            if (end == 0 || (con->flags & kOffMeshConnectionBidirectional))
            {
                const unsigned int back = AllocLink(tile);
                if (back != kNavNullLink)
                    PushLink(tile, &tile->polys[DecodePolyIdPoly(ref)], back, base | con->poly, 0xff, 0xff, 0, 0);
            }
        }
    }
}

int TiledNavMesh::FindConnectingPolys(const float* va, const float* vb, const NavMeshTile* tile, int side,
                                      PolyRef* con, float* conarea, int maxcon) const
{
    float amin[2], amax[2];
    CalcSlabEndPoints(va, vb, amin, amax, side);
    const float apos = GetSlabCoord(va, side);

    const unsigned short m = static_cast<unsigned short>(kNavExtLink | side);
    const PolyRef base = GetPolyRefBase(tile);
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
            if (!(navAbs(apos - bpos) <= 0.01f))
                continue;
            float bmin[2], bmax[2];
            CalcSlabEndPoints(vc, vd, bmin, bmax, side);
            if (!OverlapSlabs(amin, amax, bmin, bmax, 0.01f, tile->header->walkableClimb))
                continue;
            if (n < maxcon)
            {
                conarea[n * 2 + 0] = navMax(amin[0], bmin[0]);
                conarea[n * 2 + 1] = navMin(amax[0], bmax[0]);
                con[n] = base | static_cast<unsigned int>(i);
                n++;
            }
            break;
        }
    }
    return n;
}

void TiledNavMesh::ConnectExtLinks(NavMeshTile* tile, NavMeshTile* target, int side)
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
                if (index == kNavNullLink)
                    break;
                unsigned char bmin = 0, bmax = 0;
                const int axis = NavPortalAxis(dir);
                if (axis >= 0)
                {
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

void TiledNavMesh::ConnectExtOffMeshLinks(NavMeshTile* tile, NavMeshTile* target, int side)
{
    // Computed on the signed side: the same-cell pass (-1) compares with 3.
    const unsigned char oppositeSide = static_cast<unsigned char>(OppositeSide(side));
    const PolyRef targetBase = GetPolyRefBase(target);
    for (int i = 0; i < target->header->offMeshConCount; ++i)
    {
        const OffMeshConnection* con = &target->offMeshCons[i];
        if (con->side != oppositeSide)
            continue;
        NavMeshPoly* targetPoly = &target->polys[con->poly];
        const PolyRef ref = LandOffMeshEnd(*this, tile, target, con, 1);
        if (!ref)
            continue;

        const unsigned int index = AllocLink(target);
        if (index != kNavNullLink)
            PushLink(target, targetPoly, index, ref, 1, oppositeSide, 0, 0);

        if (con->flags & kOffMeshConnectionBidirectional)
        {
            const unsigned int back = AllocLink(tile);
            if (back != kNavNullLink)
                PushLink(tile, &tile->polys[DecodePolyIdPoly(ref)], back, targetBase | con->poly, 0xff,
                         static_cast<unsigned char>(side), 0, 0);
        }
    }
}

NavStatus TiledNavMesh::AddTile(unsigned char* data, int dataSize, int flags, PolyRef lastRef, PolyRef* result)
{
    const NavStatus valid = ValidateTile(data, dataSize, m_PolyBits);
    if (NavStatusFailed(valid) && (valid & (kNavWrongMagic | kNavWrongVersion)))
        return valid;
    if (!m_Tiles)
        return kNavFailure | kNavOutOfMemory;
    if (NavStatusFailed(valid))
        return valid;

    NavMeshTileHeader* header = reinterpret_cast<NavMeshTileHeader*>(data);
    if (FindTileAt(header->x, header->y, header->layer))
        return kNavFailure;

    NavMeshTile* tile = nullptr;
    if (!lastRef)
    {
        if (m_NextFree && static_cast<unsigned int>(m_NextFree - m_Tiles) <= BitMask(m_TileBits))
        {
            tile = m_NextFree;
            m_NextFree = tile->next;
            tile->next = nullptr;
        }
    }
    else
    {
        const unsigned int tileIndex = DecodePolyIdTile(lastRef);
        if (tileIndex >= static_cast<unsigned int>(m_TileCapacity))
            return kNavFailure | kNavOutOfMemory;
        NavMeshTile* target = &m_Tiles[tileIndex];
        NavMeshTile* prev = nullptr;
        for (NavMeshTile* t = m_NextFree; t; prev = t, t = t->next)
        {
            if (t == target)
            {
                if (prev)
                    prev->next = t->next;
                else
                    m_NextFree = t->next;
                t->next = nullptr;
                tile = t;
                break;
            }
        }
        if (!tile)
            return kNavFailure | kNavOutOfMemory;
        tile->salt = DecodePolyIdSalt(lastRef);
    }
    if (!tile)
        return kNavFailure | kNavOutOfMemory;

    const int h = ComputeTileHash(header->x, header->y, m_TileLutMask);
    tile->next = m_PosLookup[h];
    m_PosLookup[h] = tile;

    LayOutSections(data, header, *tile);

    tile->linksFreeList = header->maxLinkCount > 0 ? 0u : static_cast<unsigned int>(kNavNullLink);
    for (int i = 0; i < header->maxLinkCount; ++i)
        tile->links[i].next = i + 1 < header->maxLinkCount ? static_cast<unsigned int>(i + 1) : kNavNullLink;

    tile->header = header;
    tile->data = data;
    tile->dataSize = dataSize;
    tile->flags = flags;

    ConnectIntLinks(tile);
    BaseOffMeshLinks(tile);

    NavMeshTile* neis[kMaxNeighbourTiles];
    int neiCount = CollectNeighbourTiles(header->x, header->y, -1, neis, kMaxNeighbourTiles);
    for (int j = 0; j < neiCount; ++j)
    {
        if (neis[j] == tile)
            continue;
        ConnectExtLinks(tile, neis[j], -1);
        ConnectExtLinks(neis[j], tile, -1);
        ConnectExtOffMeshLinks(tile, neis[j], -1);
        ConnectExtOffMeshLinks(neis[j], tile, -1);
    }
    for (int side = 0; side < 8; ++side)
    {
        neiCount = CollectNeighbourTiles(header->x, header->y, side, neis, kMaxNeighbourTiles);
        for (int j = 0; j < neiCount; ++j)
        {
            ConnectExtLinks(tile, neis[j], side);
            ConnectExtLinks(neis[j], tile, OppositeSide(side));
            ConnectExtOffMeshLinks(tile, neis[j], side);
            ConnectExtOffMeshLinks(neis[j], tile, OppositeSide(side));
        }
    }

    if (m_TileMinX > m_TileMaxX)
    {
        m_TileMinX = m_TileMaxX = header->x;
        m_TileMinY = m_TileMaxY = header->y;
    }
    else
    {
        m_TileMinX = navMin(m_TileMinX, header->x);
        m_TileMaxX = navMax(m_TileMaxX, header->x);
        m_TileMinY = navMin(m_TileMinY, header->y);
        m_TileMaxY = navMax(m_TileMaxY, header->y);
    }
    m_TotalPolyCount += header->polyCount;

    if (result)
        *result = GetTileRef(tile);
    return kNavSuccess;
}

NavStatus AddNavMeshTile(TiledNavMesh* mesh, unsigned char* data, int dataSize, int flags,
                         PolyRef lastRef, PolyRef* result)
{
    if (!mesh)
        return kNavFailure | kNavInvalidParam;
    return mesh->AddTile(data, dataSize, flags, lastRef, result);
}

NavStatus TiledNavMesh::GetOffMeshPoly(PolyRef ref, NavMeshTile** tile, NavMeshPoly** poly) const
{
    const NavMeshTile* t;
    const NavMeshPoly* p;
    if (NavStatusFailed(GetTileAndPolyByRef(ref, &t, &p)))
        return kNavFailure;
    if (p->GetType() != kPolyTypeOffMeshConnection)
        return kNavFailure;
    *tile = const_cast<NavMeshTile*>(t);
    *poly = const_cast<NavMeshPoly*>(p);
    return kNavSuccess;
}

NavStatus TiledNavMesh::GetOffMeshConnectionEndPoints(PolyRef prevRef, PolyRef polyRef, float* startPos,
                                                      float* endPos) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(polyRef, &tile, &poly)))
        return kNavFailure;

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

namespace
{
// The record of an off-mesh connection polygon; null outside the tile's connection range.
OffMeshConnection* ConnectionOf(const NavMeshTile* tile, const NavMeshPoly* poly)
{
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

const OffMeshConnection* TiledNavMesh::GetOffMeshConnectionByRef(PolyRef ref) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return nullptr;
    return ConnectionOf(tile, poly);
}

void TiledNavMesh::AdvanceChangeCounter()
{
    if (++m_ChangeCounter == 0)
        m_ChangeCounter = 1;
}

NavStatus TiledNavMesh::SetOffMeshConnectionOccupied(PolyRef ref, bool occupied)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    SetStateBit(poly, kOffMeshOccupied, occupied);
    return kNavSuccess;
}

NavStatus TiledNavMesh::SetOffMeshConnectionActivated(PolyRef ref, bool activated)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    if (((poly->OffMeshStateFlags() & kOffMeshActivated) != 0) == activated)
        return kNavFailure;
    SetStateBit(poly, kOffMeshActivated, activated);
    AdvanceChangeCounter();
    return kNavSuccess;
}

NavStatus TiledNavMesh::GetOffMeshConnectionStateFlags(PolyRef ref, unsigned short* flags) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    *flags = poly->OffMeshStateFlags();
    return kNavSuccess;
}

NavStatus TiledNavMesh::GetOffMeshConnectionLinkKind(PolyRef ref, unsigned short* kind) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    *kind = poly->OffMeshLinkKind();
    return kNavSuccess;
}

NavStatus TiledNavMesh::SetOffMeshConnectionOwnerId(PolyRef ref, unsigned int ownerId)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    OffMeshConnection* con = ConnectionOf(tile, poly);
    if (!con)
        return kNavFailure;
    poly->OffMeshStateFlags() |= kOffMeshOwnerIdSet;
    con->userId = ownerId;
    return kNavSuccess;
}

NavStatus TiledNavMesh::GetOffMeshConnectionOwnerId(PolyRef ref, unsigned int* ownerId) const
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    if (!(poly->OffMeshStateFlags() & kOffMeshOwnerIdSet))
        return kNavFailure | kNavValueNotSet;
    const OffMeshConnection* con = ConnectionOf(tile, poly);
    if (!con)
        return kNavFailure;
    *ownerId = con->userId;
    return kNavSuccess;
}

NavStatus TiledNavMesh::SetOffMeshConnectionCostOverride(PolyRef ref, float costOverride)
{
    NavMeshTile* tile;
    NavMeshPoly* poly;
    if (NavStatusFailed(GetOffMeshPoly(ref, &tile, &poly)))
        return kNavFailure;
    OffMeshConnection* con = ConnectionOf(tile, poly);
    if (!con || costOverride == con->costModifier)
        return kNavFailure;
    SetStateBit(poly, kOffMeshCostOverride, costOverride >= 0);
    con->costModifier = costOverride >= 0 ? costOverride : -1.0f;
    AdvanceChangeCounter();
    return kNavSuccess;
}

TiledNavMesh* CreateTiledNavMesh()
{
    return NavNew<TiledNavMesh>();
}

void DestroyTiledNavMesh(TiledNavMesh* mesh)
{
    NavDelete(mesh);
}
