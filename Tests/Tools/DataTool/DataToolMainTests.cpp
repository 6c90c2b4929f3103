/*
 * Runs the command-line tool as its users do, through RunTool, and checks the exit status, the
 * standard output and the error text of the run. Status 0 means success, 1 a description or data
 * file that cannot be used, and 2 a command line that cannot be understood. Descriptions are
 * written to a temporary folder by Source, built into data files there and usually dumped again,
 * so a test can compare JSON fields or whole files. The tests run only when VORNA_DATA_TOOL is
 * set.
 */
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Utilities/GuardedRun.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

namespace
{
class DataToolMainTests : public ::testing::Test
{
protected:
    // GTEST_SKIP in SetUp also keeps the test body from running, so the tests need no check of
    // their own.
    void SetUp() override
    {
        if (getenv("VORNA_DATA_TOOL") == nullptr)
            GTEST_SKIP() << "VORNA_DATA_TOOL is not set";
    }

    // The returned path is used both on command lines and in expected messages, since the tool
    // puts the path of the description in its errors.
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
    // The two descriptions go into one file in the order they are given: Player, its Transform,
    // then the TagManager, hence three objects with the TagManager at index 2.
    std::string scene = Source("scene.json", R"({"externals": ["library/vorna default resources"], "objects": [
        {"name": "Player", "class": "GameObject", "fields": {"m_Component": [{"first": 4, "second": "#2"}], "m_Name": "Player"}},
        {"class": "Transform", "fields": {"m_GameObject": "Player", "m_LocalScale": {"x": 2, "y": 2, "z": 2}}}]})");
    std::string settings = Source("settings.json", R"({"objects": [{"class": "TagManager", "path": 10, "fields": {"tags": ["Enemy"]}}]})");
    // The / operator binds tighter than +, so the path is joined first and the quotes are added
    // around the whole of it. The quotes keep a path with spaces in one argument.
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
    // The second file was built from the dump alone, so equal bytes mean that the description lost
    // nothing the file holds, the external and the chosen path ID 10 included.
    EXPECT_EQ(first, second);
}

// A file that carries type trees reads without them: the engine's message is shown and the dump
// is made.
TEST_F(DataToolMainTests, AFileWithTypeTreesIsDumpedWithTheEnginesMessage)
{
    std::string scene = Source("scene.json", R"({"objects": [{"class": "TagManager", "path": 10, "fields": {"tags": ["Enemy"]}}]})");
    ASSERT_EQ(0, RunTool(m_Folder, "build '" + scene + "' -o '" + m_Folder / "data" + "'").status) << ToolErrorText(m_Folder);
    std::string bytes;
    ASSERT_TRUE(ReadStringFromFile(&bytes, m_Folder / "data"));
    // The terminating zero is part of the search text, so a longer version that merely begins with
    // this one does not match.
    const std::string version = std::string(kSerializedFileEngineVersion) + '\0';
    // The search starts after the header, so a chance match inside it cannot shift the offsets
    // worked out below.
    const size_t at = bytes.find(version, kSerializedFileHeaderSize);
    ASSERT_NE(std::string::npos, at);
    // The type-tree count follows the version text and the target platform.
    const size_t count = at + version.size() + 4;
    // Checks the computed offset before anything is changed: the tool writes no type trees, so
    // four zero bytes must stand here.
    ASSERT_EQ(std::string(4, '\0'), bytes.substr(count, 4));
    // Four equal bytes give the same number, 0x01010101, in either byte order, so the test need
    // not know which one the file uses.
    bytes.replace(count, 4, std::string(4, '\1'));
    ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), m_Folder / "data"));

    ToolResult dump = RunTool(m_Folder, "dump '" + m_Folder / "data" + "'");
    ASSERT_EQ(0, dump.status) << ToolErrorText(m_Folder);
    EXPECT_EQ("Enemy", Json::parse(dump.output)["objects"][0]["fields"]["tags"][0]);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find(kTypeTreesIgnoredMessage)) << ToolErrorText(m_Folder);
}

TEST_F(DataToolMainTests, BadUseAndBadInputFailWithAMessage)
{
    // Each row holds the arguments and the text with which the error output must begin. The first
    // row ends at "usage: ", so the rest of the usage text may change without touching this table.
    const char* cases[][2] = {
        { "", "vorna-data: no command given\nusage: " },
        { "build a.json", "vorna-data: build needs -o FILE, the data file to write\n" },
        { "build -o out", "vorna-data: build needs at least one description to read\n" },
        { "frobnicate x", "vorna-data: unknown command \"frobnicate\" (the commands are build and dump)\n" },
        { "dump x --data", "vorna-data: --data needs a path after it\n" },
        { "dump x y", "vorna-data: dump reads exactly one data file\n" },
        { "build a.json -o out -o other", "vorna-data: -o is given twice\n" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c[0]);
        const ToolResult run = RunTool(m_Folder, c[0]);
        EXPECT_EQ(2, run.status);
        // Position 0 means that nothing is printed before the message; a plain search would let
        // other output come first.
        EXPECT_EQ(0u, ToolErrorText(m_Folder).find(c[1])) << ToolErrorText(m_Folder);
        EXPECT_EQ("", run.output);
    }
    // A request for help is answered on standard output.
    for (const char* help : { "--help", "-h", "help" })
    {
        const ToolResult run = RunTool(m_Folder, help);
        EXPECT_EQ(0, run.status) << help;
        EXPECT_EQ(0u, run.output.find("usage: vorna-data build SRC.json... -o FILE")) << run.output;
        EXPECT_EQ("", ToolErrorText(m_Folder));
    }

    // The JSON ends in the middle of the array, so this fails while parsing. The "unknown" case
    // below is valid JSON and fails later, when the class is looked up. Neither may leave an
    // output file behind.
    std::string broken = Source("broken.json", "{\"objects\": [");
    EXPECT_EQ(1, RunTool(m_Folder, "build '" + broken + "' -o '" + m_Folder / "out" + "'").status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("vorna-data: " + broken + ": "));
    EXPECT_FALSE(IsFileCreated(m_Folder / "out"));

    std::string unknown = Source("unknown.json", R"({"objects": [{"class": "Renderer"}]})");
    EXPECT_EQ(1, RunTool(m_Folder, "build '" + unknown + "' -o '" + m_Folder / "out" + "'").status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("\"Renderer\" is not a class the tool can create"));

    ToolResult dump = RunTool(m_Folder, "dump '" + broken + "'");
    EXPECT_EQ(1, dump.status);
    // A failed dump prints nothing on standard output, so a script that redirects it does not take
    // a partial description for a whole one.
    EXPECT_EQ("", dump.output);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("not a readable serialized file"));
}

// The external climbs out of the Data folder with "../..". Building refuses it unless the option
// is given, and then the path is stored and dumped exactly as written.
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
    // The option belongs to build; for dump it is an error in the command line, hence status 2 and
    // not 1.
    EXPECT_EQ(2, RunTool(m_Folder, "dump '" + level + "' --allow-outside-externals").status);
}

// Nesting that would overflow the stack of any recursive walk ends the tool with a message.
TEST_F(DataToolMainTests, DeeplyNestedSourcesAreRefused)
{
    // The brackets are balanced, so the text is valid JSON and depth is the one reason to refuse
    // it.
    std::string source = Source("deep.json", "{\"objects\": [{\"class\": \"TagManager\", \"fields\": {\"tags\": " + std::string(100000, '[') +
                                                 std::string(100000, ']') + "}}]}");
    // The file is given by a relative name from its own folder, yet the message below is expected
    // to hold the full path.
    ToolResult build = RunTool(m_Folder, "build deep.json -o level0", m_Folder.Path());
    EXPECT_EQ(1, build.status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("vorna-data: " + source + ": nested deeper than 512 levels")) << ToolErrorText(m_Folder);
    EXPECT_FALSE(IsFileCreated(m_Folder / "level0"));
}
} // namespace

// This test stands outside the unnamed namespace, but the fixture's name is still visible in the
// rest of the file.
TEST_F(DataToolMainTests, DumpRefusesWhatIsNotARegularFileWithoutBlocking)
{
    struct Case
    {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer. Each
        // returns 0 on success, as the system calls do.
        int (*make)(const char* path);
        const char* reason;
    };
    // In the last row the link is made at the level path and points to /dev/zero. The reason names
    // a character device, so the tool judges what the link leads to and not the link itself.
    const Case cases[] = {
        {"FIFO", [](const char* p) { return mkfifo(p, 0600); }, "a FIFO, not a regular file"},
        {"folder", [](const char* p) { return mkdir(p, 0700); }, "a folder, not a regular file"},
        {"link to /dev/zero", [](const char* p) { return symlink("/dev/zero", p); }, "a character device, not a regular file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a new folder, because mkfifo, mkdir and symlink all fail when the path
        // already exists.
        TempFolder folder;
        ASSERT_TRUE(CreateDirectory(folder / "Data"));
        std::string level = folder / "Data/level0";
        ASSERT_EQ(0, c.make(level.c_str()));
        // Opening a FIFO for reading normally waits until a writer opens it, and here there is no
        // writer. The watchdog must exist before the run, so that a tool stuck in that open is
        // noticed and does not hang the tests.
        FifoWatchdog watchdog(level, 20);
        ToolResult dump = RunTool(folder, "dump '" + level + "'");
        EXPECT_FALSE(watchdog.Fired()) << "the dump blocked opening the file";
        EXPECT_EQ(1, dump.status);
        EXPECT_EQ("", dump.output);
        EXPECT_NE(std::string::npos, ToolErrorText(folder).find(level + " for read: " + c.reason)) << ToolErrorText(folder);
    }
}
