// vorna-data build SRC.json... -o FILE [--data DIR] | vorna-data dump FILE [--data DIR]

#include <atomic>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdio.h>
#include <unistd.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tools/DataTool/DataFileBuilder.h"
#include "Tools/DataTool/DataFileDumper.h"
#include "Tools/DataTool/DataToolScripts.h"
#include "Tools/DataTool/RegisterToolClasses.h"

namespace
{
std::atomic<int> s_EngineErrors(0);

void CountEngineErrors(const std::string&, const std::string&, LogType type)
{
    if (type == LogType_Error || type == LogType_Assert || type == LogType_Exception)
        s_EngineErrors++;
}

int Usage()
{
    std::cerr << "usage: vorna-data build SRC.json... -o FILE [--data DIR]\n"
                 "       vorna-data dump FILE [--data DIR]\n"
                 "DIR is the Data folder (default: the folder of FILE). Script behaviours need the script\n"
                 "assemblies in DIR/Managed (VornaEngine.dll and every other .dll there); the files that\n"
                 "\"externals\" name are read under DIR for the scripts and objects that scripts refer to.\n";
    return 2;
}

Json ReadJson(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw DataToolError(path + ": cannot be read");
    try
    {
        return Json::parse(in);
    }
    catch (const Json::exception& error)
    {
        throw DataToolError(path + ": " + error.what());
    }
}

int Build(const std::vector<std::string>& sources, const std::string& output)
{
    DataFileBuilder builder;
    for (const std::string& source : sources)
        builder.AddSource(ReadJson(source), source);
    std::vector<UInt8> bytes = builder.Build();
    if (s_EngineErrors != 0)
        throw DataToolError("the engine reported errors while the objects were filled; nothing was written");
    std::string folder = DeleteLastPathNameComponent(output);
    if (!folder.empty() && !CreateDirectoryRecursive(folder))
        throw DataToolError(folder + ": the folder cannot be made");
    if (!WriteBytesToFile(bytes.data(), bytes.size(), output))
        throw DataToolError(output + ": cannot be written");
    return 0;
}

int Dump(const std::string& path, FILE* output)
{
    Json described = DataFileDumper::Dump(path);
    if (s_EngineErrors != 0)
        throw DataToolError(path + ": the engine reported errors while reading it");
    std::string text = described.dump(2) + "\n";
    if (fwrite(text.data(), 1, text.size(), output) != text.size() || fflush(output) != 0)
        throw DataToolError("the description cannot be written");
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    // Engine messages go to standard error: standard output carries only what dump prints.
    int outputDescriptor = dup(STDOUT_FILENO);
    FILE* output = outputDescriptor >= 0 ? fdopen(outputDescriptor, "w") : NULL;
    if (output == NULL || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
    {
        std::cerr << "vorna-data: standard output is not usable\n";
        return 1;
    }

    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Usage();

    RegisterToolClasses();
    Object::InitializeAllClasses();
    DataToolScripts::SetToolLogCallback(&CountEngineErrors);

    std::string command = arguments[0];
    std::vector<std::string> operands;
    std::string target;
    std::string dataFolder;
    for (size_t i = 1; i < arguments.size(); i++)
    {
        std::string* option = arguments[i] == "-o" && command == "build" ? &target : arguments[i] == "--data" ? &dataFolder : NULL;
        if (option == NULL)
        {
            operands.push_back(arguments[i]);
            continue;
        }
        if (i + 1 >= arguments.size() || !option->empty() || arguments[i + 1].empty())
            return Usage();
        *option = arguments[++i];
    }
    int status;
    try
    {
        if (command == "build" && !operands.empty() && !target.empty())
        {
            DataToolScripts::SetDataFolder(dataFolder.empty() ? DeleteLastPathNameComponent(target) : dataFolder);
            status = Build(operands, target);
        }
        else if (command == "dump" && operands.size() == 1)
        {
            DataToolScripts::SetDataFolder(dataFolder.empty() ? DeleteLastPathNameComponent(operands[0]) : dataFolder);
            status = Dump(operands[0], output);
        }
        else
            return Usage();
    }
    catch (const std::exception& error)
    {
        std::cerr << "vorna-data: " << error.what() << "\n";
        status = 1;
    }
    DataToolScripts::StopScriptRuntime();
    return status;
}
