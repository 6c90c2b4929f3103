/*
 * Checks terrain heightmaps from sample storage up to byte streams. A typical test sizes a map,
 * writes normalised heights in the range 0 to 1, and compares the world heights, normals or patch
 * data that come back with values worked out by hand. Samples are kept as 16-bit integers, and the
 * patches above them form a pyramid that halves in width per level up to a single root. A delayed
 * write leaves the errors of the patches it touched at infinity until ComputeDelayedLod runs, and
 * StalePatches reads that state. The last tests follow the same data through writing, reading,
 * damage and an external resource image.
 */
#include "Runtime/Terrain/Heightmap.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
// An error equal to this marks a patch whose level-of-detail data is out of date, so an exact
// comparison is enough to find it.
const float kInf = INFINITY;

// A square heightmap of the given resolution spanning size.
void MakeHeightmap(Heightmap& map, int resolution, const Vector3f& size)
{
    // The resolution goes first because the size is spread over resolution - 1 cells: 33 samples
    // across 64 units lie 2 units apart.
    map.SetResolution(resolution);
    map.SetSize(size);
}

// Writes every sample from a function of (x, y) giving a normalised height.
template<class F>
void FillHeights(Heightmap& map, F f, bool delay = false)
{
    int w = map.GetWidth(), h = map.GetHeight();
    std::vector<float> values((size_t)w * (size_t)h);
    // The block passed to SetHeights runs row by row, x fastest. The map itself stores samples
    // column by column, so this layout must not be confused with that of GetRawHeights.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            values[(size_t)(y * w + x)] = f(x, y);
    map.SetHeights(0, 0, w, h, values.data(), delay);
}

// Returns the flat indices of the patches still waiting for ComputeDelayedLod, sorted so that they
// compare directly with an expected list.
std::vector<int> StalePatches(const Heightmap& map)
{
    std::vector<int> stale;
    for (int level = 0; level <= map.GetLevels(); ++level)
    {
        // A level has 2^(levels - level) patches per side. With 65 samples there are 2 levels
        // above the finest, which gives 4, 2 and then 1 per side.
        int n = 1 << (map.GetLevels() - level);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (map.GetPrecomputedError(x, y, level) == kInf)
                    stale.push_back(map.GetPatchIndex(x, y, level));
    }
    std::sort(stale.begin(), stale.end());
    return stale;
}
}

TEST(Heightmap, AdjustedSizeRoundsToPatchGrid)
{
    // Accepted sizes are 16 * 2^k + 1 with a minimum of 33. A request rounds up to the next one:
    // 100 becomes 129 and 300 becomes 513, while sizes already on the grid stay as they are.
    const int cases[][2] = { { 0, 33 },     { 17, 33 },    { 20, 33 },    { 33, 33 },   { 65, 65 },
                             { 100, 129 },  { 129, 129 },  { 257, 257 },  { 300, 513 }, { 513, 513 },
                             { 1025, 1025 }, { 2049, 2049 } };
    for (const auto& c : cases)
        EXPECT_EQ(c[1], Heightmap::GetAdjustedSize(c[0])) << "resolution " << c[0];
}

TEST(Heightmap, SetResolutionLaysOutPatchLevels)
{
    Heightmap map(nullptr);
    map.SetResolution(513);
    EXPECT_EQ(5, map.GetLevels());
    EXPECT_EQ(513, map.GetWidth());
    EXPECT_EQ(513, map.GetHeight());
    // 513 samples make 32 patches of 16 cells per side, so the pyramid holds 1024 + 256 + 64 + 16
    // + 4 + 1 = 1365 patches and the root takes the last index.
    EXPECT_EQ(1365, map.GetPatchCount());
    EXPECT_EQ(1364, map.GetPatchIndex(0, 0, 5));
    EXPECT_EQ(1024 + 256, map.GetPatchIndex(0, 0, 2));
    // An index is the count of patches in the finer levels, plus x, plus y times the patches per
    // side of this level, which is 16 at level 1.
    EXPECT_EQ(1024 + 3 + 2 * 16, map.GetPatchIndex(3, 2, 1));
    EXPECT_EQ(513u * 513u, map.GetRawHeights().size());
    for (SInt16 s : map.GetRawHeights())
        ASSERT_EQ(0, s);

    Vector3f scale = map.GetScale();
    EXPECT_EQ(Vector3f(1, 1, 1), scale);
    // The size is scale times cells, not samples: 513 samples span 512 cells.
    EXPECT_EQ(Vector3f(512, 1, 512), map.GetSize());

    Heightmap small(nullptr);
    small.SetResolution(33);
    EXPECT_EQ(1, small.GetLevels());
    EXPECT_EQ(5, small.GetPatchCount());
    EXPECT_EQ(Vector3f(32, 1, 32), small.GetSize());
}

TEST(Heightmap, SetHeightsQuantisesAndClamps)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 33, Vector3f(32, 60, 32));
    // Input is clamped to 0..1 and multiplied by 32766, so 1.7 is stored like 1.0, -0.2 becomes 0
    // and 0.5 becomes 16383.
    const float values[] = { 1.0f, -0.2f, 1.7f, 0.5f };
    const SInt16 stored[] = { 32766, 0, 32766, 16383 };
    map.SetHeights(4, 7, 2, 2, values, false);
    // value (i, j) goes to sample (4 + i, 7 + j), stored at y + x * height.
    const int at[][2] = { { 4, 7 }, { 5, 7 }, { 4, 8 }, { 5, 8 } };
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(stored[k], map.GetRawHeights()[(size_t)(at[k][1] + at[k][0] * 33)]) << k;
    EXPECT_FLOAT_EQ(60.0f, map.GetHeight(4, 7));
    EXPECT_FLOAT_EQ(0.0f, map.GetHeight(5, 7));

    float back[4];
    // Reading back uses the row order of the input and returns normalised heights. Clamped values
    // come back clamped: the 1.7 written at index 2 reads as 1.
    map.GetHeights(4, 7, 2, 2, back);
    EXPECT_FLOAT_EQ(1.0f, back[0]);
    EXPECT_FLOAT_EQ(0.0f, back[1]);
    EXPECT_FLOAT_EQ(1.0f, back[2]);
    EXPECT_NEAR(0.5f, back[3], 1e-4f);
}

TEST(Heightmap, SingleSampleLookupsClampToTheGrid)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 33, Vector3f(32, 10, 32));
    // Neighbouring values differ by about 16 stored steps and the largest is 1088 / 2000, so no
    // two samples coincide through rounding or clamping. A lookup that landed on the wrong sample
    // would therefore show.
    FillHeights(map, [](int x, int y) { return (float)(x + 33 * y) / 2000.0f; });
    EXPECT_EQ(map.GetHeight(0, 3), map.GetHeight(-5, 3));
    EXPECT_EQ(map.GetHeight(32, 3), map.GetHeight(43, 3));
    EXPECT_EQ(map.GetHeight(7, 32), map.GetHeight(7, 1000));
    EXPECT_EQ(map.GetHeight(7, 0), map.GetHeight(7, -1));
    // The far corner has no cell beyond it, so interpolation at (1, 1) must end on the last sample
    // instead of reading past it.
    EXPECT_EQ(map.GetHeight(32, 32), map.GetInterpolatedHeight(1.0f, 1.0f));
}

TEST(Heightmap, InterpolatedHeightSplitsCellsAlongTheRisingDiagonal)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 33, Vector3f(32, 32, 32));
    // Only the far corner of cell (0, 0) is raised.
    const float one = 1.0f;
    map.SetHeights(1, 1, 1, 1, &one, false);
    // The raised corner is 32 units high. At (0.75, 0.25) the triangle gives 0.25 * 32 = 8, where
    // bilinear blending would give 0.75 * 0.25 * 32 = 6. These points thus tell the two methods
    // apart, which the cell's centre cannot, as both give a different share there only off the
    // diagonal.
    float h11 = map.GetHeight(1, 1);
    EXPECT_NEAR(h11 * 0.5f, map.GetInterpolatedHeight(0.5f / 32, 0.5f / 32), 1e-4f);
    // Below the diagonal: the triangle (0, 0), (1, 0), (1, 1).
    EXPECT_NEAR(h11 * 0.25f, map.GetInterpolatedHeight(0.75f / 32, 0.25f / 32), 1e-4f);
    // Above it: the triangle (0, 0), (0, 1), (1, 1).
    EXPECT_NEAR(h11 * 0.25f, map.GetInterpolatedHeight(0.25f / 32, 0.75f / 32), 1e-4f);
    EXPECT_NEAR(0.0f, map.GetInterpolatedHeight(1.0f / 32, 0.0f), 1e-6f);
}

TEST(Heightmap, InterpolatedHeightIsExactOnAPlane)
{
    Heightmap map(nullptr);
    // A height of 32766 makes one stored step one world unit. The plane peaks at 100 * 64 + 300 *
    // 64 = 25600, below the clamp.
    MakeHeightmap(map, 65, Vector3f(128, 32766, 64));
    // Whole samples so that nothing is lost to quantisation.
    FillHeights(map, [](int x, int y) { return (float)(100 * x + 300 * y) / 32766.0f; });
    // The fixed seed repeats the same points on every run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int k = 0; k < 200; ++k)
    {
        float u = unit(rng), v = unit(rng);
        float expected = 100.0f * u * 64 + 300.0f * v * 64;
        // The tolerance grows with the height because float precision is relative. The constant
        // part keeps it above zero near the origin.
        ASSERT_NEAR(expected, map.GetInterpolatedHeight(u, v), expected * 1e-5f + 1e-3f) << u << ", " << v;
    }
}

TEST(Heightmap, FlatMapHasNoErrorAndUpNormals)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 65, Vector3f(100, 50, 100));
    // 0.25 * 32766 is 8191.5 and cannot be stored exactly, so the bounds below are compared with a
    // tolerance. The errors can be compared exactly, since the samples are all equal.
    FillHeights(map, [](int, int) { return 0.25f; });
    for (int level = 0; level <= map.GetLevels(); ++level)
    {
        int n = 1 << (map.GetLevels() - level);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
            {
                EXPECT_EQ(0.0f, map.GetPrecomputedError(x, y, level));
                EXPECT_NEAR(0.25f, map.GetPatchMinHeight(x, y, level), 1e-4f);
                EXPECT_NEAR(0.25f, map.GetPatchMaxHeight(x, y, level), 1e-4f);
            }
    }
    // The last pair lies outside the grid on both axes, and a normal asked for there must still
    // point up.
    const int samples[][2] = { { 0, 0 }, { 64, 64 }, { 10, 33 }, { -3, 70 } };
    for (const auto& s : samples)
        EXPECT_EQ(Vector3f(0, 1, 0), map.CalculateNormal(s[0], s[1]));
    EXPECT_EQ(Vector3f(0, 1, 0), map.GetInterpolatedNormal(0.37f, 0.81f));
    EXPECT_EQ(0.0f, map.GetSteepness(0.5f, 0.5f));
}

TEST(Heightmap, LinearRampHasNoErrorAtAnyLevel)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 65, Vector3f(64, 1000, 64));
    // The stored samples are whole multiples of 500, up to 32000. Coarser levels that skip samples
    // interpolate linearly between the rest and so land back on the ramp.
    FillHeights(map, [](int x, int) { return (float)(500 * x) / 32766.0f; });
    for (int level = 0; level <= map.GetLevels(); ++level)
    {
        int n = 1 << (map.GetLevels() - level);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                EXPECT_NEAR(0.0f, map.GetPrecomputedError(x, y, level), 1e-3f) << x << ", " << y << " @ " << level;
    }
    // Level 2 is the root of a 65-sample map, so its bounds span the entire ramp. Bounds are
    // normalised heights, not world units.
    EXPECT_NEAR(0.0f, map.GetPatchMinHeight(0, 0, 2), 1e-6f);
    EXPECT_NEAR(500.0f * 64 / 32766.0f, map.GetPatchMaxHeight(0, 0, 2), 1e-5f);
}

TEST(Heightmap, RampNormalLeansAgainstTheSlope)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 33, Vector3f(64, 32766, 32));
    // World slope along x: 100 height per sample over 2 units.
    FillHeights(map, [](int x, int) { return (float)(100 * x) / 32766.0f; });
    // Sample (10, 10) has neighbours on all sides, so the filter sees the full slope. The sum is 4
    // * 200 / 2 = 400 against an up component of 5.
    Vector3f n = map.CalculateNormal(10, 10);
    // Sobel sum over a two-sample span: 4 * 200 height over 2 units.
    float len = std::sqrt(400.0f * 400.0f + 25.0f);
    EXPECT_NEAR(-400.0f / len, n.x, 1e-4f);
    EXPECT_NEAR(5.0f / len, n.y, 1e-4f);
    EXPECT_NEAR(0.0f, n.z, 1e-6f);
    // The four corner normals of an inner cell on a constant ramp are equal, so blending them must
    // change nothing.
    Vector3f blended = map.GetInterpolatedNormal(10.5f / 32, 10.5f / 32);
    EXPECT_NEAR(n.x, blended.x, 1e-4f);
    // Steepness is the angle in degrees between the normal and straight up, here about 89.3.
    EXPECT_NEAR(std::acos(5.0f / len) * 180.0f / (float)M_PI, map.GetSteepness(0.3f, 0.4f), 1e-2f);
}

TEST(Heightmap, BumpSetsBoundsAndCoarseError)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 33, Vector3f(32, 60, 32));
    const float one = 1.0f;
    map.SetHeights(5, 5, 1, 1, &one, false);
    // Sample (5, 5) belongs to patch (0, 0) alone, so the neighbouring patches keep a maximum of
    // 0.
    EXPECT_EQ(1.0f, map.GetPatchMaxHeight(0, 0, 0));
    EXPECT_EQ(0.0f, map.GetPatchMinHeight(0, 0, 0));
    EXPECT_EQ(0.0f, map.GetPatchMaxHeight(1, 0, 0));
    EXPECT_EQ(0.0f, map.GetPatchMaxHeight(0, 1, 0));
    // The root skips odd samples, so the whole bump is its error.
    EXPECT_FLOAT_EQ(60.0f, map.GetPrecomputedError(0, 0, 1));
    // The root takes its bounds from the samples it uses itself, not from the patches below, so
    // its maximum stays 0 although patch (0, 0) at level 0 reaches 1.
    EXPECT_EQ(0.0f, map.GetPatchMaxHeight(0, 0, 1));
}

// Makes the same write with and without delay. The direct map serves as the reference that the
// delayed one must match once ComputeDelayedLod has run.
TEST(Heightmap, DelayedWriteMarksTouchedPatchesUntilComputed)
{
    struct Case
    {
        int x, y, w, h;
        std::vector<int> touched;
    };
    // 65 samples: 16 level-0 patches (0..15), 4 at level 1 (16..19), the root 20.
    const Case cases[] = {
        { 3, 3, 2, 2, { 0, 16, 20 } },
        { 16, 16, 1, 1, { 0, 1, 4, 5, 16, 20 } },
        { 40, 50, 3, 2, { 14, 19, 20 } },
        { 40, 49, 3, 2, { 10, 14, 19, 20 } },
    };
    // Patches share their border samples, so sample (16, 16) touches four of them. Marking also
    // reaches one sample beyond the written area: a write starting at y = 49 reaches 48, the last
    // row of patch 10, while one starting at y = 50 marks patch 14 alone at level 0.
    for (const Case& c : cases)
    {
        Heightmap delayed(nullptr), direct(nullptr);
        MakeHeightmap(delayed, 65, Vector3f(64, 30, 64));
        MakeHeightmap(direct, 65, Vector3f(64, 30, 64));
        std::vector<float> values((size_t)(c.w * c.h));
        // A 3 by 2 block ends with 1.1, so the larger cases include a clamped sample as well.
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = 0.1f + 0.2f * (float)i;
        delayed.SetHeights(c.x, c.y, c.w, c.h, values.data(), true);
        direct.SetHeights(c.x, c.y, c.w, c.h, values.data(), false);
        EXPECT_EQ(c.touched, StalePatches(delayed)) << c.x << ", " << c.y;

        std::vector<int> computed;
        delayed.ComputeDelayedLod(computed);
        std::sort(computed.begin(), computed.end());
        EXPECT_EQ(c.touched, computed);
        EXPECT_TRUE(StalePatches(delayed).empty());
        for (int level = 0; level <= 2; ++level)
        {
            int n = 1 << (2 - level);
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                {
                    EXPECT_EQ(direct.GetPrecomputedError(x, y, level), delayed.GetPrecomputedError(x, y, level));
                    EXPECT_EQ(direct.GetPatchMaxHeight(x, y, level), delayed.GetPatchMaxHeight(x, y, level));
                }
        }
        // The vector still holds the indices from the first call, so finding it empty shows both
        // that nothing was left to compute and that old contents are dropped.
        delayed.ComputeDelayedLod(computed);
        EXPECT_TRUE(computed.empty());
    }
}

TEST(Heightmap, SerializedFormRoundTrips)
{
    Heightmap map(nullptr);
    // The three different extents give each axis its own scale, so mixed-up components would show
    // in the comparison.
    MakeHeightmap(map, 33, Vector3f(50, 20, 70));
    FillHeights(map, [](int x, int y) { return std::sin(x * 0.3f) * 0.25f + 0.5f + 0.01f * y; });
    dynamic_array<UInt8> bytes = WriteField(map);

    Heightmap read(nullptr);
    // ReadField returns the number of bytes consumed, which must be the entire stream.
    EXPECT_EQ(bytes.size(), ReadField(read, bytes));
    EXPECT_EQ(map.GetRawHeights(), read.GetRawHeights());
    EXPECT_EQ(33, read.GetWidth());
    EXPECT_EQ(33, read.GetHeight());
    EXPECT_EQ(1, read.GetLevels());
    EXPECT_EQ(map.GetScale(), read.GetScale());
    // i % 2 and i / 2 walk the four level-0 patches of a 33-sample map.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(map.GetPrecomputedError(i % 2, i / 2, 0), read.GetPrecomputedError(i % 2, i / 2, 0));
    EXPECT_EQ(map.GetPrecomputedError(0, 0, 1), read.GetPrecomputedError(0, 0, 1));
    EXPECT_EQ(map.GetPatchMaxHeight(0, 0, 1), read.GetPatchMaxHeight(0, 0, 1));
    // The stored parts are 4 + 2180 bytes of heights, 4 + 20 for five errors, 4 + 40 for a minimum
    // and maximum per patch, 8 for the material reference, 12 for three integers and 12 for the
    // scale: 2284 in total.
    EXPECT_EQ(map.GetInterpolatedHeight(0.31f, 0.72f), read.GetInterpolatedHeight(0.31f, 0.72f));

    // 33 * 33 SInt16 samples take 2178 bytes, padded to 2180 before the patch arrays.
    EXPECT_EQ(4u + 2180u + 4u + 5u * 4u + 4u + 10u * 4u + 8u + 12u + 12u, bytes.size());
}

TEST(Heightmap, TypeTreeNamesItsFieldsInOrder)
{
    Heightmap map(nullptr);
    TypeTree tree = FieldTree(map, "m_Heightmap");
    EXPECT_EQ("Heightmap", tree.m_Type);
    std::vector<std::string> fields;
    // Walks the direct children, whose order is the order in which the values lie in the stream.
    // Adding or moving a field changes this list and the byte count in the round-trip test.
    for (const TypeTree& child : tree)
        fields.push_back(child.m_Type + " " + child.m_Name);
    const std::vector<std::string> expected = {
        "vector m_Heights", "vector m_PrecomputedError", "vector m_MinMaxPatchHeights",
        "PPtr<PhysicMaterial> m_DefaultPhysicMaterial", "int m_Width", "int m_Height", "int m_Levels",
        "Vector3f m_Scale" };
    EXPECT_EQ(expected, fields);
}

// Passes when the reads and the lookups after them run to the end. The values they yield are not
// checked, since damaged input has no right answer.
TEST(Heightmap, DamagedBytesReadWithoutHarm)
{
    Heightmap map(nullptr);
    MakeHeightmap(map, 33, Vector3f(32, 20, 32));
    FillHeights(map, [](int x, int y) { return (float)((x * 7 + y * 3) % 11) / 11.0f; });
    const dynamic_array<UInt8> good = WriteField(map);
    LogRecorder quiet;
    std::mt19937 rng(1234);
    // Every fourth round keeps just a prefix, which may be empty. Every third also hits the last
    // 40 bytes, which in a full stream hold the end of the bounds, the material reference, the
    // three dimensions and the scale.
    for (int round = 0; round < 400; ++round)
    {
        dynamic_array<UInt8> bytes(kMemSerialization);
        size_t keep = round % 4 == 0 ? rng() % good.size() : good.size();
        for (size_t i = 0; i < keep; ++i)
            bytes.push_back(good[i]);
        int flips = 1 + (int)(rng() % 6);
        // The emptiness test comes first in the loop condition because the modulo below would
        // divide by zero on an empty stream.
        for (int f = 0; f < flips && !bytes.empty(); ++f)
            bytes[rng() % bytes.size()] = (UInt8)rng();
        // Aim some damage at the counts that follow the patch arrays.
        if (round % 3 == 0 && bytes.size() > 40)
            bytes[bytes.size() - 1 - rng() % 40] = (UInt8)rng();

        Heightmap read(nullptr);
        ReadField(read, bytes);
        // Volatile keeps the compiler from dropping lookups whose results go unused.
        volatile float sink = read.GetInterpolatedHeight(0.5f, 0.25f);
        sink = read.GetSteepness(0.9f, 0.1f);
        sink = read.GetHeight(3, 1000);
        (void)sink;
        std::vector<int> indices;
        // Recomputing patches and changing the size also have to cope with whatever dimensions the
        // damaged bytes left behind.
        read.ComputeDelayedLod(indices);
        read.SetSize(Vector3f(10, 10, 10));
    }
}

TEST(Heightmap, SamplesComeFromTheResourceImageByCount)
{
    TempFolder folder;
    std::string path = folder / "level.res";
    // Two padding bytes, then four samples, at an odd offset to the image start.
    const std::vector<UInt8> image = { 0xEE, 0xEE, 0xEE, 1, 0, 2, 0, 3, 0, 4, 0 };
    // The first sample starts at byte 3 and takes two bytes, low byte first. The image is 11 bytes
    // long.
    WriteBytesToFile(image.data(), image.size(), path);
    ResourceImage resources(path, false);

    struct Case
    {
        UInt32 count, offset;
        std::vector<SInt16> expected;
    };
    // Offsets are in bytes and counts in samples, so offset 5 starts at the second sample. Five
    // samples from byte 3 need 10 bytes where 8 remain. Doubling 0x80000001 wraps to 2 in 32 bits,
    // so a size check done in that width would take the count for a single sample.
    const Case cases[] = { { 4, 3, { 1, 2, 3, 4 } }, { 2, 5, { 2, 3 } }, { 5, 3, {} }, { 0x80000001u, 0, {} } };
    for (const Case& c : cases)
    {
        Heightmap written(nullptr);
        dynamic_array<UInt8> rest = WriteField(written);
        // Replace the empty inline array (its 4-byte count) by the image reference.
        dynamic_array<UInt8> bytes(kMemSerialization);
        for (int i = 0; i < 4; ++i)
            bytes.push_back((UInt8)(c.count >> (8 * i)));
        // The reference is the count followed by the offset, both low byte first, and takes 8
        // bytes where the empty array had 4.
        for (int i = 0; i < 4; ++i)
            bytes.push_back((UInt8)(c.offset >> (8 * i)));
        for (size_t i = 4; i < rest.size(); ++i)
            bytes.push_back(rest[i]);

        MemoryCacheReader cache(bytes);
        StreamReadTransfer transfer;
        // The image has to be attached before the transfer starts, because the heights are the
        // first field read.
        transfer.SetResourceImages(nullptr, &resources, nullptr);
        transfer.GetCachedReader().BeginReading(cache, 0, bytes.size());
        Heightmap read(nullptr);
        LogRecorder log;
        transfer.Transfer(read, "m_Heightmap");
        // The stream is consumed to its end even when the samples are refused, so the fields
        // behind the heights still line up.
        EXPECT_EQ(bytes.size(), transfer.GetCachedReader().EndReading());
        EXPECT_EQ(c.expected, read.GetRawHeights()) << c.count << " at " << c.offset;
        EXPECT_EQ(c.expected.empty() ? 1u : 0u, log.Count("couldn't be loaded")) << c.count;
        EXPECT_EQ(Vector3f(1, 1, 1), read.GetScale());
        // The active image must be cleared once the heights are done, or it would still be set for
        // whatever is read next.
        EXPECT_EQ(nullptr, transfer.GetActiveResourceImage());
    }
}
