/*
 * Tests the tiled mesh from the bit layout of its references up to adding tiles, linking them,
 * changing off-mesh connections and refusing damaged blobs. Most cases describe a tile, let the
 * test builder turn it into a blob, add it to a new mesh and read the resulting links back by
 * polygon reference. Links are made while tiles are added, so cases with two tiles often run in
 * both orders. The later cases begin with a good blob, damage it at known offsets or at random,
 * and expect either a refusal or a tile that queries can walk.
 */
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Tests/Runtime/NavMesh/Recast/NavMeshTestBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>

namespace
{
// Returns the first match by value, so callers can pass a temporary list and keep the result after
// that list is gone.
std::optional<NavMeshLink> FindLink(const std::vector<NavMeshLink>& links, PolyRef target)
{
    for (const NavMeshLink& link : links)
    {
        if (link.ref == target)
            return link;
    }
    return std::nullopt;
}

TEST(TiledNavMesh, BitWidthsComeFromTheParameters)
{
    // Tile and polygon widths are the base-2 logarithms of the limits, and the salt takes the rest
    // of 32 bits: 1024 and 4096 use 10 + 12, leaving 10. With limits of 1 and 1 all 32 bits are
    // left, but the salt stops at 31. Limits of 4096 and 65536 leave only 4, which is refused,
    // though the widths can still be read. Capacity is separate from the tile limit, as 3 against
    // 1024 shows.
    const struct { int maxTiles, maxPolys, capacity; NavStatus status; unsigned int salt, tile, poly; } cases[] = {
        { 1024, 4096, 3, kNavSuccess, 10, 10, 12 },
        { 64, 256, 64, kNavSuccess, 18, 6, 8 },
        { 1, 1, 1, kNavSuccess, 31, 0, 0 },
        { 4096, 65536, 4, kNavFailure | kNavInvalidParam, 4, 12, 16 },
    };
    for (const auto& c : cases)
    {
        TestMesh m(TestParams(4.0f, c.maxTiles, c.maxPolys), c.capacity);
        EXPECT_EQ(c.status, m.initStatus) << c.maxTiles;
        EXPECT_EQ(c.salt, m.mesh->GetSaltBits()) << c.maxTiles;
        EXPECT_EQ(c.tile, m.mesh->GetTileBits()) << c.maxTiles;
        EXPECT_EQ(c.poly, m.mesh->GetPolyBits()) << c.maxTiles;
    }
}

TEST(TiledNavMesh, InitRefusesBadTileSizes)
{
    // NaN needs its own entry because every ordered comparison with it is false, so a check such
    // as size <= 0 lets it through. Infinity passes that check too.
    const float sizes[] = { 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() };
    for (float size : sizes)
    {
        TestMesh m(TestParams(size), 4);
        EXPECT_EQ(kNavFailure | kNavInvalidParam, m.initStatus) << size;
    }
    TestMesh negative(TestParams(), -1);
    EXPECT_EQ(kNavFailure | kNavInvalidParam, negative.initStatus);
}

TEST(TiledNavMesh, PolyRefRoundTrip)
{
    TestMesh m(TestParams(4.0f, 1024, 4096), 8);
    // All three values fit their fields: 0x2a5 (677) and 1000 are below 1024, and 4000 is below
    // 4096. The polygon fills the low 12 bits, the tile the next 10, and the salt starts at bit
    // 22.
    const PolyRef ref = m.mesh->EncodePolyId(0x2a5, 1000, 4000);
    unsigned int salt, tile, poly;
    m.mesh->DecodePolyId(ref, salt, tile, poly);
    EXPECT_EQ(0x2a5u, salt);
    EXPECT_EQ(1000u, tile);
    EXPECT_EQ(4000u, poly);
    EXPECT_EQ((0x2a5u << 22) | (1000u << 12) | 4000u, ref);
}

TEST(TiledNavMesh, InternalLinksReadInAscendingEdgeOrder)
{
    TestMesh m;
    TestTileDesc d;
    PolyRef tileRef = 0;
    ASSERT_EQ(kNavSuccess, m.Add(d, &tileRef));
    EXPECT_EQ(m.mesh->GetTileRef(m.mesh->GetTileAt(0, 0, 0)), tileRef);

    // Cell 0,0 has two inner neighbours, across edges 1 and 2. The order of the list matters here:
    // lower edges must come first.
    const std::vector<NavMeshLink> links = TestPolyLinks(m.mesh, m.Cell(d, 0, 0));
    ASSERT_EQ(2u, links.size());
    EXPECT_EQ(1, links[0].edge);
    EXPECT_EQ(m.Cell(d, 0, 1), links[0].ref);
    EXPECT_EQ(2, links[1].edge);
    EXPECT_EQ(m.Cell(d, 1, 0), links[1].ref);
    for (const NavMeshLink& link : links)
    {
        // Side 0xff marks a link that stays within its tile. Such a link has no partial range, so
        // both bounds are 0.
        EXPECT_EQ(0xff, link.side);
        EXPECT_EQ(0, link.bmin);
        EXPECT_EQ(0, link.bmax);
    }
}

TEST(TiledNavMesh, NeighbouringTilesConnectWhicheverComesFirst)
{
    // Only the second add can join the pair, so that add must write links in both tiles, whichever
    // tile it brings.
    for (int order = 0; order < 2; ++order)
    {
        TestMesh m;
        TestTileDesc a, b;
        b.x = 1;
        ASSERT_EQ(kNavSuccess, m.Add(order ? b : a));
        ASSERT_EQ(kNavSuccess, m.Add(order ? a : b));

        for (int k = 0; k < 2; ++k)
        {
            const std::optional<NavMeshLink> ab = FindLink(TestPolyLinks(m.mesh, m.Cell(a, 1, k)), m.Cell(b, 0, k));
            ASSERT_TRUE(ab.has_value());
            // Edge 2 of the left cell meets edge 0 of the right one. Sides run from 0 to 7 around
            // the tile, so the way back from side 0 is side 4. The range 0 to 255 means the whole
            // edge is shared.
            EXPECT_EQ(2, ab->edge);
            EXPECT_EQ(0, ab->side);
            EXPECT_EQ(0, ab->bmin);
            EXPECT_EQ(255, ab->bmax);
            const std::optional<NavMeshLink> ba = FindLink(TestPolyLinks(m.mesh, m.Cell(b, 0, k)), m.Cell(a, 1, k));
            ASSERT_TRUE(ba.has_value());
            EXPECT_EQ(0, ba->edge);
            EXPECT_EQ(4, ba->side);
            // Never across a row.
            EXPECT_FALSE(FindLink(TestPolyLinks(m.mesh, m.Cell(a, 1, k)), m.Cell(b, 0, 1 - k)));
        }
    }
}

TEST(TiledNavMesh, PortalRangesCoverTheSharedPartOfTheEdge)
{
    TestMesh m;
    TestTileDesc a, b;
    b.x = 1;
    // The second tile is a single cell, so its one border edge faces both cells of the first tile.
    b.cellsX = b.cellsZ = 1;
    ASSERT_EQ(kNavSuccess, m.Add(a));
    ASSERT_EQ(kNavSuccess, m.Add(b));

    const std::vector<NavMeshLink> links = TestPolyLinks(m.mesh, m.Cell(b, 0, 0));
    const std::optional<NavMeshLink> lower = FindLink(links, m.Cell(a, 1, 0));
    const std::optional<NavMeshLink> upper = FindLink(links, m.Cell(a, 1, 1));
    ASSERT_TRUE(lower.has_value());
    ASSERT_TRUE(upper.has_value());
    // Each neighbour covers half the edge. Half of 255 is 127.5, which is stored as 127, so the
    // two ranges meet at that value.
    EXPECT_EQ(0, lower->bmin);
    EXPECT_EQ(127, lower->bmax);
    EXPECT_EQ(127, upper->bmin);
    EXPECT_EQ(255, upper->bmax);
}

TEST(TiledNavMesh, TilesAtDifferentHeightsDoNotConnect)
{
    TestMesh m;
    TestTileDesc a, b;
    b.x = 1;
    // The tiles touch in plan, but their borders are 1.5 apart in height, which must be too much
    // for a link.
    b.height = 1.5f;
    ASSERT_EQ(kNavSuccess, m.Add(a));
    ASSERT_EQ(kNavSuccess, m.Add(b));
    EXPECT_FALSE(FindLink(TestPolyLinks(m.mesh, m.Cell(a, 1, 0)), m.Cell(b, 0, 0)));
}

TEST(TiledNavMesh, DuplicatePositionIsRefusedAndTheFirstTileStays)
{
    TestMesh m;
    TestTileDesc a, b, again;
    b.x = 1;
    ASSERT_EQ(kNavSuccess, m.Add(a));
    ASSERT_EQ(kNavSuccess, m.Add(b));
    const PolyRef first = m.Cell(a, 1, 0);
    // A taken position gives the bare failure code with no detail bit. The refusal must also leave
    // the first tile's reference and its links to the neighbour as they were.
    EXPECT_EQ(kNavFailure, m.Add(again));
    EXPECT_EQ(first, m.Cell(a, 1, 0));
    EXPECT_TRUE(FindLink(TestPolyLinks(m.mesh, first), m.Cell(b, 0, 0)));

    // The layer is part of a tile's position, so a second tile may share the same x and y on
    // another layer.
    TestTileDesc layer;
    layer.layer = 1;
    layer.height = 5.0f;
    EXPECT_EQ(kNavSuccess, m.Add(layer));
    const NavMeshTile* tiles[4];
    EXPECT_EQ(2, m.mesh->GetTilesAt(0, 0, tiles, 4));
    // The result is the number of tiles written, not the number present: with room for one it is
    // 1, although two exist.
    EXPECT_EQ(1, m.mesh->GetTilesAt(0, 0, tiles, 1));
}

TEST(TiledNavMesh, WrongMagicAndVersionHaveTheirCodes)
{
    TestMesh m;
    std::vector<unsigned char> blob = BuildTestTile(m.params, TestTileDesc());
    std::vector<unsigned char> badMagic = blob;
    // The magic is at the start of the blob and the version at byte 4. Each has its own code, so a
    // caller can tell foreign data from data of another version.
    badMagic[0] ^= 1;
    EXPECT_EQ(kNavFailure | kNavWrongMagic, AddTestTile(m.mesh, badMagic));
    std::vector<unsigned char> badVersion = blob;
    const int seven = 7;
    std::memcpy(&badVersion[4], &seven, 4);
    EXPECT_EQ(kNavFailure | kNavWrongVersion, AddTestTile(m.mesh, badVersion));
    EXPECT_EQ(nullptr, m.mesh->GetTileAt(0, 0, 0));
}

TEST(TiledNavMesh, UninitialisedMeshHasNoSlots)
{
    // This mesh is created but never initialised, so lookups must cope with having no slots at
    // all.
    TiledNavMesh* mesh = CreateTiledNavMesh();
    EXPECT_EQ(1u, mesh->GetChangeCounter());
    EXPECT_EQ(nullptr, mesh->GetTile(0));
    EXPECT_EQ(nullptr, mesh->GetTileAt(0, 0, 0));
    // Starting from 1 shows that the 0 expected below was really written.
    int tx = 1, ty = 1;
    const float pos[3] = { 5, 0, 5 };
    mesh->CalcTileLoc(pos, &tx, &ty);
    EXPECT_EQ(0, tx);
    EXPECT_EQ(kNavFailure | kNavOutOfMemory, AddTestTile(mesh, BuildTestTile(TestParams(), TestTileDesc())));
    DestroyTiledNavMesh(mesh);
}

TEST(TiledNavMesh, CheckedLookupRefusesStaleReferences)
{
    TestMesh m(TestParams(), 4);
    TestTileDesc d;
    ASSERT_EQ(kNavSuccess, m.Add(d));
    const PolyRef good = m.Cell(d, 1, 1);
    const NavMeshTile* tile;
    const NavMeshPoly* poly;
    EXPECT_EQ(kNavSuccess, m.mesh->GetTileAndPolyByRef(good, &tile, &poly));
    EXPECT_EQ(m.mesh->GetTile(0), tile);

    unsigned int salt, it, ip;
    m.mesh->DecodePolyId(good, salt, it, ip);
    // The entries in turn: the null reference, which gets the bare failure code; a salt that no
    // longer matches; slot 4 in a mesh of four; slot 1, which exists but is empty; and polygon 4
    // in a tile whose polygons are 0 to 3.
    const struct { PolyRef ref; NavStatus status; } cases[] = {
        { 0, kNavFailure },
        { m.mesh->EncodePolyId(salt + 1, it, ip), kNavFailure | kNavInvalidParam },
        { m.mesh->EncodePolyId(salt, 4, ip), kNavFailure | kNavInvalidParam },
        { m.mesh->EncodePolyId(salt, 1, ip), kNavFailure | kNavInvalidParam },
        { m.mesh->EncodePolyId(salt, it, 4), kNavFailure | kNavInvalidParam },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.status, m.mesh->GetTileAndPolyByRef(c.ref, &tile, &poly)) << std::hex << c.ref;
        EXPECT_FALSE(m.mesh->IsValidPolyRef(c.ref));
    }
}

TEST(TiledNavMesh, WantedReferenceChoosesSlotAndSalt)
{
    const NavMeshParams params = TestParams();
    TestMesh m(params, 4);
    TestTileDesc a, b, c, d;
    b.x = 1;
    c.x = 2;
    d.x = 3;
    PolyRef got = 0;
    // A wanted reference fixes both the salt and the slot. Passing 0 instead leaves the choice to
    // the mesh.
    const PolyRef wanted = TestTileRef(params, 7, 2);
    ASSERT_EQ(kNavSuccess, AddTestTile(m.mesh, BuildTestTile(params, a), wanted, &got));
    EXPECT_EQ(wanted, got);
    EXPECT_EQ(7u, m.mesh->GetTile(2)->salt);
    // Slot 2 is occupied by now and slot 9 is past the capacity of 4. Both count as having no
    // room, and neither attempt may use up a free slot.
    EXPECT_EQ(kNavFailure | kNavOutOfMemory, AddTestTile(m.mesh, BuildTestTile(params, b), TestTileRef(params, 3, 2)));
    EXPECT_EQ(kNavFailure | kNavOutOfMemory, AddTestTile(m.mesh, BuildTestTile(params, b), TestTileRef(params, 1, 9)));

    // The free chain still runs 0, 1, 3.
    ASSERT_EQ(kNavSuccess, AddTestTile(m.mesh, BuildTestTile(params, b), 0, &got));
    EXPECT_EQ(TestTileRef(params, 1, 0), got);
    ASSERT_EQ(kNavSuccess, AddTestTile(m.mesh, BuildTestTile(params, c), 0, &got));
    EXPECT_EQ(TestTileRef(params, 1, 1), got);
    ASSERT_EQ(kNavSuccess, AddTestTile(m.mesh, BuildTestTile(params, d), 0, &got));
    EXPECT_EQ(TestTileRef(params, 1, 3), got);
    // Slots 0 to 3 are all taken, so a fifth tile has nowhere to go even though its position is
    // free.
    TestTileDesc e;
    e.x = 4;
    EXPECT_EQ(kNavFailure | kNavOutOfMemory, AddTestTile(m.mesh, BuildTestTile(params, e)));
}

TEST(TiledNavMesh, TileLocationAndNeighbours)
{
    TestMesh m;
    TestTileDesc center, east, northWest;
    center.x = 0;
    east.x = 1;
    northWest.x = -1;
    northWest.y = 1;
    ASSERT_EQ(kNavSuccess, m.Add(center));
    ASSERT_EQ(kNavSuccess, m.Add(east));
    ASSERT_EQ(kNavSuccess, m.Add(northWest));

    int tx, ty;
    // Negative coordinates must round down: -0.5 belongs to tile -1, while a plain cast to int
    // would cut it to 0.
    const float p[3] = { -0.5f, 0, 4.5f };
    m.mesh->CalcTileLoc(p, &tx, &ty);
    EXPECT_EQ(-1, tx);
    EXPECT_EQ(1, ty);
    // Converting a float outside the range of int is undefined in C++, so far positions have to be
    // limited first, here to 2^30 either way.
    const float huge[3] = { 1e30f, 0, -1e30f };
    m.mesh->CalcTileLoc(huge, &tx, &ty);
    EXPECT_EQ(1 << 30, tx);
    EXPECT_EQ(-(1 << 30), ty);

    const NavMeshTile* tiles[4];
    // Direction 0 is one step up in x, 3 is one step down in x and up in y, and 4 is straight down
    // in x, where no tile was added.
    ASSERT_EQ(1, m.mesh->GetNeighbourTilesAt(0, 0, 0, tiles, 4));
    EXPECT_EQ(m.mesh->GetTileAt(1, 0, 0), tiles[0]);
    ASSERT_EQ(1, m.mesh->GetNeighbourTilesAt(0, 0, 3, tiles, 4));
    EXPECT_EQ(m.mesh->GetTileAt(-1, 1, 0), tiles[0]);
    EXPECT_EQ(0, m.mesh->GetNeighbourTilesAt(0, 0, 4, tiles, 4));
    // One step further from 0x7fffffff would overflow a signed int, so the lookup must report no
    // neighbours without forming that coordinate.
    EXPECT_EQ(0, m.mesh->GetNeighbourTilesAt(0x7fffffff, 0, 0, tiles, 4));
}

TEST(TiledNavMesh, OffMeshConnectionInsideATileSnapsAndLinks)
{
    for (int bidir = 0; bidir < 2; ++bidir)
    {
        TestMesh m;
        TestTileDesc d;
        TestOffMeshLink link;
        // Both ends start 0.3 above the ground, so the zero heights checked below prove that each
        // was moved onto its polygon.
        navVset(link.start, 0.5f, 0.3f, 0.5f);
        navVset(link.end, 3.5f, 0.3f, 3.5f);
        link.bidirectional = bidir != 0;
        d.offMesh.push_back(link);
        ASSERT_EQ(kNavSuccess, m.Add(d));

        const PolyRef off = TestOffMeshRef(m.mesh, d, 0);
        const NavMeshTile* tile;
        const NavMeshPoly* poly;
        ASSERT_EQ(kNavSuccess, m.mesh->GetTileAndPolyByRef(off, &tile, &poly));
        EXPECT_FLOAT_EQ(0.0f, tile->verts[poly->verts[0] * 3 + 1]);
        EXPECT_FLOAT_EQ(0.0f, tile->verts[poly->verts[1] * 3 + 1]);

        const std::vector<NavMeshLink> links = TestPolyLinks(m.mesh, off);
        const std::optional<NavMeshLink> toStart = FindLink(links, m.Cell(d, 0, 0));
        const std::optional<NavMeshLink> toEnd = FindLink(links, m.Cell(d, 1, 1));
        ASSERT_TRUE(toStart.has_value());
        ASSERT_TRUE(toEnd.has_value());
        // For a link leaving an off-mesh polygon, the edge number is the corner it belongs to: 0
        // for the start and 1 for the end.
        EXPECT_EQ(0, toStart->edge);
        EXPECT_EQ(1, toEnd->edge);

        const std::optional<NavMeshLink> back = FindLink(TestPolyLinks(m.mesh, m.Cell(d, 0, 0)), off);
        ASSERT_TRUE(back.has_value());
        // A ground polygon reaches the connection from its interior, not through one of its edges,
        // so the edge is 0xff.
        EXPECT_EQ(0xff, back->edge);
        // The start's polygon can always enter the connection, but the landing polygon gets a link
        // back only when the connection is bidirectional.
        EXPECT_EQ(bidir != 0, FindLink(TestPolyLinks(m.mesh, m.Cell(d, 1, 1)), off).has_value());

        float start[3], end[3];
        // The first argument is the polygon the path comes from, and it decides the direction.
        // Coming from cell 0,0 gives 0.5 to 3.5; coming from cell 1,1 gives the two swapped, even
        // for a one-way connection.
        ASSERT_EQ(kNavSuccess, m.mesh->GetOffMeshConnectionEndPoints(m.Cell(d, 0, 0), off, start, end));
        EXPECT_FLOAT_EQ(0.5f, start[0]);
        EXPECT_FLOAT_EQ(3.5f, end[0]);
        ASSERT_EQ(kNavSuccess, m.mesh->GetOffMeshConnectionEndPoints(m.Cell(d, 1, 1), off, start, end));
        EXPECT_FLOAT_EQ(3.5f, start[0]);
        EXPECT_FLOAT_EQ(0.5f, end[0]);
        // The second reference names a ground polygon, which has no end points to give.
        EXPECT_EQ(kNavFailure, m.mesh->GetOffMeshConnectionEndPoints(0, m.Cell(d, 0, 0), start, end));
    }
}

TEST(TiledNavMesh, OffMeshEndOutsideItsRadiusStaysUnlinked)
{
    TestMesh m;
    TestTileDesc d;
    TestOffMeshLink link;
    navVset(link.start, 1.0f, 0, 1.0f);
    // No polygon lies near x -3, so the end finds nothing to land on. The tile is still accepted,
    // with just the link at the start.
    navVset(link.end, -3.0f, 0, 1.0f);
    d.offMesh.push_back(link);
    ASSERT_EQ(kNavSuccess, m.Add(d));
    const std::vector<NavMeshLink> links = TestPolyLinks(m.mesh, TestOffMeshRef(m.mesh, d, 0));
    ASSERT_EQ(1u, links.size());
    EXPECT_EQ(0, links[0].edge);
}

TEST(TiledNavMesh, OffMeshConnectionLandsInTheNeighbourTile)
{
    for (int order = 0; order < 2; ++order)
    {
        TestMesh m;
        TestTileDesc a, b;
        b.x = 1;
        TestOffMeshLink link;
        navVset(link.start, 3.5f, 0, 1.0f);
        navVset(link.end, 5.0f, 0.2f, 1.0f);
        // Side 0 is the side that faces the tile at x 1, so the end is looked for there. The link
        // must appear whether that tile is already loaded or comes later.
        link.side = 0;
        a.offMesh.push_back(link);
        ASSERT_EQ(kNavSuccess, m.Add(order ? b : a));
        ASSERT_EQ(kNavSuccess, m.Add(order ? a : b));

        const PolyRef off = TestOffMeshRef(m.mesh, a, 0);
        const std::optional<NavMeshLink> land = FindLink(TestPolyLinks(m.mesh, off), m.Cell(b, 0, 0));
        ASSERT_TRUE(land.has_value()) << order;
        EXPECT_EQ(1, land->edge);
        EXPECT_EQ(0, land->side);
        const std::optional<NavMeshLink> back = FindLink(TestPolyLinks(m.mesh, m.Cell(b, 0, 0)), off);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(0xff, back->edge);
        EXPECT_EQ(4, back->side);

        float start[3], end[3];
        ASSERT_EQ(kNavSuccess, m.mesh->GetOffMeshConnectionEndPoints(m.Cell(a, 1, 0), off, start, end));
        EXPECT_FLOAT_EQ(5.0f, end[0]);
        // The end was built at height 0.2. It is stored in the first tile but takes its height
        // from the polygon in the second, in either loading order.
        EXPECT_FLOAT_EQ(0.0f, end[1]);
    }
}

TEST(TiledNavMesh, OffMeshStateOperations)
{
    TestMesh m;
    TestTileDesc d;
    TestOffMeshLink link;
    navVset(link.start, 0.5f, 0, 0.5f);
    navVset(link.end, 3.5f, 0, 3.5f);
    d.offMesh.push_back(link);
    ASSERT_EQ(kNavSuccess, m.Add(d));
    const PolyRef off = TestOffMeshRef(m.mesh, d, 0);
    const PolyRef ground = m.Cell(d, 0, 0);
    unsigned short flags = 0;

    // The counter starts at 1 and moves only when a change is accepted that affects paths. Setting
    // a state it already has fails and leaves the counter alone.
    EXPECT_EQ(1u, m.mesh->GetChangeCounter());
    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionActivated(off, false));
    EXPECT_EQ(kNavFailure, m.mesh->SetOffMeshConnectionActivated(off, false));
    EXPECT_EQ(2u, m.mesh->GetChangeCounter());
    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionActivated(off, true));
    EXPECT_EQ(3u, m.mesh->GetChangeCounter());

    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionOccupied(off, true));
    EXPECT_EQ(kNavSuccess, m.mesh->GetOffMeshConnectionStateFlags(off, &flags));
    EXPECT_EQ(kOffMeshActivated | kOffMeshOccupied, flags);
    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionOccupied(off, false));
    // Occupying and releasing the connection both succeeded, yet the counter stays at 3.
    EXPECT_EQ(3u, m.mesh->GetChangeCounter());

    unsigned int owner = 0;
    // Until an owner is set, reading it gives a separate code, so no particular number has to mean
    // "no owner".
    EXPECT_EQ(kNavFailure | kNavValueNotSet, m.mesh->GetOffMeshConnectionOwnerId(off, &owner));
    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionOwnerId(off, 1234));
    EXPECT_EQ(kNavSuccess, m.mesh->GetOffMeshConnectionOwnerId(off, &owner));
    EXPECT_EQ(1234u, owner);

    const OffMeshConnection* con = m.mesh->GetOffMeshConnectionByRef(off);
    ASSERT_NE(nullptr, con);
    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionCostOverride(off, 2.0f));
    EXPECT_EQ(kNavFailure, m.mesh->SetOffMeshConnectionCostOverride(off, 2.0f));
    m.mesh->GetOffMeshConnectionStateFlags(off, &flags);
    EXPECT_TRUE(flags & kOffMeshCostOverride);
    EXPECT_FLOAT_EQ(2.0f, con->costModifier);
    // A negative cost switches the override off, and -5 is stored as -1, so all negative inputs
    // end in the same state.
    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionCostOverride(off, -5.0f));
    m.mesh->GetOffMeshConnectionStateFlags(off, &flags);
    EXPECT_FALSE(flags & kOffMeshCostOverride);
    EXPECT_FLOAT_EQ(-1.0f, con->costModifier);
    EXPECT_EQ(kNavSuccess, m.mesh->SetOffMeshConnectionCostOverride(off, 2.0f));
    m.mesh->GetOffMeshConnectionStateFlags(off, &flags);
    EXPECT_TRUE(flags & kOffMeshCostOverride);
    // The count went from 3 to 6 through the three accepted cost changes; the repeated 2.0 and the
    // owner id added nothing.
    EXPECT_EQ(6u, m.mesh->GetChangeCounter());

    // Starting from 9 shows that the call wrote the 0.
    unsigned short kind = 9;
    EXPECT_EQ(kNavSuccess, m.mesh->GetOffMeshConnectionLinkKind(off, &kind));
    EXPECT_EQ(0, kind);

    // These calls accept only off-mesh polygons; a ground polygon or a null reference is refused.
    EXPECT_EQ(kNavFailure, m.mesh->SetOffMeshConnectionActivated(ground, false));
    EXPECT_EQ(kNavFailure, m.mesh->SetOffMeshConnectionOccupied(ground, true));
    EXPECT_EQ(kNavFailure, m.mesh->SetOffMeshConnectionOwnerId(0, 1));
    EXPECT_EQ(kNavFailure, m.mesh->SetOffMeshConnectionCostOverride(ground, 1.0f));
    EXPECT_EQ(kNavFailure, m.mesh->GetOffMeshConnectionStateFlags(ground, &flags));
}

TEST(TiledNavMesh, ExhaustedLinkRecordsLeaveConnectionsUnmade)
{
    TestMesh m;
    TestTileDesc d;
    // Four cells with two inner neighbours each would need 8 links. With 3 records the tile still
    // loads, and the remaining links are left out without an error.
    d.linkCapacity = 3;
    ASSERT_EQ(kNavSuccess, m.Add(d));
    size_t total = 0;
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 2; ++i)
            total += TestPolyLinks(m.mesh, m.Cell(d, i, k)).size();
    EXPECT_EQ(3u, total);

    d.x = 1;
    // With no records at all, the second tile can link neither its own cells nor the tile beside
    // it.
    d.linkCapacity = 0;
    ASSERT_EQ(kNavSuccess, m.Add(d));
    EXPECT_TRUE(TestPolyLinks(m.mesh, m.Cell(d, 0, 0)).empty());
}

// Byte offsets of the sections of a blob built by the test builder.
struct BlobLayout
{
    // The sections follow one another without gaps, so each offset is the previous one plus count
    // times record size. The sizes written here must match the blob format. Build this from an
    // undamaged blob, since its counts are taken as they stand.
    explicit BlobLayout(const std::vector<unsigned char>& blob)
    {
        std::memcpy(&header, blob.data(), sizeof(header));
        verts = sizeof(NavMeshTileHeader);
        polys = verts + 12 * header.vertCount;
        links = polys + 36 * header.polyCount;
        detailMeshes = links + 12 * header.maxLinkCount;
        detailVerts = detailMeshes + 12 * header.detailMeshCount;
        detailTris = detailVerts + 12 * header.detailVertCount;
        bvNodes = detailTris + 8 * header.detailTriCount;
        offMesh = bvNodes + 16 * header.bvNodeCount;
    }
    NavMeshTileHeader header;
    size_t verts, polys, links, detailMeshes, detailVerts, detailTris, bvNodes, offMesh;
};

// Writes exactly sizeof(T) bytes and does not check that they fit. Callers name T explicitly
// because a literal such as 11 would otherwise be taken as int and overwrite the next 16-bit field
// too.
template<class T>
void Poke(std::vector<unsigned char>& blob, size_t offset, T value)
{
    std::memcpy(&blob[offset], &value, sizeof(T));
}

TEST(TiledNavMesh, CorruptTilesAreRefusedBeforeAnythingReadsThem)
{
    const NavMeshParams params = TestParams();
    TestTileDesc d;
    TestOffMeshLink link;
    navVset(link.start, 0.5f, 0, 0.5f);
    navVset(link.end, 3.5f, 0, 3.5f);
    d.offMesh.push_back(link);
    const std::vector<unsigned char> good = BuildTestTile(params, d);
    const BlobLayout l(good);
    const size_t poly0 = l.polys;
    // The four ground cells come first, so the off-mesh polygon is the fifth 36-byte record.
    const size_t offPoly = l.polys + 36 * 4;

    typedef std::function<void(std::vector<unsigned char>&)> Mutation;
    // Within a polygon record, corner indices start at byte 4, neighbour entries at 16, the corner
    // count is at 32 and the type at 33. Bytes 4 to 16 hold six 2-byte corners, so 7 is one too
    // many. The small bare offsets (24, 32, 36, 56 and 100) are header fields. Most entries change
    // a single value and leave the blob's length right, so size checks alone would not catch them.
    const struct { const char* name; Mutation mutate; } cases[] = {
        { "truncated", [](std::vector<unsigned char>& b) { b.pop_back(); } },
        { "header only", [](std::vector<unsigned char>& b) { b.resize(sizeof(NavMeshTileHeader) - 1); } },
        { "vertex index", [&](std::vector<unsigned char>& b) { Poke<unsigned short>(b, poly0 + 4, 11); } },
        { "neighbour index", [&](std::vector<unsigned char>& b) { Poke<unsigned short>(b, poly0 + 18, 6); } },
        { "portal direction", [&](std::vector<unsigned char>& b) { Poke<unsigned short>(b, poly0 + 16, 0x8009); } },
        { "too many corners", [&](std::vector<unsigned char>& b) { b[poly0 + 32] = 7; } },
        { "too few corners", [&](std::vector<unsigned char>& b) { b[poly0 + 32] = 2; } },
        { "polygon type", [&](std::vector<unsigned char>& b) { b[poly0 + 33] = 0x80; } },
        { "off-mesh corners", [&](std::vector<unsigned char>& b) { b[offPoly + 32] = 3; } },
        { "negative count", [](std::vector<unsigned char>& b) { Poke<int>(b, 24, -1); } },
        { "negative links", [](std::vector<unsigned char>& b) { Poke<int>(b, 32, -4); } },
        { "huge link count", [](std::vector<unsigned char>& b) { Poke<int>(b, 32, 0x7fffffff); } },
        { "missing detail mesh", [](std::vector<unsigned char>& b) { Poke<int>(b, 36, 3); } },
        { "detail triangle count", [&](std::vector<unsigned char>& b) { Poke<unsigned short>(b, l.detailMeshes + 10, 100); } },
        { "detail vertex index", [&](std::vector<unsigned char>& b) { Poke<unsigned short>(b, l.detailTris, 9); } },
        { "leaf index", [&](std::vector<unsigned char>& b) { Poke<int>(b, l.bvNodes + 16 + 12, 99); } },
        { "subtree skip", [&](std::vector<unsigned char>& b) { Poke<int>(b, l.bvNodes + 12, -100); } },
        { "quantisation", [](std::vector<unsigned char>& b) { Poke<float>(b, 100, 1e9f); } },
        { "quantisation NaN", [](std::vector<unsigned char>& b) { Poke<float>(b, 100, std::nanf("")); } },
        { "off-mesh base", [](std::vector<unsigned char>& b) { Poke<int>(b, 56, 2); } },
        { "off-mesh polygon", [&](std::vector<unsigned char>& b) { Poke<unsigned short>(b, l.offMesh + 32, 1); } },
        { "off-mesh side", [&](std::vector<unsigned char>& b) { b[l.offMesh + 35] = 9; } },
    };
    for (const auto& c : cases)
    {
        TestMesh m(params, 4);
        std::vector<unsigned char> bad = good;
        c.mutate(bad);
        EXPECT_EQ(kNavFailure | kNavInvalidParam, AddTestTile(m.mesh, bad)) << c.name;
        EXPECT_EQ(nullptr, m.mesh->GetTileAt(0, 0, 0)) << c.name;
        // Adding the good blob at the same position shows that the refusal left the position free
        // and the mesh usable.
        EXPECT_EQ(kNavSuccess, AddTestTile(m.mesh, good)) << c.name;
    }
}

TEST(TiledNavMesh, TilesWithMorePolygonsThanTheReferenceHoldsAreRefused)
{
    // A limit of 2 polygons leaves one bit for the polygon index. The default tile has 4 cells and
    // is refused, while one row of 2 cells just fits.
    TestMesh m(TestParams(4.0f, 4, 2), 4);
    TestTileDesc d;
    EXPECT_EQ(kNavFailure | kNavInvalidParam, m.Add(d));
    d.cellsZ = 1;
    EXPECT_EQ(kNavSuccess, m.Add(d));
}

TEST(TiledNavMesh, MisalignedBlobsAreRefused)
{
    TestMesh m;
    const std::vector<unsigned char> blob = BuildTestTile(m.params, TestTileDesc());
    std::vector<unsigned char> storage(blob.size() + 8);
    // Skips to the next address divisible by 4: a remainder of 3 skips 1 byte, and a remainder of
    // 0 gives (4 - 0) % 4 = 0. One byte past that is then surely misaligned. The shift is at most
    // 3 + 1 bytes, which the 8 spare bytes cover.
    unsigned char* aligned = storage.data() + (4 - reinterpret_cast<uintptr_t>(storage.data()) % 4) % 4;
    std::memcpy(aligned + 1, blob.data(), blob.size());
    EXPECT_EQ(kNavFailure | kNavInvalidParam, AddNavMeshTile(m.mesh, aligned + 1, int(blob.size()), 0, 0, nullptr));
    EXPECT_EQ(kNavFailure | kNavInvalidParam, AddNavMeshTile(m.mesh, nullptr, 0, 0, 0, nullptr));
    EXPECT_EQ(kNavFailure | kNavInvalidParam, AddNavMeshTile(nullptr, aligned, 0, 0, 0, nullptr));
}

TEST(TiledNavMesh, CallerOwnedBlobsAreNotFreed)
{
    TestMesh m;
    std::vector<unsigned char> blob = BuildTestTile(m.params, TestTileDesc());
    ASSERT_EQ(kNavSuccess, AddNavMeshTile(m.mesh, blob.data(), int(blob.size()), 0, 0, nullptr));
    // With flags 0 the tile uses the caller's buffer in place, without a copy. The vector frees
    // that memory itself, so the mesh must not.
    EXPECT_EQ(blob.data(), m.mesh->GetTileAt(0, 0, 0)->data);
}

TEST(TiledNavMesh, FuzzedTilesFailCleanly)
{
    const NavMeshParams params = TestParams();
    TestTileDesc d;
    // The tile uses as many features as possible (raised detail, a height mesh flag, a hole,
    // connections inside and across the border), so random damage can reach many kinds of data.
    d.raisedDetail = true;
    d.tileFlags = kTileHeightMesh;
    d.holes = { false, false, false, true };
    TestOffMeshLink inside, across;
    navVset(inside.start, 0.5f, 0, 0.5f);
    navVset(inside.end, 3.0f, 0, 1.0f);
    navVset(across.start, 3.5f, 0, 1.0f);
    navVset(across.end, 5.0f, 0, 1.0f);
    across.side = 0;
    d.offMesh = { inside, across };
    const std::vector<unsigned char> good = BuildTestTile(params, d);
    TestTileDesc neighbour;
    neighbour.x = 1;
    const std::vector<unsigned char> next = BuildTestTile(params, neighbour);

    std::mt19937 rng(2013);
    int added = 0, queried = 0;
    for (int iter = 0; iter < 4000; ++iter)
    {
        std::vector<unsigned char> bytes = good;
        if (iter % 2)
        {
            const int flips = 1 + int(rng() % 6);
            for (int f = 0; f < flips; ++f)
                bytes[rng() % bytes.size()] ^= static_cast<unsigned char>(1u << (rng() % 8));
        }
        else
        {
            // Choosing a 2-byte position keeps the write aligned and within the blob. The values
            // are mostly small numbers that look like real indices, or ones with the top bit set
            // as in portal entries, so they get further than random noise would.
            const size_t at = (rng() % (bytes.size() / 2)) * 2;
            const unsigned short values[] = { 0, 1, 2, 3, 4, 5, 6, 7, 0x8000, 0x8004, 0x7fff, 0xffff };
            const unsigned short v = values[rng() % 12];
            std::memcpy(&bytes[at], &v, 2);
        }
        // The new size is below the old one and may be 0, so this also covers cut and empty blobs.
        if (iter % 7 == 0)
            bytes.resize(rng() % bytes.size());

        TestMesh m(params, 4);
        // The undamaged neighbour goes in first, so an accepted damaged tile is also linked across
        // the border and to the landing point there.
        AddTestTile(m.mesh, next);
        if (!NavStatusFailed(AddTestTile(m.mesh, bytes)))
        {
            added++;
            // This draws from the generator only for accepted tiles, so a change in what is
            // accepted also changes the inputs of all later rounds.
            queried += TestExerciseQueries(m.mesh, rng());
        }
    }
    // At least a quarter of the rounds must get a tile accepted; otherwise the loop would hardly
    // test how queries behave on damaged data.
    EXPECT_GT(added, 1000);
    EXPECT_GT(queried, 1000);
}
}
