/*
 * Serves script calls on engine objects and on components. Object natives resolve the wrapper and
 * act on the object itself, either raising for a missing one or quietly skipping it. Most
 * component natives act on the game object that owns the component: AttachedGameObjectOrRaise
 * makes the two steps from wrapper to component to game object, and a null result means an
 * exception is pending and the native must return at once. Sibling getters, activation and tag
 * reading then use the same helpers as the GameObject natives, so both script types behave alike.
 */
#include "Runtime/Export/ObjectComponentBindings.h"

#include <string>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Export/Private/ComponentAccess.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/Instantiate.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptObjectServices.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
// The game object of the component behind self; null with the exception pending.
Vorna::GameObject* AttachedGameObjectOrRaise(MonoObject* self)
{
    // Two failures are kept apart: a missing component raises in this call, while a live component
    // without a game object raises VornaException below. The early return keeps the second raise
    // from replacing the first and avoids calling through a null pointer.
    Vorna::Component* component = ScriptingWrapperToObjectOrRaise<Vorna::Component>(self);
    if (component == nullptr)
        return nullptr;
    Vorna::GameObject* gameObject = component->GetGameObject();
    if (gameObject == nullptr)
        RaiseVornaException("The component is not attached to any game object!");
    return gameObject;
}

// A null result without a pending exception means that the game object was found but has no
// component of the class.
MonoObject* SiblingOf(MonoObject* self, int classID, bool exactClass)
{
    Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self);
    return gameObject != nullptr ? ComponentWrapperOfClass(*gameObject, classID, exactClass) : nullptr;
}

// Uses the resolver that does not raise, so a null or already destroyed wrapper reaches the engine
// call as a null object. The delay is handed on unchanged, and both delayed destroy natives end
// here.
void DestroyFromScript(MonoObject* object, float delay)
{
    DestroyObjectFromScripting(ScriptingWrapperToObject<Object>(object), delay);
}
} // namespace

MonoString* Object_CUSTOM_ToString(MonoObject* self)
{
    // The object may be null here and is passed on as such; the description helper supplies the
    // text for that case, so ToString works on destroyed objects.
    return ScriptingStringFromStdString(GetObjectDescription(ScriptingWrapperToObject<Object>(self)));
}

MonoArray* Object_CUSTOM_FindObjectsOfTypeIncludingAssets(MonoReflectionType* type)
{
    return FindAllObjectsOfType(type, kFindObjectsIncludingAssets);
}

// This and FindObjectsOfType below pass the same search mode, so they give the same kind of
// result; only the IncludingAssets variant uses a wider one.
MonoArray* Object_CUSTOM_FindSceneObjectsOfType(MonoReflectionType* type)
{
    return FindAllObjectsOfType(type, kFindSceneObjects);
}

MonoArray* Object_CUSTOM_FindObjectsOfType(MonoReflectionType* type)
{
    return FindAllObjectsOfType(type, kFindSceneObjects);
}

void Object_CUSTOM_Destroy(MonoObject* object, float delay)
{
    DestroyFromScript(object, delay);
}

void Object_CUSTOM_DestroyObject(MonoObject* object, float delay)
{
    DestroyFromScript(object, delay);
}

void Object_CUSTOM_DestroyImmediate(MonoObject* object, MonoBoolean)
{
    // The object is tested here before the call, unlike in the delayed path, where null is passed
    // through. The second parameter is unnamed because its value has no effect.
    if (Object* target = ScriptingWrapperToObject<Object>(object))
        DestroyObjectFromScriptingImmediate(target);
}

void Object_CUSTOM_DontDestroyOnLoad(MonoObject* target)
{
    if (Object* object = ScriptingWrapperToObject<Object>(target))
        DontDestroyOnLoad(object);
}

MonoString* Object_Get_Custom_PropName(MonoObject* self)
{
    // Reading the name raises for a missing object, although ToString accepts one.
    Object* object = ScriptingWrapperToObjectOrRaise<Object>(self);
    return object != nullptr ? ScriptingStringFromCString(object->GetName()) : nullptr;
}

void Object_Set_Custom_PropName(MonoObject* self, MonoString* value)
{
    Object* object = ScriptingWrapperToObjectOrRaise<Object>(self);
    if (object == nullptr)
        return;
    // The converted name is held in a local so that its c_str pointer stays valid during SetName.
    std::string name = ScriptingStringToStdString(value);
    object->SetName(name.c_str());
}

MonoObject* Object_CUSTOM_INTERNAL_CALL_Internal_InstantiateSingle(MonoObject* data, const Vector3f* position, const Quaternionf* rotation)
{
    Object* source = ScriptingWrapperToObjectOrRaise<Object>(data);
    // position and rotation are dereferenced without a test, so the caller must supply both. That
    // happens only once the source is resolved; for a missing source neither pointer is touched.
    return source != nullptr ? ObjectToScriptingObject(Instantiate(*source, *position, *rotation)) : nullptr;
}

MonoObject* Object_CUSTOM_Internal_CloneSingle(MonoObject* data)
{
    Object* source = ScriptingWrapperToObjectOrRaise<Object>(data);
    return source != nullptr ? ObjectToScriptingObject(CloneObject(*source)) : nullptr;
}

// Both wrappers go to the comparison unresolved and nothing is raised here, so scripts can compare
// null or destroyed objects.
MonoBoolean Object_CUSTOM_CompareBaseObjects(MonoObject* lhs, MonoObject* rhs)
{
    return BoolToScriptingBool(CompareBaseObjects(lhs, rhs));
}

// The owner's Transform is found by exact type: SiblingOf passes 4 and true on, which selects
// QueryComponentExactType(4). Light is the other getter here that passes true.
MonoObject* Component_Get_Custom_PropTransform(MonoObject* self) { return SiblingOf(self, kClassTransform, true); }
// With false, a component of a class derived from the requested one is accepted as well.
MonoObject* Component_Get_Custom_PropRigidbody(MonoObject* self) { return SiblingOf(self, kClassRigidbody, false); }
MonoObject* Component_Get_Custom_PropCamera(MonoObject* self) { return SiblingOf(self, kClassCamera, false); }
MonoObject* Component_Get_Custom_PropLight(MonoObject* self) { return SiblingOf(self, kClassLight, true); }
MonoObject* Component_Get_Custom_PropAnimation(MonoObject* self) { return SiblingOf(self, kClassAnimation, false); }
MonoObject* Component_Get_Custom_PropConstantForce(MonoObject* self) { return SiblingOf(self, kClassConstantForce, false); }
MonoObject* Component_Get_Custom_PropRenderer(MonoObject* self) { return SiblingOf(self, kClassRenderer, false); }
MonoObject* Component_Get_Custom_PropAudio(MonoObject* self) { return SiblingOf(self, kClassAudioSource, false); }
MonoObject* Component_Get_Custom_PropGuiText(MonoObject* self) { return SiblingOf(self, kClassGUIText, false); }
MonoObject* Component_Get_Custom_PropNetworkView(MonoObject* self) { return SiblingOf(self, kClassNetworkView, false); }
MonoObject* Component_Get_Custom_PropGuiElement(MonoObject* self) { return SiblingOf(self, kClassGUIElement, false); }
MonoObject* Component_Get_Custom_PropGuiTexture(MonoObject* self) { return SiblingOf(self, kClassGUITexture, false); }
MonoObject* Component_Get_Custom_PropCollider(MonoObject* self) { return SiblingOf(self, kClassCollider, false); }
MonoObject* Component_Get_Custom_PropHingeJoint(MonoObject* self) { return SiblingOf(self, kClassHingeJoint, false); }
MonoObject* Component_Get_Custom_PropParticleEmitter(MonoObject* self) { return SiblingOf(self, kClassParticleEmitter, false); }
MonoObject* Component_Get_Custom_PropParticleSystem(MonoObject* self) { return SiblingOf(self, kClassParticleSystem, false); }

MonoObject* Component_Get_Custom_PropGameObject(MonoObject* self)
{
    // AttachedGameObjectOrRaise is not used here, because it would raise for a component without a
    // game object, and this getter answers null in that case. Only a missing component raises.
    Vorna::Component* component = ScriptingWrapperToObjectOrRaise<Vorna::Component>(self);
    return component != nullptr ? ObjectToScriptingObject(component->GetGameObject()) : nullptr;
}

MonoObject* Component_CUSTOM_GetComponent(MonoObject* self, MonoReflectionType* type)
{
    Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self);
    return gameObject != nullptr ? GetComponentWithScriptingType(*gameObject, type) : nullptr;
}

MonoArray* Component_CUSTOM_GetComponents(MonoObject* self, MonoReflectionType* type)
{
    Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self);
    // The three flags are typedArray, recursive and includeInactive, in the order
    // GetComponentsInternal uses. Here they ask for an array not typed to the class, from this
    // game object alone, with inactive ones included.
    return gameObject != nullptr ? GetComponentsWithScriptingType(*gameObject, type, false, false, true) : nullptr;
}

MonoArray* Component_CUSTOM_GetComponentsWithCorrectReturnType(MonoObject* self, MonoReflectionType* type)
{
    Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self);
    // Differs from GetComponents only in the first flag, true, which asks for an array typed to
    // the requested class.
    return gameObject != nullptr ? GetComponentsWithScriptingType(*gameObject, type, true, false, true) : nullptr;
}

void Component_Set_Custom_PropActive(MonoObject* self, MonoBoolean value)
{
    // The switch applies to the whole owning game object, not just to this component.
    if (Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self))
        SetGameObjectActive(*gameObject, ScriptingBoolToBool(value));
}

MonoString* Component_Get_Custom_PropTag(MonoObject* self)
{
    Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self);
    // Null can mean a missing component, a detached one or a tag number without a name; each
    // leaves its own exception pending.
    return gameObject != nullptr ? GameObjectTagToScriptingString(*gameObject) : nullptr;
}

void Component_Set_Custom_PropTag(MonoObject* self, MonoString* value)
{
    Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self);
    if (gameObject == nullptr)
        return;
    int tag = TagStringToTag(value);
    // Only a defined tag is stored; otherwise the game object keeps the one it has. The check has
    // to precede the cast, which would turn -1 into 65535.
    if (tag != -1)
        gameObject->SetTag((UInt16)tag);
}

MonoBoolean Component_CUSTOM_CompareTag(MonoObject* self, MonoString* tag)
{
    int number = TagStringToTag(tag);
    // Returns before self is resolved, so at most one exception is raised per call.
    if (number == -1)
        return 0;
    Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self);
    // A missing or detached component also compares as false, with its exception pending.
    return BoolToScriptingBool(gameObject != nullptr && gameObject->GetTag() == number);
}

void Component_CUSTOM_SendMessageUpwards(MonoObject* self, MonoString* methodName, MonoObject* value, int)
{
    // The message goes out from the owning game object, not from this component alone. The
    // converted name is a temporary that lives until the call returns, so the callee can read it
    // throughout.
    if (Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self))
        SendMessageUpwards(*gameObject, ScriptingStringToStdString(methodName).c_str(), value);
}

void Component_CUSTOM_SendMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int)
{
    if (Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self))
        SendMessageToBehaviours(*gameObject, ScriptingStringToStdString(methodName).c_str(), value);
}

void Component_CUSTOM_BroadcastMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int)
{
    if (Vorna::GameObject* gameObject = AttachedGameObjectOrRaise(self))
        BroadcastMessageToBehaviours(*gameObject, ScriptingStringToStdString(methodName).c_str(), value);
}
