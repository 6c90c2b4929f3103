#include "Runtime/Export/AsyncOperationBindings.h"

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Threads/MainThreadRelease.h"

namespace
{
AsyncOperation* OperationOrRaise(MonoObject* self)
{
    return static_cast<AsyncOperation*>(ScriptingWrapperToNativePtr(self));
}
} // namespace

MonoBoolean AsyncOperation_get_isDone(MonoObject* self)
{
    AsyncOperation* operation = OperationOrRaise(self);
    return operation != NULL ? BoolToScriptingBool(operation->IsDone()) : 0;
}

float AsyncOperation_get_progress(MonoObject* self)
{
    AsyncOperation* operation = OperationOrRaise(self);
    return operation != NULL ? operation->GetProgress() : 0.0f;
}

int AsyncOperation_get_priority(MonoObject* self)
{
    AsyncOperation* operation = OperationOrRaise(self);
    return operation != NULL ? operation->GetPriority() : 0;
}

void AsyncOperation_set_priority(MonoObject* self, int value)
{
    if (AsyncOperation* operation = OperationOrRaise(self))
        operation->SetPriority(value);
}

void AsyncOperation_CUSTOM_InternalDestroy(MonoObject* self)
{
    AsyncOperation* operation = static_cast<AsyncOperation*>(GetValueWrapperPointer(self));
    if (operation == NULL)
        return;
    SetValueWrapperPointer(self, NULL);
    // From the finalizer: the reference is dropped on the main thread.
    ReleaseOnMainThread([](void* record) { static_cast<AsyncOperation*>(record)->Release(); }, operation);
}

MonoObject* CreateScriptingAsyncOperation(AsyncOperation* operation, MonoClass* klass)
{
    if (operation == NULL || klass == NULL)
        return NULL;
    MonoObject* wrapper = mono_object_new(mono_domain_get(), klass);
    if (wrapper == NULL)
        return NULL;
    SetValueWrapperPointer(wrapper, operation);
    return wrapper;
}
