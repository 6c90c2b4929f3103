/*
 * Checks the type trees that TypeTreeTransfer produces for strings, vectors, maps, references, raw
 * bytes and whole objects. Most tests build a tree with FieldTree and compare the text from
 * DescribeTree, which shows type, name, size, index, array mark, version and flags for each node.
 * Two drive the transfer by hand between BeginTransfer and EndTransfer, and the object tests go
 * through BuildTypeTree. Throughout, size -1 stands for a variable length, and indices number the
 * nodes depth first.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"

namespace
{
// The string brings an alignment point and the int after it does not, so the two fields show which
// flags pass down to children and which stay where they were set.
struct Flagged
{
    DECLARE_SERIALIZE_NO_PPTR(Flagged)
    std::string text;
    int after = 0;
};

template<class TransferFunction>
void Flagged::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(text, "text");
    transfer.Transfer(after, "after", kSimpleEditorMask);
}

struct AlignWithoutChildren
{
    DECLARE_SERIALIZE_NO_PPTR(AlignWithoutChildren)
};

template<class TransferFunction>
void AlignWithoutChildren::Transfer(TransferFunction& transfer)
{
    // Align marks the child transferred last, and here there is none, so neither this node nor
    // another may gain a flag.
    transfer.Align();
}

TEST(TypeTreeTransfer, AStringIsAnArrayOfCharFollowedByAnAlignmentPoint)
{
    std::string text;
    // The array node carries 0x4000, the alignment point after its data, and the string above it
    // carries 0x8000 to say that something below is aligned. The 0x1 on the array passes down to
    // size and data, but 0x4000 does not. The length varies, so string and array have size -1.
    EXPECT_EQ("string value size=-1 index=0 array=0 version=1 flags=0x8000\n"
              "  Array Array size=-1 index=1 array=1 version=1 flags=0x4001\n"
              "    SInt32 size size=4 index=2 array=0 version=1 flags=0x1\n"
              "    char data size=1 index=3 array=0 version=1 flags=0x1\n",
              DescribeTree(FieldTree(text)));
}

TEST(TypeTreeTransfer, AByteVectorIsAnArrayOfUInt8FollowedByAnAlignmentPoint)
{
    std::vector<UInt8> bytes;
    const char* expected = "vector value size=-1 index=0 array=0 version=1 flags=0x8000\n"
                           "  Array Array size=-1 index=1 array=1 version=1 flags=0x4000\n"
                           "    SInt32 size size=4 index=2 array=0 version=1 flags=0x0\n"
                           "    UInt8 data size=1 index=3 array=0 version=1 flags=0x0\n";
    EXPECT_EQ(expected, DescribeTree(FieldTree(bytes)));
    // The engine's own array type must give the same description as std::vector, so data written
    // from one can be read into the other.
    dynamic_array<UInt8> growable(kMemSerialization);
    EXPECT_EQ(expected, DescribeTree(FieldTree(growable)));

    // Arrays of wider elements have no alignment point.
    std::vector<float> floats;
    EXPECT_EQ("vector value size=-1 index=0 array=0 version=1 flags=0x0\n"
              "  Array Array size=-1 index=1 array=1 version=1 flags=0x0\n"
              "    SInt32 size size=4 index=2 array=0 version=1 flags=0x0\n"
              "    float data size=4 index=3 array=0 version=1 flags=0x0\n",
              DescribeTree(FieldTree(floats)));
}

TEST(TypeTreeTransfer, ChildrenInheritTheirFathersFlagsButNotTheAlignmentMark)
{
    Flagged flagged;
    // Traced flags: the root is given 0x10 and gains 0x8000 from the aligned array below it,
    // giving 0x8010. The array has 0x10, 0x1 and its own 0x4000, giving 0x4011, while its children
    // inherit just 0x11. The last field adds its own 0x800 to the inherited 0x10, giving 0x810.
    EXPECT_EQ("Flagged value size=-1 index=0 array=0 version=1 flags=0x8010\n"
              "  string text size=-1 index=1 array=0 version=1 flags=0x8010\n"
              "    Array Array size=-1 index=2 array=1 version=1 flags=0x4011\n"
              "      SInt32 size size=4 index=3 array=0 version=1 flags=0x11\n"
              "      char data size=1 index=4 array=0 version=1 flags=0x11\n"
              "  int after size=4 index=5 array=0 version=1 flags=0x810\n",
              DescribeTree(FieldTree(flagged, "value", kNotEditableMask)));
}

TEST(TypeTreeTransfer, AlignWithoutChildrenMarksNothing)
{
    AlignWithoutChildren empty;
    // Size 0 shows that a node's size is the sum of its children and not sizeof, which is at least
    // 1 even for an empty struct.
    EXPECT_EQ("AlignWithoutChildren value size=0 index=0 array=0 version=1 flags=0x0\n", DescribeTree(FieldTree(empty)));
}

TEST(TypeTreeTransfer, DebugPropertiesGetNoIndexWhenAsked)
{
    int value = 0;
    TypeTree tree;
    // The transfer is built directly here so that the option can be passed and a debug field can
    // be placed next to an ordinary one.
    TypeTreeTransfer transfer(tree, kIgnoreDebugPropertiesForIndex, nullptr, 0);
    struct Two { int a; int b; } two = { 0, 0 };
    transfer.BeginTransfer("root", "Two", reinterpret_cast<char*>(&two), 0);
    transfer.Transfer(value, "debug", kDebugPropertyMask);
    transfer.Transfer(value, "normal");
    transfer.EndTransfer();
    // The debug field gets -1 and uses up no number, so the field after it has index 1, not 2. The
    // root's 8 bytes are the two ints, 4 + 4, so the debug field still counts towards the size.
    EXPECT_EQ("Two root size=8 index=0 array=0 version=1 flags=0x0\n"
              "  int debug size=4 index=-1 array=0 version=1 flags=0x1000\n"
              "  int normal size=4 index=1 array=0 version=1 flags=0x0\n",
              DescribeTree(tree));
    // Without the option the debug property is numbered like any other.
    EXPECT_EQ(0, FieldTree(value, "debug", kDebugPropertyMask, 0).m_Index);
}

TEST(TypeTreeTransfer, ReferencesAreFileIDAndPathIDUnderTheirClassesType)
{
    InitializeSerializeTestClasses();
    PPtr<Everything> reference;
    // A reference is described as two 4-byte IDs, giving size 8 whatever the pointer takes up in
    // memory. The type name carries the class referred to.
    EXPECT_EQ("PPtr<Everything> value size=8 index=0 array=0 version=1 flags=0x0\n"
              "  SInt32 m_FileID size=4 index=1 array=0 version=1 flags=0x1\n"
              "  SInt32 m_PathID size=4 index=2 array=0 version=1 flags=0x1\n",
              DescribeTree(FieldTree(reference)));
    CachedPPtr<Object> cached;
    // A cached reference is described as a plain PPtr. The strong mark 0x40 passes down and joins
    // the children's own 0x1, giving 0x41.
    EXPECT_EQ("PPtr<Object> value size=8 index=0 array=0 version=1 flags=0x40\n"
              "  SInt32 m_FileID size=4 index=1 array=0 version=1 flags=0x41\n"
              "  SInt32 m_PathID size=4 index=2 array=0 version=1 flags=0x41\n",
              DescribeTree(FieldTree(cached, "value", kStrongPPtrMask)));
}

TEST(TypeTreeTransfer, MapsAreArraysOfPairs)
{
    std::map<int, float> map;
    // The element is a pair of size 4 + 4 = 8. Numbering goes into the pair before moving on, so
    // pair, first and second get 3, 4 and 5.
    EXPECT_EQ("map value size=-1 index=0 array=0 version=1 flags=0x0\n"
              "  Array Array size=-1 index=1 array=1 version=1 flags=0x0\n"
              "    SInt32 size size=4 index=2 array=0 version=1 flags=0x0\n"
              "    pair data size=8 index=3 array=0 version=1 flags=0x0\n"
              "      int first size=4 index=4 array=0 version=1 flags=0x0\n"
              "      float second size=4 index=5 array=0 version=1 flags=0x0\n",
              DescribeTree(FieldTree(map)));
}

TEST(TypeTreeTransfer, TypelessDataIsAClosedArrayOfBytesWithAnAlignmentPoint)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    char data[8];
    SInt32 size = 0;
    transfer.BeginTransfer("image", "Image", data, 0);
    // The size has to come before the bytes: it opens the array and leaves the transfer pending
    // until TransferTypelessBytes closes it. Although size is 0 here, the element node is still
    // described, since the tree records the layout and not the contents.
    transfer.TransferTypelessSize(size, "image data");
    EXPECT_TRUE(transfer.IsTypelessDataPending());
    transfer.TransferTypelessBytes(size, data);
    EXPECT_FALSE(transfer.IsTypelessDataPending());
    transfer.EndTransfer();
    EXPECT_EQ("Image image size=-1 index=0 array=0 version=1 flags=0x8000\n"
              "  TypelessData image data size=-1 index=1 array=1 version=1 flags=0x4000\n"
              "    SInt32 size size=4 index=2 array=0 version=1 flags=0x0\n"
              "    UInt8 data size=1 index=3 array=0 version=1 flags=0x0\n",
              DescribeTree(tree));
}

TEST(TypeTreeTransfer, ObjectsDescribeTheirFieldsUnderBaseWithOffsetsInsideTheObject)
{
    InitializeSerializeTestClasses();
    ScopedObject<Everything> object(static_cast<Everything*>(Object::CreateObjectByClassID(Everything::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
    TypeTree tree;
    BuildTypeTree(*object, tree);
    EXPECT_EQ("Base", tree.m_Name);
    EXPECT_EQ("Everything", tree.m_Type);
    EXPECT_EQ(3, tree.m_Version);
    EXPECT_EQ(0, tree.m_ByteOffset);
    EXPECT_EQ(-1, tree.m_ByteSize);
    EXPECT_EQ(0x8000u, tree.m_MetaFlag);
    // Offsets are measured from the start of the object, so the addresses of the real fields give
    // the expected values without fixed numbers that would depend on the compiler's layout.
    char* base = reinterpret_cast<char*>(object.get());

    // A null field stands for an expected offset of -1. Flags are given in full, with inherited
    // ones included: the ref inside m_Inners has 0x50, made of 0x10 from the vector and 0x40 for a
    // strong reference. Nested paths such as m_Color.a check that a child's offset counts from the
    // object and not from its father.
    struct { const char* path; const char* type; int size; void* field; UInt32 flags; } fields[] = {
        { "m_Bool", "bool", 1, &object->m_Bool, 0 },
        { "m_Short", "SInt16", 2, &object->m_Short, 0x4000 },
        { "m_UShort", "UInt16", 2, &object->m_UShort, 0 },
        { "m_Int", "int", 4, &object->m_Int, 0 },
        { "m_UInt", "unsigned int", 4, &object->m_UInt, 0 },
        { "m_Double", "double", 8, &object->m_Double, 0 },
        { "m_String", "string", -1, &object->m_String, 0x8000 },
        { "m_Points", "vector", -1, &object->m_Points, 0 },
        { "m_Ref", "PPtr<Object>", 8, &object->m_Ref, 0x40 },
        { "m_Vector3", "Vector3f", 12, &object->m_Vector3, 0x200000 },
        { "m_Vector3.y", "float", 4, &object->m_Vector3.y, 0 },
        { "m_Color", "ColorRGBA", 16, &object->m_Color, 0x200000 },
        { "m_Color.a", "float", 4, &object->m_Color.a, 1 },
        { "m_Color32", "ColorRGBA", 4, &object->m_Color32, 0 },
        { "m_Rect", "Rectf", 16, &object->m_Rect, 0 },
        { "m_Rotation", "Quaternionf", 16, &object->m_Rotation, 0x200000 },
        { "m_Matrix", "Matrix4x4f", 64, &object->m_Matrix, 0 },
        { "m_Matrix.e01", "float", 4, &object->m_Matrix.Get(0, 1), 0 },
        { "m_Bounds", "AABB", 24, &object->m_Bounds, 0 },
        { "m_Bounds.m_Extent", "Vector3f", 12, &object->m_Bounds.m_Extent, 0x200000 },
        { "m_Mask", "BitField", 4, &object->m_Mask, 0 },
        { "m_Mask.m_Bits", "UInt32", 4, &object->m_Mask.m_Bits, 0x400001 },
        { "m_Inners", "vector", -1, &object->m_Inners, 0x10 },
        { "m_Inners.Array.data.ref", "PPtr<Object>", 8, nullptr, 0x50 },
        { "m_Typeless", "TypelessData", -1, nullptr, 0x4000 },
    };
    for (const auto& f : fields)
    {
        const TypeTree* node = tree.FindDescendant(f.path);
        // Stops at a missing node, since the checks below read through the pointer.
        ASSERT_NE(nullptr, node) << f.path;
        EXPECT_EQ(f.type, node->m_Type) << f.path;
        EXPECT_EQ(f.size, node->m_ByteSize) << f.path;
        EXPECT_EQ(f.flags, node->m_MetaFlag) << f.path;
        EXPECT_EQ(f.field ? (int)(static_cast<char*>(f.field) - base) : -1, node->m_ByteOffset) << f.path;
    }
    EXPECT_EQ(2, tree.FindDescendant("m_Rect")->m_Version);
    // Both colour fields have the type name ColorRGBA; the version, 2 here, and the single rgba
    // child tell the packed 4-byte form from the one with four floats.
    EXPECT_EQ(2, tree.FindDescendant("m_Color32")->m_Version);
    EXPECT_EQ(2, tree.FindDescendant("m_Mask")->m_Version);
    EXPECT_EQ(1, tree.FindDescendant("m_Color32.rgba")->m_MetaFlag);
    EXPECT_EQ("UInt32", tree.FindDescendant("m_Color32.rgba")->m_Type);
    const TypeTree* matrix = tree.FindDescendant("m_Matrix");
    std::string names;
    for (const TypeTree& e : *matrix)
        names += e.m_Name + " ";
    // The first digit is the row and the second the column, as the offset check of e01 against
    // Get(0, 1) shows, and the names run row by row.
    EXPECT_EQ("e00 e01 e02 e03 e10 e11 e12 e13 e20 e21 e22 e23 e30 e31 e32 e33 ", names);
    // Elements of containers lie outside the object.
    EXPECT_EQ(-1, tree.FindDescendant("m_Points.Array.data")->m_ByteOffset);
    EXPECT_EQ(-1, tree.FindDescendant("m_Points.Array")->m_ByteOffset);

    // Indices follow the visit order.
    int expectedIndex = 0;
    // Children are pushed in reverse, so the first child is popped first and its whole subtree is
    // visited before its next sibling. That is the depth-first order in which indices are given.
    std::vector<const TypeTree*> stack = { &tree };
    while (!stack.empty())
    {
        const TypeTree* node = stack.back();
        stack.pop_back();
        EXPECT_EQ(expectedIndex++, node->m_Index) << node->m_Name;
        for (auto i = node->m_Children.rbegin(); i != node->m_Children.rend(); ++i)
            stack.push_back(&*i);
    }

    // Building again starts from a fresh tree.
    BuildTypeTree(*object, tree);
    // After the walk expectedIndex equals the number of nodes, so the last one has that number
    // minus 1. Had the second build added to the old tree or gone on counting, this index would be
    // larger.
    EXPECT_EQ(expectedIndex - 1, tree.m_Children.back().m_Children.back().m_Index);
}

TEST(TypeTreeTransfer, ClassesWithoutFieldsDescribeNothing)
{
    InitializeSerializeTestClasses();
    EditorExtension plain(kMemBaseObject, CreateAndRegister);
    TypeTree tree;
    BuildTypeTree(plain, tree);
    // Not even the root is filled in: its name stays empty where an object with fields gets
    // "Base".
    EXPECT_EQ(0u, tree.GetChildCount());
    EXPECT_EQ("", tree.m_Name);
}
} // namespace
