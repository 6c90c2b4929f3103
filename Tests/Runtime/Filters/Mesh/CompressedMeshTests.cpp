/*
 * Tests compact storage at three levels: bit-packed vectors, whole meshes and rotation curves.
 * Meshes are compressed and decompressed directly, or written and read as serialized bytes with
 * compression turned on. Results are held to exact equality where storage is lossless and to a
 * small tolerance where values are quantised. Damaged input is made by altering a compressed mesh
 * and splicing it into good bytes, to show that reading refuses it and leaves an empty mesh. The
 * random meshes use fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <math.h>
#include <random>
#include <string.h>

#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Tests/Runtime/Filters/Mesh/MeshTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class CompressedMeshTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeMeshTestEngine(); }
};

// Reads the stored codes of a float vector without scaling them back: its item count, bit size and
// bytes are handed to an integer vector, which unpacks the same bit layout.
std::vector<uint32_t> Codes(const PackedFloatVector& v)
{
    PackedIntVector view;
    view.m_NumItems = v.m_NumItems;
    view.m_Data = v.m_Data;
    view.m_BitSize = v.m_BitSize;
    std::vector<uint32_t> codes(v.m_NumItems);
    view.UnpackInts(codes.data());
    return codes;
}

// A skinned mesh of random positions, normals, tangents, uv, uv2 and colours over a grid.
void MakeRandomMesh(Mesh& mesh, std::mt19937& random, int width, int height)
{
    std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Vector3f> positions = GridPositions(width, height);
    const uint32_t count = uint32_t(positions.size());
    std::vector<Vector3f> normals(count);
    std::vector<Vector4f> tangents(count);
    std::vector<Vector2f> uv(count), uv2(count);
    std::vector<ColorRGBA32> colors(count);
    std::vector<BoneInfluence> skin(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        positions[i] = Vector3f(spread(random), spread(random), spread(random));
        // The shift of 2 along z keeps the raw z between 1 and 3 in size, positive for odd
        // vertices and negative for even ones. The vector therefore can't be near zero length when
        // it is normalized, and both normal signs occur.
        normals[i] = Normalize(Vector3f(unit(random), unit(random), unit(random) + 2.0f * (i % 2 ? 1 : -1)));
        Vector3f t = Normalize(Vector3f(unit(random), unit(random), unit(random)));
        tangents[i] = Vector4f(t.x, t.y, t.z, i % 3 ? 1.0f : -1.0f);
        uv[i] = Vector2f(unit(random), unit(random));
        uv2[i] = Vector2f(unit(random) * 3, unit(random));
        colors[i] = ColorRGBA32(UInt8(random()), UInt8(random()), UInt8(random()), UInt8(random()));
        skin[i] = BoneInfluence{ { 0.5f, 0.3f, 0.2f, 0.0f }, { int(i % 4), 1, 2, 0 } };
    }
    mesh.SetVertices(positions.data(), count);
    mesh.SetNormals(normals.data(), count);
    mesh.SetTangents(tangents.data(), count);
    mesh.SetUVs(0, uv.data(), count);
    mesh.SetUVs(1, uv2.data(), count);
    mesh.SetColors32(colors.data(), count);
    mesh.SetBoneWeights(skin.data(), count);
    std::vector<SInt32> triangles = GridTriangles(width, height);
    mesh.SetSubMeshCount(2);
    // Dividing by 6 before multiplying by 3 keeps the split on a triangle boundary: 24 indices
    // give 12 and 12, and 21 would give 9 and 12, not 10 and 11.
    const uint32_t half = uint32_t(triangles.size() / 6 * 3);
    mesh.SetSubMeshTriangles(triangles.data(), half, 0, false);
    mesh.SetSubMeshTriangles(triangles.data() + half, uint32_t(triangles.size()) - half, 1, false);
    Matrix4x4f poses[3];
    for (int p = 0; p < 3; ++p)
    {
        poses[p].SetIdentity();
        // Sums such as 0.1f * p + 0.3f have no short binary form, so the bytewise comparison made
        // after reading would show any rounding of the bind poses.
        poses[p].Get(1, 3) = 0.1f * p + 0.3f;
        poses[p].Get(0, 1) = -1.7f * p;
    }
    mesh.SetBindposes(poses, 3);
}
} // namespace

TEST(PackedBitVector, FloatsQuantiseOverTheirRange)
{
    const float values[3] = { 0.0f, 1.0f, 2.0f };
    PackedFloatVector v;
    // Three single floats, 4 bytes apart, are packed at 2 bits without widening. The top code is 3
    // over a range of 2, so 1.0 scales to 1.5 and is cut to 1, which decodes to 1 * 2 / 3 =
    // 0.6667. The ends of the range come back exactly.
    v.PackFloats(values, 1, 4, 3, 2, false);
    EXPECT_EQ(2, v.m_BitSize);
    EXPECT_EQ((std::vector<uint32_t>{ 0, 1, 3 }), Codes(v));
    EXPECT_EQ(1u, v.m_Data.size());
    float out[3];
    v.UnpackFloats(out, 1, 4);
    EXPECT_EQ(0.0f, out[0]);
    EXPECT_NEAR(0.6667f, out[1], 1e-4f);
    EXPECT_EQ(2.0f, out[2]);

    const float same[4] = { 3.5f, 3.5f, 3.5f, 3.5f };
    // Here an item is two floats, with 8 bytes from one item to the next. The range is zero, yet
    // the value has to come back exactly.
    v.PackFloats(same, 2, 8, 2, 8, true);
    float back[4] = {};
    v.UnpackFloats(back, 2, 8);
    EXPECT_EQ(std::vector<float>(4, 3.5f), std::vector<float>(back, back + 4));

    // Widened by the range: 16 bits plus ceil(log2(100)) = 23.
    const float wide[2] = { 0.0f, 100.0f };
    v.PackFloats(wide, 1, 4, 2, 16, true);
    EXPECT_EQ(23, v.m_BitSize);
    // A tiny range still keeps one bit.
    const float tiny[2] = { 0.0f, 1e-9f };
    v.PackFloats(tiny, 1, 4, 2, 16, true);
    // log2 of 1e-9 is about -29.9, so the sum would be 16 - 29 = -13 bits. Held at one bit, codes
    // 0 and 1 stand for the two ends, so 1e-9 still comes back exactly.
    EXPECT_EQ(1, v.m_BitSize);
    v.UnpackFloats(back, 1, 4);
    EXPECT_EQ(1e-9f, back[1]);
}

TEST(PackedBitVector, CodesCrossByteBoundariesLowBitsFirst)
{
    // The largest value sets 5 bits for all three, 15 in total and so two bytes. The middle code
    // takes bits 5 to 9, across the byte boundary, and the last starts at bit 10, which is bit 2
    // of the second byte: 0x15 << 2 = 0x54.
    const uint32_t values[3] = { 0x1F, 0x00, 0x15 };
    PackedIntVector v;
    v.PackInts(values, 3);
    EXPECT_EQ(5, v.m_BitSize);
    ASSERT_EQ(2u, v.m_Data.size());
    EXPECT_EQ(0x1F, v.m_Data[0]);
    EXPECT_EQ(0x15 << 2, v.m_Data[1]);
}

TEST(PackedBitVector, IntegersTakeTheBitsOfTheLargest)
{
    const uint32_t small[3] = { 0, 5, 3 };
    PackedIntVector v;
    v.PackInts(small, 3);
    EXPECT_EQ(3, v.m_BitSize);
    uint32_t out[3];
    v.UnpackInts(out);
    EXPECT_EQ((std::vector<uint32_t>{ 0, 5, 3 }), std::vector<uint32_t>(out, out + 3));
    // A full 32 bits is the edge case for masks: shifting a 32-bit one by 32 is undefined in C++.
    const uint32_t largest = 0xFFFFFFFFu;
    v.PackInts(&largest, 1);
    EXPECT_EQ(32, v.m_BitSize);
    v.UnpackInts(out);
    EXPECT_EQ(0xFFFFFFFFu, out[0]);
    // Zeros need no bits and no bytes, so the item count is the sole record that four values
    // exist; it can't be worked out from the data size.
    const uint16_t zeros[4] = {};
    v.PackInts(zeros, 4);
    EXPECT_EQ(0, v.m_BitSize);
    EXPECT_TRUE(v.m_Data.empty());
    EXPECT_EQ(4u, v.m_NumItems);
}

TEST(PackedBitVector, QuaternionsKeepTheLargestComponentsIndexAndSign)
{
    // Each quaternion takes 4 bytes, whose low three bits hold the index of the largest component,
    // plus 4 when that component is negative. (0, 0, 0, -1) gives 3 + 4 = 7 and (0.1, -0.7, 0.1,
    // 0.7) gives 1 + 4 = 5. Ties in size go to the earlier component, so four halves give 0.
    const Quaternionf quats[3] = { Quaternionf(0, 0, 0, -1), Quaternionf(0.5f, 0.5f, 0.5f, 0.5f), Quaternionf(0.1f, -0.7f, 0.1f, 0.7f) };
    PackedQuatVector v;
    v.PackQuats(quats, 3);
    ASSERT_EQ(12u, v.m_Data.size());
    EXPECT_EQ(7, v.m_Data[0] & 7);
    EXPECT_EQ(0, v.m_Data[4] & 7);
    EXPECT_EQ(5, v.m_Data[8] & 7);
    Quaternionf out[3];
    v.UnpackQuats(out);
    EXPECT_NEAR(-1.0f, out[0].w, 1e-5f);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_NEAR(quats[i].x, out[i].x, 0.01f);
        EXPECT_NEAR(quats[i].y, out[i].y, 0.01f);
        EXPECT_NEAR(quats[i].z, out[i].z, 0.01f);
        EXPECT_NEAR(quats[i].w, out[i].w, 0.01f);
    }
}

TEST_F(CompressedMeshTest, WeightsAreStoredInThirtyFirsts)
{
    // A vertex's weight codes stop once they add up to 31. A weight of 1 is the single code 31,
    // and two halves become 15 and 16. For four quarters, 0.25 * 31 = 7.75 is cut to 7 three
    // times; the fourth weight is not stored and decodes as 31 - 21 = 10, although its bone index
    // is stored.
    struct Case
    {
        BoneInfluence influence;
        std::vector<uint32_t> weights;
        std::vector<uint32_t> bones;
        float decoded[4];
    };
    const Case cases[] = {
        { { { 1, 0, 0, 0 }, { 3, 0, 0, 0 } }, { 31 }, { 3 }, { 1, 0, 0, 0 } },
        { { { 0.5f, 0.5f, 0, 0 }, { 1, 2, 0, 0 } }, { 15, 16 }, { 1, 2 }, { 15 / 31.0f, 16 / 31.0f, 0, 0 } },
        { { { 0.25f, 0.25f, 0.25f, 0.25f }, { 1, 2, 3, 4 } }, { 7, 7, 7 }, { 1, 2, 3, 4 }, { 7 / 31.0f, 7 / 31.0f, 7 / 31.0f, 10 / 31.0f } },
    };
    for (const Case& c : cases)
    {
        ScopedObject<Mesh> mesh;
        const Vector3f point(1, 2, 3);
        mesh->SetVertices(&point, 1);
        mesh->SetBoneWeights(&c.influence, 1);
        CompressedMesh compressed;
        compressed.Compress(*mesh, 1);
        std::vector<uint32_t> weights(compressed.m_Weights.m_NumItems), bones(compressed.m_BoneIndices.m_NumItems);
        compressed.m_Weights.UnpackInts(weights.data());
        compressed.m_BoneIndices.UnpackInts(bones.data());
        EXPECT_EQ(c.weights, weights);
        EXPECT_EQ(c.bones, bones);
        ScopedObject<Mesh> decoded;
        ASSERT_TRUE(compressed.Decompress(*decoded));
        ASSERT_EQ(1u, decoded->GetSkin().size());
        for (int j = 0; j < 4; ++j)
            EXPECT_FLOAT_EQ(c.decoded[j], decoded->GetSkin()[0].weight[j]) << j;
    }
}

TEST_F(CompressedMeshTest, UVChannelsAndNormalSigns)
{
    ScopedObject<Mesh> mesh;
    std::vector<Vector3f> positions = GridPositions(9, 0);
    mesh->SetVertices(positions.data(), 10);
    std::vector<Vector2f> uv(10, Vector2f(0.25f, 0.5f));
    mesh->SetUVs(0, uv.data(), 10);
    std::vector<Vector3f> normals(10, Vector3f(1, 0, 0));
    mesh->SetNormals(normals.data(), 10);
    CompressedMesh only;
    only.Compress(*mesh, 2);
    // Both uv sets share one vector, so the item count tells how many there are: 10 vertices with
    // 2 floats make 20 for one set and 40 for two.
    EXPECT_EQ(20u, only.m_UV.m_NumItems);
    // A normal whose z is exactly 0 gets sign code 0, so after decoding its z may be slightly
    // negative but must not be positive.
    std::vector<uint32_t> signs(only.m_NormalSigns.m_NumItems);
    only.m_NormalSigns.UnpackInts(signs.data());
    EXPECT_EQ(std::vector<uint32_t>(10, 0), signs);
    mesh->SetUVs(1, uv.data(), 10);
    CompressedMesh both;
    both.Compress(*mesh, 3);
    EXPECT_EQ(40u, both.m_UV.m_NumItems);
    ScopedObject<Mesh> decoded;
    ASSERT_TRUE(both.Decompress(*decoded));
    // 0x1B has four bits set, one for each channel given to the mesh: positions, normals and two
    // uv sets.
    EXPECT_EQ(0x1Bu, decoded->GetAvailableChannels());
    std::vector<Vector3f> n;
    decoded->GetNormals(n);
    EXPECT_LE(n[4].z, 0.0f);

    ScopedObject<Mesh> second;
    second->SetVertices(positions.data(), 10);
    second->SetUVs(1, uv.data(), 10);
    LogRecorder log;
    // A second uv set alone would have the same item count as a first set alone, so the two could
    // not be told apart by count; it is dropped with a message.
    CompressedMesh dropped;
    dropped.Compress(*second, 1);
    EXPECT_EQ(1u, log.Count("Mesh compression doesn't work on Meshes wich only have a UV1 channel but no UV0 channel. UVs will be dropped."));
    EXPECT_EQ(0u, dropped.m_UV.m_NumItems);
}

TEST_F(CompressedMeshTest, WriteAndReadAtLevelOneKeepSubMeshesAndBindPosesAndPositionsInRange)
{
    std::mt19937 random(7);
    ScopedObject<Mesh> mesh;
    MakeRandomMesh(*mesh, random, 6, 5);
    mesh->SetMeshCompression(1);
    dynamic_array<UInt8> bytes = MeshBytes(*mesh);
    LogRecorder log;
    ScopedObject<Mesh> read;
    ReadMeshBytes(*read, bytes);
    EXPECT_EQ(0u, log.Size());
    ASSERT_EQ(mesh->GetSubMeshCount(), read->GetSubMeshCount());
    // Sub-mesh records, indices, bind poses and colours must survive exactly. Positions may move
    // within a tolerance, and for the skin the number of entries is compared.
    for (int s = 0; s < mesh->GetSubMeshCount(); ++s)
        EXPECT_EQ(0, memcmp(&mesh->GetSubMesh(s), &read->GetSubMesh(s), sizeof(SubMesh)));
    EXPECT_EQ(AsVector(mesh->GetIndexBuffer()), AsVector(read->GetIndexBuffer()));
    ASSERT_EQ(3u, read->GetBindposes().size());
    EXPECT_EQ(0, memcmp(mesh->GetBindposes().data(), read->GetBindposes().data(), 3 * sizeof(Matrix4x4f)));
    EXPECT_EQ(mesh->GetAvailableChannels(), read->GetAvailableChannels());

    std::vector<Vector3f> before, after;
    mesh->GetVertices(before);
    read->GetVertices(after);
    ASSERT_EQ(before.size(), after.size());
    // One range over every coordinate; a step of it, and the float rounding of the values.
    float lowest = before[0].x, highest = before[0].x;
    for (const Vector3f& p : before)
    {
        lowest = FloatMin(lowest, FloatMin(p.x, FloatMin(p.y, p.z)));
        highest = FloatMax(highest, FloatMax(p.x, FloatMax(p.y, p.z)));
    }
    // Positions are held to 20 bits, so one step is the range divided by 2^20 - 1, about 0.0001
    // for a spread near 100. The extra 8e-6 is for float rounding, as floats near 50 lie about
    // 3.8e-6 apart.
    const float allowed = (highest - lowest) / float((1 << 20) - 1) + 8e-6f;
    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_NEAR(before[i].x, after[i].x, allowed);
        EXPECT_NEAR(before[i].y, after[i].y, allowed);
        EXPECT_NEAR(before[i].z, after[i].z, allowed);
    }
    std::vector<ColorRGBA32> c0, c1;
    mesh->GetColors32(c0);
    read->GetColors32(c1);
    EXPECT_EQ(0, memcmp(c0.data(), c1.data(), c0.size() * 4));
    EXPECT_EQ(mesh->GetSkin().size(), read->GetSkin().size());

    // Written again it is compressed again: still the same sub-meshes and bind poses.
    ScopedObject<Mesh> again;
    ReadMeshBytes(*again, MeshBytes(*read));
    EXPECT_EQ(AsVector(read->GetIndexBuffer()), AsVector(again->GetIndexBuffer()));
    EXPECT_EQ(0, memcmp(mesh->GetBindposes().data(), again->GetBindposes().data(), 3 * sizeof(Matrix4x4f)));
}

TEST_F(CompressedMeshTest, StoredCountsThatDoNotFitAreRefused)
{
    struct Case
    {
        const char* name;
        void (*damage)(CompressedMesh& compressed);
    };
    // Each row breaks one rule. In the normals row the data shrinks with the count, so the vector
    // is sound by itself and disagrees with the vertex count alone. In the last row 0x7FFFFFFF
    // items at 0 bits need no bytes, so comparing the data size with count times bits would let it
    // pass.
    const Case cases[] = {
        { "short vertex data", [](CompressedMesh& c) { c.m_Vertices.m_Data.pop_back(); } },
        { "bit size above 32", [](CompressedMesh& c) { c.m_Triangles.m_BitSize = 40; } },
        { "index past the vertices", [](CompressedMesh& c) {
              std::vector<uint32_t> indices(c.m_Triangles.m_NumItems);
              c.m_Triangles.UnpackInts(indices.data());
              // Index 200 lies far past the few vertices of the 2 by 2 grid. Packing again lets
              // the bit size grow to the 8 bits it needs.
              indices.back() = 200;
              c.m_Triangles.PackInts(indices.data(), uint32_t(indices.size()));
          } },
        { "more indices than the sub-meshes", [](CompressedMesh& c) {
              // Three added zeros make a whole triangle of valid indices, so the mismatch with the
              // sub-mesh records is the one thing wrong.
              std::vector<uint32_t> indices(c.m_Triangles.m_NumItems + 3, 0);
              c.m_Triangles.PackInts(indices.data(), uint32_t(indices.size()));
          } },
        { "normals of another count", [](CompressedMesh& c) { c.m_NormalSigns.m_NumItems--; c.m_NormalSigns.m_Data.resize((c.m_NormalSigns.m_NumItems + 7) / 8); } },
        { "uv of a third count", [](CompressedMesh& c) {
              // Six floats match neither layout: 9 vertices take 18 floats for one uv set or 36
              // for two.
              std::vector<float> values(6, 0.5f);
              c.m_UV.PackFloats(values.data(), 1, 4, 6, 8, false);
          } },
        { "too few bone indices", [](CompressedMesh& c) { c.m_BoneIndices.PackInts(static_cast<const uint32_t*>(nullptr), 0); } },
        { "counts without data at 0 bits", [](CompressedMesh& c) { c.m_Colors.m_NumItems = 0x7FFFFFFF; c.m_Colors.m_BitSize = 0; c.m_Colors.m_Data.clear(); } },
    };
    for (const Case& c : cases)
    {
        std::mt19937 random(3);
        ScopedObject<Mesh> mesh;
        MakeRandomMesh(*mesh, random, 2, 2);
        CompressedMesh compressed;
        compressed.Compress(*mesh, 1);
        c.damage(compressed);

        // As a file holds it: the mesh fields around the damaged compressed mesh.
        mesh->SetMeshCompression(1);
        dynamic_array<UInt8> good = MeshBytes(*mesh);
        // Compressing the unchanged mesh again gives the bytes that the good data holds for this
        // field, which serve as the pattern to search for.
        CompressedMesh original;
        original.Compress(*mesh, 1);
        dynamic_array<UInt8> originalBytes = WriteField(original);
        dynamic_array<UInt8> damagedBytes = WriteField(compressed);
        size_t at = 0;
        // When nothing matches, the loop ends with too little room left and the assertion after it
        // fails, so a bad splice position is not used.
        for (; at + originalBytes.size() <= good.size(); ++at)
        {
            if (memcmp(good.data() + at, originalBytes.data(), originalBytes.size()) == 0)
                break;
        }
        ASSERT_LE(at + originalBytes.size(), good.size()) << c.name;
        // The damaged bytes can be shorter or longer than the originals, so a new buffer is built
        // from head, replacement and tail. Overwriting in place would leave the later fields at
        // the wrong offset.
        dynamic_array<UInt8> bytes(kMemSerialization);
        bytes.assign(good.data(), good.data() + at);
        for (UInt8 b : damagedBytes)
            bytes.push_back(b);
        for (size_t i = at + originalBytes.size(); i < good.size(); ++i)
            bytes.push_back(good[i]);

        LogRecorder log;
        ScopedObject<Mesh> read;
        ReadMeshBytes(*read, bytes);
        // A refusal is logged once and leaves neither vertices nor indices behind, even when the
        // fault sits in a later part such as the colours.
        EXPECT_EQ(1u, log.Count("Mesh data is refused")) << c.name;
        EXPECT_EQ(0u, read->GetVertexCount()) << c.name;
        EXPECT_TRUE(read->GetIndexBuffer().empty()) << c.name;
    }
}

TEST(CompressedAnimationCurve, RotationCurvesPackTimesValuesAndSlopes)
{
    RotationKeyCurve curve;
    curve.path = "Root/Arm";
    curve.preInfinity = 2;
    curve.postInfinity = 8;
    // Rotations of 0, 90 and 180 degrees about y, with equal in and out slopes at each key.
    curve.keys = {
        { 0.0f, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0.5f, 0, 0), Quaternionf(0, 0.5f, 0, 0) },
        { 0.5f, Quaternionf(0, 0.7071068f, 0, 0.7071068f), Quaternionf(0, 0.25f, 0, -0.25f), Quaternionf(0, 0.25f, 0, -0.25f) },
        { 1.25f, Quaternionf(0, 1, 0, 0), Quaternionf(0, 0, 0, -1), Quaternionf(0, 0, 0, -1) },
    };
    CompressedAnimationCurve packed;
    CompressAnimationCurve(curve, packed);
    // Times are kept as gaps in hundredths: 0, 0.5 and 1.25 become 0, 50 and 75. The last key is
    // rebuilt from 125 hundredths, which gives exactly 1.25.
    std::vector<uint32_t> deltas(3);
    packed.m_Times.UnpackInts(deltas.data());
    EXPECT_EQ((std::vector<uint32_t>{ 0, 50, 75 }), deltas);
    // Three keys of four components make 12 slopes, since equal in and out slopes are stored once.
    // The components run from -1 to 0.5 at 6 bits, hence the tolerance of one step, 1.5 / 63,
    // further down.
    EXPECT_EQ(12u, packed.m_Slopes.m_NumItems);
    EXPECT_EQ(6, packed.m_Slopes.m_BitSize);

    RotationKeyCurve back;
    ASSERT_TRUE(DecompressAnimationCurve(packed, back));
    ASSERT_EQ(3u, back.keys.size());
    EXPECT_EQ(1.25f, back.keys[2].time);
    EXPECT_NEAR(0.7071068f, back.keys[1].value.y, 0.01f);
    EXPECT_EQ(back.keys[1].inSlope.y, back.keys[1].outSlope.y);
    EXPECT_NEAR(0.25f, back.keys[1].inSlope.y, 1.5f / 63);
    EXPECT_EQ("Root/Arm", back.path);
    EXPECT_EQ(8, back.postInfinity);

    // Different out-slopes are stored after the in-slopes; a negative start comes back at 0.
    curve.keys[0].outSlope = Quaternionf(1, 0, 0, 0);
    // The first gap would be negative and comes back as 0, while the next is 0.5 - (-0.5) = 1.0.
    // The whole curve moves to start at 0, and its last key lands at 1.0 + 0.75 = 1.75.
    curve.keys[0].time = -0.5f;
    CompressAnimationCurve(curve, packed);
    EXPECT_EQ(24u, packed.m_Slopes.m_NumItems);
    ASSERT_TRUE(DecompressAnimationCurve(packed, back));
    EXPECT_EQ(0.0f, back.keys[0].time);
    EXPECT_EQ(1.75f, back.keys[2].time);
    // The new out-slope of 1 widens the range to -1 to 1, so one step is now 2 / 63.
    EXPECT_NEAR(1.0f, back.keys[0].outSlope.x, 2.0f / 63);

    // Two quaternions in 8 bytes are consistent by themselves but don't match the three times. The
    // refusal also empties back, which held three keys from the call before.
    packed.m_Values.m_NumItems = 2;
    packed.m_Values.m_Data.resize(8);
    EXPECT_FALSE(DecompressAnimationCurve(packed, back));
    EXPECT_TRUE(back.keys.empty());
}
