#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Export/AssetBundleBindings.h"
#include "Runtime/Export/WWWBindings.h"
#include "Runtime/Mono/MonoTypes.h"

// The fixed answers of the download cache: nothing is ever cached here.
inline MonoBoolean Caching_CUSTOM_DeleteFromCache(MonoString*) { return 0; }
inline int Caching_CUSTOM_GetVersionFromCache(MonoString*) { return -1; }
