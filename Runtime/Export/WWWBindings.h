#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// VornaEngine.WWW over the platform's downloads. The wrapper's first field holds the download and
// one reference of it; every call on a disposed wrapper raises NullReferenceException "WWW class
// has already been disposed.", and the data accessors refuse a cached download.
void WWW_CUSTOM_DestroyWWW(MonoObject* self, MonoBoolean cancel);
void WWW_CUSTOM_InitWWW(MonoObject* self, MonoString* url, MonoArray* postData, MonoArray* headers);
MonoString* WWW_get_responseHeadersString(MonoObject* self);
// Empty until the download is done.
MonoArray* WWW_get_bytes(MonoObject* self);
// 0 until the download is done.
int WWW_get_size(MonoObject* self);
// Null without an error.
MonoString* WWW_get_error(MonoObject* self);
MonoBoolean WWW_get_isDone(MonoObject* self);
// The text of a download that is done at once; "" otherwise.
MonoString* WWW_CUSTOM_GetURL(MonoString* url);
float WWW_get_progress(MonoObject* self);
float WWW_get_uploadProgress(MonoObject* self);
// Only logs: web files load in the web player alone.
void WWW_CUSTOM_LoadVornaWeb(MonoObject* self);
MonoString* WWW_get_url(MonoObject* self);
// A new texture of the finished download's picture; before the end, the 8x8 question mark.
MonoObject* WWW_CUSTOM_GetTexture(MonoObject* self, MonoBoolean markNonReadable);
// Nothing before the end; a DXT texture asks to stay compressed.
void WWW_CUSTOM_LoadImageIntoTexture(MonoObject* self, MonoObject* texture);
int WWW_get_threadPriority(MonoObject* self);
void WWW_set_threadPriority(MonoObject* self, int priority);
