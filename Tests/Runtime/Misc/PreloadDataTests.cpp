/*
 * Builds the type tree of a newly made PreloadData, prints it as text and compares the end of that
 * text, so a change in the serialized layout of the asset list shows up as a text difference.
 */
#include <gtest/gtest.h>

#include "Runtime/Misc/Private/PreloadData.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Misc/PreloadTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
TEST(PreloadDataTest, ItsAssetsFollowTheNameAsAGenericArrayOfReferences)
{
    InitializePreloadTestClasses();
    ScopedObject<PreloadData> data;
    EXPECT_TRUE(data->IsGarbageCollectionLeaf());
    EXPECT_TRUE(data->m_Assets.empty());
    EXPECT_EQ(ClassID(NamedObject), Object::GetSuperClassID(ClassID(PreloadData)));
    EXPECT_EQ("PreloadData", Object::ClassIDToString(ClassID(PreloadData)));

    TypeTree tree;
    TypeTreeTransfer transfer(tree, kReadWriteFromSerializedFile, nullptr, 0);
    data->TransferTypeTree(transfer);
    std::string described = DescribeTree(tree);
    // Cutting at the vector's line keeps the nodes before it out of the comparison, though index=5
    // still depends on how many there are. If the vector were missing, find would return npos and
    // substr would throw std::out_of_range.
    std::string assets = described.substr(described.find("vector m_Assets"));
    EXPECT_EQ("vector m_Assets size=-1 index=5 array=0 version=1 flags=0x0\n"
              "    Array Array size=-1 index=6 array=1 version=1 flags=0x0\n"
              "      SInt32 size size=4 index=7 array=0 version=1 flags=0x0\n"
              "      PPtr<Object> data size=8 index=8 array=0 version=1 flags=0x0\n"
              "        SInt32 m_FileID size=4 index=9 array=0 version=1 flags=0x1\n"
              "        SInt32 m_PathID size=4 index=10 array=0 version=1 flags=0x1\n",
              assets);
    EXPECT_EQ(0u, described.find("PreloadData Base"));
}
} // namespace
