/*
 * Loads one assembly of test scripts into the script runtime and gives tests access to its
 * scripts, classes and fields. The usual path is to choose the scripts, start the runtime, copy
 * the assemblies into a data folder, make a manager and load; class lookups give null until images
 * are loaded. The chosen scripts, the event log, the script IDs and the manager's ID are shared by
 * the functions through one static state.
 */
#include "Tests/Runtime/Mono/ScriptTestSupport.h"

#include <map>

#include <gtest/gtest.h>

#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

namespace
{
struct ScriptTestState
{
    ScriptTest::TestScripts scripts = { "", "", "" };
    std::vector<std::string> events;
    // Class name -> instance ID of its script.
    std::map<std::string, SInt32> scriptIDs;
    // Zero means NewScriptManager has made none. An ID is kept instead of a pointer, so a
    // destroyed manager is looked up as null and not reached through a stale address.
    SInt32 managerID = 0;
};

ScriptTestState& ScriptTestShared()
{
    static ScriptTestState s_State;
    return s_State;
}

MonoClassField* ExistingField(MonoObject* object, const char* field)
{
    // The expectation records a failure without stopping the test, so callers must still check for
    // null before they use the field.
    MonoClassField* info = object != nullptr ? mono_class_get_field_from_name(mono_object_get_class(object), field) : nullptr;
    EXPECT_NE(nullptr, info) << field;
    return info;
}
} // namespace

namespace ScriptTest
{
void UseTestScripts(const TestScripts& scripts)
{
    // This copies three pointers, not the texts, so the strings must stay alive as long as the
    // scripts are in use; literals do.
    ScriptTestShared().scripts = scripts;
}

const TestScripts& CurrentTestScripts()
{
    return ScriptTestShared().scripts;
}

std::string EngineManagedFolder()
{
    return AppendPathName(TestBuildFolder(), "Data/Managed");
}

bool StartScriptRuntime()
{
    std::string searchPath = EngineManagedFolder();
    return InitializeScriptRuntime(std::vector<std::string>(1, searchPath), searchPath);
}

void RegisterInternalCalls(const char* typeName, std::initializer_list<InternalCall> calls)
{
    // Type "Game.Probe" and method "Log" register "Game.Probe::Log"; a namespace has to be part of
    // the type name. Mono copies the name, so the temporary string may go afterwards.
    for (const InternalCall& call : calls)
        mono_add_internal_call((std::string(typeName) + "::" + call.method).c_str(), call.function);
}

void CopyAssemblies(const TestScripts& scripts, const std::string& managedFolder, bool withSymbols)
{
    ASSERT_TRUE(CreateDirectoryRecursive(managedFolder)) << managedFolder;
    const std::string engine = EngineManagedFolder();
    const std::string built = AppendPathName(TestBuildFolder(), scripts.buildFolder);
    const char* const suffixes[] = { "", ".mdb" };
    // The symbol suffix follows the full file name: "Tests.dll" is copied first and
    // "Tests.dll.mdb" second. Without symbols the loop ends after the first pass.
    for (int i = 0; i < (withSymbols ? 2 : 1); i++)
    {
        const char* suffix = suffixes[i];
        std::string engineFile = std::string("VornaEngine.dll") + suffix;
        std::string scriptFile = std::string(scripts.assembly) + suffix;
        CopyTestFile(AppendPathName(engine, engineFile), AppendPathName(managedFolder, engineFile));
        CopyTestFile(AppendPathName(built, scriptFile), AppendPathName(managedFolder, scriptFile));
    }
}

TempFolder* NewDataFolder(const TestScripts& scripts)
{
    TempFolder* folder = new TempFolder();
    CopyAssemblies(scripts, *folder / "Managed", true);
    // The current directory belongs to the whole process, so relative paths resolve against this
    // folder from here on.
    SetCurrentDirectory(folder->Path());
    return folder;
}

std::vector<std::string> AssemblyNames(const TestScripts& scripts)
{
    return { "VornaEngine.dll", "VornaEditor.dll", scripts.assembly };
}

MonoManager* NewScriptManager()
{
    Object* manager = Object::CreateObjectByClassID(MonoManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    ScriptTestShared().managerID = manager != nullptr ? manager->GetInstanceID() : 0;
    return static_cast<MonoManager*>(manager);
}

MonoManager* TestManager()
{
    SInt32 managerID = ScriptTestShared().managerID;
    // The manager slot is consulted only while no ID is recorded. Once the recorded manager is
    // destroyed the result is null, even if the slot holds another one.
    return managerID != 0 ? CastByClassID<MonoManager>(InstanceIDToObject(managerID)) : GetMonoManagerPtr();
}

void LoadTestScripts()
{
    MonoManager* manager = TestManager();
    ASSERT_NE(nullptr, manager);
    // The names go in before the mask is asked for, so that the mask is taken with the current
    // list in place.
    manager->SetAssemblyNames(AssemblyNames(CurrentTestScripts()));
    ASSERT_EQ(MonoManager::kEverythingLoaded, manager->ReloadAssembly(manager->GetAvailableAssemblyMask()));
}

std::vector<std::string>& Events()
{
    return ScriptTestShared().events;
}

void LogEvent(MonoString* text)
{
    // Converted at once, so the log holds no reference to a managed string that the garbage
    // collector could free.
    Events().push_back(ScriptingStringToStdString(text));
}

MonoScript* NewScript(const TestScripts& scripts, const char* className)
{
    MonoManager* manager = TestManager();
    if (manager == nullptr)
    {
        ADD_FAILURE() << "no script manager for the script " << className;
        return nullptr;
    }
    MonoScript* script = static_cast<MonoScript*>(Object::CreateObjectByClassID(MonoScript::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // Name, class, namespace and assembly are all set before AwakeAfterLoad, which is told that
    // the script came from disk and must find them complete.
    script->SetName(className);
    script->SetScriptClassName(className);
    script->SetNameSpace(scripts.nameSpace);
    script->SetAssemblyName(scripts.assembly);
    script->AwakeAfterLoad(kDidLoadFromDisk);
    manager->GetScripts().insert(PPtr<MonoScript>(script));
    return script;
}

MonoScript* Script(const char* className)
{
    ScriptTestState& state = ScriptTestShared();
    std::map<std::string, SInt32>::iterator known = state.scriptIDs.find(className);
    if (known != state.scriptIDs.end())
        return static_cast<MonoScript*>(InstanceIDToObject(known->second));
    MonoScript* script = NewScript(state.scripts, className);
    // Only a script that was made is remembered, so after a failure the next call tries again.
    if (script != nullptr)
        state.scriptIDs[className] = script->GetInstanceID();
    return script;
}

MonoClass* ScriptClass(const char* className, const char* nameSpace)
{
    MonoManager* manager = TestManager();
    MonoImage* image = manager != nullptr ? manager->GetImage(MonoManager::kScriptAssemblies) : nullptr;
    // Null selects the current test scripts' namespace, while "" is not null and looks in the
    // global namespace. A class the image lacks gives null without failing the test.
    return image != nullptr ? mono_class_from_name(image, nameSpace != nullptr ? nameSpace : CurrentTestScripts().nameSpace, className) : nullptr;
}

MonoClass* EngineClass(const char* className)
{
    MonoManager* manager = TestManager();
    MonoImage* image = manager != nullptr ? manager->GetImage(MonoManager::kEngineAssembly) : nullptr;
    return image != nullptr ? mono_class_from_name(image, "VornaEngine", className) : nullptr;
}

MonoReflectionType* TypeObject(MonoClass* klass)
{
    // The type object belongs to the domain that is current at the call, as do the boxed values
    // below.
    return mono_type_get_object(mono_domain_get(), mono_class_get_type(klass));
}

MonoString* String(const char* text)
{
    return MonoStringFromCString(text);
}

MonoObject* BoxInt(int value)
{
    // Boxing copies the value into a new managed object, so the address of a parameter is enough.
    return mono_value_box(mono_domain_get(), mono_get_int32_class(), &value);
}

MonoObject* BoxFloat(float value)
{
    return mono_value_box(mono_domain_get(), mono_get_single_class(), &value);
}

bool ReadField(MonoObject* object, const char* field, void* value)
{
    MonoClassField* info = ExistingField(object, field);
    // Mono writes as many bytes as the field's type has, so the buffer must match it: an int takes
    // a 4-byte C# int, while a double field would write 8. If the field is missing the buffer is
    // untouched, and FieldValue returns its zero or null start value.
    if (info != nullptr)
        mono_field_get_value(object, info, value);
    return info != nullptr;
}

bool ReadStaticField(MonoClass* klass, const char* field, void* value)
{
    MonoClassField* info = klass != nullptr ? mono_class_get_field_from_name(klass, field) : nullptr;
    EXPECT_NE(nullptr, info) << field;
    // Static values are stored per domain, which is why they are read through the class's vtable
    // in the current one.
    if (info != nullptr)
        mono_field_static_get_value(mono_class_vtable(mono_domain_get(), klass), info, value);
    return info != nullptr;
}

int GetIntField(MonoObject* object, const char* field)
{
    return FieldValue<int>(object, field);
}

std::string GetStringField(MonoObject* object, const char* field)
{
    return ScriptingStringToStdString(FieldValue<MonoString*>(object, field));
}

void SetIntField(MonoObject* object, const char* field, int value)
{
    // For a value type Mono takes the address of the value and copies from it, so the field must
    // be a C# int of the same 4 bytes.
    if (MonoClassField* info = ExistingField(object, field))
        mono_field_set_value(object, info, &value);
}

void SetFloatField(MonoObject* object, const char* field, float value)
{
    if (MonoClassField* info = ExistingField(object, field))
        mono_field_set_value(object, info, &value);
}

void SetStringField(MonoObject* object, const char* field, const char* value)
{
    // For a reference type the object pointer itself is passed, not its address as in the int and
    // float setters.
    if (MonoClassField* info = ExistingField(object, field))
        mono_field_set_value(object, info, MonoStringFromCString(value));
}

void SetObjectField(MonoObject* object, const char* field, MonoObject* value)
{
    // A null value clears the reference.
    if (MonoClassField* info = ExistingField(object, field))
        mono_field_set_value(object, info, value);
}
} // namespace ScriptTest
