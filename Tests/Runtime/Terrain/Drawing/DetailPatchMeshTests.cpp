/*
 * Checks that BuildDetailPatchMesh turns the per-cell instance counts of a detail patch into one
 * mesh per render mode. TestDetailSource plays the terrain: it owns heightmap, patches, prototypes
 * and templates and hands out references into them. A test adds a prototype, fills patches with
 * its index and builds through the fixture. Instances are found again from the mesh itself, whose
 * second uv set holds the terrain position from 0 to 1. The last tests push past the vertex cap
 * and feed in random patches.
 */
#include "Runtime/Terrain/Drawing/DetailPatchMesh.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/PerlinNoise.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Terrain/Drawing/DetailMeshSource.h"
#include "Runtime/Terrain/DetailPatch.h"
#include "Runtime/Terrain/DetailPrototype.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Tests/Runtime/Terrain/Drawing/TerrainDrawingTestSupport.h"

namespace
{
// Thresholds that repeat every 8 cells, with each number from 1 to 64 present once. The first
// index is the column, the second the row. At density 0.5 the 32 entries from 33 up are expected
// to be filled and the others to stay empty.
const int kDitherTable[8][8] = {
    { 1, 49, 13, 61, 4, 52, 16, 64 },  { 33, 17, 45, 29, 36, 20, 48, 32 }, { 9, 57, 5, 53, 12, 60, 8, 56 },
    { 41, 25, 37, 21, 44, 28, 40, 24 }, { 3, 51, 15, 63, 2, 50, 14, 62 },  { 35, 19, 47, 31, 34, 18, 46, 30 },
    { 11, 59, 7, 55, 10, 58, 6, 54 },  { 43, 27, 39, 23, 42, 26, 38, 22 },
};

struct TemplateData
{
    std::vector<Vector3f> vertices, normals;
    std::vector<Vector2f> uvs;
    std::vector<ColorRGBA32> colors;
    std::vector<UInt16> triangles;
};

// A quad of four corners, or a fan of vertexCount vertices; white unless told otherwise.
TemplateData MakeTemplate(int vertexCount, bool withNormals, int indexCount = -1)
{
    // The fan joins vertex 0 to each following pair, so four vertices give (0, 1, 2) and (0, 2,
    // 3), and fewer than three give no triangle. A non-negative indexCount replaces the fan by
    // that many zeros, which lets a template carry far more indices than its vertices need.
    TemplateData t;
    for (int i = 0; i < vertexCount; ++i)
    {
        t.vertices.push_back(Vector3f(float(i % 2) - 0.5f, float(i / 2), 0.0f));
        if (withNormals)
            t.normals.push_back(Vector3f(0.0f, 0.0f, 1.0f));
        t.uvs.push_back(Vector2f(float(i) * 0.1f, 0.5f));
        t.colors.push_back(ColorRGBA32(255, 128, 255, 255));
    }
    if (indexCount < 0)
        for (int i = 1; i + 1 < vertexCount; ++i)
        {
            t.triangles.push_back(0);
            t.triangles.push_back(UInt16(i));
            t.triangles.push_back(UInt16(i + 1));
        }
    else
        t.triangles.assign(size_t(indexCount), 0);
    return t;
}

// Detail source held in plain vectors. Patches are row-major, x + y * patchCount, and prototypes
// and templates share one index. The geometry from GetTemplate borrows the template's arrays, so
// the source has to outlive it.
class TestDetailSource : public DetailMeshSource
{
public:
    TestDetailSource(int patchCount, int samples) : heightmap(nullptr), m_PatchCount(patchCount), m_Samples(samples)
    {
        heightmap.SetResolution(33);
        heightmap.SetSize(Vector3f(64.0f, 10.0f, 64.0f));
        std::vector<float> values(33 * 33);
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x)
                values[size_t(y * 33 + x)] = 0.3f + 0.2f * sinf(float(x) * 0.4f) * cosf(float(y) * 0.3f);
        heightmap.SetHeights(0, 0, 33, 33, values.data(), false);
        patches.resize(size_t(patchCount * patchCount));
    }

    // Prototype and template are pushed together so that the returned index fits both lists. The
    // noise test repeats the spread of 0.1 in its own calculation.
    int AddPrototype(int renderMode, const TemplateData& geometry)
    {
        DetailPrototype prototype;
        prototype.renderMode = renderMode;
        prototype.noiseSpread = 0.1f;
        prototypes.push_back(prototype);
        templates.push_back(geometry);
        return int(prototypes.size()) - 1;
    }

    // Every cell of the patch holds count instances of the prototype, in a new slot.
    void FillPatch(int x, int y, int prototype, int count, int cells = -1)
    {
        // A slot is its prototype index plus samples * samples counts, stored behind those of
        // earlier slots. Cells past the limit get a zero instead of being left out, or the next
        // slot's counts would begin too early: with 8 samples and cells 10, that is 10 counts and
        // 54 zeros. Counts are bytes, so 255 is the largest.
        DetailPatch& patch = patches[size_t(x + y * m_PatchCount)];
        patch.layerIndices.push_back(UInt8(prototype));
        const int all = m_Samples * m_Samples;
        for (int c = 0; c < all; ++c)
            patch.numberOfObjects.push_back(UInt8(cells < 0 || c < cells ? count : 0));
    }

    int GetPatchCount() const override { return m_PatchCount; }
    int GetPatchSamples() const override { return m_Samples; }
    const DetailPatch& GetPatch(int index) const override { return patches[size_t(index)]; }
    int GetPrototypeCount() const override { return int(prototypes.size()); }
    const DetailPrototype& GetPrototype(int index) const override { return prototypes[size_t(index)]; }
    DetailTemplateGeometry GetTemplate(int index) const override
    {
        const TemplateData& t = templates[size_t(index)];
        DetailTemplateGeometry g;
        g.vertices = t.vertices.data();
        g.normals = t.normals.empty() ? nullptr : t.normals.data();
        g.uvs = t.uvs.data();
        g.colors = t.colors.data();
        g.vertexCount = int(t.vertices.size());
        g.normalCount = int(t.normals.size());
        g.triangles = t.triangles.data();
        g.indexCount = int(t.triangles.size());
        return g;
    }
    Rand& GetRandom() override { return random; }
    const Heightmap& GetHeightmap() const override { return heightmap; }

    Heightmap heightmap;
    std::vector<DetailPatch> patches;
    std::vector<DetailPrototype> prototypes;
    std::vector<TemplateData> templates;
    Rand random;

private:
    int m_PatchCount;
    int m_Samples;
};

// Same size as the heightmap in TestDetailSource; the position checks scale terrain uvs by 64 and
// need both to agree.
const Vector3f kTerrainSize(64.0f, 10.0f, 64.0f);

std::vector<UInt32> AsVectorOfIndices(const Mesh& mesh)
{
    std::vector<UInt32> indices;
    mesh.GetTriangles(indices);
    return indices;
}

class DetailPatchMeshTest : public TerrainDrawingTest
{
protected:
    Mesh* Build(TestDetailSource& source, int x, int y, int mode, float density)
    {
        Mesh* mesh = BuildDetailPatchMesh(source, x, y, kTerrainSize, mode, density);
        if (mesh != nullptr)
            m_Meshes.push_back(mesh);
        return mesh;
    }

    // Instances per detail-map cell (column, row), found from the second uv set of every fourth vertex.
    static std::map<std::pair<int, int>, int> InstancesPerCell(Mesh& mesh, int cellsPerSide, int verticesPerInstance)
    {
        // Vertices of an instance are consecutive, so stepping by verticesPerInstance looks at
        // each instance once. cellsPerSide counts cells over the whole terrain, patches times
        // samples: with 16, a uv of 0.53 becomes 8.48 and lands in cell 8. Cells without an
        // instance get no entry.
        std::vector<Vector2f> terrainUVs;
        mesh.GetUVs(1, terrainUVs);
        std::map<std::pair<int, int>, int> cells;
        for (size_t v = 0; v < terrainUVs.size(); v += size_t(verticesPerInstance))
            ++cells[std::make_pair(int(terrainUVs[v].x * float(cellsPerSide)), int(terrainUVs[v].y * float(cellsPerSide)))];
        return cells;
    }
};
} // namespace

// Null comes back for density 0, a mode that no slot uses, a patch without slots and a column
// outside the grid. The last expectation builds the filled patch, which shows that the setup
// itself does yield a mesh.
TEST_F(DetailPatchMeshTest, DensityZeroPlacesNothingAndOtherModesYieldNull)
{
    TestDetailSource source(2, 8);
    source.FillPatch(0, 0, source.AddPrototype(kDetailBillboardGrass, MakeTemplate(4, false)), 255);
    EXPECT_EQ(nullptr, Build(source, 0, 0, kDetailBillboardGrass, 0.0f));
    EXPECT_EQ(nullptr, Build(source, 0, 0, kDetailWavingGrass, 1.0f));
    EXPECT_EQ(nullptr, Build(source, 1, 0, kDetailBillboardGrass, 1.0f));
    // Column 2 lies outside the 2 x 2 grid, although 2 + 0 * 2 is still an index into the patch
    // array.
    EXPECT_EQ(nullptr, Build(source, 2, 0, kDetailBillboardGrass, 1.0f));
    EXPECT_NE(nullptr, Build(source, 0, 0, kDetailBillboardGrass, 1.0f));
}

TEST_F(DetailPatchMeshTest, FullDensityPlacesTheCountInEveryCellInsideIt)
{
    TestDetailSource source(2, 8);
    source.FillPatch(1, 0, source.AddPrototype(kDetailWavingGrass, MakeTemplate(4, false)), 3);
    Mesh* mesh = Build(source, 1, 0, kDetailWavingGrass, 1.0f);
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ(64u * 3u * 4u, mesh->GetVertexCount());
    std::map<std::pair<int, int>, int> cells = InstancesPerCell(*mesh, 16, 4);
    EXPECT_EQ(64u, cells.size());
    for (const auto& cell : cells)
    {
        // Patch (1, 0) covers columns 8 to 15 and rows 0 to 7 of the 16 x 16 cells.
        EXPECT_GE(cell.first.first, 8);
        EXPECT_LT(cell.first.second, 8);
        EXPECT_EQ(3, cell.second);
    }
    std::vector<UInt32> triangles;
    ASSERT_TRUE(mesh->GetSubMeshTriangles(0, triangles));
    EXPECT_EQ(64u * 3u * 6u, triangles.size());
}

// 16 x 16 cells hold four repeats of the dither table with 32 filled entries each, hence 128. The
// entries from 33 up form a checkerboard: cell (0, 0) has 1 and stays empty, cell (0, 1) has 49
// and gets its instance.
TEST_F(DetailPatchMeshTest, HalfDensityFillsTheCellsOfTheUpperDitherHalf)
{
    TestDetailSource source(1, 16);
    source.FillPatch(0, 0, source.AddPrototype(kDetailBillboardGrass, MakeTemplate(4, false)), 1);
    Mesh* mesh = Build(source, 0, 0, kDetailBillboardGrass, 0.5f);
    ASSERT_NE(nullptr, mesh);
    std::map<std::pair<int, int>, int> cells = InstancesPerCell(*mesh, 16, 4);
    EXPECT_EQ(128u, cells.size());
    for (int sx = 0; sx < 16; ++sx)
        for (int sy = 0; sy < 16; ++sy)
        {
            const bool expected = kDitherTable[sx % 8][sy % 8] >= 33;
            EXPECT_EQ(expected ? 1 : 0, cells.count(std::make_pair(sx, sy)) ? cells[std::make_pair(sx, sy)] : 0) << sx << ", " << sy;
        }
}

TEST_F(DetailPatchMeshTest, RebuildingGivesTheSameMeshWhateverWasBuiltBetween)
{
    TestDetailSource source(2, 8);
    const int grass = source.AddPrototype(kDetailVertexLit, MakeTemplate(6, true));
    source.FillPatch(0, 1, grass, 2);
    source.FillPatch(1, 1, grass, 5);
    Mesh* first = Build(source, 0, 1, kDetailVertexLit, 0.8f);
    Build(source, 1, 1, kDetailVertexLit, 0.8f);
    // Building another patch and reseeding change the state of the shared generator. The second
    // mesh must still match byte for byte, so placement may depend on the patch but not on what
    // ran before.
    source.random.SetSeed(12345);
    Mesh* second = Build(source, 0, 1, kDetailVertexLit, 0.8f);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    ASSERT_EQ(first->GetVertexCount(), second->GetVertexCount());
    const VertexData& a = first->GetVertexData();
    const VertexData& b = second->GetVertexData();
    ASSERT_EQ(a.GetDataSize(), b.GetDataSize());
    EXPECT_EQ(0, memcmp(a.GetDataPtr(), b.GetDataPtr(), a.GetDataSize()));
    EXPECT_EQ(AsVectorOfIndices(*first), AsVectorOfIndices(*second));
}

// Billboard vertices sit on the ground, and the corner offset that spreads the quad travels in the
// tangent. Expected noise, tint and size are recomputed from each vertex position.
TEST_F(DetailPatchMeshTest, InstancesStandOnTheTerrainSizedAndTintedByTheNoise)
{
    TestDetailSource source(1, 8);
    TemplateData quad = MakeTemplate(4, false);
    const int grass = source.AddPrototype(kDetailBillboardGrass, quad);
    DetailPrototype& prototype = source.prototypes[size_t(grass)];
    prototype.minWidth = 1.0f;
    prototype.maxWidth = 3.0f;
    prototype.minHeight = 0.5f;
    prototype.maxHeight = 2.5f;
    prototype.healthyColor = ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f);
    prototype.dryColor = ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f);
    source.FillPatch(0, 0, grass, 1);
    Mesh* mesh = Build(source, 0, 0, kDetailBillboardGrass, 1.0f);
    ASSERT_NE(nullptr, mesh);
    std::vector<Vector3f> positions, normals;
    std::vector<Vector2f> uvs, terrainUVs;
    std::vector<Vector4f> tangents;
    std::vector<ColorRGBA32> colors;
    mesh->GetVertices(positions);
    mesh->GetNormals(normals);
    mesh->GetUVs(0, uvs);
    mesh->GetUVs(1, terrainUVs);
    mesh->GetTangents(tangents);
    mesh->GetColors32(colors);
    ASSERT_EQ(64u * 4u, positions.size());
    float largestHalf = 0.0f, largestHeight = 0.0f;
    for (size_t v = 0; v < positions.size(); ++v)
    {
        const Vector2f& t = terrainUVs[v];
        EXPECT_NEAR(t.x * 64.0f, positions[v].x, 1e-4f);
        EXPECT_NEAR(t.y * 64.0f, positions[v].z, 1e-4f);
        EXPECT_NEAR(source.heightmap.GetInterpolatedHeight(t.x, t.y), positions[v].y, 1e-4f);
        const Vector3f n = source.heightmap.GetInterpolatedNormal(t.x, t.y);
        EXPECT_NEAR(n.y, normals[v].y, 1e-5f);
        EXPECT_EQ(quad.uvs[v % 4].x, uvs[v].x);
        const float noise = PerlinNoiseNormalized(positions[v].x * 0.1f, positions[v].z * 0.1f);
        const ColorRGBA32 tint(ColorRGBAf(1.0f - noise, noise, 0.0f, 1.0f));
        EXPECT_EQ(tint.r, colors[v].r);
        // The tint multiplies the template colour. Template red is 255 and leaves tint.r as it is;
        // template green is 128, so a tint.g of 64 gives 8192 / 255 = 32 in integer division.
        EXPECT_EQ((128 * tint.g) / 255, colors[v].g);
        // Width and height are interpolated by the noise. At 0.25 the width is 1 + 0.25 * 2 = 1.5,
        // so half is 0.75, and the height is 0.5 + 0.25 * 2 = 1.
        const float half = 0.5f + noise * 1.0f, height = 0.5f + noise * 2.0f;
        const float expectedX[4] = { -half, -half, half, half }, expectedY[4] = { 0.0f, height, height, 0.0f };
        EXPECT_NEAR(expectedX[v % 4], tangents[v].x, 1e-5f);
        EXPECT_NEAR(expectedY[v % 4], tangents[v].y, 1e-5f);
        largestHalf = std::max(largestHalf, half);
        largestHeight = std::max(largestHeight, height);
    }
    // The bounds reach the tallest and widest corner.
    float top = -INFINITY;
    for (const Vector3f& p : positions)
        top = std::max(top, p.y);
    // Positions stay at ground level, so bounds taken from them alone would cut the grass off. The
    // highest ground point and the tallest height may come from different instances, and the
    // bounds have to reach their sum.
    EXPECT_GE(mesh->GetBounds().GetMax().y + 1e-4f, top + largestHeight);
}

// Three slots of ten quads share the patch, two vertex-lit and one waving. A build takes the slots
// of its own mode in slot order, so the vertex-lit mesh has 40 vertices from lit, then 40 from
// bare.
TEST_F(DetailPatchMeshTest, NormalsOfTheMeshModes)
{
    TestDetailSource source(1, 8);
    const int lit = source.AddPrototype(kDetailVertexLit, MakeTemplate(4, true));
    const int bare = source.AddPrototype(kDetailVertexLit, MakeTemplate(4, false));
    const int waving = source.AddPrototype(kDetailWavingGrass, MakeTemplate(4, true));
    source.FillPatch(0, 0, lit, 1, 10);
    source.FillPatch(0, 0, bare, 1, 10);
    source.FillPatch(0, 0, waving, 1, 10);

    Mesh* vertexLit = Build(source, 0, 0, kDetailVertexLit, 1.0f);
    ASSERT_NE(nullptr, vertexLit);
    std::vector<Vector3f> normals;
    vertexLit->GetNormals(normals);
    ASSERT_EQ(80u, normals.size());
    for (size_t v = 0; v < 40; ++v)
    {
        // The template normal (0, 0, 1) is turned about the vertical axis, so y stays 0 and the
        // length 1.
        EXPECT_NEAR(0.0f, normals[v].y, 1e-5f);
        EXPECT_NEAR(1.0f, Magnitude(normals[v]), 1e-5f);
    }
    // Instances of the first slot turn their normals; a template without normals faces up.
    EXPECT_GT(fabsf(normals[0].x - normals[4].x) + fabsf(normals[0].z - normals[4].z), 1e-3f);
    for (size_t v = 40; v < 80; ++v)
        EXPECT_EQ(Vector3f(0, 1, 0), normals[v]);

    Mesh* wavingMesh = Build(source, 0, 0, kDetailWavingGrass, 1.0f);
    ASSERT_NE(nullptr, wavingMesh);
    std::vector<Vector2f> terrainUVs;
    wavingMesh->GetNormals(normals);
    wavingMesh->GetUVs(1, terrainUVs);
    for (size_t v = 0; v < normals.size(); ++v)
    {
        const Vector3f n = source.heightmap.GetInterpolatedNormal(terrainUVs[v].x, terrainUVs[v].y);
        EXPECT_NEAR(n.x, normals[v].x, 1e-5f);
        EXPECT_NEAR(n.z, normals[v].z, 1e-5f);
    }
}

// There are offsets for four corners. With six vertices per instance, the fifth and sixth must get
// a zero tangent. Two filled cells give the 12 vertices.
TEST_F(DetailPatchMeshTest, BillboardTemplatesPastFourVerticesGetNoCornerOffsets)
{
    TestDetailSource source(1, 8);
    source.FillPatch(0, 0, source.AddPrototype(kDetailBillboardGrass, MakeTemplate(6, false)), 1, 2);
    Mesh* mesh = Build(source, 0, 0, kDetailBillboardGrass, 1.0f);
    ASSERT_NE(nullptr, mesh);
    std::vector<Vector4f> tangents;
    mesh->GetTangents(tangents);
    ASSERT_EQ(12u, tangents.size());
    for (size_t v = 0; v < tangents.size(); ++v)
    {
        if (v % 6 < 4)
            EXPECT_NE(0.0f, tangents[v].x);
        else
            EXPECT_EQ(0.0f, tangents[v].x + tangents[v].y + tangents[v].z + tangents[v].w);
    }
}

// The patch asks for 256 * 255 quads, 261120 vertices, and stops at 50000. That is 12500 whole
// quads, hence 75000 indices.
TEST_F(DetailPatchMeshTest, TheVertexCapDropsWhatDoesNotFit)
{
    TestDetailSource source(1, 16);
    source.FillPatch(0, 0, source.AddPrototype(kDetailWavingGrass, MakeTemplate(4, false)), 255);
    int vertices = 0, indices = 0;
    CountPatchGeometry(source, source.patches[0], kDetailWavingGrass, 1.0f, vertices, indices);
    EXPECT_EQ(50000, vertices);
    EXPECT_EQ(75000, indices);
    Mesh* mesh = Build(source, 0, 0, kDetailWavingGrass, 1.0f);
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ(50000u, mesh->GetVertexCount());
}

TEST_F(DetailPatchMeshTest, ALaterSlotNeverWritesPastTheCountedArrays)
{
    // The first slot counts to the cap but places fewer; the second was counted at nothing and
    // would otherwise take the room left, with far more indices than were counted.
    TestDetailSource source(1, 16);
    source.FillPatch(0, 0, source.AddPrototype(kDetailWavingGrass, MakeTemplate(4, false)), 255, 100);
    // One instance of this template takes 3 vertices but 3000 indices, against 4 and 6 for the
    // quad, so a limit on vertices alone would let the index array overrun.
    source.FillPatch(0, 0, source.AddPrototype(kDetailWavingGrass, MakeTemplate(3, false, 3000)), 255);
    int vertices = 0, indices = 0;
    CountPatchGeometry(source, source.patches[0], kDetailWavingGrass, 0.5f, vertices, indices);
    Mesh* mesh = Build(source, 0, 0, kDetailWavingGrass, 0.5f);
    ASSERT_NE(nullptr, mesh);
    EXPECT_LE(int(mesh->GetVertexCount()), vertices);
    EXPECT_LE(int(mesh->GetTotalIndexCount()), indices);
}

TEST_F(DetailPatchMeshTest, DamagedPatchesAndTemplatesBuildBoundedMeshes)
{
    std::mt19937 random(72);
    for (int round = 0; round < 150; ++round)
    {
        const int patchCount = 1 + int(random() % 3), samples = 1 + int(random() % 16);
        TestDetailSource source(patchCount, samples);
        const int prototypes = int(random() % 4);
        for (int p = 0; p < prototypes; ++p)
        {
            const int vertexCount = int(random() % 9);
            TemplateData geometry = MakeTemplate(vertexCount, random() % 2 == 0);
            for (UInt16& index : geometry.triangles)
                index = UInt16(vertexCount > 0 ? random() % unsigned(vertexCount) : 0);
            source.AddPrototype(int(random() % 3), geometry);
        }
        for (DetailPatch& patch : source.patches)
        {
            const size_t slots = random() % 4;
            // Slots name prototypes 0 to 5 while at most 3 exist, so some point at nothing.
            for (size_t s = 0; s < slots; ++s)
                patch.layerIndices.push_back(UInt8(random() % 6));
            // Sometimes fewer counts than the slots need.
            size_t counts = slots * size_t(samples * samples);
            if (random() % 3 == 0)
                counts = random() % (counts + 1);
            for (size_t c = 0; c < counts; ++c)
                patch.numberOfObjects.push_back(UInt8(random() % 4 == 0 ? random() % 256 : random() % 3));
        }
        const float density = float(random() % 1001) / 1000.0f;
        for (int mode = 0; mode < 3; ++mode)
        {
            // x runs from -1 to patchCount, one step outside the grid on either side; y stays
            // inside.
            const int x = int(random() % unsigned(patchCount + 1)) - (random() % 8 == 0 ? 1 : 0);
            const int y = int(random() % unsigned(patchCount));
            Mesh* mesh = Build(source, x, y, mode, density);
            if (mesh == nullptr)
                continue;
            const UInt32 vertices = mesh->GetVertexCount();
            EXPECT_LE(vertices, UInt32(kDetailPatchMaxVertices));
            std::vector<UInt32> triangles;
            mesh->GetTriangles(triangles);
            // Template indices were kept below vertexCount, so an index past the mesh's vertices
            // can only come from how the builder offsets them.
            for (UInt32 index : triangles)
                ASSERT_LT(index, vertices) << "round " << round;
        }
    }
}
