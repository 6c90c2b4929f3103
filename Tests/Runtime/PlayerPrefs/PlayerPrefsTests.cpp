/*
 * Exercises PlayerPrefs against a UserDefaults store kept in a temporary folder. The fixture
 * points the standard store at a path in that folder, so values set through PlayerPrefs, put in
 * through UserDefaults::Standard() or reopened from the path after SyncPlayerPrefs concern the
 * same data. The last three tests redirect the path to one that cannot be written or that holds
 * garbage, and read the messages from captured stdout.
 */
#include "Runtime/PlayerPrefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Platform/Foundation/UserDefaults.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
class PlayerPrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion leaves SetUp at once, so without a folder the path below is never
        // built as "/UserDefaults" at the file system root.
        ASSERT_NE(m_Temp.Path(), "");
        m_Folder = m_Temp.Path();
        UserDefaults::SetStandardPath(m_Folder + "/UserDefaults");
    }
    // The standard path is global state; it is moved off the folder here, before m_Temp is
    // destroyed with the fixture.
    void TearDown() override { UserDefaults::SetStandardPath(""); }

    TempFolder m_Temp;
    std::string m_Folder;
};

TEST_F(PlayerPrefsTest, FloatIsNotAnIntegerAndTheReverse)
{
    EXPECT_TRUE(PlayerPrefs::SetFloat("k", 1.5f));
    // The stored 1.5 is not truncated to 1: a type mismatch gives the caller's default, 7.
    EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 0.0f), 1.5f);

    // Setting the same key again replaces the value together with its type, so now the float
    // getter falls back to its default.
    EXPECT_TRUE(PlayerPrefs::SetInt("k", 3));
    EXPECT_EQ(PlayerPrefs::GetFloat("k", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("k", 0), 3);
}

TEST_F(PlayerPrefsTest, EachGetterAnswersOnlyItsTypes)
{
    UserDefaults& store = UserDefaults::Standard();
    // Bools and doubles go into the store directly. A bool answers as an int, 1 or 0, but not as a
    // float; a double answers as a float only.
    store.SetBool("bool true", true);
    store.SetBool("bool false", false);
    store.SetDouble("double", 2.25);
    PlayerPrefs::SetInt("int", -12);
    PlayerPrefs::SetFloat("float", -0.75f);
    // Digits in a string are not parsed: the int getter is expected to give 99, not 12.
    PlayerPrefs::SetString("string", "12");
    PlayerPrefs::SetString("empty string", "");

    struct Case
    {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Defaults: 99, 9.5 and "none".
    const Case cases[] = {
        { "bool true", 1, 9.5f, "none" },
        { "bool false", 0, 9.5f, "none" },
        { "double", 99, 2.25f, "none" },
        { "int", -12, 9.5f, "none" },
        { "float", 99, -0.75f, "none" },
        { "string", 99, 9.5f, "12" },
        { "empty string", 99, 9.5f, "" },
        { "missing", 99, 9.5f, "none" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 99), c.asInt);
        EXPECT_EQ(PlayerPrefs::GetFloat(c.key, 9.5f), c.asFloat);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "none"), c.asString);
    }
}

TEST_F(PlayerPrefsTest, KeysCanBeDeletedOneByOneOrAll)
{
    const char* keys[] = { "VornaGraphicsQuality", "Screenmanager Resolution Width",
                           "Screenmanager Resolution Height", "Screenmanager Is Fullscreen mode", "name" };
    for (const char* key : keys)
        PlayerPrefs::SetInt(key, 1);
    // The loop has just stored the int 1 under "name"; this overwrites it with a string, so the
    // key stays present with another type.
    PlayerPrefs::SetString("name", "player");
    for (const char* key : keys)
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;

    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_EQ(PlayerPrefs::GetString("name", "gone"), "gone");

    PlayerPrefs::DeleteAll();
    for (const char* key : keys)
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    // The deletion reaches the file too.
    SyncPlayerPrefs();
    // A second UserDefaults on the same path loads the file itself, so this sees what was written
    // and not the standard store's memory.
    EXPECT_TRUE(UserDefaults(m_Folder + "/UserDefaults").DictionaryRepresentationKeys().empty());
}

TEST_F(PlayerPrefsTest, SyncWritesTheStoreOut)
{
    PlayerPrefs::SetInt("VornaGraphicsQuality", 2);
    // The bytes above 0x7F must come back unchanged from the file.
    PlayerPrefs::SetString("account", "id \xe2\x82\xac");
    SyncPlayerPrefs();

    UserDefaults onDisk(m_Folder + "/UserDefaults");
    UserDefaultsValue value;
    ASSERT_TRUE(onDisk.ValueForKey("VornaGraphicsQuality", &value));
    EXPECT_EQ(value.IntValue(), 2);
    ASSERT_TRUE(onDisk.ValueForKey("account", &value));
    EXPECT_EQ(value.StringValue(), "id \xe2\x82\xac");
}

TEST_F(PlayerPrefsTest, FailedSyncIsLoggedAsAnError)
{
    // A regular file stands where the next path needs a directory, so the store cannot be created
    // beneath it. The temporary stream closes at the end of the statement.
    std::ofstream(m_Folder + "/file") << "x";
    UserDefaults::SetStandardPath(m_Folder + "/file/UserDefaults");
    PlayerPrefs::SetInt("a", 1);
    testing::internal::CaptureStdout();
    SyncPlayerPrefs();
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("Player preferences could not be saved"), std::string::npos) << output;
    // The failed write does not discard the value held in memory.
    EXPECT_EQ(PlayerPrefs::GetInt("a", 0), 1);
}

TEST_F(PlayerPrefsTest, DamagedStoreIsReportedOnce)
{
    std::ofstream(m_Folder + "/damaged") << "garbage";
    UserDefaults::SetStandardPath(m_Folder + "/damaged");
    testing::internal::CaptureStdout();
    EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    std::string output = testing::internal::GetCapturedStdout();
    size_t first = output.find("Player preferences: ");
    EXPECT_NE(first, std::string::npos) << output;
    // Both reads above ran inside the capture, so a report for each access would show up as a
    // second match after the first.
    EXPECT_EQ(output.find("Player preferences: ", first + 1), std::string::npos) << output;
}

TEST_F(PlayerPrefsTest, SavingOverADamagedStoreSaysWhereItWasKept)
{
    const std::string path = m_Folder + "/damaged";
    std::ofstream(path) << "garbage";
    UserDefaults::SetStandardPath(path);
    // This runs before the capture starts, so the text checked below comes from the sync alone.
    PlayerPrefs::SetInt("a", 1);
    testing::internal::CaptureStdout();
    SyncPlayerPrefs();
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("Player preferences: The damaged file " + path + " was kept as " + path + ".damaged"), std::string::npos) << output;
    EXPECT_EQ(output.find("could not be saved"), std::string::npos) << output;
}
}
