/*
 * Checks the TypeTree node itself: lookup by dotted path, copying and assignment, and the values
 * of a new node. Nested and Outer supply a small tree through FieldTree, while the empty-name case
 * builds its nodes by hand. Father pointers are compared by address, because a copied tree must
 * link to its own nodes.
 */
#include <string>

#include <gtest/gtest.h>

#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
struct Nested
{
    DECLARE_SERIALIZE_NO_PPTR(Nested)
    float x = 0;
    std::string name;
};

template<class TransferFunction>
void Nested::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(x, "x");
    transfer.Transfer(name, "name");
}

// Both structs have a field x of a different type, so a lookup that matched just the last name
// would return the wrong node.
struct Outer
{
    DECLARE_SERIALIZE_NO_PPTR(Outer)
    Nested m_LocalPosition;
    int x = 0;
};

template<class TransferFunction>
void Outer::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_LocalPosition, "m_LocalPosition");
    transfer.Transfer(x, "x");
}

TEST(TypeTree, FindDescendantFollowsDottedFieldNames)
{
    Outer outer;
    TypeTree tree = FieldTree(outer);
    struct { const char* path; const char* type; } cases[] = {
        { "m_LocalPosition", "Nested" },
        { "m_LocalPosition.x", "float" },
        { "x", "int" },
        { "m_LocalPosition.name.Array.data", "char" },
        { "m_LocalPosition.z", nullptr },
        { "m_LocalPosition..x", nullptr },
        { "m_LocalPositio", nullptr },
        { "m_LocalPosition.", nullptr },
        { "", nullptr },
    };
    // A null type means the path must find nothing: names have to match whole, and an empty
    // segment matches no named child.
    for (const auto& c : cases)
    {
        const TypeTree* node = tree.FindDescendant(c.path);
        if (c.type == nullptr)
            EXPECT_EQ(nullptr, node) << c.path;
        else
        {
            ASSERT_NE(nullptr, node) << c.path;
            EXPECT_EQ(c.type, node->m_Type) << c.path;
        }
    }
}

TEST(TypeTree, TwoDotsFindAChildWithAnEmptyName)
{
    TypeTree root;
    TypeTree& a = root.AddChild();
    a.m_Name = "a";
    TypeTree& unnamed = a.AddChild();
    TypeTree& b = unnamed.AddChild();
    b.m_Name = "b";
    // The path splits into "a", "" and "b", and the middle segment matches the child whose name
    // was left empty.
    EXPECT_EQ(&b, root.FindDescendant("a..b"));
    EXPECT_EQ(&a, b.m_Father->m_Father);
}

TEST(TypeTree, CopiesKeepTheShapeAndPointAtTheirOwnNodes)
{
    Outer outer;
    TypeTree tree = FieldTree(outer);
    tree.m_ByteOffset = 12;
    TypeTree copy(tree);
    EXPECT_EQ(DescribeTree(tree), DescribeTree(copy));
    // The offset 12 set on the source is not carried over; a copy goes back to -1, as in a new
    // node.
    EXPECT_EQ(-1, copy.m_ByteOffset);
    EXPECT_EQ(nullptr, copy.m_DirectPtr);
    const TypeTree* data = copy.FindDescendant("m_LocalPosition.name.Array.data");
    ASSERT_NE(nullptr, data);
    const TypeTree* up = data;
    // Climbing from a deep leaf must end at the copy; ending at the source would mean father
    // pointers were copied as they stood.
    while (up->m_Father != nullptr)
        up = up->m_Father;
    EXPECT_EQ(&copy, up);

    // Assigning a subtree of itself keeps it intact.
    TypeTree assigned = tree;
    // The source lies inside the destination, so its nodes must outlive the clearing of the old
    // children.
    assigned = *assigned.FindDescendant("m_LocalPosition");
    EXPECT_EQ("Nested", assigned.m_Type);
    EXPECT_EQ(&assigned, assigned.FindDescendant("name")->m_Father);
    EXPECT_EQ(&assigned, assigned.FindDescendant("name.Array")->m_Father->m_Father);
}

TEST(TypeTree, ANewNodeIsEmpty)
{
    TypeTree node;
    EXPECT_EQ(nullptr, node.m_Father);
    EXPECT_EQ(-1, node.m_ByteSize);
    EXPECT_EQ(-1, node.m_Index);
    EXPECT_EQ(0, node.m_IsArray);
    EXPECT_EQ(1, node.m_Version);
    EXPECT_EQ(0u, node.m_MetaFlag);
    EXPECT_EQ(-1, node.m_ByteOffset);
    EXPECT_EQ(0u, node.GetChildCount());
}
} // namespace
