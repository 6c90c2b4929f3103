/*
 * Starts the script runtime once for the whole test binary and gives the tests short ways into it.
 * A global gtest environment registers the classes, starts the runtime, creates the script manager
 * and loads the assemblies; the helpers then look up images and classes through that manager. They
 * depend on s_Manager, so they may be called only between the environment's SetUp and TearDown,
 * not from static initializers.
 */
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

void RegisterExportGeneratedTestClasses();

namespace
{
MonoManager* s_Manager = NULL;

void RegisterClasses()
{
    RegisterClass_GameObject();
    RegisterClass_Component();
    RegisterClass_TextAsset();
    RegisterClass_MonoScript();
    RegisterClass_MonoManager();
    RegisterExportGeneratedTestClasses();
}

class ScriptRuntimeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The class registry has to be filled before the manager is created by class ID further
        // down.
        InitializeTestClassRegistry(RegisterClasses);
        Vorna::GameObject::InitializeMessageIdentifiers();

        std::string build = TestBuildFolder();
        std::string searchPath = AppendPathName(build, "Data/Managed");
        InstallInternalCallRegistration();
        ASSERT_TRUE(InitializeScriptRuntime(std::vector<std::string>(1, searchPath), searchPath));
        // Relative paths used by the tests start here; ListProbeImage relies on it to find its
        // assembly under "Managed".
        SetCurrentDirectory(AppendPathName(build, "Tests/Runtime/ScriptBindings"));

        s_Manager = static_cast<MonoManager*>(Object::CreateObjectByClassID(ClassID(MonoManager), 0, kMemBaseObject, CreateAndRegister));
        ASSERT_NE(nullptr, s_Manager);
        std::vector<std::string> names;
        names.push_back("VornaEngine.dll");
        names.push_back("VornaEditor.dll");
        names.push_back("ExportGeneratedTests.dll");
        s_Manager->SetAssemblyNames(names);
        ASSERT_EQ(MonoManager::kEverythingLoaded, s_Manager->ReloadAssembly(s_Manager->GetAvailableAssemblyMask()));
    }

    void TearDown() override
    {
        DestroySingleObject(s_Manager);
        s_Manager = NULL;
    }
};

::testing::Environment* const s_Environment = ::testing::AddGlobalTestEnvironment(new ScriptRuntimeEnvironment);
} // namespace

namespace ExportGeneratedTestSupport
{
MonoManager& Manager()
{
    return *s_Manager;
}

MonoImage* EngineImage()
{
    return s_Manager->GetImage(MonoManager::kEngineAssembly);
}

MonoImage* ProbeImage()
{
    return s_Manager->GetImage(MonoManager::kScriptAssemblies);
}

MonoImage* ListProbeImage()
{
    static MonoImage* s_Image = NULL;
    // Only a successful load is remembered. After a failure the pointer stays null and the next
    // call tries again.
    if (s_Image == NULL)
    {
        MonoAssembly* assembly = mono_domain_assembly_open(mono_domain_get(), PathToAbsolutePath("Managed/ExportGeneratedListProbes.dll").c_str());
        s_Image = assembly != NULL ? mono_assembly_get_image(assembly) : NULL;
    }
    return s_Image;
}

MonoClass* ProbeClass(const char* name)
{
    return mono_class_from_name(ProbeImage(), "ExportGeneratedTests", name);
}

MonoClass* EngineClass(const char* name)
{
    return mono_class_from_name(EngineImage(), "VornaEngine", name);
}

MonoObject* CallDriver(const char* method, std::initializer_list<void*> arguments)
{
    // An initializer list exposes const elements, while the runtime wants a mutable void**, hence
    // the copy. Its size also selects the overload by parameter count.
    std::vector<void*> values(arguments);
    MonoMethod* found = mono_class_get_method_from_name(ProbeClass("Driver"), method, (int)values.size());
    if (found == NULL)
    {
        ADD_FAILURE() << "no driver method " << method;
        return NULL;
    }
    MonoObject* exception = NULL;
    MonoObject* result = mono_runtime_invoke(found, NULL, values.empty() ? NULL : values.data(), &exception);
    if (exception != NULL)
    {
        ADD_FAILURE() << method << " threw " << mono_class_get_name(mono_object_get_class(exception));
        return NULL;
    }
    return result;
}

// Null becomes "<null>", so a test can tell it from an empty string.
std::string ToUtf8(MonoObject* text)
{
    if (text == NULL)
        return "<null>";
    char* utf8 = mono_string_to_utf8(reinterpret_cast<MonoString*>(text));
    std::string result(utf8 != NULL ? utf8 : "");
    // The runtime allocated this buffer, so it goes back through mono_free, after its text has
    // been copied into result.
    mono_free(utf8);
    return result;
}

std::string CallDriverForString(const char* method, std::initializer_list<void*> arguments)
{
    return ToUtf8(CallDriver(method, arguments));
}

void SetWrapperInstanceID(MonoObject* wrapper, int instanceID)
{
    MonoClass* objectClass = EngineClass("Object");
    void* iterator = NULL;
    // A null iterator yields the first field of the engine's Object class. The field is taken by
    // position and not by name, so this works only while the instance ID is declared first there.
    MonoClassField* field = mono_class_get_fields(objectClass, &iterator);
    ASSERT_NE(nullptr, field);
    mono_field_set_value(wrapper, field, &instanceID);
}
} // namespace ExportGeneratedTestSupport
