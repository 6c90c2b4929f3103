/*
 * Checks how LightmapSettings turns lightmap records, which refer to textures, into the texture
 * IDs that GetLightmapTextures hands out by index. The tests fill the settings through
 * SetLightmaps, AppendLightmaps or a serialised copy, then compare the looked-up IDs with those of
 * the textures. The fixture supplies the class registry and a recording device, which the tests
 * build their textures on. An ID of 0 means no texture.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class LightmapSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeTestClassRegistry([] {
            RegisterTextureTestClasses();
            RegisterClass_LightmapSettings();
        });
    }

    LightmapData Record(Texture2D* first, Texture2D* second, Texture2D* third = nullptr)
    {
        LightmapData data;
        data.m_Lightmap = first;
        data.m_IndirectLightmap = second;
        data.m_ThirdLightmap = third;
        return data;
    }

    // A fixture member is destroyed after the test's own locals, so the device is still there when
    // the scoped textures and settings go away.
    ScopedRecordingDevice m_Device;
};

// The caller's ScopedObject keeps the texture; the plain pointer returned is good only while that
// object lives.
Texture2D* UploadedTexture(ScopedObject<Texture2D>& texture)
{
    texture->InitTexture(4, 4, kTexFormatRGBA32, 0, 1);
    return texture.get();
}
} // namespace

TEST_F(LightmapSettingsTest, ALevelWithoutLightmapsGivesNoTexturesForAnyIndex)
{
    ScopedObject<LightmapSettings> settings;
    EXPECT_EQ(kDualLightmapsMode, settings->GetLightmapsMode());
    EXPECT_EQ(0, settings->GetBakedColorSpace());
    EXPECT_FALSE(settings->GetUseDualLightmapsInForward());
    settings->AwakeAfterLoad(kDidLoadFromDisk);
    // One index below zero, the first two, and two at or past the append limit of 254: with no
    // records, each is out of range and must give 0 in the three slots.
    for (int index : { -1, 0, 1, 254, 255 })
    {
        LightmapTextures textures = GetLightmapTextures(settings.get(), index);
        EXPECT_EQ(0u, textures.first.m_ID) << index;
        EXPECT_EQ(0u, textures.second.m_ID) << index;
        EXPECT_EQ(0u, textures.third.m_ID) << index;
    }
    EXPECT_EQ(0u, GetLightmapTextures(nullptr, 0).first.m_ID);
}

TEST_F(LightmapSettingsTest, TheRuntimeArrayHoldsTheTextureIDsOfEveryLightmap)
{
    ScopedObject<Texture2D> a, b, c;
    ScopedObject<LightmapSettings> settings;
    std::vector<LightmapData> records = { Record(UploadedTexture(a), nullptr), Record(UploadedTexture(b), nullptr, UploadedTexture(c)) };
    // A reference to an object that is not there gives no texture.
    records.push_back(LightmapData());
    records.back().m_Lightmap.SetInstanceID(-987654);
    settings->SetLightmaps(records);
    ASSERT_NE(0u, a->GetTextureID().m_ID);
    // The unresolved third record still counts, so a record and its texture IDs share the same
    // index. Index 3 is the first past the end.
    ASSERT_EQ(3, settings->GetTextureIDLightmapCount());
    EXPECT_EQ(a->GetTextureID(), GetLightmapTextures(settings.get(), 0).first);
    EXPECT_EQ(0u, GetLightmapTextures(settings.get(), 0).second.m_ID);
    EXPECT_EQ(b->GetTextureID(), GetLightmapTextures(settings.get(), 1).first);
    EXPECT_EQ(c->GetTextureID(), GetLightmapTextures(settings.get(), 1).third);
    EXPECT_EQ(0u, GetLightmapTextures(settings.get(), 2).first.m_ID);
    EXPECT_EQ(0u, GetLightmapTextures(settings.get(), 3).first.m_ID);
    EXPECT_EQ(0u, GetLightmapTextures(settings.get(), -1).first.m_ID);

    // Texture changes are not seen until the array is rebuilt.
    records.pop_back();
    settings->SetLightmaps(records);
    EXPECT_EQ(2, settings->GetTextureIDLightmapCount());
    // The mode is kept as given; a number such as 7 is not clamped.
    settings->SetLightmapsMode(7);
    EXPECT_EQ(7, settings->GetLightmapsMode());
}

TEST_F(LightmapSettingsTest, TheSerializedFormLeavesTheThirdTextureOut)
{
    ScopedObject<Texture2D> a, b, c;
    ScopedObject<LightmapSettings> source;
    source->SetLightmaps({ Record(UploadedTexture(a), UploadedTexture(b), UploadedTexture(c)) });
    source->SetLightmapsMode(kDirectionalLightmapsMode);
    source->SetLightProbesInstanceID(1234);
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);

    ScopedObject<LightmapSettings> loaded;
    DeserializeObjectFromBytes(*loaded, bytes);
    // The stream holds references to textures and no texture IDs, so the lookups below come after
    // the load has been completed here.
    loaded->AwakeAfterLoad(kDidLoadFromDisk);
    ASSERT_EQ(1u, loaded->GetLightmaps().size());
    EXPECT_EQ(kDirectionalLightmapsMode, loaded->GetLightmapsMode());
    EXPECT_EQ(1234, loaded->GetLightProbesInstanceID());
    EXPECT_EQ(a->GetTextureID(), GetLightmapTextures(loaded.get(), 0).first);
    EXPECT_EQ(b->GetTextureID(), GetLightmapTextures(loaded.get(), 0).second);
    // The source had c in this slot; it comes back empty because the field is not streamed.
    EXPECT_EQ(0u, GetLightmapTextures(loaded.get(), 0).third.m_ID);

    TypeTree tree;
    BuildTypeTree(*loaded, tree);
    const std::string described = DescribeTree(tree);
    const char* const inOrder[] = {
        "LightmapSettings Base",
        "  PPtr<LightProbes> m_LightProbes",
        "  vector m_Lightmaps",
        "      LightmapData data",
        "        PPtr<Texture2D> m_Lightmap",
        "        PPtr<Texture2D> m_IndirectLightmap",
        "  SInt32 m_LightmapsMode",
        "  SInt32 m_BakedColorSpace",
        "  bool m_UseDualLightmapsInForward",
    };
    size_t at = 0;
    for (const char* line : inOrder)
    {
        // Each search starts at the previous match, so a field that is present but in the wrong
        // place fails too. The leading spaces in the expected lines check the nesting.
        size_t found = described.find(line, at);
        ASSERT_NE(std::string::npos, found) << line << "\n" << described;
        at = found;
    }
    EXPECT_EQ(std::string::npos, described.find("Third"));
}

TEST_F(LightmapSettingsTest, AppendingStopsAtTheLimitButGrowsByEveryRecord)
{
    ScopedObject<Texture2D> a, b;
    UploadedTexture(a);
    UploadedTexture(b);
    struct Case
    {
        // copied is how many appended records keep their textures: 254 - current, held between 0
        // and appended. For 250 + 10 that is 4; for 260 + 1 it is 0, not -6.
        int current, appended, copied;
        const char* message;
    };
    const Case cases[] = {
        {0, 3, 3, nullptr},
        {250, 4, 4, nullptr},
        {250, 10, 4,
         "Can't append 10 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 4 lightmaps. Objects that use "
         "lightmaps past that limit won't get proper lightmaps."},
        {254, 2, 0,
         "Can't append 2 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 0 lightmaps. Objects that use "
         "lightmaps past that limit won't get proper lightmaps."},
        {260, 1, 0,
         "Can't append 1 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 0 lightmaps. Objects that use "
         "lightmaps past that limit won't get proper lightmaps."},
    };
    for (const Case& c : cases)
    {
        ScopedObject<LightmapSettings> settings;
        settings->SetLightmaps(std::vector<LightmapData>(size_t(c.current), Record(a.get(), nullptr)));
        // Created after SetLightmaps, so the counts below are about the append.
        LogRecorder log;
        settings->AppendLightmaps(std::vector<LightmapData>(size_t(c.appended), Record(b.get(), a.get(), b.get())));
        const std::vector<LightmapData>& all = settings->GetLightmaps();
        // The list grows by the full number even past the limit: 250 + 10 gives 260 records, of
        // which 250 to 253 hold the textures and 254 to 259 are empty.
        ASSERT_EQ(size_t(c.current + c.appended), all.size()) << c.current << "+" << c.appended;
        EXPECT_EQ(c.current + c.appended, settings->GetTextureIDLightmapCount());
        for (int i = c.current; i < c.current + c.appended; i++)
        {
            const bool copied = i < c.current + c.copied;
            EXPECT_EQ(copied ? b->GetInstanceID() : 0, all[size_t(i)].m_Lightmap.GetInstanceID()) << i;
            EXPECT_EQ(copied ? a->GetInstanceID() : 0, all[size_t(i)].m_IndirectLightmap.GetInstanceID()) << i;
            EXPECT_EQ(copied ? b->GetTextureID() : TextureID(), GetLightmapTextures(settings.get(), i).first) << i;
        }
        if (c.message != nullptr)
        {
            EXPECT_EQ(1u, log.Count(c.message));
            // One message covers the whole append, however many records were left without
            // textures.
            EXPECT_EQ(1u, log.Entries().size());
        }
        else
            EXPECT_TRUE(log.Entries().empty());
    }
}
