/*
 * Writes a file of two tiny objects and checks single bytes of its layout. Version 9 has the
 * metadata between header and data; version 8 has it at the end. Object records are found with
 * SerializedFileObjectRecordOffset, given the same contents that were written.
 */
#include <gtest/gtest.h>

#include "Tools/DataTool/SerializedFileWriter.h"

namespace
{
UInt32 BigEndianWord(const std::vector<UInt8>& bytes, size_t offset)
{
    return ((UInt32)bytes[offset] << 24) | ((UInt32)bytes[offset + 1] << 16) | ((UInt32)bytes[offset + 2] << 8) | bytes[offset + 3];
}

SerializedFileContents TwoObjects()
{
    SerializedFileContents contents;
    SerializedFileObject first;
    first.pathID = 1;
    first.classID = 1;
    first.data = { 1, 2, 3, 4, 5 };
    // Copies the first object, so the class ID stays 1 and only path ID and data differ.
    SerializedFileObject second = first;
    second.pathID = 2;
    second.data = { 6 };
    contents.objects = { first, second };
    return contents;
}

TEST(SerializedFileWriter, Version9PutsTheMetadataFirstAndAlignsTheObjects)
{
    SerializedFileContents contents = TwoObjects();
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    UInt32 metadataSize = BigEndianWord(bytes, 0);
    UInt32 dataOffset = BigEndianWord(bytes, 12);
    EXPECT_EQ(bytes.size(), BigEndianWord(bytes, 4));
    EXPECT_EQ(9u, BigEndianWord(bytes, 8));
    EXPECT_EQ(0u, dataOffset % 4);
    // The header takes 20 bytes, and the metadata must end before the data starts.
    EXPECT_LE(20 + metadataSize, dataOffset);
    // Objects at data offset + 0 and + 8 (5 bytes, then 3 of padding).
    EXPECT_EQ(1, bytes[dataOffset]);
    EXPECT_EQ(6, bytes[dataOffset + 8]);
    // 5 + 3 + 1 = 9: the last object gets no padding.
    EXPECT_EQ(dataOffset + 9, bytes.size());
    size_t record = SerializedFileObjectRecordOffset(contents, 1);
    // Little-endian record: path ID 2, start 8 counted from the data offset, size 1.
    EXPECT_EQ(2, bytes[record]);
    EXPECT_EQ(8, bytes[record + 4]);
    EXPECT_EQ(1, bytes[record + 8]);
}

TEST(SerializedFileWriter, OlderVersionsPutTheMetadataLast)
{
    SerializedFileContents contents = TwoObjects();
    contents.version = 8;
    contents.bigEndian = true;
    std::vector<UInt8> bytes = WriteSerializedFile(contents);
    UInt32 metadataSize = BigEndianWord(bytes, 0);
    // With a data offset of 0, starts count from the beginning of the file, so the first object is
    // at 20, right after the header.
    EXPECT_EQ(0u, BigEndianWord(bytes, 12));
    EXPECT_EQ(1, bytes[20]);
    // The metadata starts with its byte order, then the engine version.
    size_t metadata = bytes.size() - metadataSize;
    EXPECT_EQ(1, bytes[metadata]);
    EXPECT_EQ('3', bytes[metadata + 1]);
    size_t record = SerializedFileObjectRecordOffset(contents, 0);
    // Big-endian path ID 1 and start 20.
    EXPECT_EQ(1, bytes[record + 3]);
    EXPECT_EQ(20, bytes[record + 7]);
}
} // namespace
