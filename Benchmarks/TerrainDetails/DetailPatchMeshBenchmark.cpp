/*
 * Measures building the mesh of one terrain detail patch against a hand-written loop that does
 * comparable sampling per instance. A synthetic source supplies a sloped heightmap, one grass
 * prototype and a patch with the same number of objects in each cell; both benchmarks read from
 * their own copy of it. The loop places the instances, samples height, normal and noise, and fills
 * plain arrays, without creating a Mesh. main prepares the engine first, then has the pair judged
 * by a ratio.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/PerlinNoise.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Terrain/Drawing/DetailMeshSource.h"
#include "Runtime/Terrain/DetailPatch.h"
#include "Runtime/Terrain/Drawing/DetailPatchMesh.h"
#include "Runtime/Terrain/DetailPrototype.h"
#include "Runtime/Terrain/Heightmap.h"

namespace
{
// 16 x 16 cells with 8 instances each make 2048 instances, or 8192 vertices at four corners
// apiece.
const int kSamples = 16;
const int kPerCell = 8;
const int kInstances = kSamples * kSamples * kPerCell;
const Vector3f kSize(512.0f, 60.0f, 512.0f);

// One patch of grass quads over a gentle slope.
class BenchmarkDetailSource : public DetailMeshSource
{
public:
    BenchmarkDetailSource() : heightmap(nullptr)
    {
        heightmap.SetResolution(129);
        heightmap.SetSize(kSize);
        std::vector<float> heights(129 * 129);
        // The height depends on i % 129 alone, so each row is the same ramp, from 0 to 128 / 256 =
        // 0.5. The array must hold the square of the resolution set above.
        for (int i = 0; i < 129 * 129; ++i)
            heights[size_t(i)] = float(i % 129) / 256.0f;
        heightmap.SetHeights(0, 0, 129, 129, heights.data(), false);
        prototype.renderMode = kDetailBillboardGrass;
        // The low bit of v gives the first UV coordinate and the high bit the second: (0,0),
        // (1,0), (0,1), (1,1). The positions all stay at the origin.
        for (int v = 0; v < 4; ++v)
        {
            vertices.push_back(Vector3f(0.0f, 0.0f, 0.0f));
            uvs.push_back(Vector2f(float(v & 1), float(v >> 1)));
            colors.push_back(ColorRGBA32(255, 255, 255, 255));
        }
        // Two triangles sharing the edge between vertices 1 and 2.
        triangles = { 0, 1, 2, 2, 1, 3 };
        // The patch's one layer refers to prototype 0, the only one this source has.
        patch.layerIndices.push_back(0);
        patch.numberOfObjects.assign(kSamples * kSamples, kPerCell);
    }

    int GetPatchCount() const override { return 1; }
    int GetPatchSamples() const override { return kSamples; }
    const DetailPatch& GetPatch(int) const override { return patch; }
    int GetPrototypeCount() const override { return 1; }
    const DetailPrototype& GetPrototype(int) const override { return prototype; }
    // Hands out pointers into the source's own vectors, so the result is valid while the source
    // lives and those vectors are not resized. The counts 4 and 6 must match what the constructor
    // filled in.
    DetailTemplateGeometry GetTemplate(int) const override
    {
        DetailTemplateGeometry g;
        g.vertices = vertices.data();
        g.uvs = uvs.data();
        g.colors = colors.data();
        g.vertexCount = 4;
        g.triangles = triangles.data();
        g.indexCount = 6;
        return g;
    }
    Rand& GetRandom() override { return random; }
    const Heightmap& GetHeightmap() const override { return heightmap; }

    Heightmap heightmap;
    DetailPrototype prototype;
    DetailPatch patch;
    std::vector<Vector3f> vertices;
    std::vector<Vector2f> uvs;
    std::vector<ColorRGBA32> colors;
    std::vector<UInt16> triangles;
    Rand random;
};

void BM_DetailPatchMesh(benchmark::State& state)
{
    // Built before the timed loop, so filling the heightmap is not part of the figure.
    BenchmarkDetailSource source;
    for (auto _ : state)
    {
        Mesh* mesh = BuildDetailPatchMesh(source, 0, 0, kSize, kDetailBillboardGrass, 1.0f);
        benchmark::DoNotOptimize(mesh);
        // Destroyed within the iteration: meshes do not pile up, and the time covers both building
        // and destroying one.
        DestroySingleObject(mesh);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kInstances);
}

void BM_PlainInstanceLoop(benchmark::State& state)
{
    BenchmarkDetailSource source;
    // Allocated once and overwritten by each iteration, so the loop is not charged for memory.
    std::vector<Vector3f> positions(kInstances * 4), normals(kInstances * 4);
    std::vector<Vector2f> terrainUVs(kInstances * 4);
    for (auto _ : state)
    {
        size_t v = 0;
        for (int cell = 0; cell < kSamples * kSamples; ++cell)
        {
            // Seeding by cell gives the same instances in every iteration, so all iterations do
            // equal work.
            source.random.SetSeed(UInt32(cell));
            for (int k = 0; k < kPerCell; ++k)
            {
                // A cell's column or row plus a random offset, scaled to the patch. Cell 17 is
                // column 1, row 1; a draw of 0.5 gives 1.5 / 16 = 0.09375, which is x = 48 on a
                // 512 wide terrain.
                const float u = (float(cell % kSamples) + source.random.GetFloat()) / kSamples;
                const float w = (float(cell / kSamples) + source.random.GetFloat()) / kSamples;
                const Vector3f p(u * kSize.x, source.heightmap.GetInterpolatedHeight(u, w), w * kSize.z);
                const float noise = PerlinNoiseNormalized(p.x * 0.1f, p.z * 0.1f);
                const Vector3f n = source.heightmap.GetInterpolatedNormal(u, w) * noise;
                // The four corners of an instance share one position, normal and UV, so v advances
                // by four per instance.
                for (int corner = 0; corner < 4; ++corner, ++v)
                {
                    positions[v] = p;
                    normals[v] = n;
                    terrainUVs[v] = Vector2f(u, w);
                }
            }
        }
        // Keeps the compiler from dropping the writes, as nothing else reads these arrays.
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(normals.data());
        benchmark::DoNotOptimize(terrainUVs.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kInstances);
}
} // namespace

int main(int argc, char** argv)
{
    // Mesh is registered before the engine starts, since the measured code creates Mesh objects.
    SetClassRegistrationFunction(Mesh::GetClassIDStatic(), &RegisterClass_Mesh, &Mesh::RegisterClassRecord);
    InitializeEngine();
    InitializeEngineGraphics();
    benchmark::RegisterBenchmark("BM_DetailPatchMesh", BM_DetailPatchMesh)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_PlainInstanceLoop", BM_PlainInstanceLoop)->Repetitions(5)->ReportAggregatesOnly(true);
    // Repetitions(5) adds "/repeats:5" to the names. These strings must follow if the count
    // changes, or the ratio prints as not measured.
    const std::vector<BenchmarkRatio> ratios = {
        { "detail patch mesh vs plain instance loop", "BM_DetailPatchMesh/repeats:5", "BM_PlainInstanceLoop/repeats:5", 2.0 },
    };
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
