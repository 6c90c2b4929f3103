/*
 * Checks the build settings manager through its getters, its serialized bytes and the free
 * functions that look up streamed levels. The fixture puts one settings object into the manager
 * slot, so those free functions answer from the object that the test fills. Data gets in through
 * Load, through direct field writes, or as bytes that were edited after WriteObject and read back.
 */
#include "Runtime/Utilities/Version.h"

#include "Tests/Runtime/Misc/SettingsTestSupport.h"

namespace
{
class BuildSettingsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSettingsTestEngine();
        SetManager(ManagerTable::kBuildSettings, m_Settings.get());
    }
    // Empties the slot while the object still exists: the fixture's members are destroyed after
    // TearDown, and the manager table must not keep a pointer to them.
    void TearDown() override { SetManager(ManagerTable::kBuildSettings, nullptr); }

    // Loading does more than set the field: a new object reports 0 levels, but after loading an
    // empty list it reports 1.
    void Load(const std::vector<std::string>& levels)
    {
        LoadFrom(*m_Settings, [&](BuildSettings& source) { source.levels = levels; });
    }

    SettingsTestEngine m_Engine;
    ScopedObject<BuildSettings> m_Settings;
};

TEST_F(BuildSettingsFixture, RegistersWithItsClassIDAndDefaults)
{
    EXPECT_EQ(141, Object::StringToClassID("BuildSettings"));
    EXPECT_EQ(ClassID(GlobalGameManager), Object::GetSuperClassID(ClassID(BuildSettings)));
    EXPECT_EQ(m_Settings.get(), &GetBuildSettings());
    EXPECT_EQ(m_Settings.get(), GetBuildSettingsPtr());
    EXPECT_TRUE(m_Settings->GetIsDebugBuild());
    EXPECT_TRUE(m_Settings->GetEnableDynamicBatching());
    EXPECT_EQ("1.6.0", m_Settings->GetVersion());
    EXPECT_EQ((int)GetNumericVersion("1.6.0"), m_Settings->GetNumericVersion());
    EXPECT_EQ(0, m_Settings->GetLevelCount());
}

TEST_F(BuildSettingsFixture, TypeTreeListsTheFieldsInSerializedOrder)
{
    TypeTree tree = ObjectTree(*m_Settings);
    EXPECT_EQ("BuildSettings", tree.m_Type);
    EXPECT_EQ(2, tree.m_Version);
    EXPECT_EQ("vector levels\nbool enableDynamicBatching\nbool isDebugBuild\nstring m_Version\nmap runtimeClassHashes\n",
              TopFields(tree));
    std::string described = DescribeTree(tree);
    EXPECT_NE(std::string::npos, described.find("pair data"));
    EXPECT_NE(std::string::npos, described.find("int first"));
    EXPECT_NE(std::string::npos, described.find("UInt32 second"));
}

TEST_F(BuildSettingsFixture, BytesRoundTripAndFollowTheFieldOrder)
{
    m_Settings->levels = { "A/b.scene" };
    // Key 47 is given before key 1, so the expected bytes also prove that hashes are written in
    // key order.
    BuildSettings::ClassHashes hashes = { { 47, 0xDEADBEEFu }, { 1, 7u } };
    m_Settings->SetClassHashes(hashes);
    dynamic_array<UInt8> bytes = WriteObject(*m_Settings);
    // Numbers are little-endian, and strings carry a length and are padded to four bytes: 4 for
    // the count, 4 for the length and 9 characters make 17, so three zeros bring levels to 20
    // bytes.
    std::vector<int> expected = {
        1, 0, 0, 0, 9, 0, 0, 0, 'A', '/', 'b', '.', 's', 'c', 'e', 'n', 'e', 0, 0, 0, // levels
        1, 1, 0, 0,                                                                   // two bools, align
        5, 0, 0, 0, '1', '.', '6', '.', '0', 0, 0, 0,                                 // m_Version
        2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 47, 0, 0, 0, 0xEF, 0xBE, 0xAD, 0xDE,      // sorted hashes
    };
    EXPECT_EQ(expected, AsInts(bytes));

    ScopedObject<BuildSettings> copy;
    EXPECT_EQ(bytes.size(), ReadObject(*copy, bytes));
    EXPECT_EQ(AsInts(bytes), AsInts(WriteObject(*copy)));
    EXPECT_EQ(0xDEADBEEFu, copy->GetHashOfClass(47));
}

TEST_F(BuildSettingsFixture, NoLevelsStillGiveLevelZeroInMainData)
{
    Load({});
    EXPECT_EQ(1, m_Settings->GetLevelCount());
    EXPECT_EQ("", m_Settings->GetLevelName(0));
    EXPECT_EQ("mainData", m_Settings->GetLevelPathName(0));
    EXPECT_TRUE(CanStreamedLevelBeLoaded(0));
    EXPECT_FALSE(CanStreamedLevelBeLoaded(1));
}

TEST_F(BuildSettingsFixture, LevelFilesAreMainDataThenNumberedFromZero)
{
    Load({ "Assets/Start.scene", "Assets/Menu.scene", "Assets/Battle.scene" });
    EXPECT_EQ(3, m_Settings->GetLevelCount());
    EXPECT_EQ("mainData", m_Settings->GetLevelPathName(0));
    EXPECT_EQ("level0", m_Settings->GetLevelPathName(1));
    // Index 0 takes mainData, which shifts the numbered files by one: index 2 gives level1.
    EXPECT_EQ("level1", m_Settings->GetLevelPathName(2));
    EXPECT_EQ("", m_Settings->GetLevelPathName(-1));
    EXPECT_EQ("", m_Settings->GetLevelPathName(3));
    EXPECT_EQ(1.0f, GetStreamProgressForLevel(2));
    EXPECT_EQ(0.0f, GetStreamProgressForLevel(3));
    EXPECT_EQ(0.0f, GetStreamProgressForLevel(-1));
}

TEST_F(BuildSettingsFixture, SceneNamesDropDirectoryAndExtension)
{
    // The dot in my.folder belongs to a directory and must not cut the name, while two.dots.scene
    // loses just its last part. The fifth path repeats the name Main, so the lookups below show
    // that the first match wins: 0, not 4.
    Load({ "Assets/Scenes/Main.scene", "Assets/my.folder/Level", "Plain", "dir/two.dots.scene", "Assets/Main.scene" });
    struct Case
    {
        int index;
        const char* name;
    } cases[] = { { 0, "Main" }, { 1, "Level" }, { 2, "Plain" }, { 3, "two.dots" }, { 5, "" }, { -1, "" } };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, m_Settings->GetLevelName(c.index)) << c.index;

    EXPECT_EQ(0, m_Settings->GetLevelIndex("main"));
    EXPECT_EQ(0, m_Settings->GetLevelIndex("MAIN"));
    EXPECT_EQ(1, m_Settings->GetLevelIndex("level"));
    EXPECT_EQ(3, m_Settings->GetLevelIndex("TWO.DOTS"));
    EXPECT_EQ(-1, m_Settings->GetLevelIndex("Main.scene"));
    EXPECT_EQ(-1, m_Settings->GetLevelIndex("Scenes/Main"));
    EXPECT_EQ(-1, m_Settings->GetLevelIndex(""));
}

TEST_F(BuildSettingsFixture, AwakeRecomputesTheNumericVersion)
{
    dynamic_array<UInt8> bytes = WriteObject(*m_Settings);
    // Replace "1.6.0" by "3.5.7" in the written bytes.
    std::string data(bytes.begin(), bytes.end());
    size_t at = data.find("1.6.0");
    ASSERT_NE(std::string::npos, at);
    // Digits are swapped at offsets 0, 2 and 4, around the dots, so the length prefix and padding
    // stay valid. The numeric version is no serialized field, so it has to be derived again from
    // the string.
    bytes[at] = '3';
    bytes[at + 2] = '5';
    bytes[at + 4] = '7';
    ReadAndAwake(*m_Settings, bytes);
    EXPECT_EQ("3.5.7", m_Settings->GetVersion());
    EXPECT_EQ((int)GetNumericVersion("3.5.7"), m_Settings->GetNumericVersion());
}

TEST_F(BuildSettingsFixture, ClassHashesAreFoundByBinarySearchAfterReadingUnsortedData)
{
    // Written unsorted by hand: count 3, then (30, 3), (5, 0), (12, 9).
    ScopedObject<BuildSettings> source;
    dynamic_array<UInt8> bytes = WriteObject(*source);
    // The hash map is the last field and is empty here, so its four bytes are just the count.
    // Cutting them off lets the test append its own count and pairs.
    bytes.resize_uninitialized(bytes.size() - 4);
    std::vector<int> tail = { 3, 0, 0, 0, 30, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 9, 0, 0, 0 };
    for (int b : tail)
        bytes.push_back((UInt8)b);
    ReadAndAwake(*m_Settings, bytes);
    EXPECT_EQ(3u, m_Settings->GetHashOfClass(30));
    EXPECT_EQ(9u, m_Settings->GetHashOfClass(12));
    // A stored hash of 0 reads the same as a missing key. The misses cover a gap between keys (6),
    // a key above the rest (100) and one below them (-1).
    EXPECT_EQ(0u, m_Settings->GetHashOfClass(5));
    EXPECT_EQ(0u, m_Settings->GetHashOfClass(6));
    EXPECT_EQ(0u, m_Settings->GetHashOfClass(100));
    EXPECT_EQ(0u, m_Settings->GetHashOfClass(-1));
}

TEST_F(BuildSettingsFixture, MutatedBytesNeverCrashTheReader)
{
    m_Settings->levels = { "Assets/A.scene", "B" };
    m_Settings->SetClassHashes({ { 1, 2u }, { 3, 4u } });
    const dynamic_array<UInt8> original = WriteObject(*m_Settings);
    ForEachMutation(original, 7, 300, [](const dynamic_array<UInt8>& bytes) {
        // A new object per mutation keeps one damaged read from affecting the next. Whatever the
        // bytes say, at least one level must remain and index 0 must map to mainData.
        ScopedObject<BuildSettings> target;
        ReadAndAwake(*target, bytes);
        EXPECT_GE(target->GetLevelCount(), 1);
        EXPECT_EQ("mainData", target->GetLevelPathName(0));
    });
}
} // namespace
