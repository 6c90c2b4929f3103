#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.GameObject. A dead game object raises the null-reference exception
// before any argument is read, except where a call says otherwise.

// Binds the managed wrapper self to a new game object named name ("New Game Object" for null).
void GameObject_CUSTOM_Internal_CreateGameObject(MonoObject* self, MonoString* name);
MonoObject* GameObject_CUSTOM_Internal_AddComponentWithType(MonoObject* self, MonoReflectionType* type);
MonoObject* GameObject_CUSTOM_AddComponent(MonoObject* self, MonoString* className);
// Null for a type outside 0 to 4.
MonoObject* GameObject_CUSTOM_CreatePrimitive(int type);

// A name or a path from the scene roots; a leading '/' takes roots only.
MonoObject* GameObject_CUSTOM_Find(MonoString* name);
// Both only log that the calls are gone; no argument is read.
void GameObject_CUSTOM_StopAnimation(MonoObject* self);
void GameObject_CUSTOM_PlayAnimation(MonoObject* self, MonoObject* animation);
void GameObject_CUSTOM_SampleAnimation(MonoObject* self, MonoObject* animation, float time);
// The options are not used.
void GameObject_CUSTOM_BroadcastMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int options);
void GameObject_CUSTOM_SendMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int options);
void GameObject_CUSTOM_SendMessageUpwards(MonoObject* self, MonoString* methodName, MonoObject* value, int options);
// The tag is converted first: an undefined tag raises VornaException.
MonoArray* GameObject_CUSTOM_FindGameObjectsWithTag(MonoString* tag);
MonoObject* GameObject_CUSTOM_FindGameObjectWithTag(MonoString* tag);
MonoBoolean GameObject_CUSTOM_CompareTag(MonoObject* self, MonoString* tag);
void GameObject_Set_Custom_PropTag(MonoObject* self, MonoString* value);
MonoString* GameObject_Get_Custom_PropTag(MonoObject* self);
void GameObject_CUSTOM_SetActiveRecursively(MonoObject* self, MonoBoolean state);
MonoBoolean GameObject_Get_Custom_PropActive(MonoObject* self);
void GameObject_Set_Custom_PropActive(MonoObject* self, MonoBoolean value);
// Outside 0 to 31 the engine logs and keeps the layer.
void GameObject_Set_Custom_PropLayer(MonoObject* self, int value);
int GameObject_Get_Custom_PropLayer(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropHingeJoint(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropParticleEmitter(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropCollider(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropGuiTexture(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropNetworkView(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropGuiElement(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropRigidbody(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropAudio(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropRenderer(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropConstantForce(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropAnimation(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropGuiText(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropLight(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropCamera(MonoObject* self);
MonoObject* GameObject_Get_Custom_PropTransform(MonoObject* self);
// Static flags are not kept: both read false.
MonoBoolean GameObject_Get_Custom_PropIsStaticBatchable(MonoObject* self);
MonoArray* GameObject_CUSTOM_GetComponentsInternal(MonoObject* self, MonoReflectionType* type, MonoBoolean typedArray, MonoBoolean recursive,
                                                   MonoBoolean includeInactive);
void GameObject_Set_Custom_PropIsStatic(MonoObject* self, MonoBoolean value);
MonoBoolean GameObject_Get_Custom_PropIsStatic(MonoObject* self);
MonoObject* GameObject_CUSTOM_GetComponentByName(MonoObject* self, MonoString* type);
MonoObject* GameObject_CUSTOM_GetComponent(MonoObject* self, MonoReflectionType* type);
