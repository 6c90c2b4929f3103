/*
 * Checks the growable byte stream that carries cooked mesh data, first by itself and then with the
 * kit's cooking and mesh building. Reads and stores keep separate positions, so data can be read
 * from the start while the stream is still being filled. A stream can begin on the caller's bytes
 * and moves to a buffer of its own when it has to grow.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitCooking.h"
#include "Platform/PhysicsKit/PhysicsKitMesh.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Dynamics/Private/MemoryStream.h"
#include "Tests/Runtime/Dynamics/PhysicsTestSupport.h"

TEST(MemoryStreamTest, StoresGrowByAPageOrTwiceTheStore)
{
    MemoryStream stream(NULL, 0);
    EXPECT_EQ(stream.GetCapacity(), 0u);
    std::vector<UInt8> bytes(5000, 7);
    // A store smaller than 4096 bytes that needs room adds 4096; the 5000 bytes below add twice
    // their size, giving 4096 + 10000 = 14096.
    ASSERT_TRUE(stream.StoreBuffer(bytes.data(), 10));
    EXPECT_EQ(stream.GetCapacity(), 4096u);
    ASSERT_TRUE(stream.StoreBuffer(bytes.data(), 5000));
    EXPECT_EQ(stream.GetCapacity(), 14096u);
    EXPECT_EQ(stream.GetWritePosition(), 5010u);
    EXPECT_TRUE(stream.OwnsBuffer());
}

TEST(MemoryStreamTest, AnExactFillStillGrows)
{
    MemoryStream stream(NULL, 0);
    std::vector<UInt8> bytes(4096, 1);
    stream.StoreBuffer(bytes.data(), 10);
    // 10 + 4086 is exactly the capacity of 4096, and that already counts as full, so another 4096
    // is added.
    ASSERT_TRUE(stream.StoreBuffer(bytes.data(), 4086));
    EXPECT_EQ(stream.GetCapacity(), 8192u);
}

TEST(MemoryStreamTest, ValuesReadBackInOrder)
{
    MemoryStream stream(NULL, 16);
    // The values take 1 + 2 + 4 + 4 + 8 = 19 bytes, more than the 16 given to the constructor, so
    // earlier ones must survive the growth.
    stream.StoreByte(0xAB).StoreWord(0x1234).StoreDword(0xDEADBEEF).StoreFloat(1.5f).StoreDouble(-2.25);
    EXPECT_EQ(stream.ReadByte(), 0xAB);
    EXPECT_EQ(stream.ReadWord(), 0x1234);
    EXPECT_EQ(stream.ReadDword(), 0xDEADBEEFu);
    EXPECT_EQ(stream.ReadFloat(), 1.5f);
    EXPECT_EQ(stream.ReadDouble(), -2.25);
}

TEST(MemoryStreamTest, ReadsPastTheCapacityCopyNothing)
{
    UInt8 data[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    MemoryStream stream(data, sizeof(data));
    EXPECT_FALSE(stream.OwnsBuffer());
    UInt8 skip[6];
    ASSERT_TRUE(stream.ReadBuffer(skip, 6));
    // Two bytes are left, too few for four, so the read gives 0 and leaves the position at 6.
    EXPECT_EQ(stream.ReadDword(), 0u);
    EXPECT_EQ(stream.GetReadPosition(), 6u);
    UInt8 out[4] = { 9, 9, 9, 9 };
    // A huge count must not wrap the bound.
    EXPECT_FALSE(stream.ReadBuffer(out, 0xFFFFFFFEu));
    EXPECT_EQ(out[0], 9);
    // The refused reads consumed nothing, so the last bytes, 7 and 8, are still there and are read
    // low byte first.
    EXPECT_EQ(stream.ReadWord(), 0x0807);
    // Stores write into the caller's bytes until they are full, then into a buffer of the stream's own.
    stream.StoreByte(42);
    EXPECT_FALSE(stream.OwnsBuffer());
    EXPECT_EQ(data[0], 42);
    UInt8 more[7] = { 0, 0, 0, 0, 0, 0, 77 };
    // One byte plus seven fills all 8, which triggers growth. The earlier 42 is copied over, and
    // the new bytes go to the stream's own buffer, so data[7] keeps its 8.
    ASSERT_TRUE(stream.StoreBuffer(more, 7));
    EXPECT_TRUE(stream.OwnsBuffer());
    EXPECT_EQ(stream.GetCapacity(), 8u + 4096u);
    EXPECT_EQ(stream.GetBuffer()[0], 42);
    EXPECT_EQ(stream.GetBuffer()[7], 77);
    EXPECT_EQ(data[7], 8);
}

TEST(MemoryStreamTest, AStoreThatWouldPassFourGigabytesIsRefused)
{
    std::vector<PhysicsLogLine>& log = RecordPhysicsLog();
    MemoryStream stream(NULL, 0);
    stream.StoreDword(5);
    UInt8 byte = 0;
    // In 32 bits 4 + 0xFFFFFFFE wraps to 2, which would seem to fit. The store must be refused
    // before the source is read, as it is one byte long.
    EXPECT_FALSE(stream.StoreBuffer(&byte, 0xFFFFFFFEu));
    StopPhysicsLog();
    EXPECT_EQ(stream.GetWritePosition(), 4u);
    EXPECT_EQ(stream.GetCapacity(), 4096u);
    EXPECT_EQ(stream.ReadDword(), 5u);
    ASSERT_EQ(log.size(), 1u);
}

// A kit mesh is cooked into a new stream and built from it; a copy cut short builds nothing.
TEST(MemoryStreamTest, KitMeshesAreCookedIntoTheStreamAndBuiltFromIt)
{
    const float points[] = { 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1 };
    const UInt16 triangles[] = { 0, 2, 1, 1, 2, 3 };
    PhysicsKitTriangleMeshDesc desc;
    desc.numVertices = 4;
    desc.numTriangles = 2;
    desc.pointStrideBytes = 12;
    desc.triangleStrideBytes = 6;
    desc.points = points;
    desc.triangles = triangles;
    desc.flags = kPhysicsKitMesh16BitIndices;
    MemoryStream cooked(NULL, 0);
    ASSERT_TRUE(PhysicsKitCookTriangleMesh(desc, cooked));
    // Cooking moves the write position only, so the same stream can be passed straight on to build
    // the mesh.
    EXPECT_EQ(cooked.GetReadPosition(), 0u);
    PhysicsKitMesh* mesh = PhysicsKitCreateTriangleMesh(cooked);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(PhysicsKitMeshVertexCount(mesh), 4);
    EXPECT_EQ(PhysicsKitMeshTriangleCount(mesh), 2);
    PhysicsKitReleaseMesh(mesh);

    // Copies up to the write position, since the capacity includes an unwritten tail that would
    // hide the cuts.
    std::vector<UInt8> bytes(cooked.GetBuffer(), cooked.GetBuffer() + cooked.GetWritePosition());
    for (UInt32 cut : { 2u, 6u, 30u })
    {
        MemoryStream shortCopy(bytes.data(), UInt32(bytes.size()) - cut);
        const char* reason = nullptr;
        EXPECT_EQ(PhysicsKitCreateTriangleMesh(shortCopy, &reason), nullptr) << cut;
        EXPECT_NE(reason, nullptr) << cut;
    }
}

TEST(MemoryStreamTest, TheKitsMemoryIsTakenUnderThePhysicsLabel)
{
    FreshPhysicsManager();
    // Counted after the manager is set up, so that its allocations are not included. Cooking and
    // building must then add at least two under the label.
    const size_t before = GetMemoryManager().GetAllocationCount(kMemPhysics);
    PhysicsKitConvexMeshDesc desc;
    const float points[] = { 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1 };
    desc.numVertices = 4;
    desc.pointStrideBytes = 12;
    desc.points = points;
    MemoryStream cooked(NULL, 0);
    ASSERT_TRUE(PhysicsKitCookConvexMesh(desc, cooked));
    PhysicsKitMesh* mesh = PhysicsKitCreateConvexMesh(cooked);
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(GetMemoryManager().GetAllocationCount(kMemPhysics), before + 1);
    PhysicsKitReleaseMesh(mesh);
}
