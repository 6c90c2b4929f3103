#pragma once

#include <random>
#include <string>
#include <vector>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Utilities/BaseTypes.h"

#include "Runtime/Mono/MonoTypes.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/Utilities/SourceLine.h"

class MonoManager;
class Object;

// The script runtime of a test binary: started once, before the first test, with the engine
// classes registered and a data folder whose "Managed" holds the engine API assembly, the test
// scripts, a corrupt assembly and an unreadable one. The current directory is that data folder.
namespace MonoTestSupport
{
// What InitializeScriptRuntime printed, and its result.
const std::string& InitializeOutput();
bool InitializeResult();
const std::string& ManagedSearchPath();
const std::string& DataFolder();
// The source file of the test scripts that throw, for file and line checks.
std::string ScriptSourcePath(const char* fileName);
using ::LineOf;

// Assembly names of the standard set: engine API, unused, test scripts.
std::vector<std::string> StandardAssemblyNames();
// The manager of manager slot 5, loaded with the standard set.
MonoManager& Manager();
// Loads the standard set again after a test changed the manager's assemblies.
void ReloadStandardAssemblies();

// An object of class ID 114 "MonoBehaviour" without a script instance.
Object* NewScriptBehaviourStandIn();

// Classes of the test scripts ("TestScripts" unless another namespace is named) and the engine API.
using ScriptTest::ScriptClass;
using ScriptTest::EngineClass;
}

// The bytes with one to four bytes changed at random and then cut to a random length.
dynamic_array<UInt8> DamagedCopy(const dynamic_array<UInt8>& bytes, std::mt19937& random);

// Collects what is printed to standard output while it lives.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    // Stops the capture (once) and gives everything printed.
    const std::string& Text();

private:
    bool m_Capturing;
    std::string m_Text;
};
