#pragma once

#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.Resources and SetDirty of script objects.
// The first asset stored under the path (ignoring case) that is of the type, or whose game object
// has a component of the type; a null type raises NullReferenceException "(null)".
MonoObject* Resources_CUSTOM_Load(MonoString* path, MonoReflectionType* type);
// Every such asset stored under the path or below it as a folder.
MonoArray* Resources_CUSTOM_LoadAll(MonoString* path, MonoReflectionType* type);
// Queues the collection of unused assets; the operation's wrapper.
MonoObject* Resources_CUSTOM_UnloadUnusedAssets();
// Every loaded object of the type, hidden ones included.
MonoArray* Resources_CUSTOM_FindObjectsOfTypeAll(MonoReflectionType* type);
MonoObject* Resources_CUSTOM_GetBuiltinResource(MonoReflectionType* type, MonoString* path);
// A null or missing object is ignored.
void Resources_CUSTOM_UnloadAsset(MonoObject* assetToUnload);
// There are no asset paths in a player: always null.
MonoObject* Resources_CUSTOM_LoadAssetAtPath(MonoString* assetPath, MonoReflectionType* type);
void ScriptableObject_CUSTOM_INTERNAL_CALL_SetDirty(MonoObject* self);
