/*
 * Finds the requested engine calls by full name in the generated call table and registers their
 * native functions with the script runtime one at a time.
 */
#include "Tests/Runtime/ScriptBindings/EngineCallTestSupport.h"

#include <string>

#include <gtest/gtest.h>

#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Tests/Runtime/Mono/ScriptTestSupport.h"

namespace ScriptTest
{
void RegisterEngineCalls(const char* typeName, std::initializer_list<const char*> methods)
{
    for (const char* method : methods)
    {
        const std::string name = std::string(typeName) + "::" + method;
        const InternalCallEntry* found = nullptr;
        for (size_t i = 0; i < kInternalCallTableSize && found == nullptr; i++)
            if (name == kInternalCallTable[i].name)
                found = &kInternalCallTable[i];
        // The null test must come first, since an absent name leaves found null. Both failures are
        // non-fatal, so the remaining methods are still registered.
        if (found == nullptr || !found->bound)
        {
            ADD_FAILURE() << name << (found == nullptr ? " is not in the internal-call table" : " has no native function");
            continue;
        }
        RegisterInternalCalls(typeName, { { method, found->function } });
    }
}
}
