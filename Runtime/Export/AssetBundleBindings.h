#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// VornaEngine.AssetBundle, its create request and the download's bundle.
MonoObject* AssetBundle_CUSTOM_CreateFromMemory(MonoArray* binary);
// Null when no bundle results (the reason is logged).
MonoObject* AssetBundle_CUSTOM_CreateFromFile(MonoString* path);
MonoObject* AssetBundle_get_mainAsset(MonoObject* self);
MonoBoolean AssetBundle_CUSTOM_Contains(MonoObject* self, MonoString* name);
MonoObject* AssetBundle_CUSTOM_Load(MonoObject* self, MonoString* name, MonoReflectionType* type);
MonoObject* AssetBundle_CUSTOM_LoadAsync(MonoObject* self, MonoString* name, MonoReflectionType* type);
MonoArray* AssetBundle_CUSTOM_LoadAll(MonoObject* self, MonoReflectionType* type);
void AssetBundle_CUSTOM_Unload(MonoObject* self, MonoBoolean unloadAllLoadedObjects);
// Null until the request is done, and when it made no bundle.
MonoObject* AssetBundleCreateRequest_get_assetBundle(MonoObject* self);
// Null while the download is not done.
MonoObject* WWW_get_assetBundle(MonoObject* self);
