/*
 * Checks how DoRenderLoop sorts visible nodes into an opaque and a transparent stage before a
 * concrete render loop draws them. Recording loops take the place of the real ones and store each
 * stage's queue range and objects, which the tests read through Stage. Nodes are built by hand
 * from SlotRenderer, so no culling is involved. A test adds nodes, runs the loop for one render
 * path and then inspects the stages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Camera/Renderers/BaseRenderer.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Camera/RecordingRenderLoop.h"

namespace
{
// A renderer with material slots, for building visible records by hand.
class SlotRenderer : public BaseRenderer
{
public:
    SlotRenderer() : BaseRenderer(kRendererUnknown) {}
    void Render(int, const ChannelAssigns&) override {}
    void UpdateTransformInfo() override {}
    UInt32 GetLayer() const override { return 0; }
    int GetMaterialCount() const override { return (int)materials.size(); }
    PPtr<Vorna::Material> GetMaterial(int index) const override { return PPtr<Vorna::Material>(materials[index]); }
    int GetSubsetIndex(int materialIndex) const override { return 10 + materialIndex; }
    float GetSortDistanceOffset() const override { return offset; }
    int GetStaticBatchIndex() const override { return 7; }
    void SetLightmap(int index) { m_LightmapIndex = (UInt8)index; }

    std::vector<SInt32> materials;
    float offset = 0.0f;
};

const char* const kOnePass = "Shader \"Test/OnePass\" { SubShader { Pass { Color (1,0,0,1) } } }";

class RenderLoopTest : public CameraTest
{
protected:
    // The recording loops are installed over the base's set-up, and TearDown removes them before
    // the base's own teardown.
    void SetUp() override
    {
        CameraTest::SetUp();
        InstallRecordingRenderLoops();
        m_Camera = MakeCamera("Loop Camera");
    }
    void TearDown() override
    {
        UninstallRecordingRenderLoops();
        CameraTest::TearDown();
    }

    // The custom queue decides the stage, so materials with the same shader can end up in
    // different ones.
    Vorna::Material* QueueMaterial(int queue)
    {
        Vorna::Material* material = MakeMaterial(MakeShader(kOnePass));
        material->SetCustomRenderQueue(queue);
        return material;
    }

    // The node keeps a pointer to the renderer, which must therefore outlive the node list. The
    // base part is reset first, because the fields set below do not cover all of it.
    VisibleNode NodeAt(SlotRenderer& renderer, const Vector3f& center)
    {
        VisibleNode node;
        static_cast<RendererTransformInfo&>(node) = RendererTransformInfo();
        node.worldMatrix = Matrix4x4f::identity;
        node.worldAABB = AABB(center, Vector3f(1, 1, 1));
        node.renderer = &renderer;
        node.lodFade = 0.999f;
        return node;
    }

    // at() throws if a stage was not recorded, where plain indexing would read past the end.
    const RecordedStage& Stage(size_t index) { return RecordedStages().at(index); }

    Camera* m_Camera = nullptr;
};
} // namespace

TEST_F(RenderLoopTest, RecordsSplitByQueueOnePerMaterialSlot)
{
    SlotRenderer renderer;
    // 2500 is the last opaque queue and 2501 the first transparent one. The third slot has
    // instance ID 0, an empty material.
    renderer.materials = { QueueMaterial(2500)->GetInstanceID(), QueueMaterial(2501)->GetInstanceID(), 0 };
    renderer.SetLightmap(3);
    VisibleNodes nodes;
    nodes.push_back(NodeAt(renderer, Vector3f(0, 0, 10)));
    DoRenderLoop(m_Camera->GetRenderLoop(), kRenderPathForward, nodes);

    ASSERT_EQ(2u, RecordedStages().size());
    EXPECT_EQ("forward", Stage(0).loop);
    EXPECT_TRUE(Stage(0).opaque);
    // The ranges are half open: 0 up to but not including 2501, then 2501 up to 5000. No queue
    // falls into both.
    EXPECT_EQ(0, Stage(0).firstQueue);
    EXPECT_EQ(2501, Stage(0).endQueue);
    EXPECT_EQ(2501, Stage(1).firstQueue);
    EXPECT_EQ(5000, Stage(1).endQueue);
    // The empty slot draws with the missing material's queue (opaque).
    ASSERT_EQ(2u, Stage(0).objects.size());
    ASSERT_EQ(1u, Stage(1).objects.size());
    EXPECT_EQ(2500, Stage(0).objects[0].queueIndex);
    EXPECT_EQ(0, Stage(0).objects[0].materialIndex);
    EXPECT_EQ(2, Stage(0).objects[1].materialIndex);
    EXPECT_EQ(GetMissingMaterial(), Stage(0).objects[1].material);
    EXPECT_EQ(2501, Stage(1).objects[0].queueIndex);
    EXPECT_EQ(1, Stage(1).objects[0].materialIndex);
    // Slot 1 gives subset 10 + 1 = 11.
    EXPECT_EQ(11, Stage(1).objects[0].subsetIndex);
    EXPECT_EQ(3, Stage(1).objects[0].lightmapIndex);
    EXPECT_EQ(7, Stage(1).objects[0].staticBatchIndex);
    // The record points into the node list, so the list must not grow or go away while records are
    // in use.
    EXPECT_EQ(&nodes[0], Stage(1).objects[0].visibleNode);
    // Squared distance for a perspective camera, negated.
    EXPECT_FLOAT_EQ(-100.0f, Stage(1).objects[0].distance);
}

TEST_F(RenderLoopTest, SortDistanceFollowsTheSortModeAndTheOffset)
{
    SlotRenderer renderer;
    renderer.materials = { QueueMaterial(3000)->GetInstanceID() };
    renderer.offset = 2.0f;
    VisibleNodes nodes;
    nodes.push_back(NodeAt(renderer, Vector3f(3, 0, 4)));
    struct Case
    {
        int mode;
        bool orthographic;
        // The centre (3, 0, 4) has squared distance 9 + 16 = 25 and depth 4. Mode 0 follows the
        // projection, mode 1 uses the squared distance even with an orthographic camera, and mode
        // 2 uses the depth even with a perspective one. The offset 2 is subtracted after the sign
        // change, giving -27 or -6.
        float distance;
    } cases[] = { { 0, false, -25.0f - 2.0f }, { 0, true, -4.0f - 2.0f }, { 1, true, -25.0f - 2.0f }, { 2, false, -4.0f - 2.0f } };
    for (const Case& c : cases)
    {
        // Stages pile up from one run to the next; without this Stage(1) would still be the first
        // case's.
        RecordedStages().clear();
        m_Camera->SetTransparencySortMode(c.mode);
        m_Camera->SetOrthographic(c.orthographic);
        DoRenderLoop(m_Camera->GetRenderLoop(), kRenderPathVertexLit, nodes);
        ASSERT_EQ(2u, RecordedStages().size());
        EXPECT_EQ("vertex", Stage(1).loop);
        ASSERT_EQ(1u, Stage(1).objects.size());
        EXPECT_FLOAT_EQ(c.distance, Stage(1).objects[0].distance) << c.mode << " " << c.orthographic;
    }
}

TEST_F(RenderLoopTest, PrePassLogsAndDrawsNoOpaqueObject)
{
    SlotRenderer renderer;
    renderer.materials = { QueueMaterial(2000)->GetInstanceID(), QueueMaterial(3000)->GetInstanceID() };
    VisibleNodes nodes;
    nodes.push_back(NodeAt(renderer, Vector3f(0, 0, 5)));
    DoRenderLoop(m_Camera->GetRenderLoop(), kRenderPathPrePass, nodes);
    // The object of queue 2000 is dropped along with the opaque stage. The one of queue 3000 still
    // gets its stage, from the forward loop.
    ASSERT_EQ(1u, RecordedStages().size());
    EXPECT_EQ("forward", Stage(0).loop);
    EXPECT_FALSE(Stage(0).opaque);
    EXPECT_EQ(1, (int)std::count(Logged().begin(), Logged().end(), "Pre-pass rendering loop should never happen on this platform!"));
}

TEST_F(RenderLoopTest, WithoutVisibleNodesTheSkyboxAndBothStagesStillRun)
{
    m_Settings->SetSkyboxMaterial(MakeMaterial(MakeShader(kOnePass)));
    m_Camera->SetClearFlags(Camera::kSkybox);
    VisibleNodes nodes;
    DoRenderLoop(m_Camera->GetRenderLoop(), kRenderPathVertexLit, nodes);
    ASSERT_EQ(2u, RecordedStages().size());
    EXPECT_TRUE(Stage(0).objects.empty());
    EXPECT_TRUE(Stage(1).objects.empty());
    // One pass: the whole cube as immediate quads.
    EXPECT_EQ(1, m_Device.immediateBegins);

    m_Camera->SetClearFlags(Camera::kSolidColor);
    DoRenderLoop(m_Camera->GetRenderLoop(), kRenderPathVertexLit, nodes);
    // The counter was not reset, so staying at 1 means that the second run drew no skybox.
    EXPECT_EQ(1, m_Device.immediateBegins);
}
