/*
 * Starts and stops the shader globals behind one flag, so repeated starts do nothing until a
 * clean-up clears it. Clean-up does not test the flag and runs its steps on each call.
 */
#include "Runtime/Shaders/ShaderSystem.h"

#include <limits.h>

#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/GrabTextures.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"

namespace
{
bool s_Started = false;
}

void InitShaderSystem()
{
    if (s_Started)
        return;
    // Set before the steps below, so a nested call during start-up returns at once.
    s_Started = true;
    Lumaform::SetGlobalMaximumLODValue(INT_MAX);
    InitShaderPropertyGlobals();
    ResetDefaultTexEnvs();
    InitDefaultGrabTextureName();
}

void CleanupShaderSystem()
{
    CleanupShaderPropertyGlobals();
    ResetDefaultTexEnvs();
    CleanupFastPropertyNames();
    Lumaform::CleanupShaderTags();
    CleanupShaderKeywords();
    s_Started = false;
}

bool IsShaderSystemStarted()
{
    return s_Started;
}
