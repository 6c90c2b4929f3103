/*
 * Checks how a square patch of a heightmap becomes a mesh: vertex grid, bounds, normals along
 * terrain edges and the triangle strip. Tests fill small heightmaps, link them through
 * TestNeighbors where a lookup has to cross an edge, and compare the mesh with values read
 * straight from the heightmap. A patch has 17 x 17 vertices at each level tested here; a higher
 * level widens the step between samples instead of adding vertices.
 */
#include "Runtime/Terrain/Drawing/HeightmapPatchGeometry.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/Drawing/Private/PatchIndexStrips.h"
#include "Tests/Runtime/Terrain/Drawing/TerrainDrawingTestSupport.h"

namespace
{
// A terrain beside others, as the terrain renderer links them.
class TestNeighbors : public HeightmapNeighbors
{
public:
    const Heightmap* GetHeightmap() const override { return heightmap; }
    const HeightmapNeighbors* GetNeighbor(Side side) const override { return sides[side]; }

    // A null heightmap stands for a terrain whose asset does not resolve, a null side for no
    // neighbour. Links run one way, so a test sets both directions where both are needed.
    const Heightmap* heightmap = nullptr;
    const HeightmapNeighbors* sides[4] = { nullptr, nullptr, nullptr, nullptr };
};

// Heights of a smooth hill in world samples; offsetX shifts the grid so neighbours continue it.
void FillHill(Heightmap& map, int offsetX, int offsetY)
{
    // The offsets let two maps share an edge: column 32 of a map at offset 0 and column 0 of one
    // at offset 32 get the same sine argument. Values stay between 0.1 and 0.9.
    const int w = map.GetWidth(), h = map.GetHeight();
    std::vector<float> values(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            values[size_t(y * w + x)] = 0.5f + 0.4f * sinf(float(x + offsetX) * 0.21f) * cosf(float(y + offsetY) * 0.13f);
    map.SetHeights(0, 0, w, h, values.data(), false);
}

void ExpectSameVector(const Vector3f& a, const Vector3f& b, float tolerance)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class HeightmapPatchGeometryTest : public TerrainDrawingTest
{
protected:
    void SetUp() override
    {
        TerrainDrawingTest::SetUp();
        m_Mesh = NewEmptyMesh();
    }

    Mesh* m_Mesh = nullptr;
};
} // namespace

// Level 5 steps 2^5 = 32 samples, and 16 such steps cover the 512 intervals, so one patch spans
// the terrain. Samples lie 1024 / 512 = 2 metres apart in x and 1 metre in z. Vertices run along z
// first, then x.
TEST_F(HeightmapPatchGeometryTest, RootPatchSpansTheTerrainWithOneVertexEvery32Samples)
{
    Heightmap map(nullptr);
    map.SetResolution(513);
    map.SetSize(Vector3f(1024.0f, 100.0f, 512.0f));
    FillHill(map, 0, 0);
    ASSERT_EQ(5, map.GetLevels());

    BuildPatchMesh(map, *m_Mesh, 0, 0, 5, nullptr);
    ASSERT_EQ(289u, m_Mesh->GetVertexCount());
    std::vector<Vector3f> positions, normals;
    std::vector<Vector2f> uvs;
    m_Mesh->GetVertices(positions);
    m_Mesh->GetNormals(normals);
    m_Mesh->GetUVs(0, uvs);
    for (int i = 0; i <= 16; ++i)
    {
        for (int j = 0; j <= 16; ++j)
        {
            const int v = 17 * i + j;
            EXPECT_FLOAT_EQ(float(32 * i) * 2.0f, positions[v].x);
            EXPECT_FLOAT_EQ(float(32 * j), positions[v].z);
            EXPECT_FLOAT_EQ(map.GetHeight(32 * i, 32 * j), positions[v].y);
            EXPECT_FLOAT_EQ(float(i) / 16.0f, uvs[v].x);
            EXPECT_FLOAT_EQ(float(j) / 16.0f, uvs[v].y);
            ExpectSameVector(map.CalculateNormal(32 * i, 32 * j), normals[v], 1e-6f);
        }
    }
    const AABB bounds = m_Mesh->GetBounds();
    EXPECT_FLOAT_EQ(512.0f, bounds.GetCenter().x);
    EXPECT_FLOAT_EQ(512.0f, bounds.GetExtent().x);
    EXPECT_FLOAT_EQ(256.0f, bounds.GetExtent().z);
    EXPECT_NEAR(100.0f * map.GetPatchMaxHeight(0, 0, 5), bounds.GetMax().y, 1e-3f);
    EXPECT_NEAR(100.0f * map.GetPatchMinHeight(0, 0, 5), bounds.GetMin().y, 1e-3f);
}

TEST_F(HeightmapPatchGeometryTest, PatchBoundsCoverTheirSamplesAndAFlatTerrainIsFlat)
{
    Heightmap map(nullptr);
    map.SetResolution(65);
    map.SetSize(Vector3f(64.0f, 30.0f, 128.0f));
    // Patch (1, 2) at level 0 covers samples 16 to 32 by 32 to 48; with spacings of 1 and 2 metres
    // that is 16 to 32 in x and 64 to 96 in z.
    const AABB flat = GetPatchBounds(map, 1, 2, 0);
    EXPECT_FLOAT_EQ(0.0f, flat.GetExtent().y);
    EXPECT_FLOAT_EQ(16.0f, flat.GetMin().x);
    EXPECT_FLOAT_EQ(32.0f, flat.GetMax().x);
    EXPECT_FLOAT_EQ(64.0f, flat.GetMin().z);
    EXPECT_FLOAT_EQ(96.0f, flat.GetMax().z);

    FillHill(map, 0, 0);
    const AABB hill = GetPatchBounds(map, 1, 0, 1);
    EXPECT_FLOAT_EQ(32.0f, hill.GetMin().x);
    EXPECT_FLOAT_EQ(64.0f, hill.GetMax().x);
    EXPECT_GT(hill.GetExtent().y, 0.0f);
    // A level 1 patch has vertices at every second sample, but its bounds must hold the samples in
    // between too, so all are checked.
    for (int x = 32; x <= 64; ++x)
        for (int y = 0; y <= 32; ++y)
        {
            EXPECT_GE(map.GetHeight(x, y), hill.GetMin().y - 1e-3f);
            EXPECT_LE(map.GetHeight(x, y), hill.GetMax().y + 1e-3f);
        }
}

TEST_F(HeightmapPatchGeometryTest, NeighboursShareTheirEdgeNormals)
{
    Heightmap left(nullptr), right(nullptr);
    for (Heightmap* map : { &left, &right })
    {
        map->SetResolution(33);
        map->SetSize(Vector3f(32.0f, 20.0f, 32.0f));
    }
    // The right terrain's column 0 is the left terrain's column 32.
    FillHill(left, 0, 0);
    FillHill(right, 32, 0);
    TestNeighbors leftSide, rightSide;
    leftSide.heightmap = &left;
    rightSide.heightmap = &right;
    // Each build follows the links of its own side, so both directions are needed for the two edge
    // columns to see the same samples.
    leftSide.sides[HeightmapNeighbors::kRight] = &rightSide;
    rightSide.sides[HeightmapNeighbors::kLeft] = &leftSide;

    Mesh* other = NewEmptyMesh();
    BuildPatchMesh(left, *m_Mesh, 1, 0, 0, &leftSide);
    BuildPatchMesh(right, *other, 0, 0, 0, &rightSide);
    std::vector<Vector3f> leftNormals, rightNormals;
    m_Mesh->GetNormals(leftNormals);
    other->GetNormals(rightNormals);
    // Column 16 of the left patch, from vertex 17 * 16, coincides with column 0 of the right
    // patch, from vertex 0.
    for (int j = 0; j <= 16; ++j)
        ExpectSameVector(leftNormals[17 * 16 + j], rightNormals[j], 1e-6f);

    // Without the neighbour the edge repeats its own samples and the normals part.
    BuildPatchMesh(right, *other, 0, 0, 0, nullptr);
    other->GetNormals(rightNormals);
    float largest = 0.0f;
    for (int j = 0; j <= 16; ++j)
    {
        ExpectSameVector(right.CalculateNormal(0, j), rightNormals[j], 1e-6f);
        largest = std::max(largest, fabsf(leftNormals[17 * 16 + j].x - rightNormals[j].x));
    }
    // The normals clearly differ without the link, so their match above is not owed to flat
    // ground.
    EXPECT_GT(largest, 1e-3f);
}

TEST_F(HeightmapPatchGeometryTest, LookupsCrossIntoNeighboursWhoseAssetResolves)
{
    Heightmap own(nullptr), top(nullptr), right(nullptr), corner(nullptr);
    for (Heightmap* map : { &own, &top, &right, &corner })
    {
        map->SetResolution(33);
        map->SetSize(Vector3f(32.0f, 10.0f, 32.0f));
    }
    std::vector<float> values(33 * 33);
    const float heights[3] = { 0.5f, 0.25f, 1.0f };
    Heightmap* filled[3] = { &top, &right, &corner };
    for (int m = 0; m < 3; ++m)
    {
        std::fill(values.begin(), values.end(), heights[m]);
        filled[m]->SetHeights(0, 0, 33, 33, values.data(), false);
    }
    TestNeighbors ownSide, topSide, rightSide, cornerSide, unresolved;
    ownSide.heightmap = &own;
    topSide.heightmap = &top;
    rightSide.heightmap = &right;
    cornerSide.heightmap = &corner;
    ownSide.sides[HeightmapNeighbors::kTop] = &topSide;
    ownSide.sides[HeightmapNeighbors::kRight] = &rightSide;
    // The corner is linked from right, while the way over top ends in unresolved. Reaching height
    // 10 therefore shows that the column is resolved before the row.
    rightSide.sides[HeightmapNeighbors::kTop] = &cornerSide;
    topSide.sides[HeightmapNeighbors::kRight] = &unresolved;
    topSide.sides[HeightmapNeighbors::kBottom] = &ownSide;

    // Row 32 is still own's last row, at height 0; row 33 is the first to come from top, 0.5 * 10
    // = 5.
    EXPECT_FLOAT_EQ(0.0f, GetNeighborAwareHeight(own, &ownSide, 5, 32));
    EXPECT_FLOAT_EQ(5.0f, GetNeighborAwareHeight(own, &ownSide, 5, 33));
    EXPECT_NEAR(2.5f, GetNeighborAwareHeight(own, &ownSide, 33, 3), 1e-3f);
    // There is no left neighbour, so column -1 clamps to 0 and the row then leads into top.
    EXPECT_FLOAT_EQ(5.0f, GetNeighborAwareHeight(own, &ownSide, -1, 40));
    // Past the corner the row is looked up from the neighbour the column reached.
    EXPECT_FLOAT_EQ(10.0f, GetNeighborAwareHeight(own, &ownSide, 33, 33));
    // A neighbour whose asset does not resolve counts as none: the lookup clamps.
    EXPECT_FLOAT_EQ(5.0f, GetNeighborAwareHeight(top, &topSide, 40, 3));
    EXPECT_FLOAT_EQ(0.0f, GetNeighborAwareHeight(top, &topSide, 40, -1));
    EXPECT_FLOAT_EQ(0.0f, GetNeighborAwareHeight(own, nullptr, 5, 40));
}

TEST_F(HeightmapPatchGeometryTest, PatchIndicesAreTheSharedStripOfTheMask)
{
    Heightmap map(nullptr);
    map.SetResolution(33);
    map.SetSize(Vector3f(32.0f, 10.0f, 32.0f));
    BuildPatchMesh(map, *m_Mesh, 0, 0, 1, nullptr);
    // The same mesh takes one mask after another, so each call has to replace the earlier indices
    // and leave a single submesh.
    for (int mask : { 15, 0, 5, 10 })
    {
        SetPatchIndices(*m_Mesh, mask);
        unsigned int count = 0;
        const UInt16* strip = GetPatchStrip(mask, count);
        ASSERT_EQ(1, m_Mesh->GetSubMeshCount());
        const SubMesh& sub = m_Mesh->GetSubMesh(0);
        EXPECT_EQ(1u, sub.isTriStrip);
        EXPECT_EQ(count, sub.indexCount);
        EXPECT_EQ(289u, sub.vertexCount);
        EXPECT_EQ(0, memcmp(strip, m_Mesh->GetSubMeshIndices(0), count * sizeof(UInt16)));
        // A full 16 x 16 grid has 512 triangles, the value for mask 15. Each clear bit takes away
        // 8, so masks 5 and 10 give 496 and mask 0 gives 480.
        EXPECT_EQ(unsigned(480 + 8 * __builtin_popcount(mask)), sub.triangleCount);
    }
}
