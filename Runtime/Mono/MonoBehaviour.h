#pragma once

#include <string>

#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Utilities/LinkedList.h"

struct Coroutine;
class MonoBehaviour;
typedef ListNode<MonoBehaviour> MonoBehaviourListNode;

// What the render manager, the cameras, the GUI and the audio subsystem do for script
// behaviours; a subsystem that is not there leaves its members null and the step is skipped.
struct MonoBehaviourHooks
{
    // The render manager's OnRenderObject list and the GUI event manager's OnGUI list.
    void (*addToRenderObjectList)(MonoBehaviourListNode& node);
    void (*addToGUIList)(MonoBehaviourListNode& node);
    // The camera's image filters, made of the behaviour and MonoBehaviour::RenderImageFilter.
    void (*addImageFilter)(Vorna::Component& camera, MonoBehaviour& behaviour, bool opaque, bool transformsToLDR);
    void (*removeImageFilter)(Vorna::Component& camera, MonoBehaviour& behaviour);
    // The behaviour's custom audio filter and its unit.
    void* (*createAudioFilter)(MonoBehaviour& behaviour);
    void (*destroyAudioFilter)(void* filter);
    void* (*getAudioFilterUnit)(void* filter);
    void (*setAudioFilterBypass)(void* filter, bool bypass);
    // The GUI control-ID list of a GUI state.
    void* (*createGUIIDList)();
    void (*destroyGUIIDList)(void* list);
    // Copies an input event into a new managed Event.
    void (*copyInputEventToManaged)(MonoObject* managedEvent, const void* inputEvent);
    // The managed Collision of an engine collision record.
    MonoObject* (*collisionToScriptingObject)(void* collision);
};
void SetMonoBehaviourHooks(const MonoBehaviourHooks& hooks);

// An entry of the loaded MonoManager's common table; null without a manager or when not found.
MonoClass* GetCommonClass(int index);
MonoMethod* GetCommonMethod(int index);
const MonoBehaviourHooks& GetMonoBehaviourHooks();

// The component that carries a script (class ID 114): it owns one managed instance of the
// script's class and turns the engine's events into calls of the script's methods. It also
// carries script objects (ScriptableObject classes), which have no game object. Its engine
// messages, its OnGUI and its coroutines are classes of their own that it hands those jobs to.
class MonoBehaviour : public Behaviour
{
    REGISTER_DERIVED_CLASS(MonoBehaviour, Behaviour)
    DECLARE_OBJECT_SERIALIZE(MonoBehaviour)

public:
    typedef List<ListNode<Coroutine> > CoroutineList;

    // The GUI control-ID list and the managed IDList bound to it, made on first use.
    struct GUIState
    {
        void* controlIDs;
        UInt32 idListHandle;
    };

    MonoBehaviour(MemLabelId label, ObjectCreationMode mode);
    ~MonoBehaviour() override;

    void AwakeAfterLoad(int awakeMode) override;
    void ContextualReset() override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    bool IsScriptInstance() const override { return true; }
    int GetSupportedMessages() override;
    void OnWillDestroy() override;
    void Deactivate(int operation) override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;
    // The GUI event manager's call: event, a, b, c and d as the GUI event manager passes them.
    virtual bool DoGUI(const void* inputEvent, bool a, bool b, bool c, int d);

    // The script and its instance.
    void SetScript(const PPtr<MonoScript>& script, MonoObject* existingInstance = NULL);
    PPtr<MonoScript> GetScript() const { return m_Script; }
    void CreateScriptInstance(MonoObject* existingInstance = NULL);
    void ReleaseScriptInstance();
    MonoObject* GetInstance() const { return GetCachedScriptingObject(); }
    // The instance exists and its native-pointer field is set.
    bool IsInstanceValid() const;
    MonoClass* GetClass() const { return m_ScriptClass; }
    int GetScriptType() const { return m_ScriptType; }
    std::string GetScriptClassName() const;
    std::string GetScriptFullClassName() const;
    bool IsDestroying() const { return m_IsDestroying; }
    bool DidAwake() const { return m_DidAwake; }
    bool DidStart() const { return m_DidStart; }

    // Calls into the script; a script exception is logged with the instance's instance ID.
    void CallAwake();
    void CallStart();
    void CallMethodByIndex(int index);
    void CallMethod(MonoMethod* method);
    // The parameterless instance method of that name; false (nothing logged) when there is none.
    bool CallMethodByName(const char* name);
    MonoMethod* FindMethod(const char* name) const;
    MonoMethod* GetMethod(int index) const { return m_MethodCache != NULL && index < m_MethodCacheSize ? m_MethodCache[index] : NULL; }
    // Calls with the argument fitted to the method's one parameter (null: none); a returned
    // enumerator is started as a coroutine, whose record (when it still runs) goes to started.
    // The method's result.
    MonoObject* CallMethodOrCoroutine(MonoMethod* method, MonoObject* argument = NULL, Coroutine** started = NULL);
    // Passes the argument (a value's address or a managed object) when the method has a parameter.
    MonoObject* InvokeMessageMethod(MonoMethod* method, void* argument);

    // The message system's entry points.
    void HandleNotifyMessage(int messageID, int parameterType, intptr_t data);
    bool CanHandleNotifyMessage(int messageID);

    void RenderObject();
    void RenderImageFilter(Object* source, Object* destination);
    MonoObject* GetGUIState();
    bool GetUseGUILayout() const { return m_UseGUILayout; }
    void SetUseGUILayout(bool use) { m_UseGUILayout = use; }
    bool WillUnloadScriptableObject();
    void* GetOrCreateAudioFilterDSP();
    void* GetAudioFilterDSP();

    // Coroutines (Coroutine.cpp).
    Coroutine* CreateCoroutine(MonoObject* enumerator, MonoMethod* method);
    Coroutine* StartCoroutine(const char* name, MonoObject* argument);
    MonoObject* StartCoroutineManaged(const char* name, MonoObject* argument);
    MonoObject* StartCoroutineFromEnumerator(MonoObject* enumerator);
    void StopCoroutine(const char* name);
    void StopAllCoroutines();
    CoroutineList& GetActiveCoroutines() { return m_ActiveCoroutines; }

    MonoBehaviourListNode& GetGUINode() { return m_GUINode; }
    MonoBehaviourListNode& GetRenderObjectNode() { return m_RenderObjectNode; }

    static void InitializeClass();
    static void PostInitializeClass();
    static void CleanupClass() {}

private:
    friend class MonoBehaviourGUI;
    friend class MonoBehaviourMessages;

    template<class TransferFunction> void TransferOwnFields(TransferFunction& transfer);
    // By instance ID, never through this: a script call may have destroyed the behaviour.
    static bool IsStillAlive(SInt32 instanceID);
    // Start first, then the pass's fixed message.
    void CallUpdatePass(int index);
    void StartAndCallUpdatePass(int index);
    MonoObject* InvokeChecked(MonoMethod* method, void** arguments);
    // The method of the cache entry, through its compiled entry where it has one.
    void InvokeCachedMethod(int index, MonoMethod* method);
    void InvokeThunk(MonoMethodThunk thunk);
    // The pass nodes' direct calls stand for CallUpdatePass only while the instance, the script,
    // the start and the membership they were made under hold; anything else clears them.
    void ClearDirectCalls();
    void ScriptingObjectChanged() override;
    bool HasStartOrMain() const { return GetMethod(MonoScript::kStartAsCoroutine) != NULL || GetMethod(MonoScript::kMainAsCoroutine) != NULL; }

    // What the update passes read comes first, beside the base classes' fields, so that a
    // started behaviour's call touches as few cache lines as possible.
    bool m_DidAwake;
    bool m_DidStart;
    bool m_UseGUILayout;
    bool m_IsDestroying;
    bool m_IsWrapperInstance;
    // The script whose caches m_MethodCache and m_Methods point into; null with them.
    const MonoScript* m_CachedScript;
    BehaviourListNode m_UpdateNode;
    BehaviourListNode m_FixedUpdateNode;
    BehaviourListNode m_LateUpdateNode;
    MonoMethod* const* m_MethodCache;
    int m_MethodCacheSize;
    int m_ScriptType;
    GUIState* m_GUIState;
    PPtr<MonoScript> m_Script;
    std::string m_Name;
    MonoClass* m_ScriptClass;
    const MonoScript::MethodMap* m_Methods;
    CoroutineList m_ActiveCoroutines;
    MonoBehaviourListNode m_GUINode;
    MonoBehaviourListNode m_RenderObjectNode;
    void* m_AudioCustomFilter;
};

int RegisterClass_MonoBehaviour();

// The script's instance is released and its queued delayed calls dropped (script destruction).
void ReleaseBehaviourScriptInstance(MonoBehaviour& behaviour);
// To be called when instances are detached from their behaviours other than by the behaviours
// themselves, so the update pass checks liveness again.
void NoteScriptInstancesReleased();

// The engine side of SendMessage, SendMessageUpwards and BroadcastMessage: true when any game
// object had a receiver. The game object must be active.
bool SendMessageToBehaviours(Vorna::GameObject& gameObject, const char* name, MonoObject* argument);
bool SendMessageUpwards(Vorna::GameObject& gameObject, const char* name, MonoObject* argument);
bool BroadcastMessageToBehaviours(Vorna::GameObject& gameObject, const char* name, MonoObject* argument);
