/*
 * Checks the navigation layer table through the m_Layers object, which the fixture creates and
 * resets before each test. Names, costs and edit types are read back directly, bad indices are
 * judged by counting log messages, and the serialized form is inspected by building a type tree
 * and walking its records.
 */
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/NavMesh/NavMeshTestSupport.h"

namespace
{
class NavMeshLayersTest : public NavigationTest
{
};

// Looks at direct children only, so a nested field takes two calls: first the layer record, then
// its "name" or "cost". The pointer refers into the tree and is valid only as long as that lives.
const TypeTree* FindField(const TypeTree& tree, const std::string& name)
{
    for (const TypeTree& child : tree)
    {
        if (child.m_Name == name)
            return &child;
    }
    return nullptr;
}
} // namespace

TEST_F(NavMeshLayersTest, DefaultsAndLookupByName)
{
    EXPECT_EQ(m_Layers->GetLayer(0).name, "Default");
    EXPECT_EQ(m_Layers->GetLayer(1).name, "Not Walkable");
    EXPECT_EQ(m_Layers->GetLayer(2).name, "Jump");
    EXPECT_FLOAT_EQ(m_Layers->GetLayerCost(2), 2.0f);
    EXPECT_EQ(m_Layers->GetLayer(2).editType, 2);
    EXPECT_EQ(m_Layers->GetLayer(1).editType, 0);
    EXPECT_EQ(m_Layers->GetLayer(31).editType, 3);

    const struct
    {
        const char* name;
        int layer;
    } cases[] = { { "", 3 }, { "Default", 0 }, { "Jump", 2 }, { "default", -1 }, { "x", -1 } };
    // Matching is case sensitive: "Default" gives 0 while "default" gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(m_Layers->GetLayerFromName(c.name), c.layer) << c.name;

    // Reset keeps user names.
    m_Layers->SetLayerName(5, "Water");
    m_Layers->SetLayerCost(5, 7.0f);
    m_Layers->Reset();
    EXPECT_EQ(m_Layers->GetLayerFromName("Water"), 5);
    // The cost of 7 falls back to 1 although the name survives.
    EXPECT_FLOAT_EQ(m_Layers->GetLayerCost(5), 1.0f);
}

TEST_F(NavMeshLayersTest, IndicesAreCheckedUnsigned)
{
    m_Layers->SetLayerCost(32, 1.0f);
    EXPECT_EQ(CountLogged("Index out of bounds"), 1);
    // The cast gives 4294967295, far above the last index 31, so the getter logs once more and
    // returns 0.
    EXPECT_FLOAT_EQ(m_Layers->GetLayerCost((unsigned int)-1), 0.0f);
    EXPECT_EQ(CountLogged("Index out of bounds"), 2);
    m_Layers->SetLayerCost(31, 4.0f);
    EXPECT_FLOAT_EQ(m_Layers->GetLayerCost(31), 4.0f);
    EXPECT_EQ(CountLogged("Index out of bounds"), 2);
}

TEST_F(NavMeshLayersTest, SerializedFieldNamesAndMetaFlags)
{
    TypeTree tree;
    BuildTypeTree(*m_Layers, tree);
    ASSERT_NE(FindField(tree, "Built-in Layer 0"), nullptr);
    ASSERT_NE(FindField(tree, "Built-in Layer 2"), nullptr);
    ASSERT_NE(FindField(tree, "User Layer 0"), nullptr);
    ASSERT_NE(FindField(tree, "User Layer 28"), nullptr);
    // Three built-in layers and 29 user layers fill the 32 slots, so "User Layer 28" is index 31.
    EXPECT_EQ(FindField(tree, "User Layer 29"), nullptr);
    EXPECT_EQ(FindField(tree, "Built-in Layer 0")->m_Type, "NavMeshLayerData");

    // Layer 0 may change its cost only, layer 1 nothing, user layers both.
    const struct
    {
        const char* field;
        bool nameLocked, costLocked;
    } cases[] = { { "Built-in Layer 0", true, false }, { "Built-in Layer 1", true, true }, { "User Layer 0", false, false } };
    for (const auto& c : cases)
    {
        const TypeTree* record = FindField(tree, c.field);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ((FindField(*record, "name")->m_MetaFlag & 16) != 0, c.nameLocked) << c.field;
        EXPECT_EQ((FindField(*record, "cost")->m_MetaFlag & 16) != 0, c.costLocked) << c.field;
        // 17 is 16 + 1, and comparing with the full mask demands both bits.
        EXPECT_EQ(FindField(*record, "editType")->m_MetaFlag & 17u, 17u) << c.field;
    }
}
