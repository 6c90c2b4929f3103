#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

#include <fstream>
#include <limits.h>
#include <map>
#include <stdlib.h>
#include <unistd.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Scripting/ScriptObjectServices.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
const char* const kScriptAssembly = "BehaviourTestScripts.dll";

std::vector<std::string> s_Events;
double s_Clock = 0.0;
TempFolder* s_DataFolder = NULL;
MonoManager* s_Manager = NULL;
std::map<std::string, SInt32> s_Scripts;



void RegisterBehaviourClasses()
{
    RegisterClass_Behaviour();
    RegisterClass_MonoBehaviour();
    RegisterClass_TextAsset();
    RegisterClass_MonoScript();
    RegisterClass_MonoManager();
    RegisterClass_TimeManager();
    RegisterClass_InputManager();
    RegisterClass_DelayedCallManager();
}

// The scripts' recording and control calls.
void EngineLog(MonoString* text)
{
    s_Events.push_back(ScriptingStringToStdString(text));
}

float EngineTime()
{
    return (float)GetTimeManager().GetCurTime();
}

// As the destruction of a game object does it: tell the hierarchy, then free it. Asked again
// while it is being destroyed, only the telling runs again (freeing is the outer request's).
void EngineDestroyGameObject(MonoObject* self)
{
    MonoBehaviour* behaviour = ScriptingWrapperToObject<MonoBehaviour>(self);
    Vorna::GameObject* gameObject = behaviour != NULL ? behaviour->GetGameObject() : NULL;
    if (gameObject == NULL)
        return;
    if (gameObject->IsDestroying())
        gameObject->WillDestroyGameObject();
    else
        DestroyGameObjectHierarchy(gameObject);
}

void EngineSetEnabled(MonoObject* self, MonoBoolean enabled)
{
    if (MonoBehaviour* behaviour = ScriptingWrapperToObject<MonoBehaviour>(self))
        behaviour->SetEnabled(enabled != 0);
}

void RegisterTestCalls()
{
    struct Entry
    {
        const char* name;
        const void* function;
    };
    const Entry calls[] = {
        { "BehaviourScripts.Engine::Log", (const void*)&EngineLog },
        { "BehaviourScripts.Engine::Time", (const void*)&EngineTime },
        { "BehaviourScripts.Engine::DestroyGameObject", (const void*)&EngineDestroyGameObject },
        { "BehaviourScripts.Engine::SetEnabled", (const void*)&EngineSetEnabled },
        // The engine's own calls under the test scripts' names.
        { "BehaviourScripts.Engine::StartCoroutine", (const void*)&MonoBehaviour_CUSTOM_StartCoroutine_Auto },
        { "BehaviourScripts.Engine::StartCoroutineByName", (const void*)&MonoBehaviour_CUSTOM_StartCoroutine },
        { "BehaviourScripts.Engine::StopCoroutine", (const void*)&MonoBehaviour_CUSTOM_StopCoroutine },
        { "BehaviourScripts.Engine::StopAllCoroutines", (const void*)&MonoBehaviour_CUSTOM_StopAllCoroutines },
        { "BehaviourScripts.Engine::Invoke", (const void*)&MonoBehaviour_CUSTOM_Invoke },
        { "BehaviourScripts.Engine::InvokeRepeating", (const void*)&MonoBehaviour_CUSTOM_InvokeRepeating },
        { "BehaviourScripts.Engine::CancelInvoke", (const void*)&MonoBehaviour_CUSTOM_CancelInvoke },
        { "BehaviourScripts.Engine::CancelInvokeAll", (const void*)&MonoBehaviour_CUSTOM_Internal_CancelInvokeAll },
        { "BehaviourScripts.Engine::IsInvoking", (const void*)&MonoBehaviour_CUSTOM_IsInvoking },
        { "BehaviourScripts.Engine::IsInvokingAll", (const void*)&MonoBehaviour_CUSTOM_Internal_IsInvokingAll },
        { "BehaviourScripts.Engine::InitializeScriptableObject", (const void*)&ScriptableObject_CUSTOM_ctor },
        { "BehaviourScripts.Engine::TagToNumber", (const void*)&TagStringToTag },
    };
    for (const Entry& entry : calls)
        mono_add_internal_call(entry.name, entry.function);
}

template<class T>
T* CreateManager(int slot)
{
    T* manager = static_cast<T*>(Object::CreateObjectByClassID(T::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    SetManager(slot, manager);
    return manager;
}

class BehaviourEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        InitializeGameObjectTestEngine(&RegisterBehaviourClasses);

        std::string build = TestBuildFolder();
        std::string searchPath = AppendPathName(build, "Data/Managed");
        ASSERT_TRUE(InitializeScriptRuntime(std::vector<std::string>(1, searchPath), searchPath));
        RegisterMonoBehaviourInternalCalls();
        RegisterTestCalls();

        s_DataFolder = new TempFolder();
        std::string managed = *s_DataFolder / "Managed";
        ASSERT_TRUE(CreateDirectory(managed));
        std::string scripts = AppendPathName(build, "Tests/Runtime/MonoBehaviour/Managed");
        for (const char* name : { "VornaEngine.dll", "VornaEngine.dll.mdb" })
            CopyTestFile(AppendPathName(searchPath, name), AppendPathName(managed, name));
        for (const char* name : { "BehaviourTestScripts.dll", "BehaviourTestScripts.dll.mdb" })
            CopyTestFile(AppendPathName(scripts, name), AppendPathName(managed, name));
        SetCurrentDirectory(s_DataFolder->Path());

        s_Manager = static_cast<MonoManager*>(Object::CreateObjectByClassID(116, 0, kMemBaseObject, CreateAndRegister));
        ASSERT_NE(nullptr, s_Manager);
        std::vector<std::string> names = { "VornaEngine.dll", "VornaEditor.dll", kScriptAssembly };
        s_Manager->SetAssemblyNames(names);
        ASSERT_EQ(MonoManager::kEverythingLoaded, s_Manager->ReloadAssembly(s_Manager->GetAvailableAssemblyMask()));

        GetTimeManagerHooks().realClock = [] { return s_Clock; };
        GetTimeManagerHooks().sleep = [](double seconds) { s_Clock += seconds; };
        CreateManager<TimeManager>(ManagerTable::kTimeManager);
        CreateManager<InputManager>(ManagerTable::kInputManager);
        CreateManager<DelayedCallManager>(ManagerTable::kDelayedCallManager);
        ResetPlayerLoopHooks();
    }
};

::testing::Environment* const s_Environment = ::testing::AddGlobalTestEnvironment(new BehaviourEnvironment);
} // namespace

namespace BehaviourTest
{
std::vector<std::string>& Events()
{
    return s_Events;
}

std::vector<std::string> EventsFrom(const std::string& text)
{
    for (size_t i = 0; i < s_Events.size(); i++)
    {
        if (s_Events[i] == text)
            return std::vector<std::string>(s_Events.begin() + i, s_Events.end());
    }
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
    script->SetNameSpace("BehaviourScripts");
    script->SetAssemblyName(kScriptAssembly);
    script->AwakeAfterLoad(kDidLoadFromDisk);
    s_Manager->GetScripts().insert(PPtr<MonoScript>(script));
    s_Scripts[className] = script->GetInstanceID();
    return script;
}

MonoClass* ScriptClass(const char* className)
{
    return mono_class_from_name(s_Manager->GetImage(MonoManager::kScriptAssemblies), "BehaviourScripts", className);
}

MonoClass* EngineClass(const char* className)
{
    return mono_class_from_name(s_Manager->GetImage(MonoManager::kEngineAssembly), "VornaEngine", className);
}

MonoReflectionType* TypeObject(MonoClass* klass)
{
    return mono_type_get_object(mono_domain_get(), mono_class_get_type(klass));
}

static MonoBehaviour* NewBehaviour(const char* className)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(114, 0, kMemBaseObject, CreateAndRegister));
    behaviour->SetScript(PPtr<MonoScript>(Script(className)));
    return behaviour;
}

MonoBehaviour* AddScript(Vorna::GameObject* gameObject, const char* className)
{
    MonoBehaviour* behaviour = NewBehaviour(className);
    behaviour->Reset();
    gameObject->AddComponentInternal(behaviour);
    return behaviour;
}

MonoBehaviour* AddLoadedScript(Vorna::GameObject* gameObject, const char* className)
{
    MonoBehaviour* behaviour = NewBehaviour(className);
    gameObject->GetComponentContainerInternal().push_back(Vorna::GameObject::ComponentPair(114, behaviour));
    behaviour->SetGameObjectInternal(gameObject);
    behaviour->AwakeAfterLoad(kDidLoadFromDisk);
    return behaviour;
}

MonoObject* NewScriptObject(const char* className)
{
    Script(className);
    return CreateScriptableObjectFromType(TypeObject(ScriptClass(className)));
}

MonoObject* BoxInt(int value)
{
    return mono_value_box(mono_domain_get(), mono_get_int32_class(), &value);
}

MonoObject* BoxFloat(float value)
{
    return mono_value_box(mono_domain_get(), mono_get_single_class(), &value);
}

int GetIntField(MonoObject* object, const char* field)
{
    MonoClassField* info = mono_class_get_field_from_name(mono_object_get_class(object), field);
    int value = 0;
    if (info != NULL)
        mono_field_get_value(object, info, &value);
    return value;
}

void RunFrame(double dt)
{
    s_Clock += dt;
    PlayerLoop();
}

double Now()
{
    return GetTimeManager().GetCurTime();
}
} // namespace BehaviourTest

void BehaviourTestBase::SetUp()
{
    GetDelayedCallManager().ClearAll();
    ResetPlayerLoopState();
    GetTimeManager().ResetTime();
    BehaviourTest::Events().clear();
}

void BehaviourTestBase::TearDown()
{
    GetDelayedCallManager().ClearAll();
}

Vorna::GameObject* BehaviourTestBase::NewActive(const char* name)
{
    return m_Created.Add(NewGameObject(name, { 4 }, true));
}

Vorna::GameObject* BehaviourTestBase::NewInactive(const char* name)
{
    return m_Created.Add(NewGameObject(name, { 4 }, false));
}
