#pragma once

#include <iterator>
#include <random>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Serialize/TestSerializableObjects.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tools/DataTool/RegisterToolClasses.h"
#include "Tools/DataTool/DataFileBuilder.h"
#include "Tools/DataTool/TypeTreeJson.h"

// The tool's classes and the serialization test class with a field of every form.
inline void InitializeDataToolTestClasses()
{
    static bool s_Done = false;
    if (s_Done)
        return;
    s_Done = true;
    RegisterToolClasses();
    RegisterClass_Everything();
    Object::InitializeAllClasses();
}

// The tool's classes and a temporary folder to write files into.
class DataToolFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { InitializeDataToolTestClasses(); }

    std::string Write(const std::string& name, const std::vector<UInt8>& bytes)
    {
        std::string path = m_Folder / name;
        EXPECT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), path));
        return path;
    }

    TempFolder m_Folder;
};

// References as [file ID, path ID] pairs, both ways.
class PairReferences : public ReferenceCodec
{
public:
    Json ToJson(SInt32 fileID, SInt32 pathID) override;
    void FromJson(const Json& value, SInt32& fileID, SInt32& pathID) override;
};

// The fields of a filled test object as the tool reads them, references as nulls.
Json FilledEverythingFields();

struct ToolResult
{
    int status;
    std::string output;
};

// Runs vorna-data with the arguments (already quoted) in the working folder (the test's own when
// empty); standard error goes to error.txt.
inline ToolResult RunTool(const TempFolder& folder, const std::string& arguments, const std::string& workingFolder = std::string())
{
    const char* tool = getenv("VORNA_DATA_TOOL");
    std::string command = std::string(tool ? tool : "vorna-data") + " " + arguments + " 2>'" + folder / "error.txt" + "'";
    if (!workingFolder.empty())
        command = "cd '" + workingFolder + "' && " + command;
    ToolResult result = { -1, std::string() };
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

inline std::string ToolErrorText(const TempFolder& folder)
{
    std::string text;
    ReadStringFromFile(&text, folder / "error.txt");
    return text;
}

// The file of the descriptions, named "source0", "source1", ... in messages.
std::vector<UInt8> BuildSources(const std::vector<Json>& sources);
std::string BuildSourcesError(const Json& source);

// A value in the tree, reached by walking down at most depth steps at random (for replacing it).
Json* RandomValueIn(Json& root, std::mt19937& random, int depth);
