#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

struct Vector3f;
struct Quaternionf;

// The natives of VornaEngine.Object and VornaEngine.Component. A missing object raises
// System.NullReferenceException with an empty message, except where a call says otherwise;
// component calls that need the game object raise VornaException when there is none.

// "null" for a missing object; no exception.
MonoString* Object_CUSTOM_ToString(MonoObject* self);
MonoArray* Object_CUSTOM_FindObjectsOfTypeIncludingAssets(MonoReflectionType* type);
MonoArray* Object_CUSTOM_FindSceneObjectsOfType(MonoReflectionType* type);
MonoArray* Object_CUSTOM_FindObjectsOfType(MonoReflectionType* type);
// A missing object is ignored by the four calls below.
void Object_CUSTOM_Destroy(MonoObject* object, float delay);
void Object_CUSTOM_DestroyObject(MonoObject* object, float delay);
void Object_CUSTOM_DestroyImmediate(MonoObject* object, MonoBoolean allowDestroyingAssets);
void Object_CUSTOM_DontDestroyOnLoad(MonoObject* target);
int Object_Get_Custom_PropHideFlags(MonoObject* self);
void Object_Set_Custom_PropHideFlags(MonoObject* self, int value);
MonoString* Object_Get_Custom_PropName(MonoObject* self);
void Object_Set_Custom_PropName(MonoObject* self, MonoString* value);
MonoObject* Object_CUSTOM_INTERNAL_CALL_Internal_InstantiateSingle(MonoObject* data, const Vector3f* position, const Quaternionf* rotation);
MonoObject* Object_CUSTOM_Internal_CloneSingle(MonoObject* data);
MonoBoolean Object_CUSTOM_CompareBaseObjects(MonoObject* lhs, MonoObject* rhs);

MonoObject* Component_Get_Custom_PropTransform(MonoObject* self);
MonoObject* Component_Get_Custom_PropRigidbody(MonoObject* self);
MonoObject* Component_Get_Custom_PropCamera(MonoObject* self);
MonoObject* Component_Get_Custom_PropLight(MonoObject* self);
MonoObject* Component_Get_Custom_PropAnimation(MonoObject* self);
MonoObject* Component_Get_Custom_PropConstantForce(MonoObject* self);
MonoObject* Component_Get_Custom_PropRenderer(MonoObject* self);
MonoObject* Component_Get_Custom_PropAudio(MonoObject* self);
MonoObject* Component_Get_Custom_PropGuiText(MonoObject* self);
MonoObject* Component_Get_Custom_PropNetworkView(MonoObject* self);
MonoObject* Component_Get_Custom_PropGuiElement(MonoObject* self);
MonoObject* Component_Get_Custom_PropGuiTexture(MonoObject* self);
MonoObject* Component_Get_Custom_PropCollider(MonoObject* self);
MonoObject* Component_Get_Custom_PropHingeJoint(MonoObject* self);
MonoObject* Component_Get_Custom_PropParticleEmitter(MonoObject* self);
MonoObject* Component_Get_Custom_PropParticleSystem(MonoObject* self);
// Null for a component without a game object.
MonoObject* Component_Get_Custom_PropGameObject(MonoObject* self);
MonoObject* Component_CUSTOM_GetComponent(MonoObject* self, MonoReflectionType* type);
MonoArray* Component_CUSTOM_GetComponents(MonoObject* self, MonoReflectionType* type);
MonoArray* Component_CUSTOM_GetComponentsWithCorrectReturnType(MonoObject* self, MonoReflectionType* type);
MonoBoolean Component_Get_Custom_PropActive(MonoObject* self);
void Component_Set_Custom_PropActive(MonoObject* self, MonoBoolean value);
MonoString* Component_Get_Custom_PropTag(MonoObject* self);
void Component_Set_Custom_PropTag(MonoObject* self, MonoString* value);
// The tag is converted first: an undefined tag raises even for a missing component.
MonoBoolean Component_CUSTOM_CompareTag(MonoObject* self, MonoString* tag);
// The options are not used.
void Component_CUSTOM_SendMessageUpwards(MonoObject* self, MonoString* methodName, MonoObject* value, int options);
void Component_CUSTOM_SendMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int options);
void Component_CUSTOM_BroadcastMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int options);
