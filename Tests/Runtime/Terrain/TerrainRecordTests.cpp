/*
 * Pins the stored form of the small terrain records: their field names and order, default values,
 * byte sizes and behaviour on damaged input. One helper turns a record's type tree into a list of
 * strings to compare with the expected layout. The other tests write a record to bytes and read it
 * into a new one, so writing and reading are checked against each other as well as against fixed
 * sizes.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Terrain/DetailPatch.h"
#include "Runtime/Terrain/DetailPrototype.h"
#include "Runtime/Terrain/SplatPrototype.h"
#include "Runtime/Terrain/TreeInstance.h"
#include "Runtime/Terrain/TreePrototype.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// "type name" of every field, in order; the root's type and version first.
template<class T>
std::vector<std::string> RecordLayout()
{
    // The tree is built from a default value, so T needs a default constructor. Only the direct
    // children are listed; the parts inside a vector or a colour do not appear.
    T value;
    TypeTree tree = FieldTree(value, "record");
    std::vector<std::string> fields = { tree.m_Type + " v" + std::to_string(tree.m_Version) };
    for (const TypeTree& child : tree)
        fields.push_back(child.m_Type + " " + child.m_Name);
    return fields;
}
}

TEST(TerrainRecords, StoredLayoutsNameTheirFieldsInOrder)
{
    // These strings are compared exactly, so renaming, moving or retyping a stored field fails
    // here, as does a changed version number.
    EXPECT_EQ((std::vector<std::string>{ "SplatPrototype v1", "PPtr<Texture2D> texture", "Vector2f tileSize",
                                         "Vector2f tileOffset" }),
              RecordLayout<SplatPrototype>());
    EXPECT_EQ((std::vector<std::string>{ "DetailPatch v1", "AABB bounds", "vector layerIndices",
                                         "vector numberOfObjects" }),
              RecordLayout<DetailPatch>());
    EXPECT_EQ((std::vector<std::string>{ "DetailPrototype v2", "PPtr<GameObject> prototype",
                                         "PPtr<Texture2D> prototypeTexture", "float minWidth", "float maxWidth",
                                         "float minHeight", "float maxHeight", "float noiseSpread", "float bendFactor",
                                         "ColorRGBA healthyColor", "ColorRGBA dryColor", "float lightmapFactor",
                                         "int renderMode", "int usePrototypeMesh" }),
              RecordLayout<DetailPrototype>());
    // Both colour kinds are stored under the name ColorRGBA. Here it is four bytes, while in
    // DetailPrototype it is four floats.
    EXPECT_EQ((std::vector<std::string>{ "TreeInstance v1", "Vector3f position", "float widthScale",
                                         "float heightScale", "ColorRGBA color", "ColorRGBA lightmapColor",
                                         "int index" }),
              RecordLayout<TreeInstance>());
    EXPECT_EQ((std::vector<std::string>{ "TreePrototype v1", "PPtr<GameObject> prefab", "float bendFactor" }),
              RecordLayout<TreePrototype>());
}

TEST(TerrainRecords, NewElementsTakeTheirDefaults)
{
    SplatPrototype splat;
    EXPECT_EQ(0, splat.texture.GetInstanceID());
    EXPECT_EQ(Vector2f(15, 15), splat.tileSize);
    EXPECT_EQ(Vector2f(0, 0), splat.tileOffset);

    TreePrototype tree;
    EXPECT_EQ(0, tree.prefab.GetInstanceID());
    EXPECT_EQ(1.0f, tree.bendFactor);

    DetailPrototype detail;
    EXPECT_EQ(0, detail.prototype.GetInstanceID());
    EXPECT_EQ(0, detail.prototypeTexture.GetInstanceID());
    // The order of this list must match the expected list below, since the failure message gives
    // only the index.
    const float floats[] = { detail.minWidth, detail.maxWidth, detail.minHeight, detail.maxHeight,
                             detail.noiseSpread, detail.bendFactor, detail.lightmapFactor };
    const float expected[] = { 1, 2, 1, 2, 10, 1, 1 };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(expected[i], floats[i]) << i;
    // Colours are given as bytes over 255, and the division is not exact in binary, hence the
    // comparison with a small tolerance.
    EXPECT_FLOAT_EQ(67.0f / 255, detail.healthyColor.r);
    EXPECT_FLOAT_EQ(249.0f / 255, detail.healthyColor.g);
    EXPECT_FLOAT_EQ(42.0f / 255, detail.healthyColor.b);
    EXPECT_EQ(1.0f, detail.healthyColor.a);
    EXPECT_FLOAT_EQ(205.0f / 255, detail.dryColor.r);
    EXPECT_FLOAT_EQ(188.0f / 255, detail.dryColor.g);
    EXPECT_FLOAT_EQ(26.0f / 255, detail.dryColor.b);
    EXPECT_EQ(1.0f, detail.dryColor.a);
    EXPECT_EQ(2, detail.renderMode);
    EXPECT_EQ(0, detail.usePrototypeMesh);
}

TEST(TerrainRecords, RecordsRoundTripThroughTheirStoredBytes)
{
    DetailPrototype detail;
    detail.minWidth = 0.5f;
    detail.noiseSpread = 0.1f;
    detail.dryColor = ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f);
    detail.renderMode = 1;
    detail.usePrototypeMesh = 1;
    dynamic_array<UInt8> bytes = WriteField(detail);
    // Two references, seven floats, two colours, two ints.
    EXPECT_EQ(2u * 8u + 7u * 4u + 2u * 16u + 2u * 4u, bytes.size());
    DetailPrototype detailRead;
    EXPECT_EQ(bytes.size(), ReadField(detailRead, bytes));
    EXPECT_EQ(0.5f, detailRead.minWidth);
    EXPECT_EQ(0.1f, detailRead.noiseSpread);
    EXPECT_EQ(0.4f, detailRead.dryColor.a);
    EXPECT_EQ(1, detailRead.renderMode);
    EXPECT_EQ(1, detailRead.usePrototypeMesh);

    TreeInstance tree;
    tree.position = Vector3f(0.25f, 0.5f, 0.75f);
    tree.widthScale = 1.5f;
    tree.heightScale = 0.8f;
    tree.color = ColorRGBA32(1, 2, 3, 4);
    tree.lightmapColor = ColorRGBA32(250, 251, 252, 253);
    tree.index = 7;
    bytes = WriteField(tree);
    // Position takes 12 bytes, the two scales 8, the two colours 4 each and the index 4, which
    // makes 32.
    ASSERT_EQ(32u, bytes.size());
    // The colour follows the position and the scales, so it starts at 12 + 8 = 20, stored in the
    // order r, g, b, a.
    EXPECT_EQ((std::vector<int>{ 1, 2, 3, 4 }), std::vector<int>(bytes.begin() + 20, bytes.begin() + 24));
    TreeInstance treeRead;
    EXPECT_EQ(32u, ReadField(treeRead, bytes));
    EXPECT_EQ(tree.position, treeRead.position);
    EXPECT_EQ(1.5f, treeRead.widthScale);
    EXPECT_EQ(0.8f, treeRead.heightScale);
    EXPECT_EQ(253, treeRead.lightmapColor.a);
    EXPECT_EQ(7, treeRead.index);

    SplatPrototype splat;
    splat.tileSize = Vector2f(3, 4);
    splat.tileOffset = Vector2f(-1, 2);
    bytes = WriteField(splat);
    // A reference takes 8 bytes and the two vectors 8 each.
    EXPECT_EQ(8u + 16u, bytes.size());
    SplatPrototype splatRead;
    ReadField(splatRead, bytes);
    EXPECT_EQ(Vector2f(3, 4), splatRead.tileSize);
    EXPECT_EQ(Vector2f(-1, 2), splatRead.tileOffset);

    TreePrototype prototype;
    prototype.bendFactor = 0.25f;
    bytes = WriteField(prototype);
    EXPECT_EQ(12u, bytes.size());
    TreePrototype prototypeRead;
    ReadField(prototypeRead, bytes);
    EXPECT_EQ(0.25f, prototypeRead.bendFactor);
}

TEST(TerrainRecords, DetailPatchPadsItsByteArrays)
{
    DetailPatch patch;
    patch.bounds = AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6));
    patch.layerIndices = { 0, 2, 5 };
    patch.numberOfObjects = { 9, 8, 7, 6, 5 };
    dynamic_array<UInt8> bytes = WriteField(patch);
    // Bounds, then 4 + 3 bytes padded to 8, then 4 + 5 padded to 12.
    ASSERT_EQ(24u + 8u + 12u, bytes.size());
    // The first array starts at byte 24 with a 4-byte count and fills bytes 28 to 30, so byte 31
    // is padding and must be 0.
    EXPECT_EQ(0, bytes[24 + 7]);
    // Byte 32 is the low byte of the second array's count, 5. This holds for little-endian
    // storage.
    EXPECT_EQ(5, bytes[32]);
    DetailPatch read;
    EXPECT_EQ(bytes.size(), ReadField(read, bytes));
    EXPECT_EQ(patch.layerIndices, read.layerIndices);
    EXPECT_EQ(patch.numberOfObjects, read.numberOfObjects);
    EXPECT_EQ(Vector3f(4, 5, 6), read.bounds.m_Extent);
}

TEST(TerrainRecords, DamagedDetailPatchBytesReadWithoutHarm)
{
    DetailPatch patch;
    patch.layerIndices = { 1, 2, 3, 4, 5, 6 };
    // The 40 counts make the intact record 24 + 12 + 44 = 80 bytes long, so random hits often land
    // in array data as well as in the counts.
    patch.numberOfObjects.assign(40, 3);
    const dynamic_array<UInt8> good = WriteField(patch);
    LogRecorder quiet;
    // A fixed seed repeats the same damage on every run.
    std::mt19937 rng(99);
    for (int round = 0; round < 300; ++round)
    {
        dynamic_array<UInt8> bytes(kMemSerialization);
        // Every third round cuts the record short at a random length from 0 to one byte less than
        // the full size; the others keep the full length.
        size_t keep = round % 3 == 0 ? rng() % good.size() : good.size();
        for (size_t i = 0; i < keep; ++i)
            bytes.push_back(good[i]);
        // Up to three bytes are overwritten, possibly the same one twice. The check for empty
        // matters because a cut to length 0 would make the modulo divide by zero.
        for (int f = 0; f < 3 && !bytes.empty(); ++f)
            bytes[rng() % bytes.size()] = (UInt8)rng();
        DetailPatch read;
        ReadField(read, bytes);
        // Each array element takes one byte of input, so the arrays together cannot be longer than
        // the record. A damaged count that was believed as it stands would break this bound.
        ASSERT_LE(read.layerIndices.size() + read.numberOfObjects.size(), bytes.size());
    }
}
