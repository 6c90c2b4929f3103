#pragma once

#include "Runtime/BaseClasses/BaseObject.h"

// The script runtime's garbage-collector handle calls that attaching a managed wrapper needs.
// The script host fills the table when its runtime starts; tests may install their own.
struct ScriptingWrapperHooks
{
    // A strong handle that pins the wrapper.
    UInt32 (*NewStrongHandle)(ScriptingObjectPtr wrapper);
    // A weak handle that tracks resurrection.
    UInt32 (*NewWeakHandle)(ScriptingObjectPtr wrapper);
    // Null when the wrapper was collected.
    ScriptingObjectPtr (*GetHandleTarget)(UInt32 handle);
    void (*FreeHandle)(UInt32 handle);
    // Sets the wrapper's cached native-object pointer field to null.
    void (*ClearNativePointer)(ScriptingObjectPtr wrapper);
};

// Null removes the table: wrappers can then not be attached.
void SetScriptingWrapperHooks(const ScriptingWrapperHooks* hooks);
const ScriptingWrapperHooks* GetScriptingWrapperHooks();
