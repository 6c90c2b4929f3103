/*
 * Compares the binary writer's output byte by byte with expected lists, which fixes the stored
 * layout independently of the reader. Most cases pass one value through WriteField and turn the
 * result into integers, so a mismatch prints as numbers. The typeless block test drives the
 * transfer by hand, because its size and data are separate calls between beginning and completing
 * the write.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// Shows explicit alignment: the flag takes offset 0, Align fills up to 4, and the number takes 4
// to 7. Without Align the result would be five bytes long.
struct BoolThenInt
{
    DECLARE_SERIALIZE_NO_PPTR(BoolThenInt)
    bool flag = true;
    // Four different bytes, so a wrong byte order can't go unnoticed.
    int value = 0x01020304;
};

template<class TransferFunction>
void BoolThenInt::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(flag, "flag");
    transfer.Align();
    transfer.Transfer(value, "value");
}

TEST(StreamWriteTransfer, StringsAreLengthBytesAndZeroFillToFour)
{
    // Lengths 0 and 4 need no fill, while 5 gets three zeros. The last text is built with an
    // explicit length, as a plain literal would stop at its inner zero byte; the writer must count
    // that byte too.
    struct { std::string text; std::vector<int> bytes; } cases[] = {
        { "", { 0, 0, 0, 0 } },
        { "abcd", { 4, 0, 0, 0, 'a', 'b', 'c', 'd' } },
        { "abcde", { 5, 0, 0, 0, 0x61, 0x62, 0x63, 0x64, 0x65, 0, 0, 0 } },
        { std::string("a\0b", 3), { 3, 0, 0, 0, 'a', 0, 'b', 0 } },
    };
    for (auto& c : cases)
        EXPECT_EQ(c.bytes, AsInts(WriteField(c.text))) << c.text;
}

TEST(StreamWriteTransfer, ByteVectorsAreAlignedAfterTheirData)
{
    std::vector<UInt8> bytes = { 1, 2, 3, 4, 5 };
    EXPECT_EQ((std::vector<int>{ 5, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0 }), AsInts(WriteField(bytes)));
    dynamic_array<UInt8> growable(kMemSerialization);
    growable.push_back(9);
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0, 9, 0, 0, 0 }), AsInts(WriteField(growable)));
    // Two-byte elements get no fill: the output ends after six bytes, unlike the byte vectors
    // above.
    std::vector<SInt16> shorts = { 1 };
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0, 1, 0 }), AsInts(WriteField(shorts)));
}

TEST(StreamWriteTransfer, PrimitivesAreLittleEndianOfTheirSize)
{
    bool b = true;
    EXPECT_EQ((std::vector<int>{ 1 }), AsInts(WriteField(b)));
    SInt16 s = -2;
    EXPECT_EQ((std::vector<int>{ 0xFE, 0xFF }), AsInts(WriteField(s)));
    unsigned int u = 0xA1B2C3D4u;
    EXPECT_EQ((std::vector<int>{ 0xD4, 0xC3, 0xB2, 0xA1 }), AsInts(WriteField(u)));
    // 1.0f has the bit pattern 0x3F800000, stored lowest byte first.
    float f = 1.0f;
    EXPECT_EQ((std::vector<int>{ 0, 0, 0x80, 0x3F }), AsInts(WriteField(f)));
    BoolThenInt padded;
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0, 4, 3, 2, 1 }), AsInts(WriteField(padded)));
}

TEST(StreamWriteTransfer, Color32IsItsFourBytesInMemoryOrder)
{
    ColorRGBA32 color(1, 2, 3, 4);
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), AsInts(WriteField(color)));
}

TEST(StreamWriteTransfer, MatrixIsWrittenRowByRow)
{
    Matrix4x4f matrix;
    for (int i = 0; i < 16; i++)
        matrix[i] = (float)i;
    dynamic_array<UInt8> bytes = WriteField(matrix);
    ASSERT_EQ(64u, bytes.size());
    // Memory holds the matrix column by column, so output position i comes from element (i % 4) *
    // 4 + i / 4. Position 1, for example, takes element 4.
    const float expected[16] = { 0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15 };
    for (int i = 0; i < 16; i++)
    {
        float value;
        // Copied out because the buffer holds plain bytes, not float objects.
        memcpy(&value, bytes.data() + 4 * i, 4);
        EXPECT_EQ(expected[i], value) << i;
    }
}

TEST(StreamWriteTransfer, VectorsOfPointsAreCountThenXYZ)
{
    std::vector<Vector3f> points = { Vector3f(1, 2, 3) };
    dynamic_array<UInt8> bytes = WriteField(points);
    ASSERT_EQ(16u, bytes.size());
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0 }), std::vector<int>(bytes.begin(), bytes.begin() + 4));
    float xyz[3];
    memcpy(xyz, bytes.data() + 4, 12);
    EXPECT_EQ(1.0f, xyz[0]);
    EXPECT_EQ(3.0f, xyz[2]);
}

TEST(StreamWriteTransfer, ReferencesAreInstanceIDAndZeroUnlessWrittenForAFile)
{
    InitializeTestClassRegistry();
    PPtr<Object> reference(-12);
    // The instance ID fills the first word and the second is zero.
    EXPECT_EQ((std::vector<int>{ 0xF4, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0 }), AsInts(WriteField(reference)));

    FakePersistentManager persistentManager;
    // Writing uses this map backwards: instance 4 is found under the pair (1, 7), and those two
    // numbers are stored.
    persistentManager.fileRefs[std::make_pair(1, 7)] = 4;
    PPtr<Object> fileReference(4);
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0, 7, 0, 0, 0 }), AsInts(WriteField(fileReference, kReadWriteFromSerializedFile)));
    // This ID has no entry in the map, so a null reference is written rather than the raw -12,
    // unlike the first case.
    PPtr<Object> notInAFile(-12);
    EXPECT_EQ((std::vector<int>{ 0, 0, 0, 0, 0, 0, 0, 0 }), AsInts(WriteField(notInAFile, kReadWriteFromSerializedFile)));

    // A count of 2 and then eight bytes per reference, 20 bytes in all.
    std::vector<PPtr<Object> > references = { PPtr<Object>(2), PPtr<Object>(6) };
    EXPECT_EQ((std::vector<int>{ 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0 }), AsInts(WriteField(references)));
}

TEST(StreamWriteTransfer, AnEmptyTypelessBlockIsStillAligned)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    MemoryCacheWriter cache(bytes);
    StreamWriteTransfer transfer;
    transfer.GetCachedWriter().BeginWriting(cache);
    UInt8 one = 1;
    transfer.Transfer(one, "one");
    // The byte and the four-byte size end at offset 5. Even with no data to write, the block is
    // filled up to 8.
    SInt32 size = 0;
    transfer.TransferTypelessSize(size, "block");
    transfer.TransferTypelessBytes(size, nullptr);
    // The buffer is compared only after writing has been completed.
    transfer.GetCachedWriter().CompleteWriting();
    EXPECT_EQ((std::vector<int>{ 1, 0, 0, 0, 0, 0, 0, 0 }), AsInts(bytes));
}

TEST(StreamWriteTransfer, MapsArePairsInKeyOrder)
{
    // Inserted with key 2 first, but std::map iterates in key order, so 1 is written first. Each
    // pair takes 12 bytes: key, string length, and one character with three zeros.
    std::map<int, std::string> map = { { 2, "b" }, { 1, "a" } };
    EXPECT_EQ((std::vector<int>{ 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'b', 0, 0, 0 }),
              AsInts(WriteField(map)));
}
} // namespace
