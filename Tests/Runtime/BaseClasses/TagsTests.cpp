#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
class TagFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeGameObjectTestEngine();
        RegisterDefaultTagsAndLayers();
    }
    void TearDown() override { RegisterDefaultTagsAndLayers(); }
};

// The stored form of a tag manager: the tag list, then 32 layer names.
dynamic_array<UInt8> StoredTagManager(std::vector<std::string> tags, const std::map<int, std::string>& layers)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    MemoryCacheWriter cache(bytes);
    StreamWriteTransfer transfer;
    transfer.GetCachedWriter().BeginWriting(cache);
    transfer.Transfer(tags, "tags");
    for (int i = 0; i < 32; i++)
    {
        std::string name = layers.count(i) ? layers.at(i) : std::string();
        transfer.Transfer(name, "layer");
    }
    transfer.GetCachedWriter().CompleteWriting();
    return bytes;
}

// The tag list a tag manager writes.
std::vector<std::string> WrittenTags(TagManager& manager)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(manager, bytes);
    std::vector<std::string> tags;
    ReadField(tags, bytes);
    return tags;
}

TEST_F(TagFixture, WithoutDataTheBuiltInTagsAndLayersAreKnown)
{
    const struct { UInt32 number; const char* name; } kTags[] = {
        { 0, "Untagged" }, { 1, "Respawn" }, { 2, "Finish" }, { 3, "EditorOnly" },
        { 5, "MainCamera" }, { 6, "Player" }, { 7, "GameController" },
    };
    for (const auto& tag : kTags)
    {
        EXPECT_EQ((int)tag.number, StringToTag(tag.name)) << tag.name;
        EXPECT_EQ(tag.name, TagToString(tag.number));
    }
    EXPECT_EQ("", TagToString(4));
    EXPECT_EQ("", TagToString(20000));
    EXPECT_EQ(-1, StringToTag("Enemy"));
    EXPECT_EQ(-1, StringToTag("player"));

    const char* kLayers[8] = { "Default", "TransparentFX", "Ignore Raycast", "", "Water", "", "", "" };
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(kLayers[i], LayerToName(i)) << i;
    EXPECT_EQ(4, NameToLayer("Water"));
    EXPECT_EQ(2, NameToLayer("Ignore Raycast"));
    EXPECT_EQ(-1, NameToLayer("Terrain"));
    EXPECT_EQ(-1, NameToLayer(""));
    EXPECT_EQ(0u, GetDefaultLayer());
}

TEST_F(TagFixture, ALayerIndexOutOfBoundsIsReported)
{
    LogRecorder log;
    EXPECT_EQ("", LayerToName(32));
    EXPECT_EQ("", LayerToName((UInt32)-1));
    EXPECT_EQ("", LayerToName(31));
    ASSERT_EQ(2u, log.Size());
    EXPECT_EQ("Layer index out of bounds", log.Entries()[0].message);
    EXPECT_EQ(LogType_Error, log.Entries()[1].type);
}

TEST_F(TagFixture, DuplicatesKeepTheFirstRegistrationAndAreLogged)
{
    LogRecorder log;
    RegisterTag(20000, "Player");
    EXPECT_EQ(1u, log.Count("Default GameObject Tag: Player already registered"));
    EXPECT_EQ(LogType_Log, log.Entries()[0].type);
    EXPECT_EQ(6, StringToTag("Player"));
    EXPECT_EQ("Player", TagToString(20000));
    RegisterTag(6, "Hero");
    EXPECT_EQ(1u, log.Count("Default GameObject Tag for name: Hero already registered"));
    EXPECT_EQ("Player", TagToString(6));
    EXPECT_EQ(6, StringToTag("Hero"));

    RegisterLayer(9, "Ground");
    RegisterLayer(12, "Ground");
    EXPECT_EQ(1u, log.Count("Default GameObject BitMask: Ground already registered"));
    EXPECT_EQ(9, NameToLayer("Ground"));
    EXPECT_EQ("Ground", LayerToName(12));
    RegisterLayer(12, "Sky");
    EXPECT_EQ(1u, log.Count("Default GameObject BitMask for name: Sky already registered"));
    EXPECT_EQ("Ground", LayerToName(12));
    // Empty names are entered silently.
    size_t logged = log.Size();
    RegisterTag(20001, "");
    RegisterTag(20002, "");
    RegisterLayer(13, "");
    RegisterLayer(14, "");
    EXPECT_EQ(logged, log.Size());
    EXPECT_EQ(20001, StringToTag(""));
    EXPECT_EQ(13, NameToLayer(""));
}

TEST_F(TagFixture, ReadingAddsUserTagsAndLayersToTheDefaults)
{
    ScopedObject<TagManager> manager;
    SetManager(ManagerTable::kTagManager, manager.get());
    RegisterTag(20005, "Stale");

    LogRecorder log;
    DeserializeObjectFromBytes(*manager, StoredTagManager({ "Enemy", "" }, { { 4, "Lake" }, { 3, "Floor" }, { 8, "Terrain" }, { 31, "Last" } }));
    EXPECT_EQ(0u, log.Size());
    EXPECT_EQ(20000, StringToTag("Enemy"));
    EXPECT_EQ(20001, StringToTag(""));
    EXPECT_EQ("", TagToString(20005));
    EXPECT_EQ(-1, StringToTag("Stale"));
    EXPECT_EQ("Water", LayerToName(4));
    EXPECT_EQ("", LayerToName(3));
    EXPECT_EQ(-1, NameToLayer("Lake"));
    EXPECT_EQ(8, NameToLayer("Terrain"));
    EXPECT_EQ("Last", LayerToName(31));
    EXPECT_EQ(6, StringToTag("Player"));

    EXPECT_EQ((std::vector<std::string>{ "Enemy", "" }), WrittenTags(*manager));

    // A stored "Player" keeps the built-in number; 20000 still names it.
    DeserializeObjectFromBytes(*manager, StoredTagManager({ "Player" }, {}));
    EXPECT_EQ(1u, log.Count("Default GameObject Tag: Player already registered"));
    EXPECT_EQ(6, StringToTag("Player"));
    EXPECT_EQ("Player", TagToString(20000));
    EXPECT_EQ((std::vector<std::string>{ "Player", "" }), WrittenTags(*manager));
    SetManager(ManagerTable::kTagManager, nullptr);
}

TEST_F(TagFixture, WritingStoresUserTagsUpTo30000AndTheLayerNames)
{
    ScopedObject<TagManager> manager;
    RegisterTag(20000, "A");
    RegisterTag(20001, "B");
    RegisterTag(30000, "Edge");
    RegisterTag(30001, "Beyond");
    RegisterLayer(10, "Water Surface");
    EXPECT_EQ((std::vector<std::string>{ "A", "B", "Edge", "" }), WrittenTags(*manager));

    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*manager, bytes);
    RegisterDefaultTagsAndLayers();
    DeserializeObjectFromBytes(*manager, bytes);
    EXPECT_EQ("Water Surface", LayerToName(10));
    EXPECT_EQ(10, NameToLayer("Water Surface"));
    EXPECT_EQ(20002, StringToTag("Edge"));
    EXPECT_EQ(-1, StringToTag("Beyond"));

    // With no user tags the list is one empty entry.
    RegisterDefaultTagsAndLayers();
    EXPECT_EQ((std::vector<std::string>{ "" }), WrittenTags(*manager));
}

TEST_F(TagFixture, TheTypeTreeListsTagsAndThe32LayerFields)
{
    ScopedObject<TagManager> manager;
    TypeTree tree;
    BuildTypeTree(*manager, tree);
    EXPECT_EQ("TagManager", tree.m_Type);
    ASSERT_EQ(33u, tree.GetChildCount());
    auto field = tree.begin();
    EXPECT_EQ("tags", field->m_Name);
    EXPECT_EQ("vector", field->m_Type);
    EXPECT_EQ(2048u, field->m_MetaFlag & 2048u);
    EXPECT_NE(nullptr, tree.FindDescendant("tags.Array.data"));
    EXPECT_EQ("string", tree.FindDescendant("tags.Array.data")->m_Type);
    ++field;
    EXPECT_EQ("Builtin Layer 0", field->m_Name);
    EXPECT_EQ(16u, field->m_MetaFlag & 16u);
    std::advance(field, 7);
    EXPECT_EQ("Builtin Layer 7", field->m_Name);
    ++field;
    EXPECT_EQ("User Layer 8", field->m_Name);
    EXPECT_EQ(0u, field->m_MetaFlag & 16u);
    EXPECT_EQ("User Layer 31", tree.m_Children.back().m_Name);
    EXPECT_EQ(78, Object::StringToClassID("TagManager"));
    EXPECT_EQ(ClassID(GlobalGameManager), Object::GetSuperClassID(ClassID(TagManager)));
}

// Random and damaged stored forms never crash; the built-in entries always survive.
TEST_F(TagFixture, ReadingDamagedDataKeepsTheDefaults)
{
    ScopedObject<TagManager> manager;
    dynamic_array<UInt8> good = StoredTagManager({ "Enemy", "Ally", "" }, { { 9, "Water Deep" } });
    std::mt19937 random(5);
    LogRecorder log;
    for (int round = 0; round < 300; round++)
    {
        dynamic_array<UInt8> bytes = DamagedBytes(random, good, round, 200);
        DeserializeObjectFromBytes(*manager, bytes);
        EXPECT_EQ(6, StringToTag("Player"));
        EXPECT_EQ(4, NameToLayer("Water"));
    }
}
} // namespace
