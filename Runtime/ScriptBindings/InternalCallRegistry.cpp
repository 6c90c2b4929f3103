/*
 * Walks the generated table of internal calls and binds each entry in the Mono runtime. Installing
 * hands over two callbacks, and the binding waits until the script host runs the first one. A
 * file-wide flag stops a second walk.
 */
#include "Runtime/ScriptBindings/InternalCallRegistry.h"

#include "Runtime/ScriptBindings/MathTypeLayouts.h"
#include "Runtime/Mono/MonoManager.h"

#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"

namespace
{
bool s_Registered = false;

void AddToRuntime(const char* name, const void* function)
{
    mono_add_internal_call(name, function);
}
} // namespace

void RegisterAllInternalCalls()
{
    if (s_Registered)
        return;
    s_Registered = true;
    ForEachInternalCall(AddToRuntime);
}

void InstallInternalCallRegistration()
{
    SetRegisterAllInternalCallsFunction(RegisterAllInternalCalls);
    SetEngineAssemblyLoadedCallback(CheckEngineTypeLayouts);
}

void ForEachInternalCall(void (*visit)(const char* name, const void* function))
{
    for (size_t i = 0; i < kInternalCallTableSize; i++)
        visit(kInternalCallTable[i].name, kInternalCallTable[i].function);
}

void RaiseUnboundInternalCall(size_t index)
{
    // An index past the end still raises, with (unknown) in place of a name.
    const char* name = index < kInternalCallTableSize ? kInternalCallTable[index].name : "(unknown)";
    RaiseMonoException("System", "NotImplementedException", "The internal call %s has no native implementation in this build", name);
}
