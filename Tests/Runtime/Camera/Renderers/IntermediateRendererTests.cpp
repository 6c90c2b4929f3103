/*
 * Checks renderers that are built from a matrix and an optional mesh instead of a scene object.
 * They are constructed directly, then inspected through their scene node and bounds or drawn once
 * on a device that records its calls as text. Pool counters show whether they are released again.
 * Renderers made with new belong to the test, which deletes them itself or puts them into a list
 * that ClearIntermediateRenderers empties.
 */
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"

using namespace RendererTest;

namespace
{
class IntermediateRendererTests : public RendererTestBase
{
protected:
    void SetUp() override
    {
        RendererTestBase::SetUp();
        // The call record is static and outlives a device, so calls left by an earlier test are
        // dropped first.
        RecordingBatchDevice::Calls().clear();
        m_Mesh = NewBoxMesh();
        // A second sub-mesh of one triangle, so the two draws differ.
        m_Mesh->SetSubMeshCount(2);
        const SInt32 triangle[3] = {0, 1, 2};
        m_Mesh->SetSubMeshTriangles(triangle, 3, 1, false);
        m_Meshes.push_back(m_Mesh);
    }

    // The caller owns the result. The translation to (1, 2, 3) and material ID 77 are the values
    // the placement test looks for.
    IntermediateRenderer* Make(int layer, int subMesh, Mesh* mesh)
    {
        Matrix4x4f matrix;
        matrix.SetTranslate(Vector3f(1, 2, 3));
        return new IntermediateRenderer(matrix, mesh, PPtr<Vorna::Material>(77), layer, false, true, subMesh);
    }

    // Returns the last recorded call, or an empty string if nothing was drawn. The record is
    // cleared first, so an earlier draw cannot pass for this one.
    std::string DrawOnce(IntermediateRenderer& renderer)
    {
        RecordingBatchDevice::Calls().clear();
        renderer.Render(5, ChannelAssigns());
        return RecordingBatchDevice::Calls().empty() ? "" : RecordingBatchDevice::Calls().back();
    }

    RecordingBatchDevice m_Device;
    Mesh* m_Mesh = nullptr;
};

TEST_F(IntermediateRendererTests, ConstructionRules)
{
    struct Case
    {
        int layer, subMesh;
        UInt32 expectedLayer;
        int expectedSubMesh;
    };
    // Layers outside 0 to 31 and sub-meshes the mesh lacks fall back to 0 and are not clamped to
    // the nearest valid value: layer 32 becomes 0, not 31. With two sub-meshes, index 2 is the
    // first one out of range.
    const Case cases[] = {{0, 0, 0, 0}, {31, 1, 31, 1}, {32, 1, 0, 1}, {40, 3, 0, 0}, {-1, -1, 0, 0}, {4, 2, 4, 0}};
    for (const Case& c : cases)
    {
        IntermediateRenderer* renderer = Make(c.layer, c.subMesh, m_Mesh);
        EXPECT_EQ(c.expectedLayer, renderer->GetLayer()) << c.layer;
        EXPECT_EQ(c.expectedLayer, renderer->GetSceneNode().layer) << c.layer;
        EXPECT_EQ(1u << c.expectedLayer, renderer->GetLayerMask()) << c.layer;
        EXPECT_EQ(c.expectedSubMesh, renderer->GetSubMeshIndex()) << c.subMesh;
        delete renderer;
    }
}

TEST_F(IntermediateRendererTests, PlacementAndMaterial)
{
    IntermediateRenderer* renderer = Make(3, 0, m_Mesh);
    EXPECT_EQ(kRendererIntermediate, renderer->GetRendererType());
    EXPECT_FALSE(renderer->IsTransformInfoDirty());
    EXPECT_TRUE(renderer->IsVisibleFlag());
    EXPECT_FALSE(renderer->GetCastShadows());
    EXPECT_TRUE(renderer->GetReceiveShadows());
    EXPECT_EQ(1, renderer->GetSceneNode().noWillRender);
    EXPECT_EQ(renderer, renderer->GetSceneNode().renderer);
    EXPECT_EQ(Vector3f(1, 2, 3), renderer->GetWorldAABB().GetCenter());
    // The box is one unit wide, so its extent, which is half the size, is 0.5.
    EXPECT_EQ(Vector3f(0.5f, 0.5f, 0.5f), renderer->GetWorldAABB().GetExtent());
    EXPECT_EQ(1u, renderer->GetTransformInfo().transformType);
    EXPECT_EQ(1, renderer->GetMaterialCount());
    EXPECT_EQ(77, renderer->GetMaterial(0).GetInstanceID());
    // A material index past the single entry still gives that entry's material.
    EXPECT_EQ(77, renderer->GetMaterial(9).GetInstanceID());
    delete renderer;

    Matrix4x4f scaled;
    scaled.SetScale(Vector3f(2, 2, 2));
    IntermediateRenderer uniform(scaled, m_Mesh, PPtr<Vorna::Material>(), 0, true, true, 0);
    // The plain translation above has transform type 1, and a uniform scale has type 3. Scaling by
    // 2 stores an inverse of 0.5 and doubles the extent from 0.5 to 1.
    EXPECT_EQ(3u, uniform.GetTransformInfo().transformType);
    EXPECT_FLOAT_EQ(0.5f, uniform.GetTransformInfo().invScale);
    EXPECT_EQ(Vector3f(1, 1, 1), uniform.GetWorldAABB().GetExtent());
}

TEST_F(IntermediateRendererTests, DrawsTheStoredSubMesh)
{
    IntermediateRenderer* first = Make(0, 0, m_Mesh);
    IntermediateRenderer* second = Make(0, 1, m_Mesh);
    IntermediateRenderer* outOfRange = Make(0, 3, m_Mesh);
    // The record reads index count, then vertex count: 12 box triangles make 36 indices over 8
    // corners, while the second sub-mesh is one triangle with 3 of each. Sub-mesh 3 does not
    // exist, so sub-mesh 0 is drawn.
    EXPECT_EQ("draw 36 8", DrawOnce(*first));
    EXPECT_EQ("draw 3 3", DrawOnce(*second));
    EXPECT_EQ("draw 36 8", DrawOnce(*outOfRange));
    delete first;
    delete second;
    delete outOfRange;
}

TEST_F(IntermediateRendererTests, WithoutMeshOrAfterItsDestructionNothingIsDrawn)
{
    IntermediateRenderer* none = Make(0, 0, nullptr);
    EXPECT_EQ(nullptr, none->GetMesh());
    // Without a mesh the bounds shrink to a point at the matrix position.
    EXPECT_EQ(Vector3f(1, 2, 3), none->GetWorldAABB().GetCenter());
    EXPECT_EQ(Vector3f::zero, none->GetWorldAABB().GetExtent());
    EXPECT_EQ("", DrawOnce(*none));
    delete none;

    // This mesh stays out of m_Meshes because the test destroys it itself.
    Mesh* doomed = NewBoxMesh();
    IntermediateRenderer* a = Make(0, 0, doomed);
    IntermediateRenderer* b = Make(0, 0, doomed);
    EXPECT_EQ(doomed, a->GetMesh());
    // Two renderers share the mesh, so its destruction must clear the pointer in both, not just in
    // the first one found.
    DestroyMesh(doomed);
    EXPECT_EQ(nullptr, a->GetMesh());
    EXPECT_EQ(nullptr, b->GetMesh());
    EXPECT_EQ("", DrawOnce(*a));
    delete a;
    delete b;
}

TEST_F(IntermediateRendererTests, PropertyBlockIsCopied)
{
    MaterialPropertyBlock block;
    block.AddFloat(12, 0.25f);
    IntermediateRenderer* renderer = Make(0, 0, m_Mesh);
    EXPECT_EQ(nullptr, renderer->GetCustomPropertiesIfAny());
    renderer->SetPropertyBlock(block);
    // Added after the block was handed over, so the renderer's copy must still hold one property.
    block.AddFloat(13, 1.0f);
    ASSERT_NE(nullptr, renderer->GetCustomPropertiesIfAny());
    EXPECT_EQ(1u, renderer->GetCustomPropertiesIfAny()->GetProperties().size());
    delete renderer;
}

TEST_F(IntermediateRendererTests, ClearingFromAnIndexAndThePoolStaysFlat)
{
    // The pool is shared by all intermediate renderers, so counts are compared with this starting
    // value instead of zero.
    const size_t liveBefore = IntermediateRenderer::GetPoolLiveCount();
    IntermediateRenderers list;
    for (int i = 0; i < 5; ++i)
        list.push_back(Make(i, 0, m_Mesh));
    EXPECT_EQ(liveBefore + 5, IntermediateRenderer::GetPoolLiveCount());
    // Entries 3 and 4 are deleted and 0 to 2 stay in order.
    ClearIntermediateRenderers(list, 3);
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ(2u, list[2]->GetLayer());
    EXPECT_EQ(liveBefore + 3, IntermediateRenderer::GetPoolLiveCount());
    // A start index past the end deletes nothing.
    ClearIntermediateRenderers(list, 7);
    EXPECT_EQ(3u, list.size());
    ClearIntermediateRenderers(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(liveBefore, IntermediateRenderer::GetPoolLiveCount());

    size_t bubbles = 0;
    for (int frame = 0; frame < 5; ++frame)
    {
        for (int i = 0; i < 1000; ++i)
            list.push_back(Make(0, 0, m_Mesh));
        ClearIntermediateRenderers(list);
        // The first round may grow the pool to hold 1000 renderers. The four later rounds must
        // reuse that memory, so the bubble count may not rise again.
        if (frame == 0)
            bubbles = IntermediateRenderer::GetPoolBubbleCount();
    }
    EXPECT_EQ(bubbles, IntermediateRenderer::GetPoolBubbleCount());
    EXPECT_EQ(liveBefore, IntermediateRenderer::GetPoolLiveCount());
}
} // namespace
