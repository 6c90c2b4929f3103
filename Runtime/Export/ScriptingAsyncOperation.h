#pragma once

#include "Runtime/Mono/MonoTypes.h"

class AsyncOperation;

// A new wrapper of the class (AsyncOperation or a class derived from it) that takes over the
// caller's reference; null for a null operation (whose reference, if any, stays the caller's).
// The managed AsyncOperation's first field holds the operation; the wrapper owns one reference,
// dropped when it is finalised.
MonoObject* CreateScriptingAsyncOperation(AsyncOperation* operation, MonoClass* klass);
