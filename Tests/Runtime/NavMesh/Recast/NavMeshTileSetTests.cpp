/*
 * Drives LoadNavMeshTileSet with byte sets built in memory and checks the returned status, the
 * tiles left in the mesh and the links between them. Each load goes into a fresh mesh held by a
 * small owner, so nothing carries over from one load to the next. One valid two-tile set is the
 * starting point for the round trip, the header damage and the fuzzing. The fixed offsets rest on
 * its layout: a 40-byte set header, then for each tile a 4-byte reference, a 4-byte size and the
 * tile blob.
 */
#include "Runtime/NavMesh/Recast/NavMeshTileSet.h"

#include "Runtime/NavMesh/Recast/NavMath.h"
#include "Runtime/NavMesh/Recast/TiledNavMesh.h"
#include "Tests/Runtime/NavMesh/Recast/NavMeshTestBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace
{
struct LoadedMesh
{
    LoadedMesh() : mesh(CreateTiledNavMesh()) {}
    ~LoadedMesh() { DestroyTiledNavMesh(mesh); }
    // The copy is gone once this returns, so tiles read afterwards must live in memory the loader
    // obtained itself, not in the input buffer.
    NavStatus Load(const std::vector<unsigned char>& bytes)
    {
        // Copied so that a reader overrunning the input shows up under AddressSanitizer.
        std::vector<unsigned char> copy(bytes);
        // data() of an empty vector may or may not be null, so the empty case passes a definite
        // null with size 0.
        return LoadNavMeshTileSet(mesh, copy.empty() ? nullptr : copy.data(), int(copy.size()));
    }
    TiledNavMesh* mesh;
};

TestTileDesc StripTile(int x)
{
    TestTileDesc d;
    d.x = x;
    return d;
}

// Two tiles with an off-mesh connection from the first into the second.
std::vector<unsigned char> TwoTileSet(const NavMeshParams& params, PolyRef* refs = nullptr)
{
    // The connection starts in tile 0 at x 3.5 and ends in tile 1 at x 5. Its end floats at height
    // 0.3, so a test can see it being moved onto the ground.
    TestTileDesc a = StripTile(0), b = StripTile(1);
    TestOffMeshLink link;
    navVset(link.start, 3.5f, 0, 1.0f);
    navVset(link.end, 5.0f, 0.3f, 1.0f);
    link.side = 0;
    a.offMesh.push_back(link);
    // Salts 3 and 5 with slots 1 and 0 differ from what a plain add hands out (salt 1, lowest free
    // slot), so a loader that ignored the stored references would be caught.
    const PolyRef ra = TestTileRef(params, 3, 1);
    const PolyRef rb = TestTileRef(params, 5, 0);
    if (refs)
    {
        refs[0] = ra;
        refs[1] = rb;
    }
    return BuildTestTileSet(params, { { ra, BuildTestTile(params, a) }, { rb, BuildTestTile(params, b) } });
}

TEST(NavMeshTileSet, EmptySetLoadsWithoutInitialisingTheMesh)
{
    LoadedMesh m;
    // A set with no entries is a success, yet the mesh gets no slots, which is why even slot 0
    // reads as null.
    EXPECT_EQ(kNavSuccess, m.Load(BuildTestTileSet(TestParams(), {})));
    EXPECT_EQ(0, m.mesh->GetLoadedTileCount());
    EXPECT_EQ(nullptr, m.mesh->GetTile(0));
    EXPECT_EQ(0, m.mesh->GetTileCapacity());
}

TEST(NavMeshTileSet, RoundTripKeepsReferencesAndConnectsTiles)
{
    const NavMeshParams params = TestParams();
    PolyRef refs[2];
    LoadedMesh m;
    ASSERT_EQ(kNavSuccess, m.Load(TwoTileSet(params, refs)));
    EXPECT_EQ(2, m.mesh->GetLoadedTileCount());
    EXPECT_EQ(2, m.mesh->GetTileCapacity());

    const NavMeshTile* a = m.mesh->GetTileAt(0, 0, 0);
    const NavMeshTile* b = m.mesh->GetTileAt(1, 0, 0);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(refs[0], m.mesh->GetTileRef(a));
    EXPECT_EQ(refs[1], m.mesh->GetTileRef(b));
    // The first tile in the set sits in slot 1 because its reference asks for that slot; position
    // in the file does not decide it.
    EXPECT_EQ(m.mesh->GetTile(1), a);
    EXPECT_EQ(kTileFreeData, a->flags);

    const TestTileDesc da = StripTile(0), db = StripTile(1);
    bool crossLinked = false;
    // Cell 1,0 of the first tile borders cell 0,0 of the second, so a link between them shows that
    // loading joined the tiles.
    for (const NavMeshLink& link : TestPolyLinks(m.mesh, TestCellRef(m.mesh, da, 1, 0)))
        crossLinked |= link.ref == TestCellRef(m.mesh, db, 0, 0);
    EXPECT_TRUE(crossLinked);

    // The off-mesh end now lies on the polygon it landed on.
    const NavMeshPoly* off = &a->polys[a->header->offMeshBase];
    const float* end = &a->verts[off->verts[1] * 3];
    EXPECT_FLOAT_EQ(5.0f, end[0]);
    EXPECT_FLOAT_EQ(0.0f, end[1]);
    EXPECT_FLOAT_EQ(1.0f, end[2]);
}

TEST(NavMeshTileSet, HeaderFailures)
{
    const NavMeshParams params = TestParams();
    const std::vector<unsigned char> good = TwoTileSet(params);
    // Offsets 0, 4 and 8 are the set's magic, version and count; 40 and 44 are the first entry's
    // reference and size; its blob starts at 48. Large values probe arithmetic: 0x10000000 entries
    // of 8 bytes make 2^31, one more than an int holds. A size of -8 would step from 48 back to
    // the same entry at 40. Slot 2 is refused because two entries give slots 0 and 1.
    const struct { const char* name; size_t offset; int value; NavStatus status; } cases[] = {
        { "magic", 0, 0x4d534555, kNavFailure | kNavWrongMagic },
        { "version", 4, 2, kNavFailure | kNavWrongVersion },
        { "negative count", 8, -1, kNavFailure | kNavInvalidParam },
        { "count beyond data", 8, 0x10000000, kNavFailure | kNavInvalidParam },
        { "tile version", 48 + 4, 7, kNavFailure | kNavWrongVersion },
        { "tile magic", 48, 0x12345678, kNavFailure | kNavWrongMagic },
        { "entry size beyond data", 44, 0x7ffffff0, kNavFailure | kNavInvalidParam },
        { "negative entry size", 44, -8, kNavFailure | kNavInvalidParam },
        { "reference beyond capacity", 40, int(TestTileRef(params, 1, 2)), kNavFailure | kNavOutOfMemory },
    };
    for (const auto& c : cases)
    {
        std::vector<unsigned char> bad = good;
        std::memcpy(&bad[c.offset], &c.value, 4);
        LoadedMesh m;
        EXPECT_EQ(c.status, m.Load(bad)) << c.name;
    }

    // 39 bytes is one short of the set header.
    LoadedMesh shortHeader;
    EXPECT_EQ(kNavFailure | kNavInvalidParam, shortHeader.Load(std::vector<unsigned char>(good.begin(), good.begin() + 39)));
    LoadedMesh nothing;
    EXPECT_EQ(kNavFailure | kNavInvalidParam, nothing.Load({}));
}

TEST(NavMeshTileSet, TilesBeforeAFailingOneStay)
{
    const NavMeshParams params = TestParams();
    std::vector<unsigned char> second = BuildTestTile(params, StripTile(1));
    const int seven = 7;
    // Offset 4 of a tile blob is its version, so only the second tile is bad. Loading stops there
    // without undoing the first, which means a failed load can leave a partly filled mesh.
    std::memcpy(&second[4], &seven, 4);
    LoadedMesh m;
    EXPECT_EQ(kNavFailure | kNavWrongVersion,
              m.Load(BuildTestTileSet(params, { { TestTileRef(params, 1, 0), BuildTestTile(params, StripTile(0)) },
                                                { TestTileRef(params, 1, 1), second } })));
    EXPECT_NE(nullptr, m.mesh->GetTileAt(0, 0, 0));
    EXPECT_EQ(nullptr, m.mesh->GetTileAt(1, 0, 0));
}

TEST(NavMeshTileSet, EmptyEntriesAreSkipped)
{
    const NavMeshParams params = TestParams();
    // An entry without data is passed over whether its reference is zero or names a slot.
    const TestTileEntries entries = {
        { 0, {} },
        { TestTileRef(params, 1, 1), BuildTestTile(params, StripTile(0)) },
        { TestTileRef(params, 1, 2), {} },
    };
    LoadedMesh m;
    ASSERT_EQ(kNavSuccess, m.Load(BuildTestTileSet(params, entries)));
    // The count covers all three entries although one carries a tile. Slots 0 and 2 exist but have
    // a null header, so callers must test the header as well as the pointer.
    EXPECT_EQ(3, m.mesh->GetLoadedTileCount());
    EXPECT_EQ(m.mesh->GetTile(1), m.mesh->GetTileAt(0, 0, 0));
    EXPECT_EQ(nullptr, m.mesh->GetTile(0)->header);
    EXPECT_EQ(nullptr, m.mesh->GetTile(2)->header);
}

TEST(NavMeshTileSet, FuzzedSetsFailCleanly)
{
    const NavMeshParams params = TestParams();
    const std::vector<unsigned char> good = TwoTileSet(params);
    // The standard fixes the output of mt19937, so a constant seed repeats the same inputs on each
    // run.
    std::mt19937 rng(20);
    int loaded = 0;
    int queried = 0;

    for (size_t size = 0; size < good.size(); size += 3)
    {
        LoadedMesh m;
        EXPECT_TRUE(NavStatusFailed(m.Load(std::vector<unsigned char>(good.begin(), good.begin() + size)))) << size;
    }

    for (int iter = 0; iter < 6000; ++iter)
    {
        std::vector<unsigned char> bytes = good;
        const int kind = iter % 3;
        if (kind == 0)
        {
            const int flips = 1 + int(rng() % 4);
            for (int f = 0; f < flips; ++f)
                bytes[rng() % bytes.size()] ^= static_cast<unsigned char>(1u << (rng() % 8));
        }
        else if (kind == 1)
        {
            const int writes = 1 + int(rng() % 3);
            for (int w = 0; w < writes; ++w)
            {
                // Picking a word index first keeps the 4-byte write inside the buffer: with 100
                // bytes the index is at most 24 and the write starts at 96 or earlier.
                const size_t at = (rng() % (bytes.size() / 4)) * 4;
                const unsigned int values[] = { 0, 1, 0xffffffffu, 0x7fffffffu, 0x8000u, 0xffffu, unsigned(rng()) };
                const unsigned int v = values[rng() % 7];
                std::memcpy(&bytes[at], &v, 4);
            }
        }
        else
        {
            // The set header survives whole and at least one byte is cut from the end; then about
            // a quarter of the remaining body bytes are replaced.
            bytes.resize(40 + rng() % (bytes.size() - 40));
            for (size_t i = 40; i < bytes.size(); ++i)
                bytes[i] = rng() % 4 ? bytes[i] : static_cast<unsigned char>(rng());
        }
        LoadedMesh m;
        if (!NavStatusFailed(m.Load(bytes)))
        {
            loaded++;
            if (iter % 2 == 0)
                queried += TestExerciseQueries(m.mesh, rng());
        }
    }
    // Without these floors the loop would also pass if every damaged set were refused and no query
    // ever ran on a damaged mesh.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(queried, 100);

    for (int iter = 0; iter < 300; ++iter)
    {
        std::vector<unsigned char> bytes(rng() % 600);
        for (unsigned char& b : bytes)
            b = static_cast<unsigned char>(rng());
        // Purely random bytes would almost always stop at the magic, so odd rounds get a valid
        // magic and version to reach the code behind them. No status is checked; the load only has
        // to return.
        if (bytes.size() >= 8 && iter % 2)
        {
            const unsigned int magic = kNavMeshSetMagic;
            const int version = 1;
            std::memcpy(&bytes[0], &magic, 4);
            std::memcpy(&bytes[4], &version, 4);
        }
        LoadedMesh m;
        m.Load(bytes);
    }
}
}
