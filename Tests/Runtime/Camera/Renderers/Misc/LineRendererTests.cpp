/*
 * Tests LineRenderer and the strip builder beneath it. A line's points are turned into two
 * camera-space vertices each and written to the device's dynamic buffer, and the tests read that
 * buffer back to check positions, uvs and colours. Render needs a current camera, which the
 * fixture sets on the render manager. Other tests cover point editing, bounds, gradient colours,
 * point storage and the cases where nothing is drawn.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderers/Misc/LineBuilder.h"
#include "Runtime/Camera/Renderers/Misc/LineRenderer.h"
#include "Runtime/Camera/Renderers/Misc/MiscRendererClasses.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
class LineRendererTest : public CameraTest
{
protected:
    void SetUp() override
    {
        static const bool s_Registered = (RegisterMiscRendererClasses(), true);
        (void)s_Registered;
        CameraTest::SetUp();
        m_Camera = MakeCamera();
        // Line vertices are built relative to the current camera, so it has to be set before a
        // test calls Render.
        m_Manager->SetCurrentCamera(m_Camera);
    }
    void TearDown() override
    {
        // Clears the current camera before the base fixture tears down, so the manager is not left
        // pointing at it.
        m_Manager->SetCurrentCamera(nullptr);
        CameraTest::TearDown();
    }

    LineRenderer* MakeLine(const char* name = "Line")
    {
        static const char* const kComponents[] = { "Transform", "LineRenderer", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject(name, kComponents);
        Track(gameObject);
        return gameObject->QueryComponent<LineRenderer>();
    }

    // Views the dynamic buffer as line vertices. Point n occupies entries 2n and 2n + 1, and the
    // contents are meaningful only after a successful draw.
    const LineStripVertex* DrawnVertices() { return reinterpret_cast<const LineStripVertex*>(m_Device.GetNullDynamicVBO().GetVertexMemory()); }

    Camera* m_Camera = nullptr;
    // Nothing is bound here; the buffer chunk is still expected to use kLineStripChannels.
    ChannelAssigns m_Channels;
};
} // namespace

TEST_F(LineRendererTest, ANewLineIsTwoWhitePointsAlongZInWorldSpace)
{
    LineRenderer* line = MakeLine();
    ASSERT_EQ(2u, line->GetPositions().size());
    EXPECT_EQ(Vector3f(0, 0, 1), line->GetPositions()[1]);
    EXPECT_TRUE(line->GetUseWorldSpace());
    EXPECT_TRUE(line->IsRenderable());
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), line->GetParameters().startColor);
    EXPECT_EQ(1.0f, line->GetParameters().endWidth);
    // The field must stay linked to the name m_WorldSpace, so that data stored under that name is
    // still matched to it.
    EXPECT_EQ(1u, GetFieldRenames("LineRenderer", "m_UseWorldSpace").count("m_WorldSpace"));
}

// Growing keeps the existing points and fills the new ones with zero. One point is not renderable,
// a negative count leaves no points, and neither state may add a draw to the count taken
// beforehand.
TEST_F(LineRendererTest, VertexCountsBelowTwoHideTheLineAndNegativeCountsAreEmpty)
{
    LineRenderer* line = MakeLine();
    line->SetPosition(1, Vector3f(1, 2, 3));
    line->SetVertexCount(4);
    ASSERT_EQ(4u, line->GetPositions().size());
    EXPECT_EQ(Vector3f(1, 2, 3), line->GetPositions()[1]);
    EXPECT_EQ(Vector3f(0, 0, 0), line->GetPositions()[3]);
    EXPECT_TRUE(line->IsRenderable());
    line->SetVertexCount(1);
    EXPECT_FALSE(line->IsRenderable());
    const int draws = m_Device.GetNullDynamicVBO().GetDrawCount();
    line->Render(0, m_Channels);
    EXPECT_EQ(draws, m_Device.GetNullDynamicVBO().GetDrawCount());
    line->SetVertexCount(-1);
    EXPECT_TRUE(line->GetPositions().empty());
    EXPECT_FALSE(line->IsRenderable());
    line->Render(0, m_Channels);
    EXPECT_EQ(draws, m_Device.GetNullDynamicVBO().GetDrawCount());
}

TEST_F(LineRendererTest, SetPositionOutOfRangeLogsAndKeepsThePoints)
{
    LineRenderer* line = MakeLine();
    line->SetVertexCount(3);
    const std::vector<Vector3f> before(line->GetPositions().begin(), line->GetPositions().end());
    // With three points, 3 is the first index past the end, 5 lies further out and -1 is below the
    // range. The log is emptied on each pass so that exactly one message is tied to each index.
    for (int index : { 5, 3, -1 })
    {
        Logged().clear();
        line->SetPosition(index, Vector3f(9, 9, 9));
        ASSERT_EQ(1u, Logged().size()) << index;
        EXPECT_EQ("LineRenderer.SetPosition index out of bounds!", Logged()[0]);
    }
    EXPECT_EQ(before, std::vector<Vector3f>(line->GetPositions().begin(), line->GetPositions().end()));
}

// Checks one complete segment: the restored device view, the vertex layout, the width offset, uvs
// and colours. The line runs along x, so its width shows up purely in y.
TEST_F(LineRendererTest, WidthOneOffsetsHalfAUnitEitherSideInCameraSpace)
{
    LineRenderer* line = MakeLine();
    line->SetPosition(0, Vector3f(-2, 0, 5));
    line->SetPosition(1, Vector3f(2, 0, 5));
    // The blue value of 2 is out of range on purpose; it must be clamped to 255 and not wrap.
    line->SetColors(ColorRGBAf(1, 0, 0, 1), ColorRGBAf(0, 0, 2, 1));
    Matrix4x4f view;
    // A view other than identity is set so that a missing restore after the draw would be noticed.
    view.SetTranslate(Vector3f(1, 2, 3));
    m_Device.SetViewMatrix(view);
    line->Render(0, m_Channels);
    // The identity view of the draw is undone.
    EXPECT_TRUE(CompareApproximately(view, m_Device.GetViewMatrix()));
    NullDynamicVBO& vbo = m_Device.GetNullDynamicVBO();
    EXPECT_EQ(4u, vbo.GetLastChunkVertices());
    EXPECT_EQ(uint32_t(kLineStripChannels), vbo.GetLastChunkChannels());
    const LineStripVertex* v = DrawnVertices();
    // The expected point uses the camera's matrix, not the view set on the device, since the
    // builder transforms the points itself.
    const Vector3f p0 = m_Camera->GetWorldToCameraMatrix().MultiplyPoint3(Vector3f(-2, 0, 5));
    EXPECT_NEAR(p0.y - 0.5f, v[0].position.y, 1e-5f);
    EXPECT_NEAR(p0.y + 0.5f, v[1].position.y, 1e-5f);
    EXPECT_NEAR(p0.x, v[0].position.x, 1e-5f);
    EXPECT_EQ(p0.z, v[0].position.z);
    EXPECT_EQ(0.0f, v[0].u);
    EXPECT_EQ(1.0f, v[0].v);
    EXPECT_EQ(0.0f, v[1].v);
    EXPECT_EQ(1.0f, v[3].u);
    EXPECT_EQ(ColorRGBA32(255, 0, 0, 255), v[0].color);
    EXPECT_EQ(ColorRGBA32(0, 0, 255, 255), v[3].color);
}

// A line seen end-on has no sideways direction to widen in, so both vertices of a pair collapse
// onto the point. The equality checks would also fail if normalising a zero vector produced NaN.
TEST_F(LineRendererTest, ALineAlongTheViewAxisHasNoWidth)
{
    LineRenderer* line = MakeLine();
    line->SetPosition(0, Vector3f(0, 0, 2));
    line->SetPosition(1, Vector3f(0, 0, 6));
    line->Render(0, m_Channels);
    const LineStripVertex* v = DrawnVertices();
    EXPECT_EQ(v[0].position, v[1].position);
    EXPECT_EQ(v[2].position, v[3].position);
}

// In world space the object's position is ignored: points at x 0 and 2 give centre 1. Switched to
// local space, the offset of 10 moves the centre to 11 and the second point to 12.
TEST_F(LineRendererTest, LocalPointsFollowTheTransformAndBoundsFollowTheSpace)
{
    LineRenderer* line = MakeLine();
    Transform* transform = line->GetGameObject()->QueryComponent<Transform>();
    transform->SetPosition(Vector3f(10, 0, 0));
    line->SetPosition(0, Vector3f(0, 0, 5));
    line->SetPosition(1, Vector3f(2, 0, 5));
    EXPECT_EQ(AABB(Vector3f(1, 0, 5), Vector3f(1, 0, 0)), line->GetWorldAABB());
    line->SetUseWorldSpace(false);
    EXPECT_EQ(AABB(Vector3f(11, 0, 5), Vector3f(1, 0, 0)), line->GetWorldAABB());
    line->Render(0, m_Channels);
    const Vector3f far = m_Camera->GetWorldToCameraMatrix().MultiplyPoint3(Vector3f(12, 0, 5));
    EXPECT_NEAR(far.x, DrawnVertices()[2].position.x, 1e-5f);
}

// Calls BuildLineStrip directly, with no renderer involved, to pin the integer arithmetic of the
// gradient at the end of the line.
TEST_F(LineRendererTest, TheGradientsLastPointMovesMostOfTheWayToTheFifthColour)
{
    const ColorRGBA32 gradient[5] = { ColorRGBA32(0, 0, 0, 0), ColorRGBA32(0, 0, 0, 0), ColorRGBA32(0, 0, 0, 0), ColorRGBA32(0, 255, 100, 0),
                                      ColorRGBA32(255, 0, 100, 255) };
    const Vector3f points[2] = { Vector3f(0, 0, -1), Vector3f(1, 0, -1) };
    LineStripVertex out[4];
    MinMaxAABB box;
    LineParameters parameters;
    parameters.outVertices = out;
    parameters.bounds = &box;
    parameters.gradient = gradient;
    BuildLineStrip(parameters, points, 2);
    // t = 1: g = 262143, entry 3, fraction 255 of 256 towards entry 4.
    EXPECT_EQ(ColorRGBA32(254, 0, 100, 254), out[2].color);
    EXPECT_EQ(ColorRGBA32(0, 0, 0, 0), out[0].color);
    // The box encloses the points themselves, without the line's width.
    EXPECT_EQ(Vector3f(1, 0, -1), box.GetMax());
    EXPECT_EQ(Vector3f(0, 0, -1), box.GetMin());
}

// The limit itself still fits on the stack and one more point moves the storage off it. Writing
// the last element checks that the larger storage really covers the index past the limit.
TEST_F(LineRendererTest, LongLinesLeaveTheStack)
{
    ScopedLinePoints small(kLineStackPointLimit, "test", 1);
    ScopedLinePoints large(kLineStackPointLimit + 1, "test", 2);
    EXPECT_TRUE(small.IsOnStack());
    EXPECT_FALSE(large.IsOnStack());
    large[kLineStackPointLimit] = Vector3f(1, 2, 3);
    EXPECT_EQ(Vector3f(1, 2, 3), large.Get()[kLineStackPointLimit]);
}

// When the device has no chunk to give, Render must return without counting a draw. The second
// Render shows that the failure does not stick once chunks are available again.
TEST_F(LineRendererTest, NoBufferChunkDrawsNothing)
{
    LineRenderer* line = MakeLine();
    NullDynamicVBO& vbo = m_Device.GetNullDynamicVBO();
    vbo.SetChunksAvailable(false);
    const int draws = vbo.GetDrawCount();
    line->Render(0, m_Channels);
    vbo.SetChunksAvailable(true);
    EXPECT_EQ(draws, vbo.GetDrawCount());
    line->Render(0, m_Channels);
    EXPECT_EQ(draws + 1, vbo.GetDrawCount());
}
