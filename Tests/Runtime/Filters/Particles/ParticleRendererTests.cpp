/*
 * Renders particles placed by hand and checks the vertices and bounds that come out. The fixture
 * builds one object with an emitter, its emission off, and a renderer, seen by a camera with an
 * identity view and round viewport numbers. A test fills the emitter through Set, calls Render,
 * which puts quads into the null device's dynamic vertex buffer, and reads them back through
 * Drawn. Tests of bounds call UpdateTransformInfo and read the cached box instead. The particles
 * have to be set before either call, as the emitter makes none itself.
 */
#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Filters/Particles/ParticleRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Filters/Particles/LegacyParticleTestSupport.h"

namespace
{
// Drawn casts raw buffer memory to this struct, so field order and packing must match what the
// renderer writes: 12 bytes of position, 12 of normal, 4 of colour and 8 of uv make 36. If the
// written layout changes and this does not, the tests read the wrong fields.
struct DrawnLegacyVertex
{
    float position[3];
    float normal[3];
    unsigned char color[4];
    float uv[2];
};
static_assert(sizeof(DrawnLegacyVertex) == 36, "legacy particle vertex");

class ParticleRendererTest : public LegacyParticleTest
{
protected:
    void SetUp() override
    {
        LegacyParticleTest::SetUp();
        SetWindow(128, 128);
        m_Camera = MakeCamera();
        m_Manager->SetCurrentCamera(m_Camera);
        // A viewport 50 units wide at a far plane 100 away.
        m_Camera->SetFar(100.0f);
        // The half angle has a tangent of 0.25, so half the height at depth 100 is 25 and the full
        // height 50. The window is square, which makes the width 50 as well. The factor 57.29578
        // turns radians into degrees, about 28.07 here.
        m_Camera->SetFov(2.0f * atanf(0.25f) * 57.29578f);
        GetGfxDevice().SetViewMatrix(Matrix4x4f::identity);
        Vorna::GameObject* go = MakeObject({ "EllipsoidParticleEmitter", "ParticleRenderer" });
        m_Emitter = go->QueryComponent<EllipsoidParticleEmitter>();
        // With emission off the emitter holds just what a test sets, so vertex indices and counts
        // can be predicted.
        m_Emitter->SetEmit(false);
        m_Renderer = go->QueryComponent<ParticleRenderer>();
        m_Renderer->Reset();
        // Keeps the size clamp out of the way of the other tests: at depth 20 the limit is 50 x 10
        // / 100 x 20 = 100, while their particles are 1 or 2 across. The clamp test lowers it
        // again.
        m_Renderer->SetMaxParticleSize(10.0f);
    }
    void TearDown() override
    {
        m_Manager->SetCurrentCamera(nullptr);
        LegacyParticleTest::TearDown();
    }
    void Set(const std::vector<ScriptParticle>& records) { m_Emitter->SetParticles(records.data(), int(records.size())); }
    // Read this after Render. Index 0 is the first vertex of the latest draw, and a billboard
    // takes four vertices, so particle n starts at 4n.
    const DrawnLegacyVertex* Drawn() { return reinterpret_cast<const DrawnLegacyVertex*>(m_Device.GetNullDynamicVBO().GetVertexMemory()); }
    // A running total, so a test takes it before Render and compares the difference.
    int Draws() { return m_Device.GetNullDynamicVBO().GetDrawCount(); }

    Camera* m_Camera = nullptr;
    EllipsoidParticleEmitter* m_Emitter = nullptr;
    ParticleRenderer* m_Renderer = nullptr;
    ChannelAssigns m_Channels;
};
} // namespace

TEST_F(ParticleRendererTest, ABillboardIsClampedToItsShareOfTheViewportAtItsDepth)
{
    m_Renderer->SetMaxParticleSize(0.05f);
    Set({ Record(Vector3f(1, 2, -20), 10.0f) });
    const int draws = Draws();
    m_Renderer->Render(0, m_Channels);
    ASSERT_EQ(draws + 1, Draws());
    EXPECT_EQ(4u, m_Device.GetNullDynamicVBO().GetLastChunkVertices());
    EXPECT_EQ(15u, m_Device.GetNullDynamicVBO().GetLastChunkChannels());
    // Largest size 50 x 0.05 / 100 x 20 = 0.5: corners 0.25 off the centre.
    const float expected[4][2] = { { 0.75f, 2.25f }, { 1.25f, 2.25f }, { 1.25f, 1.75f }, { 0.75f, 1.75f } };
    // Vertices run top left, top right, bottom right, bottom left, with v = 1 at the top.
    const float uv[4][2] = { { 0, 1 }, { 1, 1 }, { 1, 0 }, { 0, 0 } };
    const DrawnLegacyVertex* v = Drawn();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(expected[i][0], v[i].position[0], 1e-4f) << i;
        EXPECT_NEAR(expected[i][1], v[i].position[1], 1e-4f) << i;
        EXPECT_EQ(-20.0f, v[i].position[2]);
        EXPECT_EQ(1.0f, v[i].normal[2]);
        EXPECT_EQ(uv[i][0], v[i].uv[0]);
        EXPECT_EQ(uv[i][1], v[i].uv[1]);
        EXPECT_EQ(255, v[i].color[3]);
    }
    // Render has to leave the device's view matrix as SetUp set it, the identity; element (0, 3)
    // is the x translation.
    EXPECT_EQ(1.0f, GetGfxDevice().GetViewMatrix().Get(0, 0));
    EXPECT_EQ(0.0f, GetGfxDevice().GetViewMatrix().Get(0, 3));
}

TEST_F(ParticleRendererTest, TwoByTwoFramesAreTopRowFirstAndRunWithTheParticlesAge)
{
    m_Renderer->SetXTile(2);
    m_Renderer->SetYTile(2);
    ASSERT_EQ(4, m_Renderer->GetFrameCount());
    // v grows upwards, so the top row, which comes first, has y = 0.5.
    const Rectf expected[4] = { Rectf(0, 0.5f, 0.5f, 0.5f), Rectf(0.5f, 0.5f, 0.5f, 0.5f), Rectf(0, 0, 0.5f, 0.5f), Rectf(0.5f, 0, 0.5f, 0.5f) };
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(expected[j], m_Renderer->GetFrames()[j]) << j;

    ScriptParticle p = Record(Vector3f(0, 0, -20), 1.0f);
    // Two of five energy units are spent, an age of 0.4. Over four frames one cycle gives 0.4 x 4
    // = 1.6, frame 1, and two cycles give 3.2, frame 3.
    p.energy = 3.0f;
    p.startEnergy = 5.0f;
    const struct { float cycles; int frame; } cases[] = { { 1.0f, 1 }, { 2.0f, 3 } };
    for (const auto& c : cases)
    {
        m_Renderer->SetCycles(c.cycles);
        Set({ p });
        m_Renderer->Render(0, m_Channels);
        const Rectf& r = expected[c.frame];
        EXPECT_EQ(r.x, Drawn()[0].uv[0]) << c.cycles;
        EXPECT_EQ(r.y + r.height, Drawn()[0].uv[1]) << c.cycles;
        EXPECT_EQ(r.x + r.width, Drawn()[2].uv[0]) << c.cycles;
        EXPECT_EQ(r.y, Drawn()[2].uv[1]) << c.cycles;
    }
}

TEST_F(ParticleRendererTest, TileSettersClampRebuildOnlyOnChangeAndRefuseHugeSheets)
{
    // Zero is raised to 1, and a sheet of one tile needs no frame table, hence the count of 0.
    m_Renderer->SetXTile(0);
    EXPECT_EQ(1, m_Renderer->GetXTile());
    EXPECT_EQ(0, m_Renderer->GetFrameCount());
    m_Renderer->SetXTile(3);
    const Rectf custom(0.1f, 0.2f, 0.3f, 0.4f);
    m_Renderer->SetUVFrames(&custom, 1);
    // Setting the value it already has must not rebuild the table, or the custom frame would be
    // replaced by generated ones.
    m_Renderer->SetXTile(3);
    ASSERT_EQ(1, m_Renderer->GetFrameCount());
    EXPECT_EQ(custom, m_Renderer->GetFrames()[0]);
    m_Renderer->SetUVFrames(nullptr, 0);
    EXPECT_EQ(0, m_Renderer->GetFrameCount());

    // 300 x 300 is 90000 frames, above the 65536 named in the log. Both counts must fall back to
    // 1, not just the one set last, and no frames may remain.
    m_Renderer->SetXTile(300);
    m_Renderer->SetYTile(300);
    EXPECT_EQ(1, m_Renderer->GetXTile());
    EXPECT_EQ(1, m_Renderer->GetYTile());
    EXPECT_EQ(0, m_Renderer->GetFrameCount());
    ASSERT_FALSE(Logged().empty());
    EXPECT_NE(std::string::npos, Logged().back().find("65536"));
}

TEST_F(ParticleRendererTest, AHorizontalBillboardLiesInTheWorldsXZPlane)
{
    m_Renderer->SetRenderMode(ParticleRenderer::kHorizontalBillboard);
    // The particle sits at the camera's own depth, where the clamp formula would give 0, yet the
    // full size of 2 is expected, with corners 1 off the centre.
    Set({ Record(Vector3f(0, 0, 0), 2.0f) });
    m_Renderer->Render(0, m_Channels);
    const float expected[4][3] = { { -1, 0, 1 }, { 1, 0, 1 }, { 1, 0, -1 }, { -1, 0, -1 } };
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(expected[i][k], Drawn()[i].position[k], 1e-5f) << i << " " << k;
}

TEST_F(ParticleRendererTest, AfterTheFirstTurnedParticleAllTakeTheTurnedCorners)
{
    ScriptParticle turned = Record(Vector3f(0, 0, -20), 2.0f);
    turned.rotation = 90.0f;
    // An unturned, a turned and again an unturned particle, so the third shows that the turned
    // formula also serves rotation 0.
    Set({ Record(Vector3f(0, 0, -20), 2.0f), turned, Record(Vector3f(5, 0, -20), 2.0f) });
    m_Renderer->Render(0, m_Channels);
    const DrawnLegacyVertex* v = Drawn();
    EXPECT_NEAR(-1.0f, v[0].position[0], 1e-5f);
    // Turned by a quarter: vertex 0 at (x + s, y + s) with c = 0, s = 1.
    EXPECT_NEAR(1.0f, v[4].position[0], 1e-5f);
    EXPECT_NEAR(1.0f, v[4].position[1], 1e-5f);
    // Rotation 0 with the turned formula gives the same square.
    EXPECT_NEAR(4.0f, v[8].position[0], 1e-5f);
    EXPECT_NEAR(1.0f, v[8].position[1], 1e-5f);
}

TEST_F(ParticleRendererTest, TheSortedModeReordersTheEmittersParticlesFarToNear)
{
    m_Renderer->SetRenderMode(ParticleRenderer::kSortedBillboard);
    Set({ Record(Vector3f(0, 0, -5)), Record(Vector3f(1, 0, -30)), Record(Vector3f(2, 0, -5)), Record(Vector3f(3, 0, -10)) });
    m_Renderer->Render(0, m_Channels);
    std::vector<float> xs;
    for (const Particle& p : m_Emitter->GetParticles())
        xs.push_back(p.position.x);
    // Depths 30, 10, 5 and 5 give x = 1, 3, 0, 2. The two at depth 5 keep the order they were set
    // in, so the sort must be stable.
    EXPECT_EQ((std::vector<float>{ 1, 3, 0, 2 }), xs);
    EXPECT_EQ(-30.0f, Drawn()[0].position[2]);
}

TEST_F(ParticleRendererTest, StretchedStreaksGrowTheBoundsForwardStreaksDoNot)
{
    Set({ Record(Vector3f(0, 0, -20), 1.0f, Vector3f(10, 0, 0)) });
    // Zeroed after Set, so the box has no margin for particle size and its edge shows the streak
    // alone.
    m_Emitter->GetInfo().maxParticleSize = 0.0f;
    m_Renderer->SetRenderMode(ParticleRenderer::kStretchedForward);
    m_Renderer->UpdateTransformInfo();
    EXPECT_EQ(0.0f, m_Renderer->GetCachedTransformInfo().worldAABB.GetMin().x);
    m_Renderer->SetRenderMode(ParticleRenderer::kStretched);
    m_Renderer->SetLengthScale(2.0f);
    m_Renderer->UpdateTransformInfo();
    // Tail at position - velocity x (0 + 2 x 1 / 10).
    EXPECT_NEAR(-2.0f, m_Renderer->GetCachedTransformInfo().worldAABB.GetMin().x, 1e-5f);

    m_Renderer->Render(0, m_Channels);
    const DrawnLegacyVertex* v = Drawn();
    // Vertex 0 lies at the particle and vertex 1 at the tail, so the drawn streak ends where the
    // bounds do: 10 x 0.2 = 2 behind.
    EXPECT_NEAR(0.0f, v[0].position[0], 1e-5f);
    EXPECT_NEAR(-2.0f, v[1].position[0], 1e-5f);
}

TEST_F(ParticleRendererTest, AnEmptyEmitterLeavesTheSceneAndModesOutsideTheSixDrawNothing)
{
    // Whether the renderer belongs in the scene depends on the particle count, so the test calls
    // this again once a particle is set.
    m_Renderer->TransformChanged();
    EXPECT_FALSE(m_Renderer->IsRenderable());
    Set({ Record(Vector3f(0, 0, -20)) });
    m_Renderer->TransformChanged();
    EXPECT_TRUE(m_Renderer->IsRenderable());
    const int draws = Draws();
    // The six modes are 0 to 5, so 6 and -1 are the nearest values outside. A particle is present,
    // which leaves the mode as the reason for drawing nothing.
    m_Renderer->SetRenderMode(6);
    m_Renderer->Render(0, m_Channels);
    m_Renderer->SetRenderMode(-1);
    m_Renderer->Render(0, m_Channels);
    EXPECT_EQ(draws, Draws());
}

TEST_F(ParticleRendererTest, AVerticalBillboardStandsUpAndTurnsToTheCamera)
{
    m_Renderer->SetRenderMode(ParticleRenderer::kVerticalBillboard);
    Set({ Record(Vector3f(0, 0, -20), 2.0f) });
    m_Renderer->Render(0, m_Channels);
    const DrawnLegacyVertex* v = Drawn();
    // The camera looks along +z: up (0, 1, 0), right = up x forward = (1, 0, 0).
    EXPECT_NEAR(-1.0f, v[0].position[0], 1e-5f);
    EXPECT_NEAR(1.0f, v[0].position[1], 1e-5f);
    EXPECT_NEAR(-20.0f, v[0].position[2], 1e-5f);
    EXPECT_NEAR(1.0f, v[2].position[0], 1e-5f);
    EXPECT_NEAR(-1.0f, v[2].position[1], 1e-5f);
}

TEST_F(ParticleRendererTest, ALocalSpaceEmitterIgnoresTheScaleOfItsTransform)
{
    Transform* transform = m_Emitter->GetGameObject()->QueryComponent<Transform>();
    transform->SetPosition(Vector3f(0, 0, -20));
    transform->SetLocalScale(Vector3f(3, 3, 3));
    m_Emitter->SetUseWorldSpace(false);
    // Runs before Set, so this time step does not age or move the particle under test.
    m_Emitter->Update(0.1f);
    Set({ Record(Vector3f(1, 0, 0), 2.0f) });
    m_Renderer->Render(0, m_Channels);
    // The centre is at 1 and half the size is 1, so the left edge is at 0. If the scale of 3
    // counted, the centre would be at 3.
    EXPECT_NEAR(0.0f, Drawn()[0].position[0], 1e-5f);
    EXPECT_NEAR(-20.0f, Drawn()[0].position[2], 1e-5f);
    m_Emitter->GetInfo().maxParticleSize = 0.0f;
    m_Renderer->UpdateTransformInfo();
    EXPECT_NEAR(1.0f, m_Renderer->GetCachedTransformInfo().worldAABB.GetCenter().x, 1e-5f);
    EXPECT_NEAR(-20.0f, m_Renderer->GetCachedTransformInfo().worldAABB.GetCenter().z, 1e-5f);
}
