/*
 * Checks the scene's array of nodes, the culler that reads it and the occlusion data that can
 * reorder it. Activated renderers wait until Renderer::ProcessChangedTransforms turns them into
 * nodes, and a renderer's scene handle is the index of its node. Cull then fills a list of visible
 * nodes, which the tests compare by game object name. With occlusion data loaded, the first nodes
 * follow the order of the baked objects, and portals set the bits of a gate word that decides
 * which of them can be seen. Handles change when nodes move, so the order of processing, culling
 * and removal matters.
 */
#include "Runtime/Camera/Renderers/VornaScene.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Renderers/Culler.h"
#include "Runtime/Camera/Renderers/OcclusionArea.h"
#include "Runtime/Camera/Renderers/OcclusionPortal.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/TypeTreeTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Camera/Renderers/TestOcclusionKit.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace RendererTest;

namespace
{
class SceneTests : public RendererTestBase
{
protected:
    Vorna::GameObject* Rendered(const char* name, const Vector3f& position, int layer = 0)
    {
        // One box mesh serves all objects. It is made on first use, by which time the base SetUp
        // has registered the mesh class, and m_Meshes sees to its destruction.
        if (m_Box == nullptr)
        {
            m_Box = NewBoxMesh();
            m_Meshes.push_back(m_Box);
        }
        return Keep(NewRenderedObject(name, m_Box, position, layer));
    }

    // The names of the game objects of the visible records, in order.
    std::vector<std::string> Cull(SceneCullingParameters parameters)
    {
        // The list is reused between culls. It stays filled after the call, so a test can also
        // look at the bounds and matrices of the records.
        m_Visible.clear();
        m_Culler.Cull(parameters, nullptr, m_Visible);
        // Every visible record must point to a live renderer with a game object, as neither is
        // checked.
        std::vector<std::string> names;
        for (const VisibleNode& node : m_Visible)
            names.push_back(static_cast<Renderer*>(node.renderer)->GetGameObject()->GetName());
        // Sorted, so expected lists are alphabetical and say nothing about the order in which
        // nodes were visited.
        std::sort(names.begin(), names.end());
        return names;
    }

    Mesh* m_Box = nullptr;
    // The list outlives the culler, whose destruction flushes it.
    VisibleNodes m_Visible;
    Culler m_Culler;
};

typedef std::vector<std::string> Names;

TEST_F(SceneTests, HandlesAreNodeIndicesAndRemovalMovesTheLastNode)
{
    Vorna::GameObject* a = Rendered("a", Vector3f(0, 0, 10));
    // The object is active but has not been processed yet, so it has no handle.
    EXPECT_EQ(kInvalidSceneHandle, RendererOf(a)->GetSceneHandle());
    // Processing after each creation fixes the handles as a = 0, b = 1, c = 2; the test does not
    // rely on the order within one batch.
    Renderer::ProcessChangedTransforms();
    Vorna::GameObject* b = Rendered("b", Vector3f(1, 0, 10));
    Renderer::ProcessChangedTransforms();
    Vorna::GameObject* c = Rendered("c", Vector3f(2, 0, 10));
    Renderer::ProcessChangedTransforms();
    EXPECT_EQ(0, RendererOf(a)->GetSceneHandle());
    EXPECT_EQ(1, RendererOf(b)->GetSceneHandle());
    EXPECT_EQ(2, RendererOf(c)->GetSceneHandle());
    ASSERT_EQ(3, Scene().GetNodeCount());

    // Calls the scene directly, without going through the renderer. Node 0 is filled with the last
    // node, so c goes from handle 2 to 0 while b stays at 1.
    EXPECT_EQ(static_cast<BaseRenderer*>(RendererOf(a)), Scene().RemoveRenderer(0));
    EXPECT_EQ(2, Scene().GetNodeCount());
    EXPECT_EQ(0, RendererOf(c)->GetSceneHandle());
    EXPECT_EQ(static_cast<BaseRenderer*>(RendererOf(c)), Scene().GetNode(0).renderer);
    EXPECT_EQ(static_cast<BaseRenderer*>(RendererOf(b)), Scene().GetNode(1).renderer);
    // The bounds have to move together with the node, or c would be culled with the box of a.
    EXPECT_EQ(Vector3f(2, 0, 10), Scene().GetNodeBounds(0).GetCenter());
    // The renderer a still holds handle 0, which now belongs to c. It is cleared by hand, so that
    // destroying a does not take out c's node.
    RendererOf(a)->SetSceneHandle(kInvalidSceneHandle);

    LogRecorder log;
    // Two nodes are left, so 5 and -1 are both out of range; each returns null, logs once and
    // leaves the nodes alone.
    EXPECT_EQ(nullptr, Scene().RemoveRenderer(5));
    EXPECT_EQ(nullptr, Scene().RemoveRenderer(-1));
    EXPECT_EQ(2u, log.Count("Invalid SceneHandle"));
    EXPECT_EQ(2, Scene().GetNodeCount());
}

TEST_F(SceneTests, AddingWhileLockedIsRefusedAndRemovalOnlyDisables)
{
    Vorna::GameObject* a = Rendered("a", Vector3f(0, 0, 10));
    Renderer::ProcessChangedTransforms();
    // While locked, the array must keep its size and order: adding gives an invalid handle, and
    // removal still returns the renderer but only marks its node.
    Scene().LockRendererChanges(true);
    EXPECT_EQ(kInvalidSceneHandle, Scene().AddRenderer(RendererOf(a)));
    EXPECT_EQ(static_cast<BaseRenderer*>(RendererOf(a)), Scene().RemoveRenderer(0));
    EXPECT_EQ(1, Scene().GetNodeCount());
    EXPECT_EQ(1, Scene().GetNode(0).disabled);
    Scene().LockRendererChanges(false);
    // The marked node goes only here, after the lock has been released.
    Scene().ApplyPendingRemovals();
    EXPECT_EQ(0, Scene().GetNodeCount());
    RendererOf(a)->SetSceneHandle(kInvalidSceneHandle);
}

TEST_F(SceneTests, ARendererDestroyedInItsOwnWillRenderIsSkippedAtOnceAndRemovedLater)
{
    Vorna::GameObject* doomed = Rendered("doomed", Vector3f(0, 0, 10));
    Vorna::GameObject* other = Rendered("other", Vector3f(3, 0, 10));
    WantWillRender(doomed);
    // Runs inside Cull, so the renderer disappears while the culler is still working on the nodes.
    ProbeOf(doomed)->onWillRender = [](RenderProbe& probe) { DestroyObjectImmediate(RendererOf(probe.GetGameObject())); };
    Renderer::ProcessChangedTransforms();
    ASSERT_EQ(2, Scene().GetNodeCount());
    // Fetched now, because the renderer can no longer be asked after the cull.
    const SceneHandle doomedHandle = RendererOf(doomed)->GetSceneHandle();

    EXPECT_EQ((Names{ "other" }), Cull(BoxView()));
    EXPECT_EQ(1u, CountMessages("doomed:OnWillRenderObject"));
    // Its node waits, disabled, for the removals after the camera.
    ASSERT_EQ(2, Scene().GetNodeCount());
    EXPECT_EQ(1, Scene().GetNode(doomedHandle).disabled);
    EXPECT_EQ(nullptr, RendererOf(doomed));
    // A further cull before the removal must pass over the disabled node as well.
    EXPECT_EQ((Names{ "other" }), Cull(BoxView()));

    Scene().ApplyPendingRemovals();
    ASSERT_EQ(1, Scene().GetNodeCount());
    // With one node left, the handle has to be 0 whichever of the two nodes was first.
    EXPECT_EQ(0, RendererOf(other)->GetSceneHandle());
    EXPECT_EQ((Names{ "other" }), Cull(BoxView()));
}

TEST_F(SceneTests, FrustumLayersAndLayerDistances)
{
    Rendered("front", Vector3f(0, 0, 10));
    // Fails the near plane, as z - 0.3 is negative at z = -10.
    Rendered("behind", Vector3f(0, 0, -10));
    Rendered("layer5", Vector3f(0, 0, 10), 5);
    Rendered("near3", Vector3f(0, 0, 10), 3);
    Rendered("far3", Vector3f(0, 0, 50), 3);
    // Still inside the far plane at 1000, so only a layer distance or the mask can hide it.
    Rendered("far0", Vector3f(0, 0, 500), 0);
    Renderer::ProcessChangedTransforms();

    struct Case
    {
        const char* what;
        std::function<void(SceneCullingParameters&)> change;
        Names seen;
    };
    const Case cases[] = {
        { "frustum", [](SceneCullingParameters&) {}, { "far0", "far3", "front", "layer5", "near3" } },
        { "mask without layer 5", [](SceneCullingParameters& p) { p.cullingMask &= ~(1u << 5); }, { "far0", "far3", "front", "near3" } },
        { "spherical 0 never culls",
          [](SceneCullingParameters& p) {
              // With a distance of 0 the layer has no limit, so even the object at 500 stays.
              p.layerCull = kLayerCullSpherical;
              p.layerCullDistances[0] = 0.0f;
          },
          { "far0", "far3", "front", "layer5", "near3" } },
        { "spherical 100 on layer 0",
          [](SceneCullingParameters& p) {
              p.layerCull = kLayerCullSpherical;
              // Drops the object at 500 but keeps "front" at 10. The one at 50 on layer 3 is
              // untouched, as the limit is for layer 0 alone.
              p.layerCullDistances[0] = 100.0f;
          },
          { "far3", "front", "layer5", "near3" } },
        { "planar 20 on layer 3",
          [](SceneCullingParameters& p) {
              p.layerCull = kLayerCullPlanar;
              // Every layer gets a wide limit first, so that only the 20 on layer 3 can hide
              // something: "far3" at 50 goes and "near3" at 10 stays.
              for (float& d : p.layerCullDistances)
                  d = 1000.0f;
              p.layerCullDistances[3] = 20.0f;
          },
          { "far0", "front", "layer5", "near3" } },
        { "mask 0", [](SceneCullingParameters& p) { p.cullingMask = 0; }, {} },
    };
    for (const Case& c : cases)
    {
        // Each case changes a new copy of the view, so no case depends on the one before.
        SceneCullingParameters parameters = BoxView();
        c.change(parameters);
        EXPECT_EQ(c.seen, Cull(parameters)) << c.what;
        EXPECT_EQ(nullptr, parameters.lodMasks) << c.what;
    }
}

TEST_F(SceneTests, CullingMaskZeroSendsNoWillRender)
{
    Vorna::GameObject* a = Rendered("a", Vector3f(0, 0, 10));
    WantWillRender(a);
    Renderer::ProcessChangedTransforms();
    SceneCullingParameters parameters = BoxView();
    parameters.cullingMask = 0;
    EXPECT_EQ(Names{}, Cull(parameters));
    EXPECT_EQ(0u, CountMessages("a:OnWillRenderObject"));
    // The renderer's node must be marked not visible, beyond merely being left out of the list.
    EXPECT_EQ(0, Scene().GetVisibilityByte(0));
    // The same scene with all layers sends exactly one message, which shows that the probe was
    // asking and that the zero above came from the mask.
    EXPECT_EQ(Names{ "a" }, Cull(BoxView()));
    EXPECT_EQ(1u, CountMessages("a:OnWillRenderObject"));
}

TEST_F(SceneTests, MovedRenderersAreCulledWhereTheyAreNow)
{
    Vorna::GameObject* a = Rendered("a", Vector3f(0, 0, 10));
    Renderer::ProcessChangedTransforms();
    EXPECT_EQ(Names{ "a" }, Cull(BoxView()));
    // No processing is called between the move and the cull, so culling itself has to pick up the
    // new position.
    TransformOf(a)->SetPosition(Vector3f(0, 0, -10));
    EXPECT_EQ(Names{}, Cull(BoxView()));
    TransformOf(a)->SetPosition(Vector3f(5, 5, 20));
    ASSERT_EQ(Names{ "a" }, Cull(BoxView()));
    // The record carries the box and matrix of the new position, not those from when the renderer
    // joined the scene.
    EXPECT_EQ(Vector3f(5, 5, 20), m_Visible[0].worldAABB.GetCenter());
    EXPECT_FLOAT_EQ(5.0f, m_Visible[0].worldMatrix.GetPosition().x);
    EXPECT_FLOAT_EQ(0.999f, m_Visible[0].lodFade);
}

TEST_F(SceneTests, ANodeMovedIntoARemovedSlotKeepsItsBoundsRefreshPending)
{
    Vorna::GameObject* first = Rendered("first", Vector3f(0, 0, 10));
    Renderer::ProcessChangedTransforms();
    Vorna::GameObject* last = Rendered("last", Vector3f(0, 0, 10));
    Renderer::ProcessChangedTransforms();
    ASSERT_EQ(1, RendererOf(last)->GetSceneHandle());
    // Moving only marks the box of node 1 as out of date; it is recalculated later.
    TransformOf(last)->SetPosition(Vector3f(0, 0, -10));
    EXPECT_EQ(1, Scene().GetNode(1).dirtyAABB);
    // Node 1 moves into slot 0. Its mark must move with it: if it were lost, the cull below would
    // use the old box at z = 10 and see an object that now stands at z = -10.
    DestroyNow(first);
    ASSERT_EQ(1, Scene().GetNodeCount());
    EXPECT_EQ(0, RendererOf(last)->GetSceneHandle());
    EXPECT_EQ(1, Scene().GetNode(0).dirtyAABB);
    EXPECT_EQ(Names{}, Cull(BoxView()));
}
} // namespace

namespace
{
class SceneOcclusionTests : public SceneTests
{
protected:
    // Renderers a, b, c at handles 0, 1, 2, all in view.
    void SetUp() override
    {
        SceneTests::SetUp();
        const char* names[3] = { "a", "b", "c" };
        for (int i = 0; i < 3; ++i)
        {
            m_Objects3[i] = Rendered(names[i], Vector3f(float(i), 0, 10));
            // Processed one at a time, so that a, b and c reliably get handles 0, 1 and 2.
            Renderer::ProcessChangedTransforms();
        }
        // Portals of active game objects: the first open, the second closed.
        for (int i = 0; i < 2; ++i)
        {
            Vorna::GameObject* holder = Keep(NewGameObject(i == 0 ? "open door" : "closed door",
                                                           {Transform::GetClassIDStatic(), OcclusionPortal::GetClassIDStatic()}));
            m_Portals[i] = holder->QueryComponent<OcclusionPortal>();
        }
        // The portal has no index yet, so this only stores the flag; the gate state takes it up in
        // Load.
        m_Portals[1]->SetOpen(false);
    }
    MeshRenderer* R(int i) { return RendererOf(m_Objects3[i]); }
    // Objects: 0 -> c, 1 -> b behind gate 0, 2 -> a missing renderer, 3 -> a behind gate 1.
    void Load(bool frustumTested = false, float hiddenBeyondZ = 1000.0f)
    {
        // The position in this list becomes the object's index and later its node index. The lists
        // are cleared first because a test may call Load twice.
        Scene().GetPVSObjects().clear();
        Scene().GetPVSObjects().push_back(PPtr<Renderer>(R(2)));
        Scene().GetPVSObjects().push_back(PPtr<Renderer>(R(0)));
        Scene().GetPVSObjects().push_back(PPtr<Renderer>());
        Scene().GetPVSObjects().push_back(PPtr<Renderer>(R(1)));
        Scene().GetPVSPortals().clear();
        for (OcclusionPortal* portal : m_Portals)
        {
            OcclusionPortalReference reference;
            // Portals are listed by instance ID, and the position in the list gives the portal its
            // index, 0 or 1.
            reference.instanceID = portal->GetInstanceID();
            Scene().GetPVSPortals().push_back(reference);
        }
        const std::vector<uint8_t> bytes = TestOcclusionKit::Encode({ { 0, -1 }, { 3, 0 }, { 2, -1 }, { 1, 1 } }, { 4, 5 }, frustumTested, hiddenBeyondZ);
        // The object and portal lists must be filled before this. The data is handed over, then
        // the scene is awakened and prepared for a camera; node order, portal indices and gate
        // states are checked only after all three steps.
        Scene().SetOcclusionData(bytes.data(), bytes.size());
        Scene().AwakeAfterLoad(0);
        Scene().PrepareCameraCull();
    }
    SceneCullingParameters Occluded()
    {
        SceneCullingParameters view = BoxView();
        // Loaded data is not enough: the view has to ask for occlusion culling, and BoxView does
        // not.
        view.useOcclusionCulling = true;
        return view;
    }

    // Counts the live data, queries and buffers and keeps what the last query was given, so tests
    // can see what the scene asked for and released.
    TestOcclusionKit m_Kit;
    Vorna::GameObject* m_Objects3[3] = {};
    OcclusionPortal* m_Portals[2] = {};
};

TEST_F(SceneOcclusionTests, ObjectsTakeTheirIndicesAndMissingOnesGetPlaceholders)
{
    Load();
    ASSERT_TRUE(Scene().HasOcclusionQuery());
    // Three renderers but four nodes, as object 2 has no renderer. Loading moves c from handle 2
    // to 0 and a from 0 to 3, while b stays at 1.
    ASSERT_EQ(4, Scene().GetNodeCount());
    EXPECT_EQ(static_cast<BaseRenderer*>(R(2)), Scene().GetNode(0).renderer);
    EXPECT_EQ(static_cast<BaseRenderer*>(R(1)), Scene().GetNode(1).renderer);
    EXPECT_EQ(nullptr, Scene().GetNode(2).renderer);
    EXPECT_EQ(static_cast<BaseRenderer*>(R(0)), Scene().GetNode(3).renderer);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i, Scene().GetNode(i).pvsHandle);
    EXPECT_EQ(0, R(2)->GetSceneHandle());
    EXPECT_EQ(1, R(1)->GetSceneHandle());
    EXPECT_EQ(3, R(0)->GetSceneHandle());
    EXPECT_EQ(0, m_Portals[0]->GetPortalIndex());
    EXPECT_EQ(1, m_Portals[1]->GetPortalIndex());
    ASSERT_NE(nullptr, Scene().GetGateStates());
    // One bit for each gate, set while it is open. Portal 0 is open and portal 1 closed, which
    // gives 1.
    EXPECT_EQ(1u, Scene().GetGateStates()[0]);

    // Removing an object's renderer leaves a placeholder; the indices stay.
    DestroyNow(m_Objects3[1]);
    ASSERT_EQ(4, Scene().GetNodeCount());
    EXPECT_EQ(nullptr, Scene().GetNode(1).renderer);
    EXPECT_EQ(3, R(0)->GetSceneHandle());

    // Without data the placeholders go and every renderer keeps a valid handle.
    Scene().SetOcclusionData(nullptr, 0);
    EXPECT_FALSE(Scene().HasOcclusionQuery());
    // Of the four nodes, slot 1 and slot 2 were placeholders, so a and c remain.
    ASSERT_EQ(2, Scene().GetNodeCount());
    // Looked up through the renderer's own handle, because the order after compaction is not part
    // of the check.
    EXPECT_EQ(static_cast<BaseRenderer*>(R(0)), Scene().GetNode(R(0)->GetSceneHandle()).renderer);
    EXPECT_EQ(static_cast<BaseRenderer*>(R(2)), Scene().GetNode(R(2)->GetSceneHandle()).renderer);
    // Dropping the data must release both the data and the query made from it.
    EXPECT_EQ(0, m_Kit.liveData);
    EXPECT_EQ(0, m_Kit.liveQueries);
}

TEST_F(SceneOcclusionTests, GatesDecideAndPortalStatesChangeThem)
{
    Load();
    // Gate 1 is closed and hides a; b stands behind the open gate 0, and c has no gate.
    EXPECT_EQ((Names{ "b", "c" }), Cull(Occluded()));
    EXPECT_EQ(1, m_Kit.queries);
    EXPECT_EQ(1u, m_Kit.lastMode);
    // The buffer used by the query is released by the end of the cull.
    EXPECT_EQ(0, m_Kit.liveBuffers);
    // Without the switch the frustum alone decides.
    EXPECT_EQ((Names{ "a", "b", "c" }), Cull(BoxView()));
    // Still 1, so a cull without the switch does not ask the kit at all.
    EXPECT_EQ(1, m_Kit.queries);

    // Swaps the two gates. The word goes from 1 to 2, a appears and b disappears.
    Scene().SetPortalState(1, true);
    Scene().SetPortalState(0, false);
    EXPECT_EQ((Names{ "a", "c" }), Cull(Occluded()));
    LogRecorder log;
    // Valid portal indices are 0 and 1. Both calls are logged, and the word stays 2.
    Scene().SetPortalState(2, true);
    Scene().SetPortalState(-1, true);
    EXPECT_EQ(2u, log.Count("Invalid portal index"));
    EXPECT_EQ(2u, Scene().GetGateStates()[0]);
}

TEST_F(SceneOcclusionTests, ListedObjectsMeetTheFrustumUnlessTheKitTestedThem)
{
    // Puts c behind the camera, so that the frustum and the occlusion data disagree about it.
    TransformOf(m_Objects3[2])->SetPosition(Vector3f(0, 0, -10));
    Load(false);
    EXPECT_EQ((Names{ "b" }), Cull(Occluded()));
    // Now the data says that the kit has tested the frustum itself. Its answer is taken as it is,
    // so c is listed although it is out of view.
    Load(true);
    EXPECT_EQ((Names{ "b", "c" }), Cull(Occluded()));
}

TEST_F(SceneOcclusionTests, RenderersAfterTheObjectsAskTheBuffer)
{
    // Everything beyond z = 20 is hidden, so of the two later objects the one at 15 is seen and
    // the one at 30 is not.
    Load(false, 20.0f);
    Vorna::GameObject* nearObject = Rendered("near", Vector3f(0, 0, 15));
    Vorna::GameObject* farObject = Rendered("far", Vector3f(0, 0, 30));
    Renderer::ProcessChangedTransforms();
    // Handles 0 to 3 belong to the baked objects, so renderers added later start at 4.
    EXPECT_LE(4, RendererOf(nearObject)->GetSceneHandle());
    EXPECT_LE(4, RendererOf(farObject)->GetSceneHandle());
    EXPECT_EQ((Names{ "b", "c", "near" }), Cull(Occluded()));
    // Extra planes beyond the six go to the kit's camera.
    SceneCullingParameters view = Occluded();
    // Index 6 is the first place after the six frustum planes; with a count of 7 one extra plane
    // is left for the kit.
    view.cullingPlanes[6] = Plane(0, 0, 1, 0);
    view.cullingPlaneCount = 7;
    Cull(view);
    EXPECT_EQ(1, m_Kit.lastExtraPlanes);
}

TEST_F(SceneOcclusionTests, UnusableDataLeavesFrustumCulling)
{
    const uint8_t junk[] = { 'T', 'O', 'C', 'C', 9, 0, 0, 0 };
    Scene().SetOcclusionData(junk, sizeof(junk));
    Scene().AwakeAfterLoad(0);
    Scene().PrepareCameraCull();
    // The kit does not accept these bytes, so there is no query, and the three nodes stay without
    // placeholders.
    EXPECT_FALSE(Scene().HasOcclusionQuery());
    EXPECT_EQ(3, Scene().GetNodeCount());
    // Occlusion is asked for, but with no query the frustum alone decides.
    EXPECT_EQ((Names{ "a", "b", "c" }), Cull(Occluded()));
    // With no query loaded there are no gates to change; the call only has to return.
    Scene().SetPortalState(0, true);
}

TEST_F(SceneOcclusionTests, ADestroyedSceneTellsItsRenderersOnce)
{
    // Starts before the scene is destroyed, as the message is logged during its destruction.
    LogRecorder log;
    DestroySingleObject(m_Scene);
    // A new scene takes over the slot and m_Scene, because TearDown will destroy whatever m_Scene
    // points to.
    m_Scene = static_cast<Vorna::Scene*>(CreateDefaultManager(Vorna::Scene::GetClassIDStatic()));
    SetManager(ManagerTable::kScene, m_Scene);
    EXPECT_EQ(1u, log.Count("Scene is being destroyed while there are hidden renderers that are using it. This is likely an editor script "
                            "creating objects with hideFlags and leaving them enabled."));
    // Three renderers were in the scene, yet the message came once. All handles must be cleared,
    // or a renderer would later use an old index in the new scene.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kInvalidSceneHandle, R(i)->GetSceneHandle());
}
} // namespace

namespace
{
TEST_F(SceneOcclusionTests, TheBakedDataIsWrittenFromTheKitsObject)
{
    Load();
    // The same arguments as in Load, so these are the bytes the scene was given.
    const std::vector<uint8_t> expected = TestOcclusionKit::Encode({ { 0, -1 }, { 3, 0 }, { 2, -1 }, { 1, 1 } }, { 4, 5 }, false, 1000.0f);
    // The value travels with the written bytes and is covered by the comparison of the two
    // writings further down.
    Scene().SetQueryMode(3);
    dynamic_array<UInt8> bytes = WriteField(Scene());
    Vorna::Scene* copy = static_cast<Vorna::Scene*>(Object::CreateObjectByClassID(Vorna::Scene::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    EXPECT_EQ(bytes.size(), ReadField(*copy, bytes));
    // The copy has built its own data object instead of sharing the first one; destroying the copy
    // brings the count back to 1.
    EXPECT_EQ(2, m_Kit.liveData);
    EXPECT_EQ(4u, copy->GetPVSObjects().size());
    EXPECT_EQ(2u, copy->GetPVSPortals().size());
    EXPECT_EQ(m_Portals[1]->GetInstanceID(), copy->GetPVSPortals()[1].instanceID);
    // Writing the copy again must give the same bytes, which shows that reading lost nothing.
    dynamic_array<UInt8> again = WriteField(*copy);
    EXPECT_EQ(AsInts(bytes), AsInts(again));
    DestroySingleObject(copy);
    EXPECT_EQ(1, m_Kit.liveData);

    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    Scene().TransferTypeTree(transfer);
    ASSERT_NE(nullptr, tree.FindDescendant("m_PVSData"));
    EXPECT_EQ("vector", tree.FindDescendant("m_PVSData")->m_Type);
    EXPECT_EQ("UInt32", tree.FindDescendant("m_QueryMode")->m_Type);
    ASSERT_NE(nullptr, tree.FindDescendant("m_PVSPortalsArray"));
    std::string described = DescribeTree(*tree.FindDescendant("m_PVSPortalsArray"));
    EXPECT_NE(std::string::npos, described.find("PPtr<OcclusionPortal>"));
    described = DescribeTree(*tree.FindDescendant("m_PVSObjectsArray"));
    EXPECT_NE(std::string::npos, described.find("PPtr<Renderer>"));
    // The data bytes follow their length, just after the manager's own fields.
    const std::vector<UInt8> written(bytes.begin(), bytes.end());
    EXPECT_NE(written.end(), std::search(written.begin(), written.end(), expected.begin(), expected.end()));
}
} // namespace

namespace
{
TEST_F(SceneOcclusionTests, PortalsPassTheirEffectiveStateToTheirGates)
{
    Load();
    ASSERT_NE(nullptr, Scene().GetGateStates());
    EXPECT_EQ(1u, Scene().GetGateStates()[0]);
    m_Portals[1]->SetOpen(true);
    // Both gates open: bit 0 and bit 1 give 1 + 2 = 3.
    EXPECT_EQ(3u, Scene().GetGateStates()[0]);
    m_Portals[1]->SetOpen(false);
    EXPECT_EQ(1u, Scene().GetGateStates()[0]);

    // A portal of an inactive game object is open for culling; its own flag stays.
    Vorna::GameObject* door = m_Portals[1]->GetGameObject();
    // Deactivating opens the gate though the stored flag says closed, so a switched-off door does
    // not hide what is behind it.
    door->Deactivate();
    EXPECT_EQ(3u, Scene().GetGateStates()[0]);
    EXPECT_FALSE(m_Portals[1]->GetOpen());
    // Closing it while inactive changes the flag only; the gate stays open.
    m_Portals[1]->SetOpen(false);
    EXPECT_EQ(3u, Scene().GetGateStates()[0]);
    EXPECT_TRUE(m_Portals[1]->IsEffectivelyOpen());
    // Activation passes the stored flag on again, and the word returns to 1.
    door->Activate();
    EXPECT_EQ(1u, Scene().GetGateStates()[0]);

    LogRecorder log;
    // One past the last portal. The scene refuses the index and logs it once, but the portal still
    // stores its own flag.
    m_Portals[0]->SetPortalIndex(2);
    m_Portals[0]->SetOpen(false);
    EXPECT_EQ(1u, log.Count("Invalid portal index"));
    EXPECT_FALSE(m_Portals[0]->GetOpen());
}

TEST_F(SceneOcclusionTests, APortalOutsideTheBakedDataOnlyStoresItsFlag)
{
    Load();
    // Created after Load, so it is in no portal list and keeps the index -1.
    Vorna::GameObject* holder = Keep(NewGameObject("loose door", {Transform::GetClassIDStatic(), OcclusionPortal::GetClassIDStatic()}));
    OcclusionPortal* loose = holder->QueryComponent<OcclusionPortal>();
    EXPECT_EQ(-1, loose->GetPortalIndex());
    EXPECT_TRUE(loose->GetOpen());
    LogRecorder log;
    loose->SetOpen(false);
    holder->Deactivate();
    EXPECT_FALSE(loose->GetOpen());
    EXPECT_EQ(1u, Scene().GetGateStates()[0]);
    // A portal with index -1 does not call the scene, which would have logged -1 as invalid. The
    // gate word stays at 1 as well.
    EXPECT_TRUE(log.Entries().empty());

    // Without any occlusion data (as in the player, whose kit has none) the portals keep -1.
    Scene().SetOcclusionData(nullptr, 0);
    // Sets the index by hand to the value a portal has when no data lists it; changing its flag
    // must then stay silent.
    m_Portals[0]->SetPortalIndex(-1);
    m_Portals[0]->SetOpen(false);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SceneOcclusionTests, OcclusionAreasKeepTheirSettings)
{
    Vorna::GameObject* holder = Keep(NewGameObject("area", {Transform::GetClassIDStatic(), OcclusionArea::GetClassIDStatic()}));
    OcclusionArea* area = holder->QueryComponent<OcclusionArea>();
    // Set to something other than the default, so that Reset has a visible effect.
    area->SetSize(Vector3f(2, 3, 4));
    area->Reset();
    EXPECT_EQ(Vector3f(1, 1, 1), area->GetSize());
    EXPECT_EQ(Vector3f(0, 0, 0), area->GetCenter());
    EXPECT_EQ(0, area->GetTargetResolution());
    EXPECT_TRUE(area->GetIsViewVolume());
    EXPECT_TRUE(area->GetIsTargetVolume());

    TypeTree tree;
    BuildTypeTree(*area, tree);
    EXPECT_EQ(2, tree.m_Version);
    // Data that names the field m_Resolution is matched to m_TargetResolution.
    EXPECT_EQ((std::set<std::string>{"m_Resolution"}), GetFieldRenames("OcclusionArea", "m_TargetResolution"));
    std::vector<std::string> names;
    for (const TypeTree& child : tree)
        names.push_back(child.m_Name);
    // The order matters as well as the names, since fields are written in this order.
    EXPECT_EQ((std::vector<std::string>{"m_GameObject", "m_Size", "m_Center", "m_IsViewVolume", "m_IsTargetVolume", "m_TargetResolution"}), names);
}
} // namespace
