/*
 * Tests which quadtree patches the terrain renderer picks, how their edges are stitched and when
 * their meshes live or die. No pixels are drawn: DrawFrame runs the three render steps, and the
 * tests read the node states and the draws queued on the camera. Camera height and pixel error
 * steer the level of detail, so a test usually moves the camera, runs a frame and inspects the
 * nodes. Changes to the height data reach a renderer only through its reload calls, so those come
 * between the edit and the next frame.
 */
#include "Runtime/Terrain/Drawing/TerrainRenderer.h"

#include <math.h>

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Renderers/IntermediateRenderer.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Terrain/Drawing/Private/PatchIndexStrips.h"
#include "Runtime/Terrain/TerrainClasses.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"

namespace
{
typedef TerrainRenderer::QuadTreeNode Node;

class TerrainRendererTest : public CameraTest
{
protected:
    void SetUp() override
    {
        // The registration must not be repeated for each test of this fixture, as SetUp runs once
        // per test.
        static bool s_Registered = false;
        if (!s_Registered)
            RegisterTerrainClasses();
        s_Registered = true;
        CameraTest::SetUp();
        m_Camera = MakeCamera();
        m_Mapper = static_cast<ScriptMapper*>(Track(Object::CreateObjectByClassID(ScriptMapper::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
        SetManager(ManagerTable::kScriptMapper, m_Mapper);
        m_Mapper->AddShader(MakeShader("Shader \"Diffuse\" { Properties { _MainTex (\"Base\", 2D) = \"white\" {} } SubShader { Pass { Color (1,1,1,1) } } }"), "Diffuse");
    }

    void TearDown() override
    {
        // The queued draws point at meshes held by the terrain renderers, so the queue is emptied
        // before the renderers are destroyed. The mapper slot is cleared before the base fixture
        // ends.
        ClearIntermediateRenderers(m_Camera->GetIntermediateRenderers());
        m_Renderers.clear();
        SetManager(ManagerTable::kScriptMapper, nullptr);
        CameraTest::TearDown();
    }

    // 129 x 129 samples (three levels) over 128 x 40 x 128, rolling hills continued across terrains.
    TerrainData* NewTerrain(int offsetX = 0)
    {
        TerrainData* terrain = static_cast<TerrainData*>(Track(Object::CreateObjectByClassID(ClassID(TerrainData), 0, kMemBaseObject, CreateAndRegister)));
        terrain->Reset();
        terrain->GetHeightmap().SetResolution(129);
        terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        terrain->GetHeightmap().SetSize(Vector3f(128.0f, 40.0f, 128.0f));
        std::vector<float> heights(129 * 129);
        // The offset shifts the hills along x. Column 0 of a terrain made with offset 128 equals
        // column 128 of one made with offset 0, so two such terrains meet without a step. Heights
        // stay between 0.2 and 0.8.
        for (int y = 0; y < 129; ++y)
            for (int x = 0; x < 129; ++x)
                heights[(size_t)(y * 129 + x)] = 0.5f + 0.3f * sinf((float)(x + offsetX) * 0.17f) * cosf((float)y * 0.11f);
        terrain->GetHeightmap().SetHeights(0, 0, 129, 129, heights.data(), false);
        if (Texture2D* baseMap = terrain->GetSplatDatabase().GetBasemap())
            Track(baseMap);
        return terrain;
    }

    // The fixture owns the renderer. The vector holds pointers, so a renderer returned earlier
    // stays where it is when another is added.
    TerrainRenderer* NewRenderer(TerrainData* terrain, const Vector3f& position = Vector3f(0.0f, 0.0f, 0.0f))
    {
        m_Renderers.emplace_back(new TerrainRenderer(0, terrain, position, -1));
        return m_Renderers.back().get();
    }

    // Moves the camera but leaves its rotation alone; the tests steer the level of detail by
    // position.
    void PlaceCamera(const Vector3f& position) { m_Camera->GetGameObject()->QueryComponent<Transform>()->SetPosition(position); }

    // Queues one frame for one or more terrains. Draws from the last frame are dropped first, or
    // they would be counted again. Each step finishes on all the renderers before the next begins,
    // so that linked terrains can settle their levels against each other before any patch is
    // queued.
    void DrawFrame(const std::vector<TerrainRenderer*>& renderers, int maxLevel, float pixelError, float splatDistance)
    {
        ClearIntermediateRenderers(m_Camera->GetIntermediateRenderers());
        for (TerrainRenderer* renderer : renderers)
            renderer->RenderStep1(m_Camera, maxLevel, pixelError, splatDistance);
        for (TerrainRenderer* renderer : renderers)
            renderer->RenderStep2();
        for (TerrainRenderer* renderer : renderers)
            renderer->RenderStep3(m_Camera, 0, true);
    }

    // The pointers lead into the renderer's own node list, so they must not be kept over a
    // ReloadAll, which rebuilds it.
    static std::vector<const Node*> DrawnNodes(const TerrainRenderer& renderer)
    {
        std::vector<const Node*> drawn;
        for (const Node& node : renderer.GetNodes())
            if (node.state == TerrainRenderer::kDrawn)
                drawn.push_back(&node);
        return drawn;
    }

    // The level drawn over level-0 patch (x, y) of the renderer, past its edges in its neighbours; -1 when none.
    static int DrawnLevelAt(TerrainRenderer& renderer, int x, int y)
    {
        // A patch at a level spans 1 << level finest patches, so shifting gives its position: x =
        // 5 is patch 2 at level 1, patch 1 at level 2 and patch 0 at level 3. The search goes from
        // fine to coarse and stops at the first drawn patch.
        for (int level = 0; level <= 3; ++level)
        {
            const Node* node = renderer.GetNode(x >= 0 ? x >> level : -1, y >= 0 ? y >> level : -1, level);
            // Positions past an edge become -1 or 8 >> level, the first patch beyond the last one:
            // 8, 4, 2 and 1 for levels 0 to 3. GetNode then answers from the neighbouring terrain,
            // or with null when there is none.
            if (x < 0 || y < 0 || x >= 8 || y >= 8)
            {
                // Past an edge only the next patch over is looked up.
                node = renderer.GetNode(x < 0 ? -1 : (x >= 8 ? 8 >> level : x >> level), y < 0 ? -1 : (y >= 8 ? 8 >> level : y >> level), level);
            }
            if (node != nullptr && node->state == TerrainRenderer::kDrawn)
                return level;
        }
        return -1;
    }

    // Every drawn patch's side neighbours are drawn at most one level coarser, and its strip stitches
    // exactly the sides whose neighbour is coarser.
    void ExpectRestrictedAndStitched(TerrainRenderer& renderer)
    {
        for (const Node* node : DrawnNodes(renderer))
        {
            // The patch's side length in level-0 patches. Neighbours are looked up at that finest
            // scale because one side may border several smaller patches.
            const int span = 1 << node->level;
            int expectedMask = 0;
            // Directions 0 and 1 are the lower and upper x sides, 2 the upper y side and 3 the
            // lower y side. They are also the bit numbers of the edge mask.
            for (int direction = 0; direction < 4; ++direction)
            {
                int coarsest = -1;
                for (int along = 0; along < span; ++along)
                {
                    // Walks the row of finest patches just outside the side. A level 1 patch at x
                    // = 1 covers columns 2 and 3, so its left side looks at column 1 and its right
                    // side at column 4.
                    const int x = direction < 2 ? (direction == 0 ? node->x * span - 1 : (node->x + 1) * span) : node->x * span + along;
                    const int y = direction >= 2 ? (direction == 3 ? node->y * span - 1 : (node->y + 1) * span) : node->y * span + along;
                    coarsest = std::max(coarsest, DrawnLevelAt(renderer, x, y));
                }
                // Without a drawn neighbour the value stays -1 and there is no level to limit.
                if (coarsest >= 0)
                {
                    EXPECT_LE(coarsest, node->level + 1) << "patch " << node->x << "," << node->y << " level " << node->level << " side " << direction;
                }
                // A set bit means the side keeps its full detail; a missing neighbour counts as
                // that too. A level 0 patch with a level 1 patch on its left and equal ones
                // elsewhere gets mask 14, with bit 0 clear.
                if (coarsest <= node->level)
                    expectedMask |= 1 << direction;
            }
            EXPECT_EQ(expectedMask, node->edgeMask) << "patch " << node->x << "," << node->y << " level " << node->level;
            ASSERT_NE(nullptr, node->mesh);
        }
    }

    Camera* m_Camera = nullptr;
    ScriptMapper* m_Mapper = nullptr;
    std::vector<std::unique_ptr<TerrainRenderer> > m_Renderers;
};
} // namespace

TEST_F(TerrainRendererTest, AFarCameraDrawsOnlyTheRootWithTheBaseMap)
{
    TerrainData* terrain = NewTerrain();
    // The offset position shows that the choice also holds for a terrain away from the origin. The
    // camera is about 5000 away, beyond the splat distance of 1000, so the base map is expected.
    TerrainRenderer* renderer = NewRenderer(terrain, Vector3f(10.0f, 0.0f, 20.0f));
    PlaceCamera(Vector3f(64.0f, 5000.0f, 64.0f));
    DrawFrame({ renderer }, 0, 5.0f, 1000.0f);

    std::vector<const Node*> drawn = DrawnNodes(*renderer);
    ASSERT_EQ(1u, drawn.size());
    EXPECT_EQ(3, drawn[0]->level);
    EXPECT_FALSE(drawn[0]->useSplat);
    IntermediateRenderers& draws = m_Camera->GetIntermediateRenderers();
    ASSERT_EQ(1u, draws.size());
    Vorna::Material* material = draws[0]->GetMaterial(0);
    ASSERT_NE(nullptr, material);
    FastPropertyName mainTex;
    mainTex.Init("_MainTex");
    EXPECT_EQ(terrain->GetSplatDatabase().GetBasemap(), material->GetTexture(mainTex));
    EXPECT_EQ(drawn[0]->mesh, draws[0]->GetMesh());
    EXPECT_EQ(kPatchEdgeAll, drawn[0]->edgeMask);
    // Within the splat distance the same patch takes the splat pass instead.
    DrawFrame({ renderer }, 0, 5.0f, 10000.0f);
    ASSERT_EQ(1u, m_Camera->GetIntermediateRenderers().size());
    EXPECT_TRUE(DrawnNodes(*renderer)[0]->useSplat);
    // The splat pass brings its own material, so the draw must not reuse the base map's.
    EXPECT_NE(material, (Vorna::Material*)m_Camera->GetIntermediateRenderers()[0]->GetMaterial(0));
}

TEST_F(TerrainRendererTest, MaximumLevelIsClampedToTheTerrainsLevels)
{
    TerrainRenderer* renderer = NewRenderer(NewTerrain());
    PlaceCamera(Vector3f(64.0f, 5000.0f, 64.0f));
    struct Case
    {
        int asked, kept;
    };
    // 129 samples give levels 0 to 3, so a request of 9 is kept as 3 and a negative one as 0.
    for (Case c : { Case{ -4, 0 }, Case{ 0, 0 }, Case{ 2, 2 }, Case{ 3, 3 }, Case{ 9, 3 } })
    {
        renderer->RenderStep1(m_Camera, c.asked, 5.0f, 100.0f);
        EXPECT_EQ(c.kept, renderer->GetMaxLevel()) << c.asked;
    }
    // Viewport height / (2 x pixel error x tan(half the field of view)).
    renderer->RenderStep1(m_Camera, 0, 5.0f, 100.0f);
    // The field of view is in degrees and is converted for tanf. At 60 degrees, for example, the
    // scale would be 128 / (10 x 0.577), about 22.2.
    EXPECT_NEAR(128.0f / (2.0f * 5.0f * tanf(m_Camera->GetFov() * 0.5f * 3.14159265f / 180.0f)), renderer->GetErrorScale(), 1e-3f);
}

TEST_F(TerrainRendererTest, ACameraOnTheTerrainDrawsFinePatchesNearAndNoSideNeighbourTwoLevelsCoarser)
{
    TerrainRenderer* renderer = NewRenderer(NewTerrain());
    // The camera stands over the first finest patch, which covers 0 to 16 in x and z, so detail
    // must fall off towards the opposite corner.
    PlaceCamera(Vector3f(5.0f, 25.0f, 5.0f));
    DrawFrame({ renderer }, 0, 8.0f, 50.0f);

    const Node* nearest = renderer->GetNode(0, 0, 0);
    ASSERT_NE(nullptr, nearest);
    EXPECT_EQ(TerrainRenderer::kDrawn, nearest->state);
    EXPECT_TRUE(nearest->useSplat);
    bool coarse = false;
    for (const Node* node : DrawnNodes(*renderer))
        coarse = coarse || node->level >= 2;
    EXPECT_TRUE(coarse) << "the far corner should not be drawn at the finest level";
    ExpectRestrictedAndStitched(*renderer);
    // One draw is queued for each drawn patch.
    EXPECT_EQ(DrawnNodes(*renderer).size(), m_Camera->GetIntermediateRenderers().size());
}

TEST_F(TerrainRendererTest, NeighbouringTerrainsRepairEachOthersLevels)
{
    TerrainData* leftData = NewTerrain(0);
    TerrainData* rightData = NewTerrain(128);
    TerrainRenderer* left = NewRenderer(leftData);
    TerrainRenderer* right = NewRenderer(rightData, Vector3f(128.0f, 0.0f, 0.0f));
    // The link is set on both sides, as each renderer looks up only its own neighbours: left comes
    // first in the argument list and right third.
    left->SetNeighbors(nullptr, nullptr, right, nullptr);
    right->SetNeighbors(left, nullptr, nullptr, nullptr);
    // Far away, but the right terrain's stale patch at its left edge splits down to level 0.
    std::vector<float> bump(4 * 4, 0.9f);
    // The samples at x 1 to 4 and y 40 to 43 lie in finest patch (0, 2), since 40 / 16 is 2. The
    // last argument delays the error update, which leaves that patch stale.
    rightData->GetHeightmap().SetHeights(1, 40, 4, 4, bump.data(), true);
    right->ReloadPrecomputedError();
    PlaceCamera(Vector3f(128.0f, 5000.0f, 64.0f));
    DrawFrame({ left, right }, 0, 5.0f, 50.0f);

    const Node* stale = right->GetNode(0, 2, 0);
    ASSERT_NE(nullptr, stale);
    EXPECT_EQ(TerrainRenderer::kDrawn, stale->state);
    // Column -1 belongs to the left terrain. Nothing changed there, yet it must split down to
    // level 1 so that it is at most one level coarser than the stale patch across the seam.
    EXPECT_EQ(1, DrawnLevelAt(*right, -1, 2));
    ExpectRestrictedAndStitched(*left);
    ExpectRestrictedAndStitched(*right);
    // The stale patch's left side meets a patch one level coarser on the other terrain.
    EXPECT_EQ(0, stale->edgeMask & kPatchEdgeLeft);
}

TEST_F(TerrainRendererTest, UnchangedPatchesKeepTheirMeshesAndOnlyDroppedOnesAreDestroyed)
{
    TerrainRenderer* renderer = NewRenderer(NewTerrain());
    PlaceCamera(Vector3f(5.0f, 25.0f, 5.0f));
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    std::vector<std::pair<const Node*, Mesh*> > kept;
    for (const Node* node : DrawnNodes(*renderer))
        kept.push_back(std::make_pair(node, node->mesh));
    ASSERT_FALSE(kept.empty());
    // The same camera and settings again: a patch that stays drawn with the same edges must keep
    // its mesh object, not get an equal new one.
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    for (const auto& pair : kept)
        EXPECT_EQ(pair.second, pair.first->mesh);

    // Far away only the root stays: every finer mesh is gone.
    const SInt32 fineID = renderer->GetNode(0, 0, 0)->mesh->GetInstanceID();
    PlaceCamera(Vector3f(64.0f, 5000.0f, 64.0f));
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    // The lookup goes by instance ID because the mesh may no longer be touched once destroyed;
    // null shows that the object is really gone, not just dropped from the node.
    EXPECT_EQ(nullptr, InstanceIDToObject(fineID));
    int meshes = 0;
    for (const Node& node : renderer->GetNodes())
        meshes += node.mesh != nullptr;
    // The one mesh left is the root's, and Cleanup below has to release that one too.
    EXPECT_EQ(1, meshes);

    renderer->Cleanup();
    for (const Node& node : renderer->GetNodes())
        EXPECT_EQ(nullptr, node.mesh);
}

TEST_F(TerrainRendererTest, DelayedHeightChangesDrawTheTouchedPatchesAtTheFinestLevel)
{
    TerrainData* terrain = NewTerrain();
    TerrainRenderer* renderer = NewRenderer(terrain);
    PlaceCamera(Vector3f(64.0f, 5000.0f, 64.0f));
    DrawFrame({ renderer }, 0, 5.0f, 50.0f);
    // Before the edit this distance needs only the root, which gives the state the test must
    // return to at the end.
    ASSERT_EQ(1u, DrawnNodes(*renderer).size());

    std::vector<float> bump(4 * 4, 0.9f);
    terrain->GetHeightmap().SetHeights(40, 40, 4, 4, bump.data(), true);
    // The renderer keeps an error value in each node, so the heightmap's new state has no effect
    // until it is loaded again.
    renderer->ReloadPrecomputedError();
    DrawFrame({ renderer }, 0, 5.0f, 50.0f);
    const Node* touched = renderer->GetNode(2, 2, 0);
    ASSERT_NE(nullptr, touched);
    EXPECT_EQ(TerrainRenderer::kDrawn, touched->state);
    // An infinite error is above any limit, so the patch is drawn finest at any distance. Its
    // parents, (1, 1) at level 1, (0, 0) at level 2 and the root, have to split for it.
    EXPECT_EQ(std::numeric_limits<float>::infinity(), touched->error);
    ASSERT_NE(nullptr, touched->mesh);
    ExpectRestrictedAndStitched(*renderer);
    // Untouched far patches stay coarse.
    EXPECT_NE(TerrainRenderer::kDrawn, renderer->GetNode(0, 0, 0)->state);

    std::vector<int> recomputed;
    // Computes the real errors for the stale patches. After another reload they are finite, and
    // the far view falls back to the root alone.
    terrain->GetHeightmap().ComputeDelayedLod(recomputed);
    EXPECT_FALSE(recomputed.empty());
    renderer->ReloadPrecomputedError();
    DrawFrame({ renderer }, 0, 5.0f, 50.0f);
    EXPECT_EQ(1u, DrawnNodes(*renderer).size());
}

TEST_F(TerrainRendererTest, ARendererWhoseAssetIsGoneDrawsNothing)
{
    TerrainData* terrain = NewTerrain();
    TerrainRenderer* renderer = NewRenderer(terrain);
    PlaceCamera(Vector3f(5.0f, 25.0f, 5.0f));
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    ASSERT_FALSE(m_Camera->GetIntermediateRenderers().empty());

    // The asset is destroyed while the renderer still refers to it. The next frame must notice
    // this, queue nothing and release the patch meshes.
    DestroySingleObject(terrain);
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    EXPECT_TRUE(m_Camera->GetIntermediateRenderers().empty());
    for (const Node& node : renderer->GetNodes())
        EXPECT_EQ(nullptr, node.mesh);
    // The reload calls must cope with the missing asset as well; after them the node list is
    // empty.
    renderer->ReloadAll();
    renderer->ReloadBounds();
    renderer->ReloadPrecomputedError();
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    EXPECT_TRUE(renderer->GetNodes().empty());
    EXPECT_EQ(nullptr, renderer->GetTerrainData());
}

TEST_F(TerrainRendererTest, ReloadAllRebuildsTheQuadTreeForANewResolution)
{
    TerrainData* terrain = NewTerrain();
    TerrainRenderer* renderer = NewRenderer(terrain);
    PlaceCamera(Vector3f(5.0f, 25.0f, 5.0f));
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    // 33 samples are 32 cells, or two patches a side, so the tree shrinks from 64 + 16 + 4 + 1 =
    // 85 nodes to 4 + 1 = 5.
    terrain->GetHeightmap().SetResolution(33);
    // Until reloaded, the old tree no longer matches the asset and nothing is drawn from it.
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    EXPECT_TRUE(m_Camera->GetIntermediateRenderers().empty());
    renderer->ReloadAll();
    EXPECT_EQ((size_t)terrain->GetHeightmap().GetPatchCount(), renderer->GetNodes().size());
    DrawFrame({ renderer }, 0, 1.0f, 50.0f);
    EXPECT_FALSE(m_Camera->GetIntermediateRenderers().empty());
}
