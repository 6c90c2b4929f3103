#pragma once

#include <map>
#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"
#include "Runtime/Mono/TextAsset.h"

// What a script's class is.
enum MonoScriptType
{
    kScriptTypeNotInitialized = -1,
    kScriptTypeMonoBehaviourDerived = 0,
    kScriptTypeScriptableObjectDerived = 1,
    kScriptTypeNothingDerived = 2,
    kScriptTypeClassNotFound = 4,
    kScriptTypeClassIsAbstract = 5,
};

// The compiled entry of a method that returns nothing and takes only the instance; an exception
// the method throws comes back through the last argument instead of propagating.
typedef void (*MonoMethodThunk)(MonoObject* instance, MonoException** exception);

// The script asset of one managed class (class ID 115): finds the class, decides its kind and
// caches the methods the engine calls on it.
class MonoScript : public TextAsset
{
    REGISTER_DERIVED_CLASS(MonoScript, TextAsset)
    DECLARE_OBJECT_SERIALIZE(MonoScript)

public:
    typedef std::map<std::string, MonoMethod*> MethodMap;

    // Entries of the method cache before the engine's messages (message n is at kMessageMethods + n).
    enum MethodIndex
    {
        kUpdate = 0,
        kLateUpdate = 1,
        kFixedUpdate = 2,
        kAwake = 3,
        kStart = 4,
        kMain = 5,
        kOnRenderObject = 6,
        kOnEnable = 7,
        kOnDisable = 8,
        kOnDisableInternal = 9,
        kStartAsCoroutine = 10,
        kMainAsCoroutine = 11,
        kOnRenderImage = 12,
        kOnDrawGizmos = 13,
        kOnGUI = 14,
        kOnValidate = 15,
        kOnSerializeNetworkView = 16,
        kOnNetworkInstantiate = 17,
        kOnDestroy = 18,
        kOnAudioFilterRead = 19,
        kMessageMethods = 20,
    };

    MonoScript(MemLabelId label, ObjectCreationMode mode);
    ~MonoScript() override;

    void AwakeAfterLoad(int awakeMode) override;
    void ThreadAwake() override;
    bool IsGarbageCollectionLeaf() const override { return true; }
    const std::string& GetDeclaredName() override { return m_ClassName; }

    // Finds the class in the loaded assemblies and initialises from it.
    void Rebuild();
    // Decides the kind and builds the caches; false when the class is not a script class.
    bool Init(MonoClass* klass);

    MonoClass* GetClass() const { return m_ScriptClass; }
    int GetScriptType() const { return m_ScriptType; }
    // Null where the script has no usable method for the entry.
    MonoMethod* GetMethod(int index) const { return index >= 0 && index < (int)m_MethodCache.size() ? m_MethodCache[index] : NULL; }
    MonoMethod* const* GetMethodCache() const { return m_MethodCache.empty() ? NULL : m_MethodCache.data(); }
    int GetMethodCacheSize() const { return (int)m_MethodCache.size(); }
    // The compiled entry of a cache entry, made on first use; null where the method is missing,
    // static, takes parameters or returns a value.
    MonoMethodThunk GetMethodThunk(int index) const
    {
        if (index < 0 || index >= (int)m_Thunks.size())
            return NULL;
        ThunkSlot& slot = m_Thunks[index];
        return slot.made ? slot.thunk : MakeMethodThunk(index);
    }
    // Whether the class's instances are engine wrappers (a VornaEngine.Object), decided once.
    bool IsWrapperClass() const { return m_IsWrapperClass; }
    // The instance method of that name in the class or its bases below MonoBehaviour.
    MonoMethod* FindMethod(const char* name) const;
    const MethodMap& GetMethodMap() const { return m_Methods; }

    const std::string& GetScriptClassName() const { return m_ClassName; }
    const std::string& GetNameSpace() const { return m_Namespace; }
    const std::string& GetAssemblyName() const { return m_AssemblyName; }
    void SetScriptClassName(const std::string& name) { m_ClassName = name; }
    void SetNameSpace(const std::string& nameSpace) { m_Namespace = nameSpace; }
    void SetAssemblyName(const std::string& name) { m_AssemblyName = name; }
    SInt32 GetExecutionOrder() const { return m_ExecutionOrder; }
    void SetExecutionOrder(SInt32 order) { m_ExecutionOrder = order; }
    UInt32 GetPropertiesHash() const { return m_PropertiesHash; }
    bool IsEditorScript() const { return m_IsEditorScript; }

private:
    struct ThunkSlot
    {
        MonoMethodThunk thunk;
        bool made;
    };

    void ClearCaches();
    MonoMethodThunk MakeMethodThunk(int index) const;
    void BuildMethodMap(MonoClass* klass);
    void BuildMethodCache();
    MonoMethod* CheckFixedMethod(int index, MonoMethod* method);
    MonoMethod* CheckMessageMethod(const char* name, const char* scriptParamName, int parameter, int options, MonoMethod* method);
    void LogScriptError(const std::string& message);

    SInt32 m_ExecutionOrder;
    UInt32 m_PropertiesHash;
    MonoClass* m_ScriptClass;
    std::vector<MonoMethod*> m_MethodCache;
    mutable std::vector<ThunkSlot> m_Thunks;
    MethodMap m_Methods;
    std::string m_ClassName;
    std::string m_Namespace;
    std::string m_AssemblyName;
    int m_ScriptType;
    bool m_IsEditorScript;
    bool m_IsWrapperClass;
};

int RegisterClass_MonoScript();

// Called with the name of every method that carries the RPC attribute; installed by networking.
typedef void (*RPCRegistrationHook)(const char* methodName);
void SetRPCRegistrationHook(RPCRegistrationHook hook);

// Called when a script is destroyed, before its caches go: the script behaviours that use it
// drop their queued delayed calls and their instances.
typedef void (*ReleaseScriptBehavioursHook)(MonoScript& script);
void SetReleaseScriptBehavioursHook(ReleaseScriptBehavioursHook hook);

// A script made at run time for a managed class that has none, entered in the project's scripts.
MonoScript* CreateMonoScriptFromClass(MonoClass* klass);
// The first live script of the project's scripts (in instance-ID order) that matches; dead
// entries met on the way are dropped.
MonoScript* FindMonoScriptForClass(MonoClass* klass);
MonoScript* FindMonoScriptByName(const char* className);
MonoScript* FindMonoScriptByIdentity(const char* className, const char* nameSpace, const char* assemblyName);

// The first instance method of exactly that name in the class, else in its bases, nearest first.
MonoMethod* FindInstanceMethod(MonoClass* klass, const char* name);
// The same, taking only a method without parameters.
MonoMethod* FindParameterlessInstanceMethod(MonoClass* klass, const char* name);
// The same for a name that ends with the text (compiled names may carry an interface prefix).
MonoMethod* FindInstanceMethodEndingWith(MonoClass* klass, const char* nameEnd);
