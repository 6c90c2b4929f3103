#pragma once

#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.Resources that need no resource manager, and SetDirty of script
// objects.
// Every loaded object of the type, hidden ones included.
MonoArray* Resources_CUSTOM_FindObjectsOfTypeAll(MonoReflectionType* type);
MonoObject* Resources_CUSTOM_GetBuiltinResource(MonoReflectionType* type, MonoString* path);
// A null or missing object is ignored.
void Resources_CUSTOM_UnloadAsset(MonoObject* assetToUnload);
// There are no asset paths in a player: always null.
MonoObject* Resources_CUSTOM_LoadAssetAtPath(MonoString* assetPath, MonoReflectionType* type);
void ScriptableObject_CUSTOM_INTERNAL_CALL_SetDirty(MonoObject* self);
