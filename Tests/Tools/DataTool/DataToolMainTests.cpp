#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/GuardedRun.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

namespace
{
class DataToolMainTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (getenv("VORNA_DATA_TOOL") == nullptr)
            GTEST_SKIP() << "VORNA_DATA_TOOL is not set";
    }

    std::string Source(const std::string& name, const std::string& text)
    {
        std::string path = m_Folder / name;
        EXPECT_TRUE(WriteBytesToFile(text.data(), text.size(), path));
        return path;
    }

    TempFolder m_Folder;
};

TEST_F(DataToolMainTests, BuildThenDumpThenBuildGivesIdenticalBytes)
{
    std::string scene = Source("scene.json", R"({"externals": ["library/vorna default resources"], "objects": [
        {"name": "Player", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "#2"}], "m_Name": "Player"}},
        {"class": "Transform", "fields": {"m_GameObject": "Player", "m_LocalScale": {"x": 2, "y": 2, "z": 2}}}]})");
    std::string settings = Source("settings.json", R"({"objects": [{"class": "TagManager", "path": 10, "fields": {"tags": ["Enemy"]}}]})");
    ToolResult build = RunTool(m_Folder, "build '" + scene + "' '" + settings + "' -o '" + m_Folder / "Data/level0" + "'");
    ASSERT_EQ(0, build.status) << ToolErrorText(m_Folder);
    EXPECT_EQ("", build.output);

    ToolResult dump = RunTool(m_Folder, "dump '" + m_Folder / "Data/level0" + "'");
    ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
    Json described = Json::parse(dump.output);
    ASSERT_EQ(3u, described["objects"].size());
    EXPECT_EQ("Player", described["objects"][1]["fields"]["m_GameObject"]);
    EXPECT_EQ("Enemy", described["objects"][2]["fields"]["tags"][0]);
    std::string dumped = Source("dumped.json", dump.output);

    ToolResult again = RunTool(m_Folder, "build '" + dumped + "' -o '" + m_Folder / "again" + "'");
    ASSERT_EQ(0, again.status) << ToolErrorText(m_Folder);
    std::string first, second;
    ASSERT_TRUE(ReadStringFromFile(&first, m_Folder / "Data/level0"));
    ASSERT_TRUE(ReadStringFromFile(&second, m_Folder / "again"));
    EXPECT_EQ(first, second);
}

TEST_F(DataToolMainTests, BadUseAndBadInputFailWithAMessage)
{
    EXPECT_EQ(2, RunTool(m_Folder, "").status);
    EXPECT_EQ(2, RunTool(m_Folder, "build a.json").status);
    EXPECT_EQ(2, RunTool(m_Folder, "build -o out").status);
    EXPECT_EQ(2, RunTool(m_Folder, "frobnicate x").status);
    EXPECT_EQ(2, RunTool(m_Folder, "dump x --data").status);

    std::string broken = Source("broken.json", "{\"objects\": [");
    EXPECT_EQ(1, RunTool(m_Folder, "build '" + broken + "' -o '" + m_Folder / "out" + "'").status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("vorna-data: " + broken + ": "));
    EXPECT_FALSE(IsFileCreated(m_Folder / "out"));

    std::string unknown = Source("unknown.json", R"({"objects": [{"class": "Renderer"}]})");
    EXPECT_EQ(1, RunTool(m_Folder, "build '" + unknown + "' -o '" + m_Folder / "out" + "'").status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("\"Renderer\" is not a class the tool can create"));

    ToolResult dump = RunTool(m_Folder, "dump '" + broken + "'");
    EXPECT_EQ(1, dump.status);
    EXPECT_EQ("", dump.output);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("not a readable serialized file"));
}

TEST_F(DataToolMainTests, ExternalsOutsideTheDataFolderNeedTheOption)
{
    std::string source = Source("outside.json", R"({"externals": ["../../etc/passwd"], "objects": [{"class": "TagManager"}]})");
    std::string level = m_Folder / "Data/level0";
    EXPECT_EQ(1, RunTool(m_Folder, "build '" + source + "' -o '" + level + "'").status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("vorna-data: " + source + ": \"externals\": the file \"../../etc/passwd\" is outside "
                                                              "the Data folder"))
        << ToolErrorText(m_Folder);
    EXPECT_FALSE(IsFileCreated(level));

    ASSERT_EQ(0, RunTool(m_Folder, "build '" + source + "' --allow-outside-externals -o '" + level + "'").status) << ToolErrorText(m_Folder);
    ToolResult dump = RunTool(m_Folder, "dump '" + level + "'");
    ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
    EXPECT_EQ("../../etc/passwd", Json::parse(dump.output)["externals"][0]);
    EXPECT_EQ(2, RunTool(m_Folder, "dump '" + level + "' --allow-outside-externals").status);
}

// Nesting that would overflow the stack of any recursive walk ends the tool with a message.
TEST_F(DataToolMainTests, DeeplyNestedSourcesAreRefused)
{
    std::string source = Source("deep.json", "{\"objects\": [{\"class\": \"TagManager\", \"fields\": {\"tags\": " + std::string(100000, '[') +
                                                 std::string(100000, ']') + "}}]}");
    ToolResult build = RunTool(m_Folder, "build deep.json -o level0", m_Folder.Path());
    EXPECT_EQ(1, build.status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("vorna-data: " + source + ": nested deeper than 512 levels")) << ToolErrorText(m_Folder);
    EXPECT_FALSE(IsFileCreated(m_Folder / "level0"));
}
} // namespace

TEST_F(DataToolMainTests, DumpRefusesWhatIsNotARegularFileWithoutBlocking)
{
    struct Case
    {
        const char* name;
        int (*make)(const char* path);
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO", [](const char* p) { return mkfifo(p, 0600); }, "a FIFO, not a regular file"},
        {"folder", [](const char* p) { return mkdir(p, 0700); }, "a folder, not a regular file"},
        {"link to /dev/zero", [](const char* p) { return symlink("/dev/zero", p); }, "a character device, not a regular file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ASSERT_TRUE(CreateDirectory(folder / "Data"));
        std::string level = folder / "Data/level0";
        ASSERT_EQ(0, c.make(level.c_str()));
        FifoWatchdog watchdog(level, 20);
        ToolResult dump = RunTool(folder, "dump '" + level + "'");
        EXPECT_FALSE(watchdog.Fired()) << "the dump blocked opening the file";
        EXPECT_EQ(1, dump.status);
        EXPECT_EQ("", dump.output);
        EXPECT_NE(std::string::npos, ToolErrorText(folder).find(level + " for read: " + c.reason)) << ToolErrorText(folder);
    }
}
