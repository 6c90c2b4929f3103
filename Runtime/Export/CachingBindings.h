#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/BaseClasses/BaseTypes.h"
#include "Runtime/Mono/MonoTypes.h"

// VornaEngine.Caching over the download cache's current cache, and the download through it.
MonoBoolean Caching_CUSTOM_CleanCache();
MonoBoolean Caching_CUSTOM_CleanNamedCache(MonoString* name);
MonoBoolean Caching_CUSTOM_IsVersionCached(MonoString* url, int version);
MonoBoolean Caching_CUSTOM_MarkAsUsed(MonoString* url, int version);
void Caching_CUSTOM_SetNoBackupFlag(MonoString* url, int version);
void Caching_CUSTOM_ResetNoBackupFlag(MonoString* url, int version);
MonoArray* Caching_get_index();
SInt64 Caching_get_spaceFree();
SInt64 Caching_get_maximumAvailableDiskSpace();
void Caching_set_maximumAvailableDiskSpace(SInt64 bytes);
SInt64 Caching_get_spaceOccupied();
SInt64 Caching_get_spaceAvailable();
SInt64 Caching_get_spaceUsed();
int Caching_get_expirationDelay();
void Caching_set_expirationDelay(int seconds);
MonoBoolean Caching_get_enabled();
void Caching_set_enabled(MonoBoolean enabled);
MonoBoolean Caching_get_ready();
// new WWW (url, version): a download through the cache.
void WWW_CUSTOM_WWW(MonoObject* self, MonoString* url, int version);
