/*
 * Checks how a property block packs floats, vectors and matrices into one flat float array, with a
 * record for each value that holds its name, shape and starting offset. A shared filler adds one
 * value of each shape, so the tests can compare offsets, sizes and buffer addresses with known
 * numbers. The last test clears and refills one block and then copies it, to tell reused storage
 * from separate storage.
 */
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"

#include <gtest/gtest.h>

namespace
{
void Fill(MaterialPropertyBlock& block)
{
    const float vector[4] = {1, 2, 3, 4};
    // Every element differs (10 to 25), so a misplaced offset shows up as a wrong value.
    float matrix[16];
    for (int i = 0; i < 16; ++i)
        matrix[i] = 10.0f + i;
    block.AddFloat(5, 0.5f);
    block.AddVector(6, vector);
    block.AddMatrix(7, matrix);
}

TEST(MaterialPropertyBlockTest, RecordsTakeConsecutiveOffsets)
{
    MaterialPropertyBlock block;
    Fill(block);
    const dynamic_array<MaterialPropertyBlock::Property>& props = block.GetProperties();
    ASSERT_EQ(3u, props.size());
    struct Want { int name, rows, cols, offset; };
    // Each offset is the sum of the float counts before it: 0, then 0 + 1 = 1, then 1 + 4 = 5.
    const Want want[] = {{5, 1, 1, 0}, {6, 1, 4, 1}, {7, 4, 4, 5}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(want[i].name, props[i].name) << i;
        EXPECT_EQ(want[i].rows, props[i].rows) << i;
        EXPECT_EQ(want[i].cols, props[i].cols) << i;
        EXPECT_EQ(1, props[i].arraySize) << i;
        EXPECT_EQ(want[i].offset, props[i].offset) << i;
    }
    ASSERT_EQ(21u, block.GetValues().size());
    EXPECT_EQ(0.5f, block.GetValues()[0]);
    EXPECT_EQ(4.0f, block.GetValue(props[1])[3]);
    EXPECT_EQ(10.0f, block.GetValue(props[2])[0]);
    // Last matrix element: offset 5 + 15 = 20 holds 10 + 15 = 25.
    EXPECT_EQ(25.0f, block.GetValues()[20]);
}

TEST(MaterialPropertyBlockTest, RepeatedNameKeepsBothRecordsAndColoursAsGiven)
{
    MaterialPropertyBlock block;
    const float color[4] = {0.5f, 0.25f, 2.0f, 1.0f};
    block.AddColor(9, color);
    block.AddFloat(9, 3.0f);
    ASSERT_EQ(2u, block.GetProperties().size());
    EXPECT_EQ(9, block.GetProperties()[0].name);
    EXPECT_EQ(9, block.GetProperties()[1].name);
    // The colour takes floats 0 to 3, so the second record of the same name starts at 4.
    EXPECT_EQ(4, block.GetProperties()[1].offset);
    // A component above 1 comes back unclamped.
    EXPECT_EQ(2.0f, block.GetValues()[2]);
}

TEST(MaterialPropertyBlockTest, ClearKeepsStorageForTheRefill)
{
    MaterialPropertyBlock block;
    Fill(block);
    const void* records = block.GetProperties().data();
    const void* values = block.GetValues().data();
    size_t recordCapacity = block.GetProperties().capacity();
    size_t valueCapacity = block.GetValues().capacity();
    EXPECT_EQ(4u, recordCapacity); // doubling from 1
    EXPECT_EQ(21u, valueCapacity); // exactly what is needed

    block.Clear();
    EXPECT_TRUE(block.GetProperties().empty());
    EXPECT_TRUE(block.GetValues().empty());
    block.AddFloat(1, 2.0f);
    // Offsets start again from 0 after a clear.
    EXPECT_EQ(0, block.GetProperties()[0].offset);
    block.Clear();
    Fill(block);
    EXPECT_EQ(records, block.GetProperties().data());
    EXPECT_EQ(values, block.GetValues().data());
    EXPECT_EQ(recordCapacity, block.GetProperties().capacity());
    EXPECT_EQ(valueCapacity, block.GetValues().capacity());

    MaterialPropertyBlock copy;
    copy = block;
    ASSERT_EQ(3u, copy.GetProperties().size());
    EXPECT_EQ(25.0f, copy.GetValues()[20]);
    EXPECT_NE(block.GetValues().data(), copy.GetValues().data());
}

} // namespace
