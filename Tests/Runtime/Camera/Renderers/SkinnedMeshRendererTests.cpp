/*
 * Exercises skinned mesh rendering against a null graphics device, so the results can be read back
 * as plain bytes and draw counts. Each test builds bones and a small skinned mesh through the
 * fixture's helpers, joins them in a renderer, then skins either by drawing directly or by running
 * the pass over all visible renderers. The skinned positions are then read from the renderer's
 * skin buffer. Skinning at draw time, the threaded pass and the cloth pass share that buffer, so
 * many tests depend on the exact order of visibility changes, passes and draws.
 */
#include "Runtime/Camera/Renderers/SkinnedMeshRenderer.h"

#include <string.h>

#include <gtest/gtest.h>

#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshSkinning.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace RendererTest;

namespace SkinnedMeshRendererTest
{
const char* const kBindPoseError = "Number of bind poses doesn't match number of bones in skinned mesh.";
const char* const kNoSkinError = "SkinnedMeshRenderer requires a mesh with skinning information.";
// Position (12 bytes), normal (12) and one UV set (8) make a 32-byte vertex, the stride that
// SkinnedPosition and the cloth test count on.
const uint32_t kChannels = kVertexChannelMaskPosition | kVertexChannelMaskNormal | kVertexChannelMaskTexCoord0;

// Binds the same three channels that kChannels gives the meshes; the two need to change together.
ChannelAssigns PositionNormalUV()
{
    ChannelAssigns channels;
    channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    channels.Bind(kShaderChannelNormal, kVertexCompNormal);
    channels.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0);
    return channels;
}

// Slots that the lists leave out stay at weight 0 and bone 0, so Influence({1}, {0}) means full
// weight on bone 0. The arrays have four slots, so neither list may be longer than four.
BoneInfluence Influence(std::initializer_list<float> weights, std::initializer_list<int> bones)
{
    BoneInfluence out = {{0, 0, 0, 0}, {0, 0, 0, 0}};
    int i = 0;
    for (float w : weights)
        out.weight[i++] = w;
    i = 0;
    for (int b : bones)
        out.boneIndex[i++] = b;
    return out;
}

class SkinnedMeshRendererTests : public RendererTestBase
{
protected:
    void SetUp() override
    {
        // The device is in place before the base class sets up, and TearDown undoes the two in the
        // opposite order.
        SetGfxDevice(&m_Device);
        RendererTestBase::SetUp();
        if (GetManager(ManagerTable::kQualitySettings) == nullptr)
            SetManager(ManagerTable::kQualitySettings, static_cast<GameManager*>(CreateDefaultManager(QualitySettings::GetClassIDStatic())));
        // Pins the level's blend weights to two for every test; the quality test relies on this
        // number, and tests that need four bones set the quality on the renderer.
        GetQualitySettings().SetBlendWeights(2);
    }
    void TearDown() override
    {
        RendererTestBase::TearDown();
        // The device is a member of the fixture and dies with it, so the global pointer must be
        // dropped here.
        SetGfxDevice(nullptr);
    }

    // Three vertices at x = 0, 1, 2 with normals up, one triangle; skin and bind poses as given.
    Mesh* SkinnedMesh(const std::vector<BoneInfluence>& skin, int bindPoses)
    {
        Mesh* mesh = NewMesh(3, kChannels);
        m_Meshes.push_back(mesh);
        const Vector3f positions[3] = {Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(2, 0, 0)};
        const Vector3f normals[3] = {Vector3f(0, 1, 0), Vector3f(0, 1, 0), Vector3f(0, 1, 0)};
        mesh->SetVertices(positions, 3);
        mesh->SetNormals(normals, 3);
        // An empty skin list leaves the bone weights unset, which is how a test gets a mesh
        // without skinning information.
        if (!skin.empty())
            mesh->SetBoneWeights(skin.data(), uint32_t(skin.size()));
        // Identity poses mean a vertex lands at its mesh position carried along by its bones'
        // transforms, which keeps the expected values easy to work out by hand. The count is free
        // of the number of bones so that a mismatch can be built.
        std::vector<Matrix4x4f> poses(size_t(bindPoses), Matrix4x4f::identity);
        mesh->SetBindposes(poses.data(), uint32_t(poses.size()));
        return mesh;
    }
    Vorna::GameObject* Bone(const char* name, const Vector3f& position)
    {
        Vorna::GameObject* bone = Keep(NewGameObject(name, {Transform::GetClassIDStatic()}));
        bone->QueryComponent<Transform>()->SetPosition(position);
        return bone;
    }
    // Bone order matters: a bone's place in the list is the index that the mesh's influences refer
    // to. The renderer's own object gets a transform separate from the bones.
    SkinnedMeshRenderer* Skinned(Mesh* mesh, const std::vector<Vorna::GameObject*>& bones)
    {
        Vorna::GameObject* go = Keep(NewGameObject("skinned", {Transform::GetClassIDStatic(), SkinnedMeshRenderer::GetClassIDStatic()}));
        SkinnedMeshRenderer* renderer = go->QueryComponent<SkinnedMeshRenderer>();
        SkinnedMeshRenderer::BoneArray array;
        for (Vorna::GameObject* bone : bones)
            array.push_back(PPtr<Transform>(bone->QueryComponent<Transform>()));
        renderer->SetBones(array);
        renderer->SetMesh(mesh);
        return renderer;
    }
    int DrawCalls() { return m_Device.GetFrameStats().m_DrawCalls; }
    // The skin buffer's vertex i position.
    Vector3f SkinnedPosition(SkinnedMeshRenderer* renderer, int i)
    {
        // The cast holds only because the fixture's null device is the one in use. The renderer
        // must have been skinned before this is called, since the buffer is read without a null
        // check.
        const NullVBO* vbo = static_cast<const NullVBO*>(renderer->GetSkinBuffer());
        float p[3];
        // Steps by the 32-byte vertex and copies the three position floats at its start: vertex 2
        // is read from byte 64.
        memcpy(p, vbo->GetVertexData() + 32 * i, 12);
        return Vector3f(p[0], p[1], p[2]);
    }

    // gtest builds a new fixture for each test, so draw counts start afresh with this device and
    // add up within one test.
    NullGfxDevice m_Device;
    ChannelAssigns m_Channels = PositionNormalUV();
};

TEST_F(SkinnedMeshRendererTests, DrawsTheVerticesMovedByTheBones)
{
    Vorna::GameObject* b0 = Bone("b0", Vector3f(0, 0, 0));
    Vorna::GameObject* b1 = Bone("b1", Vector3f(0, 0, 0));
    Mesh* mesh = SkinnedMesh({Influence({1}, {0}), Influence({0.75f, 0.25f}, {1, 0}), Influence({1}, {1})}, 2);
    SkinnedMeshRenderer* renderer = Skinned(mesh, {b0, b1});
    // Bone 1 moves by 0.5 in x after the renderer is set up. Vertex 1 becomes 0.75 x 1.5 + 0.25 x
    // 1 = 1.375, and vertex 2, wholly on bone 1, becomes 2.5.
    b1->QueryComponent<Transform>()->SetPosition(Vector3f(0.5f, 0, 0));

    // No pass has run and visibility was never signalled, so this draw has to do the skinning
    // itself.
    renderer->Render(0, m_Channels);
    EXPECT_EQ(1, DrawCalls());
    EXPECT_EQ(Vector3f(0, 0, 0), SkinnedPosition(renderer, 0));
    EXPECT_EQ(Vector3f(1.375f, 0, 0), SkinnedPosition(renderer, 1));
    EXPECT_EQ(Vector3f(2.5f, 0, 0), SkinnedPosition(renderer, 2));
}

TEST_F(SkinnedMeshRendererTests, BadBoneIndicesOrBindPoseCountsAreRefusedWithTheBindPoseError)
{
    // Each case breaks one rule with two bones: the pose count must equal the bone count, and
    // indices must lie in 0 to 1. The last case shows that an index is checked even when its
    // weight is 0.
    struct Case { const char* name; std::vector<BoneInfluence> skin; int bindPoses; };
    const Case cases[] = {
        {"three bind poses for two bones", {Influence({1}, {0}), Influence({1}, {1}), Influence({1}, {0})}, 3},
        {"bone index 2 with two bones", {Influence({1}, {0}), Influence({1}, {2}), Influence({1}, {0})}, 2},
        {"bone index -1", {Influence({1}, {0}), Influence({1}, {-1}), Influence({1}, {0})}, 2},
        {"unweighted index -1 in the last slot", {Influence({1}, {0}), Influence({1, 0, 0, 0}, {0, 1, 0, -1}), Influence({1}, {0})}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Vorna::GameObject* b0 = Bone("b0", Vector3f(0, 0, 0));
        Vorna::GameObject* b1 = Bone("b1", Vector3f(1, 0, 0));
        SkinnedMeshRenderer* renderer = Skinned(SkinnedMesh(c.skin, c.bindPoses), {b0, b1});
        LogRecorder log;
        // The cases share one device, so the draw count is compared with its value before this
        // case rather than with zero.
        const int before = DrawCalls();
        renderer->Render(0, m_Channels);
        EXPECT_EQ(1u, log.Count(kBindPoseError));
        EXPECT_EQ(before, DrawCalls());
        MinMaxAABB box;
        Matrix4x4f matrices[2] = {Matrix4x4f::identity, Matrix4x4f::identity};
        // The same bad data must also stop the bounds: no box is produced, the local box reads as
        // zero, and it stays dirty instead of being taken as valid.
        EXPECT_FALSE(renderer->CalculateBoneBounds(matrices, box));
        EXPECT_EQ(AABB::zero, renderer->GetLocalAABB());
        EXPECT_TRUE(renderer->IsAABBDirty());
    }
}

TEST_F(SkinnedMeshRendererTests, AMeshWithoutSkinLogsAndDrawsNothing)
{
    // One bind pose for one bone keeps the counts matched, so the missing skin is the only thing
    // left to complain about.
    SkinnedMeshRenderer* renderer = Skinned(SkinnedMesh({}, 1), {Bone("b0", Vector3f(0, 0, 0))});
    LogRecorder log;
    renderer->Render(0, m_Channels);
    EXPECT_EQ(1u, log.Count(kNoSkinError));
    EXPECT_EQ(0, DrawCalls());
}

TEST_F(SkinnedMeshRendererTests, QualityZeroTakesTheLevelsBlendWeightsAndFourOverridesIt)
{
    // Bones move by 1, 2, 4 and 8 in y; the vertex at x = 1 has all four.
    std::vector<Vorna::GameObject*> bones;
    for (int i = 0; i < 4; ++i)
        bones.push_back(Bone("b", Vector3f(0, float(1 << i), 0)));
    Mesh* mesh = SkinnedMesh({Influence({1}, {0}), Influence({0.5f, 0.25f, 0.125f, 0.125f}, {0, 1, 2, 3}), Influence({1}, {0})}, 4);
    SkinnedMeshRenderer* renderer = Skinned(mesh, bones);

    // No quality has been set on this renderer, so the 2 comes from the level's blend weights
    // given in SetUp.
    EXPECT_EQ(2, renderer->GetBonesPerVertex());
    renderer->Render(0, m_Channels);
    // Two bones renormalised: 2/3 x 1 + 1/3 x 2.
    EXPECT_NEAR(4.0f / 3.0f, SkinnedPosition(renderer, 1).y, 1e-6f);
    EXPECT_EQ(kNonUniformScaleTransform, renderer->GetTransformInfo().transformType & kNonUniformScaleTransform);

    renderer->SetQuality(4);
    // Becoming visible again makes the next draw skin anew; without it the buffer would still hold
    // the two-bone result.
    renderer->HandleBecameVisible();
    renderer->Render(0, m_Channels);
    // All four weights now count: 0.5 x 1 + 0.25 x 2 + 0.125 x 4 + 0.125 x 8 = 2.5.
    EXPECT_EQ(0.5f + 0.5f + 0.5f + 1.0f, SkinnedPosition(renderer, 1).y);

    renderer->SetQuality(1);
    renderer->SetTransformDirty();
    // With one bone per vertex the non-uniform scale flag, present with two bones, is expected to
    // be gone.
    EXPECT_EQ(0u, renderer->GetTransformInfo().transformType);
}

TEST_F(SkinnedMeshRendererTests, LocalBoundsSetByHandOrTakenFromTheBones)
{
    Vorna::GameObject* b0 = Bone("b0", Vector3f(0, 0, 0));
    Vorna::GameObject* b1 = Bone("b1", Vector3f(0, 3, 0));
    SkinnedMeshRenderer* renderer = Skinned(SkinnedMesh({Influence({1}, {0}), Influence({1}, {0}), Influence({1}, {1})}, 2), {b0, b1});
    // The bind-pose boxes: vertices 0 and 1 on bone 0, vertex 2 on bone 1, moved by the bones.
    const AABB fromBones = renderer->GetLocalAABB();
    EXPECT_FALSE(renderer->IsAABBDirty());
    EXPECT_EQ(Vector3f(0, 0, 0), fromBones.GetMin());
    EXPECT_EQ(Vector3f(2, 3, 0), fromBones.GetMax());

    const AABB manual(Vector3f(5, 5, 5), Vector3f(1, 1, 1));
    // A box set by hand counts as up to date and replaces the one worked out from the bones.
    renderer->SetLocalAABB(manual);
    EXPECT_FALSE(renderer->IsAABBDirty());
    EXPECT_EQ(manual, renderer->GetLocalAABB());

    // Updating offscreen makes the bones the source again, so the box follows bone 1 to y = 10 in
    // spite of the one set by hand.
    renderer->SetUpdateWhenOffscreen(true);
    b1->QueryComponent<Transform>()->SetPosition(Vector3f(0, 10, 0));
    renderer->SetTransformDirty();
    const AABB live = renderer->GetLocalAABB();
    EXPECT_EQ(Vector3f(2, 10, 0), live.GetMax());
    EXPECT_EQ(manual, AABB(Vector3f(5, 5, 5), Vector3f(1, 1, 1)));
}

TEST_F(SkinnedMeshRendererTests, ARendererThatBecomesVisibleAfterThePassIsSkinnedAtItsFirstDraw)
{
    Vorna::GameObject* b0 = Bone("b0", Vector3f(0, 0, 0));
    SkinnedMeshRenderer* renderer = Skinned(SkinnedMesh({Influence({1}, {0}), Influence({1}, {0}), Influence({1}, {0})}, 1), {b0});
    renderer->HandleBecameVisible();
    EXPECT_TRUE(renderer->IsInSkinList());
    // The pass fills the skin buffer without a draw, so the position can be read before any Render
    // call.
    SkinnedMeshRenderer::UpdateAllSkinnedMeshes(true);
    EXPECT_EQ(Vector3f(2, 0, 0), SkinnedPosition(renderer, 2));

    // Moved after the pass and then seen again: the draw skins it first.
    b0->QueryComponent<Transform>()->SetPosition(Vector3f(0, 0, 7));
    // Leaving and re-entering the list marks the renderer as not yet skinned by a pass, which is
    // what lets the next draw pick up z = 7.
    renderer->HandleBecameInvisible();
    EXPECT_FALSE(renderer->IsInSkinList());
    renderer->HandleBecameVisible();
    renderer->Render(0, m_Channels);
    EXPECT_EQ(Vector3f(2, 0, 7), SkinnedPosition(renderer, 2));

    // Without a new visibility the buffer is drawn as it is.
    b0->QueryComponent<Transform>()->SetPosition(Vector3f(0, 0, 9));
    renderer->Render(0, m_Channels);
    EXPECT_EQ(Vector3f(2, 0, 7), SkinnedPosition(renderer, 2));
    // Two Render calls give two draws; the pass itself adds none.
    EXPECT_EQ(2, DrawCalls());
}

TEST_F(SkinnedMeshRendererTests, DestroyingTheMeshClearsTheCachedMesh)
{
    Mesh* mesh = SkinnedMesh({Influence({1}, {0}), Influence({1}, {0}), Influence({1}, {0})}, 1);
    // The mesh was the last one added, so this takes it off the fixture's list before the test
    // destroys it. Otherwise the list would keep a pointer to a dead mesh.
    m_Meshes.pop_back();
    SkinnedMeshRenderer* renderer = Skinned(mesh, {Bone("b0", Vector3f(0, 0, 0))});
    EXPECT_EQ(mesh, renderer->GetCachedMesh());
    DestroyMesh(mesh);
    EXPECT_EQ(nullptr, renderer->GetCachedMesh());
    // With the cached mesh cleared, drawing is a quiet no-op, and the renderer works again once
    // another mesh is set.
    renderer->Render(0, m_Channels);
    EXPECT_EQ(0, DrawCalls());

    Mesh* other = SkinnedMesh({Influence({1}, {0}), Influence({1}, {0}), Influence({1}, {0})}, 1);
    renderer->SetMesh(other);
    renderer->Render(0, m_Channels);
    EXPECT_EQ(1, DrawCalls());
}

TEST_F(SkinnedMeshRendererTests, ManyRenderersSkinnedOnTheWorkersEqualTheCallingThreadsResult)
{
    std::vector<Vorna::GameObject*> bones;
    for (int i = 0; i < 4; ++i)
        bones.push_back(Bone("b", Vector3f(float(i) * 0.25f, float(i) * -0.5f, 1.0f)));
    const int kVertices = 600;
    std::vector<BoneInfluence> skin;
    // The bone order rotates with the vertex, so vertex 5 uses bones 1, 2, 3, 0 and neighbouring
    // vertices give different weights to the same bone.
    for (int v = 0; v < kVertices; ++v)
        skin.push_back(Influence({0.4f, 0.3f, 0.2f, 0.1f}, {v % 4, (v + 1) % 4, (v + 2) % 4, (v + 3) % 4}));
    std::vector<SkinnedMeshRenderer*> renderers;
    for (int r = 0; r < 64; ++r)
    {
        Mesh* mesh = NewMesh(kVertices, kChannels);
        m_Meshes.push_back(mesh);
        mesh->SetBoneWeights(skin.data(), uint32_t(skin.size()));
        std::vector<Matrix4x4f> poses(4, Matrix4x4f::identity);
        // Scales a different bind pose in each group of four renderers, so a mix-up of bone
        // matrices between neighbouring renderers would show in the bytes.
        poses[size_t(r % 4)].SetScale(Vector3f(1.5f, 0.5f, 2.0f));
        mesh->SetBindposes(poses.data(), 4);
        SkinnedMeshRenderer* renderer = Skinned(mesh, bones);
        renderer->SetQuality(4);
        renderer->HandleBecameVisible();
        renderers.push_back(renderer);
    }
    SkinnedMeshRenderer::UpdateAllSkinnedMeshes(true);
    for (SkinnedMeshRenderer* renderer : renderers)
    {
        SkinMeshInfo info;
        // Redoes the same skinning on the calling thread with output to memory, to compare with
        // what the pass left in the buffer.
        ASSERT_TRUE(renderer->PrepareSkin(info, kChannels, SkinnedMeshRenderer::kSkinCpuOutput));
        DeformSkinnedMesh(info);
        const NullVBO* vbo = static_cast<const NullVBO*>(renderer->GetSkinBuffer());
        // Compares bytes, not values within a tolerance, so both paths must do the same arithmetic
        // in the same order.
        EXPECT_EQ(0, memcmp(info.outVertices, vbo->GetVertexData(), size_t(info.outStride) * kVertices));
        // The bone matrices belong to the record filled by PrepareSkin, and whoever prepared it
        // must free them.
        info.FreeBoneMatrices();
    }
}

TEST_F(SkinnedMeshRendererTests, ASteadyFrameOfSkinningAllocatesOnlyTheRecordsBoneMatrices)
{
    std::vector<Vorna::GameObject*> bones = {Bone("a", Vector3f(0, 0, 0)), Bone("b", Vector3f(1, 0, 0))};
    const std::vector<BoneInfluence> skin(3, Influence({0.5f, 0.5f}, {0, 1}));
    const int kRenderers = 8;
    for (int r = 0; r < kRenderers; ++r)
        Skinned(SkinnedMesh(skin, 2), bones)->HandleBecameVisible();
    // The first frames size the pass's lists and the device's buffers.
    SkinnedMeshRenderer::UpdateAllSkinnedMeshes(true);
    SkinnedMeshRenderer::UpdateAllSkinnedMeshes(true);
    // The baseline is taken after the warm-up passes, so that one-time growth isn't counted.
    const size_t before = GetMemoryManager().GetAllocationCount(kMemSkinning);
    for (int frame = 0; frame < 3; ++frame)
    {
        bones[1]->QueryComponent<Transform>()->SetPosition(Vector3f(1, float(frame), 0));
        SkinnedMeshRenderer::UpdateAllSkinnedMeshes(true);
    }
    // One block of bone matrices per renderer and frame: 3 frames x 8 renderers = 24 allocations.
    EXPECT_EQ(size_t(3 * kRenderers), GetMemoryManager().GetAllocationCount(kMemSkinning) - before);
    EXPECT_EQ(0u, m_Device.GetPendingSkinJobCount());
}

TEST_F(SkinnedMeshRendererTests, OnlyARootBoneOrOffscreenBoundsKeepTheRendererPending)
{
    Vorna::GameObject* b0 = Bone("b0", Vector3f(0, 0, 0));
    SkinnedMeshRenderer* renderer = Skinned(SkinnedMesh({Influence({1}, {0}), Influence({1}, {0}), Influence({1}, {0})}, 1), {b0});
    // Empties the pending set first, so the check below sees only what TransformChanged does.
    Renderer::ProcessChangedTransforms();
    renderer->TransformChanged();
    EXPECT_FALSE(renderer->IsPendingUpdate());

    renderer->SetRootBone(PPtr<Transform>(b0->QueryComponent<Transform>()));
    renderer->TransformChanged();
    EXPECT_TRUE(renderer->IsPendingUpdate());
    Renderer::ProcessChangedTransforms();
    // Processing normally drops a renderer, but a root bone keeps it pending from one round to the
    // next.
    EXPECT_TRUE(renderer->IsPendingUpdate());

    renderer->SetRootBone(PPtr<Transform>());
    // Taking the root bone away has its effect here: this round finds no reason to keep the
    // renderer.
    Renderer::ProcessChangedTransforms();
    EXPECT_FALSE(renderer->IsPendingUpdate());
    renderer->SetUpdateWhenOffscreen(true);
    Renderer::ProcessChangedTransforms();
    EXPECT_TRUE(renderer->IsPendingUpdate());
}

// Records what the cloth pass hands it.
class TestCloth : public SkinnedClothTarget
{
public:
    void SetSkinnedVertices(const void* positions, const void* normals, const void* tangents, int stride) override
    {
        calls++;
        // Copies the first vertex's position during the call, and keeps no pointer to the skinned
        // data.
        memcpy(first, positions, 12);
        hasNormals = normals != nullptr;
        hasTangents = tangents != nullptr;
        this->stride = stride;
    }
    int calls = 0;
    float first[3] = {};
    // The two flags start at the opposite of what the cloth test expects, so the test can pass
    // only if the call really set them.
    bool hasNormals = false, hasTangents = true;
    int stride = 0;
};

TEST_F(SkinnedMeshRendererTests, TheClothPassSkinsClothRenderersAroundTheRootsPositionAndUploadsLater)
{
    Vorna::GameObject* b0 = Bone("b0", Vector3f(1, 2, 3));
    SkinnedMeshRenderer* cloth = Skinned(SkinnedMesh({Influence({1}, {0}), Influence({1}, {0}), Influence({1}, {0})}, 1), {b0});
    SkinnedMeshRenderer* plain = Skinned(SkinnedMesh({Influence({1}, {0}), Influence({1}, {0}), Influence({1}, {0})}, 1), {b0});
    cloth->GetGameObject()->QueryComponent<Transform>()->SetPosition(Vector3f(1, 0, 0));
    // The rotation is there to be ignored: had it been taken off too, the expected (0, 2, 3) would
    // come out turned about y.
    cloth->GetGameObject()->QueryComponent<Transform>()->SetRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), 1.0f));
    TestCloth target;
    target.sleepCount = 1;
    cloth->SetCloth(&target);
    cloth->HandleBecameVisible();
    plain->HandleBecameVisible();
    // Becoming visible takes the sleep count from 1 to 0, and becoming invisible puts it back to
    // 1.
    EXPECT_EQ(0, target.sleepCount);

    // With true the pass skins the plain renderer and skips the cloth one; with false, below, it
    // serves the cloth.
    SkinnedMeshRenderer::UpdateAllSkinnedMeshes(true);
    EXPECT_EQ(0, target.calls);
    EXPECT_EQ(Vector3f(1, 2, 3), SkinnedPosition(plain, 0));

    SkinnedMeshRenderer::UpdateAllSkinnedMeshes(false);
    ASSERT_EQ(1, target.calls);
    // Only the root's position is taken off: bone 0 at (1, 2, 3) less the root at (1, 0, 0).
    EXPECT_EQ(Vector3f(0, 2, 3), Vector3f(target.first[0], target.first[1], target.first[2]));
    EXPECT_TRUE(target.hasNormals);
    EXPECT_FALSE(target.hasTangents);
    EXPECT_EQ(32, target.stride);

    // The cloth pass hands vertices to the target only; this separate step puts them in the
    // renderer's buffer.
    SkinnedMeshRenderer::UploadSkinnedVertices();
    EXPECT_EQ(Vector3f(0, 2, 3), SkinnedPosition(cloth, 0));

    cloth->HandleBecameInvisible();
    EXPECT_EQ(1, target.sleepCount);
    // The target is a local that dies before TearDown runs, so the renderer must let go of it
    // first.
    cloth->SetCloth(nullptr);
}

}
