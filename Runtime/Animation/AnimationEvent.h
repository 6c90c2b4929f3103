#pragma once

#include "Runtime/Mono/MonoTypes.h"

class Animation;
class AnimationState;
struct AnimationEvent;

// Calls the event's function on the script behaviours of the component's game object, with the
// one argument the method's parameter asks for.
void FireAnimationEvent(AnimationEvent& event, AnimationState& state, Animation& animation);

// The engine API's class of that name, null while the engine assembly is not loaded.
MonoClass* GetAnimationScriptClass(const char* name);
// A wrapper of the managed event class around a record it does not own (source flag 0).
MonoObject* NewBorrowedAnimationEventWrapper(AnimationEvent* event);
// The record a wrapper points at (null once out of scope) and its source flag.
AnimationEvent* GetAnimationEventWrapperRecord(MonoObject* wrapper);
void SetAnimationEventWrapperRecord(MonoObject* wrapper, AnimationEvent* event);
int GetAnimationEventWrapperSource(MonoObject* wrapper);
void SetAnimationEventWrapperSource(MonoObject* wrapper, int source);
