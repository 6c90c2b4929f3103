#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"

class MonoManager;
class MonoScript;
class TempFolder;

// The script runtime of a test binary and its one assembly of test scripts.
namespace ScriptTest
{
// A binary's test scripts: the assembly, the folder below the build folder it is built into, and
// the namespace of its classes.
struct TestScripts
{
    const char* assembly;
    const char* buildFolder;
    const char* nameSpace;
};

// The test scripts Script, ScriptClass and LoadTestScripts work with.
void UseTestScripts(const TestScripts& scripts);
const TestScripts& CurrentTestScripts();

// The built engine API assemblies ("<build>/Data/Managed"), the folder the runtime starts on.
std::string EngineManagedFolder();
bool StartScriptRuntime();

struct InternalCall
{
    const char* method;
    const void* function;
};
// Registers each call as "<typeName>::<method>".
void RegisterInternalCalls(const char* typeName, std::initializer_list<InternalCall> calls);

// Copies the engine API and the test assembly, with their debug symbols when asked, into the
// folder (made first).
void CopyAssemblies(const TestScripts& scripts, const std::string& managedFolder, bool withSymbols);
// A data folder whose "Managed" holds the assemblies with their symbols; it becomes the current
// directory. The caller owns it.
TempFolder* NewDataFolder(const TestScripts& scripts);

// The script manager's list: the engine API, the editor assembly (absent), the test scripts.
std::vector<std::string> AssemblyNames(const TestScripts& scripts);
// A new script manager (it takes its manager slot); it is the tests' manager from then on.
MonoManager* NewScriptManager();
// The manager NewScriptManager made (null once destroyed), else the one in the manager slot.
MonoManager* TestManager();
// The tests' manager gets the current list and loads all of it.
void LoadTestScripts();

// What the scripts logged through their Log call, in order; LogEvent is that call.
std::vector<std::string>& Events();
void LogEvent(MonoString* text);

// A new script of a class of those scripts, loaded and entered in the tests' manager's scripts.
MonoScript* NewScript(const TestScripts& scripts, const char* className);
// The script of a class of the current test scripts, made by NewScript on first use.
MonoScript* Script(const char* className);
// Classes of the tests' manager, null while it has no assemblies loaded. The test scripts'
// namespace unless another is named.
MonoClass* ScriptClass(const char* className, const char* nameSpace = nullptr);
MonoClass* EngineClass(const char* className);
MonoReflectionType* TypeObject(MonoClass* klass);
MonoString* String(const char* text);
MonoObject* BoxInt(int value);
MonoObject* BoxFloat(float value);

// Fields of a managed object; a missing field or object fails the test.
bool ReadField(MonoObject* object, const char* field, void* value);
template<class T>
T FieldValue(MonoObject* object, const char* field)
{
    T value = T();
    ReadField(object, field, &value);
    return value;
}
// A static field of a class; a missing field or class fails the test.
bool ReadStaticField(MonoClass* klass, const char* field, void* value);
template<class T>
T StaticFieldValue(MonoClass* klass, const char* field)
{
    T value = T();
    ReadStaticField(klass, field, &value);
    return value;
}
int GetIntField(MonoObject* object, const char* field);
std::string GetStringField(MonoObject* object, const char* field);
void SetIntField(MonoObject* object, const char* field, int value);
void SetFloatField(MonoObject* object, const char* field, float value);
void SetStringField(MonoObject* object, const char* field, const char* value);
void SetObjectField(MonoObject* object, const char* field, MonoObject* value);
}
