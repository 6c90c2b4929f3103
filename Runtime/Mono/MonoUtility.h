#pragma once

#include <string>
#include <vector>

#include "Runtime/Mono/MonoTypes.h"

class Object;

// Starts the script runtime once per process: the system class library, the search paths for
// the engine's and the game's assemblies, the root domain "Vorna Root Domain" and the internal
// calls. False when the root domain cannot be made.
bool InitializeScriptRuntime(const std::vector<std::string>& searchPaths, const std::string& configDirectory);
// Shuts the runtime down at quit; no managed call may follow.
void CleanupScriptRuntime();
bool IsScriptRuntimeRunning();
// A copy of the search paths given at start-up.
const std::vector<std::string>& GetScriptSearchPaths();

// Method facts the bridge asks for; a method whose signature cannot be read has no parameters.
bool IsStaticMonoMethod(MonoMethod* method);
int GetMonoMethodParameterCount(MonoMethod* method);
// The type of parameter index, or null past the last one.
MonoType* GetMonoMethodParameterType(MonoMethod* method, int index);

// Registers every internal call of the engine API; run at the end of the start-up.
typedef void (*RegisterInternalCallsFunction)();
void SetRegisterAllInternalCallsFunction(RegisterInternalCallsFunction function);

// Calls a method with one optional argument, converting it or going through the engine API's
// reflection helpers when it does not fit; failures and script exceptions are logged with the
// context object's instance ID and give null.
MonoObject* CallMonoMethodChecked(MonoClass* klass, MonoObject* instance, MonoMethod* method, MonoObject* argument, Object* context);
MonoObject* CallMonoMethodByName(MonoObject* instance, const char* methodName, MonoObject* argument, Object* context);
// Static calls with the runtime's argument array; an exception is logged and gives null.
MonoObject* CallStaticMonoMethod(MonoMethod* method, void** arguments);
MonoObject* CallStaticMonoMethodWithException(MonoMethod* method, void** arguments, MonoException** exception);
MonoObject* CallStaticMonoMethodByName(const char* className, const char* methodName, void** arguments, MonoException** exception = NULL);
MonoObject* CallStaticMonoMethodOfClass(MonoClass* klass, const char* methodName, void** arguments, MonoException** exception = NULL);

// Raising managed exceptions from internal calls: each sets the exception pending on the
// calling thread and returns; the caller returns at once and the runtime throws it when control
// is back in managed code, so no C++ frame is unwound by it. Messages are cut to 5119 bytes.
void RaiseMonoException(const char* nameSpace, const char* name, const char* format, ...) __attribute__((format(printf, 3, 4)));
void RaiseSecurityException(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RaiseArgumentException(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RaiseNullReferenceException(const char* format, ...) __attribute__((format(printf, 1, 2)));
void RaiseOutOfRangeException(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The null-reference exception with an empty message, for a null or destroyed target object.
void RaiseNullException(MonoObject* object);
// VornaEngine.VornaException of the engine API assembly.
void RaiseVornaException(const char* format, ...) __attribute__((format(printf, 1, 2)));

// For threads other than the main thread around their calls into scripts; at most four such
// threads at a time (null when all slots are taken). Attaching nests; the last detach detaches.
MonoThread* AttachCurrentThreadToMono(MonoDomain* domain);
bool DetachCurrentThreadFromMono();
// A thread that stays attached but calls scripts only now and then (a mixer thread) is outside
// the runtime between its calls, where the runtime stops threads only at points they offer, so
// that a collection does not wait for it: it leaves once after attaching and visits for each call.
void LeaveScriptRuntime();
class ScriptRuntimeVisit
{
public:
    ScriptRuntimeVisit();
    ~ScriptRuntimeVisit();
    ScriptRuntimeVisit(const ScriptRuntimeVisit&) = delete;
    ScriptRuntimeVisit& operator=(const ScriptRuntimeVisit&) = delete;

private:
    void* m_Cookie;
    bool m_WasOutside;
};

// Where the runtime stops threads without signals, it runs the engine's calls in its safe state;
// a runtime function that takes the runtime's own locks or may collect without stepping in itself
// (walking the script stack, making a string from UTF-16) is called inside this scope.
class ScriptRuntimeStep
{
public:
    ScriptRuntimeStep();
    ~ScriptRuntimeStep();
    ScriptRuntimeStep(const ScriptRuntimeStep&) = delete;
    ScriptRuntimeStep& operator=(const ScriptRuntimeStep&) = delete;

private:
    void* m_Cookie;
};

// The first instance fields of the class (at most count), its bases' fields first.
std::vector<MonoClassField*> GetFirstInstanceFields(MonoClass* klass, size_t count);
// The first instance field of the class or its bases; null for none.
MonoClassField* GetFirstInstanceField(MonoClass* klass);
