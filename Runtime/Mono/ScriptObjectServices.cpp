/*
 * Serves the script calls that look up components, create script objects, destroy objects and
 * search for objects by type, handing results back as script wrappers. Lookups by type share one
 * search, which compares engine class IDs for engine API classes and managed classes for scripts.
 * The ways of creating a script object all pass the same script check and end in one creation
 * step. Destruction and built-in resources go out through a table of hooks that has to be set
 * first; until then those calls do nothing or give null. Disabling, resetting and waking objects
 * can run script code, so objects are remembered by instance ID and looked up again afterwards.
 */
#include "Runtime/Mono/ScriptObjectServices.h"

#include <string.h>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Zeroed at start, so each hook is null until the table is set, and each use tests its hook for
// null first.
ScriptObjectServiceHooks s_ServiceHooks = {};

// A bit mask for the hide flags: flags of 5 contain it (5 & 4 = 4), flags of 3 do not.
const int kHideFlagsDontSave = 4;
// The scratch array of the object search stays on the stack below this size.
const size_t kStackScratchBytes = 2000;

// The class itself counts as a match, and the last argument makes interfaces count too, so scripts
// can be searched by an interface they implement. A behaviour without a script class matches
// nothing.
bool ScriptClassDerivesFrom(MonoClass* scriptClass, MonoClass* klass)
{
    return scriptClass != NULL && mono_class_is_subclass_of(scriptClass, klass, true);
}

// Class ID search (classID != -1) or script class search.
void SearchGameObject(Vorna::GameObject& gameObject, int classID, MonoClass* klass, bool onlyOne, bool recursive, bool includeInactive,
                      std::vector<Object*>& out)
{
    // An inactive object only loses its own components here; the descent into its children below
    // still takes place.
    if (includeInactive || gameObject.IsActive())
    {
        for (int i = 0; i < gameObject.GetComponentCount(); i++)
        {
            int componentClassID = gameObject.GetComponentClassIDAtIndex(i);
            Object* component = gameObject.GetComponentAtIndex(i);
            if (component == NULL)
                continue;
            bool matches;
            // With a class ID, klass is not looked at. Without one, the class ID test must come
            // first, because it is what makes the cast to MonoBehaviour valid.
            if (classID != -1)
                matches = Object::IsDerivedFromClassID(componentClassID, classID);
            else
                matches = Object::IsDerivedFromClassID(componentClassID, ClassID(MonoBehaviour)) &&
                          ScriptClassDerivesFrom(static_cast<MonoBehaviour*>(component)->GetClass(), klass);
            if (!matches)
                continue;
            out.push_back(component);
            // Ends the scan of this object only; with recursive set, the children are still
            // visited and can add matches of their own.
            if (onlyOne)
                break;
        }
    }
    if (!recursive)
        return;
    // Children follow their parent depth first, so matches on the parent come before those further
    // down. Without a transform the loop does not run.
    Transform* transform = gameObject.QueryComponent<Transform>();
    for (int i = 0; transform != NULL && i < transform->GetChildrenCount(); i++)
    {
        Transform* child = transform->GetChild(i);
        Vorna::GameObject* childObject = child != NULL ? child->GetGameObject() : NULL;
        if (childObject != NULL)
            SearchGameObject(*childObject, classID, klass, onlyOne, recursive, includeInactive, out);
    }
}

void DisableBehavioursOn(Vorna::GameObject& gameObject)
{
    // Disabling runs script code, which may change the list: it is read afresh at every step.
    SInt32 gameObjectID = gameObject.GetInstanceID();
    // The ID lookup must stay in front: it compares addresses without touching the object, so the
    // component count is read only while the object is known to exist.
    for (int i = 0; InstanceIDToObject(gameObjectID) == &gameObject && i < gameObject.GetComponentCount(); i++)
    {
        Behaviour* behaviour = CastByClassID<Behaviour>(gameObject.GetComponentAtIndex(i));
        if (behaviour != NULL)
            behaviour->SetEnabled(false);
    }
}

std::string ClassName(MonoClass* klass)
{
    return klass != NULL ? mono_class_get_name(klass) : "";
}

// The three refusals of a script that cannot make a script object.
MonoScript* CheckScriptableObjectScript(MonoScript* script, const std::string& className)
{
    // This test comes first because the later ones dereference the script. The class name is used
    // only in the messages.
    if (script == NULL)
    {
        ErrorString(Format("Instance of %s couldn't be created because there is no script with that name.", className.c_str()));
        return NULL;
    }
    if (script->GetScriptType() != kScriptTypeScriptableObjectDerived)
    {
        ErrorString(Format("Instance of %s couldn't be created. The the script class needs to derive from ScriptableObject.", className.c_str()));
        return NULL;
    }
    if (script->GetClass() == NULL)
    {
        ErrorString(Format("Instance of %s couldn't be created. All script needs to successfully compile first!", className.c_str()));
        return NULL;
    }
    return script;
}

// existingInstance is null when the runtime object is still to be made, and the script's own
// object when a constructor has already run. The result is null if the new behaviour does not
// survive its set-up.
MonoBehaviour* CreateScriptObject(MonoScript& script, MonoObject* existingInstance)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(
        Object::CreateObjectByClassID(MonoBehaviour::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (behaviour == NULL)
        return NULL;
    // Taken before the script is attached, as the pointer may be dangling after that. The checks
    // below compare addresses only and never read through it.
    SInt32 instanceID = behaviour->GetInstanceID();
    behaviour->SetScript(PPtr<MonoScript>(&script), existingInstance);
    if (InstanceIDToObject(instanceID) != behaviour)
        return NULL;
    FinishScriptObjectCreation(*behaviour);
    return InstanceIDToObject(instanceID) == behaviour ? behaviour : NULL;
}

MonoObject* InstanceOf(MonoBehaviour* behaviour)
{
    return behaviour != NULL ? behaviour->GetInstance() : NULL;
}

// Decides by flags first, then by mode. Objects with the don't-save flag appear only in the widest
// mode; scene mode also drops persistent objects and inactive game objects and components.
bool IncludedInSearch(Object& object, int mode)
{
    if (object.GetHideFlags() & kHideFlagsDontSave)
        return mode == kFindObjectsOfTypeAll;
    if (mode != kFindSceneObjects)
        return true;
    if (object.IsPersistent())
        return false;
    if (Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(&object))
        return gameObject->IsActive();
    // Must precede the component test: a scriptable object is also a MonoBehaviour, but it counts
    // without being asked whether it is active.
    if (MonoBehaviour* behaviour = CastByClassID<MonoBehaviour>(&object))
    {
        if (behaviour->GetScriptType() == kScriptTypeScriptableObjectDerived)
            return true;
    }
    if (Vorna::Component* component = CastByClassID<Vorna::Component>(&object))
        return component->IsActive();
    return true;
}
} // namespace

// Replaces the whole table, so a hook left null in the new one is switched off.
void SetScriptObjectServiceHooks(const ScriptObjectServiceHooks& hooks)
{
    s_ServiceHooks = hooks;
}

void GetComponentsImplementation(Vorna::GameObject& gameObject, MonoClass* klass, bool onlyOne, bool recursive, bool includeInactive,
                                 std::vector<Object*>& out)
{
    if (klass == NULL)
        return;
    int classID = -1;
    if (IsEngineApiClass(klass))
    {
        // Here -1 means an engine class without a class ID, while to the search it means "compare
        // script classes". Returning keeps the two meanings apart.
        classID = Object::StringToClassID(mono_class_get_name(klass));
        if (classID == -1)
            return;
    }
    SearchGameObject(gameObject, classID, klass, onlyOne, recursive, includeInactive, out);
}

MonoObject* GetComponentWithScriptingType(Vorna::GameObject& gameObject, MonoReflectionType* type)
{
    std::vector<Object*> found;
    // Looks at this object alone and includes it even when inactive; the first match in component
    // order wins.
    GetComponentsImplementation(gameObject, ScriptingClassFromSystemType(type), true, false, true, found);
    return found.empty() ? NULL : ObjectToScriptingObject(found[0]);
}

MonoArray* GetComponentsWithScriptingType(Vorna::GameObject& gameObject, MonoReflectionType* type, bool typedResult, bool recursive,
                                          bool includeInactive)
{
    MonoClass* klass = ScriptingClassFromSystemType(type);
    std::vector<Object*> found;
    GetComponentsImplementation(gameObject, klass, false, recursive, includeInactive, found);
    MonoClass* elementClass = typedResult ? klass : NULL;
    // Used for untyped results and for a null class. The size test keeps the index inside the
    // table.
    if (elementClass == NULL && gScriptingClassTableSize > ClassID(Component))
        elementClass = gClassIDToScriptingClass[ClassID(Component)];
    if (elementClass == NULL)
        return NULL;
    return ObjectsToScriptingArray(found, elementClass);
}

MonoObject* GetComponentByName(Vorna::GameObject& gameObject, const char* name)
{
    if (name == NULL)
        return NULL;
    int classID = Object::StringToClassID(name);
    // A name that is an engine class but not a component falls through to the script lookup.
    if (classID != -1 && Object::IsDerivedFromClassID(classID, ClassID(Component)))
        return ObjectToScriptingObject(gameObject.QueryComponent(classID));
    MonoScript* script = FindMonoScriptByName(name);
    MonoClass* klass = script != NULL ? script->GetClass() : NULL;
    if (klass == NULL)
        return NULL;
    for (int i = 0; i < gameObject.GetComponentCount(); i++)
    {
        if (!Object::IsDerivedFromClassID(gameObject.GetComponentClassIDAtIndex(i), ClassID(MonoBehaviour)))
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(i));
        MonoObject* instance = InstanceOf(behaviour);
        // Compares the class of the live instance, so a behaviour without an instance is passed
        // over.
        if (instance != NULL && ScriptClassDerivesFrom(mono_object_get_class(instance), klass))
            return instance;
    }
    return NULL;
}

void DisableBehaviours(Vorna::GameObject& gameObject)
{
    DisableBehavioursOn(gameObject);
}

void DestroyObjectFromScripting(Object* object, float delay)
{
    if (!IsGamePlaying())
    {
        ErrorString("Destroy may not be called from edit mode! Use DestroyImmediate instead.\nAlso think twice if you really want to destroy "
                    "something in edit mode. Since this will destroy objects permanently.");
        return;
    }
    if (object == NULL)
        return;
    SInt32 instanceID = object->GetInstanceID();
    // Only immediate destruction disables first; a delay of 2 seconds goes straight to the hook
    // and leaves the object enabled until then.
    if (delay <= 0.0f)
    {
        if (Behaviour* behaviour = CastByClassID<Behaviour>(object))
            behaviour->SetEnabled(false);
        else if (Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(object))
        {
            // The direct children are noted by ID before anything is disabled, since scripts run
            // by the disabling may move or destroy them.
            std::vector<SInt32> children;
            if (Transform* transform = gameObject->QueryComponent<Transform>())
            {
                for (int i = 0; i < transform->GetChildrenCount(); i++)
                {
                    Transform* child = transform->GetChild(i);
                    if (child != NULL && child->GetGameObject() != NULL)
                        children.push_back(child->GetGameObject()->GetInstanceID());
                }
            }
            DisableBehavioursOn(*gameObject);
            for (size_t i = 0; i < children.size(); i++)
            {
                if (Vorna::GameObject* child = CastByClassID<Vorna::GameObject>(InstanceIDToObject(children[i])))
                    DisableBehavioursOn(*child);
            }
        }
        // Scripts run above may already have destroyed the object, in which case there is nothing
        // left to hand on.
        object = InstanceIDToObject(instanceID);
        if (object == NULL)
            return;
    }
    if (s_ServiceHooks.destroyObjectDelayed != NULL)
        s_ServiceHooks.destroyObjectDelayed(object, delay);
}

// Has no play mode test and disables nothing beforehand; a null object is passed on to the hook as
// it is.
void DestroyObjectFromScriptingImmediate(Object* object)
{
    if (s_ServiceHooks.destroyObjectImmediate != NULL)
        s_ServiceHooks.destroyObjectImmediate(object, false);
}

void UnloadAssetFromScripting(Object* object)
{
    if (object != NULL)
        DeleteObjectLocked(object);
}

int TagStringToTag(MonoString* name)
{
    std::string text = ScriptingStringToStdString(name);
    int tag = StringToTag(text);
    // The exception is only made pending, so execution goes on and -1 is returned; the caller must
    // go back to managed code without using it.
    if (tag == -1)
        RaiseVornaException("Tag: %s is not defined!", text.c_str());
    return tag;
}

MonoScript* FindScriptForScriptableObjectClass(MonoClass* klass)
{
    if (klass == NULL)
    {
        ErrorString("Instance couldn't be created because type was null.");
        return NULL;
    }
    return CheckScriptableObjectScript(FindMonoScriptForClass(klass), ClassName(klass));
}

MonoObject* CreateScriptableObjectFromType(MonoReflectionType* type)
{
    MonoScript* script = FindScriptForScriptableObjectClass(ScriptingClassFromSystemType(type));
    return script != NULL ? InstanceOf(CreateScriptObject(*script, NULL)) : NULL;
}

MonoObject* CreateScriptableObjectByName(MonoString* className)
{
    std::string name = ScriptingStringToStdString(className);
    MonoScript* script = CheckScriptableObjectScript(FindMonoScriptByName(name.c_str()), name);
    return script != NULL ? InstanceOf(CreateScriptObject(*script, NULL)) : NULL;
}

void InitializeScriptableObjectFromConstructor(MonoObject* instance)
{
    // A nonzero ID means the wrapper already belongs to an engine object, and a second one must
    // not be made for it.
    if (instance == NULL || GetScriptingWrapperInstanceID(instance) != 0)
        return;
    MonoClass* klass = mono_object_get_class(instance);
    std::string nameSpace = mono_class_get_namespace(klass);
    std::string name = mono_class_get_name(klass);
    // Class Item in namespace Game reads "Game.Item must be instantiated ... instead of new
    // Item."; without a namespace the dot is left out as well.
    WarningString(Format("%s%s%s must be instantiated using the ScriptableObject.CreateInstance method instead of new %s.", nameSpace.c_str(),
                         nameSpace.empty() ? "" : ".", name.c_str(), name.c_str()));
    MonoScript* script = FindScriptForScriptableObjectClass(klass);
    // Despite the warning, the object the script made is kept and gets its engine object here.
    if (script != NULL)
        CreateScriptObject(*script, instance);
}

void FinishScriptObjectCreation(MonoBehaviour& behaviour)
{
    SInt32 instanceID = behaviour.GetInstanceID();
    behaviour.Reset();
    behaviour.ContextualReset();
    // Waking comes last, on the reset state, and is skipped if the resets destroyed the behaviour.
    if (InstanceIDToObject(instanceID) == &behaviour)
        behaviour.AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

MonoArray* FindAllObjectsOfType(MonoReflectionType* type, int mode)
{
    MonoClass* klass = ScriptingClassFromSystemType(type);
    if (klass == NULL)
    {
        ErrorString("FindAllObjectsOfType: Invalid Type");
        return NULL;
    }
    int classID = ScriptingClassToClassID(klass);
    if (classID == -1)
    {
        ErrorString(std::string("FindAllObjectsOfType: The type has to be derived from VornaEngine.Object. Type is ") + ClassName(klass) + ".");
        return NULL;
    }

    std::vector<SInt32> instanceIDs;
    Object::FindAllDerivedObjects(classID, &instanceIDs, true);
    // With 8-byte pointers this holds 2000 / 8 = 250 entries; 249 candidates stay on the stack,
    // and 250 already reach the limit and go to the heap.
    MonoObject* stackScratch[kStackScratchBytes / sizeof(MonoObject*)];
    MonoObject** wrappers = stackScratch;
    // The wrappers are pinned by their objects' handles, so heap memory may hold them here.
    if (instanceIDs.size() * sizeof(MonoObject*) >= kStackScratchBytes)
        wrappers = static_cast<MonoObject**>(VORNA_MALLOC(kMemTempOverflow, instanceIDs.size() * sizeof(MonoObject*)));

    // Counts accepted wrappers only, so it cannot pass the number of IDs the scratch array was
    // sized for.
    size_t count = 0;
    for (size_t i = 0; i < instanceIDs.size(); i++)
    {
        Object* object = PPtr<Object>(instanceIDs[i]).Resolve();
        if (object == NULL || !IncludedInSearch(*object, mode))
            continue;
        MonoObject* wrapper = ObjectToScriptingObject(object);
        if (wrapper == NULL)
            continue;
        // A class ID cannot tell one script class from another, so behaviours are narrowed by the
        // class of their wrapper.
        if (object->DerivesFromClassID(ClassID(MonoBehaviour)) && !mono_class_is_subclass_of(mono_object_get_class(wrapper), klass, true))
            continue;
        wrappers[count++] = wrapper;
    }
    // The result is built before the scratch memory is freed, because it is filled from it.
    MonoArray* result = ObjectsToScriptingArray(wrappers, count, klass);
    if (wrappers != stackScratch)
        VORNA_FREE(kMemTempOverflow, wrappers);
    return result;
}

MonoObject* GetBuiltinResourceFromScripting(MonoReflectionType* type, MonoString* name)
{
    MonoClass* klass = ScriptingClassFromSystemType(type);
    if (klass == NULL || s_ServiceHooks.getBuiltinResource == NULL)
        return NULL;
    Object* resource = s_ServiceHooks.getBuiltinResource(ScriptingClassToClassID(klass), ScriptingStringToStdString(name));
    MonoObject* wrapper = ObjectToScriptingObject(resource);
    // The wrapper's class is checked against the requested one, so a resource of another type
    // gives null. Interfaces do not count here.
    if (wrapper == NULL || !mono_class_is_subclass_of(mono_object_get_class(wrapper), klass, false))
        return NULL;
    return wrapper;
}
