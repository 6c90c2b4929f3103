/*
 * Casts vertical rays at height field shapes and compares the hits with a surface computed here
 * from the same heights. FieldSamples packs heights and a material into bytes, FieldDesc points a
 * description at them, and ExpectedHeight interpolates over the two triangles of a cell. Other
 * tests write blocks into a live field, reload it at another size, and count live fields to see
 * that refusals leave none behind. Smart pointers hold fields and shapes; a shape is declared
 * after its field and so goes first.
 */
#include <gtest/gtest.h>

#include <math.h>
#include <memory>
#include <random>
#include <string.h>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitHeightField.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Tests/Platform/PhysicsKit/KitTestOutput.h"

namespace
{
struct HeightFieldSDKDeleter
{
    void operator()(PhysicsKitSDK* sdk) const { delete sdk; }
};

struct FieldDeleter
{
    void operator()(PhysicsKitHeightField* field) const { PhysicsKitHeightField::Release(field); }
};
typedef std::unique_ptr<PhysicsKitHeightField, FieldDeleter> KitField;

struct ShapeDeleter
{
    void operator()(PhysicsKitHeightFieldShape* shape) const { PhysicsKitHeightField::ReleaseShape(shape); }
};
typedef std::unique_ptr<PhysicsKitHeightFieldShape, ShapeDeleter> KitShape;

// Samples row-major by row (= x), 4 bytes each: height, then the material bytes.
std::vector<uint8_t> FieldSamples(int rows, int columns, const std::vector<int16_t>& heights, int material)
{
    // A sample's index is column + row * columns, the order ExpectedHeight reads in as well.
    std::vector<uint8_t> bytes((size_t)rows * columns * 4);
    for (size_t i = 0; i < heights.size(); i++)
    {
        memcpy(&bytes[i * 4], &heights[i], 2);
        // Both material bytes keep the low 7 bits, so materials run from 0 to 127; this one also
        // has its top bit set. Material 3 gives 0x83 and 0x03.
        bytes[i * 4 + 2] = (uint8_t)((material & 0x7F) | 0x80);
        bytes[i * 4 + 3] = (uint8_t)(material & 0x7F);
    }
    return bytes;
}

PhysicsKitHeightFieldDesc FieldDesc(int rows, int columns, const std::vector<uint8_t>& samples)
{
    PhysicsKitHeightFieldDesc desc;
    desc.rowCount = (uint32_t)rows;
    desc.columnCount = (uint32_t)columns;
    // Only the pointer is stored, so the sample vector must live until the Create or Reload call
    // that takes the description has returned.
    desc.samples = samples.data();
    return desc;
}

// The ray runs 2000 units straight down and the height comes from the hit fraction: 0.4975 gives
// 1000 - 995 = 5. On a miss y is left as it was.
bool RayDown(const PhysicsKitHeightFieldShape* shape, const float origin[3], float x, float z, float& y)
{
    const float from[3] = { x, 1000.0f, z };
    const float to[3] = { x, -1000.0f, z };
    float fraction = 0.0f, normal[3];
    if (!PhysicsKitHeightField::RaycastShape(shape, origin, from, to, fraction, normal))
        return false;
    y = from[1] + (to[1] - from[1]) * fraction;
    return true;
}

// The surface the terrain code expects: cells split along (x, z)-(x + 1, z + 1).
float ExpectedHeight(const std::vector<int16_t>& h, int columns, float sx, float sy, float sz, float wx, float wz)
{
    // wx and wz are measured from the shape's origin. They must stay below the last row and
    // column, since the sums read the samples at x + 1 and y + 1.
    float fx = wx / sx, fy = wz / sz;
    int x = (int)fx, y = (int)fy;
    float tx = fx - x, ty = fy - y;
    // A stored 32766 stands for the full height sy: with sy = 30, 16383 becomes 15.
    auto H = [&](int i, int j) { return h[(size_t)(j + i * columns)] * sy / 32766.0f; };
    // Picks the triangle on the point's side of the diagonal. On the diagonal itself both formulas
    // give the same height, so it does not matter which one takes it.
    if (tx > ty)
        return H(x, y) + tx * (H(x + 1, y) - H(x, y)) + ty * (H(x + 1, y + 1) - H(x + 1, y));
    return H(x, y) + tx * (H(x + 1, y + 1) - H(x, y + 1)) + ty * (H(x, y + 1) - H(x, y));
}
} // namespace

class PhysicsKitHeightFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_SDK.reset(PhysicsKitSDK::Create(&m_Output));
        ASSERT_NE(m_SDK, nullptr);
    }
    KitTestOutput m_Output;
    std::unique_ptr<PhysicsKitSDK, HeightFieldSDKDeleter> m_SDK;
};

TEST_F(PhysicsKitHeightFieldTest, ATwoByTwoCellSplitsAlongTheFirstDiagonal)
{
    // Only sample (1, 0) is raised: with the split (0, 0)-(1, 1) the raised triangle is x > z.
    std::vector<int16_t> heights = { 0, 0, 32766, 0 };
    std::vector<uint8_t> samples = FieldSamples(2, 2, heights, 0);
    KitField field(PhysicsKitHeightField::Create(*m_SDK, FieldDesc(2, 2, samples)));
    ASSERT_NE(field, nullptr);
    KitShape shape(field->CreateShape(1.0f, 10.0f, 1.0f));
    const float origin[3] = { 0.0f, 0.0f, 0.0f };
    float y = -1.0f;
    ASSERT_TRUE(RayDown(shape.get(), origin, 0.75f, 0.25f, y));
    // In this triangle the height is 0.75 * 10 + 0.25 * (0 - 10) = 5. The mirrored point below
    // lies in the other triangle, whose three corners are 0.
    EXPECT_NEAR(y, ExpectedHeight(heights, 2, 1, 10, 1, 0.75f, 0.25f), 1e-3f);
    EXPECT_NEAR(y, 5.0f, 1e-3f);
    ASSERT_TRUE(RayDown(shape.get(), origin, 0.25f, 0.75f, y));
    EXPECT_NEAR(y, 0.0f, 1e-3f);
}

TEST_F(PhysicsKitHeightFieldTest, RandomRaysHitTheInterpolatedSurfaceAndFollowBlockWrites)
{
    const int rows = 17, columns = 9;
    const float sx = 2.0f, sy = 30.0f, sz = 3.0f;
    // The fixed seed gives the same heights in each run.
    std::mt19937 random(7);
    std::vector<int16_t> heights((size_t)rows * columns);
    // The remainder runs from 0 to 32766, so heights are not negative and may reach the full
    // scale.
    for (auto& h : heights)
        h = (int16_t)(random() % 32767);
    std::vector<uint8_t> samples = FieldSamples(rows, columns, heights, 3);
    KitField field(PhysicsKitHeightField::Create(*m_SDK, FieldDesc(rows, columns, samples)));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetMaterialIndex(4, 5), 3);
    KitShape shape(field->CreateShape(sx, sy, sz));
    // An origin away from zero shows that the shape's position is taken into account.
    const float origin[3] = { 10.0f, -4.0f, 20.0f };
    std::uniform_real_distribution<float> ux(0.0f, (rows - 1) * sx), uz(0.0f, (columns - 1) * sz);
    // The second pass casts at the block written at the end of the first. The shape is not made
    // again, so it has to follow the field's new samples.
    for (int pass = 0; pass < 2; pass++)
    {
        for (int i = 0; i < 300; i++)
        {
            float wx = ux(random), wz = uz(random), y = 0.0f;
            ASSERT_TRUE(RayDown(shape.get(), origin, origin[0] + wx, origin[2] + wz, y));
            ASSERT_NEAR(y - origin[1], ExpectedHeight(heights, columns, sx, sy, sz, wx, wz), 1e-3f) << wx << " " << wz;
        }
        // A 3 x 2 block at row 5, column 4, given with a row stride of 2 samples.
        std::vector<int16_t> block = { 100, 200, 300, 400, 500, 600 };
        std::vector<uint8_t> blockBytes = FieldSamples(3, 2, block, 1);
        ASSERT_TRUE(field->WriteBlock(5, 4, 3, 2, blockBytes.data(), 8));
        // The same block goes into the local heights, or ExpectedHeight would still describe the
        // old surface.
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 2; c++)
                heights[(size_t)(4 + c + (5 + r) * columns)] = block[(size_t)(r * 2 + c)];
        // Row 6, column 5 is row 1, column 1 of the block: entry 1 * 2 + 1 = 3, which is 400.
        EXPECT_EQ(field->GetHeight(6, 5), 400);
        EXPECT_EQ(field->GetMaterialIndex(6, 5), 1);
    }
}

TEST_F(PhysicsKitHeightFieldTest, BadDescriptionsAndBlocksAreRefused)
{
    std::vector<int16_t> heights(4, 1000);
    std::vector<uint8_t> samples = FieldSamples(2, 2, heights, 0);
    PhysicsKitHeightFieldDesc desc = FieldDesc(2, 2, samples);
    PhysicsKitHeightFieldDesc bad[4] = { desc, desc, desc, desc };
    bad[0].rowCount = 1;
    bad[1].format = 2;
    bad[2].sampleStride = 8;
    bad[3].samples = nullptr;
    // Counts are compared with this starting value, not with zero, so fields alive elsewhere do
    // not matter.
    const int live = PhysicsKitHeightField::LiveCount();
    for (const auto& d : bad)
        EXPECT_EQ(PhysicsKitHeightField::Create(*m_SDK, d), nullptr);
    EXPECT_EQ(PhysicsKitHeightField::LiveCount(), live);

    KitField field(PhysicsKitHeightField::Create(*m_SDK, desc));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(PhysicsKitHeightField::LiveCount(), live + 1);
    EXPECT_FALSE(field->WriteBlock(1, 0, 2, 1, samples.data(), 4));
    // In 32 bits 0xFFFFFFFF + 2 wraps to 1, so a bounds check that only adds start and count would
    // accept this column.
    EXPECT_FALSE(field->WriteBlock(0, 0xFFFFFFFFu, 1, 2, samples.data(), 8));
    EXPECT_FALSE(field->Reload(bad[1]));
    // The refused writes and the refused reload must have left the old samples in place.
    EXPECT_EQ(field->GetHeight(1, 1), 1000);

    // A reload of another size takes the new grid whole.
    std::vector<int16_t> bigger(9, 2000);
    std::vector<uint8_t> biggerSamples = FieldSamples(3, 3, bigger, 0);
    EXPECT_TRUE(field->Reload(FieldDesc(3, 3, biggerSamples)));
    EXPECT_EQ(field->GetRowCount(), 3u);
    EXPECT_EQ(field->GetHeight(2, 2), 2000);
    field.reset();
    EXPECT_EQ(PhysicsKitHeightField::LiveCount(), live);
}
