/*
 * Carries script calls on game objects into the engine. Natives that act on an existing object
 * first resolve its managed wrapper; a null pointer there means an exception is already pending,
 * so they return null, false or nothing and do no further work. The typed component getters run
 * through ComponentOf to ComponentWrapperOfClass, while adding, messaging, tag and query calls go
 * to engine helpers. Results go back as wrappers, strings, arrays or booleans. The list inside the
 * tag search is the only state kept here between calls.
 */
#include "Runtime/Export/GameObjectBindings.h"

#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Export/Private/ComponentAccess.h"
#include "Runtime/Export/GameObjectExport.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/CreatePrimitive.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Utilities/LogAssert.h"

void GameObject_CUSTOM_Internal_CreateGameObject(MonoObject* self, MonoString* name)
{
    // Without a wrapper to bind, the new game object would be unreachable from the script.
    if (self == nullptr)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    // The wrapper is bound only when an object was really created; when creation gives null, self
    // is left as it was.
    if (Vorna::GameObject* gameObject = CreateGameObjectFromScript(name))
        AttachScriptingWrapper(self, gameObject);
}

MonoObject* GameObject_CUSTOM_Internal_AddComponentWithType(MonoObject* self, MonoReflectionType* type)
{
    // The dereference in the next statement relies on this check: on null the exception is already
    // pending, and the type is never looked at.
    Vorna::GameObject* gameObject = ScriptingWrapperToObjectOrRaise<Vorna::GameObject>(self);
    return gameObject != nullptr ? AddComponentFromScriptType(*gameObject, type) : nullptr;
}

MonoObject* GameObject_CUSTOM_AddComponent(MonoObject* self, MonoString* className)
{
    Vorna::GameObject* gameObject = ScriptingWrapperToObjectOrRaise<Vorna::GameObject>(self);
    return gameObject != nullptr ? AddComponentFromScriptName(*gameObject, className) : nullptr;
}

MonoObject* GameObject_CUSTOM_CreatePrimitive(int type)
{
    return ObjectToScriptingObject(CreatePrimitive(type));
}

namespace
{
Vorna::GameObject* GameObjectOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<Vorna::GameObject>(self);
}

// Two different cases give null here: a dead self, with the exception pending, and a live game
// object that has no such component, with no exception. Getters pass both on unchanged.
MonoObject* ComponentOf(MonoObject* self, int classID, bool exactClass)
{
    Vorna::GameObject* gameObject = GameObjectOrRaise(self);
    return gameObject != nullptr ? ComponentWrapperOfClass(*gameObject, classID, exactClass) : nullptr;
}
} // namespace

MonoObject* GameObject_CUSTOM_Find(MonoString* name)
{
    // The temporary std::string lives until the end of the full expression, so the c_str pointer
    // is valid for the whole search. Keeping that pointer in a variable for a later statement
    // would leave it dangling.
    Transform* transform = FindActiveTransformFromRoots(ScriptingStringToStdString(name).c_str());
    return transform != nullptr ? ObjectToScriptingObject(transform->GetGameObject()) : nullptr;
}

// self is not resolved, so a dead game object gets the same log line and no exception.
void GameObject_CUSTOM_StopAnimation(MonoObject*)
{
    ErrorString("gameObject.StopAnimation(); is not supported anymore. Use animation.Stop();");
}

void GameObject_CUSTOM_PlayAnimation(MonoObject*, MonoObject*)
{
    ErrorString("gameObject.PlayAnimation(); is not supported anymore. Use animation.Play();");
}

void GameObject_CUSTOM_BroadcastMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int)
{
    // The receiver is resolved before the method name is converted, so for a dead one nothing is
    // converted or sent.
    if (Vorna::GameObject* gameObject = GameObjectOrRaise(self))
        BroadcastMessageToBehaviours(*gameObject, ScriptingStringToStdString(methodName).c_str(), value);
}

void GameObject_CUSTOM_SendMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int)
{
    if (Vorna::GameObject* gameObject = GameObjectOrRaise(self))
        SendMessageToBehaviours(*gameObject, ScriptingStringToStdString(methodName).c_str(), value);
}

void GameObject_CUSTOM_SendMessageUpwards(MonoObject* self, MonoString* methodName, MonoObject* value, int)
{
    if (Vorna::GameObject* gameObject = GameObjectOrRaise(self))
        SendMessageUpwards(*gameObject, ScriptingStringToStdString(methodName).c_str(), value);
}

MonoArray* GameObject_CUSTOM_FindGameObjectsWithTag(MonoString* tag)
{
    int number = TagStringToTag(tag);
    // -1 marks an undefined tag and has to be caught before the cast below: (UInt16)-1 is 65535,
    // which would then be searched for like a real tag number.
    if (number == -1)
        return nullptr;
    ScriptingManager* manager = GetScriptingManagerPtr();
    // The table is indexed by class ID, so its size must exceed the ID. With kClassGameObject = 1,
    // a table of size 1 has only index 0 and the element class becomes null; size 2 is the
    // smallest that allows the lookup.
    MonoClass* elementClass = manager != nullptr && manager->GetClassTableSize() > kClassGameObject ? manager->ClassIDToScriptingClass(kClassGameObject) : nullptr;
    // One list for the whole run, refilled by every call.
    static std::vector<Vorna::GameObject*> s_Found;
    // The list outlives the call, so the pointers left by the previous search are dropped before
    // the new one. Clearing a vector keeps its capacity, which lets later searches reuse the
    // memory.
    s_Found.clear();
    FindGameObjectsWithTag((UInt16)number, s_Found);
    return CreateScriptingObjectArray(s_Found, elementClass);
}

MonoObject* GameObject_CUSTOM_FindGameObjectWithTag(MonoString* tag)
{
    int number = TagStringToTag(tag);
    // Null comes back both for an undefined tag, with the exception pending, and for a defined tag
    // that no found object carries, without one.
    return number != -1 ? ObjectToScriptingObject(FindGameObjectWithTag((UInt16)number)) : nullptr;
}

MonoBoolean GameObject_CUSTOM_CompareTag(MonoObject* self, MonoString* tag)
{
    // With an undefined tag the function returns before self is resolved, so the tag exception is
    // the one the script sees even if the game object is dead too.
    int number = TagStringToTag(tag);
    if (number == -1)
        return 0;
    Vorna::GameObject* gameObject = GameObjectOrRaise(self);
    // The null test must come first in the condition: a dead object then gives false, with its
    // exception pending, and GetTag is not reached.
    return BoolToScriptingBool(gameObject != nullptr && gameObject->GetTag() == number);
}

void GameObject_Set_Custom_PropTag(MonoObject* self, MonoString* value)
{
    // Unlike CompareTag, the setter resolves the object first, so a dead game object raises before
    // the tag string is converted.
    Vorna::GameObject* gameObject = GameObjectOrRaise(self);
    if (gameObject == nullptr)
        return;
    int tag = TagStringToTag(value);
    // An undefined tag leaves the current one in place. The test is made on the int, before
    // narrowing to UInt16 would turn -1 into 65535.
    if (tag != -1)
        gameObject->SetTag((UInt16)tag);
}

MonoString* GameObject_Get_Custom_PropTag(MonoObject* self)
{
    Vorna::GameObject* gameObject = GameObjectOrRaise(self);
    return gameObject != nullptr ? GameObjectTagToScriptingString(*gameObject) : nullptr;
}

void GameObject_CUSTOM_SetActiveRecursively(MonoObject* self, MonoBoolean state)
{
    if (Vorna::GameObject* gameObject = GameObjectOrRaise(self))
        gameObject->SetActiveRecursively(ScriptingBoolToBool(state));
}

void GameObject_Set_Custom_PropActive(MonoObject* self, MonoBoolean value)
{
    if (Vorna::GameObject* gameObject = GameObjectOrRaise(self))
        SetGameObjectActive(*gameObject, ScriptingBoolToBool(value));
}

// The last argument of these getters is exactClass. With false the lookup also accepts derived
// classes: a request for kClassHingeJoint, 59, ends in QueryComponentImplementation(59).
MonoObject* GameObject_Get_Custom_PropHingeJoint(MonoObject* self) { return ComponentOf(self, kClassHingeJoint, false); }
MonoObject* GameObject_Get_Custom_PropParticleEmitter(MonoObject* self) { return ComponentOf(self, kClassParticleEmitter, false); }
MonoObject* GameObject_Get_Custom_PropCollider(MonoObject* self) { return ComponentOf(self, kClassCollider, false); }
MonoObject* GameObject_Get_Custom_PropGuiTexture(MonoObject* self) { return ComponentOf(self, kClassGUITexture, false); }
MonoObject* GameObject_Get_Custom_PropNetworkView(MonoObject* self) { return ComponentOf(self, kClassNetworkView, false); }
MonoObject* GameObject_Get_Custom_PropGuiElement(MonoObject* self) { return ComponentOf(self, kClassGUIElement, false); }
MonoObject* GameObject_Get_Custom_PropRigidbody(MonoObject* self) { return ComponentOf(self, kClassRigidbody, false); }
MonoObject* GameObject_Get_Custom_PropAudio(MonoObject* self) { return ComponentOf(self, kClassAudioSource, false); }
MonoObject* GameObject_Get_Custom_PropRenderer(MonoObject* self) { return ComponentOf(self, kClassRenderer, false); }
MonoObject* GameObject_Get_Custom_PropConstantForce(MonoObject* self) { return ComponentOf(self, kClassConstantForce, false); }
MonoObject* GameObject_Get_Custom_PropAnimation(MonoObject* self) { return ComponentOf(self, kClassAnimation, false); }
MonoObject* GameObject_Get_Custom_PropGuiText(MonoObject* self) { return ComponentOf(self, kClassGUIText, false); }
// Light is matched by exact type, as Transform is below: 108 goes to QueryComponentExactType, so a
// component of a derived class would not be returned.
MonoObject* GameObject_Get_Custom_PropLight(MonoObject* self) { return ComponentOf(self, kClassLight, true); }
MonoObject* GameObject_Get_Custom_PropCamera(MonoObject* self) { return ComponentOf(self, kClassCamera, false); }
MonoObject* GameObject_Get_Custom_PropTransform(MonoObject* self) { return ComponentOf(self, kClassTransform, true); }

MonoArray* GameObject_CUSTOM_GetComponentsInternal(MonoObject* self, MonoReflectionType* type, MonoBoolean typedArray, MonoBoolean recursive,
                                                   MonoBoolean includeInactive)
{
    Vorna::GameObject* gameObject = GameObjectOrRaise(self);
    if (gameObject == nullptr)
        return nullptr;
    // Script booleans are converted one by one, and the order matters: typedArray, recursive,
    // includeInactive. Since all three have the same type, the compiler would not notice a swap.
    return GetComponentsWithScriptingType(*gameObject, type, ScriptingBoolToBool(typedArray), ScriptingBoolToBool(recursive),
                                          ScriptingBoolToBool(includeInactive));
}

MonoObject* GameObject_CUSTOM_GetComponentByName(MonoObject* self, MonoString* type)
{
    Vorna::GameObject* gameObject = GameObjectOrRaise(self);
    // Here the component is chosen by a name string; GetComponent below takes a reflection type
    // instead. Both give null with the exception pending for a dead game object.
    return gameObject != nullptr ? GetComponentByName(*gameObject, ScriptingStringToStdString(type).c_str()) : nullptr;
}

MonoObject* GameObject_CUSTOM_GetComponent(MonoObject* self, MonoReflectionType* type)
{
    Vorna::GameObject* gameObject = GameObjectOrRaise(self);
    return gameObject != nullptr ? GetComponentWithScriptingType(*gameObject, type) : nullptr;
}
