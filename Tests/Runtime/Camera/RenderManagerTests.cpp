/*
 * Checks which cameras the render manager runs, in what order, and how it copes with cameras that
 * change during a pass. Recording render loops log the stages with their camera names, and a test
 * can hook DuringStage to change cameras in the middle of RenderCameras. The log is then compared
 * with the expected names, and the onscreen list with the expected IDs. The log grows across
 * passes, so tests that render twice clear it in between.
 */
#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Camera/RecordingRenderLoop.h"

namespace
{
class RenderManagerTest : public CameraTest
{
protected:
    // The recording loops are installed on the finished base fixture and removed before it is torn
    // down.
    void SetUp() override
    {
        CameraTest::SetUp();
        InstallRecordingRenderLoops();
    }
    void TearDown() override
    {
        UninstallRecordingRenderLoops();
        CameraTest::TearDown();
    }

    // The cameras of the opaque stages, in order.
    std::string RenderedCameras()
    {
        std::string names;
        for (const RecordedStage& stage : RecordedStages())
        {
            // Counting just the opaque stage names a rendered camera once, even if it runs other
            // stages too.
            if (stage.opaque)
                names += stage.camera + " ";
        }
        return names;
    }

    std::vector<SInt32> OnscreenIDs() { return m_Manager->GetOnscreenCameras(); }
};

struct CountingRenderable : Renderable
{
    void Render() override { ++calls; }
    int calls = 0;
};
} // namespace

TEST_F(RenderManagerTest, CamerasRenderByDepthAndEqualDepthsInRegistrationOrder)
{
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    Camera* c = MakeCamera("C");
    a->SetDepth(1);
    // B and C have equal depths and stay in the order they were made; A, now at depth 1, moves
    // behind them.
    EXPECT_EQ(std::vector<SInt32>({ b->GetInstanceID(), c->GetInstanceID(), a->GetInstanceID() }), OnscreenIDs());
    m_Manager->RenderCameras();
    EXPECT_EQ("B C A ", RenderedCameras());
    // Re-inserted behind the cameras of equal new depth.
    b->SetDepth(1);
    RecordedStages().clear();
    m_Manager->RenderCameras();
    EXPECT_EQ("C A B ", RenderedCameras());
    EXPECT_EQ(b, m_Manager->GetCurrentCamera());
}

TEST_F(RenderManagerTest, ACameraDisabledDuringThePassIsSkippedAndLeavesAfterIt)
{
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    // The callback fires while First is being rendered, when Second is still waiting for its turn
    // in the same pass.
    DuringStage() = [&](RenderLoop& loop) {
        if (&loop.GetCamera() == first)
            second->SetEnabled(false);
    };
    m_Manager->RenderCameras();
    EXPECT_EQ("First ", RenderedCameras());
    EXPECT_EQ(std::vector<SInt32>({ first->GetInstanceID() }), OnscreenIDs());

    // Enabled again during a pass: it joins after the pass.
    DuringStage() = [&](RenderLoop&) { second->SetEnabled(true); };
    RecordedStages().clear();
    m_Manager->RenderCameras();
    EXPECT_EQ("First ", RenderedCameras());
    EXPECT_EQ(std::vector<SInt32>({ first->GetInstanceID(), second->GetInstanceID() }), OnscreenIDs());
}

TEST_F(RenderManagerTest, RemovingTheCurrentCameraMakesTheFirstOnscreenOneCurrent)
{
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    m_Manager->SetCurrentCamera(b);
    b->SetEnabled(false);
    EXPECT_EQ(a, m_Manager->GetCurrentCamera());
    a->SetEnabled(false);
    EXPECT_EQ(nullptr, m_Manager->GetCurrentCamera());
    EXPECT_TRUE(OnscreenIDs().empty());
}

TEST_F(RenderManagerTest, ADestroyedCameraIsSkippedAndItsPendingEntriesDropped)
{
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    const SInt32 bID = b->GetInstanceID();
    DuringStage() = [&](RenderLoop& loop) {
        // The hook may run for more than one stage of A, so the ID copied beforehand tells whether
        // B still exists; the pointer cannot be used for that once B is gone.
        if (&loop.GetCamera() == a && InstanceIDToObject(bID) != nullptr)
            DestroyObjectImmediate(b);
    };
    m_Manager->RenderCameras();
    EXPECT_EQ("A ", RenderedCameras());
    EXPECT_EQ(std::vector<SInt32>({ a->GetInstanceID() }), OnscreenIDs());
}

TEST_F(RenderManagerTest, TheWindowRectangleSetsImplicitAspects)
{
    Camera* camera = MakeCamera();
    m_Manager->SetWindowRect(Rectf(10, 20, 300, 150));
    // The window rectangle keeps the size with its origin at 0, while the second rectangle keeps
    // the offset. The aspect follows as 300 / 150 = 2.
    EXPECT_EQ(Rectf(0, 0, 300, 150), m_Manager->GetWindowRect());
    EXPECT_EQ(Rectf(10, 20, 300, 150), m_Manager->GetSecondRect());
    EXPECT_FLOAT_EQ(2.0f, camera->GetAspect());
    camera->SetAspect(1.5f);
    m_Manager->SetWindowRect(Rectf(0, 0, 100, 100), Rectf(0, 0, 50, 50));
    // An aspect set explicitly survives the resize; an implicit one would now be 100 / 100 = 1.
    EXPECT_FLOAT_EQ(1.5f, camera->GetAspect());
    EXPECT_EQ(Rectf(0, 0, 50, 50), m_Manager->GetSecondRect());
}

TEST_F(RenderManagerTest, RenderablesRunInTheirStageEvenWithoutVisibleObjects)
{
    MakeCamera();
    CountingRenderable opaque, transparent, late;
    m_Manager->AddRenderable(&opaque, 2000);
    m_Manager->AddRenderable(&transparent, 3000);
    m_Manager->AddRenderable(&late, 5000);
    // The same renderable is added under two queues, yet it must run once, and a single removal
    // must be enough to drop it.
    m_Manager->AddRenderable(&late, 4999);
    m_Manager->RenderCameras();
    EXPECT_EQ(1, opaque.calls);
    EXPECT_EQ(1, transparent.calls);
    EXPECT_EQ(1, late.calls);
    // The renderables live on the stack, so the manager must let go of them before the test
    // returns.
    m_Manager->RemoveRenderable(&late);
    m_Manager->RemoveRenderable(&opaque);
    m_Manager->RemoveRenderable(&transparent);
    EXPECT_TRUE(m_Manager->GetRenderables().empty());
}
