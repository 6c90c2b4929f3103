/*
 * Checks how MeshRenderer picks between dynamic batches, static batches and single draws, and
 * which mesh it draws when its object is scaled or its mesh changes or dies. Most batching tests
 * queue BatchInstance entries with Add and pass them to RenderMultiple through Draw, then compare
 * the strings that RecordingBatchDevice logged. The order and the numbers in those strings are the
 * contract, so a changed batch split shows up as a changed list. The later tests look at renderer
 * state instead: the scaled copy, the bounds, the cached mesh, and what MeshFilter and
 * CreatePrimitive hand over.
 */
#include "Runtime/Camera/Renderers/MeshRenderer.h"

#include <math.h>

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshCombiner.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/GfxDevice/BatchRendering.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/CreatePrimitive.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/Word.h"
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace RendererTest;

namespace
{
typedef std::vector<std::string> Calls;

const uint32_t kThreeChannels = kVertexChannelMaskPosition | kVertexChannelMaskNormal | kVertexChannelMaskTexCoord0;

// Position, normal and first uv, as a lit textured shader reads them.
ChannelAssigns ThreeChannels()
{
    ChannelAssigns channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    channels.Bind(kShaderChannelNormal, kVertexCompNormal);
    channels.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0);
    return channels;
}

// Fixture that owns the queue of entries and the channel set shared by the draws of one test.
// Entries pile up in m_Entries until Draw submits them as one call, so the order of the Add calls
// is the order in which runs are formed.
class MeshRendererTests : public RendererTestBase
{
protected:
    // The call log is reached through a static accessor and outlives a single test, so it is
    // emptied here; otherwise a test that reads it directly would see earlier draws.
    void SetUp() override
    {
        RendererTestBase::SetUp();
        RecordingBatchDevice::Calls().clear();
    }

    // Records the mesh in m_Meshes and returns it, so creation can stay one expression. A mesh
    // that the test body destroys itself does not go through here.
    Mesh* Owned(Mesh* mesh)
    {
        m_Meshes.push_back(mesh);
        return mesh;
    }
    MeshRenderer* Renderer(Mesh* mesh, const Vector3f& position = Vector3f(0, 0, 10))
    {
        return RendererOf(Keep(NewRenderedObject("r", mesh, position)));
    }
    // One entry per renderer, drawing the sub-mesh its slot 0 names.
    void Add(MeshRenderer* renderer, int transformType = kNoScaleTransform)
    {
        BatchInstance& entry = m_Entries.emplace_back();
        entry.xform = renderer->GetTransformInfo().worldMatrix;
        entry.renderer = renderer;
        entry.subsetIndex = renderer->GetSubsetIndex(0);
        entry.xformType = transformType;
    }
    // Submits the queued entries as one RenderMultiple call and returns a copy of what it logged.
    // Clearing the log first and the queue afterwards makes successive calls in one test
    // independent of each other.
    Calls Draw()
    {
        RecordingBatchDevice::Calls().clear();
        MeshRenderer::RenderMultiple(m_Entries.data(), m_Entries.size(), m_Channels);
        m_Entries.clear();
        return RecordingBatchDevice::Calls();
    }
    // A combined mesh of 3000 vertices with one sub-mesh per index count (strips where asked).
    Mesh* Combined(std::initializer_list<int> indexCounts, std::initializer_list<bool> strips = {})
    {
        Mesh* mesh = Owned(NewMesh(3000, kThreeChannels));
        mesh->SetSubMeshCount(int(indexCounts.size()));
        int sub = 0;
        for (int count : indexCounts)
        {
            std::vector<SInt32> indices;
            // Sub-mesh n starts at vertex n * 100 and wraps at 3000, so the indices stay inside
            // the mesh. A count of 3000 or more therefore touches all 3000 vertices, while
            // sub-mesh 2 with 900 indices uses vertices 200 to 1099.
            for (int i = 0; i < count; ++i)
                indices.push_back((sub * 100 + i) % 3000);
            // The strip list may be shorter than the list of counts; sub-meshes without a flag
            // become triangle lists.
            const bool strip = size_t(sub) < strips.size() && strips.begin()[sub];
            mesh->SetSubMeshTriangles(indices.data(), uint32_t(indices.size()), sub, strip);
            sub++;
        }
        return mesh;
    }
    // Gives the renderer one material slot and points that slot at a sub-mesh of the combined
    // mesh. Once this is done GetStaticBatchIndex reports the instance ID of the combined mesh,
    // which is what makes neighbours candidates for one static batch.
    MeshRenderer* Batched(Mesh* combined, int subMesh)
    {
        MeshRenderer* renderer = Renderer(combined);
        renderer->SetMaterialCount(1);
        renderer->SetSubsetIndex(0, subMesh);
        return renderer;
    }

    RecordingBatchDevice m_Device;
    ChannelAssigns m_Channels = ThreeChannels();
    std::vector<BatchInstance> m_Entries;
};

// Pins the size limit from both sides: 300 vertices x 3 channels is exactly 900 and still batches,
// 301 x 3 is 903 and does not. The large mesh is queued first, so its single draw must also come
// first in the log.
TEST_F(MeshRendererTests, SmallMeshesBatchDynamically)
{
    Mesh* small = Owned(NewMesh(300, kThreeChannels));
    Mesh* large = Owned(NewMesh(301, kThreeChannels));
    Add(Renderer(large));
    for (int i = 0; i < 3; ++i)
        Add(Renderer(small));
    // 301 x 3 components is over 900: alone. The three others: 900 vertices, 301 + 303 + 303 indices.
    EXPECT_EQ((Calls{ "draw 303 301", "dynamic begin 11 900 907 0", "dynamic mesh 300 300", "dynamic mesh 300 300", "dynamic mesh 300 300",
                      "dynamic end 1 300" }),
              Draw());

    // A uniformly scaled last entry ends the batch as non-uniformly scaled.
    Add(Renderer(small), kUniformScaleTransform);
    // Two entries give 600 vertices, 301 + 303 = 604 indices and 2 x 100 = 200 triangles. Both
    // entries share a transform type, so the scale changes only how the batch ends, not whether it
    // forms.
    Add(Renderer(small), kUniformScaleTransform);
    EXPECT_EQ((Calls{ "dynamic begin 11 600 604 0", "dynamic mesh 300 300", "dynamic mesh 300 300", "dynamic end 4 200" }), Draw());
}

// Each case breaks one condition for a dynamic batch while using meshes small enough to qualify,
// so a failure points at that condition. The last part removes batching through the build setting.
TEST_F(MeshRendererTests, WhatIsNotBatchedIsDrawnEntryByEntry)
{
    Mesh* small = Owned(NewMesh(300, kThreeChannels));
    Mesh* fewerChannels = Owned(NewMesh(300, kVertexChannelMaskPosition | kVertexChannelMaskNormal));
    // The entries are added by a function because the table is built before the loop runs; adding
    // them directly would put the entries of all the cases into one queue.
    struct Case
    {
        const char* what;
        std::function<void()> entries;
        Calls calls;
    };
    const Case cases[] = {
        { "a run of one", [&] { Add(Renderer(small)); }, { "draw 300 300" } },
        { "other transform type", [&] { Add(Renderer(small)); Add(Renderer(small), kUniformScaleTransform); }, { "draw 300 300", "draw 300 300" } },
        { "other available channels", [&] { Add(Renderer(small)); Add(Renderer(fewerChannels)); }, { "draw 300 300", "draw 300 300" } },
        { "channels the shader reads are missing", [&] { Add(Renderer(fewerChannels)); Add(Renderer(fewerChannels)); },
          { "draw 300 300", "draw 300 300" } },
    };
    for (const Case& c : cases)
    {
        c.entries();
        EXPECT_EQ(c.calls, Draw()) << c.what;
    }

    // The same three entries formed a single batch in SmallMeshesBatchDynamically, so the three
    // separate draws here come from the setting alone.
    GetBuildSettings().SetEnableDynamicBatching(false);
    for (int i = 0; i < 3; ++i)
        Add(Renderer(small));
    EXPECT_EQ((Calls{ "draw 300 300", "draw 300 300", "draw 300 300" }), Draw());
}

// Goes through BatchRenderer instead of calling RenderMultiple directly. The log is read after
// Flush: a run of one comes out as a plain draw, and two compatible renderers come out as one
// dynamic batch.
TEST_F(MeshRendererTests, TheBatchRendererHandsRunsToTheMeshRenderer)
{
    Mesh* small = Owned(NewMesh(300, kThreeChannels));
    MeshRenderer* a = Renderer(small);
    MeshRenderer* b = Renderer(small);
    BatchRenderer batcher;
    batcher.Add(a, 0, &m_Channels, a->GetTransformInfo().worldMatrix, kNoScaleTransform);
    batcher.Flush();
    EXPECT_EQ((Calls{ "draw 300 300" }), RecordingBatchDevice::Calls());
    // Draw is not used here, so the log has to be emptied by hand before the second run.
    RecordingBatchDevice::Calls().clear();
    batcher.Add(a, 0, &m_Channels, a->GetTransformInfo().worldMatrix, kNoScaleTransform);
    batcher.Add(b, 0, &m_Channels, b->GetTransformInfo().worldMatrix, kNoScaleTransform);
    batcher.Flush();
    EXPECT_EQ((Calls{ "dynamic begin 11 600 604 0", "dynamic mesh 300 300", "dynamic mesh 300 300", "dynamic end 1 200" }),
              RecordingBatchDevice::Calls());
}

// Five sub-meshes of one combined mesh give three groups. The third has another transform type and
// is drawn alone, and the last two are strips, which cannot share a batch with triangle lists.
TEST_F(MeshRendererTests, StaticRunsSplitOnTransformTypeTopologyAndIndexCount)
{
    Mesh* combined = Combined({ 300, 600, 900, 30, 33 }, { false, false, false, true, true });
    MeshRenderer* r0 = Batched(combined, 0);
    MeshRenderer* r1 = Batched(combined, 1);
    MeshRenderer* r2 = Batched(combined, 2);
    MeshRenderer* s3 = Batched(combined, 3);
    MeshRenderer* s4 = Batched(combined, 4);
    EXPECT_EQ(combined->GetInstanceID(), r0->GetStaticBatchIndex());
    // Byte offsets of the sub-meshes at two bytes per index: 300 indices end at 600, 600 more at
    // 1800, 900 more at 3600 and the strip of 30 at 3660.
    const UInt32 first[5] = { 0, 600, 1800, 3600, 3660 };

    Add(r0);
    Add(r1);
    Add(r2, kUniformScaleTransform);
    Add(s3);
    Add(s4);
    // The triangle totals depend on topology. The lists give (300 + 600) / 3 = 300, the strips
    // give (30 - 2) + (33 - 2) = 59.
    EXPECT_EQ((Calls{ "static begin 0", "static mesh 0 300", Format("static mesh %u 600", first[1]), "static end 1 300 0",
                      "draw 900 900",
                      "static begin 1", Format("static mesh %u 30", first[3]), Format("static mesh %u 33", first[4]), "static end 1 59 0" }),
              Draw());

    // Runs stay within 49152 indices of the combined mesh.
    Mesh* big = Combined({ 19998, 19998, 19998 });
    // Two sub-meshes add up to 39996 indices and fit; a third would make 59994, so it falls out of
    // the run and is drawn alone. The second one's offset is also 39996, but in bytes: 19998 x 2.
    // The batch holds 39996 / 3 = 13332 triangles.
    Add(Batched(big, 0));
    Add(Batched(big, 1));
    Add(Batched(big, 2));
    EXPECT_EQ((Calls{ "static begin 0", "static mesh 0 19998", "static mesh 39996 19998", "static end 1 13332 0", "draw 19998 3000" }), Draw());
}

// Builds the combined mesh with the real combiner instead of by hand, then checks that its
// sub-meshes still qualify for one static batch.
TEST_F(MeshRendererTests, ThreeBoxesCombinedForStaticBatchingDrawAsOneBatch)
{
    Mesh* box = Owned(NewBoxMesh());
    std::vector<StaticBatchVertexSource> vertices(3);
    std::vector<StaticBatchIndexSource> subMeshes(3);
    for (int i = 0; i < 3; ++i)
    {
        vertices[size_t(i)].mesh = box;
        vertices[size_t(i)].transform.SetTranslate(Vector3f(float(i) * 2.0f, 0, 10));
        subMeshes[size_t(i)].mesh = box;
        // Each box's indices must be shifted past the vertices of the boxes before it. With 8
        // vertices per box the third starts at vertex 16.
        subMeshes[size_t(i)].vertexOffset = int(box->GetVertexCount()) * i;
    }
    Mesh* combined = Owned(CombineVerticesForStaticBatching(vertices, "Combined Mesh (root: scene)"));
    ASSERT_NE(nullptr, combined);
    // The indices go into the mesh that the vertex step created, so this has to come second, and
    // both source lists must keep the same order for the offsets to match.
    CombineIndicesForStaticBatching(subMeshes, true, *combined);
    const uint32_t boxIndices = box->GetSubMesh(0).indexCount;
    for (int i = 0; i < 3; ++i)
        Add(Batched(combined, i));
    const Calls calls = Draw();
    // Stops the test on a wrong count, because the checks below index the list up to 4. Begin and
    // end are matched by prefix only, the three meshes between them exactly.
    ASSERT_EQ(5u, calls.size());
    EXPECT_EQ(0u, calls[0].find("static begin"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Format("static mesh %u %u", combined->GetSubMesh(i).firstByte, boxIndices), calls[size_t(i) + 1]);
    EXPECT_EQ(0u, calls[4].find("static end"));
}

// Follows the scaled copy through its whole life: none for a uniform scale, one created for a
// non-uniform scale, reused while the scale stays non-uniform, and gone when it is uniform again.
// The count of live Mesh objects shows that no extra copy is left behind.
TEST_F(MeshRendererTests, ANonUniformScaleDrawsOneScaledCopy)
{
    Mesh* box = Owned(NewBoxMesh());
    MeshRenderer* renderer = Renderer(box);
    Transform* transform = TransformOf(renderer->GetGameObject());
    // Taken after the box and the renderer exist, so any later difference is due to scaled copies.
    const int meshesBefore = Object::FindAllDerivedObjects(Mesh::GetClassIDStatic(), nullptr, false);

    EXPECT_EQ(box, renderer->GetMeshUsedForRendering());
    transform->SetLocalScale(Vector3f(2, 2, 2));
    EXPECT_EQ(box, renderer->GetMeshUsedForRendering());
    EXPECT_EQ(meshesBefore, Object::FindAllDerivedObjects(Mesh::GetClassIDStatic(), nullptr, false));

    transform->SetLocalScale(Vector3f(2, 1, 1));
    Mesh* scaled = renderer->GetMeshUsedForRendering();
    ASSERT_NE(box, scaled);
    EXPECT_EQ(13, scaled->GetHideFlags());
    EXPECT_EQ(meshesBefore + 1, Object::FindAllDerivedObjects(Mesh::GetClassIDStatic(), nullptr, false));
    std::vector<Vector3f> positions, normals, sourceNormals;
    scaled->GetVertices(positions);
    scaled->GetNormals(normals);
    box->GetNormals(sourceNormals);
    ASSERT_EQ(8u, positions.size());
    // The box reaches from -0.5 to 0.5, so a scale of 2 along x moves this corner to -1.
    EXPECT_FLOAT_EQ(-1.0f, positions[0].x);
    for (size_t i = 0; i < normals.size(); ++i)
    {
        EXPECT_NEAR(1.0f, Magnitude(normals[i]), 1e-5f);
        // Through the inverse transpose: x shrinks against y and z before renormalising.
        const Vector3f expected = Normalize(Vector3f(sourceNormals[i].x * 0.5f, sourceNormals[i].y, sourceNormals[i].z));
        EXPECT_NEAR(expected.x, normals[i].x, 1e-5f);
    }

    // Below 0.00001 per element the copy stays as it is; a real change recomputes it in place.
    transform->SetLocalScale(Vector3f(2.000005f, 1, 1));
    EXPECT_EQ(scaled, renderer->GetMeshUsedForRendering());
    scaled->GetVertices(positions);
    // Compared exactly on purpose: a recomputed copy would hold about -1.0000025 here.
    EXPECT_EQ(-1.0f, positions[0].x);
    // The pointer must stay the same while the contents change: -0.5 x 3 = -1.5, computed from the
    // source mesh and not from the copy already scaled by 2.
    transform->SetLocalScale(Vector3f(3, 1, 1));
    EXPECT_EQ(scaled, renderer->GetMeshUsedForRendering());
    scaled->GetVertices(positions);
    EXPECT_FLOAT_EQ(-1.5f, positions[0].x);
    EXPECT_EQ(meshesBefore + 1, Object::FindAllDerivedObjects(Mesh::GetClassIDStatic(), nullptr, false));

    // Uniform again: the copy goes.
    transform->SetLocalScale(Vector3f(3, 3, 3));
    EXPECT_EQ(box, renderer->GetMeshUsedForRendering());
    EXPECT_EQ(nullptr, renderer->GetScaledMesh());
    EXPECT_EQ(meshesBefore, Object::FindAllDerivedObjects(Mesh::GetClassIDStatic(), nullptr, false));
}

// Covers what the renderer does when its mesh changes bounds and when the mesh is destroyed under
// it. Afterwards both mesh getters return null, the local bounds are zero and rendering is a
// no-op.
TEST_F(MeshRendererTests, MeshMessagesKeepBoundsAndTheCachedMesh)
{
    // Not registered through Owned, because the test destroys this mesh itself further down.
    Mesh* box = NewBoxMesh();
    MeshRenderer* renderer = Renderer(box);
    // Works off the pending transform changes first, so that the dirty flag seen below comes from
    // SetBounds.
    Renderer::ProcessChangedTransforms();
    EXPECT_EQ(Vector3f(0.5f, 0.5f, 0.5f), renderer->GetWorldAABB().GetExtent());
    box->SetBounds(AABB(Vector3f(0, 0, 0), Vector3f(2, 2, 2)));
    EXPECT_TRUE(renderer->IsTransformInfoDirty());
    EXPECT_EQ(Vector3f(2, 2, 2), renderer->GetWorldAABB().GetExtent());
    DestroyMesh(box);
    EXPECT_EQ(nullptr, renderer->GetCachedMesh());
    EXPECT_EQ(nullptr, renderer->GetMeshUsedForRendering());
    renderer->UpdateLocalAABB();
    EXPECT_EQ(AABB::zero, renderer->GetCachedTransformInfo().localAABB);
    // The log has not been cleared since SetUp, so an empty log means that nothing in this test
    // reached the device.
    renderer->Render(0, m_Channels);
    EXPECT_TRUE(RecordingBatchDevice::Calls().empty());
}

// The filter gets its mesh while the object has no renderer yet, so the renderer has to fetch it
// when it is added. Later changes travel the other way, from SetSharedMesh on the filter to the
// renderer's cached mesh.
TEST_F(MeshRendererTests, TheFilterHandsItsMeshToARendererAddedLater)
{
    Mesh* box = Owned(NewBoxMesh());
    Vorna::GameObject* gameObject = Keep(NewGameObject("filtered", { Transform::GetClassIDStatic(), MeshFilter::GetClassIDStatic() }));
    gameObject->QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(box));
    MeshRenderer* renderer = static_cast<MeshRenderer*>(AddComponent(*gameObject, MeshRenderer::GetClassIDStatic()));
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ(PPtr<Mesh>(box), renderer->GetSharedMesh());
    EXPECT_EQ(box, renderer->GetCachedMesh());
    EXPECT_EQ(1, renderer->GetMaterialCount());

    Mesh* other = Owned(NewBoxMesh(2.0f));
    gameObject->QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(other));
    EXPECT_EQ(other, renderer->GetCachedMesh());
    AABB bounds;
    EXPECT_TRUE(CalculateWorldAABB(*gameObject, bounds));
    EXPECT_EQ(Vector3f(2, 2, 2), bounds.GetExtent());
    // Disabling the renderer does not take it out of the bounds calculation; both functions still
    // return true. The object is unscaled, so the local and world extents are the same.
    renderer->SetEnabled(false);
    EXPECT_TRUE(CalculateWorldAABB(*gameObject, bounds));
    EXPECT_TRUE(CalculateLocalAABB(*gameObject, bounds));
    EXPECT_EQ(Vector3f(2, 2, 2), bounds.GetExtent());
}

TEST_F(MeshRendererTests, CreatePrimitiveFillsTheFilterAndTheFirstSlot)
{
    // The hook lambda captures nothing, so it can reach these two objects only because they are
    // static.
    static Mesh* s_Cube = nullptr;
    static Object* s_Material = nullptr;
    s_Cube = Owned(NewBoxMesh());
    s_Material = Object::CreateObjectByClassID(Vorna::Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    ASSERT_NE(nullptr, s_Material);
    // Starts from the current hooks, so only the resource lookup is replaced and the other entries
    // keep their values.
    PrimitiveResourceHooks hooks = GetPrimitiveResourceHooks();
    hooks.getBuiltinResource = [](int classID, const std::string& name) -> Object* {
        if (classID == Mesh::GetClassIDStatic() && name == "Cube.fbx")
            return s_Cube;
        if (classID == Vorna::Material::GetClassIDStatic() && name == "Default-Diffuse.mat")
            return s_Material;
        return nullptr;
    };
    SetPrimitiveResourceHooks(hooks);

    LogRecorder log;
    Vorna::GameObject* cube = CreatePrimitive(kPrimitiveCube);
    ASSERT_NE(nullptr, cube);
    Keep(cube);
    MeshFilter* filter = cube->QueryComponent<MeshFilter>();
    MeshRenderer* renderer = RendererOf(cube);
    ASSERT_NE(nullptr, filter);
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ(PPtr<Mesh>(s_Cube), filter->GetSharedMesh());
    EXPECT_EQ(s_Cube, renderer->GetCachedMesh());
    ASSERT_EQ(1, renderer->GetMaterialCount());
    EXPECT_EQ(s_Material->GetInstanceID(), renderer->GetMaterial(0).GetInstanceID());

    // The hook is removed before the material is destroyed, so a later lookup cannot return the
    // dead pointer.
    hooks.getBuiltinResource = nullptr;
    SetPrimitiveResourceHooks(hooks);
    DestroySingleObject(s_Material);
}
} // namespace
