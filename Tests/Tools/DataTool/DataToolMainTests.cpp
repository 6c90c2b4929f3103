#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tools/DataTool/TypeTreeJson.h"

namespace
{
struct Result
{
    int status;
    std::string output;
};

// Runs the tool with the arguments (already quoted); standard error goes to error.txt.
Result RunTool(const TempFolder& folder, const std::string& arguments)
{
    const char* tool = getenv("VORNA_DATA_TOOL");
    std::string command = std::string(tool ? tool : "vorna-data") + " " + arguments + " 2>" + folder / "error.txt";
    Result result = { -1, std::string() };
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        result.output.append(buffer, count);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ErrorText(const TempFolder& folder)
{
    std::string text;
    ReadStringFromFile(&text, folder / "error.txt");
    return text;
}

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
    Result build = RunTool(m_Folder, "build '" + scene + "' '" + settings + "' -o '" + m_Folder / "Data/level0" + "'");
    ASSERT_EQ(0, build.status) << ErrorText(m_Folder);
    EXPECT_EQ("", build.output);

    Result dump = RunTool(m_Folder, "dump '" + m_Folder / "Data/level0" + "'");
    ASSERT_EQ(0, dump.status) << ErrorText(m_Folder);
    Json described = Json::parse(dump.output);
    ASSERT_EQ(3u, described["objects"].size());
    EXPECT_EQ("Player", described["objects"][1]["fields"]["m_GameObject"]);
    EXPECT_EQ("Enemy", described["objects"][2]["fields"]["tags"][0]);
    std::string dumped = Source("dumped.json", dump.output);

    Result again = RunTool(m_Folder, "build '" + dumped + "' -o '" + m_Folder / "again" + "'");
    ASSERT_EQ(0, again.status) << ErrorText(m_Folder);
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

    std::string broken = Source("broken.json", "{\"objects\": [");
    EXPECT_EQ(1, RunTool(m_Folder, "build '" + broken + "' -o '" + m_Folder / "out" + "'").status);
    EXPECT_NE(std::string::npos, ErrorText(m_Folder).find("vorna-data: " + broken + ": "));
    EXPECT_FALSE(IsFileCreated(m_Folder / "out"));

    std::string unknown = Source("unknown.json", R"({"objects": [{"class": "Mesh"}]})");
    EXPECT_EQ(1, RunTool(m_Folder, "build '" + unknown + "' -o '" + m_Folder / "out" + "'").status);
    EXPECT_NE(std::string::npos, ErrorText(m_Folder).find("\"Mesh\" is not a class the tool can create"));

    Result dump = RunTool(m_Folder, "dump '" + broken + "'");
    EXPECT_EQ(1, dump.status);
    EXPECT_EQ("", dump.output);
    EXPECT_NE(std::string::npos, ErrorText(m_Folder).find("not a readable serialized file"));
}
} // namespace
