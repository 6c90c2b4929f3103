#pragma once

// The native side of the managed MonoBehaviour, Coroutine and ScriptableObject calls, declared
// from the call list. A destroyed or missing behaviour raises System.NullReferenceException with
// an empty message.
#include "Runtime/Mono/BehaviourBindings.h"
#include "Runtime/Mono/ScriptObjectLifetimeBindings.h"

// Registers the calls above under their managed names ("VornaEngine.MonoBehaviour::Invoke", ...).
void RegisterMonoBehaviourInternalCalls();
