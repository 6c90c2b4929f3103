#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Export/AssetBundleBindings.h"
#include "Runtime/Export/CachingBindings.h"
#include "Runtime/Export/WWWBindings.h"
#include "Runtime/ExportGenerated/AudioBindings.h"
#include "Runtime/Mono/MonoTypes.h"

// The two fixed answers of the download cache: deleting one URL does nothing, and no version is reported.
inline MonoBoolean Caching_CUSTOM_DeleteFromCache(MonoString*) { return 0; }
inline int Caching_CUSTOM_GetVersionFromCache(MonoString*) { return -1; }
