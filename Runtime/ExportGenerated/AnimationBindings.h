/*
 * Declares the calls through which scripts play, blend and queue animations and adjust single
 * animation states. In the first group self is the wrapper of an animation component, in the
 * second that of one state, and the two must not be mixed although both are MonoObject pointers.
 * Calls such as Animation_GetState or Animation_PlayQueued yield the objects that the second group
 * works on. Enumerations cross as plain int and flags as MonoBoolean.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Forward declarations are enough because both types appear here only behind pointers; code that
// reads their members needs the full headers.
class AABB;
class AnimationState;

// Native side of the internal calls of VornaEngine.Animation and VornaEngine.AnimationState.

MonoObject* Animation_get_clip(MonoObject* self);
void Animation_set_clip(MonoObject* self, MonoObject* clip);
MonoBoolean Animation_get_playAutomatically(MonoObject* self);
void Animation_set_playAutomatically(MonoObject* self, MonoBoolean value);
int Animation_get_wrapMode(MonoObject* self);
// The mode arrives as a bare int, so the signature itself does not hold it to the enumeration's
// values.
void Animation_set_wrapMode(MonoObject* self, int value);
// Takes no animation name, unlike Animation_Internal_StopByName; the rewind pair below is split
// the same way.
void Animation_INTERNAL_CALL_Stop(MonoObject* self);
void Animation_Internal_StopByName(MonoObject* self, MonoString* name);
void Animation_Internal_RewindByName(MonoObject* self, MonoString* name);
void Animation_INTERNAL_CALL_Rewind(MonoObject* self);
void Animation_INTERNAL_CALL_Sample(MonoObject* self);
// Easily confused with Animation_IsPlaying, which differs in spelling only slightly but asks about
// one named animation.
MonoBoolean Animation_get_isPlaying(MonoObject* self);
MonoBoolean Animation_IsPlaying(MonoObject* self, MonoString* name);
// Reports a result to the script, while Animation_CrossFade and Animation_Blend return nothing.
MonoBoolean Animation_Play(MonoObject* self, MonoString* name, int mode);
void Animation_CrossFade(MonoObject* self, MonoString* name, float fadeLength, int mode);
void Animation_Blend(MonoObject* self, MonoString* name, float targetWeight, float fadeLength);
// Queue mode and play mode are neighbouring ints, so swapping them compiles without complaint; the
// order is the same in Animation_PlayQueued.
MonoObject* Animation_CrossFadeQueued(MonoObject* self, MonoString* name, float fadeLength, int queueMode, int playMode);
MonoObject* Animation_PlayQueued(MonoObject* self, MonoString* name, int queueMode, int playMode);
// The section of the clip is given in whole frames, not in seconds.
void Animation_AddClip(MonoObject* self, MonoObject* clip, MonoString* newName, int firstFrame, int lastFrame, MonoBoolean addLoopFrame);
void Animation_RemoveClip(MonoObject* self, MonoObject* clip);
// Selects by name where Animation_RemoveClip takes the clip object.
void Animation_RemoveClip2(MonoObject* self, MonoString* clipName);
int Animation_GetClipCount(MonoObject* self);
MonoBoolean Animation_PlayDefaultAnimation(MonoObject* self, int mode);
void Animation_INTERNAL_CALL_SyncLayer(MonoObject* self, int layer);
MonoObject* Animation_GetState(MonoObject* self, MonoString* name);
// Together with Animation_GetStateCount this lets a script walk through the states without knowing
// their names.
MonoObject* Animation_GetStateAtIndex(MonoObject* self, int index);
int Animation_GetStateCount(MonoObject* self);
MonoBoolean Animation_get_animatePhysics(MonoObject* self);
void Animation_set_animatePhysics(MonoObject* self, MonoBoolean value);
MonoBoolean Animation_get_animateOnlyIfVisible(MonoObject* self);
void Animation_set_animateOnlyIfVisible(MonoObject* self, MonoBoolean value);
int Animation_get_cullingType(MonoObject* self);
void Animation_set_cullingType(MonoObject* self, int value);
// The bounds are written to storage supplied by the caller; the setter reads them through a const
// pointer.
void Animation_INTERNAL_get_localBounds(MonoObject* self, AABB* value);
void Animation_INTERNAL_set_localBounds(MonoObject* self, const AABB* value);

MonoBoolean AnimationState_get_enabled(MonoObject* self);
void AnimationState_set_enabled(MonoObject* self, MonoBoolean value);
float AnimationState_get_weight(MonoObject* self);
void AnimationState_set_weight(MonoObject* self, float value);
int AnimationState_get_wrapMode(MonoObject* self);
void AnimationState_set_wrapMode(MonoObject* self, int value);
float AnimationState_get_time(MonoObject* self);
void AnimationState_set_time(MonoObject* self, float value);
float AnimationState_get_normalizedTime(MonoObject* self);
void AnimationState_set_normalizedTime(MonoObject* self, float value);
float AnimationState_get_speed(MonoObject* self);
void AnimationState_set_speed(MonoObject* self, float value);
float AnimationState_get_normalizedSpeed(MonoObject* self);
void AnimationState_set_normalizedSpeed(MonoObject* self, float value);
float AnimationState_get_length(MonoObject* self);
// The length has no setter here, in contrast to the time, speed and layer around it.
int AnimationState_get_layer(MonoObject* self);
void AnimationState_set_layer(MonoObject* self, int value);
MonoObject* AnimationState_get_clip(MonoObject* self);
void AnimationState_AddMixingTransform(MonoObject* self, MonoObject* mix, MonoBoolean recursive);
// Takes no recursive flag, although the adding call has one.
void AnimationState_RemoveMixingTransform(MonoObject* self, MonoObject* mix);
MonoString* AnimationState_get_name(MonoObject* self);
void AnimationState_set_name(MonoObject* self, MonoString* value);
int AnimationState_get_blendMode(MonoObject* self);
void AnimationState_set_blendMode(MonoObject* self, int value);

// The script wrapper of a state (one per state while it lives); null for null.
MonoObject* AnimationStateToScriptingObject(AnimationState* state);
