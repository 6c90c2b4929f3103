#include "Runtime/Mono/MonoUtility.h"

#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "Platform/System/BlockingWait.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Threads/Base/Mutex.h"
#include "Runtime/Threads/MainThreadRelease.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
bool s_RuntimeRunning = false;
std::vector<std::string> s_SearchPaths;
RegisterInternalCallsFunction s_RegisterAllInternalCalls = NULL;

// Runtime version asked for: 6.8 has no 2.0 profile, so the 4.x class library stands in.
const char* const kRuntimeVersion = "v4.0.30319";
const size_t kExceptionMessageSize = 5120;

struct AttachSlot
{
    bool used;
    pthread_t thread;
    // Pins the runtime's thread object while the slot holds it.
    UInt32 threadHandle;
    int count;
    // False for a thread the runtime already knew, which must stay attached.
    bool attachedHere;
};
const int kAttachSlotCount = 4;
AttachSlot s_AttachSlots[kAttachSlotCount];

Mutex& GetAttachMutex()
{
    static Mutex s_Mutex;
    return s_Mutex;
}

#if defined(__SANITIZE_THREAD__)
// The thread sanitizer runs a signal's handler only at the thread's next intercepted call that
// blocks: a thread waiting for a lock the collecting thread holds never took the runtime's stop
// signal, and a handler run inside another's restored the wrong signal mask, so a collection
// waited for good. There the runtime stops threads without signals, where they let it: at its own
// safe points and in the engine's blocking waits. An attached thread is otherwise taken to touch
// managed objects, as the engine's code does between calls into the runtime.
const char* const kThreadSuspend = "coop";
thread_local void* t_UnsafeCookie = NULL;
thread_local void* t_SafeCookie = NULL;
// Set while an attached thread is outside the runtime between its script calls.
thread_local bool t_OutsideRuntime = false;

void TakeThreadIntoRuntime()
{
    void* marker = NULL;
    mono_threads_enter_gc_unsafe_region_unbalanced(&marker);
}

void* EnterBlockingWait(void* stackMarker)
{
    if (t_OutsideRuntime || mono_thread_info_current_unchecked() == NULL)
        return NULL;
    void** marker = static_cast<void**>(stackMarker);
    // A callback from the runtime can come while the thread is outside it already.
    t_UnsafeCookie = mono_threads_enter_gc_unsafe_region_unbalanced(marker);
    t_SafeCookie = mono_threads_enter_gc_safe_region_unbalanced(marker);
    return stackMarker;
}

void LeaveBlockingWait(void*, void* stackMarker)
{
    void** marker = static_cast<void**>(stackMarker);
    mono_threads_exit_gc_safe_region_unbalanced(t_SafeCookie, marker);
    mono_threads_exit_gc_unsafe_region_unbalanced(t_UnsafeCookie, marker);
}
#else
// Engine threads block in native waits while attached (the loading thread waits for its
// main-thread step); a collection must be able to stop them there without their help.
const char* const kThreadSuspend = "preemptive";
#endif

bool IsPrimitiveKind(int kind)
{
    switch (kind)
    {
    case MONO_TYPE_BOOLEAN:
    case MONO_TYPE_CHAR:
    case MONO_TYPE_I1:
    case MONO_TYPE_U1:
    case MONO_TYPE_I2:
    case MONO_TYPE_U2:
    case MONO_TYPE_I4:
    case MONO_TYPE_U4:
    case MONO_TYPE_I8:
    case MONO_TYPE_U8:
    case MONO_TYPE_R4:
    case MONO_TYPE_R8:
        return true;
    default:
        return false;
    }
}

// The value to pass for the argument, or null when it does not fit the parameter.
void* ArgumentForParameter(MonoType* parameter, MonoObject* argument)
{
    int kind = mono_type_get_type(parameter);
    MonoClass* argumentClass = mono_object_get_class(argument);
    if (IsPrimitiveKind(kind))
        return mono_type_get_type(mono_class_get_type(argumentClass)) == kind ? mono_object_unbox(argument) : NULL;
    switch (kind)
    {
    case MONO_TYPE_VALUETYPE:
        return argumentClass == mono_class_from_mono_type(parameter) ? mono_object_unbox(argument) : NULL;
    case MONO_TYPE_CLASS:
        return mono_class_is_subclass_of(argumentClass, mono_class_from_mono_type(parameter), false) ? argument : NULL;
    case MONO_TYPE_STRING:
        return argumentClass == mono_get_string_class() ? argument : NULL;
    case MONO_TYPE_OBJECT:
        return argument;
    default:
        return NULL;
    }
}

MonoObject* InvokeLogged(MonoMethod* method, void* instance, void** arguments, int contextInstanceID, MonoException** exceptionOut)
{
    MonoObject* exception = NULL;
    MonoObject* result = mono_runtime_invoke(method, instance, arguments, &exception);
    if (exceptionOut != NULL)
        *exceptionOut = reinterpret_cast<MonoException*>(exception);
    if (exception != NULL)
    {
        LogScriptException(reinterpret_cast<MonoException*>(exception), contextInstanceID, "");
        return NULL;
    }
    return result;
}

// vsnprintf cuts bytes; a character cut in half would make the message unreadable for the runtime.
void DropIncompleteTrailingCharacter(char* text, size_t length)
{
    size_t start = length;
    size_t continuation = 0;
    while (start > 0 && continuation < 3 && ((unsigned char)text[start - 1] & 0xC0) == 0x80)
    {
        start--;
        continuation++;
    }
    if (start == 0)
        return;
    unsigned char lead = (unsigned char)text[start - 1];
    size_t needed = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead >= 0xC0 && needed > continuation)
        text[start - 1] = '\0';
}

void RaiseExceptionV(MonoImage* image, const char* nameSpace, const char* name, const char* format, va_list arguments)
{
    char message[kExceptionMessageSize];
    int written = vsnprintf(message, sizeof(message), format, arguments);
    if (written < 0)
        message[0] = '\0';
    else if ((size_t)written >= sizeof(message))
        DropIncompleteTrailingCharacter(message, sizeof(message) - 1);
    if (image == NULL || mono_class_from_name(image, nameSpace, name) == NULL)
    {
        image = mono_get_corlib();
        nameSpace = "System";
        name = "Exception";
    }
    MonoException* exception = mono_exception_from_name_msg(image, nameSpace, name, message);
    if (exception == NULL)
        exception = mono_exception_from_name_msg(image, nameSpace, name, "");
    if (exception != NULL)
        mono_runtime_set_pending_exception(exception, false);
}
} // namespace

bool IsStaticMonoMethod(MonoMethod* method)
{
    uint32_t implementationFlags = 0;
    return (mono_method_get_flags(method, &implementationFlags) & MONO_METHOD_ATTR_STATIC) != 0;
}

int GetMonoMethodParameterCount(MonoMethod* method)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    return signature != NULL ? (int)mono_signature_get_param_count(signature) : 0;
}

MonoType* GetMonoMethodParameterType(MonoMethod* method, int index)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    if (signature == NULL)
        return NULL;
    void* iterator = NULL;
    MonoType* type = NULL;
    for (int i = 0; i <= index; i++)
    {
        type = mono_signature_get_params(signature, &iterator);
        if (type == NULL)
            return NULL;
    }
    return type;
}

bool InitializeScriptRuntime(const std::vector<std::string>& searchPaths, const std::string& configDirectory)
{
    if (s_RuntimeRunning)
        return true;
    for (size_t i = 0; i < searchPaths.size() && ScriptRuntimeProgressMessages(); i++)
        ConsolePrintf("Mono path[%d] = '%s'\n", (int)i, searchPaths[i].c_str());

    setenv("MONO_THREADS_SUSPEND", kThreadSuspend, 0);
#if defined(__SANITIZE_THREAD__)
    BlockingWait::SetHooks(EnterBlockingWait, LeaveBlockingWait);
#endif
    // The class library and the runtime configuration are the system's own.
    mono_set_dirs(VORNA_MONO_ASSEMBLY_DIR, VORNA_MONO_CONFIG_DIR);
    mono_config_parse(NULL);

    std::string joined;
    for (size_t i = 0; i < searchPaths.size(); i++)
    {
        if (i != 0)
            joined += ":";
        joined += searchPaths[i];
    }
    mono_set_assemblies_path(joined.c_str());
    s_SearchPaths = searchPaths;

    mono_set_defaults(0, mono_parse_default_optimizations(NULL));
    // Script stack traces carry file and line only with the runtime's debug information on.
    mono_debug_init(MONO_DEBUG_FORMAT_MONO);

    // The finalizer thread asks from its start on whether it is the main thread.
    Thread::mainThreadId = Thread::GetCurrentThreadID();
    MonoDomain* domain = mono_jit_init_version("Vorna Root Domain", kRuntimeVersion);
    if (domain == NULL)
        return false;
    mono_thread_set_main(mono_thread_current());
#if defined(__SANITIZE_THREAD__)
    TakeThreadIntoRuntime();
#endif

    InstallScriptingWrapperHooks();
    s_RuntimeRunning = true;
    if (s_RegisterAllInternalCalls != NULL)
        s_RegisterAllInternalCalls();
    return true;
}

void CleanupScriptRuntime()
{
    if (!s_RuntimeRunning)
        return;
    SetScriptLogCallback(NULL, false);
    // The runtime's clean-up leaves this thread outside it.
    BlockingWait::SetHooks(NULL, NULL);
    mono_runtime_set_shutting_down();
    // 6.8's clean-up also marks the threads as shutting down, stops the thread pool and
    // suspends the other managed threads.
    mono_jit_cleanup(mono_get_root_domain());
    s_RuntimeRunning = false;
    // What the last finalizers let go of.
    ProcessMainThreadReleases();
}

bool IsScriptRuntimeRunning()
{
    return s_RuntimeRunning;
}

const std::vector<std::string>& GetScriptSearchPaths()
{
    return s_SearchPaths;
}

void SetRegisterAllInternalCallsFunction(RegisterInternalCallsFunction function)
{
    s_RegisterAllInternalCalls = function;
}

MonoObject* CallMonoMethodChecked(MonoClass* klass, MonoObject* instance, MonoMethod* method, MonoObject* argument, Object* context)
{
    if (method == NULL)
    {
        ErrorString("Failed to call function because it was null");
        return NULL;
    }
    const char* name = mono_method_get_name(method);
    bool isStatic = IsStaticMonoMethod(method);
    if (!isStatic)
    {
        if (instance == NULL)
        {
            ErrorStringObject(Format("Failed to call function %s because the instance was null", name), context);
            return NULL;
        }
        klass = mono_object_get_class(instance);
    }
    else
    {
        if (klass == NULL)
        {
            ErrorStringObject(Format("Failed to call function %s because the class was null", name), context);
            return NULL;
        }
        instance = NULL;
    }
    int contextInstanceID = instance != NULL ? GetScriptingWrapperInstanceID(instance) : 0;

    int count = GetMonoMethodParameterCount(method);
    if (count == 0)
        return InvokeLogged(method, instance, NULL, contextInstanceID, NULL);
    if (count != 1 || argument == NULL)
    {
        std::string message = Format("Failed to call function %s of class %s\n", name, mono_class_get_name(klass));
        if (argument != NULL)
            message += Format("Calling function %s with 1 parameter but the function requires %d.", name, count);
        else
            message += Format("Calling function %s with no parameters but the function requires %d.", name, count);
        ErrorStringObject(message, context);
        return NULL;
    }

    MonoType* parameter = GetMonoMethodParameterType(method, 0);
    void* value = parameter != NULL ? ArgumentForParameter(parameter, argument) : NULL;
    if (value != NULL)
    {
        void* arguments[] = { value };
        return InvokeLogged(method, instance, arguments, contextInstanceID, NULL);
    }

    // Let the class library's binder convert the argument.
    MonoManager* manager = GetMonoManagerPtr();
    MonoMethod* reflection = NULL;
    if (manager != NULL)
        reflection = manager->GetCommonClasses().GetMethod(isStatic ? CommonScriptingClasses::kInvokeStatic : CommonScriptingClasses::kInvokeMember);
    if (reflection == NULL)
    {
        ErrorString("Failed to call function because it was null");
        return NULL;
    }
    MonoString* methodName = mono_string_new_wrapper(name);
    void* target = isStatic ? static_cast<void*>(mono_type_get_object(mono_domain_get(), mono_class_get_type(klass))) : static_cast<void*>(instance);
    void* arguments[] = { target, methodName, argument };
    return InvokeLogged(reflection, NULL, arguments, contextInstanceID, NULL);
}

MonoObject* CallMonoMethodByName(MonoObject* instance, const char* methodName, MonoObject* argument, Object* context)
{
    if (instance == NULL)
    {
        ErrorStringObject(Format("Failed to call function %s because the instance was null", methodName), context);
        return NULL;
    }
    MonoMethod* method = FindInstanceMethod(mono_object_get_class(instance), methodName);
    return CallMonoMethodChecked(NULL, instance, method, argument, context);
}

MonoObject* CallStaticMonoMethod(MonoMethod* method, void** arguments)
{
    return CallStaticMonoMethodWithException(method, arguments, NULL);
}

MonoObject* CallStaticMonoMethodWithException(MonoMethod* method, void** arguments, MonoException** exception)
{
    if (exception != NULL)
        *exception = NULL;
    if (method == NULL)
    {
        ErrorString("Failed to call function because it was null");
        return NULL;
    }
    return InvokeLogged(method, NULL, arguments, 0, exception);
}

MonoObject* CallStaticMonoMethodByName(const char* className, const char* methodName, void** arguments, MonoException** exception)
{
    if (exception != NULL)
        *exception = NULL;
    MonoMethod* method = FindMethodInEngineNamespaces(className, methodName);
    if (method == NULL)
    {
        ErrorString(Format("Couldn't call method %s because the method %s couldn't be found.", methodName, methodName));
        return NULL;
    }
    return CallStaticMonoMethodWithException(method, arguments, exception);
}

MonoObject* CallStaticMonoMethodOfClass(MonoClass* klass, const char* methodName, void** arguments, MonoException** exception)
{
    if (exception != NULL)
        *exception = NULL;
    MonoMethod* method = klass != NULL ? mono_class_get_method_from_name(klass, methodName, -1) : NULL;
    if (method == NULL)
    {
        ErrorString(Format("Couldn't call method %s in class %s because it wasn't found.", methodName, klass != NULL ? mono_class_get_name(klass) : ""));
        return NULL;
    }
    return CallStaticMonoMethodWithException(method, arguments, exception);
}

void RaiseMonoException(const char* nameSpace, const char* name, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    RaiseExceptionV(mono_get_corlib(), nameSpace, name, format, arguments);
    va_end(arguments);
}

#define VORNA_RAISE_CORLIB_EXCEPTION(FUNCTION, NAMESPACE, NAME) \
    void FUNCTION(const char* format, ...) \
    { \
        va_list arguments; \
        va_start(arguments, format); \
        RaiseExceptionV(mono_get_corlib(), NAMESPACE, NAME, format, arguments); \
        va_end(arguments); \
    }

VORNA_RAISE_CORLIB_EXCEPTION(RaiseSecurityException, "System.Security", "SecurityException")
VORNA_RAISE_CORLIB_EXCEPTION(RaiseArgumentException, "System", "ArgumentException")
VORNA_RAISE_CORLIB_EXCEPTION(RaiseNullReferenceException, "System", "NullReferenceException")
VORNA_RAISE_CORLIB_EXCEPTION(RaiseOutOfRangeException, "System", "IndexOutOfRangeException")

void RaiseNullException(MonoObject* object)
{
    RaiseNullReferenceException("%s", "");
}

void RaiseVornaException(const char* format, ...)
{
    MonoManager* manager = GetMonoManagerPtr();
    va_list arguments;
    va_start(arguments, format);
    RaiseExceptionV(manager != NULL ? manager->GetImage(MonoManager::kEngineAssembly) : NULL, "VornaEngine", "VornaException", format, arguments);
    va_end(arguments);
}

MonoThread* AttachCurrentThreadToMono(MonoDomain* domain)
{
    Mutex::AutoLock lock(GetAttachMutex());
    pthread_t self = pthread_self();
    AttachSlot* empty = NULL;
    for (int i = 0; i < kAttachSlotCount; i++)
    {
        AttachSlot& slot = s_AttachSlots[i];
        if (slot.used && pthread_equal(slot.thread, self))
        {
            slot.count++;
            return reinterpret_cast<MonoThread*>(mono_gchandle_get_target(slot.threadHandle));
        }
        if (!slot.used && empty == NULL)
            empty = &slot;
    }
    if (empty == NULL)
        return NULL;
    bool known = mono_domain_get() != NULL;
    MonoThread* thread = mono_thread_attach(domain != NULL ? domain : mono_get_root_domain());
    if (thread == NULL)
        return NULL;
#if defined(__SANITIZE_THREAD__)
    if (!known)
        TakeThreadIntoRuntime();
#endif
    empty->used = true;
    empty->thread = self;
    empty->threadHandle = mono_gchandle_new(reinterpret_cast<MonoObject*>(thread), true);
    empty->count = 1;
    empty->attachedHere = !known;
    return thread;
}

bool DetachCurrentThreadFromMono()
{
    Mutex::AutoLock lock(GetAttachMutex());
    pthread_t self = pthread_self();
    for (int i = 0; i < kAttachSlotCount; i++)
    {
        AttachSlot& slot = s_AttachSlots[i];
        if (!slot.used || !pthread_equal(slot.thread, self))
            continue;
        if (--slot.count == 0)
        {
            MonoThread* thread = reinterpret_cast<MonoThread*>(mono_gchandle_get_target(slot.threadHandle));
            mono_gchandle_free(slot.threadHandle);
            if (slot.attachedHere && thread != NULL)
            {
                mono_thread_detach(thread);
#if defined(__SANITIZE_THREAD__)
                t_OutsideRuntime = false;
#endif
            }
            slot = AttachSlot();
        }
        return true;
    }
    return false;
}

void LeaveScriptRuntime()
{
#if defined(__SANITIZE_THREAD__)
    if (t_OutsideRuntime || mono_thread_info_current_unchecked() == NULL)
        return;
    // The thread holds no managed object from here on, so any place in its stack will do.
    void* marker = NULL;
    mono_threads_enter_gc_safe_region_unbalanced(&marker);
    t_OutsideRuntime = true;
#endif
}

ScriptRuntimeVisit::ScriptRuntimeVisit() : m_Cookie(NULL), m_WasOutside(false)
{
#if defined(__SANITIZE_THREAD__)
    m_WasOutside = t_OutsideRuntime;
    if (!m_WasOutside)
        return;
    m_Cookie = mono_threads_enter_gc_unsafe_region_unbalanced(reinterpret_cast<void**>(this));
    t_OutsideRuntime = false;
#endif
}

ScriptRuntimeVisit::~ScriptRuntimeVisit()
{
#if defined(__SANITIZE_THREAD__)
    if (!m_WasOutside)
        return;
    mono_threads_exit_gc_unsafe_region_unbalanced(m_Cookie, reinterpret_cast<void**>(this));
    t_OutsideRuntime = true;
#endif
}

ScriptRuntimeStep::ScriptRuntimeStep() : m_Cookie(NULL)
{
#if defined(__SANITIZE_THREAD__)
    if (mono_thread_info_current_unchecked() != NULL)
        m_Cookie = mono_threads_enter_gc_unsafe_region_unbalanced(reinterpret_cast<void**>(this));
#endif
}

ScriptRuntimeStep::~ScriptRuntimeStep()
{
#if defined(__SANITIZE_THREAD__)
    if (m_Cookie != NULL)
        mono_threads_exit_gc_unsafe_region_unbalanced(m_Cookie, reinterpret_cast<void**>(this));
#endif
}

std::vector<MonoClassField*> GetFirstInstanceFields(MonoClass* klass, size_t count)
{
    std::vector<MonoClass*> chain;
    for (; klass != NULL; klass = mono_class_get_parent(klass))
        chain.push_back(klass);
    std::vector<MonoClassField*> fields;
    for (std::vector<MonoClass*>::reverse_iterator c = chain.rbegin(); c != chain.rend() && fields.size() < count; ++c)
    {
        void* iterator = NULL;
        while (MonoClassField* field = mono_class_get_fields(*c, &iterator))
        {
            if ((mono_field_get_flags(field) & MONO_FIELD_ATTR_STATIC) != 0)
                continue;
            fields.push_back(field);
            if (fields.size() == count)
                break;
        }
    }
    return fields;
}

MonoClassField* GetFirstInstanceField(MonoClass* klass)
{
    std::vector<MonoClassField*> fields = GetFirstInstanceFields(klass, 1);
    return fields.empty() ? NULL : fields[0];
}

#if defined(VORNA_HAVE_LEAK_SUPPRESSIONS)
#include "LeakSanitizerSuppressions.h"

extern "C" const char* __lsan_default_suppressions()
{
    return kLeakSuppressions;
}

// Mesa's driver reaches its thread-local data through TLS descriptors, whose blocks the
// sanitizer's tracking of __tls_get_addr misreads as a header with a wild range: the leak check
// at exit then crashes in its tracer. Without the tracking, the threads' static TLS (holding the
// table of the dynamic blocks) is still scanned. Weak: a test program may set options of its own.
extern "C" __attribute__((weak)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
