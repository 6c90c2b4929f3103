/*
 * Tests how LOD groups register with the shared manager, tag the scene nodes of their renderers
 * and decide what a view shows. A group is configured while its object is inactive, then
 * activated, which registers it and gives its nodes a group index and a level mask. Culling then
 * compares a view measure with distances derived from the level heights, and the resulting fade
 * comes back with the visible nodes. A group's index can change when another group is removed, so
 * it is read from the group when needed.
 */
#include "Runtime/Camera/Renderers/LODGroup.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Runtime/Camera/Renderers/Culler.h"
#include "Runtime/Camera/Renderers/Private/LODGroupManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Runtime/Camera/Renderers/RendererTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace RendererTest;

namespace
{
// Groups and renderers start at the same point, so one distance describes the view for both.
const Vector3f kGroupCentre(0, 0, 10);

class LODGroupTests : public RendererTestBase
{
protected:
    void SetUp() override
    {
        RendererTestBase::SetUp();
        m_Box = NewBoxMesh();
        m_Meshes.push_back(m_Box);
        // The manager is shared between tests, so bias and maximum level are put back before and
        // after each one.
        GetLODGroupManager().SetLODBias(1.0f);
        GetLODGroupManager().SetMaximumLOD(0);
    }
    void TearDown() override
    {
        GetLODGroupManager().SetLODBias(1.0f);
        GetLODGroupManager().SetMaximumLOD(0);
        RendererTestBase::TearDown();
    }

    Vorna::GameObject* Rendered(const char* name) { return Keep(NewRenderedObject(name, m_Box, kGroupCentre)); }

    // levels[i] lists the renderers of level i; heights as given.
    LODGroup* Group(const char* name, const std::vector<float>& heights, const std::vector<std::vector<Vorna::GameObject*> >& levels,
                    bool enabled = true, float transition = 0.0f)
    {
        // The object is created inactive so that the levels, the enabled state and the transition
        // height are all in place before activation registers the group.
        Vorna::GameObject* gameObject = Keep(NewGameObject(name, {Transform::GetClassIDStatic(), LODGroup::GetClassIDStatic()}, false));
        TransformOf(gameObject)->SetPosition(kGroupCentre);
        LODGroup* group = gameObject->QueryComponent<LODGroup>();
        LODGroup::LODArray lods;
        for (size_t i = 0; i < heights.size(); ++i)
        {
            LOD lod(heights[i]);
            // The list of levels may be shorter than the list of heights. The remaining levels
            // simply get no renderers.
            if (i < levels.size())
            {
                for (Vorna::GameObject* rendered : levels[i])
                {
                    LODRenderer entry;
                    entry.renderer = PPtr<Renderer>(RendererOf(rendered));
                    lod.renderers.push_back(entry);
                }
            }
            lods.push_back(lod);
        }
        group->SetLODs(lods);
        group->SetEnabled(enabled);
        group->SetScreenRelativeTransitionHeight(transition);
        gameObject->Activate();
        Renderer::ProcessChangedTransforms();
        return group;
    }

    // The handle is looked up on each call, so the node belongs to the renderer's present place in
    // the scene.
    const SceneNode& NodeOf(Vorna::GameObject* rendered) { return Scene().GetNode(RendererOf(rendered)->GetSceneHandle()); }

    // The renderers the perspective view (fov 60) at the distance from the group sees.
    std::vector<BaseRenderer*> Seen(float distance, bool orthographic = false, float orthoSize = 5.0f)
    {
        // The culling volume stays the fixed box at any distance. Only the values used for level
        // selection vary, so an object missing from the result was dropped by its level and not by
        // the view's planes.
        SceneCullingParameters view = BoxView();
        view.fieldOfView = 60.0f;
        view.isOrthographic = orthographic;
        view.orthoSize = orthoSize;
        view.lodPosition = kGroupCentre - Vector3f(0, 0, distance);
        VisibleNodes visible;
        Culler culler;
        culler.Cull(view, nullptr, visible);
        // The fades match the returned renderers by position and are replaced on each call, so
        // they must be read before Seen is called again.
        m_Fades.clear();
        std::vector<BaseRenderer*> seen;
        for (const VisibleNode& node : visible)
        {
            seen.push_back(node.renderer);
            m_Fades.push_back(node.lodFade);
        }
        return seen;
    }

    Mesh* m_Box = nullptr;
    std::vector<float> m_Fades;
};

TEST_F(LODGroupTests, PerspectiveSelectionByDistance)
{
    Vorna::GameObject* fine = Rendered("fine");
    Vorna::GameObject* coarse = Rendered("coarse");
    // This renderer belongs to no group, so it must show up in every case below.
    Vorna::GameObject* outside = Rendered("outside");
    Group("group", {0.5f, 0.1f}, {{fine}, {coarse}});
    const std::vector<BaseRenderer*> none;

    struct Case
    {
        float distance;
        int maximumLOD;
        float bias;
        std::vector<BaseRenderer*> expected;
    };
    // For a group of size 1, heights 0.5 and 0.1 give limits of 2 and 10. The view measure is
    // distance × 2 tan 30° / bias: 1.5 gives 1.73 (fine), 5 gives 5.77 (coarse) and 12 gives 13.86
    // (neither). Bias 2 halves 13.86 to 6.93, which is coarse again. A maximum level of 1 rules
    // out the fine level, and 2 rules out both.
    const Case cases[] = {
        {1.5f, 0, 1.0f, {RendererOf(fine), RendererOf(outside)}},
        {5.0f, 0, 1.0f, {RendererOf(coarse), RendererOf(outside)}},
        {12.0f, 0, 1.0f, {RendererOf(outside)}},
        {1.5f, 1, 1.0f, {RendererOf(coarse), RendererOf(outside)}},
        {12.0f, 0, 2.0f, {RendererOf(coarse), RendererOf(outside)}},
        {3.0f, 0, 2.0f, {RendererOf(fine), RendererOf(outside)}},
        {1.5f, 2, 1.0f, {RendererOf(outside)}},
    };
    for (const Case& c : cases)
    {
        GetLODGroupManager().SetMaximumLOD(c.maximumLOD);
        GetLODGroupManager().SetLODBias(c.bias);
        std::vector<BaseRenderer*> seen = Seen(c.distance);
        // The order of visible nodes does not matter here, so both lists are sorted by address
        // before comparing.
        std::sort(seen.begin(), seen.end());
        std::vector<BaseRenderer*> expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, seen) << c.distance << " m, maximum " << c.maximumLOD << ", bias " << c.bias;
        // Without a transition height nothing fades, and the fade keeps its value of 0.999.
        for (float fade : m_Fades)
            EXPECT_FLOAT_EQ(0.999f, fade);
    }
}

TEST_F(LODGroupTests, OrthographicSelectionHasNoDistanceLimit)
{
    Vorna::GameObject* fine = Rendered("fine");
    Vorna::GameObject* coarse = Rendered("coarse");
    Group("group", {0.5f, 0.1f}, {{fine}, {coarse}});
    // f = 2 × size against distances 2 and 10, wherever the view stands.
    EXPECT_EQ(std::vector<BaseRenderer*>{RendererOf(fine)}, Seen(500.0f, true, 0.5f));
    // Size 2 gives 4, between the two limits, although the view is only 1 away.
    EXPECT_EQ(std::vector<BaseRenderer*>{RendererOf(coarse)}, Seen(1.0f, true, 2.0f));
    // Size 5 gives exactly 10. The last limit itself already counts as out of range, so nothing is
    // drawn.
    EXPECT_TRUE(Seen(1.0f, true, 5.0f).empty());
}

TEST_F(LODGroupTests, TransitionBandShowsBothLevelsWithComplementaryFades)
{
    Vorna::GameObject* fine = Rendered("fine");
    Vorna::GameObject* coarse = Rendered("coarse");
    // Fade width = 1 / (0.5 - 0.1) - 1 / 0.5 = 0.5.
    LODGroup* group = Group("group", {0.5f, 0.1f}, {{fine}, {coarse}}, true, 0.1f);
    const LODGroupManager::Record& record = GetLODGroupManager().GetRecord(group->GetLODGroupIndexValue());
    EXPECT_FLOAT_EQ(0.5f, record.fadeDistance);
    // The last limit is 1 / 0.1 = 10 and is kept squared.
    EXPECT_FLOAT_EQ(100.0f, record.maxDistanceSqr);

    // √s = 1.6 × 2 tan 30° = 1.8475, so v = 2 - 1.8475.
    const float f = 2.0f * tanf(30.0f * float(M_PI) / 180.0f);
    // The distance left before the limit of 2, about 0.152. The band is 0.5 wide and starts at
    // 1.5, so this view is inside it.
    const float v = 2.0f - 1.6f * f;
    std::vector<BaseRenderer*> seen = Seen(1.6f);
    ASSERT_EQ(2u, seen.size());
    for (size_t i = 0; i < seen.size(); ++i)
    {
        // The fine level fades with about 0.305 and the coarse one with the rest, 0.695, so the
        // two add up to 1.
        const float expected = seen[i] == RendererOf(fine) ? v / 0.5f : 1.0f - v / 0.5f;
        EXPECT_NEAR(expected, m_Fades[i], 1e-5f);
    }
    // The manager keeps the fade of the finer level for the group. The coarser one is derived from
    // it.
    EXPECT_NEAR(v / 0.5f, GetLODGroupManager().GetFade(group->GetLODGroupIndexValue()), 1e-5f);
    // Out of the band: one level, not fading.
    EXPECT_EQ(std::vector<BaseRenderer*>{RendererOf(fine)}, Seen(1.0f));
    // Distance 1 gives a measure of 1.15, short of the band's start at 1.5.
    EXPECT_FLOAT_EQ(0.999f, m_Fades[0]);
}

TEST_F(LODGroupTests, FadeOfARendererByItsMask)
{
    LODGroupManager& manager = GetLODGroupManager();
    // Group 0 is the placeholder, so the result is the value for no fading whatever the mask.
    EXPECT_FLOAT_EQ(0.999f, manager.GetLODFade(0, 0));
    EXPECT_FLOAT_EQ(0.999f, manager.GetLODFade(0, 1));
    // An index far beyond the records must give the same value.
    EXPECT_FLOAT_EQ(0.999f, manager.GetLODFade(500, 1));
}

TEST_F(LODGroupTests, TaggingMasksDisabledGroupsAndTheWarning)
{
    Vorna::GameObject* shared = Rendered("shared");
    Vorna::GameObject* other = Rendered("other");
    LODGroup* first = Group("first", {0.6f, 0.3f, 0.1f}, {{shared}, {other}, {shared}});
    // Index 0 is taken by the placeholder, so a registered group starts at 1 or higher.
    EXPECT_GE(first->GetLODGroupIndexValue(), 1);
    EXPECT_EQ(UInt32(first->GetLODGroupIndexValue()), NodeOf(shared).lodGroup);
    // One bit stands for one level: the renderer is in levels 0 and 2, so bits 0 and 2 are set.
    EXPECT_EQ(0b101u, NodeOf(shared).lodMask);
    EXPECT_EQ(0b010u, NodeOf(other).lodMask);
    // A renderer used by two levels is cached once, which leaves two entries for the three uses.
    EXPECT_EQ(2u, first->GetCachedRenderers().size());

    LogRecorder log;
    const std::string warning = "Renderer 'shared' is registered with more than one LODGroup ('second' and 'first').";
    LODGroup* second = Group("second", {0.5f}, {{shared}});
    // The awake registers, then refreshes: two registrations.
    EXPECT_EQ(2u, log.Count(warning));
    EXPECT_EQ(log.Count(warning), log.Entries().size());
    // The first group keeps the renderer. The second neither caches it nor overwrites its tag.
    EXPECT_TRUE(second->GetCachedRenderers().empty());
    EXPECT_EQ(UInt32(first->GetLODGroupIndexValue()), NodeOf(shared).lodGroup);
    // Each registration warns again.
    second->SyncManager();
    EXPECT_EQ(3u, log.Count(warning));

    Vorna::GameObject* lonely = Rendered("lonely");
    LODGroup* disabled = Group("disabled", {0.5f}, {{lonely}}, false);
    // A disabled group has index 0 and not -1. It still tags its renderers with their level bits,
    // which is why they are hidden instead of being treated as ungrouped.
    EXPECT_EQ(0, disabled->GetLODGroupIndexValue());
    EXPECT_EQ(0u, NodeOf(lonely).lodGroup);
    EXPECT_EQ(1u, NodeOf(lonely).lodMask);
    // Group 0 has no active level: its renderers are culled.
    const std::vector<BaseRenderer*> seen = Seen(1.0f);
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), RendererOf(lonely)) == seen.end());
    // The measure at distance 1 is 1.15, inside the first group's level 0 limit of 1 / 0.6 = 1.67.
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), RendererOf(shared)) != seen.end());

    // Deactivating clears the tags and the index.
    first->GetGameObject()->Deactivate();
    // -1 means not registered, as opposed to 0 for active but disabled. The renderer's node and
    // its pointer to the group are cleared with it.
    EXPECT_EQ(-1, first->GetLODGroupIndexValue());
    EXPECT_EQ(0u, NodeOf(shared).lodGroup);
    EXPECT_EQ(0u, NodeOf(shared).lodMask);
    EXPECT_EQ(nullptr, RendererOf(shared)->GetLODGroup());
}

TEST_F(LODGroupTests, RemovalMovesTheLastRecordAndRetagsItsRenderers)
{
    Vorna::GameObject* a = Rendered("a");
    Vorna::GameObject* b = Rendered("b");
    // Later counts are measured from here, since the manager may hold more than the placeholder.
    // The first group gets this index and the last group the next one.
    const int before = GetLODGroupManager().GetLODGroupCount();
    LODGroup* first = Group("first", {0.5f}, {{a}});
    LODGroup* last = Group("last", {0.25f}, {{b}});
    EXPECT_EQ(before + 1, last->GetLODGroupIndexValue());
    const int firstIndex = first->GetLODGroupIndexValue();
    // The last record moves into the freed slot to keep the array dense. Its group and the nodes
    // of its renderers must follow to the new index, or they would point past the end.
    DestroyNow(first->GetGameObject());
    EXPECT_EQ(before + 1, GetLODGroupManager().GetLODGroupCount());
    EXPECT_EQ(firstIndex, last->GetLODGroupIndexValue());
    EXPECT_EQ(UInt32(firstIndex), NodeOf(b).lodGroup);
    EXPECT_EQ(last, GetLODGroupManager().GetRecord(firstIndex).group);
    // The limit 1 / 0.25 = 4 shows that the whole record moved and not just its group pointer.
    EXPECT_FLOAT_EQ(4.0f, GetLODGroupManager().GetRecord(firstIndex).distances[0]);
    EXPECT_EQ(nullptr, RendererOf(a)->GetLODGroup());

    // A destroyed renderer leaves its group's cache.
    DestroyNow(b);
    EXPECT_TRUE(last->GetCachedRenderers().empty());
}

TEST_F(LODGroupTests, TransformChangesAndSizeChanges)
{
    Vorna::GameObject* a = Rendered("a");
    LODGroup* group = Group("group", {0.5f}, {{a}});
    const int index = group->GetLODGroupIndexValue();
    Transform* transform = TransformOf(group->GetGameObject());
    transform->SetPosition(Vector3f(3, 0, 10));
    // The move reaches the record directly, without a call to ProcessChangedTransforms. It shifts
    // the reference point but leaves the distance at 1 / 0.5 = 2.
    EXPECT_EQ(Vector3f(3, 0, 10), GetLODGroupManager().GetRecord(index).worldReferencePoint);
    EXPECT_FLOAT_EQ(2.0f, GetLODGroupManager().GetRecord(index).distances[0]);
    transform->SetLocalScale(Vector3f(1, -3, 2));
    // The size is scaled by the largest axis without its sign: |-3| = 3. The distance grows from 2
    // to 6.
    EXPECT_FLOAT_EQ(3.0f, group->GetWorldSpaceSize());
    // The index is asked for again here, so the check holds even if the size change gave the group
    // another one.
    EXPECT_FLOAT_EQ(6.0f, GetLODGroupManager().GetRecord(group->GetLODGroupIndexValue()).distances[0]);

    group->SetLocalReferencePoint(Vector3f(0, 1, 0));
    // The local point passes through the whole transform: y is 1 × -3 = -3, added to the position
    // (3, 0, 10).
    EXPECT_EQ(Vector3f(3, -3, 10), GetLODGroupManager().GetRecord(group->GetLODGroupIndexValue()).worldReferencePoint);
    group->SetSize(2.0f);
    // Size 2 times scale 3 is 6, and divided by the height 0.5 it gives 12.
    EXPECT_FLOAT_EQ(12.0f, GetLODGroupManager().GetRecord(group->GetLODGroupIndexValue()).distances[0]);
    // The changes so far must leave the renderer tagged with its level.
    EXPECT_EQ(1u, NodeOf(a).lodMask);

    // Not registered: the values are only stored.
    group->GetGameObject()->Deactivate();
    const int count = GetLODGroupManager().GetLODGroupCount();
    // Changing the size of an inactive group must not register it: the index stays at -1 and the
    // count does not move.
    group->SetSize(5.0f);
    EXPECT_EQ(-1, group->GetLODGroupIndexValue());
    EXPECT_EQ(count, GetLODGroupManager().GetLODGroupCount());
    EXPECT_FLOAT_EQ(5.0f, group->GetSize());
}

TEST_F(LODGroupTests, ResetsConsistencyAndDestroyedEntries)
{
    Vorna::GameObject* gameObject = Keep(NewGameObject("g", {Transform::GetClassIDStatic(), LODGroup::GetClassIDStatic()}, false));
    LODGroup* group = gameObject->QueryComponent<LODGroup>();
    group->Reset();
    EXPECT_EQ(0, group->GetLODCount());
    EXPECT_FLOAT_EQ(1.0f, group->GetSize());
    // Reset leaves no levels, while ContextualReset fills in three default ones. Neither registers
    // the group, because its object is still inactive.
    group->ContextualReset();
    ASSERT_EQ(3, group->GetLODCount());
    EXPECT_FLOAT_EQ(0.6f, group->GetLODs()[0].screenRelativeHeight);
    EXPECT_FLOAT_EQ(0.3f, group->GetLODs()[1].screenRelativeHeight);
    EXPECT_FLOAT_EQ(0.1f, group->GetLODs()[2].screenRelativeHeight);
    EXPECT_EQ(-1, group->GetLODGroupIndexValue());

    Vorna::GameObject* doomed = Rendered("doomed");
    Vorna::GameObject* kept = Rendered("kept");
    // Ten levels are more than a group may hold. The consistency check cuts them to eight, which
    // also drops level 9 and its renderer.
    LODGroup::LODArray lods(10, LOD(0.5f));
    LODRenderer entry;
    entry.renderer = PPtr<Renderer>(RendererOf(doomed));
    lods[0].renderers.push_back(entry);
    entry.renderer = PPtr<Renderer>(RendererOf(kept));
    lods[9].renderers.push_back(entry);
    group->SetLODs(lods);
    group->CheckConsistency();
    EXPECT_EQ(8, group->GetLODCount());
    // The local array still has its ten levels. It is cut to two, and entry still refers to the
    // kept renderer, which now goes into level 1.
    lods.resize(2);
    lods[1].renderers.push_back(entry);
    group->SetLODs(lods);
    // Destroyed before the activation, so the group registers with a dead reference in level 0.
    DestroyNow(doomed);
    gameObject->Activate();
    Renderer::ProcessChangedTransforms();
    ASSERT_EQ(1u, group->GetCachedRenderers().size());
    EXPECT_EQ(RendererOf(kept), group->GetCachedRenderers()[0]);
    // The dead entry is skipped but its level stays, so the kept renderer still has bit 1 and does
    // not move down to bit 0.
    EXPECT_EQ(0b10u, NodeOf(kept).lodMask);
}
} // namespace
