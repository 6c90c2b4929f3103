#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"
#include "Tools/NavMeshWriter/NavMeshGridWriter.h"

#include <utility>
#include <vector>

class TiledNavMesh;

// Test helpers over the grid writer.
typedef NavMeshGridLink TestOffMeshLink;
typedef NavMeshGridTile TestTileDesc;
typedef NavMeshTileEntries TestTileEntries;

inline std::vector<unsigned char> BuildTestTile(const NavMeshParams& params, const TestTileDesc& desc)
{
    return WriteNavMeshGridTile(params, desc);
}
inline int TestCellPoly(const TestTileDesc& desc, int i, int k) { return NavMeshGridCellPoly(desc, i, k); }
inline int TestOffMeshPoly(const TestTileDesc& desc, int n) { return NavMeshGridLinkPoly(desc, n); }
inline PolyRef TestTileRef(const NavMeshParams& params, unsigned int salt, unsigned int tileIndex)
{
    return NavMeshGridTileRef(params, salt, tileIndex);
}
inline std::vector<unsigned char> BuildTestTileSet(const NavMeshParams& params, const TestTileEntries& entries)
{
    return WriteNavMeshTileSet(params, entries);
}

// Copies the blob into a mesh-owned allocation and adds it; the copy is freed when refused.
NavStatus AddTestTile(TiledNavMesh* mesh, const std::vector<unsigned char>& blob, PolyRef wanted = 0,
                      PolyRef* result = nullptr);

// Expects every coordinate of actual within 1e-4 of expected.
void ExpectPoint(const float* expected, const float* actual);

NavMeshParams TestParams(float tileSize = 4.0f, int maxTiles = 64, int maxPolys = 256);

// Reference of a cell's polygon in a mesh that holds the tile.
PolyRef TestCellRef(const TiledNavMesh* mesh, const TestTileDesc& desc, int i, int k);
PolyRef TestOffMeshRef(const TiledNavMesh* mesh, const TestTileDesc& desc, int n);

struct NavMeshLink;
struct NavMeshTile;

// A mesh initialised with params that owns the tiles added to it.
struct TestMesh
{
    explicit TestMesh(const NavMeshParams& params = TestParams(), int tileCapacity = 16);
    ~TestMesh();
    TestMesh(const TestMesh&) = delete;
    TestMesh& operator=(const TestMesh&) = delete;

    NavStatus Add(const TestTileDesc& desc, PolyRef* result = nullptr);
    PolyRef Cell(const TestTileDesc& desc, int i, int k) const { return TestCellRef(mesh, desc, i, k); }

    NavMeshParams params;
    TiledNavMesh* mesh;
    NavStatus initStatus;
};

// The links of a polygon in chain order.
std::vector<NavMeshLink> TestPolyLinks(const TiledNavMesh* mesh, PolyRef ref);

class NavMeshQuery;

// A query over a TestMesh; the query is destroyed with the fixture.
struct TestQuery
{
    TestQuery(const TestMesh& mesh, int maxNodes = 2048);
    ~TestQuery();
    TestQuery(const TestQuery&) = delete;
    TestQuery& operator=(const TestQuery&) = delete;

    // Complete search; the path is left in path.
    NavStatus FindPath(PolyRef startRef, PolyRef endRef, const float* startPos, const float* endPos,
                       const QueryFilter& filter, int maxPath = 64);

    NavMeshQuery* query;
    NavStatus initStatus;
    std::vector<PolyRef> path;
};

// Runs every query between random points over a mesh that may hold damaged data; none may crash or hang.
// Returns how many point pairs both found a polygon.
int TestExerciseQueries(const TiledNavMesh* mesh, unsigned int seed);
