/*
 * Declares the calls through which scripts build animation events, clips and keyframe curves. Keys
 * go into a curve, a curve goes into a clip through AnimationClip_SetCurve, and events are
 * attached with AnimationClip_AddEvent. Events and curves each have a call to set up the wrapper
 * and one to tear it down, and the other calls on that wrapper belong between the two.
 */
#pragma once

#include "Runtime/Animation/AnimationCurve.h"
#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Used only by pointer, so a declaration will do; Keyframe is returned by value below, which is
// why the curve header is included in full.
class AABB;

// Native side of the internal calls of VornaEngine.AnimationClip, VornaEngine.AnimationCurve and
// VornaEngine.AnimationEvent.

void AnimationEvent_CUSTOM_Create(MonoObject* self);
void AnimationEvent_Destroy(MonoObject* self);
float AnimationEvent_get_time(MonoObject* self);
MonoString* AnimationEvent_get_functionName(MonoObject* self);
MonoString* AnimationEvent_get_stringParameter(MonoObject* self);
MonoString* AnimationEvent_get_data(MonoObject* self);
float AnimationEvent_get_floatParameter(MonoObject* self);
int AnimationEvent_get_intParameter(MonoObject* self);
int AnimationEvent_get_messageOptions(MonoObject* self);
MonoObject* AnimationEvent_get_objectReferenceParameter(MonoObject* self);
// Read-only for scripts: of the event's properties, this one has no setter below.
MonoObject* AnimationEvent_get_animationState(MonoObject* self);
void AnimationEvent_set_time(MonoObject* self, float value);
void AnimationEvent_set_functionName(MonoObject* self, MonoString* value);
void AnimationEvent_set_stringParameter(MonoObject* self, MonoString* value);
void AnimationEvent_set_data(MonoObject* self, MonoString* value);
void AnimationEvent_set_floatParameter(MonoObject* self, float value);
void AnimationEvent_set_intParameter(MonoObject* self, int value);
void AnimationEvent_set_messageOptions(MonoObject* self, int value);
void AnimationEvent_set_objectReferenceParameter(MonoObject* self, MonoObject* value);

// Length and frame rate can be read but not set through these calls.
float AnimationClip_get_length(MonoObject* self);
float AnimationClip_get_frameRate(MonoObject* self);
int AnimationClip_get_wrapMode(MonoObject* self);
void AnimationClip_set_wrapMode(MonoObject* self, int value);
void AnimationClip_INTERNAL_get_localBounds(MonoObject* self, AABB* value);
void AnimationClip_INTERNAL_set_localBounds(MonoObject* self, const AABB* value);
// The type arrives as the managed System.Type object, so its MonoType has to be fetched from it
// before the class can be looked up. The curve is the script wrapper, not a native curve.
void AnimationClip_SetCurve(MonoObject* self, MonoString* relativePath, MonoReflectionType* type, MonoString* propertyName, MonoObject* curve);
void AnimationClip_INTERNAL_CALL_EnsureQuaternionContinuity(MonoObject* self);
void AnimationClip_INTERNAL_CALL_ClearCurves(MonoObject* self);
void AnimationClip_AddEvent(MonoObject* self, MonoObject* evt);
void AnimationClip_CUSTOM_Create(MonoObject* self);

void AnimationCurve_Init(MonoObject* self, MonoArray* keys);
void AnimationCurve_Cleanup(MonoObject* self);
// Has the same parameters as AnimationCurve_Init, but is meant for a curve that is already set up.
void AnimationCurve_SetKeys(MonoObject* self, MonoArray* keys);
MonoArray* AnimationCurve_GetKeys(MonoObject* self);
int AnimationCurve_get_length(MonoObject* self);
// The keyframe crosses by value, so the native and managed structs must agree in field order and
// size.
Keyframe AnimationCurve_GetKey_Internal(MonoObject* self, int index);
// Keys handed in come by const pointer, unlike the by-value result of
// AnimationCurve_GetKey_Internal.
int AnimationCurve_INTERNAL_CALL_AddKey_Internal(MonoObject* self, const Keyframe* key);
int AnimationCurve_AddKey(MonoObject* self, float time, float value);
int AnimationCurve_INTERNAL_CALL_MoveKey(MonoObject* self, int index, const Keyframe* key);
void AnimationCurve_RemoveKey(MonoObject* self, int index);
void AnimationCurve_SmoothTangents(MonoObject* self, int index, float weight);
float AnimationCurve_Evaluate(MonoObject* self, float time);
// The behaviour before the first key and after the last one is held separately, hence two pairs of
// accessors.
int AnimationCurve_get_preWrapMode(MonoObject* self);
void AnimationCurve_set_preWrapMode(MonoObject* self, int value);
int AnimationCurve_get_postWrapMode(MonoObject* self);
void AnimationCurve_set_postWrapMode(MonoObject* self, int value);
