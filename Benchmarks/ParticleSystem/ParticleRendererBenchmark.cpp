#include <benchmark/benchmark.h>

#include <string.h>

#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleSystemRenderer.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererTestSupport.h"

namespace
{
const int kBillboards = 20000;
// Four 52-byte corners per billboard.
const size_t kBillboardBytes = size_t(kBillboards) * 4 * 52;

// The camera test's recording device, render manager and camera, outside a test.
class RendererScene : public CameraTest
{
public:
    void TestBody() override {}
    void Start()
    {
        RegisterParticleRendererTestClasses();
        SetUp();
        Camera* camera = MakeCamera();
        m_Manager->SetCurrentCamera(camera);
        camera->SetFar(100.0f);
        GetGfxDevice().SetViewMatrix(Matrix4x4f::identity);
        Vorna::GameObject* go = MakeParticleObject("Billboards");
        Track(go);
        renderer = go->QueryComponent<ParticleSystemRenderer>();
        std::vector<ParticleRecord> records;
        for (int i = 0; i < kBillboards; ++i)
            records.push_back(MakeParticleRecord(Vector3f(float(i % 200) * 0.1f - 10.0f, float(i / 200) * 0.1f - 5.0f, -20.0f), 0.2f));
        go->QueryComponent<ParticleSystem>()->SetParticles(records.data(), int(records.size()));
    }

    ParticleSystemRenderer* renderer = nullptr;
};

RendererScene* s_Scene = nullptr;

void BM_Billboards(benchmark::State& state)
{
    ChannelAssigns channels;
    for (auto _ : state)
        s_Scene->renderer->Render(0, channels);
    state.SetItemsProcessed(int64_t(state.iterations()) * kBillboards);
}

// The reference: copying the bytes of the same quads.
void BM_CopyBillboardBytes(benchmark::State& state)
{
    std::vector<unsigned char> source(kBillboardBytes, 1), target(kBillboardBytes);
    for (auto _ : state)
    {
        memcpy(target.data(), source.data(), kBillboardBytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBillboards);
}
} // namespace

int main(int argc, char** argv)
{
    RendererScene scene;
    scene.Start();
    s_Scene = &scene;
    benchmark::RegisterBenchmark("BM_Billboards", BM_Billboards)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_CopyBillboardBytes", BM_CopyBillboardBytes)->Repetitions(5)->ReportAggregatesOnly(true);
    const std::vector<BenchmarkRatio> ratios = {
        { "20k billboards vs memcpy of their bytes", "BM_Billboards/repeats:5", "BM_CopyBillboardBytes/repeats:5", 4.0 },
    };
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
