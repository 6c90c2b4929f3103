/*
 * Compares the terrain renderer's three steps with a bare loop that checks the distance of each
 * heightmap patch against its error. main registers classes, starts the engine, creates the render
 * manager and builds one shared terrain and camera, which all benchmarks then use. Each side is
 * also timed alone, but the judged ratio comes from a benchmark that steps the two in turn and
 * stores its rounds in a global. That global is read when the ratios are printed, after the
 * benchmarks have run.
 */
#include <benchmark/benchmark.h>

#include <math.h>

#include <memory>
#include <vector>

#include "Benchmarks/Support/BenchmarkInTurn.h"
#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraSetup.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Camera/Lighting/LightingClasses.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/RendererRegistration.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Shaders/Assets/ShaderAssets.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/Drawing/TerrainRenderer.h"

namespace
{
// Both are set by MakeScene, which has to run before any benchmark body, since those use them
// without a check.
TerrainData* s_Terrain = nullptr;
Camera* s_Camera = nullptr;

void MakeScene()
{
    s_Terrain = static_cast<TerrainData*>(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister));
    s_Terrain->Reset();
    s_Terrain->GetHeightmap().SetResolution(513);
    s_Terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    s_Terrain->GetHeightmap().SetSize(Vector3f(1024.0f, 120.0f, 1024.0f));
    std::vector<float> heights(513 * 513);
    // Row by row, matching the y * 513 + x index. The waves keep heights between 0.5 - 0.25 - 0.05
    // = 0.2 and 0.5 + 0.25 + 0.05 = 0.8, and the short diagonal wave adds roughness, so patches
    // differ in error.
    for (int y = 0; y < 513; ++y)
        for (int x = 0; x < 513; ++x)
            heights[(size_t)(y * 513 + x)] = 0.5f + 0.25f * sinf((float)x * 0.05f) * cosf((float)y * 0.037f) + 0.05f * sinf((float)(x + y) * 0.4f);
    s_Terrain->GetHeightmap().SetHeights(0, 0, 513, 513, heights.data(), false);
    // The list of component names ends with a null entry.
    static const char* const kComponents[] = { "Transform", "Camera", nullptr };
    s_Camera = CreateGameObject("Camera", kComponents)->QueryComponent<Camera>();
    // PlainPatchLoop repeats this position as a constant; change both together, or the two sides
    // look from different places.
    s_Camera->GetGameObject()->QueryComponent<Transform>()->SetPosition(Vector3f(512.0f, 90.0f, 300.0f));
}

// One full pass over the steps, in their numbered order. The camera's intermediate renderers are
// cleared at the end, so none are carried from one pass into the next.
void RenderTerrainSteps(TerrainRenderer& renderer)
{
    renderer.RenderStep1(s_Camera, 0, 5.0f, 500.0f);
    renderer.RenderStep2();
    renderer.RenderStep3(s_Camera, 0, true);
    ClearIntermediateRenderers(s_Camera->GetIntermediateRenderers());
}

void BM_TerrainRendererSteps(benchmark::State& state)
{
    // One renderer serves all iterations, so its construction is not timed and any state it keeps
    // carries over between passes.
    TerrainRenderer renderer(0, s_Terrain, Vector3f(0.0f, 0.0f, 0.0f), -1);
    for (auto _ : state)
        RenderTerrainSteps(renderer);
    state.SetItemsProcessed(int64_t(state.iterations()) * s_Terrain->GetHeightmap().GetPatchCount());
}

// Each patch's distance to the camera against its error, in patch order, into states.
void PlainPatchLoop(std::vector<int>& states)
{
    // states needs room for the patches of all levels, since index runs on from one level to the
    // next without a bounds check.
    const Heightmap& heightmap = s_Terrain->GetHeightmap();
    const int levels = heightmap.GetLevels();
    const Vector3f camera(512.0f, 90.0f, 300.0f);
    const Vector3f size = heightmap.GetSize();
    size_t index = 0;
    for (int level = 0; level <= levels; ++level)
    {
        // The side halves with each level. With 5 levels, for example, it goes 32, 16, 8, 4, 2, 1,
        // which makes 1365 patches in all.
        const int side = 1 << (levels - level);
        const float patch = size.x / (float)side;
        for (int y = 0; y < side; ++y)
        {
            for (int x = 0; x < side; ++x, ++index)
            {
                // Distance along one axis from the camera to the patch's nearest edge. With 256
                // wide patches, patch 0 has its centre at 128, so a camera at 512 is 384 - 128 =
                // 256 away. A negative value means the camera is within the patch's span on that
                // axis, and it counts as 0 below.
                const float dx = fabsf(camera.x - (x + 0.5f) * patch) - patch * 0.5f;
                const float dz = fabsf(camera.z - (y + 0.5f) * patch) - patch * 0.5f;
                const float d2 = (dx > 0 ? dx * dx : 0.0f) + (dz > 0 ? dz * dz : 0.0f);
                const float error = heightmap.GetPrecomputedError(x, y, level) * 100.0f;
                // Both sides are squared, which avoids a square root: an error of 0.5 becomes 50,
                // so a patch gets 2 once d2 exceeds 2500. Camera height plays no part.
                states[index] = d2 > error * error ? 2 : 1;
            }
        }
    }
    benchmark::DoNotOptimize(states.data());
}

void BM_PlainPatchLoop(benchmark::State& state)
{
    // Sized once, outside the timing, to the heightmap's own patch count.
    std::vector<int> states((size_t)s_Terrain->GetHeightmap().GetPatchCount());
    for (auto _ : state)
        PlainPatchLoop(states);
    state.SetItemsProcessed(int64_t(state.iterations()) * s_Terrain->GetHeightmap().GetPatchCount());
}

// The renderer's steps and the plain loop stepped in turn: a turn is 64 passes of each (a pass is
// some microseconds, too short to time on its own), a round 200 turns.
const int kPassesInTurn = 64;
// With 64 passes a turn, a round makes 12800 passes of each side.
const int kTurnsInRound = 200;
// An odd number, so the median is the ratio of one actual round, the fifth in order.
const int kRoundsInTurn = 9;
// At namespace scope because AddInTurnRatio keeps a pointer to it that is used after the
// benchmarks finish.
InTurnRounds gRendererAndLoop;

// The state of both sides for one round. Each round gets a new one, so the renderer starts over
// and keeps nothing from the round before.
struct RendererAndLoop : SteppedPair
{
    TerrainRenderer renderer;
    std::vector<int> states;

    RendererAndLoop() : renderer(0, s_Terrain, Vector3f(0.0f, 0.0f, 0.0f), -1), states((size_t)s_Terrain->GetHeightmap().GetPatchCount()) {}
    void StepMeasured() override
    {
        // Both steps make the same number of passes, so the ratio of their times is also the ratio
        // per pass.
        for (int i = 0; i < kPassesInTurn; ++i)
            RenderTerrainSteps(renderer);
    }
    void StepReference() override
    {
        for (int i = 0; i < kPassesInTurn; ++i)
            PlainPatchLoop(states);
    }
};

void BM_TerrainRendererAndPlainLoopInTurn(benchmark::State& state)
{
    RunRoundsInTurn(state, gRendererAndLoop, []() { return std::unique_ptr<SteppedPair>(new RendererAndLoop()); }, kTurnsInRound);
}
} // namespace

int main(int argc, char** argv)
{
    // The classes are registered before InitializeEngine, and the scene is made only after the
    // engine and its graphics are up.
    SetClassRegistrationFunction(Mesh::GetClassIDStatic(), &RegisterClass_Mesh, &Mesh::RegisterClassRecord);
    SetClassRegistrationFunction(Texture::GetClassIDStatic(), &RegisterClass_Texture, &Texture::RegisterClassRecord);
    SetClassRegistrationFunction(Texture2D::GetClassIDStatic(), &RegisterClass_Texture2D, &Texture2D::RegisterClassRecord);
    RegisterShaderAssetClasses();
    RegisterRendererClasses();
    RegisterLightingClasses();
    RegisterCameraClasses();
    RegisterTerrainClasses();
    InitializeEngine();
    InitializeEngineGraphics();
    // The render manager is installed and given its window rectangle before MakeScene creates the
    // camera.
    RenderManager* manager = static_cast<RenderManager*>(Object::CreateObjectByClassID(RenderManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(ManagerTable::kRenderManager, manager);
    manager->SetWindowRect(Rectf(0, 0, 480, 320));
    MakeScene();
    benchmark::RegisterBenchmark("BM_TerrainRendererSteps", BM_TerrainRendererSteps)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_PlainPatchLoop", BM_PlainPatchLoop)->Repetitions(5)->ReportAggregatesOnly(true);
    // An iteration here is a round, so Iterations fixes how many ratios are collected.
    // Repetitions(1) takes precedence over the default of five that the runner puts on the command
    // line.
    benchmark::RegisterBenchmark("BM_TerrainRendererAndPlainLoopInTurn", BM_TerrainRendererAndPlainLoopInTurn)
        ->Iterations(kRoundsInTurn)
        ->Repetitions(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // Judged on the two stepped in turn: whole repetitions of the one after the other's let a spell
    // of the host fall on one side alone.
    AddInTurnRatio("terrain renderer steps vs plain patch loop", &gRendererAndLoop, 3.0);
    // No pairs are passed: the two separate benchmarks appear in the table for information, and
    // the ratio in turn is the one judged.
    return RunBenchmarksWithRatios(argc, argv, {});
}
