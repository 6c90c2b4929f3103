/*
 * Joins a managed script instance to its engine behaviour: builds or adopts the instance, calls
 * the script's methods as engine events arrive, and lets the instance go. SetScript leads to
 * CreateScriptInstance, which borrows the class and method tables from the MonoScript; the calls
 * further down read them until ReleaseScriptInstance clears them. AddToManager enters the
 * behaviour in the lists of the passes its script implements, and RemoveFromManager takes it out.
 * The flags m_DidAwake and m_DidStart keep Awake and Start from running twice. Script code may
 * destroy the behaviour that called it, so methods save the instance ID first and ask IsStillAlive
 * before going on.
 */
#include "Runtime/Mono/MonoBehaviour.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScriptFields.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/Private/MonoBehaviourGUI.h"
#include "Runtime/Mono/Private/MonoBehaviourMessages.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Starts with null entries, so the code here tests an entry before it calls through it; an absent
// GUI, audio or image-effect part then simply does nothing.
MonoBehaviourHooks s_MonoBehaviourHooks = {};
// Script instances let go so far: while it stays the same, no behaviour has lost its instance.
UInt32 s_ReleasedInstances = 0;

// Delayed-call modes of the delayed Awake and Start: before the fixed steps, in them, after Update.
const int kAwakeAndStartCallMode = DelayedCallBeforeFixedSteps | DelayedCallFixedStep | DelayedCallAfterUpdate;
// With a due time of now plus delay, an Awake queued at 5 falls at -995 and a Start at -5: both
// are already due, and Awake is the earlier.
const float kDelayedAwakeDelay = -1000.0f;
const float kDelayedStartDelay = -10.0f;

// Null when the method has no signature or return type, which ReturnsEnumerator then treats as no
// match.
MonoClass* ReturnClass(MonoMethod* method)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    MonoType* type = signature != NULL ? mono_signature_get_return_type(signature) : NULL;
    return type != NULL ? mono_class_from_mono_type(type) : NULL;
}

// Compares the declared return class exactly: a method declared to return object or a class that
// implements IEnumerator does not count, even if the value it returns is an enumerator.
bool ReturnsEnumerator(MonoMethod* method)
{
    MonoClass* enumerator = GetCommonClass(CommonScriptingClasses::kIEnumerator);
    return enumerator != NULL && ReturnClass(method) == enumerator;
}

// The wrapper's instance-ID field: 0 keeps a released instance from finding its behaviour again.
void ClearWrapperInstanceID(MonoObject* wrapper)
{
    MonoClass* objectClass = GetCommonClass(CommonScriptingClasses::kObject);
    MonoClassField* field = objectClass != NULL ? mono_class_get_field_from_name(objectClass, "instanceID") : NULL;
    // Without the class or the field the wrapper is left as it is.
    if (field == NULL)
        return;
    SInt32 none = 0;
    mono_field_set_value(wrapper, field, &none);
}

bool HasAttribute(MonoMethod* method, int attributeIndex)
{
    MonoClass* attribute = GetCommonClass(attributeIndex);
    if (attribute == NULL)
        return false;
    MonoCustomAttrInfo* attributes = mono_custom_attrs_from_method(method);
    if (attributes == NULL)
        return false;
    bool has = mono_custom_attrs_has_attr(attributes, attribute);
    // Mono hands the attribute info to the caller, so it is freed here once the answer is known.
    mono_custom_attrs_free(attributes);
    return has;
}

// Long, short, byte and bool are not among these kinds, so ConvertNumericArgument passes such
// arguments through unchanged.
bool IsNumericKind(int kind)
{
    return kind == MONO_TYPE_I4 || kind == MONO_TYPE_R4 || kind == MONO_TYPE_R8;
}

// The kind must have passed IsNumericKind: the default branch reads eight bytes as a double,
// whatever the object holds. Both int and float fit in a double without loss.
double NumericValue(MonoObject* boxed, int kind)
{
    void* data = mono_object_unbox(boxed);
    switch (kind)
    {
    case MONO_TYPE_I4: return *static_cast<int32_t*>(data);
    case MONO_TYPE_R4: return *static_cast<float*>(data);
    default: return *static_cast<double*>(data);
    }
}

// Toward zero; values outside the int range saturate and NaN gives 0.
int32_t TruncateToInt(double value)
{
    // Tested first because comparisons with NaN are false, so it would slip past both limits and
    // reach the cast.
    if (isnan(value))
        return 0;
    // Converting a double outside the int range is undefined in C++, so the limits come before the
    // cast. 3e9 gives 2147483647, -3e9 gives -2147483648 and -2.7 gives -2.
    if (value >= (double)INT_MAX)
        return INT_MAX;
    if (value <= (double)INT_MIN)
        return INT_MIN;
    return (int32_t)value;
}

// Between int, float and double a new boxed value of the one parameter's type; otherwise the
// argument as it is (the guarded call fits it or hands it to the reflection helper).
MonoObject* ConvertNumericArgument(MonoMethod* method, MonoObject* argument)
{
    if (argument == NULL || GetMonoMethodParameterCount(method) != 1)
        return argument;
    MonoType* parameter = GetMonoMethodParameterType(method, 0);
    // Kind 0 is not numeric, so a parameter without a type falls into the early return below.
    int kind = parameter != NULL ? mono_type_get_type(parameter) : 0;
    int argumentKind = mono_type_get_type(mono_class_get_type(mono_object_get_class(argument)));
    if (kind == argumentKind || !IsNumericKind(kind) || !IsNumericKind(argumentKind))
        return argument;
    // The value goes through double, then into the parameter's form: 2.9 for an int parameter
    // becomes 2, and the int 16777217 for a float parameter becomes 16777216, the nearest float.
    double value = NumericValue(argument, argumentKind);
    int32_t asInt = TruncateToInt(value);
    float asFloat = (float)value;
    void* converted = kind == MONO_TYPE_I4 ? static_cast<void*>(&asInt) : kind == MONO_TYPE_R4 ? static_cast<void*>(&asFloat) : static_cast<void*>(&value);
    // Boxing copies the value, so pointing at the locals above is fine.
    return mono_value_box(mono_domain_get(), mono_class_from_mono_type(parameter), converted);
}

// May fire after Awake has already run by another way, or while the behaviour is inactive;
// CallAwake tests for both.
void DelayedCallAwake(Object* object, void*)
{
    static_cast<MonoBehaviour*>(object)->CallAwake();
}

// The address of this function is also the key by which RemoveFromManager cancels a pending Start.
void DelayedCallStart(Object* object, void*)
{
    static_cast<MonoBehaviour*>(object)->CallStart();
}

// The cast rests on PostInitializeClass, which registers this handler under the class ID of
// MonoBehaviour.
void HandleNotifyMessageThunk(Object* receiver, int messageID, MessageData& data)
{
    static_cast<MonoBehaviour*>(receiver)->HandleNotifyMessage(messageID, data.type, data.data);
}

bool CanHandleNotifyMessageThunk(Object* receiver, int messageID, MessageData&)
{
    return static_cast<MonoBehaviour*>(receiver)->CanHandleNotifyMessage(messageID);
}

// Installed by InitializeClass as the hook that releases what was built from a script. The
// behaviours are gathered first and released afterwards; those without an instance are passed
// over. Scripts are compared by instance ID, so the behaviour's reference need not be resolved.
void ReleaseBehavioursOfScript(MonoScript& script)
{
    std::vector<Object*> behaviours;
    Object::FindObjectsOfType(MonoBehaviour::GetClassIDStatic(), &behaviours, false);
    for (size_t i = 0; i < behaviours.size(); i++)
    {
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(behaviours[i]);
        if (behaviour->GetScript().GetInstanceID() == script.GetInstanceID() && behaviour->GetInstance() != NULL)
            ReleaseBehaviourScriptInstance(*behaviour);
    }
}

} // namespace

// Null before the MonoManager exists, so callers have to test the result.
MonoClass* GetCommonClass(int index)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(index) : NULL;
}

MonoMethod* GetCommonMethod(int index)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetMethod(index) : NULL;
}

// Replaces the whole table: an entry left null in the new one switches that feature off, even if
// it was set before.
void SetMonoBehaviourHooks(const MonoBehaviourHooks& hooks)
{
    s_MonoBehaviourHooks = hooks;
}

// Refers to the live table, so a later SetMonoBehaviourHooks shows through a reference kept from
// here.
const MonoBehaviourHooks& GetMonoBehaviourHooks()
{
    return s_MonoBehaviourHooks;
}

// The behaviour begins without script or instance; the script type stays not initialized and the
// method pointers null until CreateScriptInstance succeeds. The list nodes carry this pointer so
// that a manager can get from a node to its behaviour.
MonoBehaviour::MonoBehaviour(MemLabelId label, ObjectCreationMode mode)
    : Behaviour(label, mode),
      m_DidAwake(false),
      m_DidStart(false),
      m_UseGUILayout(true),
      m_IsDestroying(false),
      m_IsWrapperInstance(false),
      m_CachedScript(NULL),
      m_UpdateNode(this),
      m_FixedUpdateNode(this),
      m_LateUpdateNode(this),
      m_MethodCache(NULL),
      m_MethodCacheSize(0),
      m_ScriptType(kScriptTypeNotInitialized),
      m_GUIState(NULL),
      m_ScriptClass(NULL),
      m_Methods(NULL),
      m_GUINode(this),
      m_RenderObjectNode(this),
      m_AudioCustomFilter(NULL)
{
}

MonoBehaviour::~MonoBehaviour()
{
    // The map stays locked while the instance and the coroutines go, so that a lookup taking the
    // same lock cannot meet a half-released behaviour.
    LockInstanceIDMap();
    ReleaseScriptInstance();
    StopAllCoroutines();
    UnlockInstanceIDMap();

    if (m_GUIState != NULL)
    {
        // ReleaseScriptInstance has already dropped the managed ID list and its handle; the
        // control IDs and the state itself are what remains.
        if (m_GUIState->controlIDs != NULL && s_MonoBehaviourHooks.destroyGUIIDList != NULL)
            s_MonoBehaviourHooks.destroyGUIIDList(m_GUIState->controlIDs);
        delete m_GUIState;
        m_GUIState = NULL;
    }
    if (m_AudioCustomFilter != NULL && s_MonoBehaviourHooks.destroyAudioFilter != NULL)
        s_MonoBehaviourHooks.destroyAudioFilter(m_AudioCustomFilter);
    m_AudioCustomFilter = NULL;
    // The nodes are part of this object, so one left in a list would point into freed memory.
    m_UpdateNode.remove_from_list();
    m_FixedUpdateNode.remove_from_list();
    m_LateUpdateNode.remove_from_list();
    m_GUINode.remove_from_list();
    m_RenderObjectNode.remove_from_list();
    m_ActiveCoroutines.clear();
}

void MonoBehaviour::InitializeClass()
{
    RegisterFieldRename("GUISkin", "customStyles", "m_CustomStyles");
    // Lets the script side have instances released without calling this class directly.
    SetReleaseScriptBehavioursHook(&ReleaseBehavioursOfScript);
}

void MonoBehaviour::PostInitializeClass()
{
    Vorna::GameObject::RegisterAllMessagesHandler(GetClassIDStatic(), &HandleNotifyMessageThunk, &CanHandleNotifyMessageThunk);
}

// The base fields, the script reference and the name, apart from the script's own fields: those
// can be transferred only after the reference is known, since it decides their class.
template<class TransferFunction>
void MonoBehaviour::TransferOwnFields(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Script, "m_Script");
    transfer.Transfer(m_Name, "m_Name", kHideInEditorMask);
}

template<class TransferFunction>
void MonoBehaviour::Transfer(TransferFunction& transfer)
{
    // TransferOwnFields overwrites m_Script, and SetScript does nothing when the new reference
    // equals the member. Putting the old one back lets it see the change: with 0 before and 40
    // read, it builds an instance; with 40 both times, the present instance stays.
    PPtr<MonoScript> before = m_Script;
    TransferOwnFields(transfer);
    // A remap that writes references back changes m_Script just as reading does, so it takes the
    // same path.
    if (transfer.IsReading() || (transfer.IsRemapPPtrTransfer() && transfer.IsReadingPPtr()))
    {
        // The reference read is adopted like a new one, which builds the instance.
        PPtr<MonoScript> read = m_Script;
        m_Script = before;
        SetScript(read);
    }
    // Fetched after SetScript, which may have replaced the instance. Without an instance the
    // script's own fields are not transferred.
    MonoObject* instance = GetInstance();
    MonoManager* manager = GetMonoManagerPtr();
    if (instance != NULL && m_ScriptClass != NULL && manager != NULL)
        TransferScriptInstance(transfer, instance, m_ScriptClass, manager->GetCommonClasses());
}

IMPLEMENT_OBJECT_SERIALIZE(MonoBehaviour)
IMPLEMENT_CLASS_HAS_POSTINIT(MonoBehaviour)

bool MonoBehaviour::IsInstanceValid() const
{
    MonoObject* instance = GetInstance();
    // The wrapper flag is tested before the native pointer is fetched, so an object of another
    // class is not read as a wrapper.
    return instance != NULL && m_IsWrapperInstance && GetWrapperNativePointerOfWrapperClass(instance) != NULL;
}

// Works from the ID, not from a pointer, so it may be called after a script has deleted the
// behaviour. It also answers false for a behaviour that still exists but has lost its instance.
bool MonoBehaviour::IsStillAlive(SInt32 instanceID)
{
    MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(InstanceIDToObject(instanceID));
    return behaviour != NULL && behaviour->IsInstanceValid();
}

std::string MonoBehaviour::GetScriptClassName() const
{
    MonoScript* script = m_Script.Resolve();
    return script != NULL ? script->GetScriptClassName() : std::string();
}

std::string MonoBehaviour::GetScriptFullClassName() const
{
    MonoScript* script = m_Script.Resolve();
    if (script == NULL)
        return std::string();
    if (script->GetNameSpace().empty())
        return script->GetScriptClassName();
    // Namespace "Game.UI" and class "Panel" give "Game.UI.Panel"; without a namespace the result
    // is "Panel", with no leading dot.
    return script->GetNameSpace() + "." + script->GetScriptClassName();
}

void MonoBehaviour::SetScript(const PPtr<MonoScript>& script, MonoObject* existingInstance)
{
    // An equal reference keeps the present instance, and existingInstance is ignored.
    if (script == m_Script)
    {
        if (IsGamePlaying() && script.GetInstanceID() == 0)
            LogMessage("The referenced script on this Behaviour is missing!", 0, __FILE__, __LINE__, kWarning, GetInstanceID());
        return;
    }
    m_Script = script;
    // The old script leaves the managers while its instance and method table are still there,
    // because RemoveFromManager reads them and calls OnDisable. The new one is entered afresh
    // below, since its methods and execution order decide which lists it joins and where.
    if (IsAddedToManager())
        RemoveFromManager();
    CreateScriptInstance(existingInstance);
    if (IsAddedToManager())
        AddToManager();
}

namespace
{
// False without a manager, or when the assembly's index leads to no image.
bool IsScriptAssemblyLoaded(const std::string& assemblyName)
{
    const MonoManager* manager = GetMonoManagerPtr();
    return manager && manager->GetImage(manager->GetAssemblyIndexFromAssemblyName(assemblyName)) != NULL;
}
}

// Drops the old instance, then fills the script type and class, the instance and the borrowed
// tables in that order. The early returns leave the behaviour without an instance and with null
// tables; other methods test for that.
void MonoBehaviour::CreateScriptInstance(MonoObject* existingInstance)
{
    ReleaseScriptInstance();

    // An ID that leads to no MonoScript gives null, which ends in the warning branch below.
    MonoScript* script = CastByClassID<MonoScript>(Object::InstanceIDToObjectThreadSafe(m_Script.GetInstanceID()));
    m_ScriptType = script != NULL ? script->GetScriptType() : kScriptTypeNotInitialized;
    m_ScriptClass = script != NULL ? script->GetClass() : NULL;

    // Outside play mode an unusable script is passed over silently. In play, the null test comes
    // first because the later messages read the script, and the unloaded assembly comes before the
    // name mismatch because both share the class-not-found type.
    if (m_ScriptType != kScriptTypeMonoBehaviourDerived && m_ScriptType != kScriptTypeScriptableObjectDerived)
    {
        if (!IsGamePlaying())
            return;
        std::string message;
        if (script == NULL)
            message = "The referenced script on this Behaviour is missing!";
        else if (m_ScriptType == kScriptTypeClassNotFound && !IsScriptAssemblyLoaded(script->GetAssemblyName()))
            message = Format("The script '%s' is in the assembly '%s', which is not loaded: the MonoManager's m_AssemblyNames does not list it.",
                             script->GetScriptClassName().c_str(), script->GetAssemblyName().c_str());
        else if (m_ScriptType == kScriptTypeClassNotFound)
            message = Format("The class defined in script file named '%s' does not match the file name!", script->GetName());
        else if (m_ScriptType == kScriptTypeNothingDerived)
            message = Format("The class defined in the script file named '%s' is not derived from MonoBehaviour or ScriptableObject!", script->GetName());
        else if (m_ScriptType == kScriptTypeClassIsAbstract)
            message = Format("The class in script file named '%s' is abstract. Change script to be not abstract!", script->GetScriptClassName().c_str());
        else
            message = Format("The class in script file named '%s' is not yet initialized!", script->GetScriptClassName().c_str());
        LogMessageString(message, 0, __FILE__, __LINE__, kWarning, GetInstanceID());
        return;
    }

    // An adopted instance already exists as an object, so no constructor is run on it here.
    if (existingInstance != NULL)
        AttachScriptingWrapper(existingInstance, this);
    else
    {
        // mono_object_new allocates zeroed memory without running a constructor; that follows
        // below.
        MonoObject* instance = m_ScriptClass != NULL ? mono_object_new(mono_domain_get(), m_ScriptClass) : NULL;
        if (instance == NULL)
        {
            if (IsGamePlaying())
                LogMessageString(Format("The script behaviour '%s' could not be instantiated!", script->GetScriptClassName().c_str()), 0, __FILE__,
                                 __LINE__, kWarning, GetInstanceID());
            return;
        }
        // Attached before the constructor runs, so that script code in it can already reach its
        // behaviour.
        AttachScriptingWrapper(instance, this);
        MonoException* exception = RunDefaultConstructor(instance);
        // The exception is logged but the instance stays in use, with whatever fields the
        // constructor had set by then.
        if (exception != NULL)
            LogScriptException(exception, GetInstanceID(), "");
    }

    // These are borrowed from the script, not owned. ReleaseScriptInstance must clear them before
    // the script lets its class go.
    m_MethodCache = script->GetMethodCache();
    m_MethodCacheSize = script->GetMethodCacheSize();
    m_Methods = &script->GetMethodMap();
    m_CachedScript = script;
    MonoClass* instanceClass = GetInstance() != NULL ? mono_object_get_class(GetInstance()) : NULL;
    // An adopted instance may be of another class than the script's, in which case the script's
    // stored answer does not apply and the class itself is asked.
    m_IsWrapperInstance = instanceClass == m_ScriptClass ? script->IsWrapperClass() : IsScriptingWrapperClass(instanceClass);
}

// Returns the behaviour to having no script instance and may be called repeatedly. m_DidAwake and
// m_DidStart keep their values, so an instance built later does not get Awake or Start again if
// they have run.
void MonoBehaviour::ReleaseScriptInstance()
{
    // The list nodes hold the bare instance pointer, so they are cleared before the instance is
    // let go.
    ClearDirectCalls();
    MonoObject* instance = GetInstance();
    if (instance != NULL)
    {
        // Counted even when the runtime is down; StartAndCallUpdatePass compares this number to
        // see whether an instance may have gone.
        s_ReleasedInstances++;
        // Managed memory is touched only while the runtime runs; at shutdown the native side alone
        // is cleared.
        if (IsScriptRuntimeRunning())
            ClearWrapperInstanceID(instance);
        SetCachedScriptingObject(NULL);
    }
    if (m_GUIState != NULL && m_GUIState->idListHandle != 0)
    {
        if (IsScriptRuntimeRunning())
        {
            MonoObject* idList = mono_gchandle_get_target(m_GUIState->idListHandle);
            MonoClassField* pointer = idList != NULL ? mono_class_get_field_from_name(mono_object_get_class(idList), "m_Ptr") : NULL;
            // Managed code may still hold the list object, so its native pointer is nulled before
            // the handle goes.
            if (pointer != NULL)
            {
                void* none = NULL;
                mono_field_set_value(idList, pointer, &none);
            }
            mono_gchandle_free(m_GUIState->idListHandle);
        }
        // Zeroed on both paths, so that the destructor's later call does not free the handle
        // again.
        m_GUIState->idListHandle = 0;
    }
    m_ScriptClass = NULL;
    m_MethodCache = NULL;
    m_MethodCacheSize = 0;
    m_Methods = NULL;
    m_CachedScript = NULL;
    m_IsWrapperInstance = false;
    m_ScriptType = kScriptTypeNotInitialized;
}

// For releases that do not pass through ReleaseScriptInstance. The counter is compared just for
// equality, so wrapping from 4294967295 to 0 does no harm by itself.
void NoteScriptInstancesReleased()
{
    s_ReleasedInstances++;
}

void ReleaseBehaviourScriptInstance(MonoBehaviour& behaviour)
{
    // Delayed calls go first, so that a queued Awake or Start does not arrive at a behaviour
    // without an instance.
    if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
        calls->CancelAllCallDelayed(PPtr<Object>(&behaviour));
    behaviour.ReleaseScriptInstance();
}

// Expects a non-null method. A null result may mean an exception, which has been logged, a void
// method or a returned null; callers cannot tell them apart.
MonoObject* MonoBehaviour::InvokeChecked(MonoMethod* method, void** arguments)
{
    // Read before the call, because the script may delete this behaviour and the log still needs
    // the ID.
    SInt32 instanceID = GetInstanceID();
    MonoObject* exception = NULL;
    MonoObject* result = mono_runtime_invoke(method, GetInstance(), arguments, &exception);
    if (exception != NULL)
    {
        LogScriptException(reinterpret_cast<MonoException*>(exception), instanceID, "");
        return NULL;
    }
    return result;
}

// Accepts null, so the result of GetMethod can be passed straight in. Unlike CallMethodByIndex it
// does not ask whether the behaviour is active, which OnDisable and OnDestroy rely on.
void MonoBehaviour::CallMethod(MonoMethod* method)
{
    if (method == NULL || GetInstance() == NULL)
        return;
    InvokeChecked(method, NULL);
}

// The thunk must belong to a method without parameters: it is given just the instance and a place
// for the exception.
inline void MonoBehaviour::InvokeThunk(MonoMethodThunk thunk)
{
    SInt32 instanceID = GetInstanceID();
    MonoException* exception = NULL;
    thunk(GetInstance(), &exception);
    if (exception != NULL)
        LogScriptException(exception, instanceID, "");
}

// Prefers the script's thunk, which skips the argument and result handling of mono_runtime_invoke.
// The index and the method must name the same entry.
inline void MonoBehaviour::InvokeCachedMethod(int index, MonoMethod* method)
{
    MonoMethodThunk thunk = GetInstance() != NULL && m_CachedScript != NULL ? m_CachedScript->GetMethodThunk(index) : NULL;
    if (thunk != NULL)
        InvokeThunk(thunk);
    else
        InvokeChecked(method, NULL);
}

void MonoBehaviour::CallMethodByIndex(int index)
{
    MonoMethod* method = GetMethod(index);
    if (method == NULL || !IsActive())
        return;
    InvokeCachedMethod(index, method);
}

// True means that a method was found and called, even if it threw.
bool MonoBehaviour::CallMethodByName(const char* name)
{
    MonoObject* instance = GetInstance();
    if (instance == NULL || name == NULL)
        return false;
    // Searches the class of the instance, so it does not depend on the table that FindMethod uses.
    MonoMethod* method = FindParameterlessInstanceMethod(mono_object_get_class(instance), name);
    if (method == NULL)
        return false;
    CallMethod(method);
    return true;
}

MonoMethod* MonoBehaviour::FindMethod(const char* name) const
{
    if (GetInstance() == NULL || m_Methods == NULL || name == NULL)
        return NULL;
    MonoScript::MethodMap::const_iterator i = m_Methods->find(name);
    return i != m_Methods->end() ? i->second : NULL;
}

// An inactive behaviour, or one without an instance, leaves the flag unset, so a later activation
// can still run Awake.
void MonoBehaviour::CallAwake()
{
    if (m_DidAwake || GetInstance() == NULL || !IsActive())
        return;
    // Set before the call: a script that activates itself inside Awake can come back here through
    // AddToManager.
    m_DidAwake = true;
    CallMethodByIndex(MonoScript::kAwake);
}

// Runs Main and then Start, as coroutines where they return an enumerator. The flag is set first,
// so a nested call returns at once, and it is set even for scripts that have neither method.
void MonoBehaviour::CallStart()
{
    if (m_DidStart)
        return;
    m_DidStart = true;
    SInt32 instanceID = GetInstanceID();
    if (MonoMethod* main = GetMethod(MonoScript::kMainAsCoroutine))
        CallMethodOrCoroutine(main);
    if (!IsStillAlive(instanceID))
        return;
    if (MonoMethod* start = GetMethod(MonoScript::kStartAsCoroutine))
        CallMethodOrCoroutine(start);
}

MonoObject* MonoBehaviour::CallMethodOrCoroutine(MonoMethod* method, MonoObject* argument, Coroutine** started)
{
    // Cleared up front, so the early returns also leave the caller a null.
    if (started != NULL)
        *started = NULL;
    MonoObject* instance = GetInstance();
    if (method == NULL || instance == NULL)
        return NULL;
    SInt32 instanceID = GetInstanceID();
    MonoObject* result = CallMonoMethodChecked(NULL, instance, method, ConvertNumericArgument(method, argument), this);
    // A script that destroyed its behaviour during the call gets no coroutine, since there is no
    // owner left for it.
    if (result != NULL && ReturnsEnumerator(method) && IsStillAlive(instanceID))
    {
        Coroutine* coroutine = CreateCoroutine(result, method);
        if (started != NULL)
            *started = coroutine;
    }
    return result;
}

// Takes a raw argument that must already fit the parameter: there is no numeric conversion as in
// CallMethodOrCoroutine. A method without parameters is called without the argument.
MonoObject* MonoBehaviour::InvokeMessageMethod(MonoMethod* method, void* argument)
{
    SInt32 instanceID = GetInstanceID();
    void* arguments[] = { argument };
    MonoObject* result = InvokeChecked(method, GetMonoMethodParameterCount(method) > 0 ? arguments : NULL);
    if (result != NULL && ReturnsEnumerator(method) && IsStillAlive(instanceID))
        CreateCoroutine(result, method);
    return result;
}

void MonoBehaviour::AwakeAfterLoad(int awakeMode)
{
    SInt32 instanceID = GetInstanceID();
    // The script decides which messages are handled, so the game object has to work out its set
    // again.
    if (Vorna::GameObject* gameObject = GetGameObject())
        gameObject->SetSupportedMessagesDirty();
    Super::AwakeAfterLoad(awakeMode);
    if (!IsStillAlive(instanceID))
        return;

    if (!m_DidAwake)
    {
        if (IsActive())
        {
            // Code that instantiates or activates an object finds Awake done on return; other
            // loads queue it for the delayed-call passes.
            if (awakeMode & (kInstantiateOrCreateFromCodeAwakeFromLoad | kActivateAwakeFromLoad))
                CallAwake();
            else
                CallDelayed(&DelayedCallAwake, PPtr<Object>(this), kDelayedAwakeDelay, NULL, 0.0f, NULL, kAwakeAndStartCallMode);
        }
        else if (m_ScriptType == kScriptTypeScriptableObjectDerived)
        {
            // Such an object is not active here, so CallMethodByIndex would refuse the calls; they
            // go through CallMethod, OnEnable before Awake. The flag also allows OnWillDestroy to
            // call OnDisable and OnDestroy later.
            m_DidAwake = true;
            CallMethod(GetMethod(MonoScript::kOnEnable));
            if (IsStillAlive(instanceID))
                CallMethod(GetMethod(MonoScript::kAwake));
        }
    }

    if ((awakeMode & kDidLoadFromDisk) == 0 && IsStillAlive(instanceID))
    {
        MonoMethod* validate = GetMethod(MonoScript::kOnValidate);
        // A MonoBehaviour without a game object is skipped; a ScriptableObject needs none.
        if (validate != NULL && (m_ScriptType != kScriptTypeMonoBehaviourDerived || GetGameObject() != NULL))
            CallMethod(validate);
    }
}

void MonoBehaviour::StartAndCallUpdatePass(int index)
{
    SInt32 instanceID = GetInstanceID();
    // If the count is 7 before and after Start, no instance went and the lookup by ID is saved. If
    // it has become 8, this behaviour may be the one, so the lookup is made.
    UInt32 released = s_ReleasedInstances;
    CallStart();
    // Only a script that let an instance go can have destroyed or released this one.
    if (released != s_ReleasedInstances && !IsStillAlive(instanceID))
        return;
    // Tests for activity again, so a behaviour that Start disabled does not get this pass.
    CallMethodByIndex(index);
}

namespace
{
// Receives exceptions from calls made straight out of the manager lists, which bypass InvokeThunk.
// ID 0 is logged when no behaviour is known.
void ReportDirectCallException(Behaviour* behaviour, void* exception)
{
    LogScriptException(static_cast<MonoException*>(exception), behaviour != NULL ? behaviour->GetInstanceID() : 0, "");
}
} // namespace

void MonoBehaviour::ClearDirectCalls()
{
    m_UpdateNode.ClearDirectCall();
    m_FixedUpdateNode.ClearDirectCall();
    m_LateUpdateNode.ClearDirectCall();
}

// The direct calls still hold the former instance; the next ordinary pass sets them up anew.
void MonoBehaviour::ScriptingObjectChanged()
{
    ClearDirectCalls();
}

// The first pass goes through StartAndCallUpdatePass. Once started, a script with a thunk is
// called directly and its list node is prepared, so later passes need not come through here.
inline void MonoBehaviour::CallUpdatePass(int index)
{
    if (GetInstance() == NULL)
        return;
    // Started and in the managers (so active): no script runs before the call, nothing to check.
    const MonoScript* script = m_CachedScript;
    if (script != NULL && m_DidStart && IsAddedToManager())
    {
        if (MonoMethodThunk thunk = script->GetMethodThunk(index))
        {
            // Later passes make the same call straight from their list.
            BehaviourListNode* node = index == MonoScript::kUpdate ? &m_UpdateNode
                                      : index == MonoScript::kFixedUpdate ? &m_FixedUpdateNode
                                      : index == MonoScript::kLateUpdate ? &m_LateUpdateNode : NULL;
            if (node != NULL)
            {
                // Installed before the node can make a direct call, so an exception from one has
                // somewhere to go.
                BaseBehaviourManager::SetDirectCallFailedHandler(&ReportDirectCallException);
                // Stored before the thunk runs: if the script releases its own instance in this
                // call, ClearDirectCalls comes afterwards and wins. The other order would put a
                // stale instance back into the node.
                node->SetDirectCall(reinterpret_cast<BehaviourDirectThunk>(reinterpret_cast<void (*)()>(thunk)), GetInstance());
            }
            InvokeThunk(thunk);
        }
        else if (MonoMethod* method = script->GetMethod(index))
            InvokeChecked(method, NULL);
        return;
    }
    StartAndCallUpdatePass(index);
}

void MonoBehaviour::Update()
{
    CallUpdatePass(MonoScript::kUpdate);
}

void MonoBehaviour::LateUpdate()
{
    CallUpdatePass(MonoScript::kLateUpdate);
}

void MonoBehaviour::FixedUpdate()
{
    CallUpdatePass(MonoScript::kFixedUpdate);
}

// Joins the lists whose methods the script has, then sends OnEnable, then sets up image filter,
// GUI and audio. The OnEnable step can end the work early.
void MonoBehaviour::AddToManager()
{
    if (GetInstance() == NULL)
        return;
    SInt32 instanceID = GetInstanceID();
    MonoScript* script = m_Script.Resolve();
    int executionOrder = script != NULL ? script->GetExecutionOrder() : 0;

    // Queued rather than called. An update pass may run Start sooner through CallStart, and the
    // queued call then finds m_DidStart set.
    if (HasStartOrMain())
        CallDelayed(&DelayedCallStart, PPtr<Object>(this), kDelayedStartDelay, NULL, 0.0f, NULL, kAwakeAndStartCallMode);
    if (GetMethod(MonoScript::kUpdate) != NULL)
        GetBehaviourManager().AddBehaviour(m_UpdateNode, executionOrder);
    if (GetMethod(MonoScript::kFixedUpdate) != NULL)
        GetFixedBehaviourManager().AddBehaviour(m_FixedUpdateNode, executionOrder);
    if (GetMethod(MonoScript::kLateUpdate) != NULL)
        GetLateBehaviourManager().AddBehaviour(m_LateUpdateNode, executionOrder);
    if (GetMethod(MonoScript::kOnRenderObject) != NULL && s_MonoBehaviourHooks.addToRenderObjectList != NULL)
        s_MonoBehaviourHooks.addToRenderObjectList(m_RenderObjectNode);

    if (GetMethod(MonoScript::kOnEnable) != NULL)
    {
        // Awake has to precede OnEnable even if it is still queued; the queued call later does
        // nothing.
        CallAwake();
        if (!IsStillAlive(instanceID))
            return;
        // Awake may have disabled the behaviour, in which case OnEnable is left out.
        if (GetEnabled())
            CallMethodByIndex(MonoScript::kOnEnable);
        // A behaviour that disabled or destroyed itself in these calls must not be entered in the
        // lists below.
        if (!IsStillAlive(instanceID) || !GetEnabled())
            return;
    }

    if (MonoMethod* renderImage = GetMethod(MonoScript::kOnRenderImage))
    {
        Vorna::GameObject* gameObject = GetGameObject();
        // The filter works on a camera of the same game object; without one, OnRenderImage is not
        // registered. Attributes on the method itself tell the hook how to place the filter.
        Vorna::Component* camera = gameObject != NULL ? gameObject->QueryComponent(ClassID(Camera)) : NULL;
        if (camera != NULL && s_MonoBehaviourHooks.addImageFilter != NULL)
            s_MonoBehaviourHooks.addImageFilter(*camera, *this, HasAttribute(renderImage, CommonScriptingClasses::kImageEffectOpaque),
                                                HasAttribute(renderImage, CommonScriptingClasses::kImageEffectTransformsToLDR));
    }
    if (GetMethod(MonoScript::kOnGUI) != NULL && s_MonoBehaviourHooks.addToGUIList != NULL)
        s_MonoBehaviourHooks.addToGUIList(m_GUINode);
    // The first activation creates the filter and later ones switch off the bypass that
    // RemoveFromManager turned on.
    if (GetOrCreateAudioFilterDSP() != NULL && s_MonoBehaviourHooks.setAudioFilterBypass != NULL)
        s_MonoBehaviourHooks.setAudioFilterBypass(m_AudioCustomFilter, false);
}

void MonoBehaviour::RemoveFromManager()
{
    // Unlinked before script code runs and before the instance test, so a behaviour without an
    // instance leaves the lists too.
    m_UpdateNode.remove_from_list();
    m_FixedUpdateNode.remove_from_list();
    m_LateUpdateNode.remove_from_list();
    m_GUINode.remove_from_list();
    m_RenderObjectNode.remove_from_list();
    if (GetInstance() == NULL)
        return;
    SInt32 instanceID = GetInstanceID();

    if (GetMethod(MonoScript::kOnRenderImage) != NULL)
    {
        Vorna::GameObject* gameObject = GetGameObject();
        Vorna::Component* camera = gameObject != NULL ? gameObject->QueryComponent(ClassID(Camera)) : NULL;
        if (camera != NULL && s_MonoBehaviourHooks.removeImageFilter != NULL)
            s_MonoBehaviourHooks.removeImageFilter(*camera, *this);
    }

    // Sent only after Awake, so a script that was not awakened gets no OnDisable.
    if (IsStillAlive(instanceID) && m_DidAwake)
        CallMethod(GetMethod(MonoScript::kOnDisable));
    if (IsStillAlive(instanceID) && m_DidAwake)
        CallMethod(GetMethod(MonoScript::kOnDisableInternal));

    // Members are read again below, so the object itself must have survived OnDisable.
    if (InstanceIDToObject(instanceID) == NULL)
        return;
    if (HasStartOrMain())
    {
        // A Start that has not run yet is withdrawn; AddToManager queues it again on the next
        // activation.
        if (DelayedCallManager* calls = GetDelayedCallManagerPtr())
            calls->CancelCallDelayed(PPtr<Object>(this), &DelayedCallStart, NULL, NULL);
    }
    if (IsStillAlive(instanceID) && m_AudioCustomFilter != NULL && s_MonoBehaviourHooks.setAudioFilterBypass != NULL)
        s_MonoBehaviourHooks.setAudioFilterBypass(m_AudioCustomFilter, true);
}

// Coroutines survive the toggle for a level load and are stopped on other deactivations.
void MonoBehaviour::Deactivate(int operation)
{
    if (operation != Vorna::kDeprecatedDeactivateToggleForLevelLoad)
        StopAllCoroutines();
    Super::Deactivate(operation);
}

void MonoBehaviour::OnWillDestroy()
{
    // Reached again when the script destroys the same object from its own OnDisable or OnDestroy;
    // the nested call is reported and sends nothing.
    if (m_IsDestroying)
    {
        LogMessage("DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour", 0, __FILE__, __LINE__, kError,
                   GetInstanceID());
        return;
    }
    m_IsDestroying = true;
    if (GetInstance() == NULL || !m_DidAwake)
        return;
    SInt32 instanceID = GetInstanceID();
    // Script objects get OnEnable from AwakeAfterLoad instead of AddToManager, so their matching
    // OnDisable is sent here.
    if (m_ScriptType == kScriptTypeScriptableObjectDerived)
    {
        CallMethod(GetMethod(MonoScript::kOnDisable));
        if (IsStillAlive(instanceID))
            CallMethod(GetMethod(MonoScript::kOnDisableInternal));
    }
    if (IsStillAlive(instanceID))
        CallMethod(GetMethod(MonoScript::kOnDestroy));
}

// False when OnDisable destroyed the object or cost it its instance; true when it is still whole
// or had no instance or script to call. OnDestroy is not sent here.
bool MonoBehaviour::WillUnloadScriptableObject()
{
    if (GetInstance() == NULL || m_Script.GetInstanceID() == 0)
        return true;
    SInt32 instanceID = GetInstanceID();
    if (m_ScriptType == kScriptTypeScriptableObjectDerived)
    {
        CallMethod(GetMethod(MonoScript::kOnDisable));
        if (IsStillAlive(instanceID))
            CallMethod(GetMethod(MonoScript::kOnDisableInternal));
    }
    return IsStillAlive(instanceID);
}

// Reset belongs to editing, so it does nothing during play; a script without the method is passed
// over.
void MonoBehaviour::ContextualReset()
{
    if (GetInstance() != NULL && !IsGamePlaying())
        CallMethodByName("Reset");
}

// A behaviour on a game object takes that object's name; m_Name serves those without one. The
// pointer belongs to whichever holds the name and may go stale on a rename.
const char* MonoBehaviour::GetName() const
{
    const Vorna::GameObject* gameObject = GetGameObject();
    return gameObject != NULL ? gameObject->GetName() : m_Name.c_str();
}

void MonoBehaviour::SetName(const char* name)
{
    if (Vorna::GameObject* gameObject = GetGameObject())
        gameObject->SetName(name);
    else
        m_Name = name != NULL ? name : "";
}

// Rendering can come before the first update pass, so Start is run here if it is still due.
void MonoBehaviour::RenderObject()
{
    SInt32 instanceID = GetInstanceID();
    CallStart();
    if (IsStillAlive(instanceID))
        CallMethodByIndex(MonoScript::kOnRenderObject);
}

void MonoBehaviour::RenderImageFilter(Object* source, Object* destination)
{
    if (GetInstance() == NULL)
        return;
    SInt32 instanceID = GetInstanceID();
    CallStart();
    MonoMethod* method = GetMethod(MonoScript::kOnRenderImage);
    if (!IsStillAlive(instanceID) || method == NULL)
        return;
    // Made after Start has run; the script method is expected to take the two images in this
    // order.
    void* arguments[] = { ObjectToScriptingObject(source), ObjectToScriptingObject(destination) };
    InvokeChecked(method, arguments);
}

void* MonoBehaviour::GetOrCreateAudioFilterDSP()
{
    if (m_AudioCustomFilter == NULL)
    {
        if (m_MethodCache == NULL || GetMethod(MonoScript::kOnAudioFilterRead) == NULL)
            return NULL;
        // An inactive behaviour gets no filter yet; AddToManager asks again when it is next
        // activated.
        if (IsActive() && s_MonoBehaviourHooks.createAudioFilter != NULL)
            m_AudioCustomFilter = s_MonoBehaviourHooks.createAudioFilter(*this);
    }
    return GetAudioFilterDSP();
}

// Looks up the unit without creating a filter; null without a filter or without the hook.
void* MonoBehaviour::GetAudioFilterDSP()
{
    if (m_AudioCustomFilter == NULL || s_MonoBehaviourHooks.getAudioFilterUnit == NULL)
        return NULL;
    return s_MonoBehaviourHooks.getAudioFilterUnit(m_AudioCustomFilter);
}

// The engine messages, OnGUI and coroutines, done by the classes of the behaviour's jobs.

int MonoBehaviour::GetSupportedMessages()
{
    // The helper lives for this one call, here and in the methods below, so what must last between
    // calls is kept in the behaviour, as m_GUIState is.
    return MonoBehaviourMessages(*this).GetSupportedMessages();
}

bool MonoBehaviour::CanHandleNotifyMessage(int messageID)
{
    return MonoBehaviourMessages(*this).CanHandleNotifyMessage(messageID);
}

void MonoBehaviour::HandleNotifyMessage(int messageID, int parameterType, intptr_t data)
{
    MonoBehaviourMessages(*this).HandleNotifyMessage(messageID, parameterType, data);
}

MonoObject* MonoBehaviour::GetGUIState()
{
    return MonoBehaviourGUI(*this).GetGUIState();
}

bool MonoBehaviour::DoGUI(const void* inputEvent, bool a, bool b, bool c, int d)
{
    return MonoBehaviourGUI(*this).DoGUI(inputEvent, a, b, c, d);
}

