/*
 * Keeps one table of callbacks, all null at start, and reads the fog mode through it.
 */
#include "Runtime/Shaders/ShaderRuntimeHooks.h"

namespace
{
ShaderRuntimeHooks s_Hooks = {};
}

ShaderRuntimeHooks& GetShaderRuntimeHooks()
{
    return s_Hooks;
}

void ResetShaderRuntimeHooks()
{
    s_Hooks = ShaderRuntimeHooks();
}

int GetSceneFogMode()
{
    return s_Hooks.getSceneFogMode != nullptr ? s_Hooks.getSceneFogMode() : 0;
}
