#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"

class QueryFilter;

// One slot of the tile array; the section pointers point into the tile's blob.
struct NavMeshTile
{
    unsigned int salt;
    unsigned int linksFreeList;
    NavMeshTileHeader* header;
    NavMeshPoly* polys;
    float* verts;
    NavMeshLink* links;
    NavMeshDetailMesh* detailMeshes;
    float* detailVerts;
    unsigned short* detailTris;
    NavMeshBVNode* bvTree;
    OffMeshConnection* offMeshCons;
    unsigned char* data;
    int dataSize;
    int flags;
    NavMeshTile* next;
};

// The loaded tiles of one scene, polygons named by PolyRef (salt | tile | polygon). The adding of a
// tile with its links and the off-mesh connections' state are classes of their own it hands those
// jobs to.
class TiledNavMesh
{
public:
    TiledNavMesh();
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    NavStatus Init(const NavMeshParams& params, int tileCapacity);
    const NavMeshParams& GetParams() const { return m_Params; }

    // The tile count stored by the tile-set loader.
    int GetLoadedTileCount() const { return m_LoadedTileCount; }
    void SetLoadedTileCount(int count) { m_LoadedTileCount = count; }

    void CalcTileLoc(const float* pos, int* tx, int* ty) const;
    const NavMeshTile* GetTileAt(int x, int y, int layer) const;
    int GetTilesAt(int x, int y, const NavMeshTile** tiles, int maxTiles) const;
    int GetNeighbourTilesAt(int x, int y, int side, const NavMeshTile** tiles, int maxTiles) const;

    int GetTileCapacity() const { return m_TileCapacity; }
    // Null for an index outside the tile array.
    const NavMeshTile* GetTile(int index) const;

    NavStatus GetTileAndPolyByRef(PolyRef ref, const NavMeshTile** tile, const NavMeshPoly** poly) const;
    // For references known to be valid (links, search nodes).
    void GetTileAndPolyByRefUnsafe(PolyRef ref, const NavMeshTile** tile, const NavMeshPoly** poly) const;
    bool IsValidPolyRef(PolyRef ref) const;

    PolyRef GetTileRef(const NavMeshTile* tile) const;
    PolyRef GetPolyRefBase(const NavMeshTile* tile) const;

    NavStatus GetOffMeshConnectionEndPoints(PolyRef prevRef, PolyRef polyRef, float* startPos, float* endPos) const;
    const OffMeshConnection* GetOffMeshConnectionByRef(PolyRef ref) const;

    NavStatus SetOffMeshConnectionOccupied(PolyRef ref, bool occupied);
    NavStatus SetOffMeshConnectionActivated(PolyRef ref, bool activated);
    NavStatus GetOffMeshConnectionStateFlags(PolyRef ref, unsigned short* flags) const;
    NavStatus GetOffMeshConnectionLinkKind(PolyRef ref, unsigned short* kind) const;
    NavStatus SetOffMeshConnectionOwnerId(PolyRef ref, unsigned int ownerId);
    NavStatus GetOffMeshConnectionOwnerId(PolyRef ref, unsigned int* ownerId) const;
    NavStatus SetOffMeshConnectionCostOverride(PolyRef ref, float costOverride);

    // Advances whenever traversability changes; never 0.
    unsigned int GetChangeCounter() const { return m_ChangeCounter; }

    // Number of polygons in all added tiles.
    int GetTotalPolyCount() const { return m_TotalPolyCount; }

    PolyRef EncodePolyId(unsigned int salt, unsigned int tileIndex, unsigned int polyIndex) const;
    void DecodePolyId(PolyRef ref, unsigned int& salt, unsigned int& tileIndex, unsigned int& polyIndex) const;
    unsigned int DecodePolyIdSalt(PolyRef ref) const;
    unsigned int DecodePolyIdTile(PolyRef ref) const;
    unsigned int DecodePolyIdPoly(PolyRef ref) const;

    unsigned int GetSaltBits() const { return m_SaltBits; }
    unsigned int GetTileBits() const { return m_TileBits; }
    unsigned int GetPolyBits() const { return m_PolyBits; }

    // Tile grid range a world box covers, clamped to the tiles present; false when no tiles are there.
    bool GetTileRange(const float* bmin, const float* bmax, int& minx, int& miny, int& maxx, int& maxy) const;

    // Polygons of one tile whose bounds overlap the box; filter may be null.
    int QueryPolygonsInTile(const NavMeshTile* tile, const float* qmin, const float* qmax,
                            const QueryFilter* filter, PolyRef* polys, int maxPolys) const;

    // Nearest polygon of one tile to center within the box, by its vertex fan.
    PolyRef FindNearestPolyInTile(const NavMeshTile* tile, const float* center, const float* extents,
                                  float* nearestPt) const;

private:
    friend class NavMeshOffMeshConnections;
    friend class NavMeshTileLoader;

    void Release();
    void AdvanceChangeCounter();

    int CollectNeighbourTiles(int x, int y, int side, NavMeshTile** tiles, int maxTiles);
    NavMeshTile* FindTileAt(int x, int y, int layer) const;

    NavMeshParams m_Params;
    float m_Origin[3];
    float m_TileWidth;
    float m_TileHeight;
    int m_TileCapacity;
    int m_TileLutSize;
    int m_TileLutMask;
    int m_LoadedTileCount;
    NavMeshTile** m_PosLookup;
    NavMeshTile* m_NextFree;
    NavMeshTile* m_Tiles;
    unsigned int m_SaltBits;
    unsigned int m_TileBits;
    unsigned int m_PolyBits;
    unsigned int m_ChangeCounter;

    int m_TotalPolyCount;
    int m_TileMinX, m_TileMinY, m_TileMaxX, m_TileMaxY;
};

TiledNavMesh* CreateTiledNavMesh();
void DestroyTiledNavMesh(TiledNavMesh* mesh);

// Checks a tile blob, then adds and connects it. flags: kTileFreeData makes the mesh free the blob.
// lastRef: the wanted tile reference, 0 for any free slot. The blob must stay alive and 4-byte aligned.
NavStatus AddNavMeshTile(TiledNavMesh* mesh, unsigned char* data, int dataSize, int flags,
                         PolyRef lastRef, PolyRef* result);
