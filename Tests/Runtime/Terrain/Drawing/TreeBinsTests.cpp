/*
 * Tests how trees are sorted into a binary tree of bins and how a camera position turns those bins
 * into mesh trees, single billboards or whole far meshes. BuildTreeBins makes the bins,
 * InjectTreeIntoBins adds a tree to a finished set, and SelectTrees walks them and fills a
 * TreeSelection. A far bin caches its billboard mesh and the octant it was sorted for, so several
 * tests run more than one selection on the same bins. The expected numbers come from the terrain
 * and the two prototypes in the fixture.
 */
#include "Runtime/Terrain/Drawing/TreeBins.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Tests/Runtime/Terrain/Drawing/TerrainDrawingTestSupport.h"

namespace
{
// x and z are fractions of the terrain size, not world units. With the fixture's terrain, (0.5,
// 0.5) lands at world x = 10 + 50 = 60 and z = 20 + 50 = 70.
TreeInstance TreeAt(float x, float z, int index = 0)
{
    TreeInstance tree;
    tree.position = Vector3f(x, 0.0f, z);
    tree.widthScale = 1.0f;
    tree.heightScale = 1.0f;
    tree.color = ColorRGBA32(255, 255, 255, 255);
    tree.lightmapColor = ColorRGBA32(255, 255, 255, 255);
    tree.index = index;
    return tree;
}

int CountLeaves(const TreeBin& bin)
{
    return bin.IsLeaf() ? 1 : CountLeaves(*bin.left) + CountLeaves(*bin.right);
}

// Inner bins hold no trees of their own, so the sum over the leaves is the full count.
size_t CountTrees(const TreeBin& bin)
{
    return bin.IsLeaf() ? bin.trees.size() : CountTrees(*bin.left) + CountTrees(*bin.right);
}

class TreeBinsTest : public TerrainDrawingTest
{
protected:
    void SetUp() override
    {
        TerrainDrawingTest::SetUp();
        TreeBinPrototype prototype;
        // Centre and half size: the box reaches 1 to either side and from 0 to 4 in height. The
        // bin bounds in the tests grow by these amounts.
        prototype.bounds = AABB(Vector3f(0.0f, 2.0f, 0.0f), Vector3f(1.0f, 2.0f, 1.0f));
        prototype.treeWidth = 3.8f;
        prototype.treeHeight = 4.0f;
        prototype.treeVisibleHeight = 4.0f;
        prototype.imposterArea = Rectf(0.1f, 0.0f, 0.3f, 1.0f);
        m_Prototypes.push_back(prototype);
        // Wider than tall, with 3 of its 4 units of height visible; this is the case in which a
        // billboard needs padding to stay square.
        TreeBinPrototype wide = prototype;
        wide.treeWidth = 8.0f;
        wide.treeHeight = 4.0f;
        wide.treeVisibleHeight = 3.0f;
        m_Prototypes.push_back(wide);
        m_Terrain.position = Vector3f(10.0f, 5.0f, 20.0f);
        m_Terrain.size = Vector3f(100.0f, 50.0f, 100.0f);
        // The terrain only points to the prototype list, so the fixture keeps both for the whole
        // test.
        m_Terrain.prototypes = &m_Prototypes;
    }

    // A far walk from the camera: every bin beyond 1 is a far bin.
    TreeSelection FarSelection(const Vector3f& camera)
    {
        // Distances are squared: billboards reach 10000 units and single trees end at 1 unit.
        TreeSelection selection;
        selection.camera = camera;
        selection.billboardDistanceSqr = 1e8f;
        selection.crossFadeEndSqr = 1.0f;
        return selection;
    }

    std::vector<TreeBinPrototype> m_Prototypes;
    TreeBinTerrain m_Terrain;
};

// The first vertex of each quad in index order.
std::vector<UInt32> QuadOrder(const Mesh& mesh)
{
    std::vector<UInt32> triangles, order;
    mesh.GetTriangles(triangles);
    // A quad has four vertices and six indices, so every sixth index divided by 4 is the quad's
    // number, which equals the tree's place in the bin when the mesh was filled in bin order.
    for (size_t i = 0; i < triangles.size(); i += 6)
        order.push_back(triangles[i] / 4);
    return order;
}
} // namespace

TEST_F(TreeBinsTest, FiveHundredTreesMakeOneLeafAndOneMoreSplitsAlongTheLongerAxis)
{
    std::vector<TreeInstance> trees;
    // The trees spread along x and share one z, so a split can only be useful across x. The
    // alternating index puts both prototypes into the leaf's list.
    for (int i = 0; i < 500; ++i)
        trees.push_back(TreeAt(float(i) / 500.0f, 0.5f, i % 2));
    std::unique_ptr<TreeBin> root = BuildTreeBins(trees, m_Terrain);
    EXPECT_TRUE(root->IsLeaf());
    EXPECT_EQ(500u, root->trees.size());
    EXPECT_EQ((std::vector<int>{ 0, 1 }), root->prototypes);
    EXPECT_FLOAT_EQ(10.0f - 1.0f, root->bounds.GetMin().x);
    EXPECT_FLOAT_EQ(5.0f + 4.0f, root->bounds.GetMax().y);

    trees.push_back(TreeAt(1.0f, 0.5f));
    root = BuildTreeBins(trees, m_Terrain);
    ASSERT_FALSE(root->IsLeaf());
    EXPECT_EQ(Vector3f(1, 0, 0), root->splitPlane.normal);
    EXPECT_TRUE(root->trees.empty());
    EXPECT_TRUE(root->prototypes.empty());
    EXPECT_EQ(501u, CountTrees(*root));
    // The left child takes the trees in front of the plane, the right child those behind it or
    // exactly on it.
    for (const TreeInstance& tree : root->left->trees)
        EXPECT_GT(root->splitPlane.GetDistanceToPoint(m_Terrain.GetWorldPosition(tree)), 0.0f);
    for (const TreeInstance& tree : root->right->trees)
        EXPECT_LE(root->splitPlane.GetDistanceToPoint(m_Terrain.GetWorldPosition(tree)), 0.0f);
}

TEST_F(TreeBinsTest, TreesAtOneSpotStayInOneLeaf)
{
    // No plane can part trees at the same spot, so the bin stays a leaf even above 500; splitting
    // on would not end.
    std::vector<TreeInstance> trees(600, TreeAt(0.25f, 0.75f));
    std::unique_ptr<TreeBin> root = BuildTreeBins(trees, m_Terrain);
    EXPECT_TRUE(root->IsLeaf());
    EXPECT_EQ(600u, root->trees.size());
    // An empty list still gives a leaf, not null.
    EXPECT_TRUE(BuildTreeBins({}, m_Terrain)->IsLeaf());
}

TEST_F(TreeBinsTest, ALeafTakesInjectedTreesUntilItHoldsTwiceTheLimit)
{
    // One spot for all 999 trees keeps the root a leaf despite its size, one tree short of the
    // limit of 2 x 500.
    std::vector<TreeInstance> trees(999, TreeAt(0.5f, 0.5f));
    std::unique_ptr<TreeBin> root = BuildTreeBins(trees, m_Terrain);
    ASSERT_TRUE(root->IsLeaf());
    EXPECT_TRUE(InjectTreeIntoBins(*root, TreeAt(0.6f, 0.5f, 1), m_Terrain));
    EXPECT_EQ(1000u, root->trees.size());
    EXPECT_EQ((std::vector<int>{ 0, 1 }), root->prototypes);
    EXPECT_FLOAT_EQ(10.0f + 60.0f + 1.0f, root->bounds.GetMax().x);
    // A refused tree returns false and leaves the bin as it was.
    EXPECT_FALSE(InjectTreeIntoBins(*root, TreeAt(0.5f, 0.5f), m_Terrain));
    EXPECT_EQ(1000u, root->trees.size());

    std::unique_ptr<TreeBin> empty = BuildTreeBins({}, m_Terrain);
    EXPECT_TRUE(InjectTreeIntoBins(*empty, TreeAt(0.1f, 0.1f), m_Terrain));
    // The first tree of an empty bin sets the bounds. If they grew from an empty box at the
    // origin, the centre would not be at 20.
    EXPECT_FLOAT_EQ(10.0f + 10.0f, empty->bounds.GetCenter().x);
}

TEST_F(TreeBinsTest, InjectionFollowsTheSplitAndDropsTheLeafsFarMesh)
{
    std::vector<TreeInstance> trees;
    for (int i = 0; i < 800; ++i)
        trees.push_back(TreeAt(float(i) / 800.0f, 0.5f));
    std::unique_ptr<TreeBin> root = BuildTreeBins(trees, m_Terrain);
    ASSERT_FALSE(root->IsLeaf());
    TreeSelection selection = FarSelection(Vector3f(-1000.0f, 0.0f, 70.0f));
    SelectTrees(m_Terrain, *root, selection);
    ASSERT_EQ(2u, selection.farBins.size());
    TreeBin* left = root->left.get();
    ASSERT_NE(nullptr, left->billboardMesh);
    const size_t before = left->trees.size();
    // The left child is the upper x side, so a tree at 0.99 goes there. Its cached mesh lacks the
    // new tree, so it is dropped and the sort state reset, which makes the next selection build it
    // again.
    EXPECT_TRUE(InjectTreeIntoBins(*root, TreeAt(0.99f, 0.5f), m_Terrain));
    EXPECT_EQ(before + 1, left->trees.size());
    EXPECT_EQ(nullptr, left->billboardMesh);
    EXPECT_EQ(TreeBin::kUnused, left->used);
    EXPECT_EQ(-1, left->sortedOctant);
}

TEST_F(TreeBinsTest, OctantsOfTheCameraAroundABin)
{
    const AABB box(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    struct Case
    {
        float x, z;
        int octant;
    };
    // The octant is column + 3 x row in the x-z plane, with row 0 above the box in z; height plays
    // no part. A point on the lower edge counts as outside and one on the upper edge as inside:
    // (-1, -1) gives 6, (1, 1) gives 4.
    const Case cases[] = { { -1, 2, 0 }, { 0, 2, 1 }, { 2, 2, 2 }, { -2, 0, 3 }, { 1, 1, 4 }, { 0.5f, -0.5f, 4 },
                           { 3, 0, 5 }, { -1, -1, 6 }, { 0, -3, 7 }, { 1.5f, -1, 8 } };
    for (const Case& c : cases)
        EXPECT_EQ(c.octant, GetTreeBinOctant(Vector3f(c.x, 50.0f, c.z), box)) << c.x << ", " << c.z;
}

TEST_F(TreeBinsTest, FarBinsSortTheirQuadsBackToFrontOnlyWhenTheOctantChanges)
{
    // In world x and z the trees stand at (30, 70), (90, 60) and (60, 80), numbered 0 to 2.
    std::vector<TreeInstance> trees = { TreeAt(0.2f, 0.5f), TreeAt(0.8f, 0.4f), TreeAt(0.5f, 0.6f) };
    std::unique_ptr<TreeBin> root = BuildTreeBins(trees, m_Terrain);
    ASSERT_TRUE(root->IsLeaf());

    TreeSelection fromLeft = FarSelection(Vector3f(-500.0f, 0.0f, 70.0f));
    SelectTrees(m_Terrain, *root, fromLeft);
    ASSERT_EQ(1u, fromLeft.farBins.size());
    Mesh* mesh = root->billboardMesh;
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ("tree billboard", std::string(mesh->GetName()));
    EXPECT_EQ(4, mesh->GetHideFlags());
    EXPECT_EQ(TreeBin::kUsed, root->used);
    EXPECT_EQ(3, root->sortedOctant);
    // Seen from low x, the tree with the largest x is farthest and is drawn first: 90, 60, 30.
    EXPECT_EQ((std::vector<UInt32>{ 1, 2, 0 }), QuadOrder(*mesh));

    // Farther along the same side: the same mesh and order.
    TreeSelection fartherLeft = FarSelection(Vector3f(-900.0f, 0.0f, 75.0f));
    SelectTrees(m_Terrain, *root, fartherLeft);
    EXPECT_EQ(mesh, root->billboardMesh);
    EXPECT_EQ((std::vector<UInt32>{ 1, 2, 0 }), QuadOrder(*mesh));

    TreeSelection fromTop = FarSelection(Vector3f(60.0f, 0.0f, 900.0f));
    SelectTrees(m_Terrain, *root, fromTop);
    EXPECT_EQ(1, root->sortedOctant);
    // Seen from high z, the smallest z is farthest: 60, 70, 80.
    EXPECT_EQ((std::vector<UInt32>{ 1, 0, 2 }), QuadOrder(*mesh));

    TreeSelection above = FarSelection(Vector3f(60.0f, 500.0f, 70.0f));
    // A squared distance cannot be below 0, so with -1 even the bin right under the camera is
    // drawn as a far bin. In the middle octant the quads keep the order of the trees.
    above.crossFadeEndSqr = -1.0f;
    SelectTrees(m_Terrain, *root, above);
    EXPECT_EQ(4, root->sortedOctant);
    EXPECT_EQ((std::vector<UInt32>{ 0, 1, 2 }), QuadOrder(*mesh));
}

TEST_F(TreeBinsTest, NearTreesBecomeMeshTreesOrBillboardsByDistance)
{
    std::vector<TreeInstance> trees = { TreeAt(0.0f, 0.0f), TreeAt(0.2f, 0.0f), TreeAt(0.5f, 0.0f), TreeAt(0.9f, 0.0f) };
    std::unique_ptr<TreeBin> root = BuildTreeBins(trees, m_Terrain);
    TreeSelection selection;
    // The trees stand 0, 20, 50 and 90 units from the camera along x. The limits are 25 and 60, so
    // two become meshes, one a billboard and the last is left out. The first distance is 0
    // although the tree is 5 units higher, so height is not counted.
    selection.camera = Vector3f(10.0f, 0.0f, 20.0f);
    selection.crossFadeEndSqr = 25.0f * 25.0f;
    selection.billboardDistanceSqr = 60.0f * 60.0f;
    SelectTrees(m_Terrain, *root, selection);
    ASSERT_EQ(2u, selection.meshTrees.size());
    EXPECT_FLOAT_EQ(0.0f, selection.meshTrees[0].sortDistance);
    EXPECT_FLOAT_EQ(400.0f, selection.meshTrees[1].sortDistance);
    ASSERT_EQ(1u, selection.billboards.size());
    EXPECT_FLOAT_EQ(2500.0f, selection.billboards[0].sortDistance);
    EXPECT_TRUE(selection.farBins.empty());

    // A bin wholly past the billboard distance is skipped.
    TreeSelection far;
    far.camera = Vector3f(-5000.0f, 0.0f, 0.0f);
    far.crossFadeEndSqr = 1.0f;
    far.billboardDistanceSqr = 100.0f;
    SelectTrees(m_Terrain, *root, far);
    EXPECT_TRUE(far.farBins.empty() && far.meshTrees.empty() && far.billboards.empty());
}

TEST_F(TreeBinsTest, TheWalkVisitsTheChildAwayFromTheCameraFirst)
{
    std::vector<TreeInstance> trees;
    for (int i = 0; i < 1000; ++i)
        trees.push_back(TreeAt(float(i) / 1000.0f, 0.5f));
    std::unique_ptr<TreeBin> root = BuildTreeBins(trees, m_Terrain);
    ASSERT_FALSE(root->IsLeaf());
    // The trees span x 10 to 110, so the two cameras are on opposite sides and a fixed child order
    // would fail for one of them. The wide cross fade limit makes every tree a mesh tree, whose
    // list then shows the walk order.
    for (float cameraX : { -200.0f, 300.0f })
    {
        TreeSelection selection;
        selection.camera = Vector3f(cameraX, 0.0f, 70.0f);
        selection.crossFadeEndSqr = 1e8f;
        selection.billboardDistanceSqr = 1e9f;
        SelectTrees(m_Terrain, *root, selection);
        ASSERT_EQ(1000u, selection.meshTrees.size());
        EXPECT_GT(selection.meshTrees.front().sortDistance, selection.meshTrees.back().sortDistance) << cameraX;
    }
}

TEST_F(TreeBinsTest, BillboardQuadsCarryTheirCornersAndWiderTreesStaySquare)
{
    TreeInstance narrow = TreeAt(0.5f, 0.5f);
    narrow.widthScale = 2.0f;
    narrow.heightScale = 1.5f;
    narrow.color = ColorRGBA32(255, 128, 0, 255);
    narrow.lightmapColor = ColorRGBA32(128, 255, 255, 255);
    // Width 8 against height 4 leaves 4 to fill, 2 above and 2 below. With 3 units visible the top
    // is 3 + 2 = 5, and the bottom is 1 + 2 = 3 below the ground.
    TreeInstance wide = TreeAt(0.1f, 0.2f, 1);
    const TreeInstance trees[2] = { narrow, wide };
    Mesh* mesh = NewEmptyMesh();
    FillBillboardMesh(m_Terrain, *mesh, trees, 2, true);
    ASSERT_EQ(8u, mesh->GetVertexCount());
    EXPECT_EQ(0u, mesh->GetAvailableChannels() & kVertexChannelMaskNormal);
    std::vector<Vector3f> positions;
    std::vector<Vector2f> uvs, corners;
    std::vector<ColorRGBA32> colors;
    mesh->GetVertices(positions);
    mesh->GetUVs(0, uvs);
    mesh->GetUVs(1, corners);
    mesh->GetColors32(colors);
    // The quad's vertices carry the tree's foot point; the offsets to the corners are in the
    // second texture coordinates.
    EXPECT_EQ(Vector3f(60.0f, 5.0f, 70.0f), positions[2]);
    // Tree colour and lightmap colour are multiplied per channel, with 255 as one: red is 255 x
    // 128 / 255 = 128.
    EXPECT_EQ(ColorRGBA32(128, 128, 0, 255), colors[0]);
    // w 7.6, top 1.5 x 4, bottom 0, half 2 x 4 / 2.
    EXPECT_FLOAT_EQ(0.1f, uvs[0].x);
    EXPECT_FLOAT_EQ(-4.0f, uvs[0].y);
    // The left edge of the imposter area, 0.1, plus its width of 0.3.
    EXPECT_FLOAT_EQ(0.4f, uvs[3].x);
    EXPECT_FLOAT_EQ(4.0f, uvs[3].y);
    EXPECT_FLOAT_EQ(-3.8f, corners[0].x);
    EXPECT_FLOAT_EQ(0.0f, corners[0].y);
    EXPECT_FLOAT_EQ(3.8f, corners[3].x);
    EXPECT_FLOAT_EQ(6.0f, corners[3].y);
    // The wide tree: pad 2, top 5, bottom 3, so its quad spans 8 by 8.
    EXPECT_FLOAT_EQ(-3.0f, corners[4].y);
    EXPECT_FLOAT_EQ(5.0f, corners[7].y);
    EXPECT_FLOAT_EQ(8.0f, corners[5].x - corners[4].x);
    EXPECT_FLOAT_EQ(4.0f, uvs[7].y);
    std::vector<UInt32> triangles;
    mesh->GetTriangles(triangles);
    // Two triangles per quad share the edge between its second and third vertex; the second quad
    // repeats the pattern 4 higher.
    EXPECT_EQ((std::vector<UInt32>{ 0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7 }), triangles);
    // Bounds: the narrow tree's box reaches 7.6 / 2 around x 60 and up to 5 + 1.5 x 6.
    EXPECT_FLOAT_EQ(60.0f + 3.8f, mesh->GetBounds().GetMax().x);
    // The prototype's box is 4 high and scaled by 1.5, so it ends at 5 + 6 = 11.
    EXPECT_FLOAT_EQ(5.0f + 1.5f * 4.0f, mesh->GetBounds().GetMax().y);
}
