#include <gtest/gtest.h>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

using namespace BehaviourTest;
using EventList = std::vector<std::string>;

namespace
{

int s_GUIListAdds = 0;
void CountGUIListAdd(MonoBehaviourListNode&)
{
    s_GUIListAdds++;
}
} // namespace

class MonoBehaviourTest : public BehaviourTestBase
{
};

TEST_F(MonoBehaviourTest, ASceneScriptGetsAwakeOnEnableStartAndUpdateInThatOrder)
{
    Vorna::GameObject* gameObject = NewActive("scene");
    MonoBehaviour* behaviour = AddScript(gameObject, "LifeCycle");
    ASSERT_NE(nullptr, behaviour->GetInstance());
    EXPECT_EQ((EventList{ "Awake", "OnEnable" }), Events());
    RunFrame();
    RunFrame();
    EXPECT_EQ((EventList{ "Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate" }), Events());
}

TEST_F(MonoBehaviourTest, LoadedScriptsAwakeAtTheNextDelayedCallPassBeforeStart)
{
    Vorna::GameObject* gameObject = NewActive("loaded");
    AddLoadedScript(gameObject, "AwakeWithoutOnEnable");
    EXPECT_TRUE(Events().empty());
    RunFrame();
    EXPECT_EQ((EventList{ "Awake", "Start", "Update" }), Events());

    // With OnEnable, Awake comes during the add to the managers, Start still at the next pass.
    Events().clear();
    AddLoadedScript(NewActive("loaded with OnEnable"), "LifeCycle");
    EXPECT_EQ((EventList{ "Awake", "OnEnable" }), Events());
    RunFrame();
    EXPECT_EQ("Start", Events()[2]);
}

TEST_F(MonoBehaviourTest, StartRunsBeforeTheFirstUpdateWhenNoDelayedPassCameFirst)
{
    MonoBehaviour* behaviour = AddScript(NewActive("direct"), "LifeCycle");
    Events().clear();
    behaviour->Update();
    behaviour->Update();
    EXPECT_EQ((EventList{ "Start", "Update", "Update" }), Events());
    RunFrame();
    EXPECT_EQ((EventList{ "Start", "Update", "Update", "Update", "LateUpdate" }), Events());
}

TEST_F(MonoBehaviourTest, AScriptObjectGetsOnEnableBeforeAwakeAndItsDestroyMessagesOnce)
{
    MonoObject* instance = NewScriptObject("ScriptObject");
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ((EventList{ "OnEnable", "Awake" }), Events());
    EXPECT_EQ(5, GetIntField(instance, "value"));
    MonoBehaviour* behaviour = ScriptingWrapperToObject<MonoBehaviour>(instance);
    ASSERT_NE(nullptr, behaviour);
    EXPECT_EQ(kScriptTypeScriptableObjectDerived, behaviour->GetScriptType());
    EXPECT_EQ(nullptr, behaviour->GetGameObject());

    Events().clear();
    LogRecorder log;
    behaviour->OnWillDestroy();
    behaviour->OnWillDestroy();
    EXPECT_EQ((EventList{ "OnDisable", "OnDestroy" }), Events());
    EXPECT_EQ(1u, log.Count("DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour"));
    DestroySingleObject(behaviour);
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(instance));
    EXPECT_EQ(0, GetScriptingWrapperInstanceID(instance));
}

TEST_F(MonoBehaviourTest, OnDestroyRunsOnceAndDestroyingAgainFromItLogsTheReentrancyError)
{
    Vorna::GameObject* gameObject = NewActive("doomed");
    AddScript(gameObject, "DestroysAgainInOnDestroy");
    MonoBehaviour* lifeCycle = AddScript(gameObject, "LifeCycle");
    SInt32 lifeCycleID = lifeCycle->GetInstanceID();
    Events().clear();
    LogRecorder log;
    DestroyGameObjectHierarchy(gameObject);
    EXPECT_EQ(nullptr, InstanceIDToObject(lifeCycleID));
    // The second telling reaches the other behaviour too, which is being destroyed as well.
    EXPECT_EQ((EventList{ "OnDisable", "OnDestroy", "OnDestroy" }), Events());
    EXPECT_EQ(2u, log.Count("DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour"));
}

TEST_F(MonoBehaviourTest, AScriptThatDestroysItsGameObjectInAwakeGetsNothingMore)
{
    Vorna::GameObject* gameObject = NewActive("self destroying");
    SInt32 gameObjectID = gameObject->GetInstanceID();
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    behaviour->SetScript(PPtr<MonoScript>(Script("DestroysItselfInAwake")));
    gameObject->GetComponentContainerInternal().push_back(Vorna::GameObject::ComponentPair(114, behaviour));
    behaviour->SetGameObjectInternal(gameObject);
    behaviour->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    EXPECT_EQ(nullptr, InstanceIDToObject(gameObjectID));
    RunFrame();
    EXPECT_EQ((EventList{ "Awake" }), Events());
}

TEST_F(MonoBehaviourTest, DisablingInOnEnableSkipsTheRestOfTheAdd)
{
    MonoBehaviourHooks hooks = {};
    hooks.addToGUIList = &CountGUIListAdd;
    SetMonoBehaviourHooks(hooks);
    s_GUIListAdds = 0;
    MonoBehaviour* behaviour = AddScript(NewActive("gui"), "DisablesItselfInOnEnable");
    SetMonoBehaviourHooks(MonoBehaviourHooks());
    EXPECT_EQ((EventList{ "OnEnable", "OnDisable" }), Events());
    EXPECT_EQ(0, s_GUIListAdds);
    EXPECT_FALSE(behaviour->IsAddedToManager());
    EXPECT_FALSE(behaviour->GetEnabled());
}

TEST_F(MonoBehaviourTest, EnablingAndDisablingSendOnEnableAndOnDisableAfterAwake)
{
    MonoBehaviour* behaviour = AddScript(NewActive("toggle"), "LifeCycle");
    RunFrame();
    Events().clear();
    behaviour->SetEnabled(false);
    RunFrame();
    behaviour->SetEnabled(true);
    RunFrame();
    EXPECT_EQ((EventList{ "OnDisable", "OnEnable", "Update", "LateUpdate" }), Events());

    // An inactive game object's behaviour waits for the activation for its Awake.
    Events().clear();
    Vorna::GameObject* inactive = NewInactive("inactive");
    AddScript(inactive, "LifeCycle");
    EXPECT_TRUE(Events().empty());
    inactive->Activate();
    EXPECT_EQ((EventList{ "Awake", "OnEnable" }), Events());
}

TEST_F(MonoBehaviourTest, AScriptExceptionIsLoggedOnceAndTheLifeGoesOn)
{
    LogRecorder log;
    AddScript(NewActive("throws"), "ThrowsInAwake");
    RunFrame();
    EXPECT_EQ((EventList{ "Awake", "Start" }), Events());
    std::vector<LogRecorder::Entry> entries = log.Entries();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(LogType_Exception, entries[0].type);
    EXPECT_NE(std::string::npos, entries[0].message.find("awake failed"));
}

TEST_F(MonoBehaviourTest, ScriptProblemsAreWarningsAndLeaveTheBehaviourWithoutInstance)
{
    struct Case
    {
        const char* className;
        const char* warning;
    };
    const Case cases[] = {
        { "Missing", "The class defined in script file named 'Missing' does not match the file name!" },
        { "NotAScript", "The class defined in the script file named 'NotAScript' is not derived from MonoBehaviour or ScriptableObject!" },
        { "AbstractBehaviour", "The class in script file named 'AbstractBehaviour' is abstract. Change script to be not abstract!" },
    };
    for (const Case& c : cases)
    {
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
        LogRecorder log;
        behaviour->SetScript(PPtr<MonoScript>(Script(c.className)));
        std::vector<LogRecorder::Entry> entries = log.Entries();
        ASSERT_EQ(1u, entries.size()) << c.className;
        EXPECT_EQ(c.warning, entries[0].message);
        EXPECT_EQ(LogType_Warning, entries[0].type);
        EXPECT_EQ(nullptr, behaviour->GetInstance());
        behaviour->Update();
        behaviour->AddToManager();
        DestroySingleObject(behaviour);
    }

    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    LogRecorder log;
    behaviour->SetScript(PPtr<MonoScript>());
    EXPECT_EQ(1u, log.Count("The referenced script on this Behaviour is missing!"));

    // A class that exists, in an assembly the manager does not load: the message names the assembly.
    ScriptTest::TestScripts elsewhere = ScriptTest::CurrentTestScripts();
    elsewhere.assembly = "MyScripts.dll";
    behaviour->SetScript(PPtr<MonoScript>(ScriptTest::NewScript(elsewhere, "LifeCycle")));
    EXPECT_EQ(1u, log.Count("The script 'LifeCycle' is in the assembly 'MyScripts.dll', which is not loaded: the MonoManager's "
                            "m_AssemblyNames does not list it."));
    EXPECT_EQ(nullptr, behaviour->GetInstance());
    DestroySingleObject(behaviour);
}

TEST_F(MonoBehaviourTest, ChangingTheScriptRebuildsTheInstanceAndKeepsTheManagers)
{
    MonoBehaviour* behaviour = AddScript(NewActive("switch"), "LifeCycle");
    MonoObject* first = behaviour->GetInstance();
    RunFrame();
    Events().clear();
    behaviour->SetScript(PPtr<MonoScript>(Script("AwakeWithoutOnEnable")));
    EXPECT_NE(first, behaviour->GetInstance());
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(first));
    EXPECT_EQ("AwakeWithoutOnEnable", behaviour->GetScriptClassName());
    EXPECT_EQ("BehaviourScripts.AwakeWithoutOnEnable", behaviour->GetScriptFullClassName());
    RunFrame();
    // The old instance got OnDisable; the new one is updated (Awake and Start were already called).
    EXPECT_EQ((EventList{ "OnDisable", "Update" }), Events());
}

TEST_F(MonoBehaviourTest, SendMessageSkipsInactiveObjectsButReachesDisabledBehaviours)
{
    Vorna::GameObject* inactive = NewInactive("inactive");
    AddScript(inactive, "Receiver");
    EXPECT_FALSE(SendMessageToBehaviours(*inactive, "Ping", nullptr));

    Vorna::GameObject* active = NewActive("active");
    MonoBehaviour* receiver = AddScript(active, "Receiver");
    AddScript(active, "OtherReceiver");
    AddScript(active, "LifeCycle");
    receiver->SetEnabled(false);
    Events().clear();
    EXPECT_TRUE(SendMessageToBehaviours(*active, "Ping", nullptr));
    EXPECT_EQ((EventList{ "Ping", "Other Ping" }), Events());
    EXPECT_FALSE(SendMessageToBehaviours(*active, "NoSuchMethod", nullptr));
}

TEST_F(MonoBehaviourTest, SendMessageFitsTheArgumentToTheParameter)
{
    Vorna::GameObject* gameObject = NewActive("arguments");
    AddScript(gameObject, "Receiver");
    Events().clear();
    LogRecorder log;
    EXPECT_TRUE(SendMessageToBehaviours(*gameObject, "Take", BoxInt(3)));
    EXPECT_TRUE(SendMessageToBehaviours(*gameObject, "TakeInt", BoxFloat(2.9f)));
    EXPECT_TRUE(SendMessageToBehaviours(*gameObject, "TakeInt", BoxFloat(-2.9f)));
    EXPECT_TRUE(SendMessageToBehaviours(*gameObject, "TakeString", (MonoObject*)mono_string_new_wrapper("text")));
    EXPECT_TRUE(SendMessageToBehaviours(*gameObject, "Ping", BoxInt(1)));
    EXPECT_EQ((EventList{ "Take float 3", "Take int 2", "Take int -2", "Take string text", "Ping" }), Events());
    EXPECT_EQ(0u, log.Size());

    // A string for an int goes through the reflection helper, whose binder refuses it.
    Events().clear();
    SendMessageToBehaviours(*gameObject, "TakeInt", (MonoObject*)mono_string_new_wrapper("5"));
    EXPECT_TRUE(Events().empty());
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ(LogType_Exception, log.Entries()[0].type);

    SendMessageToBehaviours(*gameObject, "TakeTwo", BoxInt(1));
    SendMessageToBehaviours(*gameObject, "TakeInt", nullptr);
    EXPECT_EQ(1u, log.Count("Failed to call function TakeTwo of class Receiver\nCalling function TakeTwo with 1 parameter but the function requires 2."));
    EXPECT_EQ(1u, log.Count("Failed to call function TakeInt of class Receiver\nCalling function TakeInt with no parameters but the function requires 1."));
    EXPECT_TRUE(Events().empty());
}

TEST_F(MonoBehaviourTest, SendMessageUpwardsAndBroadcastWalkTheHierarchy)
{
    Vorna::GameObject* root = NewActive("root");
    Vorna::GameObject* child = NewChild(root, "child", { 4 });
    Vorna::GameObject* grandchild = NewChild(child, "grandchild", { 4 });
    Vorna::GameObject* sibling = NewChild(root, "sibling", { 4 });
    AddScript(root, "Receiver");
    AddScript(grandchild, "OtherReceiver");
    AddScript(sibling, "Receiver");
    Events().clear();

    EXPECT_TRUE(SendMessageUpwards(*grandchild, "Ping", nullptr));
    EXPECT_EQ((EventList{ "Other Ping", "Ping" }), Events());
    Events().clear();
    EXPECT_TRUE(BroadcastMessageToBehaviours(*root, "Ping", nullptr));
    EXPECT_EQ((EventList{ "Ping", "Other Ping", "Ping" }), Events());
    Events().clear();
    EXPECT_FALSE(SendMessageToBehaviours(*child, "Ping", nullptr));
    EXPECT_FALSE(BroadcastMessageToBehaviours(*child, "Nothing", nullptr));
}

TEST_F(MonoBehaviourTest, EngineMessagesReachScriptsWithTheirArgument)
{
    Vorna::GameObject* gameObject = NewActive("paused");
    MonoBehaviour* behaviour = AddScript(gameObject, "Receiver");
    EXPECT_TRUE(behaviour->CanHandleNotifyMessage(kApplicationPause.messageID));
    EXPECT_FALSE(behaviour->CanHandleNotifyMessage(kApplicationQuit.messageID));
    Events().clear();
    gameObject->SendMessage(kApplicationPause, 1, kMessageParameterBool);
    behaviour->SetEnabled(false);
    gameObject->SendMessage(kApplicationPause, 0, kMessageParameterBool);
    // Messages for enabled receivers only skip the disabled behaviour.
    gameObject->SendMessage(kPreCull, 0, kMessageParameterNone);
    behaviour->SetEnabled(true);
    gameObject->SendMessage(kPreCull, 0, kMessageParameterNone);
    EXPECT_EQ((EventList{ "Pause True", "Pause False", "PreCull" }), Events());
}

TEST_F(MonoBehaviourTest, NamesComeFromTheGameObjectOrTheBehaviourItself)
{
    Vorna::GameObject* gameObject = NewActive("owner");
    MonoBehaviour* behaviour = AddScript(gameObject, "Receiver");
    EXPECT_STREQ("owner", behaviour->GetName());
    behaviour->SetName("renamed");
    EXPECT_STREQ("renamed", gameObject->GetName());

    MonoObject* instance = NewScriptObject("ScriptObject");
    MonoBehaviour* scriptObject = ScriptingWrapperToObject<MonoBehaviour>(instance);
    ASSERT_NE(nullptr, scriptObject);
    scriptObject->SetName("asset");
    EXPECT_STREQ("asset", scriptObject->GetName());
    DestroySingleObject(scriptObject);
}

TEST_F(MonoBehaviourTest, ItsOwnFieldsAreSerializedAndReadingAdoptsTheScript)
{
    MonoObject* instance = NewScriptObject("ScriptObject");
    MonoBehaviour* source = ScriptingWrapperToObject<MonoBehaviour>(instance);
    ASSERT_NE(nullptr, source);
    source->SetName("saved");
    dynamic_array<UInt8> bytes;
    SerializeObjectToBytes(*source, bytes);

    MonoBehaviour* read = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    DeserializeObjectFromBytes(*read, bytes);
    EXPECT_EQ(source->GetScript(), read->GetScript());
    EXPECT_STREQ("saved", read->GetName());
    EXPECT_TRUE(read->GetEnabled());
    ASSERT_NE(nullptr, read->GetInstance());
    EXPECT_NE(source->GetInstance(), read->GetInstance());
    EXPECT_EQ(ScriptClass("ScriptObject"), mono_object_get_class(read->GetInstance()));

    TypeTree tree;
    BuildTypeTree(*read, tree);
    std::string described = DescribeTree(tree);
    EXPECT_NE(std::string::npos, described.find("  PPtr<MonoScript> m_Script size=8 index=5 array=0 version=1 flags=0x0")) << described;
    EXPECT_NE(std::string::npos, described.find("  string m_Name size=-1 index=8 array=0 version=1 flags=0x8001")) << described;
    DestroySingleObject(read);
    DestroySingleObject(source);
}

TEST_F(MonoBehaviourTest, SupportedMessagesGUIAndRenderCallsFollowTheMethodCache)
{
    MonoBehaviourHooks hooks = {};
    hooks.addToGUIList = &CountGUIListAdd;
    SetMonoBehaviourHooks(hooks);
    s_GUIListAdds = 0;
    MonoBehaviour* behaviour = AddScript(NewActive("collides"), "Collides");
    SetMonoBehaviourHooks(MonoBehaviourHooks());
    EXPECT_EQ(1, s_GUIListAdds);
    EXPECT_EQ(2 | 16, behaviour->GetSupportedMessages());
    EXPECT_EQ(0, AddScript(NewActive("plain"), "Receiver")->GetSupportedMessages());

    // Start comes first, once, whatever calls the behaviour first.
    EXPECT_FALSE(behaviour->DoGUI(nullptr, true, true, true, 0));
    behaviour->RenderObject();
    EXPECT_EQ((EventList{ "Start", "OnGUI", "OnRenderObject" }), Events());

    MonoObject* state = behaviour->GetGUIState();
    ASSERT_NE(nullptr, state);
    EXPECT_EQ(state, behaviour->GetGUIState());
    MonoClassField* pointer = mono_class_get_field_from_name(EngineClass("IDList"), "m_Ptr");
    void* record = nullptr;
    mono_field_get_value(state, pointer, &record);
    EXPECT_NE(nullptr, record);
    UInt32 handle = mono_gchandle_new(state, true);
    behaviour->ReleaseScriptInstance();
    mono_field_get_value(mono_gchandle_get_target(handle), pointer, &record);
    EXPECT_EQ(nullptr, record);
    mono_gchandle_free(handle);
    EXPECT_EQ(0, behaviour->GetSupportedMessages());
}

TEST_F(MonoBehaviourTest, DestroyingTheScriptReleasesItsBehavioursAndTheirCalls)
{
    MonoScript* script = static_cast<MonoScript*>(Object::CreateObjectByClassID(ClassID(MonoScript), 0, kMemBaseObject, CreateAndRegister));
    script->SetScriptClassName("LifeCycle");
    script->SetNameSpace("BehaviourScripts");
    script->SetAssemblyName("BehaviourTestScripts.dll");
    script->AwakeAfterLoad(kDidLoadFromDisk);
    Vorna::GameObject* gameObject = NewActive("released");
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    behaviour->SetScript(PPtr<MonoScript>(script));
    gameObject->AddComponentInternal(behaviour);
    MonoObject* instance = behaviour->GetInstance();
    ASSERT_NE(nullptr, instance);
    DestroySingleObject(script);
    EXPECT_EQ(nullptr, behaviour->GetInstance());
    EXPECT_EQ(nullptr, GetScriptingWrapperNativePointer(instance));
    Events().clear();
    RunFrame();
    EXPECT_TRUE(Events().empty());
}
