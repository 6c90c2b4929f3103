/*
 * Checks the name of an asset: its default, how it is replaced and how it is written to bytes and
 * described in a type tree. A small concrete class exposes the address of the name's characters
 * and of the name field, which lets the tests see reallocation and check the recorded byte offset.
 * The fixture has to register that class before a test creates an object of it.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// A concrete named asset.
class TestAsset : public NamedObject
{
    // The ID must be free among the test classes and fit the maximum of 221 that the shared
    // registry setup announces.
    REGISTER_DERIVED_CLASS_WITH_ID(TestAsset, NamedObject, 201)

public:
    TestAsset(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const char* NameData() const { return m_Name.data(); }
    const void* NameField() const { return &m_Name; }
};

IMPLEMENT_CLASS(TestAsset)

class NamedObjectFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry();
        // The registry is already initialised by another fixture when this runs later.
        if (Object::ClassIDToRTTI(201) == nullptr)
        {
            RegisterClass_TestAsset();
            Object::InitializeAllClasses();
        }
    }
};

TEST_F(NamedObjectFixture, ANewAssetHasTheEmptyNameUntilNamed)
{
    ScopedObject<TestAsset> asset;
    ASSERT_NE(nullptr, asset.get());
    EXPECT_STREQ("", asset->GetName());
    asset->SetName("Rock");
    EXPECT_STREQ("Rock", asset->GetName());
    // A null name is accepted and means the same as an empty one.
    asset->SetName(nullptr);
    EXPECT_STREQ("", asset->GetName());
    EXPECT_FALSE(asset->IsPrefab());
    EXPECT_TRUE(asset->DerivesFromClassID(ClassID(NamedObject)));
    EXPECT_TRUE(asset->DerivesFromClassID(ClassID(EditorExtension)));
}

TEST_F(NamedObjectFixture, SettingTheCurrentNameChangesNothing)
{
    ScopedObject<TestAsset> asset;
    // A short name could sit inside the string object, where its address would stay the same even
    // after a rewrite.
    asset->SetName("A name long enough to live outside the string object itself");
    const char* storage = asset->NameData();
    // A separate copy makes the texts equal at different addresses, so the setter has to compare
    // characters and not pointers.
    std::string copy = asset->GetName();
    asset->SetName(copy.c_str());
    EXPECT_EQ(storage, asset->NameData());
    asset->SetName("Other");
    EXPECT_STREQ("Other", asset->GetName());
}
TEST_F(NamedObjectFixture, TheNameIsSerializedAsAnAlignedString)
{
    ScopedObject<TestAsset> asset;
    asset->SetName("abcde");
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*asset, bytes);
    // Four length bytes with the low byte first, then five characters, make 9 bytes; three zeros
    // pad them to 12, a multiple of 4.
    EXPECT_EQ((std::vector<int>{ 5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 0, 0, 0 }), AsInts(bytes));

    ScopedObject<TestAsset> copy;
    DeserializeObjectFromBytes(*copy, bytes);
    EXPECT_STREQ("abcde", copy->GetName());

    TypeTree tree;
    BuildTypeTree(*asset, tree);
    EXPECT_EQ("TestAsset Base size=-1 index=0 array=0 version=1 flags=0x8000\n"
              "  string m_Name size=-1 index=1 array=0 version=1 flags=0x8001\n"
              "    Array Array size=-1 index=2 array=1 version=1 flags=0x4001\n"
              "      SInt32 size size=4 index=3 array=0 version=1 flags=0x1\n"
              "      char data size=1 index=4 array=0 version=1 flags=0x1\n",
              DescribeTree(tree));
    // The tree's offset must equal the field's real distance from the start of the object.
    EXPECT_EQ(static_cast<const char*>(asset->NameField()) - reinterpret_cast<const char*>(asset.get()),
              tree.FindDescendant("m_Name")->m_ByteOffset);
}
} // namespace
