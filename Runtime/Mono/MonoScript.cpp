/*
 * Turns a script asset's stored assembly, namespace and class names into a managed class, decides
 * what kind of script that class is, and caches the methods the engine calls on its instances.
 * Rebuild looks the class up and hands it to Init, which fills a map of methods by name and then
 * checks each engine entry against that map to build an indexed cache; unmanaged thunks are made
 * later, on first use, from the cache. Init relies on the manager's common class table, so that
 * table has to be filled first. The free functions create scripts for classes that have none and
 * search the manager's script set, or search a class and its bases for methods.
 */
#include "Runtime/Mono/MonoScript.h"

#include <string.h>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// The position in this table is the MethodIndex value, so the two must change together. Start and
// Main are listed twice, at 4 and 5 and again at 10 and 11, because CheckFixedMethod applies a
// different return type rule to the second pair.
const char* const kFixedMethodNames[MonoScript::kMessageMethods] = {
    "Update", "LateUpdate", "FixedUpdate", "Awake", "Start", "Main", "OnRenderObject", "OnEnable", "OnDisable",
    "OnDisableINTERNAL", "Start", "Main", "OnRenderImage", "OnDrawGizmos", "OnGUI", "OnValidate",
    "OnSerializeNetworkView", "OnNetworkInstantiate", "OnDestroy", "OnAudioFilterRead",
};

// Messages of the method cache are errors with the script as context.
const int kScriptErrorMode = 0x804;

// Both hooks are process-wide and null until installed; the places that call them test for that.
RPCRegistrationHook s_RPCRegistrationHook = NULL;
ReleaseScriptBehavioursHook s_ReleaseScriptBehavioursHook = NULL;

MonoClass* GetParameterClass(MonoMethod* method, int index)
{
    MonoType* type = GetMonoMethodParameterType(method, index);
    return type != NULL ? mono_class_from_mono_type(type) : NULL;
}

MonoClass* GetReturnClass(MonoMethod* method)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    MonoType* type = signature != NULL ? mono_signature_get_return_type(signature) : NULL;
    return type != NULL ? mono_class_from_mono_type(type) : NULL;
}

// The numbered messages, also before the handler's tables are built.
int NumberedMessageCount(const MessageHandler& messages)
{
    // The count reported by the handler may still be too low, so the loop probes upwards from it.
    // An ID is counted as long as the handler returns an identifier carrying that same ID, and the
    // first ID that does not match ends the count.
    int count = messages.GetMessageCount();
    while (messages.MessageIDToMessageIdentifier(count).messageID == count)
        count++;
    return count;
}

// Appending a null pointer to a std::string is undefined, so the error texts go through this for
// classes that may be absent from the common table.
const char* ClassNameOrEmpty(MonoClass* klass)
{
    return klass != NULL ? mono_class_get_name(klass) : "";
}

// Searches the class itself before its parent, so an override is found ahead of the method it
// overrides. Among overloads in one class the first in the runtime's enumeration order wins.
// Unlike BuildMethodMap, this goes on through MonoBehaviour to the root class.
template<class Matches>
MonoMethod* FindInstanceMethodMatching(MonoClass* klass, Matches matches)
{
    for (; klass != NULL; klass = mono_class_get_parent(klass))
    {
        void* iterator = NULL;
        while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
        {
            if (!IsStaticMonoMethod(method) && matches(method))
                return method;
        }
    }
    return NULL;
}

// Linear search that also prunes the set, so a caller must not hold an iterator into the manager's
// scripts across this call. Pruning stops at the match: dead entries behind it stay until a later
// search reaches them.
template<class Matches>
MonoScript* FindScriptMatching(Matches matches)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (manager == NULL)
        return NULL;
    ScriptingManager::Scripts& scripts = manager->GetScripts();
    for (ScriptingManager::Scripts::iterator i = scripts.begin(); i != scripts.end();)
    {
        MonoScript* script = i->Resolve();
        if (script == NULL)
        {
            // Erasing invalidates the current iterator; the one returned already stands on the
            // next entry, so the increment below is skipped.
            i = scripts.erase(i);
            continue;
        }
        if (matches(*script))
            return script;
        ++i;
    }
    return NULL;
}
} // namespace

// Only Init reports methods to this hook, so a script initialised before the hook was set is not
// reported until it is initialised again.
void SetRPCRegistrationHook(RPCRegistrationHook hook)
{
    s_RPCRegistrationHook = hook;
}

void SetReleaseScriptBehavioursHook(ReleaseScriptBehavioursHook hook)
{
    s_ReleaseScriptBehavioursHook = hook;
}

MonoScript::MonoScript(MemLabelId label, ObjectCreationMode mode)
    : TextAsset(label, mode), m_ExecutionOrder(0), m_PropertiesHash(0), m_ScriptClass(NULL),
      m_ScriptType(kScriptTypeNotInitialized), m_IsEditorScript(false), m_IsWrapperClass(false)
{
}

// The name map is emptied first, so FindMethod gives null inside the hook, while the indexed
// method cache, the thunks and the class pointer can still be read there.
MonoScript::~MonoScript()
{
    m_Methods.clear();
    if (s_ReleaseScriptBehavioursHook != NULL)
        s_ReleaseScriptBehavioursHook(*this);
}

template<class TransferFunction>
void MonoScript::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(4);
    // The text asset's own fields are not part of a script's data.
    NamedObject::Transfer(transfer);
    // The calls below run in the same order for each kind of transfer, which keeps written and
    // read data in step. The class pointer, the script type and the caches are not transferred;
    // Rebuild derives them again from the three names.
    transfer.TransferWithTypeString(m_ExecutionOrder, "m_ExecutionOrder", "SInt32", kNotEditableMask);
    transfer.TransferWithTypeString(m_PropertiesHash, "m_PropertiesHash", "UInt32", kNotEditableMask);
    transfer.Transfer(m_ClassName, "m_ClassName", kNotEditableMask);
    transfer.Transfer(m_Namespace, "m_Namespace", kNotEditableMask);
    transfer.Transfer(m_AssemblyName, "m_AssemblyName", kNotEditableMask);
    transfer.Transfer(m_IsEditorScript, "m_IsEditorScript", kHideInEditorMask);
}

void MonoScript::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // For a threaded load the rebuild belongs to ThreadAwake, so it is not repeated here.
    if ((awakeMode & kDidLoadThreaded) == 0)
        Rebuild();
}

void MonoScript::ThreadAwake()
{
    Rebuild();
}

// Init is called even when no manager or class was found. That way a script whose class has gone
// drops its old method pointers and becomes kScriptTypeClassNotFound instead of keeping stale
// ones.
void MonoScript::Rebuild()
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* klass = manager != NULL ? manager->GetScriptClass(m_AssemblyName, m_Namespace, m_ClassName) : NULL;
    Init(klass);
}

// With the vectors empty, the range checks in GetMethod and GetMethodThunk make each index return
// null. The class pointer and script type are left for Init to set.
void MonoScript::ClearCaches()
{
    m_MethodCache.clear();
    m_Thunks.clear();
    m_Methods.clear();
    m_IsWrapperClass = false;
}

// On failure the caches stay empty, but the class pointer depends on the reason: an abstract or
// unrelated class is still returned by GetClass, while a class that was not found leaves it null.
bool MonoScript::Init(MonoClass* klass)
{
    ClearCaches();
    m_ScriptClass = NULL;
    if (klass == NULL)
    {
        m_ScriptType = kScriptTypeClassNotFound;
        return false;
    }
    m_ScriptClass = klass;
    // Interfaces and C# static classes also carry the abstract flag in their metadata, so they end
    // here too.
    if (mono_class_get_flags(klass) & MONO_TYPE_ATTR_ABSTRACT)
    {
        m_ScriptType = kScriptTypeClassIsAbstract;
        return false;
    }

    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* monoBehaviour = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kMonoBehaviour) : NULL;
    MonoClass* scriptableObject = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kScriptableObject) : NULL;
    if (monoBehaviour != NULL && mono_class_is_subclass_of(klass, monoBehaviour, true))
        m_ScriptType = kScriptTypeMonoBehaviourDerived;
    else if (scriptableObject != NULL && mono_class_is_subclass_of(klass, scriptableObject, true))
        m_ScriptType = kScriptTypeScriptableObjectDerived;
    else
    {
        m_ScriptType = kScriptTypeNothingDerived;
        return false;
    }

    m_IsWrapperClass = IsScriptingWrapperClass(klass);
    // The map has to be complete before the RPC scan and BuildMethodCache, which both read their
    // methods from it.
    BuildMethodMap(klass);

    // No null test is needed here: one of the two base classes above was found through the
    // manager, so it exists.
    MonoClass* rpc = manager->GetCommonClasses().GetClass(CommonScriptingClasses::kRPC);
    if (s_RPCRegistrationHook != NULL && rpc != NULL)
    {
        for (MethodMap::const_iterator i = m_Methods.begin(); i != m_Methods.end(); ++i)
        {
            // The runtime allocates this attribute list, so it is freed as soon as the answer has
            // been taken, before the hook runs.
            MonoCustomAttrInfo* attributes = mono_custom_attrs_from_method(i->second);
            if (attributes == NULL)
                continue;
            bool isRPC = mono_custom_attrs_has_attr(attributes, rpc);
            mono_custom_attrs_free(attributes);
            if (isRPC)
                s_RPCRegistrationHook(i->first.c_str());
        }
    }

    BuildMethodCache();
    return true;
}

// Fills the map from the most derived class upwards. The map's insert leaves an existing key
// alone, so the nearest method of a name wins: if Boss and its base Enemy both declare Update,
// Boss is visited first and Enemy's Update is dropped. For a class derived from ScriptableObject
// the walk does not meet MonoBehaviour and continues to the root class.
void MonoScript::BuildMethodMap(MonoClass* klass)
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoClass* monoBehaviour = manager != NULL ? manager->GetCommonClasses().GetClass(CommonScriptingClasses::kMonoBehaviour) : NULL;
    for (; klass != NULL && klass != monoBehaviour; klass = mono_class_get_parent(klass))
    {
        void* iterator = NULL;
        while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
        {
            // A generic method definition cannot be called without type arguments (the runtime aborts).
            if (!IsStaticMonoMethod(method) && mono_method_get_generic_container(method) == NULL)
                m_Methods.insert(std::make_pair(std::string(mono_method_get_name(method)), method));
        }
    }
}

// The name must not be null, since it is converted to a std::string key. Until Init has accepted a
// class the map is empty and the answer is null.
MonoMethod* MonoScript::FindMethod(const char* name) const
{
    MethodMap::const_iterator i = m_Methods.find(name);
    return i != m_Methods.end() ? i->second : NULL;
}

void MonoScript::LogScriptError(const std::string& message)
{
    MonoManager* manager = GetMonoManagerPtr();
    LogMessage(message.c_str(), 0, __FILE__, __LINE__, kScriptErrorMode, GetInstanceID(), manager != NULL ? manager->GetInstanceID() : 0);
}

// Returns the method when its signature suits the entry, else null, mostly with a logged error. It
// needs an existing manager and a method that is not null.
MonoMethod* MonoScript::CheckFixedMethod(int index, MonoMethod* method)
{
    const CommonScriptingClasses& common = GetMonoManager().GetCommonClasses();
    const char* name = kFixedMethodNames[index];
    int count = GetMonoMethodParameterCount(method);

    std::vector<MonoClass*> expected;
    switch (index)
    {
    case kOnSerializeNetworkView:
        expected.push_back(common.GetClass(CommonScriptingClasses::kBitStream));
        // The message info is optional: with one parameter only the bit stream is expected, and
        // with any other count both are, so a method with none or three is told that exactly 2 are
        // required.
        if (count != 1)
            expected.push_back(common.GetClass(CommonScriptingClasses::kNetworkMessageInfo));
        break;
    case kOnNetworkInstantiate:
        expected.push_back(common.GetClass(CommonScriptingClasses::kNetworkMessageInfo));
        break;
    case kOnRenderImage:
        expected.push_back(common.GetClass(CommonScriptingClasses::kRenderTexture));
        expected.push_back(common.GetClass(CommonScriptingClasses::kRenderTexture));
        break;
    case kOnAudioFilterRead:
        expected.push_back(common.GetClass(CommonScriptingClasses::kFloatArray));
        expected.push_back(common.GetClass(CommonScriptingClasses::kInt32));
        break;
    default:
        if (count != 0)
        {
            LogScriptError(std::string("Script error: ") + name + "() can not take parameters.");
            return NULL;
        }
        // A Start that returns IEnumerator is refused quietly at index 4 and accepted at index 10,
        // so a null at 4 beside a method at 10 marks a coroutine. A Start returning void passes at
        // both. Any other entry in this branch that returns IEnumerator, such as Update, is an
        // error.
        if (GetReturnClass(method) == common.GetClass(CommonScriptingClasses::kIEnumerator))
        {
            if (index == kStart || index == kMain)
                return NULL;
            if (index != kStartAsCoroutine && index != kMainAsCoroutine)
            {
                LogScriptError(std::string("Script error: ") + name + "() can not be a coroutine.");
                return NULL;
            }
        }
        return method;
    }

    if (count != (int)expected.size())
    {
        LogScriptError(Format("Script error: %s.\n", name) + Format("The function must have exactly %i parameters.\n", (int)expected.size()) +
                       "The function will be ignored.");
        return NULL;
    }
    MonoClass* objectClass = mono_get_object_class();
    for (int i = 0; i < count; i++)
    {
        MonoClass* parameter = GetParameterClass(method, i);
        // The declared type may be the expected class, one of its bases or interfaces, or plain
        // object, because the argument passed can be assigned to each of these. If the expected
        // class is missing from the common table, only object is accepted.
        bool accepted = parameter != NULL &&
                        (parameter == objectClass || (expected[i] != NULL && mono_class_is_subclass_of(expected[i], parameter, true)));
        if (!accepted)
        {
            std::string message = Format("Script error: %s.\n", name) + "The function parameters have to be of type: ";
            for (size_t e = 0; e < expected.size(); e++)
            {
                if (e != 0)
                    message += " and ";
                message += ClassNameOrEmpty(expected[e]);
            }
            message += ".";
            message += "\n";
            message += "The function will be ignored.";
            LogScriptError(message);
            return NULL;
        }
    }
    return method;
}

// Checks a script method against what the engine sends with a message. A message not meant for
// scripts, or one the script does not implement, gives null without an error. A method without
// parameters is taken for any message, and the argument is then not needed; with one parameter the
// tests below run in order and the first match accepts.
MonoMethod* MonoScript::CheckMessageMethod(const char* name, const char* scriptParamName, int parameter, int options, MonoMethod* method)
{
    if ((options & MessageIdentifier::kSendToScripts) == 0 || method == NULL)
        return NULL;
    int count = GetMonoMethodParameterCount(method);
    if (count > 1)
    {
        LogScriptError(std::string("Script error: ") + name + "\n" + "The message must have 0 or 1 parameters.\n" + "The message will be ignored.");
        return NULL;
    }
    if (count == 0)
        return method;
    if (parameter == kMessageParameterNone)
    {
        LogScriptError(std::string("Script error: ") + name + "\n" + "The message may not have any parameters.\n" + "The message will be ignored.");
        return NULL;
    }

    MonoManager& manager = GetMonoManager();
    MonoType* parameterType = GetMonoMethodParameterType(method, 0);
    MonoClass* parameterClass = parameterType != NULL ? mono_class_from_mono_type(parameterType) : NULL;
    int kind = parameterType != NULL ? mono_type_get_type(parameterType) : 0;

    // Looked up as optional, so an engine assembly without this class causes no extra log entry.
    if (scriptParamName != NULL && parameterClass != NULL && parameterClass == manager.GetEngineClass(scriptParamName, true))
        return method;
    if (parameter != -1 && parameterClass == mono_get_object_class())
        return method;
    if (parameter == kMessageParameterCollision && parameterClass != NULL &&
        parameterClass == manager.GetCommonClasses().GetClass(CommonScriptingClasses::kCollision))
        return method;
    // Here the parameter is an engine class ID. The sent class must derive from the declared one,
    // so a method may declare a base class of what it receives, but not a more derived class.
    if (Object::ClassIDToRTTI(parameter) != NULL && parameterClass != NULL)
    {
        int classID = ScriptingClassToClassID(parameterClass);
        if (classID != -1 && Object::IsDerivedFromClassID(parameter, classID))
            return method;
    }
    if (parameter == kMessageParameterControllerHit)
        return method;
    // Plain values must match exactly; an int message is not converted for a method that takes a
    // float.
    if ((kind == MONO_TYPE_BOOLEAN && parameter == kMessageParameterBool) || (kind == MONO_TYPE_I4 && parameter == kMessageParameterInt) ||
        (kind == MONO_TYPE_R4 && parameter == kMessageParameterFloat))
        return method;

    std::string typeName;
    if (parameter == kMessageParameterCollision)
        typeName = "Collision";
    else if (parameter == -1)
        typeName = scriptParamName != NULL ? scriptParamName : "";
    else
        typeName = Object::ClassIDToString(parameter);
    LogScriptError(std::string("Script error: ") + name + "\n" + "This message parameter has to be of type: " + typeName + "\n" +
                   "The message will be ignored.");
    return NULL;
}

// Lays out the cache as the fixed entries followed by the engine's messages, so message 3 sits at
// 20 + 3 = 23. A name missing from the map leaves null in its slot.
void MonoScript::BuildMethodCache()
{
    MessageHandler& messages = GetMessageHandler();
    int messageCount = NumberedMessageCount(messages);
    m_MethodCache.assign(kMessageMethods + messageCount, NULL);
    // Kept the same length as the method cache, because MakeMethodThunk uses one index for both.
    m_Thunks.assign(m_MethodCache.size(), ThunkSlot{ NULL, false });
    for (int i = 0; i < kMessageMethods; i++)
    {
        MonoMethod* method = FindMethod(kFixedMethodNames[i]);
        if (method != NULL)
            m_MethodCache[i] = CheckFixedMethod(i, method);
    }
    for (int n = 0; n < messageCount; n++)
    {
        MessageIdentifier message = messages.MessageIDToMessageIdentifier(n);
        MonoMethod* method = FindMethod(message.messageName);
        m_MethodCache[kMessageMethods + n] = CheckMessageMethod(message.messageName, message.scriptParamName, message.parameterClassId, message.options, method);
    }
}

MonoMethodThunk MonoScript::MakeMethodThunk(int index) const
{
    ThunkSlot& slot = m_Thunks[index];
    // Marked as made before the checks, so a method that cannot have a thunk is examined once and
    // later calls return the stored null.
    slot.made = true;
    slot.thunk = NULL;
    MonoMethod* method = m_MethodCache[index];
    MonoMethodSignature* signature = method != NULL ? mono_method_signature(method) : NULL;
    // The thunk type passes only the instance and an exception slot and returns nothing; calling
    // any other signature through it would mismatch the arguments.
    if (signature == NULL || !mono_signature_is_instance(signature) || mono_signature_get_param_count(signature) != 0)
        return NULL;
    MonoType* returned = mono_signature_get_return_type(signature);
    if (returned == NULL || mono_type_get_type(returned) != MONO_TYPE_VOID)
        return NULL;
    slot.thunk = reinterpret_cast<MonoMethodThunk>(mono_method_get_unmanaged_thunk(method));
    return slot.thunk;
}

IMPLEMENT_CLASS(MonoScript)
IMPLEMENT_OBJECT_SERIALIZE(MonoScript)

MonoScript* CreateMonoScriptFromClass(MonoClass* klass)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (klass == NULL || manager == NULL)
        return NULL;
    MonoScript* script = static_cast<MonoScript*>(Object::CreateObjectByClassID(MonoScript::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (script == NULL)
        return NULL;
    // The names must be in place before AwakeAfterLoad at the end, because Rebuild finds the class
    // through them.
    script->Reset();
    script->SetScriptClassName(mono_class_get_name(klass));
    script->SetNameSpace(mono_class_get_namespace(klass));
    MonoAssembly* assembly = mono_image_get_assembly(mono_class_get_image(klass));
    MonoAssemblyName* name = assembly != NULL ? mono_assembly_get_name(assembly) : NULL;
    if (name != NULL && mono_assembly_name_get_name(name) != NULL)
    {
        // The full assembly name is stored, with version and culture, and the runtime's buffer is
        // released after the setter has copied it.
        char* fullName = mono_stringify_assembly_name(name);
        script->SetAssemblyName(fullName != NULL ? fullName : "");
        mono_free(fullName);
    }
    manager->GetScripts().insert(PPtr<MonoScript>(script));
    script->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return script;
}

// Pass a real class: null would match the first script whose class was not found.
MonoScript* FindMonoScriptForClass(MonoClass* klass)
{
    return FindScriptMatching([klass](MonoScript& script) { return script.GetClass() == klass; });
}

// Compares the class name alone, so with equal names in two namespaces the first script in the set
// is returned.
MonoScript* FindMonoScriptByName(const char* className)
{
    return FindScriptMatching([className](MonoScript& script) { return script.GetScriptClassName() == className; });
}

// Names are compared as stored text. A script from CreateMonoScriptFromClass holds the full
// assembly name, so a short name does not match it.
MonoScript* FindMonoScriptByIdentity(const char* className, const char* nameSpace, const char* assemblyName)
{
    return FindScriptMatching([=](MonoScript& script) {
        return script.GetScriptClassName() == className && script.GetNameSpace() == nameSpace && script.GetAssemblyName() == assemblyName;
    });
}

MonoMethod* FindInstanceMethod(MonoClass* klass, const char* name)
{
    return FindInstanceMethodMatching(klass, [name](MonoMethod* method) { return strcmp(mono_method_get_name(method), name) == 0; });
}

MonoMethod* FindParameterlessInstanceMethod(MonoClass* klass, const char* name)
{
    return FindInstanceMethodMatching(klass, [name](MonoMethod* method) {
        return strcmp(mono_method_get_name(method), name) == 0 && GetMonoMethodParameterCount(method) == 0;
    });
}

MonoMethod* FindInstanceMethodEndingWith(MonoClass* klass, const char* nameEnd)
{
    size_t endLength = strlen(nameEnd);
    return FindInstanceMethodMatching(klass, [nameEnd, endLength](MonoMethod* method) {
        const char* name = mono_method_get_name(method);
        size_t length = strlen(name);
        // The length test comes first so that the comparison cannot start before the name. For
        // System.Collections.IEnumerator.Reset and the ending Reset, the lengths are 36 and 5, and
        // the comparison starts at character 31.
        return length >= endLength && strcmp(name + length - endLength, nameEnd) == 0;
    });
}
