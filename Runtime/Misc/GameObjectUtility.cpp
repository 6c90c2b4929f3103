/*
 * Adds components to game objects, takes them off again, and creates, destroys, finds and messages
 * game objects. Additions by class ID or by name meet in AddComponent, which recurses for required
 * components before ProduceAndAddComponent builds the one asked for. Immediate destruction starts
 * in DestroyObjectImmediate, which handles components, game objects and other objects differently,
 * and delayed destruction ends up there too. Everything that concerns scripts goes through one
 * shared table of function pointers, which has to be installed before script behaviours can be
 * added. Callbacks may destroy objects while the code here is still working on them, so several
 * steps keep instance IDs and look the objects up again.
 */
#include "Runtime/Misc/GameObjectUtility.h"

#include <algorithm>
#include <set>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ComponentRequirement.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/CallDelayed.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
const int kMonoBehaviourClassID = MonoBehaviour::GetClassIDStatic();

// Starts with every hook null, so each use tests its member first. Until
// SetGameObjectUtilityScriptHooks runs, engine components can be added but script behaviours are
// refused.
GameObjectUtilityScriptHooks s_ScriptHooks = {};

// Callers that don't want the reason pass null, so the text is dropped here instead of being
// tested for at each call.
void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

const char* ClassName(int classID)
{
    return Object::ClassIDToString(classID).c_str();
}

// A class ID without type information counts as abstract, so callers never go on to produce an
// object of an unknown class.
bool IsAbstractClass(int classID)
{
    Object::RTTI* rtti = Object::ClassIDToRTTI(classID);
    return rtti == nullptr || rtti->isAbstract;
}

// The type information is tested first, so an unknown ID gives false without reaching the ancestry
// query.
bool IsComponentClass(int classID)
{
    return Object::ClassIDToRTTI(classID) != nullptr && Object::IsDerivedFromClassID(classID, Component::GetClassIDStatic());
}

MonoClass* ScriptingClassOf(Component* component)
{
    return s_ScriptHooks.getComponentScriptingClass ? s_ScriptHooks.getComponentScriptingClass(component) : nullptr;
}

// Leaves out untouched when the class or the hook is missing; callers pass a fresh vector and so
// see no requirements.
void RequiredTypesOf(MonoClass* klass, std::vector<RequiredComponentType>& out)
{
    if (klass != nullptr && s_ScriptHooks.getRequiredComponentTypes)
        s_ScriptHooks.getRequiredComponentTypes(klass, out);
}

// The script checks before a behaviour is added; false with the reason when the script is unusable.
bool CheckScriptUsable(Object* script, ScriptAddCheck& check, std::string* error)
{
    if (script == nullptr)
    {
        SetError(error, "Can't add script behaviour because the script couldn't be found.");
        return false;
    }
    // Unlike the optional hooks, a missing checkScript refuses the script: without it there is no
    // class to check or to read requirements from.
    if (s_ScriptHooks.checkScript == nullptr || !s_ScriptHooks.checkScript(script, check))
    {
        SetError(error, Format("Can't add script behaviour %s. The script needs to derive from MonoBehaviour!", script->GetName()));
        return false;
    }
    const char* name = script->GetName();
    // Tested ahead of the other states, so a name mismatch is reported as such even when
    // editorScript is set as well.
    if (check.state == 4)
    {
        SetError(error, Format("Can't add script behaviour %s. The scripts file name does not match the name of the class defined in the script!", name));
        return false;
    }
    // Any other non-zero state refuses the script, and the chain below only picks the wording. The
    // editor folder text wins over the state: -1 with editorScript set reports the folder, not the
    // unfinished compilation.
    if (check.state != 0)
    {
        if (check.editorScript)
            SetError(error, Format("Can't add script behaviour %s because it is an editor script. To attach a script it needs to be outside the 'Editor' folder.", name));
        else if (check.state == -1)
            SetError(error, Format("Script %s has not finished compilation yet. Please wait until compilation of the script has finished and try again.", name));
        else if (check.state == 5 && check.isInterface)
            SetError(error, Format("Can't add script behaviour %s. The script can't be an interface!", name));
        else if (check.state == 5)
            SetError(error, Format("Can't add script behaviour %s. The script class can't be abstract!", name));
        else
            SetError(error, Format("Can't add script behaviour %s. The script needs to derive from MonoBehaviour!", name));
        return false;
    }
    // A state of 0 isn't enough by itself. When this function returns true, check.klass is
    // non-null, and AddComponent passes it on to AddScriptRequirements.
    if (check.klass == nullptr)
    {
        SetError(error, Format("Can't add script behaviour '%s'. The script needs to derive from MonoBehaviour!", name));
        return false;
    }
    if (check.isGeneric)
    {
        SetError(error, Format("Can't add script behaviour '%s'. Generic MonoBehaviours are not supported.", name));
        return false;
    }
    return true;
}

// Adds what the script class asks for through its attributes, before the behaviour itself exists.
// A requirement that can't be met is logged and the loop goes on, so it doesn't stop the behaviour
// from being added; a failed engine requirement in AddComponent does.
void AddScriptRequirements(GameObject& gameObject, MonoClass* klass)
{
    std::vector<RequiredComponentType> types;
    RequiredTypesOf(klass, types);
    for (const RequiredComponentType& type : types)
    {
        // The component list is read anew for each type, because an earlier turn of the loop may
        // have added components. A component of a derived class also meets the requirement.
        bool present = false;
        for (int i = 0; i < gameObject.GetComponentCount() && !present; i++)
            present = IsComponentOfScriptingClass(gameObject.GetComponentAtIndex(i), type.klass);
        if (present)
            continue;

        // An engine type is added by its own class ID and without a script. Any other type is
        // added as a behaviour with the script found for it, and a type with neither is passed
        // over without a message.
        int classID = kMonoBehaviourClassID;
        Object* script = nullptr;
        int engineClassID = Object::StringToClassID(type.name);
        if (StrICmp(type.nameSpace.c_str(), "VornaEngine") == 0 && engineClassID > 0 && IsComponentClass(engineClassID))
            classID = engineClassID;
        else if (type.script != nullptr)
            script = type.script;
        else
            continue;

        // AddComponent runs in full for the requirement, so the requirement's own requirements are
        // added first.
        std::string reason;
        if (!CheckRequiredClassAddable(gameObject, classID, &reason) || AddComponent(gameObject, classID, script, &reason) == nullptr)
            ErrorString(reason);
    }
}
} // namespace

void SetGameObjectUtilityScriptHooks(const GameObjectUtilityScriptHooks& hooks)
{
    // Replaces the whole table: a member left null in hooks switches off a hook that was set
    // before.
    s_ScriptHooks = hooks;
}

Object* GetBehaviourScript(Component* behaviour)
{
    return behaviour != nullptr && s_ScriptHooks.getScript ? s_ScriptHooks.getScript(behaviour) : nullptr;
}

void SetBehaviourScript(Component* behaviour, Object* script)
{
    if (behaviour != nullptr && script != nullptr && s_ScriptHooks.setScript)
        s_ScriptHooks.setScript(behaviour, script);
}

// True for the class itself and for classes derived from it. Without the isSubclassOf hook only
// the exact class matches, and a component with no managed class never does.
bool IsComponentOfScriptingClass(Component* component, MonoClass* klass)
{
    if (component == nullptr || klass == nullptr)
        return false;
    MonoClass* own = ScriptingClassOf(component);
    if (own == nullptr)
        return false;
    return own == klass || (s_ScriptHooks.isSubclassOf && s_ScriptHooks.isSubclassOf(own, klass));
}

// A concrete class passes at once. An abstract one can't be produced, and the code can't choose
// among its derived classes for the user, so the error lists the candidates.
bool CheckRequiredClassAddable(GameObject& gameObject, int requiredClassID, std::string* error)
{
    if (!IsAbstractClass(requiredClassID))
        return true;
    std::vector<SInt32> derived;
    Object::FindAllDerivedClasses(requiredClassID, derived, true);
    // Sorting by class ID gives the message a fixed order, whatever order the query returns.
    std::sort(derived.begin(), derived.end());
    std::string names;
    for (size_t i = 0; i < derived.size(); i++)
    {
        // The separator goes before every name but the first: two classes A and B give 'A' or 'B',
        // a single one just 'A'.
        if (i > 0)
            names += " or ";
        names += "'" + Object::ClassIDToString(derived[i]) + "'";
    }
    SetError(error, Format("Adding component failed. Add required component of type %s to the game object '%s' first.", names.c_str(), gameObject.GetName()));
    return false;
}

// Does the creation without any of AddComponent's checks, so a direct caller has to have made sure
// that the class is a concrete component class and that its requirements are met.
Component* ProduceAndAddComponent(GameObject& gameObject, int classID, Object* script, std::string* error)
{
    Component* component = static_cast<Component*>(Object::CreateObjectByClassID(classID, 0, kMemBaseObject, CreateAndRegister));
    if (component == nullptr)
    {
        SetError(error, Format("Can't add component because the component '%s' can't be produced.", ClassName(classID)));
        return nullptr;
    }
    component->Reset();
    // The component is attached before it gets its script and before it awakes, so both steps find
    // it on its game object.
    gameObject.AddComponentInternal(component);
    if (classID == kMonoBehaviourClassID)
        SetBehaviourScript(component, script);
    // Runs a second time because the component now has its game object and, for a behaviour, its
    // script, which the first Reset ran without. Awaking comes last, on a component that is fully
    // set up.
    component->Reset();
    component->ContextualReset();
    component->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return component;
}

// The checks run from cheap refusals to steps that change the game object. Once the requirements
// loop has started, components may have been added, and they stay even if a later check refuses
// the class asked for.
Component* AddComponent(GameObject& gameObject, int classID, Object* script, std::string* error)
{
    if (!IsComponentClass(classID))
    {
        SetError(error, Format("Can't add component because '%s' is not derived from Component.", ClassName(classID)));
        return nullptr;
    }
    // Derived classes count too, so a component of a derived class blocks a second one of its base
    // unless the class allows multiple inclusion.
    if (gameObject.CountDerivedComponents(classID) > 0 && !DoesComponentAllowMultipleInclusion(classID))
    {
        SetError(error, Format("Can't add component '%s' to %s because such a component is already added to the game object!", ClassName(classID), gameObject.GetName()));
        return nullptr;
    }
    if (gameObject.IsPersistent() && (gameObject.GetHideFlags() & 8) != 0)
    {
        SetError(error, Format("Can't add component '%s' to %s because the game object is a generated prefab and can only be modified through an AssetPostprocessor.", ClassName(classID), gameObject.GetName()));
        return nullptr;
    }

    // A copy: adding a requirement queries the tables again.
    const ComponentRequirementList required = GetRequiredComponents(classID);
    for (SInt32 requiredID : required)
    {
        // A component derived from the required class is enough, which is how an abstract
        // requirement can be met: the user adds one of its concrete classes first.
        if (gameObject.CountDerivedComponents(requiredID) > 0)
            continue;
        std::string reason;
        // The recursive call brings in the requirement's own requirements first: if A needs B and
        // B needs C, the order of creation is C, B, A. The first failure ends the whole addition.
        if (!CheckRequiredClassAddable(gameObject, requiredID, &reason) || AddComponent(gameObject, requiredID, nullptr, &reason) == nullptr)
        {
            ErrorString(reason);
            return nullptr;
        }
    }

    // The script is checked before its requirements are added, so an unusable script adds none of
    // them. They are in place before the behaviour awakes.
    if (classID == kMonoBehaviourClassID)
    {
        ScriptAddCheck check;
        if (!CheckScriptUsable(script, check, error))
            return nullptr;
        AddScriptRequirements(gameObject, check.klass);
    }

    if (IsAbstractClass(classID))
    {
        SetError(error, Format("Cannot add component of type '%s' because it is abstract. Add component of type that is derived from '%s' instead.", ClassName(classID), ClassName(classID)));
        return nullptr;
    }
    return ProduceAndAddComponent(gameObject, classID, script, error);
}

// Looks for an engine component first and for a script second, so an engine component hides a
// script of the same name.
Component* AddComponentByName(GameObject& gameObject, const char* name, std::string* error)
{
    // A null name becomes an empty string, since a std::string can't be built from a null pointer.
    std::string className = name ? name : "";
    const std::string prefix = "VornaEngine.";
    // Qualified and plain names are treated alike: "VornaEngine.Camera" is looked up as "Camera".
    // A name shorter than the prefix compares unequal and is kept whole.
    if (className.compare(0, prefix.size(), prefix) == 0)
        className.erase(0, prefix.size());

    int classID = Object::StringToClassID(className);
    if (classID > 0 && IsComponentClass(classID))
        return AddComponent(gameObject, classID, nullptr, error);

    // Also reached when the name belongs to an engine class that isn't a component, so a script
    // may share its name with such a class.
    Object* script = s_ScriptHooks.findScriptByClassName ? s_ScriptHooks.findScriptByClassName(className.c_str()) : nullptr;
    if (script != nullptr)
        return AddComponent(gameObject, kMonoBehaviourClassID, script, error);

    // Both lookups have failed. A positive ID means that the class is known but is no component,
    // which gets its own wording.
    if (classID <= 0)
        SetError(error, Format("Can't add component because class '%s' doesn't exist!", className.c_str()));
    else
        SetError(error, Format("Can't add component because '%s' is not derived from Component.", className.c_str()));
    return nullptr;
}

// A name that fails is logged and the following ones are still tried. A null list adds nothing.
void AddComponents(GameObject& gameObject, const char* const* names)
{
    std::string error;
    for (int i = 0; names != nullptr && names[i] != nullptr; i++)
    {
        if (AddComponentByName(gameObject, names[i], &error) == nullptr)
            ErrorString(error);
    }
}

// A behaviour is named after its script, since its class name would be the same for all
// behaviours. Without a script it falls back to the class name, and null gives an empty string.
std::string GetComponentOrScriptName(Object* object)
{
    if (object == nullptr)
        return std::string();
    if (object->GetClassID() == kMonoBehaviourClassID)
    {
        if (Object* script = GetBehaviourScript(static_cast<Component*>(object)))
            return std::string(script->GetName()) + " (Script)";
    }
    return object->GetClassName();
}

// Decides whether the other components can do without this one. It goes through every slot once,
// collecting those that require the component and counting those that could stand in for it.
bool CanRemoveComponent(Component& component, std::string* error)
{
    GameObject* gameObject = component.GetGameObject();
    if (gameObject == nullptr || gameObject->GetComponentIndex(&component) < 0)
        return false;
    const int classID = component.GetClassID();
    if (classID == Transform::GetClassIDStatic())
    {
        SetError(error, "Can't destroy Transform component. If you want to destroy the game object please call 'Destroy' on the game object instead. Destroying the transform component is not allowed.");
        return false;
    }

    // Stays null for engine components, which are then compared by class ID; behaviours share one
    // class ID and have to be told apart by their script class.
    MonoClass* removedScriptClass = classID == kMonoBehaviourClassID ? ScriptingClassOf(&component) : nullptr;
    bool dependedOn = false;
    int equalComponents = 0;
    std::string dependants;
    // The flag is set even when no error text is wanted, because the result depends on it; only
    // the building of the name list is skipped.
    auto addDependant = [&](const std::string& name) {
        dependedOn = true;
        if (error == nullptr)
            return;
        if (!dependants.empty())
            dependants += ", ";
        dependants += name;
    };

    for (int i = 0; i < gameObject->GetComponentCount(); i++)
    {
        const int slotClassID = gameObject->GetComponentClassIDAtIndex(i);
        Component* slot = gameObject->GetComponentAtIndex(i);
        // Engine requirements are looked up by class ID for each slot, behaviours included. The
        // attributes of script classes are a separate source, read below.
        if (RequiresComponent(GetRequiredComponents(slotClassID), classID))
            addDependant(Object::ClassIDToString(slotClassID));

        MonoClass* slotScriptClass = slotClassID == kMonoBehaviourClassID ? ScriptingClassOf(slot) : nullptr;
        if (slotScriptClass != nullptr)
        {
            std::vector<RequiredComponentType> types;
            RequiredTypesOf(slotScriptClass, types);
            for (const RequiredComponentType& type : types)
            {
                // Asks whether the component being removed satisfies the attribute, so one that
                // names a base class of it counts as a dependency too.
                if (IsComponentOfScriptingClass(&component, type.klass))
                    addDependant((s_ScriptHooks.getClassName ? s_ScriptHooks.getClassName(slotScriptClass) : std::string()) + " (Script)");
            }
            if (slotScriptClass == removedScriptClass)
                equalComponents++;
        }
        else if (slotClassID == classID)
        {
            equalComponents++;
        }
    }

    // The count includes the component itself, so 2 means that another of the same kind stays
    // behind. With slots A, A and B, where B requires A, the count is 2 and one A may go; with A
    // and B it is 1 and the removal is refused.
    if (!dependedOn || equalComponents >= 2)
    {
        // Clears any text the caller's string still held, so success leaves an empty error.
        SetError(error, std::string());
        return true;
    }
    SetError(error, Format("Can't remove %s because %s depends on it", GetComponentOrScriptName(&component).c_str(), dependants.c_str()));
    return false;
}

namespace
{
const char* const kMultipleDestroyText = "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";

// Records instance IDs, not pointers, because the messages sent from this list may destroy members
// of it. The root always ends up at index 0.
void CollectHierarchyParentsFirst(GameObject& gameObject, std::vector<SInt32>& out)
{
    out.push_back(gameObject.GetInstanceID());
    if (Transform* transform = gameObject.QueryComponentExactType<Transform>())
    {
        for (int i = 0; i < transform->GetChildrenCount(); i++)
        {
            if (GameObject* child = transform->GetChild(i)->GetGameObject())
                CollectHierarchyParentsFirst(*child, out);
        }
    }
}

void FreeHierarchyChildrenFirst(GameObject& gameObject)
{
    if (Transform* transform = gameObject.QueryComponentExactType<Transform>())
    {
        // The children list goes with the transform: take the children first.
        std::vector<GameObject*> children;
        for (int i = 0; i < transform->GetChildrenCount(); i++)
        {
            if (GameObject* child = transform->GetChild(i)->GetGameObject())
                children.push_back(child);
        }
        for (GameObject* child : children)
            FreeHierarchyChildrenFirst(*child);
    }
    // The pointers are copied out first, so the loop doesn't read the game object's list while its
    // components are being destroyed.
    std::vector<Component*> components;
    for (int i = 0; i < gameObject.GetComponentCount(); i++)
        components.push_back(gameObject.GetComponentAtIndex(i));
    for (Component* component : components)
    {
        if (component != nullptr)
            DestroySingleObject(component);
    }
    // The game object goes last, after its children and its own components.
    DestroySingleObject(&gameObject);
}

// An object that is null by the time the call is due ends quietly in DestroyObjectImmediate.
// Passing false keeps the dependency check, so a component that is still needed then survives.
void DestroyDelayedCallback(Object* object, void*)
{
    DestroyObjectImmediate(object, false);
}

// The separate setHideFlags switch lets CreateGameObject leave the flags alone instead of writing
// 0. The components are added after the setup, so with activate set they arrive on an object that
// is already active.
GameObject* NewGameObjectWithFlags(const char* name, bool activate, bool setHideFlags, int hideFlags, const char* const* names)
{
    GameObject* gameObject = static_cast<GameObject*>(Object::CreateObjectByClassID(GameObject::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (gameObject == nullptr)
        return nullptr;
    if (setHideFlags)
        gameObject->SetHideFlags(hideFlags);
    if (activate)
        SetupAndActivateGameObject(*gameObject, name);
    else
        SetupGameObject(*gameObject, name);
    AddComponents(*gameObject, names);
    return gameObject;
}
} // namespace

void DestroyGameObjectHierarchy(GameObject& gameObject)
{
    std::vector<SInt32> subtree;
    CollectHierarchyParentsFirst(gameObject, subtree);
    for (SInt32 id : subtree)
    {
        // Each ID is resolved just before its message, since an earlier message may have destroyed
        // this member.
        if (GameObject* member = CastByClassID<GameObject>(InstanceIDToObject(id)))
            member->WillDestroyGameObject();
    }
    // The messages may have destroyed the root itself. The reference gameObject would then be
    // dangling, so the lookup by ID has to come before it is used again.
    if (CastByClassID<GameObject>(InstanceIDToObject(subtree[0])) == nullptr)
        return;
    // Unlinking comes before the freeing, so the father's list doesn't keep a pointer to a freed
    // transform. The freeing then walks the hierarchy as it is now, not the list of IDs taken
    // before the messages.
    if (Transform* transform = gameObject.QueryComponentExactType<Transform>())
        transform->RemoveFromParentChildren();
    FreeHierarchyChildrenFirst(gameObject);
}

void DestroyObjectImmediate(Object* object, bool force)
{
    // Tested before null, so during such a callback even a call with a null object is logged.
    if (GetDisableImmediateDestruction())
    {
        ErrorStringObject("Destroying object immediately is not permitted during physics trigger and contact callbacks. You must use Destroy instead.", object);
        return;
    }
    if (object == nullptr)
        return;

    const int classID = object->GetClassID();
    if (Object::IsDerivedFromClassID(classID, Component::GetClassIDStatic()))
    {
        Component* component = static_cast<Component*>(object);
        if (classID == kMonoBehaviourClassID && s_ScriptHooks.isBehaviourBeingDestroyed && s_ScriptHooks.isBehaviourBeingDestroyed(component))
        {
            ErrorString(kMultipleDestroyText);
            return;
        }
        // A component without a game object has no neighbours that could depend on it and no slot
        // to leave, so it is only told and freed.
        GameObject* gameObject = component->GetGameObject();
        if (gameObject == nullptr)
        {
            component->OnWillDestroy();
            DestroySingleObject(component);
            return;
        }
        if (gameObject->IsDestroying())
        {
            ErrorString(kMultipleDestroyText);
            return;
        }
        std::string error;
        // With force the whole check is skipped, including its refusal to remove a Transform.
        if (!force && !CanRemoveComponent(*component, &error))
        {
            ErrorStringObject(error, component);
            return;
        }
        // The ID is saved while the component is certain to exist. Deactivate and OnWillDestroy
        // may destroy it, after which the pointer can't be read but the ID can still be looked up.
        const SInt32 instanceID = component->GetInstanceID();
        if (gameObject->IsActive())
        {
            component->Deactivate(2);
            if (InstanceIDToObject(instanceID) == nullptr)
                return;
        }
        component->OnWillDestroy();
        if (InstanceIDToObject(instanceID) == nullptr)
            return;
        // The game object may have gone meanwhile; look it up through the component again.
        gameObject = component->GetGameObject();
        // The index is looked up only now, because the callbacks may have changed the component
        // list. The slot is removed before the component is freed, so the game object doesn't keep
        // a pointer to it.
        int index = gameObject ? gameObject->GetComponentIndex(component) : -1;
        if (index >= 0)
            gameObject->RemoveComponentAtIndex(index);
        else
            ErrorString("Component Removing internal failure");
        DestroySingleObject(component);
        return;
    }
    if (classID == GameObject::GetClassIDStatic())
    {
        GameObject* gameObject = static_cast<GameObject*>(object);
        if (gameObject->IsDestroying())
        {
            ErrorString(kMultipleDestroyText);
            return;
        }
        DestroyGameObjectHierarchy(*gameObject);
        return;
    }
    if (classID == ClassID(AssetBundle))
    {
        ErrorStringObject("Destroying AssetBundle directly is not permitted.\nUse AssetBundle.UnloadBundle to destroy an asset bundle.", object);
        return;
    }
    // Objects that are neither components, game objects nor asset bundles are freed without a
    // message first.
    DestroySingleObject(object);
}

void DestroyObjectDelayed(Object* object, float delay)
{
    CallDelayed(&DestroyDelayedCallback, PPtr<Object>(object), delay, nullptr, 0.0f, nullptr, DelayedCallFixedStep | DelayedCallAfterUpdate);
}

void SetupGameObject(GameObject& gameObject, const char* name)
{
    gameObject.Reset();
    // The name is set after Reset, so nothing Reset does can replace it, and before the awake,
    // which then sees it.
    gameObject.SetName(name ? name : "");
    gameObject.AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

void SetupAndActivateGameObject(GameObject& gameObject, const char* name)
{
    SetupGameObject(gameObject, name);
    gameObject.Activate();
}

void ResetAndAwake(Object& object)
{
    object.Reset();
    object.ContextualReset();
    object.AwakeAfterLoad(0);
}

GameObject* CreateGameObject(const char* name, const char* const* names)
{
    return NewGameObjectWithFlags(name, true, false, 0, names);
}

GameObject* CreateGameObjectWithHideFlags(const char* name, bool activate, int hideFlags, const char* const* names)
{
    return NewGameObjectWithFlags(name, activate, true, hideFlags, names);
}

namespace
{

// The active game objects with the tag, in list order: all into out, or only the first without out.
GameObject* WalkTaggedGameObjects(UInt16 tag, std::vector<GameObject*>* out)
{
    // Tag 0 never matches: the result is null and out stays as it was.
    if (tag == 0)
        return nullptr;
    Vorna::GameObjectList& tagged = Vorna::GetActiveTaggedGameObjects();
    for (Vorna::GameObjectList::iterator it = tagged.begin(); it != tagged.end(); ++it)
    {
        GameObject& gameObject = **it;
        if (gameObject.GetTag() != tag)
            continue;
        if (out == nullptr)
            return &gameObject;
        out->push_back(&gameObject);
    }
    return nullptr;
}
} // namespace

void FindGameObjectsWithTag(UInt16 tag, std::vector<GameObject*>& out)
{
    WalkTaggedGameObjects(tag, &out);
}

GameObject* FindGameObjectWithTag(UInt16 tag)
{
    return WalkTaggedGameObjects(tag, nullptr);
}

Component* FindMainCamera()
{
    std::vector<GameObject*> found;
    FindGameObjectsWithTag(kMainCameraTag, found);
    for (GameObject* gameObject : found)
    {
        Component* camera = gameObject->QueryComponent(ClassID(Camera));
        // The ancestry test has to come before the cast to Behaviour, which is what GetEnabled
        // needs. A disabled camera is passed over and the search goes on with the next tagged
        // object.
        if (camera != nullptr && camera->DerivesFromClassID(Behaviour::GetClassIDStatic()) && static_cast<Behaviour*>(camera)->GetEnabled())
            return camera;
    }
    return nullptr;
}

void SendMessageToAllActiveGameObjects(const MessageIdentifier& message, MessageData& data)
{
    std::vector<Object*> all;
    Object::FindObjectsOfType(GameObject::GetClassIDStatic(), &all, false);
    // Handlers may create, destroy or deactivate game objects, so the receivers are fixed as IDs
    // before the first message. Objects created during the sending don't get it, and the set also
    // supplies the ascending order.
    std::set<SInt32> active;
    for (Object* object : all)
    {
        if (static_cast<GameObject*>(object)->IsActive() && !object->IsPersistent())
            active.insert(object->GetInstanceID());
    }
    for (SInt32 id : active)
    {
        GameObject* gameObject = CastByClassID<GameObject>(InstanceIDToObject(id));
        // The state is tested again because an earlier receiver may have deactivated this one. All
        // receivers are handed the same data object.
        if (gameObject != nullptr && gameObject->IsActive())
            gameObject->SendMessageToComponents(message, data);
    }
}

Component* GetComponentByClassIDOrScript(GameObject& gameObject, int classID, Object* script)
{
    if (classID != kMonoBehaviourClassID)
        return gameObject.QueryComponent(classID);
    if (script == nullptr || s_ScriptHooks.checkScript == nullptr)
        return nullptr;
    ScriptAddCheck check;
    // The script only serves to find the class to compare with. The state in check isn't looked
    // at, so a non-zero one doesn't end the search as long as there is a class.
    if (!s_ScriptHooks.checkScript(script, check) || check.klass == nullptr)
        return nullptr;
    // The first match in component order wins, and a behaviour whose class derives from the
    // script's class matches as well.
    for (int i = 0; i < gameObject.GetComponentCount(); i++)
    {
        Component* component = gameObject.GetComponentAtIndex(i);
        if (component->DerivesFromClassID(kMonoBehaviourClassID) && IsComponentOfScriptingClass(component, check.klass))
            return component;
    }
    return nullptr;
}

std::string GetObjectDescription(Object* object)
{
    if (object == nullptr)
        return "null";
    // The type stays empty for a behaviour when the hook is missing, which leaves empty brackets
    // after the name. An engine object named Eye of class Camera gives "Eye (VornaEngine.Camera)".
    std::string typeName;
    if (object->GetClassID() == kMonoBehaviourClassID)
    {
        if (s_ScriptHooks.getScriptFullClassName)
            typeName = s_ScriptHooks.getScriptFullClassName(static_cast<Component*>(object));
    }
    else
    {
        typeName = "VornaEngine." + object->GetClassName();
    }
    return Format("%s (%s)", object->GetName(), typeName.c_str());
}
