#include "Runtime/Export/WWWCachingBindings.h"

#include <string>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Misc/CachingManager.h"
#include "Runtime/Misc/WWWCached.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ScriptingUtility.h"

MonoBoolean Caching_CUSTOM_CleanCache()
{
    return BoolToScriptingBool(GetCachingManager().CleanCache());
}

MonoBoolean Caching_CUSTOM_CleanNamedCache(MonoString* name)
{
    return BoolToScriptingBool(GetCachingManager().DeleteCache(MonoStringToStdString(name)));
}

// The two fixed answers of the download cache: deleting one URL does nothing, and no version is reported.
MonoBoolean Caching_CUSTOM_DeleteFromCache(MonoString*) { return 0; }
int Caching_CUSTOM_GetVersionFromCache(MonoString*) { return -1; }

MonoBoolean Caching_CUSTOM_IsVersionCached(MonoString* url, int version)
{
    return BoolToScriptingBool(GetCachingManager().IsVersionCached(MonoStringToStdString(url), version));
}

MonoBoolean Caching_CUSTOM_MarkAsUsed(MonoString* url, int version)
{
    return BoolToScriptingBool(GetCachingManager().MarkAsUsed(MonoStringToStdString(url), version));
}

void Caching_CUSTOM_SetNoBackupFlag(MonoString* url, int version)
{
    GetCachingManager().SetNoBackupFlag(MonoStringToStdString(url), version, true);
}

void Caching_CUSTOM_ResetNoBackupFlag(MonoString* url, int version)
{
    GetCachingManager().SetNoBackupFlag(MonoStringToStdString(url), version, false);
}

MonoArray* Caching_get_index()
{
    std::vector<CachingManager::IndexEntry> index = GetCachingManager().GetIndex();
    MonoClass* klass = GetMonoManager().GetEngineClass("CacheIndex");
    if (klass == NULL)
        return NULL;
    MonoClassField* nameField = mono_class_get_field_from_name(klass, "name");
    MonoClassField* bytesField = mono_class_get_field_from_name(klass, "bytesUsed");
    MonoClassField* expiresField = mono_class_get_field_from_name(klass, "expires");
    MonoArray* array = mono_array_new(mono_domain_get(), klass, index.size());
    const int size = mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(array)));
    for (size_t i = 0; i < index.size(); i++)
    {
        // Filled boxed, then copied in with the collector's barrier: the element holds a string.
        MonoObject* boxed = mono_object_new(mono_domain_get(), klass);
        mono_field_set_value(boxed, nameField, ScriptingStringFromStdString(index[i].name));
        mono_field_set_value(boxed, bytesField, &index[i].bytesUsed);
        mono_field_set_value(boxed, expiresField, &index[i].expires);
        mono_gc_wbarrier_value_copy(mono_array_addr_with_size(array, size, i), mono_object_unbox(boxed), 1, klass);
    }
    return array;
}

SInt64 Caching_get_spaceFree()
{
    CachingManager& cache = GetCachingManager();
    return cache.GetMaximumSpace() - cache.GetSpaceUsed();
}

SInt64 Caching_get_maximumAvailableDiskSpace()
{
    return GetCachingManager().GetMaximumSpace();
}

void Caching_set_maximumAvailableDiskSpace(SInt64 bytes)
{
    GetCachingManager().SetMaximumSpace(bytes);
}

SInt64 Caching_get_spaceOccupied()
{
    return GetCachingManager().GetSpaceUsed();
}

SInt64 Caching_get_spaceAvailable()
{
    return Caching_get_spaceFree();
}

SInt64 Caching_get_spaceUsed()
{
    return GetCachingManager().GetSpaceUsed();
}

int Caching_get_expirationDelay()
{
    return GetCachingManager().GetExpirationDelay();
}

void Caching_set_expirationDelay(int seconds)
{
    GetCachingManager().SetExpirationDelay(seconds);
}

MonoBoolean Caching_get_enabled()
{
    return BoolToScriptingBool(GetCachingManager().GetEnabled());
}

void Caching_set_enabled(MonoBoolean enabled)
{
    GetCachingManager().SetEnabled(ScriptingBoolToBool(enabled));
}

MonoBoolean Caching_get_ready()
{
    return BoolToScriptingBool(GetCachingManager().IsReady());
}

void WWW_CUSTOM_WWW(MonoObject* self, MonoString* url, int version)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    WWW* www = new WWWCached(MonoStringToStdString(url).c_str(), version);
    www->Retain();
    if (WWW* previous = static_cast<WWW*>(GetValueWrapperPointer(self)))
        previous->Release();
    SetValueWrapperPointer(self, www);
}
