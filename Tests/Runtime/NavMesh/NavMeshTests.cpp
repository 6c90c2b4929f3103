/*
 * Exercises navigation meshes from raw tile bytes up to path, ray, edge and height queries. Most
 * tests write a small grid tile, turn it into a mesh with MakeNavMesh and compare the answers with
 * distances that can be read off the grid. One long test damages the bytes at random and also puts
 * an agent on some of the meshes that still load. The last test replaces the terrain hooks with
 * fakes whose data sits in file-level arrays, and must restore the hooks before it ends.
 */
#include <math.h>
#include <random>

#include "Runtime/NavMesh/Recast/NavMeshQuery.h"
#include "Runtime/NavMesh/Recast/QueryFilter.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Runtime/NavMesh/HeightMeshQuery.h"
#include "Runtime/NavMesh/NavMesh.h"
#include "Runtime/NavMesh/NavMeshAgent.h"
#include "Runtime/NavMesh/NavigationRuntime.h"
#include "Runtime/NavMesh/OffMeshLinkData.h"
#include "Runtime/NavMesh/NavMeshHit.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshPath.h"
#include "Runtime/NavMesh/NavMeshTerrainHooks.h"
#include "Tests/Runtime/NavMesh/NavMeshTestSupport.h"

namespace
{
// With portalDirs at 0 and the default 1 m cells, the mesh spans cellsX by cellsZ metres from the
// origin, which the coordinates in the tests rely on.
NavMeshGridTile SmallTile(int cellsX = 4, int cellsZ = 4)
{
    NavMeshGridTile tile;
    tile.cellsX = cellsX;
    tile.cellsZ = cellsZ;
    tile.portalDirs = 0;
    return tile;
}

class NavMeshAssetTest : public NavigationTest
{
};
} // namespace

TEST_F(NavMeshAssetTest, BuildsMeshAndQueryWithTheExtentsOfTileZero)
{
    NavMesh* mesh = MakeNavMesh(GridTileSet(SmallTile()));
    ASSERT_NE(mesh->GetMesh(), nullptr);
    ASSERT_NE(mesh->GetQuery(), nullptr);
    EXPECT_EQ(mesh->GetQuery()->GetAttachedNavMesh(), mesh->GetMesh());
    // A mesh without data reports 1.0 for x, as the next test shows, so 0.5 here must come from
    // the loaded tile.
    EXPECT_FLOAT_EQ(mesh->GetQueryExtents().x, 0.5f);
    EXPECT_FLOAT_EQ(mesh->GetQueryExtents().y, 2.0f);
    EXPECT_FLOAT_EQ(mesh->GetQueryExtents().z, 0.5f);
    EXPECT_FALSE(Logged("Creating NavMesh failed"));
}

// Having no data is a normal state and differs from corrupt data: both leave mesh and query null,
// but only the corrupt case logs.
TEST_F(NavMeshAssetTest, EmptyDataBuildsNothingAndSaysNothing)
{
    NavMesh* mesh = MakeNavMesh({});
    EXPECT_EQ(mesh->GetMesh(), nullptr);
    EXPECT_EQ(mesh->GetQuery(), nullptr);
    EXPECT_FLOAT_EQ(mesh->GetQueryExtents().x, 1.0f);
    EXPECT_FALSE(Logged("Creating NavMesh failed"));
}

TEST_F(NavMeshAssetTest, CorruptDataLogsAndLeavesNoMesh)
{
    std::vector<unsigned char> bytes = GridTileSet(SmallTile());
    // XOR with 0xff inverts all eight bits, so the byte is sure to change whatever its value was.
    bytes[0] ^= 0xff;
    NavMesh* mesh = MakeNavMesh(bytes);
    EXPECT_EQ(mesh->GetMesh(), nullptr);
    EXPECT_EQ(mesh->GetQuery(), nullptr);
    EXPECT_EQ(CountLogged("Creating NavMesh failed"), 1);

    // A rebuild with good data recovers; a rebuild with bad data drops the good mesh.
    const std::vector<unsigned char> good = GridTileSet(SmallTile());
    mesh->SetMeshData(good.data(), good.size());
    mesh->CreateRuntimeMesh();
    EXPECT_NE(mesh->GetMesh(), nullptr);
    // These are the damaged bytes again, now also cut in half. The log is not cleared in between,
    // so the count goes from 1 to 2.
    mesh->SetMeshData(bytes.data(), bytes.size() / 2);
    mesh->CreateRuntimeMesh();
    EXPECT_EQ(mesh->GetMesh(), nullptr);
    EXPECT_EQ(CountLogged("Creating NavMesh failed"), 2);
}

// Damaged tile sets from bundles and downloads: each loads or fails cleanly, and what loads answers queries.
TEST_F(NavMeshAssetTest, DamagedTileSetsLoadOrFailCleanly)
{
    // Raised detail and an off-mesh link are added so that the damage can also land in their data.
    NavMeshGridTile tile = SmallTile(3, 3);
    tile.raisedDetail = true;
    NavMeshGridLink link;
    link.start[0] = 0.5f; link.start[1] = 0.0f; link.start[2] = 0.5f;
    link.end[0] = 2.5f; link.end[1] = 0.0f; link.end[2] = 2.5f;
    tile.offMesh.push_back(link);
    const std::vector<unsigned char> good = GridTileSet(tile, 1.0f);
    NavMesh* mesh = MakeNavMesh(good);
    ASSERT_NE(mesh->GetMesh(), nullptr);

    // The fixed seed gives the same sequence of random numbers on every run, so a failing round
    // can be repeated.
    std::mt19937 random(70);
    int built = 0;
    for (int round = 0; round < 10000; round++)
    {
        // Each round starts from the good bytes again, so damage does not pile up. Every third
        // round cuts the data to between 0 and size - 1 bytes; the others flip bits and keep the
        // length.
        std::vector<unsigned char> bytes = good;
        if (round % 3 == 0)
            bytes.resize(random() % bytes.size());
        else
        {
            // One to four flips. The same bit can be drawn twice and so be restored, which means a
            // round may end with undamaged data.
            const int flips = 1 + (int)(random() % 4);
            for (int f = 0; f < flips; f++)
                bytes[random() % bytes.size()] ^= (unsigned char)(1u << (random() % 8));
        }
        mesh->SetMeshData(bytes.data(), bytes.size());
        mesh->CreateRuntimeMesh();
        // Mesh and query come as a pair: when a rebuild fails, the mesh of the round before must
        // be gone too.
        if (mesh->GetQuery() == nullptr)
        {
            EXPECT_EQ(mesh->GetMesh(), nullptr);
            continue;
        }
        built++;
        // The costly part runs for rounds 1, 17, 33 and so on, at most 625 of the 10000, and only
        // where the data loaded.
        if (round % 16 != 1)
            continue;
        QueryFilter filter;
        NavMeshHit hit;
        NavMeshPath path;
        // The start lies on whole metres from 0 to 3, so on cell corners and the outer border of
        // the 3 x 3 tile as well, while the target is the middle of a cell. Results are mostly
        // ignored here; the calls only have to return.
        const Vector3f a((float)(random() % 4), 0.0f, (float)(random() % 4)), b(2.5f, 0.0f, 0.5f);
        mesh->SamplePosition(a, hit, 2.0f, filter);
        mesh->Raycast(a, b, hit, filter);
        mesh->FindClosestEdge(a, hit, filter);
        if (mesh->CalculatePathPolygons(a, b, filter, path) > 0)
        {
            // A path of n polygons needs at most n + 2 corners, so the array holds the longest
            // possible path.
            Vector3f corners[NavMeshPath::kMaxPolygons + 2];
            EXPECT_LE(mesh->CalculatePathCorners(corners, path.polygonCount + 2, path), path.polygonCount + 2);
        }
        // An agent on whatever loaded: its calls and a few frames must hold up.
        LoadLevel(mesh);
        // MakeObject adds the object to m_Made, so these agents stay alive until TearDown.
        NavMeshAgent* agent = AgentOf(MakeObject(a));
        agent->SetDestination(b);
        for (int frame = 0; frame < 3; frame++)
            GetNavigationRuntime()->UpdateWithDeltaTime(1.0f / 30.0f);
        agent->SamplePathPosition(0xFFFFFFFFu, 1.0f, hit);
        agent->Raycast(b, hit);
        agent->DistanceToEdge(hit);
        agent->CalculatePolygonPath(b, path);
        agent->CopyPath(path);
        agent->SetPath(path);
        agent->GetRemainingDistance();
        agent->GetCurrentOffMeshLinkData();
        agent->Move(Vector3f(0.1f, 0.0f, 0.1f));
        // Takes the mesh out of the level before the next round rebuilds it.
        LoadLevel(nullptr);
    }
    // Guards against a run in which every round failed to load and the queries were never reached.
    EXPECT_GT(built, 0);
    ClearLog();
}

TEST_F(NavMeshAssetTest, PathOnOnePolygonIsCompleteWithSourceAndTargetCorners)
{
    // One cell of 4 m makes a single polygon that contains both points. The path is therefore one
    // polygon long, and its corners are just the source and the target.
    NavMesh* mesh = MakeNavMesh(GridTileSet(SmallTile(1, 1), 4.0f));
    QueryFilter filter;
    NavMeshPath path;
    EXPECT_EQ(path.status, NavMeshPath::kStatusInvalid);
    ASSERT_EQ(mesh->CalculatePathPolygons(Vector3f(0.5f, 0.0f, 0.5f), Vector3f(3.5f, 0.0f, 3.0f), filter, path), 1);
    EXPECT_EQ(path.status, NavMeshPath::kStatusComplete);
    // The path carries the change counter of the mesh it was computed on.
    EXPECT_EQ(path.stamp, mesh->GetMesh()->GetChangeCounter());
    Vector3f corners[3];
    ASSERT_EQ(mesh->CalculatePathCorners(corners, 3, path), 2);
    EXPECT_TRUE(CompareApproximately(corners[0], Vector3f(0.5f, 0.0f, 0.5f), 1e-4f));
    EXPECT_TRUE(CompareApproximately(corners[1], Vector3f(3.5f, 0.0f, 3.0f), 1e-4f));
}

TEST_F(NavMeshAssetTest, UnreachableTargetGivesPartialPathAndMissingSourceLeavesPathAlone)
{
    NavMeshGridTile tile = SmallTile(5, 1);
    // The middle of five cells is missing. From cell 0 the path gets as far as cell 1, hence two
    // polygons and a partial status.
    tile.holes = { false, false, true, false, false };
    NavMesh* mesh = MakeNavMesh(GridTileSet(tile));
    QueryFilter filter;
    NavMeshPath path;
    EXPECT_EQ(mesh->CalculatePathPolygons(Vector3f(0.5f, 0.0f, 0.5f), Vector3f(4.5f, 0.0f, 0.5f), filter, path), 2);
    EXPECT_EQ(path.status, NavMeshPath::kStatusPartial);

    NavMeshPath untouched;
    // 77 is a marker. The source below lies 30 m above the mesh, where no polygon is found, and
    // the call must return 0 without writing to the path.
    untouched.stamp = 77;
    EXPECT_EQ(mesh->CalculatePathPolygons(Vector3f(0.5f, 30.0f, 0.5f), Vector3f(4.5f, 0.0f, 0.5f), filter, untouched), 0);
    EXPECT_EQ(untouched.stamp, 77u);
    EXPECT_EQ(untouched.status, NavMeshPath::kStatusInvalid);
}

TEST_F(NavMeshAssetTest, PathsUseTheProjectLayerCostsNotTheFilters)
{
    // Two rows: the lower row's middle cells are layer 3, expensive once the project says so.
    NavMeshGridTile tile = SmallTile(5, 2);
    // Cells are listed row by row, so entries 1 to 3 are the middle of the lower row. Straight
    // through takes 5 polygons; the way around takes 1 + 5 + 1 = 7.
    tile.areas = { 0, 3, 3, 3, 0, 0, 0, 0, 0, 0 };
    NavMesh* mesh = MakeNavMesh(GridTileSet(tile));
    QueryFilter filter;
    // The filter alone makes layer 3 expensive here, yet the path still goes straight through.
    filter.SetAreaCost(3, 100.0f);
    NavMeshPath path;
    ASSERT_GT(mesh->CalculatePathPolygons(Vector3f(0.5f, 0.0f, 0.5f), Vector3f(4.5f, 0.0f, 0.5f), filter, path), 0);
    EXPECT_EQ(path.polygonCount, 5);
    m_Layers->SetLayerCost(3, 100.0f);
    // The filter now says cheap while the project says 100, so only the project cost can explain
    // the detour.
    filter.SetAreaCost(3, 1.0f);
    ASSERT_GT(mesh->CalculatePathPolygons(Vector3f(0.5f, 0.0f, 0.5f), Vector3f(4.5f, 0.0f, 0.5f), filter, path), 0);
    EXPECT_EQ(path.polygonCount, 7);
}

TEST_F(NavMeshAssetTest, QueriesWithoutAQueryGiveNoResult)
{
    NavMesh* mesh = MakeNavMesh({});
    QueryFilter filter;
    NavMeshHit hit = {};
    // 5 is a marker: without a query, none of the three calls may touch the hit.
    hit.distance = 5.0f;
    EXPECT_FALSE(mesh->Raycast(Vector3f(0, 0, 0), Vector3f(1, 0, 0), hit, filter));
    EXPECT_FALSE(mesh->SamplePosition(Vector3f(0, 0, 0), hit, 1.0f, filter));
    EXPECT_FALSE(mesh->FindClosestEdge(Vector3f(0, 0, 0), hit, filter));
    EXPECT_FLOAT_EQ(hit.distance, 5.0f);
}

TEST_F(NavMeshAssetTest, SampleRaycastAndEdgeOnAStrip)
{
    NavMesh* mesh = MakeNavMesh(GridTileSet(SmallTile(4, 1)));
    QueryFilter filter;
    NavMeshHit hit;
    ASSERT_TRUE(mesh->SamplePosition(Vector3f(1.5f, 0.3f, 0.5f), hit, 1.0f, filter));
    EXPECT_TRUE(CompareApproximately(hit.position, Vector3f(1.5f, 0.0f, 0.5f), 1e-4f));
    // The point floats 0.3 m above the surface, and the distance includes that height.
    EXPECT_NEAR(hit.distance, 0.3f, 1e-4f);
    EXPECT_EQ(hit.mask, 1u);
    EXPECT_EQ(hit.hit, 1);
    // 3 m up is beyond the 1 m radius. Unlike a mesh without a query, a failed search does
    // overwrite the hit, setting position and distance to infinity.
    EXPECT_FALSE(mesh->SamplePosition(Vector3f(1.5f, 3.0f, 0.5f), hit, 1.0f, filter));
    EXPECT_EQ(hit.distance, HUGE_VALF);
    EXPECT_EQ(hit.position.x, HUGE_VALF);
    EXPECT_EQ(hit.hit, 0);

    // Along the strip nothing is hit; across it the border stops the ray.
    EXPECT_FALSE(mesh->Raycast(Vector3f(0.5f, 0.0f, 0.5f), Vector3f(3.5f, 0.0f, 0.5f), hit, filter));
    EXPECT_EQ(hit.hit, 0);
    // A ray that meets no border reports its full length, 3.5 - 0.5 = 3.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    ASSERT_TRUE(mesh->Raycast(Vector3f(0.5f, 0.0f, 0.5f), Vector3f(0.5f, 0.0f, 3.5f), hit, filter));
    EXPECT_EQ(hit.hit, 1);
    // The strip is 1 m deep, so the ray from z 0.5 towards 3.5 stops at z 1 after 0.5 m. The
    // normal points back into the strip.
    EXPECT_NEAR(hit.position.z, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    ASSERT_TRUE(mesh->FindClosestEdge(Vector3f(1.5f, 0.0f, 0.3f), hit, filter));
    // From z 0.3 the border at z 0 is 0.3 m away and the one at z 1 is 0.7 m away, so the nearer
    // one wins. Its normal points inwards too.
    EXPECT_NEAR(hit.position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 0.3f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-4f);
    EXPECT_EQ(hit.mask, 0u);
}

TEST_F(NavMeshAssetTest, HeightQueryTakesTheDetailSurfaceAndLinkInterpolation)
{
    NavMeshGridTile tile = SmallTile(2, 2);
    tile.raisedDetail = true;
    tile.tileFlags = kTileHeightMesh;
    NavMeshGridLink link;
    link.start[0] = 0.5f; link.start[1] = 0.0f; link.start[2] = 0.5f;
    link.end[0] = 1.5f; link.end[1] = 2.0f; link.end[2] = 1.5f;
    tile.offMesh.push_back(link);
    NavMesh* mesh = MakeNavMesh(GridTileSet(tile));
    ASSERT_NE(mesh->GetQuery(), nullptr);
    HeightMeshQuery heights;
    // The last argument is how far a point is raised before surfaces are looked up below it, here
    // 0.525 m.
    heights.Init(mesh->GetQuery(), &mesh->GetHeightmaps(), 1.05f * 0.5f);

    QueryFilter filter;
    PolyRef ref = 0;
    float nearest[3];
    const float point[3] = { 0.5f, 0.9f, 0.5f };
    const float extents[3] = { 0.5f, 2.0f, 0.5f };
    // The reference starts at 0, so the check below fails if no polygon was found.
    mesh->GetQuery()->FindNearestPoly(point, extents, &filter, &ref, nearest);
    ASSERT_NE(ref, 0u);
    float h = 0.0f;
    EXPECT_EQ(heights.GetHeight(ref, point, &h), kNavSuccess);
    // Raised to 1.425, the point is above the raised surface at 1 and takes its height.
    EXPECT_NEAR(h, 1.0f, 1e-4f);
    const float low[3] = { 0.5f, -0.2f, 0.5f };
    EXPECT_EQ(heights.GetHeight(ref, low, &h), kNavSuccess);
    // Raised from -0.2 the point only reaches 0.325, which is below the raised surface, so the one
    // at 0 answers.
    EXPECT_NEAR(h, 0.0f, 1e-4f);

    // Outside every detail triangle and without terrains: failure with the point's own height.
    const float outside[3] = { 3.5f, 0.25f, 3.5f };
    EXPECT_TRUE(NavStatusFailed(heights.GetHeight(ref, outside, &h)));
    // The height is written even on failure, so a caller that ignores the status still gets the
    // point's own height.
    EXPECT_FLOAT_EQ(h, 0.25f);

    // The base reference has polygon index 0, so OR puts in the index of the link's polygon.
    const PolyRef linkRef = mesh->GetMesh()->GetPolyRefBase(mesh->GetMesh()->GetTile(0)) | (PolyRef)NavMeshGridLinkPoly(tile, 0);
    // The link climbs from 0 to 2, so its middle is at height 1. Taking 0.525 off places the
    // raised point exactly at that height.
    const float middle[3] = { 1.0f, 1.0f - 0.525f, 1.0f };
    EXPECT_EQ(heights.GetHeight(linkRef, middle, &h), kNavSuccess);
    EXPECT_NEAR(h, 1.0f, 1e-3f);
}

namespace
{
struct FakeTerrain
{
    int width, height;
    Vector3f scale;
    float level;
};
// The hooks are plain functions and receive only the terrain object, so their data has to be
// static. Entry i here belongs to the ID at entry i below.
FakeTerrain s_FakeTerrains[2];
int s_FakeTerrainIDs[2];

// Any object that is not the first counts as the second, so the fakes serve exactly two terrains.
int FakeIndex(Object* terrainData)
{
    return terrainData->GetInstanceID() == s_FakeTerrainIDs[0] ? 0 : 1;
}

bool FakeShape(Object* terrainData, int* width, int* height, Vector3f* scale)
{
    const int index = FakeIndex(terrainData);
    *width = s_FakeTerrains[index].width;
    *height = s_FakeTerrains[index].height;
    *scale = s_FakeTerrains[index].scale;
    return true;
}

float FakeHeight(Object* terrainData, float, float)
{
    return s_FakeTerrains[FakeIndex(terrainData)].level;
}
} // namespace

TEST_F(NavMeshAssetTest, TerrainsAnswerThroughTheHooksAndDegenerateOnesAreSkipped)
{
    NavMesh* mesh = MakeNavMesh(GridTileSet(SmallTile(2, 2)));
    // The two empty meshes only lend their instance IDs, so that the terrain references resolve to
    // real objects.
    NavMesh* first = MakeNavMesh({});
    NavMesh* second = MakeNavMesh({});
    HeightmapData a, b;
    a.terrainData = PPtr<Object>(first->GetInstanceID());
    b.terrainData = PPtr<Object>(second->GetInstanceID());
    std::vector<HeightmapData> maps = { a, b };
    s_FakeTerrainIDs[0] = first->GetInstanceID();
    s_FakeTerrainIDs[1] = second->GetInstanceID();
    const int ia = 0, ib = 1;
    // The hooks are set globally and not per query, so they stay in force until the reset at the
    // end of the test.
    SetNavMeshTerrainHooks(NavMeshTerrainHooks{ &FakeShape, &FakeHeight });
    HeightMeshQuery heights;
    heights.Init(mesh->GetQuery(), &maps, 0.5f);

    const float point[3] = { 1.0f, 5.0f, 1.0f };
    float h = 0.0f;
    // Two stacked terrains: the higher one below the raised point wins over the lower one.
    s_FakeTerrains[ia] = { 9, 9, Vector3f(1, 1, 1), 3.0f };
    s_FakeTerrains[ib] = { 9, 9, Vector3f(1, 1, 1), 4.0f };
    // Reference 0 names no polygon, so the answer has to come from the terrains. The point is
    // raised to 5.5; both 3 and 4 lie below that, and 4 is higher.
    EXPECT_EQ(heights.GetHeight(0, point, &h), kNavSuccess);
    EXPECT_FLOAT_EQ(h, 4.0f);
    // At 6 the second terrain is above the raised point at 5.5 and drops out, which leaves the
    // first at 3.
    s_FakeTerrains[ib].level = 6.0f;
    EXPECT_EQ(heights.GetHeight(0, point, &h), kNavSuccess);
    EXPECT_FLOAT_EQ(h, 3.0f);

    // A heightmap of one sample or with a zero scale has no extent and is skipped.
    const FakeTerrain degenerate[] = { { 1, 9, Vector3f(1, 1, 1), 3.0f }, { 9, 1, Vector3f(1, 1, 1), 3.0f },
                                       { 9, 9, Vector3f(0, 1, 1), 3.0f }, { 9, 9, Vector3f(1, 1, 0), 3.0f } };
    // The second terrain is still at 6 and cannot answer. Once the degenerate first one is skipped
    // nothing remains, so the query fails and returns the point's own height of 5.
    for (const FakeTerrain& terrain : degenerate)
    {
        s_FakeTerrains[ia] = terrain;
        EXPECT_TRUE(NavStatusFailed(heights.GetHeight(0, point, &h)));
        EXPECT_FLOAT_EQ(h, 5.0f);
    }
    // Empty hooks hold null pointers, so later tests do not reach the fakes and their stale IDs.
    SetNavMeshTerrainHooks(NavMeshTerrainHooks{});
}
