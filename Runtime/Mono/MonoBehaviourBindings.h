#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// The native side of the managed MonoBehaviour, Coroutine and ScriptableObject calls. A destroyed
// or missing behaviour raises System.NullReferenceException with an empty message.
void MonoBehaviour_CUSTOM_Internal_CancelInvokeAll(MonoObject* self);
MonoBoolean MonoBehaviour_CUSTOM_Internal_IsInvokingAll(MonoObject* self);
void MonoBehaviour_CUSTOM_Invoke(MonoObject* self, MonoString* methodName, float time);
void MonoBehaviour_CUSTOM_InvokeRepeating(MonoObject* self, MonoString* methodName, float time, float repeatRate);
void MonoBehaviour_CUSTOM_CancelInvoke(MonoObject* self, MonoString* methodName);
MonoBoolean MonoBehaviour_CUSTOM_IsInvoking(MonoObject* self, MonoString* methodName);
MonoObject* MonoBehaviour_CUSTOM_StartCoroutine_Auto(MonoObject* self, MonoObject* routine);
MonoObject* MonoBehaviour_CUSTOM_StartCoroutine(MonoObject* self, MonoString* methodName, MonoObject* value);
void MonoBehaviour_CUSTOM_StopCoroutine(MonoObject* self, MonoString* methodName);
void MonoBehaviour_CUSTOM_StopAllCoroutines(MonoObject* self);
MonoBoolean MonoBehaviour_Get_Custom_PropUseGUILayout(MonoObject* self);
void MonoBehaviour_Set_Custom_PropUseGUILayout(MonoObject* self, MonoBoolean value);
void MonoBehaviour_CUSTOM_ctor(MonoObject* self);
void Coroutine_CUSTOM_ReleaseCoroutine(MonoObject* self);
MonoObject* ScriptableObject_CUSTOM_CreateInstance(MonoString* className);
MonoObject* ScriptableObject_CUSTOM_CreateInstanceFromType(MonoReflectionType* type);
void ScriptableObject_CUSTOM_ctor(MonoObject* self);

// Registers the calls above under their managed names ("VornaEngine.MonoBehaviour::Invoke", ...).
void RegisterMonoBehaviourInternalCalls();
