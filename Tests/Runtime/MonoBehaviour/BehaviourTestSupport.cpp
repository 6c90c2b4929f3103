/*
 * Connects the managed test scripts to the engine and builds behaviours for the tests. A static
 * initializer adds the script environment, with the assembly and the function that registers the
 * internal calls, before main starts. The scripts then reach the engine through the functions
 * bound to BehaviourScripts.Engine, while C++ tests create behaviours through the BehaviourTest
 * functions, which differ in how the behaviour is attached and awoken.
 */
#include "Tests/Runtime/MonoBehaviour/BehaviourTestSupport.h"

#include "Runtime/Input/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
float EngineTime()
{
    return (float)GetTimeManager().GetCurTime();
}

// As the destruction of a game object does it: tell the hierarchy, then free it. Asked again
// while it is being destroyed, only the telling runs again (freeing is the outer request's).
void EngineDestroyGameObject(MonoObject* self)
{
    // The wrapper may outlive its behaviour, and a behaviour may have no game object; in both
    // cases the call does nothing.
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

// The engine's own calls come first, then the names used by the test scripts. The function
// pointers are passed as untyped addresses, so the compiler cannot check them against the managed
// declarations: a changed parameter list has to be changed on both sides.
void RegisterBehaviourTestCalls()
{
    RegisterMonoBehaviourInternalCalls();
    ScriptTest::RegisterInternalCalls("BehaviourScripts.Engine", {
        { "Log", (const void*)&ScriptTest::LogEvent },
        { "Time", (const void*)&EngineTime },
        { "DestroyGameObject", (const void*)&EngineDestroyGameObject },
        { "SetEnabled", (const void*)&EngineSetEnabled },
        // The engine's own calls under the test scripts' names.
        { "StartCoroutine", (const void*)&MonoBehaviour_CUSTOM_StartCoroutine_Auto },
        { "StartCoroutineByName", (const void*)&MonoBehaviour_CUSTOM_StartCoroutine },
        { "StopCoroutine", (const void*)&MonoBehaviour_CUSTOM_StopCoroutine },
        { "StopAllCoroutines", (const void*)&MonoBehaviour_CUSTOM_StopAllCoroutines },
        { "Invoke", (const void*)&MonoBehaviour_CUSTOM_Invoke },
        { "InvokeRepeating", (const void*)&MonoBehaviour_CUSTOM_InvokeRepeating },
        { "CancelInvoke", (const void*)&MonoBehaviour_CUSTOM_CancelInvoke },
        { "CancelInvokeAll", (const void*)&MonoBehaviour_CUSTOM_Internal_CancelInvokeAll },
        { "IsInvoking", (const void*)&MonoBehaviour_CUSTOM_IsInvoking },
        { "IsInvokingAll", (const void*)&MonoBehaviour_CUSTOM_Internal_IsInvokingAll },
        { "InitializeScriptableObject", (const void*)&ScriptableObject_CUSTOM_ctor },
        { "TagToNumber", (const void*)&TagStringToTag },
    });
}

::testing::Environment* const s_BehaviourEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "BehaviourTestScripts.dll", "Tests/Runtime/MonoBehaviour/Managed", "BehaviourScripts" }, nullptr, nullptr, &RegisterBehaviourTestCalls });

// Creates the behaviour and gives it its script, but neither attaches nor awakens it. The callers
// do that, each in its own way.
MonoBehaviour* NewBehaviour(const char* className)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister));
    behaviour->SetScript(PPtr<MonoScript>(BehaviourTest::Script(className)));
    return behaviour;
}
} // namespace

namespace BehaviourTest
{
// Returns a copy, so it stays valid when the event list is cleared later. With events "a", "b",
// "c", asking for "b" gives "b", "c"; asking for "x" gives all three, which lets a failed
// comparison show what was logged.
std::vector<std::string> EventsFrom(const std::string& text)
{
    const std::vector<std::string>& events = Events();
    for (size_t i = 0; i < events.size(); i++)
    {
        if (events[i] == text)
            return std::vector<std::string>(events.begin() + i, events.end());
    }
    return events;
}

MonoBehaviour* AddScript(Vorna::GameObject* gameObject, const char* className)
{
    MonoBehaviour* behaviour = NewBehaviour(className);
    // Reset runs while the behaviour is still unattached; adding it as a component comes last.
    behaviour->Reset();
    gameObject->AddComponentInternal(behaviour);
    return behaviour;
}

MonoBehaviour* AddLoadedScript(Vorna::GameObject* gameObject, const char* className)
{
    MonoBehaviour* behaviour = NewBehaviour(className);
    // Enters the pair into the container directly instead of through AddComponentInternal, then
    // sets the link back to the game object. Awakening comes last because by then both links must
    // exist, as they do for a loaded object.
    gameObject->GetComponentContainerInternal().push_back(Vorna::GameObject::ComponentPair(114, behaviour));
    behaviour->SetGameObjectInternal(gameObject);
    behaviour->AwakeAfterLoad(kDidLoadFromDisk);
    return behaviour;
}

MonoObject* NewScriptObject(const char* className)
{
    // Called for its effect, not its result: the script of the class has to be known before an
    // object of that class is created.
    Script(className);
    return CreateScriptableObjectFromType(TypeObject(ScriptClass(className)));
}
} // namespace BehaviourTest
