#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

class AsyncOperation;

// Native side of the managed AsyncOperation, whose first field holds the operation; the wrapper
// owns one reference, dropped when it is finalised.
MonoBoolean AsyncOperation_get_isDone(MonoObject* self);
float AsyncOperation_get_progress(MonoObject* self);
int AsyncOperation_get_priority(MonoObject* self);
void AsyncOperation_set_priority(MonoObject* self, int value);
void AsyncOperation_CUSTOM_InternalDestroy(MonoObject* self);

// A new wrapper of the class (AsyncOperation or a class derived from it) that takes over the
// caller's reference; null for a null operation (whose reference, if any, stays the caller's).
MonoObject* CreateScriptingAsyncOperation(AsyncOperation* operation, MonoClass* klass);
