/*
 * Fills a table of GL function pointers from the system's GL ES library and the platform's
 * extension loader, and translates table offsets back into function names. The names, the table's
 * members and the loading steps are generated from the same macro lists, so a function added to a
 * list turns up in each of them. Loading has to come before the first call through gGL, whose
 * entries are null until then.
 */
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

#include <dlfcn.h>
#include <stddef.h>
#include <string.h>

#include "Runtime/Utilities/LogAssert.h"

GLFunctions gGL;

namespace
{
const char* const kFunctionNames[] = {
#define VORNA_GL_NAME(name) #name,
    VORNA_GL_ALL_FUNCTIONS(VORNA_GL_NAME)
#undef VORNA_GL_NAME
};
const size_t kFunctionCount = sizeof(kFunctionNames) / sizeof(kFunctionNames[0]);
// GetGLFunctionName turns an offset into a name index, which works because names and members
// follow the same list; another kind of member would break the match.
static_assert(sizeof(GLFunctions) == kFunctionCount * sizeof(void*), "the table holds only function pointers");

void* OpenLibrary(GLApi api)
{
    const char* const es2[] = {"libGLESv2.so.2", "libGLESv2.so"};
    const char* const es1[] = {"libGLESv1_CM.so.1", "libGLESv1_CM.so"};
    const char* const* names = api == kGLApiES1 ? es1 : es2;
    for (int i = 0; i < 2; ++i)
    {
        // RTLD_LOCAL keeps the library's symbols out of global lookup, which matters as both GL ES
        // libraries export many of the same names.
        if (void* handle = dlopen(names[i], RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
    return nullptr;
}

template<typename F>
bool Resolve(F& slot, void* library, const char* name)
{
    void* address = library ? dlsym(library, name) : nullptr;
    slot = reinterpret_cast<F>(address);
    return address != nullptr;
}

// Nothing is reported for a missing extension, since a context may lack it. The library is also
// asked when a loader exists but returns null.
template<typename F>
void ResolveExtension(F& slot, void* library, GLProcAddressFunc loader, const char* name)
{
    void* address = loader ? loader(name) : nullptr;
    if (address == nullptr && library != nullptr)
        address = dlsym(library, name);
    slot = reinterpret_cast<F>(address);
}
}

bool LoadGLFunctions(GLFunctions& table, GLApi api, GLProcAddressFunc loader)
{
    // Clearing first leaves the other API's functions null. It also means a failed load wipes a
    // table that was filled before.
    memset(static_cast<void*>(&table), 0, sizeof(table));
    // Kept open for the process: the table points into it.
    void* library = OpenLibrary(api);
    if (library == nullptr)
    {
        ErrorString(api == kGLApiES1 ? "Could not load libGLESv1_CM" : "Could not load libGLESv2");
        return false;
    }
    bool complete = true;
// Resolve stands left of && so that it still runs after an earlier miss and the remaining slots
// get filled.
#define VORNA_GL_CORE(name) complete = Resolve(table.name, library, #name) && complete;
    VORNA_GL_COMMON_FUNCTIONS(VORNA_GL_CORE)
    if (api == kGLApiES1)
    {
        VORNA_GLES1_FUNCTIONS(VORNA_GL_CORE)
    }
    else
    {
        VORNA_GLES2_FUNCTIONS(VORNA_GL_CORE)
    }
#undef VORNA_GL_CORE
#define VORNA_GL_EXT(name) ResolveExtension(table.name, library, loader, #name);
    VORNA_GL_EXTENSION_FUNCTIONS(VORNA_GL_EXT)
#undef VORNA_GL_EXT
    return complete;
}

bool LoadGLFunctions(GLApi api, GLProcAddressFunc loader)
{
    return LoadGLFunctions(gGL, api, loader);
}

const char* GetGLFunctionName(size_t offset)
{
    // With 8-byte pointers, offset 16 is index 2, glBindTexture, while 12 falls inside an entry
    // and gives null.
    if (offset % sizeof(void*) != 0 || offset / sizeof(void*) >= kFunctionCount)
        return nullptr;
    return kFunctionNames[offset / sizeof(void*)];
}
