/*
 * Reads which class a MonoScript object names, starts the script runtime on demand and binds
 * behaviours to their script classes. Attaching is the main path: it starts the runtime on first
 * use, puts the tool's own manager and log callback back in place, looks the class up and then
 * checks that an instance was made. The data folder, manager, log callback and started flag are
 * process-wide state, so the folder has to be set before the first attach. Failures leave as
 * DataToolError.
 */
#include "Tools/DataTool/DataToolScripts.h"

#include <set>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Serialize/CachedReader.h"
#include "Runtime/Persistence/SerializedFile.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tools/DataTool/TypeTreeJson.h"

namespace
{
const char* const kEngineAssembly = "VornaEngine.dll";
const char* const kEditorAssembly = "VornaEditor.dll";

std::string s_DataFolder = ".";
bool s_Started = false;
// Stays NULL until StartScriptRuntime has made the manager; RestoreToolState tests it and so can
// be called before that.
MonoManager* s_Manager = NULL;
ScriptLogCallback s_LogCallback = NULL;
// Set once a callback was given, even a NULL one; from then on RestoreToolState reinstalls the
// forwarder.
bool s_KeepsLogCallback = false;
bool s_LogMuted = false;

// The runtime is given this function instead of the tool's callback, so muting takes only a flag
// and no new registration.
void ForwardToolLog(const std::string& message, const std::string& stackTrace, LogType type)
{
    if (!s_LogMuted && s_LogCallback != NULL)
        s_LogCallback(message, stackTrace, type);
}

// TypeTreeJson::Read needs a codec for object references, but only text fields of the MonoScript
// are used here. Null JSON for each reference spares resolving the file's externals.
class IgnoredReferences : public ReferenceCodec
{
public:
    Json ToJson(SInt32, SInt32) override { return Json(); }
    void FromJson(const Json&, SInt32& fileID, SInt32& pathID) override { fileID = pathID = 0; }
};

std::string TextField(const Json& fields, const char* name, const std::string& where)
{
    Json::const_iterator found = fields.find(name);
    if (found == fields.end() || !found->is_string())
        throw DataToolError(where + ": the MonoScript's " + name + " is not a text");
    return found->get<std::string>();
}

// Namespace "Game" and class "Player" give "Game.Player"; with an empty namespace the result is
// just "Player", without a leading dot.
std::string FullName(const MonoScript& script)
{
    return script.GetNameSpace().empty() ? script.GetScriptClassName() : script.GetNameSpace() + "." + script.GetScriptClassName();
}

// The engine API first, the editor slot left empty, then the script assemblies by name.
std::vector<std::string> AssemblyNames(const std::string& managed)
{
    std::vector<std::string> names = { kEngineAssembly, kEditorAssembly };
    // The set is ordered, so the script assemblies get the same order on each run whatever order
    // the folder lists them in.
    std::set<std::string> paths;
    GetFolderContentsAtPath(managed, paths);
    for (const std::string& path : paths)
    {
        std::string name = GetLastPathNameComponent(path);
        // The length test keeps the compare offset from wrapping below zero and drops a file
        // called just ".dll". The two fixed names already hold the first two entries, so they are
        // not added twice.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0 && name != kEngineAssembly && name != kEditorAssembly &&
            IsFileCreated(path))
            names.push_back(name);
    }
    return names;
}
} // namespace

namespace DataToolScripts
{
void SetDataFolder(const std::string& folder)
{
    s_DataFolder = folder.empty() ? std::string(".") : folder;
}

std::string GetDataFolder()
{
    return s_DataFolder;
}

std::string GetManagedFolder()
{
    // Absolute, so that the result still names the same folder while StartScriptRuntime has
    // changed the current one.
    return AppendPathName(PathToAbsolutePath(s_DataFolder), "Managed");
}

std::string ExternalFilePath(const std::string& pathName)
{
    return IsAbsoluteFilePath(pathName) ? pathName : AppendPathName(s_DataFolder, pathName);
}

ScriptIdentity ReadScriptIdentity(SerializedFile& file, SInt32 pathID, const std::string& where)
{
    const ObjectTableEntry* record = file.FindObject(pathID);
    if (record == NULL)
        throw DataToolError(where + ": the file holds no object with path ID " + std::to_string(pathID));
    if (record->classID != MonoScript::GetClassIDStatic())
        throw DataToolError(where + ": path ID " + std::to_string(pathID) + " is an object of class ID " + std::to_string(record->classID) +
                            ", not a MonoScript");
    // The layout comes from a temporary MonoScript of the tool's own class, not from the file, so
    // the stored bytes have to match this build's fields. The object is deleted as soon as its
    // type tree exists, before the reads that may throw.
    Object* prototype = Object::CreateObjectByClassID(MonoScript::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    if (prototype == NULL)
        throw DataToolError(where + ": MonoScript is not a class the tool knows");
    TypeTree tree;
    BuildTypeTree(*prototype, tree);
    DeleteObjectLocked(prototype);

    std::vector<UInt8> bytes((size_t)record->byteSize);
    if (!bytes.empty())
        ReadThroughCache(*file.GetReader(), bytes.data(), (size_t)record->byteStart, bytes.size());
    IgnoredReferences references;
    size_t consumed = 0;
    Json fields;
    try
    {
        fields = TypeTreeJson::Read(tree, bytes.data(), bytes.size(), consumed, references);
    }
    catch (const DataToolError& error)
    {
        throw DataToolError(where + ": the MonoScript cannot be read: " + error.what());
    }
    ScriptIdentity identity;
    identity.className = TextField(fields, "m_ClassName", where);
    identity.nameSpace = TextField(fields, "m_Namespace", where);
    identity.assemblyName = TextField(fields, "m_AssemblyName", where);
    return identity;
}

ScriptIdentity ReadScriptIdentity(const std::string& path, SInt32 pathID, const std::string& where)
{
    SerializedFile file;
    if (!IsFileCreated(path) || !file.OpenFile(path, NULL, kSerializedFileCacheBlockSize, kSerializedFileCachedBlocks, 0, 0))
        throw DataToolError(where + ": " + path + " is not a readable serialized file");
    // The read passes no byte order on, so big-endian data is refused here. The overload that
    // takes an open file does not test this and leaves it to its caller.
    if (file.IsBigEndian())
        throw DataToolError(where + ": " + path + " holds big-endian object data");
    return ReadScriptIdentity(file, pathID, where);
}

void StartScriptRuntime(const std::string& where)
{
    if (s_Started)
        return;
    std::string managed = GetManagedFolder();
    if (!IsFileCreated(AppendPathName(managed, kEngineAssembly)))
        throw DataToolError(where + ": script behaviours need the script assemblies, and " + managed + " holds no " + kEngineAssembly +
                            " (see --data)");
    InstallInternalCallRegistration();
    if (!InitializeScriptRuntime(std::vector<std::string>(1, managed), managed))
        throw DataToolError(where + ": the script runtime does not start");
    MonoManager* manager = static_cast<MonoManager*>(Object::CreateObjectByClassID(MonoManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (manager == NULL)
        throw DataToolError(where + ": MonoManager is not a class the tool knows");
    s_Manager = manager;
    manager->SetAssemblyNames(AssemblyNames(managed));
    // The manager loads "Managed/<name>" of the current folder.
    std::string previous = GetCurrentDirectory();
    // For /work/Data/Managed the current folder becomes /work/Data during the load; the previous
    // one is put back before the result is looked at, so a failed load does not leave it changed.
    SetCurrentDirectory(DeleteLastPathNameComponent(managed));
    int result = manager->ReloadAssembly(manager->GetAvailableAssemblyMask());
    SetCurrentDirectory(previous);
    // Set before the result is checked: the runtime is up by now, and StopScriptRuntime has to
    // clean it up even when the assemblies did not load.
    s_Started = true;
    if (result != MonoManager::kEverythingLoaded)
        throw DataToolError(where + ": the script assemblies of " + managed + " do not load");
}

bool IsScriptRuntimeStarted()
{
    return s_Started;
}

void StopScriptRuntime()
{
    if (s_Started)
        CleanupScriptRuntime();
    s_Started = false;
}

void SetToolLogCallback(ScriptLogCallback callback)
{
    s_LogCallback = callback;
    s_KeepsLogCallback = true;
    SetScriptLogCallback(&ForwardToolLog, true);
}

void RestoreToolState()
{
    if (s_Manager != NULL)
        SetManager(ManagerTable::kMonoManager, s_Manager);
    if (s_KeepsLogCallback)
        SetScriptLogCallback(&ForwardToolLog, true);
}

void SetToolLogMuted(bool muted)
{
    s_LogMuted = muted;
}

void AttachScript(MonoBehaviour& behaviour, MonoScript& script, const std::string& where)
{
    // The order matters: the manager must exist before it can be put back in its slot, and the
    // slot must be right before Rebuild looks the class up. GetScriptType then reports what
    // Rebuild found.
    StartScriptRuntime(where);
    RestoreToolState();
    script.Rebuild();
    std::string name = "the script class \"" + FullName(script) + "\"";
    switch (script.GetScriptType())
    {
    case kScriptTypeMonoBehaviourDerived:
    case kScriptTypeScriptableObjectDerived:
        break;
    case kScriptTypeClassIsAbstract:
        throw DataToolError(where + ": " + name + " is abstract");
    case kScriptTypeNothingDerived:
        throw DataToolError(where + ": " + name + " derives from neither MonoBehaviour nor ScriptableObject");
    // Any other script type is reported as a class that was not found in its assembly.
    default:
        throw DataToolError(where + ": " + name + " is not in assembly \"" + script.GetAssemblyName() + "\" of " + GetManagedFolder());
    }
    behaviour.SetScript(PPtr<MonoScript>(script.GetInstanceID()));
    // SetScript's outcome is judged by its effect: an instance has to exist, and the behaviour
    // must have ended up with the very class the script resolved to.
    if (behaviour.GetInstance() == NULL || behaviour.GetClass() != script.GetClass())
        throw DataToolError(where + ": no instance of " + name + " can be made");
}

MonoScript* CreateScript(const ScriptIdentity& identity, SInt32 instanceID)
{
    MonoScript* script = static_cast<MonoScript*>(Object::CreateObjectByClassID(MonoScript::GetClassIDStatic(), instanceID, kMemBaseObject, CreateAndRegister));
    if (script == NULL)
        throw DataToolError("MonoScript is not a class the tool knows");
    // The object's name is the class name too. Only names are set here; AttachScript calls Rebuild
    // to find the class from them.
    script->SetName(identity.className.c_str());
    script->SetScriptClassName(identity.className);
    script->SetNameSpace(identity.nameSpace);
    script->SetAssemblyName(identity.assemblyName);
    return script;
}
} // namespace DataToolScripts
