/*
 * Checks the geometry the particle renderer produces by reading back the vertices and indices it
 * wrote into the null device's dynamic buffer. The fixture sets a current camera with easy numbers
 * and an identity view, so drawn positions can be compared with particle positions directly. Each
 * test puts records into a system, calls Render and then looks at the draw count, the last chunk's
 * sizes and the raw vertices. A draw overwrites what the previous one left, so results are read or
 * copied before the next Render.
 */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ParticleSystem/MinMaxCurve.h"
#include "Runtime/Graphics/ParticleSystem/Modules/SubModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/UVModule.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemHooks.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleSystemRenderer.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererTestSupport.h"

namespace
{
// Mirrors the vertex layout the renderer writes. The raw buffer is cast to this struct, so field
// order and sizes must follow the renderer's output exactly.
struct DrawnParticleVertex
{
    float position[3];
    float normal[3];
    unsigned char color[4];
    float uv[2];
    float tangent[4];
};
// 12 + 12 + 4 + 8 + 16 bytes; padding or a changed field would shift every vertex after the first.
static_assert(sizeof(DrawnParticleVertex) == 52, "particle vertex");

class ParticleSystemRendererTest : public CameraTest
{
protected:
    void SetUp() override
    {
        RegisterParticleRendererTestClasses();
        CameraTest::SetUp();
        SetWindow(128, 128);
        m_Camera = MakeCamera();
        m_Manager->SetCurrentCamera(m_Camera);
        // A viewport 50 units wide at a far plane 100 away (square window).
        m_Camera->SetFar(100.0f);
        // Half the width over the distance is 25 / 100 = 0.25, so the full angle is twice its arc
        // tangent, turned from radians into degrees.
        m_Camera->SetFov(2.0f * atanf(0.25f) * 57.29578f);
        // With an identity view, world and view space agree and the camera looks down negative z,
        // which is why the billboard tests place their particles at negative depths.
        GetGfxDevice().SetViewMatrix(Matrix4x4f::identity);
    }
    void TearDown() override
    {
        // Cleared first, so the manager names no current camera while the base fixture tears down.
        m_Manager->SetCurrentCamera(nullptr);
        CameraTest::TearDown();
    }

    // Returns the renderer and, if asked, the system on the same object. The object is handed to
    // Track, so tests do not destroy it themselves.
    ParticleSystemRenderer* MakeRenderer(ParticleSystem** system = nullptr)
    {
        Vorna::GameObject* go = MakeParticleObject("Particles");
        Track(go);
        if (system != nullptr)
            *system = go->QueryComponent<ParticleSystem>();
        return go->QueryComponent<ParticleSystemRenderer>();
    }
    void SetRecords(ParticleSystem& system, const std::vector<ParticleRecord>& records)
    {
        system.SetParticles(records.data(), int(records.size()));
    }
    // Points at the start of the device's vertex memory, not at a copy; the next Render changes
    // what it shows.
    const DrawnParticleVertex* Drawn() { return reinterpret_cast<const DrawnParticleVertex*>(m_Device.GetNullDynamicVBO().GetVertexMemory()); }
    int Draws() { return m_Device.GetNullDynamicVBO().GetDrawCount(); }

    Camera* m_Camera = nullptr;
    ChannelAssigns m_Channels;
};
} // namespace

TEST_F(ParticleSystemRendererTest, ANewRendererHasTheDefaultsAndAnswersTheSystem)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    EXPECT_EQ(0, renderer->GetRenderMode());
    EXPECT_EQ(0, renderer->GetSortMode());
    EXPECT_EQ(0.5f, renderer->GetMaxParticleSize());
    EXPECT_EQ(2.0f, renderer->GetLengthScale());
    EXPECT_EQ(0.0f, renderer->GetSortDistanceOffset());
    EXPECT_EQ(kRendererParticle, renderer->GetRendererType());
    ASSERT_TRUE(GetParticleSystemHooks().getRenderer != nullptr);
    // The hook hands out the interface base, whose address may differ from that of the renderer
    // object, so the renderer is cast to the same type before comparing.
    EXPECT_EQ(static_cast<ParticleSystemRendererInterface*>(renderer), GetParticleSystemHooks().getRenderer(*system));
}

TEST_F(ParticleSystemRendererTest, AParticleLargerThanTheViewportShareIsClampedAtItsDepth)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    ASSERT_NEAR(50.0f, m_Camera->GetFarPlaneWorldWidth(), 1e-3f);
    // At depth 20 the viewport is 50 * 20 / 100 = 10 units wide, and the default share of 0.5
    // allows 5. The requested size of 10 is cut to 5, giving 2.5 units each way from (1, 2).
    SetRecords(*system, { MakeParticleRecord(Vector3f(1, 2, -20), 10.0f) });
    const int draws = Draws();
    renderer->Render(0, m_Channels);
    ASSERT_EQ(draws + 1, Draws());
    EXPECT_EQ(4u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    EXPECT_EQ(47u, m_Device.GetNullDynamicVBO().GetLastChunkChannels());
    const DrawnParticleVertex* v = Drawn();
    // Corners run top left, top right, bottom right, bottom left; the other billboard checks in
    // these tests rely on the same order.
    const float expected[4][2] = { { -1.5f, 4.5f }, { 3.5f, 4.5f }, { 3.5f, -0.5f }, { -1.5f, -0.5f } };
    const float uv[4][2] = { { 0, 1 }, { 1, 1 }, { 1, 0 }, { 0, 0 } };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(expected[i][0], v[i].position[0], 1e-3f) << i;
        EXPECT_NEAR(expected[i][1], v[i].position[1], 1e-3f) << i;
        EXPECT_EQ(-20.0f, v[i].position[2]);
        EXPECT_EQ(uv[i][0], v[i].uv[0]);
        EXPECT_EQ(uv[i][1], v[i].uv[1]);
        EXPECT_EQ(1.0f, v[i].normal[2]);
        EXPECT_EQ(255, v[i].color[3]);
    }
    // The next frame of a one-tile sheet lies below the sheet.
    EXPECT_EQ(0.0f, v[0].tangent[1]);
    EXPECT_EQ(-1.0f, v[3].tangent[1]);
}

TEST_F(ParticleSystemRendererTest, RotatedAndFlatModesPlaceTheirCorners)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    // Size 2 stays under the limit here: at depth 10 the viewport is 5 units wide and half of that
    // is 2.5, so the corners lie exactly 1 unit out.
    ParticleRecord r = MakeParticleRecord(Vector3f(0, 0, -10), 2.0f);
    r.rotation = 1.5707964f;
    SetRecords(*system, { r });
    renderer->Render(0, m_Channels);
    // A quarter turn moves the top-left corner to the top right.
    EXPECT_NEAR(1.0f, Drawn()[0].position[0], 1e-5f);
    EXPECT_NEAR(1.0f, Drawn()[0].position[1], 1e-5f);

    r.rotation = 0.0f;
    SetRecords(*system, { r });
    renderer->SetRenderMode(ParticleSystemRenderer::kHorizontalBillboard);
    renderer->Render(0, m_Channels);
    // The flat quad lies in the xz plane with its corners on the axes, each half the size (1 unit)
    // from the particle, so y stays 0.
    const float diamond[4][3] = { { -1, 0, -10 }, { 0, 0, -9 }, { 1, 0, -10 }, { 0, 0, -11 } };
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(diamond[i][c], Drawn()[i].position[c], 1e-5f) << i << " " << c;

    // At rest with no velocity scale a streak collapses onto the particle.
    renderer->SetRenderMode(ParticleSystemRenderer::kStretched);
    renderer->Render(0, m_Channels);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(-10.0f, Drawn()[i].position[2]);
    EXPECT_EQ(Drawn()[0].position[0], Drawn()[2].position[0]);

    const int draws = Draws();
    // Neither an unknown mode nor mesh mode without a mesh may issue a draw, so the count has to
    // stand still across both calls.
    renderer->SetRenderMode(7);
    renderer->Render(0, m_Channels);
    renderer->SetRenderMode(ParticleSystemRenderer::kMesh);
    renderer->Render(0, m_Channels);
    EXPECT_EQ(draws, Draws());
}

TEST_F(ParticleSystemRendererTest, DistanceSortDrawsFarToNearAndKeepsTheOrder)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    renderer->SetSortMode(1);
    SetRecords(*system, { MakeParticleRecord(Vector3f(0, 0, -5), 1), MakeParticleRecord(Vector3f(1, 0, -30), 1),
                          MakeParticleRecord(Vector3f(2, 0, -10), 1) });
    renderer->Render(0, m_Channels);
    // Each quad takes four vertices, so particle n starts at vertex 4n. The input depths -5, -30,
    // -10 come out as -30, -10, -5.
    EXPECT_EQ(-30.0f, Drawn()[0].position[2]);
    EXPECT_EQ(-10.0f, Drawn()[4].position[2]);
    EXPECT_EQ(-5.0f, Drawn()[8].position[2]);
    // Sorting a lone system reorders its store itself, not just the drawn output; the particle
    // that was second is now first.
    EXPECT_EQ(-30.0f, system->GetParticleStore().position[0].z);
}

TEST_F(ParticleSystemRendererTest, AnEmptySystemDrawsNothing)
{
    ParticleSystemRenderer* renderer = MakeRenderer();
    const int draws = Draws();
    renderer->Render(0, m_Channels);
    EXPECT_EQ(draws, Draws());
}

TEST_F(ParticleSystemRendererTest, LargeStoresGoInChunksAndJobsWriteTheSameQuads)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    std::vector<ParticleRecord> records;
    // The periods 77, 13, 5 and 3 share no factor, so a combination repeats only after 15015
    // records. All 6000 differ, and a quad written to the wrong place cannot pass for another.
    for (int i = 0; i < 6000; ++i)
        records.push_back(MakeParticleRecord(Vector3f(float(i % 77) * 0.1f, float(i % 13), -10.0f - float(i % 5)), 0.5f + float(i % 3)));
    SetRecords(*system, records);
    const int draws = Draws();
    renderer->Render(0, m_Channels);
    EXPECT_EQ(draws + 2, Draws());
    // The second chunk takes the remaining 667 particles, which leaves 5333 for the first.
    EXPECT_EQ(4u * 667u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());

    // 2000 quads are written by jobs; each must match a one-particle draw.
    records.resize(2000);
    SetRecords(*system, records);
    renderer->Render(0, m_Channels);
    // Copied out because the single draws below write over the same memory.
    std::vector<DrawnParticleVertex> jobs(Drawn(), Drawn() + 4 * 2000);
    for (int i = 0; i < 2000; i += 97)
    {
        SetRecords(*system, { records[size_t(i)] });
        renderer->Render(0, m_Channels);
        // The comparison is by bytes, so the job path and the short path have to give identical
        // floats, not merely close ones. Steps of 97 sample 21 quads spread from 0 to 1940.
        EXPECT_EQ(0, memcmp(Drawn(), &jobs[size_t(4 * i)], 4 * sizeof(DrawnParticleVertex))) << i;
    }
}

TEST_F(ParticleSystemRendererTest, MeshModeDrawsOneScaledCopyPerParticleAndSkipsStripsWithoutTriangles)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    Mesh* mesh = static_cast<Mesh*>(Track(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    mesh->Reset();
    const Vector3f vertices[3] = { Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0) };
    mesh->SetVertices(vertices, 3);
    mesh->SetSubMeshCount(1);
    const UInt16 triangle[3] = { 0, 1, 2 };
    ASSERT_TRUE(mesh->SetSubMeshTriangles16(triangle, 3, 0, false));
    renderer->SetMesh(PPtr<Mesh>(mesh));
    // The renderer works from a cached mesh and index list, so this has to follow a change to the
    // mesh before the change shows in a draw.
    renderer->UpdateCachedMesh();
    ASSERT_EQ(mesh, renderer->GetCachedMesh());
    ASSERT_EQ(3u, renderer->GetMeshIndices().size());
    renderer->SetRenderMode(ParticleSystemRenderer::kMesh);
    SetRecords(*system, { MakeParticleRecord(Vector3f(5, 0, 0), 2.0f), MakeParticleRecord(Vector3f(0, 0, -3), 1.0f) });
    const int draws = Draws();
    renderer->Render(0, m_Channels);
    ASSERT_EQ(draws + 1, Draws());
    EXPECT_EQ(6u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    EXPECT_EQ(6u, m_Device.GetNullDynamicVBO().GetLastChunkIndices());
    const DrawnParticleVertex* v = Drawn();
    // Vertex (1, 0, 0) scaled by size 2 and moved to x = 5 gives 7. Vertex 3 is the first of the
    // second copy, at that particle's own depth.
    EXPECT_EQ(7.0f, v[1].position[0]);
    EXPECT_EQ(2.0f, v[2].position[1]);
    EXPECT_EQ(-3.0f, v[3].position[2]);
    EXPECT_EQ(255, v[4].color[0]);
    const uint16_t* indices = m_Device.GetNullDynamicVBO().GetIndexMemory();
    // The second copy's indices are shifted by the three vertices of the first, so 0, 1, 2 become
    // 3, 4, 5.
    EXPECT_EQ(3, indices[3]);
    EXPECT_EQ(5, indices[5]);

    // A strip of 0, 0, 1 holds one triangle with a repeated corner. It covers no area, so the
    // index list comes out empty and Render skips the draw.
    const UInt16 strip[3] = { 0, 0, 1 };
    ASSERT_TRUE(mesh->SetSubMeshTriangles16(strip, 3, 0, true));
    renderer->UpdateCachedMesh();
    EXPECT_TRUE(renderer->GetMeshIndices().empty());
    renderer->Render(0, m_Channels);
    EXPECT_EQ(draws + 1, Draws());

    // Two submeshes leave the renderer without a cached mesh, while the assigned mesh reference
    // stays as it was.
    mesh->SetSubMeshCount(2);
    renderer->UpdateCachedMesh();
    EXPECT_EQ(nullptr, renderer->GetCachedMesh());
    EXPECT_EQ(mesh, renderer->GetMesh());
}

TEST_F(ParticleSystemRendererTest, TheSheetFrameAndTheNextOneGoIntoTheTextureChannels)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    UVModule& uv = system->GetUVModule();
    uv.SetEnabled(true);
    uv.SetTiles(4, 2);
    uv.SetCycles(1.0f);
    uv.GetFrameOverTime().minMaxState = kMMCScalar;
    // A constant 0.5 over 4 * 2 = 8 tiles selects tile 4 exactly, with nothing left over towards
    // tile 5.
    uv.GetFrameOverTime().SetScalar(0.5f);
    // The runtime state carries tile counts of its own, so they are set to match the module's 4 by
    // 2.
    system->GetRuntime().numTilesX = 4;
    system->GetRuntime().numTilesY = 2;
    SetRecords(*system, { MakeParticleRecord(Vector3f(0, 0, -10), 1.0f) });
    renderer->Render(0, m_Channels);
    const DrawnParticleVertex* v = Drawn();
    // Tile 4 is the second row's first tile; tile 5 is its neighbour.
    EXPECT_EQ(0.0f, v[0].uv[0]);
    // A tile is 0.25 wide and 0.5 high, and rows count from the top. The second row therefore runs
    // from v = 0.5 down to 0, and tile 4 from u = 0 to 0.25.
    EXPECT_EQ(0.5f, v[0].uv[1]);
    EXPECT_EQ(0.25f, v[2].uv[0]);
    EXPECT_EQ(0.0f, v[2].uv[1]);
    EXPECT_EQ(0.25f, v[0].tangent[0]);
    EXPECT_EQ(0.5f, v[0].tangent[1]);
    EXPECT_EQ(0.5f, v[2].tangent[0]);
    EXPECT_EQ(0.0f, v[0].tangent[2]);
}

TEST_F(ParticleSystemRendererTest, SubEmittersWithoutARendererAreDrawnAndSortedWithTheSystem)
{
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = MakeRenderer(&system);
    static const char* const kSubComponents[] = { "Transform", "ParticleSystem", nullptr };
    Vorna::GameObject* subObject = CreateGameObject("Sub", kSubComponents);
    Track(subObject);
    // The object may have been given a renderer along with its system. It has to go, since this
    // test is about sub-emitters that have none of their own.
    if (ParticleSystemRenderer* own = subObject->QueryComponent<ParticleSystemRenderer>())
        DestroyObjectImmediate(own);
    ASSERT_EQ(nullptr, subObject->QueryComponent<ParticleSystemRenderer>());
    ParticleSystem* sub = subObject->QueryComponent<ParticleSystem>();
    // The sub-emitter sits in two slots and points back at its parent, so a plain walk would draw
    // it twice or run round the loop without end.
    system->GetSubModule().SetSubEmitter(kSubEmitterDeath, sub);
    system->GetSubModule().SetSubEmitter(kSubEmitterCollision, sub);
    sub->GetSubModule().SetSubEmitter(kSubEmitterBirth, system);
    SetRecords(*system, { MakeParticleRecord(Vector3f(0, 0, -5), 1), MakeParticleRecord(Vector3f(0, 0, -20), 1) });
    SetRecords(*sub, { MakeParticleRecord(Vector3f(0, 0, -30), 1), MakeParticleRecord(Vector3f(0, 0, -10), 1) });

    // Store order: the system's chunk, then the sub-emitter's, each visited once.
    int draws = Draws();
    renderer->Render(0, m_Channels);
    EXPECT_EQ(draws + 2, Draws());

    renderer->SetSortMode(1);
    draws = Draws();
    renderer->Render(0, m_Channels);
    ASSERT_EQ(draws + 1, Draws());
    // Sorting across systems needs one common list: both stores are merged into a single chunk of
    // 4 particles, 16 vertices, and the depths interleave.
    EXPECT_EQ(16u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    const float depths[4] = { -30, -20, -10, -5 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(depths[i], Drawn()[4 * i].position[2]) << i;
    // The merged copy leaves both stores as they were.
    EXPECT_EQ(-5.0f, system->GetParticleStore().position[0].z);

    // With the renderer's own system empty nothing is drawn, even though the sub-emitter still
    // holds a particle.
    system->Clear();
    sub->SetParticles(nullptr, 0);
    SetRecords(*sub, { MakeParticleRecord(Vector3f(0, 0, -30), 1) });
    draws = Draws();
    renderer->Render(0, m_Channels);
    EXPECT_EQ(draws, Draws());
}
