#pragma once

#include "Runtime/Mono/MonoTypes.h"

class AnimationState;

// The script wrapper of a state (one per state while it lives); null for null.
MonoObject* AnimationStateToScriptingObject(AnimationState* state);
