#pragma once

#include <string>
#include <vector>

#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Utilities/LogAssert.h"

class MonoBehaviour;
class MonoScript;
class SerializedFile;

// Script behaviours with a script carry their script's fields, so building or dumping them needs
// the script runtime. It starts on first need with the assemblies of the Data folder's "Managed"
// (VornaEngine.dll and every other .dll there); files without scripts never start it. Errors are
// thrown as DataToolError.
namespace DataToolScripts
{
// The folder holding "Managed"; the paths of other files (externals) are relative to it too.
void SetDataFolder(const std::string& folder);
std::string GetDataFolder();
std::string GetManagedFolder();
std::string ExternalFilePath(const std::string& pathName);

// The names a MonoScript finds its class by.
struct ScriptIdentity
{
    std::string className;
    std::string nameSpace;
    std::string assemblyName;
};
// The MonoScript at the path ID of the file; where names the reference in messages.
ScriptIdentity ReadScriptIdentity(SerializedFile& file, SInt32 pathID, const std::string& where);
ScriptIdentity ReadScriptIdentity(const std::string& path, SInt32 pathID, const std::string& where);

void StartScriptRuntime(const std::string& where);
bool IsScriptRuntimeStarted();
// At exit, after every behaviour is gone.
void StopScriptRuntime();

// A MonoManager object of a file takes the script-manager slot when it is made and clears the log
// callback when it goes; this puts back the tool's manager and the callback given here (when one
// was given).
void SetToolLogCallback(ScriptLogCallback callback);
void RestoreToolState();
// While muted, that callback hears nothing (messages are still printed).
void SetToolLogMuted(bool muted);

// Finds the script's class and gives the behaviour an instance of it, so that the behaviour's
// type tree and transfers include the script fields.
void AttachScript(MonoBehaviour& behaviour, MonoScript& script, const std::string& where);
// A new MonoScript (deleted by the caller) with the identity, at instanceID (0: a new one).
MonoScript* CreateScript(const ScriptIdentity& identity, SInt32 instanceID);
}
