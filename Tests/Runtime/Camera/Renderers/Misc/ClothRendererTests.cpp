/*
 * Tests ClothRenderer against a small cloth source and a vertex buffer that counts what reaches
 * it. Data flows from TestClothSource through Render into CountingVBO, and the tests compare the
 * number of refreshes, uploads and draws along that path. ClothTestDevice joins the two by handing
 * out the counting buffer whenever the renderer asks for one. The remaining tests cover pausing
 * while invisible and the bounds of the simulated vertices.
 */
#include <gtest/gtest.h>

#include "Runtime/Camera/Renderers/Misc/ClothRenderSource.h"
#include "Runtime/Camera/Renderers/Misc/ClothRenderer.h"
#include "Runtime/Camera/Renderers/Misc/MiscRendererClasses.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
// The cloth stand-in: a quad of two triangles that counts its refreshes.
class TestClothSource : public ClothRenderSource
{
public:
    TestClothSource()
    {
        positions = { Vector3f(0, 0, 0), Vector3f(0, 2, 0), Vector3f(3, 2, 0), Vector3f(3, 0, -1) };
        // Four normals but only three uvs: the uv array is deliberately shorter than the
        // positions, which makes the renderer treat uv as missing.
        normals.assign(4, Vector3f(0, 0, -1));
        uv.assign(3, Vector2f(0, 0));
        indices = { 0, 1, 2, 0, 2, 3 };
        vertexCount = 4;
        indexCount = 6;
        simulatedVertexCount = 4;
    }
    void RefreshRenderData() override { ++refreshes; }
    int refreshes = 0;
};

// Records the arguments of uploads and draws instead of touching graphics memory. The lost flag is
// set by a test to imitate a buffer whose contents are gone.
class CountingVBO : public VBO
{
public:
    void UpdateVertexData(const VertexUploadData& data) override
    {
        ++vertexUploads;
        // Keeps the pointer, not the colours, so a test can check that the upload read straight
        // from the cloth's own array.
        colorData = data.channelData[kShaderChannelColor];
    }
    void UpdateIndexData(const IndexUploadData& data) override { lastIndexCount = data.indexCount; }
    void DrawVBO(const ChannelAssigns&, uint32_t, uint32_t indexCount, int, uint32_t triangles, uint32_t, uint32_t vertices, uint32_t missing) override
    {
        ++draws;
        drawnTriangles = triangles;
        drawnVertices = vertices;
        missingChannels = missing;
    }
    void DrawCustomIndexed(const ChannelAssigns&, const void*, uint32_t, int, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    bool MapVertexStream(VertexUploadData&) override { return false; }
    void UnmapVertexStream() override {}
    bool IsVertexBufferLost() const override { return lost; }
    int GetRuntimeMemorySize() const override { return 0; }

    int vertexUploads = 0;
    int draws = 0;
    uint32_t lastIndexCount = 0, drawnTriangles = 0, drawnVertices = 0, missingChannels = 0;
    const void* colorData = nullptr;
    bool lost = false;
};

class ClothTestDevice : public CameraRecordingDevice
{
public:
    VBO* CreateVBO() override { return new CountingVBO(); }
    void DeleteVBO(VBO* vbo) override { delete vbo; }
};

class ClothRendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The comma expression runs both registrations when the static is first initialised, so
        // they happen once per process however many tests run.
        static const bool s_Registered = (RegisterMiscRendererClasses(), RegisterCameraTestClasses(), true);
        (void)s_Registered;
        // The device must be set before the renderer is created and woken, since the renderer's
        // buffer has to come from ClothTestDevice.
        SetGfxDevice(&m_Device);
        m_Renderer = static_cast<ClothRenderer*>(Object::CreateObjectByClassID(ClothRenderer::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        m_Renderer->Reset();
        m_Renderer->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        m_Renderer->SetCloth(&m_Cloth);
        m_Channels.Bind(kShaderChannelVertex, kVertexCompVertex);
        m_Channels.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0);
    }
    void TearDown() override
    {
        // The renderer goes first, while the device that made its buffer is still set and can
        // delete it.
        DestroySingleObject(m_Renderer);
        Renderer::ProcessChangedTransforms();
        SetGfxDevice(nullptr);
    }
    // The cast holds because ClothTestDevice creates no other kind of buffer.
    CountingVBO& Buffer() { return *static_cast<CountingVBO*>(m_Renderer->GetVBO()); }

    ClothTestDevice m_Device;
    TestClothSource m_Cloth;
    ClothRenderer* m_Renderer = nullptr;
    ChannelAssigns m_Channels;
};
} // namespace

// Three uvs for four positions cannot be uploaded as a channel, so the quad is still drawn and
// only the uv bit is reported as missing. Six indices make the two triangles.
TEST_F(ClothRendererTest, AShortUVArrayIsDrawnWithUVMissing)
{
    ASSERT_NE(nullptr, m_Renderer->GetVBO());
    EXPECT_EQ(1, Buffer().GetVertexStreamMode());
    m_Renderer->Render(0, m_Channels);
    ASSERT_EQ(1, Buffer().draws);
    EXPECT_EQ(1u << kShaderChannelTexCoord0, Buffer().missingChannels);
    EXPECT_EQ(2u, Buffer().drawnTriangles);
    EXPECT_EQ(4u, Buffer().drawnVertices);
    EXPECT_EQ(6u, Buffer().lastIndexCount);
}

// Separates the two steps a draw may need. Refreshing the cloth happens only for new data, while
// an upload also happens for a lost buffer or an additional channel, so the uploads go 1, 2, 3, 4
// while the refreshes stop at 1.
TEST_F(ClothRendererTest, DrawsWithoutNewDataUploadOnceAndNewDataRefreshesFirst)
{
    m_Renderer->Render(0, m_Channels);
    m_Renderer->Render(0, m_Channels);
    EXPECT_EQ(1, Buffer().vertexUploads);
    EXPECT_EQ(0, m_Cloth.refreshes);
    m_Cloth.hasNewData = true;
    m_Renderer->Render(0, m_Channels);
    EXPECT_EQ(2, Buffer().vertexUploads);
    EXPECT_EQ(1, m_Cloth.refreshes);
    // The test source only counts its refreshes, so the flag is cleared outside that override.
    EXPECT_FALSE(m_Cloth.hasNewData);
    Buffer().lost = true;
    m_Renderer->Render(0, m_Channels);
    EXPECT_EQ(3, Buffer().vertexUploads);
    EXPECT_EQ(1, m_Cloth.refreshes);
    // More channels than uploaded upload again; colours are padded white to the positions.
    Buffer().lost = false;
    // With the buffer no longer lost, the added colour channel is the only reason left for the
    // fourth upload.
    m_Channels.Bind(kShaderChannelColor, kVertexCompColor);
    m_Renderer->Render(0, m_Channels);
    EXPECT_EQ(4, Buffer().vertexUploads);
    ASSERT_EQ(4u, m_Cloth.colors.size());
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), m_Cloth.colors[3]);
    EXPECT_EQ(m_Cloth.colors.data(), Buffer().colorData);
}

// New data alone is enough to draw: the simulated count is still zero in the second half, yet the
// draw goes through.
TEST_F(ClothRendererTest, NothingSimulatedAndNothingNewDrawsNothing)
{
    m_Cloth.simulatedVertexCount = 0;
    m_Renderer->Render(0, m_Channels);
    EXPECT_EQ(0, Buffer().draws);
    m_Cloth.hasNewData = true;
    m_Renderer->Render(0, m_Channels);
    EXPECT_EQ(1, Buffer().draws);
}

// sleepCount works as a balance that must not exceed one for this renderer, so a repeated
// BecameInvisible adds nothing and one BecameVisible returns it to zero. With pausing off,
// becoming invisible leaves it at zero.
TEST_F(ClothRendererTest, BecomingInvisibleSleepsTheClothOnceAndVisibleWakesIt)
{
    m_Renderer->BecameInvisible();
    m_Renderer->BecameInvisible();
    EXPECT_EQ(1, m_Cloth.sleepCount);
    EXPECT_TRUE(m_Renderer->IsPaused());
    // Turning the pause off does not wake the cloth before the renderer is seen again.
    m_Renderer->SetPauseWhenNotVisible(false);
    EXPECT_EQ(1, m_Cloth.sleepCount);
    m_Renderer->BecameVisible();
    EXPECT_EQ(0, m_Cloth.sleepCount);
    m_Renderer->BecameInvisible();
    EXPECT_EQ(0, m_Cloth.sleepCount);
}

TEST_F(ClothRendererTest, BoundsAreTheSimulatedVerticesInWorldSpace)
{
    // Asking for the transform info is enough to refresh the cloth once; no draw is needed.
    const RendererTransformInfo& info = m_Renderer->GetTransformInfo();
    EXPECT_EQ(1, m_Cloth.refreshes);
    // The corners are (0, 0, -1) and (3, 2, 0), so the centre is (1.5, 1, -0.5) and the extent
    // (1.5, 1, 0.5). The world matrix is identity because the vertices are already in world space.
    EXPECT_EQ(AABB(Vector3f(1.5f, 1, -0.5f), Vector3f(1.5f, 1, 0.5f)), info.worldAABB);
    EXPECT_TRUE(info.worldMatrix.IsIdentity());
    // Only the simulated vertices count: the first two span y from 0 to 2, giving centre 1 and
    // extent 1.
    m_Cloth.simulatedVertexCount = 2;
    m_Renderer->UpdateClothBounds();
    EXPECT_EQ(AABB(Vector3f(0, 1, 0), Vector3f(0, 1, 0)), m_Renderer->GetClothBounds());
    m_Cloth.simulatedVertexCount = 0;
    m_Renderer->UpdateClothBounds();
    EXPECT_EQ(AABB::zero, m_Renderer->GetClothBounds());
}
