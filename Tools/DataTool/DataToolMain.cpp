// vorna-data build SRC.json... -o FILE [--data DIR] [--allow-outside-externals] | vorna-data dump FILE [--data DIR] | vorna-data --help

#include <atomic>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tools/DataTool/DataFileBuilder.h"
#include "Tools/DataTool/DataFileDumper.h"
#include "Tools/DataTool/DataToolScripts.h"
#include "Tools/DataTool/RegisterToolClasses.h"

namespace
{
// Raised by the log callback and read once a command's work is done. It is atomic, so messages may
// arrive on any thread.
std::atomic<int> s_EngineErrors(0);

// The type-trees message is an error by its level only: the file is read all the same, so it
// is shown and the command goes on.
void CountEngineErrors(const std::string& message, const std::string&, LogType type)
{
    if (message == kTypeTreesIgnoredMessage)
        return;
    // Warnings and plain messages do not count; one counted message is enough to fail the command.
    if (type == LogType_Error || type == LogType_Assert || type == LogType_Exception)
        s_EngineErrors++;
}

const char kUsage[] =
    "usage: vorna-data build SRC.json... -o FILE [--data DIR] [--allow-outside-externals] [--verbose]\n"
    "       vorna-data dump FILE [--data DIR] [--verbose]\n"
    "       vorna-data --help\n"
    "DIR is the Data folder (default: the folder of FILE). Script behaviours need the script\n"
    "assemblies in DIR/Managed (VornaEngine.dll and every other .dll there); the files that\n"
    "\"externals\" name are read under DIR for the scripts and objects that scripts refer to.\n"
    "Externals outside DIR (absolute, or climbing out with \"..\") are refused, as the player\n"
    "refuses them for downloaded data, unless --allow-outside-externals is given.\n"
    "Relative paths are taken from the working folder. --verbose also prints the script\n"
    "runtime's start-up (its search paths and each assembly it loads).\n";

// A command line the tool cannot follow: what is wrong, then the usage, on standard error.
int Usage(const std::string& problem)
{
    // Exit status 2 marks a wrong command line; failures during the work give 1.
    std::cerr << "vorna-data: " << problem << "\n" << kUsage;
    return 2;
}

// The process's working folder, or empty when it cannot be read (it was removed).
std::string WorkingFolder()
{
    // With a null buffer getcwd allocates the string itself, so it must be released with free.
    char* folder = getcwd(NULL, 0);
    if (folder == NULL)
        return std::string();
    std::string result(folder);
    free(folder);
    return result;
}

// The path as the user typed it, from the working folder, without "." components.
std::string FromWorkingFolder(const std::string& path, const std::string& workingFolder)
{
    // Absolute paths do not need the working folder and still work when it is unknown.
    if (!IsAbsoluteFilePath(path) && workingFolder.empty())
        throw DataToolError(path + ": the working folder cannot be read, so relative paths cannot be used");
    return RemoveDotPathNameComponents(IsAbsoluteFilePath(path) ? path : AppendPathName(workingFolder, path));
}

std::string FolderOf(const std::string& absolutePath)
{
    // An empty result means the file lies directly under the root, so the root is given instead of
    // an empty folder.
    std::string folder = DeleteLastPathNameComponent(absolutePath);
    return folder.empty() ? std::string("/") : folder;
}

Json ReadJson(const std::string& path)
{
    // Opening a folder as a stream can succeed and then yield no text, so this is tested first to
    // give a clear message.
    if (IsDirectoryCreated(path))
        throw DataToolError(path + ": is a folder, not a description");
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        throw DataToolError(path + ": cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DataFileBuilder::ParseSource(text, path);
}

// Everything is built in memory before the disk is touched, so a bad description or an engine
// error leaves an existing output file as it was.
int Build(const std::vector<std::string>& sources, const std::string& output, bool allowOutsideExternals)
{
    DataFileBuilder builder;
    builder.AllowOutsideExternals(allowOutsideExternals);
    for (const std::string& source : sources)
        builder.AddSource(ReadJson(source), source);
    std::vector<UInt8> bytes = builder.Build();
    // The count covers everything since the callback was set in main, not just the objects of this
    // build.
    if (s_EngineErrors != 0)
        throw DataToolError("the engine reported errors while the objects were filled; nothing was written");
    std::string folder = DeleteLastPathNameComponent(output);
    if (!folder.empty() && !CreateDirectoryRecursive(folder))
        throw DataToolError(folder + ": the folder cannot be made");
    if (!WriteBytesToFile(bytes.data(), bytes.size(), output))
        throw DataToolError(output + ": cannot be written");
    const std::vector<UInt8>& streamed = builder.GetStreamedResource();
    // DataFileDumper looks for streamed clip data under this same name, so the two must change
    // together.
    const std::string streamedPath = output + ".resS";
    if (!streamed.empty() && !WriteBytesToFile(streamed.data(), streamed.size(), streamedPath))
        throw DataToolError(streamedPath + ": cannot be written");
    return 0;
}

// The text is complete before the first byte is written, so a file that cannot be dumped leaves
// standard output empty.
int Dump(const std::string& path, FILE* output)
{
    Json described = DataFileDumper::Dump(path);
    if (s_EngineErrors != 0)
        throw DataToolError(path + ": the engine reported errors while reading it");
    std::string text = described.dump(2) + "\n";
    // fwrite may only fill the buffer; a full disk or closed pipe can first show up in the flush,
    // so both results are checked.
    if (fwrite(text.data(), 1, text.size(), output) != text.size() || fflush(output) != 0)
        throw DataToolError("the description cannot be written");
    return 0;
}
} // namespace

// Handles a command line in stages: redirect output, answer help, register the classes, parse the
// options, then run one command inside the try block. Exceptions from the work end there as a
// message and status 1.
int main(int argc, char** argv)
{
    // Engine messages go to standard error: standard output carries only what dump prints.
    int outputDescriptor = dup(STDOUT_FILENO);
    // The original standard output is duplicated before dup2 replaces it. Afterwards anything
    // printed to descriptor 1 lands on standard error, and only this stream reaches the real
    // output.
    FILE* output = outputDescriptor >= 0 ? fdopen(outputDescriptor, "w") : NULL;
    if (output == NULL || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
    {
        std::cerr << "vorna-data: standard output is not usable\n";
        return 1;
    }

    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Usage("no command given");
    // Help and unknown commands are settled before the engine classes are set up.
    if (arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "help")
    {
        fputs(kUsage, output);
        return fflush(output) == 0 ? 0 : 1;
    }
    if (arguments[0] != "build" && arguments[0] != "dump")
        return Usage("unknown command \"" + arguments[0] + "\" (the commands are build and dump)");

    // Objects are created by class ID later on, so the classes must be registered and initialized
    // before either command runs.
    RegisterToolClasses();
    Object::InitializeAllClasses();
    // Set before any data is read, so that engine errors during the command are counted.
    DataToolScripts::SetToolLogCallback(&CountEngineErrors);

    std::string command = arguments[0];
    std::vector<std::string> operands;
    std::string target;
    std::string dataFolder;
    bool allowOutsideExternals = false;
    bool verbose = false;
    for (size_t i = 1; i < arguments.size(); i++)
    {
        if (arguments[i] == "--verbose" && !verbose)
        {
            verbose = true;
            continue;
        }
        // Belongs to build only. With dump it falls through to the operands, and the operand count
        // check then refuses the command line.
        if (arguments[i] == "--allow-outside-externals" && command == "build" && !allowOutsideExternals)
        {
            allowOutsideExternals = true;
            continue;
        }
        // Picks the variable that receives the next argument; null means that the argument is an
        // operand.
        std::string* option = arguments[i] == "-o" && command == "build" ? &target : arguments[i] == "--data" ? &dataFolder : NULL;
        if (option == NULL)
        {
            operands.push_back(arguments[i]);
            continue;
        }
        // Empty paths are refused because an empty target or dataFolder stands for "not given",
        // which the checks below rely on.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            return Usage(arguments[i] + " needs a path after it");
        if (!option->empty())
            return Usage(arguments[i] + " is given twice");
        *option = arguments[++i];
    }
    if (command == "build" && operands.empty())
        return Usage("build needs at least one description to read");
    if (command == "build" && target.empty())
        return Usage("build needs -o FILE, the data file to write");
    if (command == "dump" && operands.size() != 1)
        return Usage("dump reads exactly one data file");
    // Has to be set before a command can start the script runtime, whose start-up messages it
    // controls.
    SetScriptRuntimeProgressMessages(verbose);
    int status;
    try
    {
        // Paths are made absolute once, before anything (the script runtime among others) moves
        // the engine's current folder.
        std::string workingFolder = WorkingFolder();
        for (std::string& operand : operands)
            operand = FromWorkingFolder(operand, workingFolder);
        if (!target.empty())
            target = FromWorkingFolder(target, workingFolder);
        // The file whose folder is the default Data folder: the output for build, the input for
        // dump. Building with "-o out/level0" from /work, without --data, takes /work/out.
        std::string file = command == "build" ? target : operands[0];
        DataToolScripts::SetDataFolder(dataFolder.empty() ? FolderOf(file) : FromWorkingFolder(dataFolder, workingFolder));
        status = command == "build" ? Build(operands, target, allowOutsideExternals) : Dump(operands[0], output);
    }
    catch (const std::exception& error)
    {
        std::cerr << "vorna-data: " << error.what() << "\n";
        status = 1;
    }
    // Reached after success and failure alike, as exceptions were turned into a status above; the
    // usage errors return before any script runtime is started.
    DataToolScripts::StopScriptRuntime();
    return status;
}
