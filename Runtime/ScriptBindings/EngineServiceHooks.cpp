#include "Runtime/ScriptBindings/EngineServiceHooks.h"

#include <string.h>

#include "Runtime/Export/GameObjectExport.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/WWW/WWW.h"

namespace
{
const unsigned kInterfaceClassFlag = 0x20;

// A generic definition carries the arity mark in its name; an instance is a generic-instance type.
bool IsGenericClass(MonoClass* klass)
{
    if (klass == nullptr)
        return false;
    if (mono_type_get_type(mono_class_get_type(klass)) == MONO_TYPE_GENERICINST)
        return true;
    const char* name = mono_class_get_name(klass);
    return name != nullptr && strchr(name, '`') != nullptr;
}

bool CheckScript(Object* script, ScriptAddCheck& out)
{
    MonoScript* monoScript = CastByClassID<MonoScript>(script);
    if (monoScript == nullptr)
        return false;
    out.state = monoScript->GetScriptType();
    out.editorScript = monoScript->IsEditorScript();
    out.klass = monoScript->GetClass();
    out.isInterface = out.klass != nullptr && (mono_class_get_flags(out.klass) & kInterfaceClassFlag) != 0;
    out.isGeneric = IsGenericClass(out.klass);
    return true;
}

// The engine API answers with an array that may hold nulls (unused attribute slots).
void GetRequiredComponentTypes(MonoClass* klass, std::vector<RequiredComponentType>& out)
{
    MonoMethod* method = GetCommonMethod(CommonScriptingClasses::kGetRequiredComponents);
    if (klass == nullptr || method == nullptr)
        return;
    void* arguments[] = { mono_type_get_object(mono_domain_get(), mono_class_get_type(klass)) };
    MonoArray* types = reinterpret_cast<MonoArray*>(CallStaticMonoMethod(method, arguments));
    const int count = GetScriptingArrayLength(types);
    for (int i = 0; i < count; i++)
    {
        MonoReflectionType* type = mono_array_get(types, MonoReflectionType*, i);
        MonoClass* required = type != nullptr ? mono_class_from_mono_type(mono_reflection_type_get_type(type)) : nullptr;
        if (required == nullptr)
            continue;
        RequiredComponentType entry;
        entry.nameSpace = mono_class_get_namespace(required);
        entry.name = mono_class_get_name(required);
        entry.klass = required;
        entry.script = FindMonoScriptForClass(required);
        out.push_back(entry);
    }
}

MonoClass* GetComponentScriptingClass(Vorna::Component* component)
{
    if (component == nullptr)
        return nullptr;
    if (MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(component))
        return behaviour->GetClass();
    ScriptingManager* manager = GetScriptingManagerPtr();
    const int classID = component->GetClassID();
    if (manager == nullptr || classID < 0 || classID >= manager->GetClassTableSize())
        return nullptr;
    return manager->ClassIDToScriptingClass(classID);
}

bool IsSubclassOf(MonoClass* klass, MonoClass* base)
{
    return klass != nullptr && base != nullptr && mono_class_is_subclass_of(klass, base, true);
}

std::string ScriptClassName(MonoClass* klass)
{
    return klass != nullptr ? mono_class_get_name(klass) : std::string();
}

void AssignBehaviourScript(Vorna::Component* component, Object* script)
{
    MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(component);
    MonoScript* monoScript = CastByClassID<MonoScript>(script);
    if (behaviour != nullptr && monoScript != nullptr)
        behaviour->SetScript(PPtr<MonoScript>(monoScript));
}

Object* BehaviourScriptOf(Vorna::Component* component)
{
    MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(component);
    return behaviour != nullptr ? behaviour->GetScript().Resolve() : nullptr;
}

Object* FindScriptByClassName(const char* name)
{
    return name != nullptr ? FindMonoScriptByName(name) : nullptr;
}

bool IsBehaviourBeingDestroyed(Vorna::Component* component)
{
    MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(component);
    return behaviour != nullptr && behaviour->IsDestroying();
}

std::string GetScriptFullClassName(Vorna::Component* component)
{
    MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(component);
    return behaviour != nullptr ? behaviour->GetScriptFullClassName() : std::string();
}
} // namespace

void RegisterAllInternalCallsFromExport()
{
    RegisterAllInternalCalls();
}

void InstallEngineServiceHooks()
{
    GameObjectUtilityScriptHooks utilityHooks = {};
    utilityHooks.checkScript = &CheckScript;
    utilityHooks.getRequiredComponentTypes = &GetRequiredComponentTypes;
    utilityHooks.getComponentScriptingClass = &GetComponentScriptingClass;
    utilityHooks.isSubclassOf = &IsSubclassOf;
    utilityHooks.getClassName = &ScriptClassName;
    utilityHooks.setScript = &AssignBehaviourScript;
    utilityHooks.getScript = &BehaviourScriptOf;
    utilityHooks.findScriptByClassName = &FindScriptByClassName;
    utilityHooks.isBehaviourBeingDestroyed = &IsBehaviourBeingDestroyed;
    utilityHooks.getScriptFullClassName = &GetScriptFullClassName;
    SetGameObjectUtilityScriptHooks(utilityHooks);

    ScriptObjectServiceHooks serviceHooks = {};
    serviceHooks.destroyObjectImmediate = &DestroyObjectImmediate;
    serviceHooks.destroyObjectDelayed = &DestroyObjectDelayed;
    serviceHooks.getBuiltinResource = &GetBuiltinResource;
    SetScriptObjectServiceHooks(serviceHooks);

    InstallWWWCoroutineHooks();

    // The table's own installation also sets the engine assembly's layout check; the runtime's
    // start then registers through the script API's forwarder.
    InstallInternalCallRegistration();
    SetRegisterAllInternalCallsFunction(&RegisterAllInternalCallsFromExport);
}
