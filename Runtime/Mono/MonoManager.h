#pragma once

#include <string>
#include <vector>

#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingManager.h"

// Calls a reload makes into subsystems above the script host; any may be null.
struct MonoManagerHooks
{
    // Runs the background loader's queued operations to the end on this thread, then stops it.
    void (*finishBackgroundLoading)();
    // Releases the script instance of every script behaviour.
    void (*releaseAllScriptInstances)();
    // Binds a new managed control-ID list to the GUI's global list of in-game windows.
    void (*createInGameWindowsIDList)();
};
void SetMonoManagerHooks(const MonoManagerHooks& hooks);
const MonoManagerHooks& GetMonoManagerHooks();

// Called each time the engine assembly has been loaded, before any script runs (the bindings
// check their value-type layouts against it); false from it is logged by the callee.
typedef bool (*EngineAssemblyLoadedCallback)(MonoImage* engineImage);
void SetEngineAssemblyLoadedCallback(EngineAssemblyLoadedCallback callback);

// Whether the script runtime's start-up and each assembly reload print their progress (the search
// paths, "Loading ... into Vorna Child Domain" and the like); on by default, off for tools that load
// the scripts without playing them. Failures are printed either way.
void SetScriptRuntimeProgressMessages(bool print);
bool ScriptRuntimeProgressMessages();

// The script manager of the player (class ID 116): loads the script assemblies named by
// m_AssemblyNames from "Managed" and keeps the common table.
class MonoManager : public ScriptingManager
{
    REGISTER_DERIVED_CLASS(MonoManager, ScriptingManager)
    DECLARE_OBJECT_SERIALIZE(MonoManager)

public:
    enum
    {
        kEngineAssembly = 0,
        kEditorAssembly = 1,
        kScriptAssemblies = 2,
    };
    enum
    {
        kEverythingLoaded = 0,
        kFailedLoadingScriptAssemblies = 1,
        kFailedLoadingEngineAssembly = 2,
    };
    typedef std::vector<bool> AssemblyMask;

    MonoManager(MemLabelId label, ObjectCreationMode mode);
    ~MonoManager() override;

    // Loads the assemblies of the available-assembly mask; the result is not used.
    void AwakeAfterLoad(int awakeMode) override;
    void RebuildClassIDToScriptingClass() override;
    MonoObject* InstantiateClass(MonoClass* klass) override;
    // Fills the common table and tells the stack-trace helper the project folder.
    virtual void SetupStackTraceProjectFolder();

    // Bit 0 always; bits 2 and up for the assembly files that exist; bit 1 never.
    AssemblyMask GetAvailableAssemblyMask() const;
    // kEverythingLoaded, kFailedLoadingScriptAssemblies or kFailedLoadingEngineAssembly.
    int ReloadAssembly(const AssemblyMask& mask);
    // "Managed/" followed by the assembly name.
    std::string GetAssemblyPath(int index) const;

    const std::vector<std::string>& GetAssemblyNames() const { return m_AssemblyNames; }
    void SetAssemblyNames(const std::vector<std::string>& names) { m_AssemblyNames = names; }
    // Null when that assembly is not loaded.
    MonoImage* GetImage(int index) const { return index >= 0 && index < (int)m_ScriptImages.size() ? m_ScriptImages[index] : NULL; }
    int GetImageCount() const { return (int)m_ScriptImages.size(); }
    int GetAssemblyIndexFromImage(MonoImage* image) const;
    int GetAssemblyIndexFromAssemblyName(const std::string& name) const;

    const CommonScriptingClasses& GetCommonClasses() const { return m_CommonScriptingClasses; }
    // The per-domain type record of the class of a class ID, null when it has none.
    MonoVTable* GetClassAllocator(int classID) const;

    // A class of namespace VornaEngine in the engine API image; a missing one is logged unless optional.
    MonoClass* GetEngineClass(const char* name, bool optional = false) const;
    // Class by namespace and name in the images in index order.
    MonoClass* FindClassInAssemblies(const char* name, const char* nameSpace) const;
    // A method of a VornaEngine class, any parameter count; a missing one is logged.
    MonoMethod* GetEngineMethod(const char* className, const char* methodName) const;
    MonoMethod* FindEngineMethod(const char* className, const char* methodName) const;
    // The class in the assembly of that name (a listed name, or the full name of a loaded assembly).
    MonoClass* GetScriptClass(const std::string& assemblyName, const std::string& nameSpace, const std::string& className) const;

private:
    void LoadAssemblies(const AssemblyMask& mask);
    void ClearAllTables();

    CommonScriptingClasses m_CommonScriptingClasses;
    std::vector<MonoImage*> m_ScriptImages;
    std::vector<std::string> m_AssemblyNames;
    std::vector<MonoVTable*> m_ClassIDToVTable;
};

int RegisterClass_MonoManager();

// Slot 5 typed as the MonoManager; the pointer form gives null when there is none.
MonoManager& GetMonoManager();
MonoManager* GetMonoManagerPtr();

// A class of the core library.
MonoClass* GetCorlibClass(const char* nameSpace, const char* name);
// Of every assembly loaded in the runtime, the last one that defines the class.
MonoClass* FindClassInAllAssemblies(const char* nameSpace, const char* name);
// The class in VornaEngine, VornaEditor or VornaEditorInternal, then its method by name.
MonoMethod* FindMethodInEngineNamespaces(const char* className, const char* methodName);
// The sandbox's platform-assembly predicate: the folder of the path is one of the search paths.
bool IsPlatformAssemblyPath(const char* path);
