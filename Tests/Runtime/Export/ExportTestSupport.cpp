#include "Tests/Runtime/Export/ExportTestSupport.h"
#include "Tests/Runtime/Export/LogCapture.h"

#include <map>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Export/EngineServiceHooks.h"
#include "Runtime/Export/GameObjectBindings.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Scripting/ScriptObjectServices.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

IMPLEMENT_CLASS(Camera)

namespace
{
const char* const kScriptAssembly = "ExportTestScripts.dll";

std::vector<std::string> s_Events;
double s_Clock = 0.0;
TempFolder* s_DataFolder = nullptr;
MonoManager* s_Manager = nullptr;
std::map<std::string, SInt32> s_Scripts;

void RegisterExportTestClasses()
{
    RegisterClass_Behaviour();
    RegisterClass_MonoBehaviour();
    RegisterClass_TextAsset();
    RegisterClass_MonoScript();
    RegisterClass_MonoManager();
    RegisterClass_TimeManager();
    RegisterClass_InputManager();
    RegisterClass_DelayedCallManager();
    RegisterClass_Camera();
}

void EngineLog(MonoString* text)
{
    s_Events.push_back(ScriptingStringToStdString(text));
}

void EngineDestroy(MonoObject* target, float delay)
{
    DestroyObjectFromScripting(ScriptingWrapperToObject<Object>(target), delay);
}

void EngineDestroyImmediate(MonoObject* target)
{
    DestroyObjectFromScriptingImmediate(ScriptingWrapperToObject<Object>(target));
}

void RegisterTestCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    const Entry calls[] = {
        { "ExportScripts.Engine::Log", (const void*)&EngineLog },
        { "ExportScripts.Engine::Destroy", (const void*)&EngineDestroy },
        { "ExportScripts.Engine::DestroyImmediate", (const void*)&EngineDestroyImmediate },
        { "ExportScripts.Engine::CreateGameObject", (const void*)&GameObject_CUSTOM_Internal_CreateGameObject },
        { "ExportScripts.Engine::AddComponentOfType", (const void*)&GameObject_CUSTOM_Internal_AddComponentWithType },
        { "ExportScripts.Engine::AddComponentNamed", (const void*)&GameObject_CUSTOM_AddComponent },
        { "ExportScripts.Engine::CreatePrimitive", (const void*)&GameObject_CUSTOM_CreatePrimitive },
    };
    for (const Entry& entry : calls)
        mono_add_internal_call(entry.name, entry.function);
}

template<class T>
void CreateManager(int slot)
{
    SetManager(slot, static_cast<T*>(Object::CreateObjectByClassID(T::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister)));
}

class ExportEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterExportTestClasses);
        // As the player does it: the hooks first, then the runtime, which registers the calls.
        InstallEngineServiceHooks();

        std::string build = TestBuildFolder();
        std::string searchPath = AppendPathName(build, "Data/Managed");
        ASSERT_TRUE(InitializeScriptRuntime(std::vector<std::string>(1, searchPath), searchPath));
        RegisterTestCalls();

        s_DataFolder = new TempFolder();
        std::string managed = *s_DataFolder / "Managed";
        ASSERT_TRUE(CreateDirectory(managed));
        std::string scripts = AppendPathName(build, "Tests/Runtime/Export/Managed");
        for (const char* name : { "VornaEngine.dll", "VornaEngine.dll.mdb" })
            CopyTestFile(AppendPathName(searchPath, name), AppendPathName(managed, name));
        for (const char* name : { "ExportTestScripts.dll", "ExportTestScripts.dll.mdb" })
            CopyTestFile(AppendPathName(scripts, name), AppendPathName(managed, name));
        SetCurrentDirectory(s_DataFolder->Path());

        s_Manager = static_cast<MonoManager*>(Object::CreateObjectByClassID(116, 0, kMemBaseObject, CreateAndRegister));
        ASSERT_NE(nullptr, s_Manager);
        s_Manager->SetAssemblyNames({ "VornaEngine.dll", "VornaEditor.dll", kScriptAssembly });
        ASSERT_EQ(MonoManager::kEverythingLoaded, s_Manager->ReloadAssembly(s_Manager->GetAvailableAssemblyMask()));

        GetTimeManagerHooks().realClock = [] { return s_Clock; };
        GetTimeManagerHooks().sleep = [](double seconds) { s_Clock += seconds; };
        CreateManager<TimeManager>(ManagerTable::kTimeManager);
        CreateManager<InputManager>(ManagerTable::kInputManager);
        CreateManager<DelayedCallManager>(ManagerTable::kDelayedCallManager);
        ResetPlayerLoopHooks();
    }
};

::testing::Environment* const s_Environment = ::testing::AddGlobalTestEnvironment(new ExportEnvironment);

MonoClassField* FieldOf(MonoObject* object, const char* field)
{
    MonoClassField* info = object != nullptr ? mono_class_get_field_from_name(mono_object_get_class(object), field) : nullptr;
    EXPECT_NE(nullptr, info) << field;
    return info;
}
} // namespace

namespace ExportTest
{
std::vector<std::string>& Events()
{
    return s_Events;
}

MonoScript* Script(const char* className)
{
    std::map<std::string, SInt32>::iterator known = s_Scripts.find(className);
    if (known != s_Scripts.end())
        return static_cast<MonoScript*>(InstanceIDToObject(known->second));
    MonoScript* script = static_cast<MonoScript*>(Object::CreateObjectByClassID(115, 0, kMemBaseObject, CreateAndRegister));
    script->SetName(className);
    script->SetScriptClassName(className);
    script->SetNameSpace("ExportScripts");
    script->SetAssemblyName(kScriptAssembly);
    script->AwakeAfterLoad(kDidLoadFromDisk);
    s_Manager->GetScripts().insert(PPtr<MonoScript>(script));
    s_Scripts[className] = script->GetInstanceID();
    return script;
}

MonoClass* ScriptClass(const char* className)
{
    return mono_class_from_name(s_Manager->GetImage(MonoManager::kScriptAssemblies), "ExportScripts", className);
}

MonoClass* EngineClass(const char* className)
{
    return mono_class_from_name(s_Manager->GetImage(MonoManager::kEngineAssembly), "VornaEngine", className);
}

MonoReflectionType* TypeObject(MonoClass* klass)
{
    return mono_type_get_object(mono_domain_get(), mono_class_get_type(klass));
}

MonoString* String(const char* text)
{
    return MonoStringFromCString(text);
}

MonoObject* CallEngine(const char* method, void** arguments)
{
    return CallStaticMonoMethodOfClass(ScriptClass("Engine"), method, arguments);
}

int GetIntField(MonoObject* object, const char* field)
{
    int value = 0;
    if (MonoClassField* info = FieldOf(object, field))
        mono_field_get_value(object, info, &value);
    return value;
}

std::string GetStringField(MonoObject* object, const char* field)
{
    MonoString* value = nullptr;
    if (MonoClassField* info = FieldOf(object, field))
        mono_field_get_value(object, info, &value);
    return ScriptingStringToStdString(value);
}

void SetIntField(MonoObject* object, const char* field, int value)
{
    if (MonoClassField* info = FieldOf(object, field))
        mono_field_set_value(object, info, &value);
}

void SetFloatField(MonoObject* object, const char* field, float value)
{
    if (MonoClassField* info = FieldOf(object, field))
        mono_field_set_value(object, info, &value);
}

void SetStringField(MonoObject* object, const char* field, const char* value)
{
    if (MonoClassField* info = FieldOf(object, field))
        mono_field_set_value(object, info, MonoStringFromCString(value));
}

void SetObjectField(MonoObject* object, const char* field, MonoObject* value)
{
    if (MonoClassField* info = FieldOf(object, field))
        mono_field_set_value(object, info, value);
}

void RunFrame(double dt)
{
    s_Clock += dt;
    PlayerLoop();
}
} // namespace ExportTest

void ExportTestBase::SetUp()
{
    GetDelayedCallManager().ClearAll();
    ResetPlayerLoopState();
    GetTimeManager().ResetTime();
    ExportTest::Events().clear();
}

void ExportTestBase::TearDown()
{
    GetDelayedCallManager().ClearAll();
}

Vorna::GameObject* ExportTestBase::NewActive(const char* name)
{
    return Track(NewGameObject(name, { 4 }, true));
}

namespace
{
std::vector<LogCapture::Entry> s_Captured;

void CaptureLogMessage(const std::string& message, std::string&, std::string&, int, std::string&, int&, int mode, int instanceID)
{
    s_Captured.push_back(LogCapture::Entry{ message, mode, instanceID });
}
} // namespace

LogCapture::LogCapture()
{
    s_Captured.clear();
    SetLogMessageHook(&CaptureLogMessage);
}

LogCapture::~LogCapture()
{
    SetLogMessageHook(nullptr);
}

const std::vector<LogCapture::Entry>& LogCapture::Entries() const
{
    return s_Captured;
}

std::vector<LogCapture::Entry> LogCapture::Containing(const std::string& part) const
{
    std::vector<Entry> found;
    for (const Entry& entry : s_Captured)
    {
        if (entry.message.find(part) != std::string::npos)
            found.push_back(entry);
    }
    return found;
}
