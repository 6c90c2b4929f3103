/*
 * Checks the state a mesh renderer keeps for itself: lightmap index, material slots and subset
 * indices, cached transform info, scene membership, static batch root and serialized fields. The
 * fixture gives each test one active box object at (0, 0, 10), built through the shared support
 * base. Tests change state through the renderer, its transform or the engine set-up hooks and read
 * it back from the renderer. Leaving the scene takes effect at once, while joining it waits for
 * Renderer::ProcessChangedTransforms.
 */
#include "Runtime/Camera/Renderers/Renderer.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "Runtime/Camera/Renderers/VornaScene.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Camera/Renderers/MeshFilter.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/TypeTreeTransfer.h"
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace RendererTest;

namespace
{
class RendererTests : public RendererTestBase
{
protected:
    void SetUp() override
    {
        // Has to come first: it registers the classes that the mesh and the game object are
        // created from.
        RendererTestBase::SetUp();
        m_Box = NewBoxMesh();
        // Hands the mesh to the base, which destroys it in TearDown after the object that uses it.
        m_Meshes.push_back(m_Box);
        m_Object = Keep(NewRenderedObject("r", m_Box, Vector3f(0, 0, 10)));
        m_Renderer = RendererOf(m_Object);
    }

    Mesh* m_Box = nullptr;
    Vorna::GameObject* m_Object = nullptr;
    // Belongs to m_Object and is valid only as long as that object lives.
    MeshRenderer* m_Renderer = nullptr;
};

TEST_F(RendererTests, LightmapIndices)
{
    struct Case
    {
        int set;
        int read;
        bool lightmapped;
        size_t errors;
    };
    // Values 0 to 253 count as lightmapped. 254 is stored and read back but does not count, and
    // 255 reads back as -1, the same as setting -1. 300 and -2 do not fit, so they log an error
    // and also end up as -1.
    const Case cases[] = {
        { -1, -1, false, 0 }, { 0, 0, true, 0 }, { 253, 253, true, 0 }, { 254, 254, false, 0 },
        { 255, -1, false, 0 }, { 300, -1, false, 1 }, { -2, -1, false, 1 },
    };
    for (const Case& c : cases)
    {
        // A new recorder for each case, so the error counts do not add up across cases.
        LogRecorder log;
        // Starts from a valid index, so a refused value is seen to reset the index to -1 and not
        // merely to leave the 7 in place.
        m_Renderer->SetLightmapIndex(7);
        m_Renderer->SetLightmapIndex(c.set);
        EXPECT_EQ(c.read, m_Renderer->GetLightmapIndex()) << c.set;
        EXPECT_EQ(c.lightmapped, m_Renderer->IsLightmapped()) << c.set;
        EXPECT_EQ(c.errors, log.Count("Lightmap index must be less than 256")) << c.set;
    }
    // The level loader's hooks read and write the byte.
    m_Renderer->SetLightmapIndex(254);
    EXPECT_EQ(254, GetEngineSetupHooks().getRendererLightmapIndex(m_Renderer));
    // The hook bypasses the setter's caller but must reach the same stored value, so the getter
    // sees 3.
    GetEngineSetupHooks().setRendererLightmapIndex(m_Renderer, 3);
    EXPECT_EQ(3, m_Renderer->GetLightmapIndex());
}

TEST_F(RendererTests, SubsetIndicesFromScriptGrowTheMaterialCount)
{
    m_Renderer->SetMaterialCount(1);
    EXPECT_TRUE(m_Renderer->GetSubsetIndices().empty());
    // While the table is empty, a slot draws the sub-mesh of its own number, even a slot beyond
    // the material count.
    EXPECT_EQ(2, m_Renderer->GetSubsetIndex(2));
    // Slot 2 lies beyond the single material, so the count grows to 3. The table is created along
    // with it, and slots 0 and 1 get their own numbers, giving 0, 1, 5.
    ASSERT_TRUE(m_Renderer->SetSubsetIndexGrowing(2, 5));
    EXPECT_EQ(3, m_Renderer->GetMaterialCount());
    EXPECT_EQ((std::vector<UInt32>{ 0, 1, 5 }), std::vector<UInt32>(m_Renderer->GetSubsetIndices().begin(), m_Renderer->GetSubsetIndices().end()));
    // Growing keeps the table the size of the material slots, new entries drawing their own sub-mesh.
    m_Renderer->SetMaterialCount(4);
    EXPECT_EQ(3, m_Renderer->GetSubsetIndex(3));
    EXPECT_EQ(5, m_Renderer->GetSubsetIndex(2));
    // Shrinking cuts the table too; the 5 in slot 2 is dropped.
    m_Renderer->SetMaterialCount(2);
    EXPECT_EQ(2u, m_Renderer->GetSubsetIndices().size());
}

TEST_F(RendererTests, MaterialAndSubsetIndicesMustBeBelowTheMaterialCount)
{
    m_Renderer->SetMaterialCount(2);
    LogRecorder log;
    // With two materials the valid slots are 0 and 1. A refused call logs one entry, three in all,
    // and changes neither the count nor the empty table.
    EXPECT_FALSE(m_Renderer->SetMaterial(PPtr<Vorna::Material>(), 2));
    EXPECT_FALSE(m_Renderer->SetMaterial(PPtr<Vorna::Material>(), -1));
    EXPECT_FALSE(m_Renderer->SetSubsetIndex(2, 0));
    EXPECT_EQ(3u, log.Entries().size());
    EXPECT_EQ(2, m_Renderer->GetMaterialCount());
    EXPECT_TRUE(m_Renderer->GetSubsetIndices().empty());
    EXPECT_TRUE(m_Renderer->SetMaterial(PPtr<Vorna::Material>(), 1));
    // Only the slot is checked against the material count. The sub-mesh number 4 may be larger
    // than it.
    EXPECT_TRUE(m_Renderer->SetSubsetIndex(1, 4));
    EXPECT_EQ(4, m_Renderer->GetSubsetIndex(1));
}

TEST_F(RendererTests, ScaleGivesTheInverseScale)
{
    Transform* transform = TransformOf(m_Object);
    struct Case
    {
        Vector3f scale;
        float inverse;
        Vector3f localExtent;
    };
    // A uniform scale s stays in the matrix and gives 1 / s, so 4 gives 0.25 with the local box
    // unchanged. A non-uniform scale goes into the local box and the inverse is 1: (2, 1, 1) times
    // the half size 0.5 gives (1, 0.5, 0.5).
    const Case cases[] = {
        { Vector3f(1, 1, 1), 1.0f, Vector3f(0.5f, 0.5f, 0.5f) },
        { Vector3f(4, 4, 4), 0.25f, Vector3f(0.5f, 0.5f, 0.5f) },
        { Vector3f(2, 1, 1), 1.0f, Vector3f(1.0f, 0.5f, 0.5f) },
    };
    for (const Case& c : cases)
    {
        transform->SetLocalScale(c.scale);
        // Asking for the info brings it up to date, so the dirty flag is clear afterwards.
        const RendererTransformInfo& info = m_Renderer->GetTransformInfo();
        EXPECT_FLOAT_EQ(c.inverse, info.invScale);
        EXPECT_EQ(c.localExtent, info.localAABB.GetExtent());
        // The world box is the same whichever way the scale is split, as the object is not
        // rotated.
        EXPECT_EQ(Vector3f(0.5f * c.scale.x, 0.5f * c.scale.y, 0.5f * c.scale.z), info.worldAABB.GetExtent());
        EXPECT_FALSE(m_Renderer->IsTransformInfoDirty());
    }
    // A non-uniform scale is split off the matrix; a parent's uniform scale multiplies in.
    EXPECT_FLOAT_EQ(1.0f, m_Renderer->GetTransformInfo().worldMatrix.Get(0, 0));
    // Back to no scale before the parent is added, so the last case has no part in the result.
    transform->SetLocalScale(Vector3f(1, 1, 1));
    Vorna::GameObject* parent = Keep(NewGameObject("parent", { Transform::GetClassIDStatic() }));
    TransformOf(parent)->SetLocalScale(Vector3f(2, 2, 2));
    transform->SetLocalScale(Vector3f(3, 3, 3));
    transform->SetParent(TransformOf(parent), 0);
    // The parent's 2 times the object's own 3 gives 6. This holds only because SetParent keeps the
    // local scale here.
    EXPECT_FLOAT_EQ(1.0f / 6.0f, m_Renderer->GetTransformInfo().invScale);
}

TEST_F(RendererTests, PendingRenderersJoinTheSceneAtTheNextProcessing)
{
    // SetUp has activated the object, which only queued the renderer; this call links it into the
    // scene.
    Renderer::ProcessChangedTransforms();
    ASSERT_TRUE(m_Renderer->IsInScene());
    // Disabling takes the renderer out at once, but enabling only puts it on the pending list, so
    // the two are not symmetrical.
    m_Renderer->SetEnabled(false);
    EXPECT_FALSE(m_Renderer->IsInScene());
    m_Renderer->SetEnabled(true);
    EXPECT_FALSE(m_Renderer->IsInScene());
    EXPECT_TRUE(m_Renderer->IsPendingUpdate());
    Renderer::ProcessChangedTransforms();
    EXPECT_TRUE(m_Renderer->IsInScene());
    EXPECT_FALSE(m_Renderer->IsPendingUpdate());

    // One relinking itself during the walk is handled in the next call, not again in this one.
    m_Object->Deactivate();
    EXPECT_FALSE(m_Renderer->IsInScene());
    m_Object->Activate();
    // Switched off and on while already queued; the renderer must still be pending and join the
    // scene once processed.
    m_Renderer->SetRenderable(false);
    m_Renderer->SetRenderable(true);
    EXPECT_TRUE(m_Renderer->IsPendingUpdate());
    Renderer::ProcessChangedTransforms();
    EXPECT_TRUE(m_Renderer->IsInScene());
}

TEST_F(RendererTests, TheDefaultStaticBatchRootPlacesBatchedRenderers)
{
    GetEngineSetupHooks().createDefaultTransform();
    Transform* root = Renderer::GetDefaultStaticBatchRoot();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(13, root->GetHideFlags());
    // A second call keeps the existing root, so transforms already placed by it stay valid.
    GetEngineSetupHooks().createDefaultTransform();
    EXPECT_EQ(root, Renderer::GetDefaultStaticBatchRoot());

    EXPECT_EQ(TransformOf(m_Object), m_Renderer->GetEffectiveTransform());
    m_Renderer->SetMaterialCount(1);
    // Giving a renderer a subset index, even 0 for slot 0, makes it count as statically batched.
    // Without a root of its own it is then placed by the default root.
    m_Renderer->SetSubsetIndex(0, 0);
    EXPECT_EQ(root, m_Renderer->GetEffectiveTransform());
    // The object still stands at (0, 0, 10), but its own position no longer counts, so the box is
    // centred on the origin.
    EXPECT_EQ(Vector3f(0, 0, 0), m_Renderer->GetWorldAABB().GetCenter());
    // A root set on the renderer takes precedence over the default one.
    m_Renderer->SetStaticBatchRoot(PPtr<Transform>(TransformOf(m_Object)));
    EXPECT_EQ(TransformOf(m_Object), m_Renderer->GetEffectiveTransform());
    // The default root is shared by all renderers, so it is removed before the next test.
    GetEngineSetupHooks().destroyDefaultTransform();
    EXPECT_EQ(nullptr, Renderer::GetDefaultStaticBatchRoot());
}
} // namespace

namespace
{
// Type, name and the hide-in-editor and simple-editor bits of each field.
std::vector<std::string> ChildNames(const TypeTree& tree)
{
    std::vector<std::string> names;
    // Only direct children are listed. Other meta flags are masked out, so a change to them does
    // not show here.
    for (const TypeTree& child : tree)
        names.push_back(child.m_Type + " " + child.m_Name + " " + std::to_string(child.m_MetaFlag & UInt32(kHideInEditorMask | kSimpleEditorMask)));
    return names;
}

TEST_F(RendererTests, SerializedFieldsInTheirOrder)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    m_Renderer->TransferTypeTree(transfer);
    // The whole list is compared, so adding, renaming or moving a field fails here. The order is
    // the order in which the data is written.
    EXPECT_EQ((std::vector<std::string>{ "PPtr<GameObject> m_GameObject 1", "bool m_Enabled 1", "bool m_CastShadows 0", "bool m_ReceiveShadows 0",
                                         "UInt8 m_LightmapIndex 1", "Vector4f m_LightmapTilingOffset 1", "vector m_Materials 0",
                                         "vector m_SubsetIndices 1", "PPtr<Transform> m_StaticBatchRoot 1", "bool m_UseLightProbes 0",
                                         "PPtr<Transform> m_LightProbeAnchor 0" }),
              ChildNames(tree));

    // Written and read back into a new renderer.
    m_Renderer->SetMaterialCount(2);
    m_Renderer->SetSubsetIndex(1, 3);
    m_Renderer->SetLightmapIndex(12);
    m_Renderer->SetLightmapTilingOffset(Vector4f(0.5f, 0.5f, 0.25f, 0));
    m_Renderer->SetCastShadows(false);
    dynamic_array<UInt8> bytes = WriteField(*m_Renderer);
    MeshRenderer* copy = static_cast<MeshRenderer*>(Object::CreateObjectByClassID(MeshRenderer::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // The reader must consume exactly as many bytes as were written; a different number means the
    // two directions disagree on a field.
    EXPECT_EQ(bytes.size(), ReadField(*copy, bytes));
    EXPECT_EQ(12, copy->GetLightmapIndex());
    EXPECT_FALSE(copy->GetCastShadows());
    // Not changed above, so this shows that the neighbouring m_CastShadows value did not spill
    // over.
    EXPECT_TRUE(copy->GetReceiveShadows());
    EXPECT_EQ(2, copy->GetMaterialCount());
    EXPECT_EQ(3, copy->GetSubsetIndex(1));
    EXPECT_EQ(Vector4f(0.5f, 0.5f, 0.25f, 0), copy->GetLightmapST());
    // The copy is not in the fixture's lists, so the test has to destroy it.
    DestroySingleObject(copy);

    TypeTree filterTree;
    TypeTreeTransfer filterTransfer(filterTree, 0, nullptr, 0);
    m_Object->QueryComponent<MeshFilter>()->TransferTypeTree(filterTransfer);
    EXPECT_EQ((std::vector<std::string>{ "PPtr<GameObject> m_GameObject 1", "PPtr<Mesh> m_Mesh 2048" }), ChildNames(filterTree));
    // Data that names the field m_LodMesh is matched to m_Mesh. The pointer type differs as well,
    // so the type conversion below is needed along with the rename.
    EXPECT_EQ((std::set<std::string>{ "m_LodMesh" }), GetFieldRenames("MeshFilter", "m_Mesh"));
    const std::vector<std::string> conversions = GetTypeNameConversions("PPtr<LodMesh>");
    EXPECT_NE(conversions.end(), std::find(conversions.begin(), conversions.end(), "PPtr<Mesh>"));
}
} // namespace
