/*
 * Tests TrailRenderer over simulated frames: how it collects points as its object moves, draws
 * them as a ribbon, lets them expire and can destroy its own object. Frame drives one step in a
 * fixed order, advancing the clock, moving the object, updating the changed renderers and then
 * running delayed calls. The fixture registers a time manager and a delayed call manager for this.
 * Results are read from the trail's points and bounds and from the dynamic buffer.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderers/Misc/MiscRendererClasses.h"
#include "Runtime/Camera/Renderers/Misc/TrailRenderer.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
class TrailRendererTest : public CameraTest
{
protected:
    void SetUp() override
    {
        static const bool s_Registered = (RegisterMiscRendererClasses(), true);
        (void)s_Registered;
        CameraTest::SetUp();
        m_Camera = MakeCamera();
        m_Manager->SetCurrentCamera(m_Camera);
        m_Time = static_cast<TimeManager*>(Track(Object::CreateObjectByClassID(TimeManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        // A capture rate of 50 gives a fixed step of 1 / 50 = 0.02 s, so point ages do not depend
        // on how fast the test runs.
        m_Time->SetCaptureFramerate(50);
        SetManager(ManagerTable::kTimeManager, m_Time);
        m_Calls = static_cast<DelayedCallManager*>(
            Track(Object::CreateObjectByClassID(DelayedCallManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kDelayedCallManager, m_Calls);
    }
    void TearDown() override
    {
        Renderer::ProcessChangedTransforms();
        m_Manager->SetCurrentCamera(nullptr);
        // The delayed call manager is taken out of the table before the base teardown, so the
        // table does not keep a pointer to a tracked object that is about to go.
        SetManager(ManagerTable::kDelayedCallManager, nullptr);
        CameraTest::TearDown();
    }

    TrailRenderer* MakeTrail()
    {
        static const char* const kComponents[] = { "Transform", "TrailRenderer", nullptr };
        Vorna::GameObject* gameObject = CreateGameObject("Trail", kComponents);
        Track(gameObject);
        // The ID is kept because a trail may destroy its object; looking up the ID is then the way
        // to ask whether it still exists.
        m_TrailID = gameObject->GetInstanceID();
        return gameObject->QueryComponent<TrailRenderer>();
    }

    // One frame: the clock steps 0.02 s, the object moves when asked, the pending renderers update.
    void Frame(TrailRenderer* trail, const Vector3f* moveTo)
    {
        m_Time->Update();
        if (moveTo != nullptr)
            trail->GetGameObject()->QueryComponent<Transform>()->SetPosition(*moveTo);
        Renderer::ProcessChangedTransforms();
        m_Calls->Update(DelayedCallAfterUpdate);
    }

    Camera* m_Camera = nullptr;
    TimeManager* m_Time = nullptr;
    DelayedCallManager* m_Calls = nullptr;
    SInt32 m_TrailID = 0;
    ChannelAssigns m_Channels;
};
} // namespace

TEST_F(TrailRendererTest, AResetTrailHasItsDefaults)
{
    TrailRenderer* trail = MakeTrail();
    EXPECT_EQ(5.0f, trail->GetTime());
    EXPECT_EQ(0.1f, trail->GetMinVertexDistance());
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), trail->GetColors().colors[3]);
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 0), trail->GetColors().colors[4]);
    EXPECT_FALSE(trail->GetAutodestruct());
    trail->SetAutodestruct(true);
    // Switching autodestruct on gives state 1; state 2 is reached only after the trail has
    // collected points.
    EXPECT_EQ(1, trail->GetAutodestructState());
}

// Steps of 0.04 stay below the minimum distance of 0.1 until the third, at 0.12. Distance is then
// measured from that point, so 0.16 and 0.20 add nothing and 0.24 adds the next. The newest point
// is at the front.
TEST_F(TrailRendererTest, SmallStepsAddAPointEveryThirdFrame)
{
    TrailRenderer* trail = MakeTrail();
    const Vector3f start(0, 0, 5);
    Frame(trail, &start);
    ASSERT_EQ(1u, trail->GetPointCount());
    std::vector<size_t> counts;
    for (int frame = 1; frame <= 6; ++frame)
    {
        const Vector3f position(0.04f * frame, 0, 5);
        Frame(trail, &position);
        counts.push_back(trail->GetPointCount());
    }
    EXPECT_EQ((std::vector<size_t>{ 1, 1, 2, 2, 2, 3 }), counts);
    EXPECT_NEAR(0.24f, trail->GetPoints().front().x, 1e-5f);
}

// An object at rest leaves at most one point, which is too few for a ribbon, so Render adds no
// draw.
TEST_F(TrailRendererTest, AStillObjectDrawsNothing)
{
    TrailRenderer* trail = MakeTrail();
    for (int frame = 0; frame < 5; ++frame)
        Frame(trail, nullptr);
    EXPECT_LE(trail->GetPointCount(), 1u);
    const int draws = m_Device.GetNullDynamicVBO().GetDrawCount();
    trail->Render(0, m_Channels);
    EXPECT_EQ(draws, m_Device.GetNullDynamicVBO().GetDrawCount());
}

// Points at x 0, 1 and 2 give three pairs, hence six vertices. The points alone have centre 1 and
// extent 1 along x; the bounds grow on each side by the full width of the wider end, 2, which
// gives 3 along x and 2 along y.
TEST_F(TrailRendererTest, DrawingAttachesTheRibbonToTheObjectAndGrowsTheBoundsByTheWiderEnd)
{
    TrailRenderer* trail = MakeTrail();
    trail->SetStartWidth(0.5f);
    trail->SetEndWidth(2.0f);
    for (int frame = 0; frame < 3; ++frame)
    {
        const Vector3f position(float(frame), 0, 5);
        Frame(trail, &position);
    }
    ASSERT_EQ(3u, trail->GetPointCount());
    trail->Render(0, m_Channels);
    NullDynamicVBO& vbo = m_Device.GetNullDynamicVBO();
    EXPECT_EQ(6u, vbo.GetLastChunkVertices());
    const AABB& bounds = trail->GetTrailBounds();
    EXPECT_NEAR(1.0f, bounds.GetCenter().x, 1e-5f);
    EXPECT_NEAR(1.0f + 2.0f, bounds.GetExtent().x, 1e-5f);
    EXPECT_NEAR(2.0f, bounds.GetExtent().y, 1e-5f);
    // Newest first: the first pair sits at the object, with the first gradient colour.
    const LineStripVertex* v = reinterpret_cast<const LineStripVertex*>(vbo.GetVertexMemory());
    const Vector3f head = m_Camera->GetWorldToCameraMatrix().MultiplyPoint3(Vector3f(2, 0, 5));
    EXPECT_NEAR(head.x, v[0].position.x, 1e-5f);
    EXPECT_EQ(255, v[0].color.a);
    // Vertex 5 belongs to the oldest point, which lies further along the gradient and has begun to
    // fade towards alpha 0.
    EXPECT_LT(v[5].color.a, 255);
}

// With a lifetime of 0.2 s a point lasts about ten frames, so thirty frames without movement are
// more than enough for the trail to empty and its object to be destroyed.
TEST_F(TrailRendererTest, PointsExpireAndAnAutodestructingTrailDestroysItsObject)
{
    TrailRenderer* trail = MakeTrail();
    trail->SetTime(0.2f);
    trail->SetAutodestruct(true);
    for (int frame = 0; frame < 4; ++frame)
    {
        const Vector3f position(float(frame), 0, 5);
        Frame(trail, &position);
    }
    EXPECT_EQ(2, trail->GetAutodestructState());
    // The lookup runs before each frame because the trail pointer is no longer valid once its
    // object has been destroyed.
    for (int frame = 0; frame < 30 && InstanceIDToObject(m_TrailID) != nullptr; ++frame)
        Frame(trail, nullptr);
    EXPECT_EQ(nullptr, InstanceIDToObject(m_TrailID));
}

// The counterpart with autodestruct off: ten still frames cover 0.2 s, twice the lifetime, so the
// points are gone but the object must still be found by its ID.
TEST_F(TrailRendererTest, WithoutAutodestructTheTrailEmptiesAndStays)
{
    TrailRenderer* trail = MakeTrail();
    trail->SetTime(0.1f);
    for (int frame = 0; frame < 4; ++frame)
    {
        const Vector3f position(float(frame), 0, 5);
        Frame(trail, &position);
    }
    for (int frame = 0; frame < 10; ++frame)
        Frame(trail, nullptr);
    EXPECT_EQ(0u, trail->GetPointCount());
    EXPECT_NE(nullptr, InstanceIDToObject(m_TrailID));
}
