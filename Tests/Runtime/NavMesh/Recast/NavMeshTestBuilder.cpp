/*
 * Turns grid tile descriptions into live meshes and wraps queries over them for the tests.
 * TestMesh::Add builds a blob from the mesh's own params, and AddTestTile hands a copy of it to
 * the mesh. References come from combining a tile's base reference with a polygon index, so the
 * tile must be added before its cells are looked up. TestQuery works on the mesh it was given,
 * which must therefore outlive its searches. Constructors cannot return a status, so both fixtures
 * keep theirs in initStatus.
 */
#include "Tests/Runtime/NavMesh/Recast/NavMeshTestBuilder.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/NavMemory.h"
#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

// With kTileFreeData the mesh takes over the allocation once the tile is accepted, so the caller's
// blob may go away right after the call.
NavStatus AddTestTile(TiledNavMesh* mesh, const std::vector<unsigned char>& blob, PolyRef wanted, PolyRef* result)
{
    // An empty blob still gets a one-byte buffer, so AddNavMeshTile is called with a size of 0 and
    // can judge it itself.
    unsigned char* data = static_cast<unsigned char*>(NavAlloc(blob.size() ? blob.size() : 1));
    if (!blob.empty())
        std::memcpy(data, blob.data(), blob.size());
    const NavStatus status = AddNavMeshTile(mesh, data, static_cast<int>(blob.size()), kTileFreeData, wanted, result);
    // A refused tile stays with the caller. Freeing it after success as well would release memory
    // the mesh owns.
    if (NavStatusFailed(status))
        NavFree(data);
    return status;
}

void ExpectPoint(const float* expected, const float* actual)
{
    EXPECT_NEAR(expected[0], actual[0], 1e-4f);
    EXPECT_NEAR(expected[1], actual[1], 1e-4f);
    EXPECT_NEAR(expected[2], actual[2], 1e-4f);
}

// Tiles are square and the origin is zero, so with a size of 4 tile 2 starts at x = 8.
NavMeshParams TestParams(float tileSize, int maxTiles, int maxPolys)
{
    NavMeshParams params;
    navVset(params.origin, 0, 0, 0);
    params.tileWidth = tileSize;
    params.tileHeight = tileSize;
    params.maxTiles = maxTiles;
    params.maxPolys = maxPolys;
    return params;
}

// Gives 0 if the cell has no polygon or the tile is not in the mesh. The base reference has a
// polygon index of 0, so the index can simply be OR-ed in.
PolyRef TestCellRef(const TiledNavMesh* mesh, const TestTileDesc& desc, int i, int k)
{
    const int poly = TestCellPoly(desc, i, k);
    const NavMeshTile* tile = mesh->GetTileAt(desc.x, desc.y, desc.layer);
    if (poly < 0 || !tile)
        return 0;
    return mesh->GetPolyRefBase(tile) | static_cast<unsigned int>(poly);
}

// Unlike the cell lookup this does not check the index, so n must name an existing link of desc.
PolyRef TestOffMeshRef(const TiledNavMesh* mesh, const TestTileDesc& desc, int n)
{
    const NavMeshTile* tile = mesh->GetTileAt(desc.x, desc.y, desc.layer);
    if (!tile)
        return 0;
    return mesh->GetPolyRefBase(tile) | static_cast<unsigned int>(TestOffMeshPoly(desc, n));
}

TestMesh::TestMesh(const NavMeshParams& p, int tileCapacity)
    : params(p)
    , mesh(CreateTiledNavMesh())
{
    initStatus = mesh->Init(params, tileCapacity);
}

TestMesh::~TestMesh()
{
    DestroyTiledNavMesh(mesh);
}

NavStatus TestMesh::Add(const TestTileDesc& desc, PolyRef* result)
{
    return AddTestTile(mesh, BuildTestTile(params, desc), 0, result);
}

// Returns copies, which stay readable after the mesh changes. An invalid reference gives an empty
// list, just like a polygon without links.
std::vector<NavMeshLink> TestPolyLinks(const TiledNavMesh* mesh, PolyRef ref)
{
    std::vector<NavMeshLink> links;
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    if (NavStatusFailed(mesh->GetTileAndPolyByRef(ref, &tile, &poly)))
        return links;
    // The next values index the links of the same tile, and kNavNullLink ends the chain.
    for (unsigned int i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
        links.push_back(tile->links[i]);
    return links;
}

TestQuery::TestQuery(const TestMesh& mesh, int maxNodes)
    : query(CreateNavMeshQuery())
{
    initStatus = query->Init(mesh.mesh, maxNodes);
}

TestQuery::~TestQuery()
{
    DestroyNavMeshQuery(query);
}

// Runs all three search steps in one call. The path serves as the output buffer, so it is sized to
// maxPath first and cut to the real count at the end. If init fails, it still holds maxPath zeros,
// so check the status before reading it.
NavStatus TestQuery::FindPath(PolyRef startRef, PolyRef endRef, const float* startPos, const float* endPos,
                              const QueryFilter& filter, int maxPath)
{
    path.assign(size_t(maxPath), 0);
    int count = 0;
    NavStatus status = query->InitSlicedFindPath(startRef, endRef, startPos, endPos, &filter);
    if (NavStatusFailed(status))
        return status;
    status = query->UpdateSlicedFindPath(100000, nullptr);
    // This status replaces the one from the update and carries the partial and buffer bits that
    // tests look for.
    status = query->FinalizeSlicedFindPath(path.data(), &count, maxPath);
    path.resize(size_t(count));
    return status;
}

// Results of the queries are ignored, since finishing is what counts. The same seed repeats the
// same points, which lets a failing run be replayed.
int TestExerciseQueries(const TiledNavMesh* mesh, unsigned int seed)
{
    std::mt19937 rng(seed);
    NavMeshQuery* query = CreateNavMeshQuery();
    if (NavStatusFailed(query->Init(mesh, 128)))
    {
        DestroyNavMeshQuery(query);
        return 0;
    }
    QueryFilter filter;
    std::uniform_real_distribution<float> coord(-2.0f, 10.0f);
    const float extents[3] = { 3, 3, 3 };
    int found = 0;
    for (int i = 0; i < 4; ++i)
    {
        // Braces fix the evaluation order, so x is drawn before z.
        const float a[3] = { coord(rng), 0, coord(rng) };
        const float b[3] = { coord(rng), 0, coord(rng) };
        PolyRef ra = 0, rb = 0;
        float pa[3], pb[3];
        query->FindNearestPoly(a, extents, &filter, &ra, pa);
        query->FindNearestPoly(b, extents, &filter, &rb, pb);
        // The remaining queries need a polygon at both ends; points range from -2 to 10 and may
        // miss the mesh.
        if (!ra || !rb)
            continue;
        found++;
        PolyRef path[32];
        int n = 0;
        query->InitSlicedFindPath(ra, rb, pa, pb, &filter);
        query->UpdateSlicedFindPath(256, nullptr);
        query->FinalizeSlicedFindPath(path, &n, 32);
        float straight[16 * 3];
        unsigned char flags[16];
        PolyRef refs[16];
        int ns = 0;
        if (n > 0)
            query->FindStraightPath(pa, pb, path, n, straight, flags, refs, &ns, 16);
        float t, normal[3], hit[3], cost, h;
        unsigned int hitFlags;
        query->Raycast(ra, pa, pb, &filter, &t, normal, hit, path, &n, 32);
        query->SurfaceCast(ra, pa, pb, &filter, &t, normal, &hitFlags, &cost);
        query->MoveAlongSurface(ra, pa, pb, &filter, hit, path, &n, 32);
        // The limit is 16, not 32, because refs receives one entry per polygon and holds 16.
        query->FindLocalNeighbourhood(ra, pa, 3.0f, &filter, path, refs, &n, 16);
        for (int k = 0; k < n; ++k)
        {
            // Six floats per segment, two end points of three each. Each pass overwrites refs, but
            // the loop reads only path.
            float segs[16 * 6];
            int nsegs = 0;
            query->GetPolyWallSegments(path[k], &filter, segs, refs, &nsegs, 16);
        }
        query->FindClosestEdge(ra, pa, &filter, hit, normal, &hitFlags);
        query->GetPolyHeight(rb, pb, &h);
        float start[3], end[3];
        mesh->GetOffMeshConnectionEndPoints(ra, rb, start, end);
    }
    DestroyNavMeshQuery(query);
    return found;
}
