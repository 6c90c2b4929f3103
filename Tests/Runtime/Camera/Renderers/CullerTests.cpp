/*
 * Drives the culler over small scenes and checks the visible lists, the visibility messages and
 * the behaviour when culling is nested or flushed. Objects are placed inside or outside a
 * box-shaped view, and pending transforms are processed before a direct cull. One test goes
 * through the player loop instead, because its messages depend on frame boundaries. A culler
 * remembers the list it filled, and the count of cullings in progress is shared by all cullers.
 */
#include "Runtime/Camera/Renderers/Culler.h"

#include <gtest/gtest.h>

#include "Runtime/Camera/Renderers/Private/LODGroupManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace RendererTest;

namespace
{
class CullerTests : public RendererTestBase
{
protected:
    void SetUp() override
    {
        RendererTestBase::SetUp();
        m_Box = NewBoxMesh();
        m_Meshes.push_back(m_Box);
    }
    void TearDown() override
    {
        // The hook is global and leads to cullers that lived on a test's stack, so it must be gone
        // before another test runs the player loop.
        GetPlayerLoopHooks().renderCameras = nullptr;
        RendererTestBase::TearDown();
    }
    Vorna::GameObject* Rendered(const char* name, const Vector3f& position)
    {
        return Keep(NewRenderedObject(name, m_Box, position));
    }

    Mesh* m_Box = nullptr;
};

// The render hook is a plain function pointer without user data, so the cullers, lists and views
// it needs are kept at file scope. The culler pointers are valid only while the test that set them
// runs.
Culler* s_FrameCullers[2];
VisibleNodes s_FrameLists[2];
SceneCullingParameters s_FrameViews[2];

// Two cameras per frame, each culled with its own view.
void RenderTwoCameras()
{
    for (int i = 0; i < 2; ++i)
    {
        s_FrameLists[i].clear();
        // Both views are culled within one frame, which lets the test tell a message per frame
        // from a message per camera.
        s_FrameCullers[i]->Cull(s_FrameViews[i], nullptr, s_FrameLists[i]);
        Vorna::GetScene().ApplyPendingRemovals();
    }
}

TEST_F(CullerTests, VisibilityMessagesThroughThePlayerLoop)
{
    Vorna::GameObject* a = Rendered("a", Vector3f(0, 0, 10));
    Culler first, second;
    s_FrameCullers[0] = &first;
    s_FrameCullers[1] = &second;
    s_FrameViews[0] = BoxView();
    s_FrameViews[1] = BoxView();
    GetPlayerLoopHooks().renderCameras = &RenderTwoCameras;

    // Seen by both cameras: one message, and none while it stays in view.
    PlayerLoop();
    EXPECT_EQ(1u, CountMessages("a:OnBecameVisible"));
    EXPECT_TRUE(RendererOf(a)->IsVisibleInScene());
    PlayerLoop();
    PlayerLoop();
    EXPECT_EQ(1u, CountMessages("a:OnBecameVisible"));
    EXPECT_EQ(0u, CountMessages("a:OnBecameInvisible"));

    // Out of both views: the message comes at the next frame's start.
    TransformOf(a)->SetPosition(Vector3f(0, 0, -50));
    PlayerLoop();
    // This frame's culling is the first to miss the object, so nothing has been sent by the time
    // the loop returns.
    EXPECT_EQ(0u, CountMessages("a:OnBecameInvisible"));
    PlayerLoop();
    EXPECT_EQ(1u, CountMessages("a:OnBecameInvisible"));
    EXPECT_FALSE(RendererOf(a)->IsVisibleInScene());
    PlayerLoop();
    EXPECT_EQ(1u, CountMessages("a:OnBecameInvisible"));

    // Back in one view only, then removed while visible.
    TransformOf(a)->SetPosition(Vector3f(0, 0, 10));
    // An empty mask blinds the second camera. Being seen by the first alone is enough for a new
    // message.
    s_FrameViews[1].cullingMask = 0;
    PlayerLoop();
    EXPECT_EQ(2u, CountMessages("a:OnBecameVisible"));
    // Disabling a visible renderer sends the message at once, without waiting for the next frame,
    // and takes it out of the scene.
    RendererOf(a)->SetEnabled(false);
    EXPECT_EQ(2u, CountMessages("a:OnBecameInvisible"));
    EXPECT_EQ(kInvalidSceneHandle, RendererOf(a)->GetSceneHandle());
    // The removal already reported the change, so the next frame must not report it a second time.
    PlayerLoop();
    EXPECT_EQ(2u, CountMessages("a:OnBecameInvisible"));
    EXPECT_EQ(2u, CountMessages("a:OnBecameVisible"));
}

TEST_F(CullerTests, CullingTheSameCameraFromAWillRenderHandlerIsRefused)
{
    Vorna::GameObject* a = Rendered("a", Vector3f(0, 0, 10));
    Rendered("b", Vector3f(2, 0, 10));
    VisibleNodes visible;
    Culler culler;
    WantWillRender(a);
    // Starting at -1 makes the later check for 1 fail if the handler never ran.
    int counterInside = -1;
    ProbeOf(a)->onWillRender = [&](RenderProbe&) {
        VisibleNodes inner;
        SceneCullingParameters view = BoxView();
        // The outer Cull on this same culler is still running its handlers, so the nested one logs
        // an error and leaves its list empty.
        culler.Cull(view, nullptr, inner);
        EXPECT_TRUE(inner.empty());
        counterInside = Culler::CullingInProgress();
        // Moved by its handler: culled where it was, drawn where it is.
        TransformOf(ProbeOf(a)->GetGameObject())->SetPosition(Vector3f(0, 3, 10));
    };
    // Culler::Cull is called directly here, so the changed transforms are brought into the scene
    // by hand first.
    Renderer::ProcessChangedTransforms();

    LogRecorder log;
    SceneCullingParameters view = BoxView();
    culler.Cull(view, nullptr, visible);
    EXPECT_EQ(1u, log.Count("Recursive culling with the same camera is not possible"));
    // The counter was read after the refused call and still shows only the outer culling, so a
    // refusal must leave it balanced.
    EXPECT_EQ(1, counterInside);
    EXPECT_EQ(0, Culler::CullingInProgress());
    EXPECT_FALSE(culler.IsBusy());
    ASSERT_EQ(2u, visible.size());
    // The order of the list is not part of the test, so the index of a is looked up and b is the
    // other one.
    const int first = visible[0].renderer == RendererOf(a) ? 0 : 1;
    // The bounds are taken again after the handler ran: a is listed at its new height of 3, while
    // b keeps its place.
    EXPECT_EQ(Vector3f(0, 3, 10), visible[first].worldAABB.GetCenter());
    EXPECT_EQ(Vector3f(2, 0, 10), visible[1 - first].worldAABB.GetCenter());
}

TEST_F(CullerTests, FlushWhileRenderingReportsAndStillEmpties)
{
    Rendered("a", Vector3f(0, 0, 10));
    Renderer::ProcessChangedTransforms();
    // The list is declared before the culler and so is destroyed after it. Flush takes no argument
    // yet empties this list, so the culler must still be able to reach it.
    VisibleNodes visible;
    Culler culler;
    SceneCullingParameters view = BoxView();
    culler.Cull(view, nullptr, visible);
    ASSERT_EQ(1u, visible.size());

    LogRecorder log;
    culler.Flush();
    EXPECT_TRUE(visible.empty());
    EXPECT_EQ(0u, log.Entries().size());

    culler.Cull(view, nullptr, visible);
    // Raising the shared counter by hand imitates a flush in the middle of rendering. The flush
    // then logs an error but empties the list anyway.
    Culler::CullingInProgress()++;
    culler.Flush();
    EXPECT_TRUE(visible.empty());
    const char* message = "Flushing Culler but we havent completed rendering. Are you setting material.shader inside of a Render call?";
    EXPECT_EQ(1u, log.Count(message));
    culler.Cull(view, nullptr, visible);
    // FlushAll finds this culler without being given it, and reports the same message a second
    // time.
    Culler::FlushAll();
    EXPECT_TRUE(visible.empty());
    EXPECT_EQ(2u, log.Count(message));
    // The counter is static, so leaving it raised would make later tests look as if rendering were
    // in progress.
    Culler::CullingInProgress()--;
}

TEST_F(CullerTests, FlushAllForgetsVisibility)
{
    Vorna::GameObject* a = Rendered("a", Vector3f(0, 0, 10));
    Renderer::ProcessChangedTransforms();
    VisibleNodes visible;
    Culler culler;
    SceneCullingParameters view = BoxView();
    culler.Cull(view, nullptr, visible);
    EXPECT_EQ(1u, CountMessages("a:OnBecameVisible"));
    // The level's flush through the engine set-up hook.
    GetEngineSetupHooks().flushCuller();
    EXPECT_TRUE(visible.empty());
    // The only object in the scene has node 0, and the flush has reset its visibility.
    EXPECT_EQ(0, Scene().GetVisibilityByte(0));
    // With the visibility forgotten there is no change from seen to unseen, so no message follows.
    // The renderer itself stays in the scene.
    Scene().NotifyInvisible();
    EXPECT_EQ(0u, CountMessages("a:OnBecameInvisible"));
    EXPECT_TRUE(RendererOf(a)->IsInScene());
}

TEST_F(CullerTests, IntermediateRenderersAreListedWithoutWillRender)
{
    // There is no mesh, so the given box with an extent of 1 supplies the bounds and the matrix
    // moves it into place.
    auto drawn = [](const Vector3f& at, int layer) {
        Matrix4x4f matrix;
        matrix.SetTranslate(at);
        return new IntermediateRenderer(matrix, nullptr, AABB(Vector3f::zero, Vector3f(1, 1, 1)), PPtr<Vorna::Material>(), layer, true, true, 0);
    };
    Scene().AddIntermediateRenderer(drawn(Vector3f(0, 0, 10), 0));
    // This one lies behind the view and must be culled, leaving two of the three.
    Scene().AddIntermediateRenderer(drawn(Vector3f(0, 0, -10), 0));
    IntermediateRenderers cameraOwn;
    cameraOwn.push_back(drawn(Vector3f(1, 0, 10), 4));
    IntermediateRenderer& own = *cameraOwn[0];

    VisibleNodes visible;
    Culler culler;
    SceneCullingParameters view = BoxView();
    culler.Cull(view, &cameraOwn, visible);
    ASSERT_EQ(2u, visible.size());
    EXPECT_EQ(kRendererIntermediate, visible[0].renderer->GetRendererType());
    EXPECT_EQ(Vector3f(0, 0, 10), visible[0].worldAABB.GetCenter());
    // The scene's own intermediate renderers are listed before those passed in for the camera.
    EXPECT_EQ(&own, visible[1].renderer);

    // The mask leaves out layer 4, which only the camera's own renderer uses.
    view.cullingMask = ~(1u << 4);
    visible.clear();
    culler.Cull(view, &cameraOwn, visible);
    EXPECT_EQ(1u, visible.size());
    // Made for one frame: the player loop's end of frame deletes them.
    GetPlayerLoopHooks().sceneEndFrame();
    EXPECT_TRUE(Scene().GetIntermediateRenderers().empty());
    // The end of frame clears the scene's list. The camera's list belongs to the caller, which
    // deletes its renderers here.
    ClearIntermediateRenderers(cameraOwn);
    EXPECT_TRUE(cameraOwn.empty());
}

TEST(LODGroupManager, OnlyThePlaceholderEntry)
{
    LODGroupManager manager;
    // A new manager already counts one entry: index 0 is reserved and has no active level, so its
    // mask is 0.
    EXPECT_EQ(1, manager.GetLODGroupCount());
    SceneCullingParameters view;
    const UInt8* masks = manager.CalculateLODMasks(view);
    ASSERT_NE(nullptr, masks);
    EXPECT_EQ(0, masks[0]);
    EXPECT_FLOAT_EQ(0.999f, manager.GetLODFade(0, 0));
    EXPECT_FLOAT_EQ(0.999f, manager.GetLODFade(0, 1));
    // Index 7 lies beyond the single entry and still gives 0.999, the value for a renderer that is
    // not fading.
    EXPECT_FLOAT_EQ(0.999f, manager.GetLODFade(7, 1));
    EXPECT_FLOAT_EQ(1.0f, manager.GetLODBias());
    EXPECT_EQ(0, manager.GetMaximumLOD());
}
} // namespace
