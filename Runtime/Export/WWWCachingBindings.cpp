/*
 * Connects script download objects and the download cache to their native counterparts. A
 * wrapper's pointer slot owns one reference to a WWW: the two constructors, WWW_CUSTOM_InitWWW and
 * WWW_CUSTOM_WWW, fill it, the accessors read it through DownloadOrRaise, and
 * WWW_CUSTOM_DestroyWWW empties it. Natives that hand out bytes or textures also pass through
 * RefuseCachedDownload. The Caching natives keep no state of their own and, apart from two fixed
 * answers, go to the caching manager.
 */
#include "Runtime/Export/WWWCachingBindings.h"

#include <string>
#include <vector>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Caching/CachingManager.h"
#include "Runtime/AssetBundles/WWWCached.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/WWW/WWW.h"

namespace
{
// The download behind the wrapper; null with the disposed exception pending.
WWW* DownloadOrRaise(MonoObject* self)
{
    // A null wrapper and a wrapper whose slot was emptied by WWW_CUSTOM_DestroyWWW are treated
    // alike. Raising does not leave this function, so callers have to test the result before using
    // it.
    WWW* www = self != NULL ? static_cast<WWW*>(GetValueWrapperPointer(self)) : NULL;
    if (www == NULL)
        RaiseSystemException("NullReferenceException", "%s", "WWW class has already been disposed.");
    return www;
}

// A cached download gives its data only as an asset bundle.
bool RefuseCachedDownload(WWW* www)
{
    if (www->GetType() != WWW::kCachedRequest)
        return false;
    // This is a log entry, not an exception: the script carries on with a null result or an
    // unchanged texture.
    ErrorString("WWWCached data can only be accessed using the assetBundle property!");
    return true;
}
} // namespace

void WWW_CUSTOM_DestroyWWW(MonoObject* self, MonoBoolean cancel)
{
    // DownloadOrRaise is not used here, so destroying a wrapper a second time, for example by the
    // finalizer after an explicit dispose, ends quietly instead of raising.
    WWW* www = self != NULL ? static_cast<WWW*>(GetValueWrapperPointer(self)) : NULL;
    if (www == NULL)
        return;
    // The slot is emptied before the reference is given up, so a later call on this wrapper finds
    // null and not a released download.
    SetValueWrapperPointer(self, NULL);
    // Cancelling happens at once on the calling thread, while the reference taken from the slot
    // still keeps the download alive.
    if (ScriptingBoolToBool(cancel))
        www->Cancel();
    // From the finalizer: the reference is dropped on the main thread.
    ReleaseOnMainThread([](void* record) { static_cast<WWW*>(record)->Release(); }, www);
}

void WWW_CUSTOM_InitWWW(MonoObject* self, MonoString* url, MonoArray* postData, MonoArray* headers)
{
    // Without a wrapper there is no slot to own the new download, so nothing may be created.
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    std::string urlText = MonoStringToStdString(url);
    WWWHeaders headerMap;
    if (headers != NULL)
    {
        size_t count = mono_array_length(headers);
        // The array is flat: name, value, name, value. Testing i + 1 drops a last name without a
        // value: with five elements the pairs are (0, 1) and (2, 3), and element 4 is ignored. A
        // repeated name ends with its last value.
        for (size_t i = 0; i + 1 < count; i += 2)
        {
            MonoString* name = mono_array_get(headers, MonoString*, i);
            MonoString* value = mono_array_get(headers, MonoString*, i + 1);
            headerMap[MonoStringToStdString(name)] = MonoStringToStdString(value);
        }
    }
    const char* data = NULL;
    // The length tells apart two cases that both have null data: no array stays at -1, while an
    // empty array gives 0.
    int length = -1;
    if (postData != NULL)
    {
        length = static_cast<int>(mono_array_length(postData));
        // This points straight into the managed array and is no copy. An empty array has no
        // element 0 to take the address of, hence the null.
        data = length > 0 ? mono_array_addr(postData, char, 0) : NULL;
    }
    WWW* www = CreateWWW(urlText.c_str(), data, length, headerMap, false, false, 0);
    // This reference belongs to the wrapper's slot; WWW_CUSTOM_DestroyWWW gives it back.
    www->Retain();
    // Running the constructor again on the same wrapper replaces its download. The old reference
    // must be returned before the slot is overwritten, or nothing could release it any more.
    if (WWW* previous = static_cast<WWW*>(GetValueWrapperPointer(self)))
        previous->Release();
    SetValueWrapperPointer(self, www);
}

MonoString* WWW_get_responseHeadersString(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    return www != NULL ? ScriptingStringFromStdString(www->GetResponseHeaders()) : NULL;
}

MonoArray* WWW_get_bytes(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    if (www == NULL || RefuseCachedDownload(www))
        return NULL;
    // A running download gives an empty array, so null is left to mean a disposed wrapper or a
    // refused cached download.
    if (!www->IsDone())
        return CreateScriptingValueArray<UInt8>(NULL, 0, mono_get_byte_class());
    return CreateScriptingValueArray<UInt8>(www->GetData(), www->GetSize(), mono_get_byte_class());
}

int WWW_get_size(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    if (www == NULL || !www->IsDone())
        return 0;
    return static_cast<int>(www->GetSize());
}

MonoString* WWW_get_error(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    // Null stands for both a disposed wrapper and a download without an error; the pending
    // exception tells them apart.
    const char* error = www != NULL ? www->GetReportedError() : NULL;
    return error != NULL ? ScriptingStringFromCString(error) : NULL;
}

MonoBoolean WWW_get_isDone(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    return www != NULL ? BoolToScriptingBool(www->IsDone()) : 0;
}

MonoString* WWW_CUSTOM_GetURL(MonoString* url)
{
    std::string urlText = MonoStringToStdString(url);
    // No wrapper owns this download, so the function holds its own reference. IsDone is asked
    // once, right after the start, with no waiting.
    WWW* www = CreateWWW(urlText.c_str(), NULL, -1, WWWHeaders(), false, false, 0);
    www->Retain();
    MonoString* text = www->IsDone() ? ScriptingStringFromBytes(reinterpret_cast<const char*>(www->GetData()), www->GetSize())
                                     : ScriptingStringFromCString("");
    // The text has to be built before this point, because the release may end the download and its
    // data with it.
    www->Release();
    return text;
}

float WWW_get_progress(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    return www != NULL ? www->GetProgress() : 0.0f;
}

float WWW_get_uploadProgress(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    return www != NULL ? www->GetUploadProgress() : 0.0f;
}

void WWW_CUSTOM_LoadVornaWeb(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    // A download that is still running is passed over without a log entry.
    if (www == NULL || !www->IsDone())
        return;
    LogString(std::string("Requested loading vorna web file ") + www->GetUrl() + ". This will only be loaded in the web player.");
}

MonoString* WWW_get_url(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    return www != NULL ? ScriptingStringFromCString(www->GetUrl()) : NULL;
}

int WWW_get_threadPriority(MonoObject* self)
{
    WWW* www = DownloadOrRaise(self);
    return www != NULL ? www->GetThreadPriority() : 0;
}

void WWW_set_threadPriority(MonoObject* self, int priority)
{
    if (WWW* www = DownloadOrRaise(self))
        www->SetThreadPriority(priority);
}

MonoObject* WWW_CUSTOM_GetTexture(MonoObject* self, MonoBoolean markNonReadable)
{
    WWW* www = DownloadOrRaise(self);
    if (www == NULL || RefuseCachedDownload(www))
        return NULL;
    // The texture is created before the download's state is known, so a script gets a texture
    // object even from a running or failed download.
    Texture2D* texture = CreateTexture2DObject();
    // A failed download's partial body gives the empty texture, as a running one does.
    const bool done = www->IsDone() && www->CheckWholeFor("texture");
    // Null data with size 0 requests the placeholder picture. The false declines compression,
    // which is asked for only when loading into an existing DXT texture.
    LoadImageIntoTexture(*texture, done ? www->GetData() : NULL, done ? www->GetSize() : 0, false, ScriptingBoolToBool(markNonReadable));
    return ObjectToScriptingObject(texture);
}

void WWW_CUSTOM_LoadImageIntoTexture(MonoObject* self, MonoObject* texture)
{
    WWW* www = DownloadOrRaise(self);
    // The download is examined before the target, so a disposed wrapper reports itself even when
    // the texture is null as well.
    if (www == NULL || RefuseCachedDownload(www) || !www->CheckWholeFor("texture"))
        return;
    Texture2D* target = ScriptingWrapperToObjectOrRaise<Texture2D>(texture);
    if (target == NULL)
        return;
    const int format = target->GetTextureFormat();
    // The new picture follows the target's present format: a DXT5 target passes true below, a
    // format outside these three passes false.
    const bool compressed = format == kTexFormatDXT1 || format == kTexFormatDXT3 || format == kTexFormatDXT5;
    LoadImageIntoTexture(*target, www->GetData(), www->GetSize(), compressed, false);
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

// Shares SetNoBackupFlag with its counterpart above; the last argument alone decides between
// setting and clearing.
void Caching_CUSTOM_ResetNoBackupFlag(MonoString* url, int version)
{
    GetCachingManager().SetNoBackupFlag(MonoStringToStdString(url), version, false);
}

MonoArray* Caching_get_index()
{
    // A local copy, so the array size and the loop below work from the same list even if the cache
    // changes meanwhile.
    std::vector<CachingManager::IndexEntry> index = GetCachingManager().GetIndex();
    MonoClass* klass = GetMonoManager().GetEngineClass("CacheIndex");
    // If the script class cannot be found the result is null, whereas an empty cache gives an
    // array of length 0.
    if (klass == NULL)
        return NULL;
    MonoClassField* nameField = mono_class_get_field_from_name(klass, "name");
    MonoClassField* bytesField = mono_class_get_field_from_name(klass, "bytesUsed");
    MonoClassField* expiresField = mono_class_get_field_from_name(klass, "expires");
    MonoArray* array = mono_array_new(mono_domain_get(), klass, index.size());
    // The elements are structs stored inline, so the step between them is the struct's size, not
    // that of a pointer.
    const int size = mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(array)));
    for (size_t i = 0; i < index.size(); i++)
    {
        // Filled boxed, then copied in with the collector's barrier: the element holds a string.
        MonoObject* boxed = mono_object_new(mono_domain_get(), klass);
        // Mono takes a reference field as the object itself but a value field as the address of
        // its value. The two value fields below are copied raw, so their native types must have
        // the same width as the managed ones.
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
    // In bytes: a maximum of 1000 with 400 used gives 600. Nothing clamps the difference, so usage
    // above the maximum comes out negative.
    return cache.GetMaximumSpace() - cache.GetSpaceUsed();
}

void Caching_set_maximumAvailableDiskSpace(SInt64 bytes)
{
    GetCachingManager().SetMaximumSpace(bytes);
}

void Caching_set_expirationDelay(int seconds)
{
    GetCachingManager().SetExpirationDelay(seconds);
}

void Caching_set_enabled(MonoBoolean enabled)
{
    GetCachingManager().SetEnabled(ScriptingBoolToBool(enabled));
}

// The constructor for a cached download: it builds a WWWCached directly instead of going through
// CreateWWW, and follows the same slot ownership as WWW_CUSTOM_InitWWW. Downloads made here are
// the kind whose bytes and textures are refused.
void WWW_CUSTOM_WWW(MonoObject* self, MonoString* url, int version)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    // The converted URL is a temporary, so the pointer passed in is valid only until the end of
    // this statement.
    WWW* www = new WWWCached(MonoStringToStdString(url).c_str(), version);
    www->Retain();
    if (WWW* previous = static_cast<WWW*>(GetValueWrapperPointer(self)))
        previous->Release();
    SetValueWrapperPointer(self, www);
}
