/*
 * Loads the script assemblies and keeps the tables that lead from names and class IDs to runtime
 * classes. Waking the manager after load builds a mask of available assemblies and passes it to
 * ReloadAssembly, which drops old managed references, loads the images, rebuilds the class tables
 * and then fills the common classes. Images are stored under the same index as their assembly
 * names, with null for those not loaded, and the lookups rely on that. The free functions at the
 * end search more widely, or tell platform assemblies from others by their folder.
 */
#include "Runtime/Mono/MonoManager.h"

#include <string.h>
#include <sys/stat.h>

#include "Platform/System/FileKind.h"
#include "Platform/System/SystemTime.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Each hook is optional and is tested for null before it is called.
MonoManagerHooks s_Hooks = { NULL, NULL, NULL };
bool s_ProgressMessages = true;

const char* const kEngineNamespace = "VornaEngine";

mono_bool PlatformAssemblyCallback(const char* imageName)
{
    return IsPlatformAssemblyPath(imageName);
}

struct FindClassContext
{
    const char* nameSpace;
    const char* name;
    MonoClass* found;
};

void FindClassInAssembly(void* assembly, void* userData)
{
    FindClassContext& context = *static_cast<FindClassContext*>(userData);
    MonoImage* image = mono_assembly_get_image(static_cast<MonoAssembly*>(assembly));
    if (image == NULL)
        return;
    // Later assemblies overwrite an earlier hit, so if several define the class, the last one
    // visited wins.
    MonoClass* klass = mono_class_from_name(image, context.nameSpace, context.name);
    if (klass != NULL)
        context.found = klass;
}
} // namespace

static EngineAssemblyLoadedCallback s_EngineAssemblyLoaded = NULL;

void SetEngineAssemblyLoadedCallback(EngineAssemblyLoadedCallback callback)
{
    s_EngineAssemblyLoaded = callback;
}

void SetScriptRuntimeProgressMessages(bool print)
{
    s_ProgressMessages = print;
}

bool ScriptRuntimeProgressMessages()
{
    return s_ProgressMessages;
}

void SetMonoManagerHooks(const MonoManagerHooks& hooks)
{
    s_Hooks = hooks;
}

const MonoManagerHooks& GetMonoManagerHooks()
{
    return s_Hooks;
}

MonoManager::MonoManager(MemLabelId label, ObjectCreationMode mode)
    : ScriptingManager(label, mode)
{
}

MonoManager::~MonoManager()
{
    SetScriptLogCallback(NULL, false);
}

template<class TransferFunction>
void MonoManager::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    Super::Transfer(transfer);
    // The set is stored as an array of references named "set".
    std::vector<PPtr<MonoScript> > scripts(m_Scripts.begin(), m_Scripts.end());
    // A vector copy is what gets transferred. Only when references are being read is it put back
    // into the set, which also drops duplicates.
    transfer.TransferWithTypeString(scripts, "m_Scripts", "set");
    if (transfer.IsReadingPPtr())
    {
        m_Scripts.clear();
        m_Scripts.insert(scripts.begin(), scripts.end());
    }
    transfer.Transfer(m_AssemblyNames, "m_AssemblyNames");
}

void MonoManager::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // This has to follow the transfer, because the mask and the paths are both derived from
    // m_AssemblyNames.
    ReloadAssembly(GetAvailableAssemblyMask());
}

MonoManager::AssemblyMask MonoManager::GetAvailableAssemblyMask() const
{
    AssemblyMask mask(m_AssemblyNames.size(), false);
    // The engine assembly is requested without a file check. If it is absent, loading fails and
    // ReloadAssembly reports that, whereas an absent game assembly is simply left out of the mask.
    if (!mask.empty())
        mask[kEngineAssembly] = true;
    for (size_t i = kScriptAssemblies; i < m_AssemblyNames.size(); i++)
    {
        std::string path = PathToAbsolutePath(GetAssemblyPath((int)i));
        mask[i] = IsFileCreated(path);
        // A missing game assembly is no error; something else in its place is.
        struct stat status;
        if (!mask[i] && stat(path.c_str(), &status) == 0)
            ErrorString(Format("Script assembly %s is %s, not a regular file; it is not loaded", path.c_str(), NonRegularFileKind(status.st_mode)));
    }
    return mask;
}

std::string MonoManager::GetAssemblyPath(int index) const
{
    // There is no range check, so index must be valid for m_AssemblyNames.
    return AppendPathName("Managed", m_AssemblyNames[index]);
}

// Returns kFailedLoadingEngineAssembly if the engine image is absent, even when other assemblies
// failed too; kFailedLoadingScriptAssemblies if another requested one failed; and
// kEverythingLoaded otherwise. Assemblies left out of the mask don't count as failures.
int MonoManager::ReloadAssembly(const AssemblyMask& mask)
{
    if (s_ProgressMessages)
        ConsolePrintf("Begin MonoManager ReloadAssembly\n");
    if (s_Hooks.finishBackgroundLoading != NULL)
        s_Hooks.finishBackgroundLoading();
    UInt64 start = mach_absolute_time();

    for (size_t i = 0; i < m_ScriptImages.size(); i++)
    {
        if (m_ScriptImages[i] != NULL)
        {
            ErrorString("Reload Assembly may not be called multiple times in the player");
            // Leaves only the scan, so the message appears once however many images are loaded;
            // the reload itself continues.
            break;
        }
    }

    if (s_Hooks.releaseAllScriptInstances != NULL)
        s_Hooks.releaseAllScriptInstances();
    // Cached managed objects are cleared on the native side before anything is loaded, so that no
    // native object keeps pointing at a wrapper from before the reload.
    std::vector<Object*> objects;
    Object::FindObjectsOfType(0, &objects, false);
    for (size_t i = 0; i < objects.size(); i++)
    {
        if (objects[i]->GetCachedScriptingObject() != NULL)
            objects[i]->SetCachedScriptingObject(NULL);
    }
    NoteScriptInstancesReleased();

    m_CommonScriptingClasses.Clear();

    // The sandbox stays off: 6.8 enables it only on request, so installing the predicate suffices.
    mono_security_set_core_clr_platform_callback(PlatformAssemblyCallback);

    LoadAssemblies(mask);

    bool failed = false;
    for (size_t i = 0; i < mask.size() && i < m_AssemblyNames.size(); i++)
    {
        // LoadAssemblies leaves a null slot on any failure, and this is where such a slot becomes
        // an error. Comparing with the mask keeps assemblies that were skipped on purpose out of
        // the log.
        if (mask[i] && GetImage((int)i) == NULL)
        {
            std::string message = "Loading script assembly \"" + GetAssemblyPath((int)i) + "\" failed!";
            LogMessage(message.c_str(), 0, __FILE__, __LINE__, 68, 0, GetInstanceID());
            failed = true;
        }
    }

    mono_gc_collect(mono_gc_max_generation());

    if (m_ScriptImages.empty() || m_ScriptImages[kEngineAssembly] == NULL)
    {
        // Without the engine image no class can be resolved, so the tables are emptied rather than
        // left half filled.
        ClearAllTables();
        return kFailedLoadingEngineAssembly;
    }

    // The order matters: the class tables come first, then the common classes, which the next call
    // fills in despite its name. The engine callback runs last and finds both in place.
    RebuildClassIDToScriptingClass();
    SetupStackTraceProjectFolder();
    if (s_EngineAssemblyLoaded != NULL)
        s_EngineAssemblyLoaded(m_ScriptImages[kEngineAssembly]);

    // No behaviour or script object is expected to exist yet at this point. Finding one is logged
    // but doesn't change the result.
    if (Object::FindAllDerivedObjects(ClassID(MonoBehaviour), NULL, false) != 0)
        ErrorString("Object::FindAllDerivedObjects (ClassID(MonoBehaviour), NULL) != 0");
    if (Object::FindAllDerivedObjects(ClassID(MonoScript), NULL, false) != 0)
        ErrorString("Object::FindAllDerivedObjects (ClassID(MonoScript), NULL) != 0");

    if (s_Hooks.createInGameWindowsIDList != NULL)
        s_Hooks.createInGameWindowsIDList();

    // Ticks become nanoseconds and then seconds: 1500000000 ns is printed as 1.500.
    double seconds = (double)AbsoluteTicksToNanoseconds(mach_absolute_time() - start) * 1e-9;
    if (s_ProgressMessages)
        ConsolePrintf("- Completed reload, in %6.3f seconds\n", seconds);
    return failed ? kFailedLoadingScriptAssemblies : kEverythingLoaded;
}

// Fills m_ScriptImages by assembly index and moves on to the next assembly after a failure. The
// vector grows only when an assembly is requested: with the mask true, false, true it has size 1
// after the first two and 3 after the last, with null in the middle. It can therefore be shorter
// than m_AssemblyNames.
void MonoManager::LoadAssemblies(const AssemblyMask& mask)
{
    for (size_t i = 0; i < m_AssemblyNames.size(); i++)
    {
        if (i >= mask.size() || !mask[i])
        {
            if (i < m_ScriptImages.size())
                m_ScriptImages[i] = NULL;
            continue;
        }
        if (m_ScriptImages.size() < i + 1)
            m_ScriptImages.resize(i + 1, NULL);
        // Cleared up front so that each early continue below leaves null and not an image from a
        // previous load.
        m_ScriptImages[i] = NULL;

        std::string relativePath = GetAssemblyPath((int)i);
        std::string absolutePath = PathToAbsolutePath(relativePath);
        std::string data;
        std::string error;
        if (!ReadStringFromFile(&data, absolutePath, &error))
        {
            ConsolePrintf("Could not read assembly %s: %s\n", absolutePath.c_str(), error.c_str());
            continue;
        }

        MonoImageOpenStatus status = MONO_IMAGE_OK;
        // The first true makes Mono copy the bytes, which is needed because data is destroyed at
        // the end of this pass.
        MonoImage* image = mono_image_open_from_data_with_name(&data[0], (uint32_t)data.size(), true, &status, false, absolutePath.c_str());
        if (status != MONO_IMAGE_OK || image == NULL)
        {
            ConsolePrintf("Failed loading assembly %s\n", relativePath.c_str());
            continue;
        }

        if (s_ProgressMessages)
            ConsolePrintf("Loading %s into Vorna Child Domain\n", absolutePath.c_str());
        // The assembly takes over the image's reference, also when it answers with one loaded before.
        MonoAssembly* assembly = mono_assembly_load_from_full(image, absolutePath.c_str(), &status, false);
        if (status != MONO_IMAGE_OK || assembly == NULL)
        {
            ConsolePrintf("Failed loading assembly '%s'\n", relativePath.c_str());
            continue;
        }
        // The image is taken from the assembly because it may differ from the one opened above.
        // GetAssemblyIndexFromImage compares pointers and would miss the other one.
        m_ScriptImages[i] = mono_assembly_get_image(assembly);
    }
}

void MonoManager::ClearAllTables()
{
    m_ScriptImages.clear();
    m_ClassIDToClass.clear();
    m_ClassIDToVTable.clear();
    m_CommonScriptingClasses.Clear();
    // The published pointer leads into m_ClassIDToVTable, so it has to be withdrawn once that
    // vector is cleared.
    PublishClassTables(NULL);
}

void MonoManager::RebuildClassIDToScriptingClass()
{
    Super::RebuildClassIDToScriptingClass();
    MonoDomain* domain = mono_domain_get();
    // Both tables share the class ID as index. IDs without a managed class keep a null entry,
    // which GetClassAllocator returns as it is.
    m_ClassIDToVTable.assign(m_ClassIDToClass.size(), NULL);
    for (size_t i = 0; i < m_ClassIDToClass.size(); i++)
    {
        if (m_ClassIDToClass[i] != NULL)
            m_ClassIDToVTable[i] = mono_class_vtable(domain, m_ClassIDToClass[i]);
    }
    // Published only after the vector has its final size, since resizing it could move the storage
    // behind the pointer.
    PublishClassTables(m_ClassIDToVTable.empty() ? NULL : m_ClassIDToVTable.data());
}

MonoObject* MonoManager::InstantiateClass(MonoClass* klass)
{
    if (klass == NULL)
        return NULL;
    // Allocates without running a constructor; a caller that needs one has to invoke it, as
    // GetGUIState does.
    return mono_object_new(mono_domain_get(), klass);
}

void MonoManager::SetupStackTraceProjectFolder()
{
    // Done first because the wrapper class on the next line is read from this table.
    FillCommonScriptingClasses(*this, m_CommonScriptingClasses);
    SetScriptingWrapperClass(m_CommonScriptingClasses.GetClass(CommonScriptingClasses::kObject));

    std::string folder = GetCurrentDirectory();
    // The managed side gets the folder with a closing slash, so "/data" is sent as "/data/".
    if (!folder.empty())
        folder += "/";
    void* arguments[] = { MonoStringFromCString(folder.c_str()) };
    CallStaticMonoMethodByName("StackTraceUtility", "SetProjectFolder", arguments);
}

MonoVTable* MonoManager::GetClassAllocator(int classID) const
{
    if (classID < 0 || classID >= (int)m_ClassIDToVTable.size())
        return NULL;
    return m_ClassIDToVTable[classID];
}

int MonoManager::GetAssemblyIndexFromImage(MonoImage* image) const
{
    // Slots that aren't loaded hold null, so without this test a null image would match the first
    // of them.
    if (image == NULL)
        return -1;
    for (size_t i = 0; i < m_ScriptImages.size(); i++)
    {
        if (m_ScriptImages[i] == image)
            return (int)i;
    }
    return -1;
}

int MonoManager::GetAssemblyIndexFromAssemblyName(const std::string& name) const
{
    for (size_t i = 0; i < m_AssemblyNames.size(); i++)
    {
        // The match is exact, including case and any extension stored in the name.
        if (m_AssemblyNames[i] == name)
            return (int)i;
    }
    return -1;
}

// Looks in the engine assembly alone. With optional set, a missing class is returned as null
// without an error in the log.
MonoClass* MonoManager::GetEngineClass(const char* name, bool optional) const
{
    MonoImage* image = GetImage(kEngineAssembly);
    MonoClass* klass = image != NULL ? mono_class_from_name(image, kEngineNamespace, name) : NULL;
    if (klass == NULL && !optional)
        ErrorString(Format("Mono Class %s couldn't be found! This might lead to random crashes later on!", name));
    return klass;
}

// The first match in index order wins. Note that the name comes before the namespace here, the
// reverse of FindClassInAllAssemblies.
MonoClass* MonoManager::FindClassInAssemblies(const char* name, const char* nameSpace) const
{
    for (size_t i = 0; i < m_ScriptImages.size(); i++)
    {
        if (m_ScriptImages[i] == NULL)
            continue;
        MonoClass* klass = mono_class_from_name(m_ScriptImages[i], nameSpace, name);
        if (klass != NULL)
            return klass;
    }
    return NULL;
}

MonoMethod* MonoManager::FindEngineMethod(const char* className, const char* methodName) const
{
    MonoClass* klass = FindClassInAssemblies(className, kEngineNamespace);
    // A parameter count of -1 tells Mono to accept any number of parameters, so an overloaded
    // method can't be picked out this way.
    return klass != NULL ? mono_class_get_method_from_name(klass, methodName, -1) : NULL;
}

MonoMethod* MonoManager::GetEngineMethod(const char* className, const char* methodName) const
{
    MonoMethod* method = FindEngineMethod(className, methodName);
    if (method == NULL)
        ErrorString(Format("Mono Class %s and method %s couldn't be found! This might lead to random crashes later on!", className, methodName));
    return method;
}

MonoClass* MonoManager::GetScriptClass(const std::string& assemblyName, const std::string& nameSpace, const std::string& className) const
{
    MonoImage* image = NULL;
    int index = GetAssemblyIndexFromAssemblyName(assemblyName);
    // A name not in m_AssemblyNames is looked up among the assemblies the runtime has already
    // loaded. A listed one whose image is null gets no such second try and gives null.
    if (index == -1)
    {
        MonoAssemblyName* name = mono_assembly_name_new(assemblyName.c_str());
        if (name != NULL)
        {
            MonoAssembly* assembly = mono_assembly_loaded(name);
            mono_assembly_name_free(name);
            // mono_assembly_name_free releases only the contents of the name, so the structure
            // needs its own mono_free.
            mono_free(name);
            if (assembly != NULL)
                image = mono_assembly_get_image(assembly);
        }
    }
    else if (index < (int)m_ScriptImages.size())
        image = m_ScriptImages[index];
    if (image == NULL)
        return NULL;
    return mono_class_from_name(image, nameSpace.c_str(), className.c_str());
}

IMPLEMENT_CLASS(MonoManager)
IMPLEMENT_OBJECT_SERIALIZE(MonoManager)

MonoManager* GetMonoManagerPtr()
{
    GameManager* manager = GetManager(ManagerTable::kMonoManager);
    // The class ID is compared before the downcast, so a manager of another class in this slot
    // gives null.
    if (manager == NULL || manager->GetClassID() != MonoManager::GetClassIDStatic())
        return NULL;
    return static_cast<MonoManager*>(manager);
}

MonoManager& GetMonoManager()
{
    // The pointer isn't tested, so the caller must know that the manager exists; otherwise use
    // GetMonoManagerPtr.
    return *GetMonoManagerPtr();
}

MonoClass* GetCorlibClass(const char* nameSpace, const char* name)
{
    return mono_class_from_name(mono_get_corlib(), nameSpace, name);
}

MonoClass* FindClassInAllAssemblies(const char* nameSpace, const char* name)
{
    FindClassContext context = { nameSpace, name, NULL };
    mono_assembly_foreach(FindClassInAssembly, &context);
    return context.found;
}

MonoMethod* FindMethodInEngineNamespaces(const char* className, const char* methodName)
{
    MonoManager* manager = GetMonoManagerPtr();
    if (manager == NULL)
        return NULL;
    static const char* const kNamespaces[] = { "VornaEngine", "VornaEditor", "VornaEditorInternal" };
    for (size_t i = 0; i < sizeof(kNamespaces) / sizeof(kNamespaces[0]); i++)
    {
        MonoClass* klass = manager->FindClassInAssemblies(className, kNamespaces[i]);
        // The search ends at the first namespace that has the class. If the method is missing
        // there, the result is null and later namespaces aren't tried.
        if (klass != NULL)
            return mono_class_get_method_from_name(klass, methodName, -1);
    }
    return NULL;
}

bool IsPlatformAssemblyPath(const char* path)
{
    std::string unixPath = path != NULL ? path : "";
    ConvertSeparatorsToUnix(unixPath);
    size_t slash = unixPath.rfind('/');
    // Only the folder counts: "/lib/mono/a.dll" gives "/lib/mono", which must equal a search path
    // exactly. A subfolder of a search path doesn't qualify.
    std::string folder = slash == std::string::npos ? std::string() : unixPath.substr(0, slash);
    const std::vector<std::string>& searchPaths = GetScriptSearchPaths();
    bool platform = false;
    for (size_t i = 0; i < searchPaths.size(); i++)
    {
        if (searchPaths[i] == folder)
            platform = true;
    }
    if (!s_ProgressMessages)
        return platform;
    if (platform)
        ConsolePrintf("Platform assembly: %s (this message is harmless)\n", path != NULL ? path : "");
    else
        ConsolePrintf("Non platform assembly: %s (this message is harmless)\n", path != NULL ? path : "");
    return platform;
}
