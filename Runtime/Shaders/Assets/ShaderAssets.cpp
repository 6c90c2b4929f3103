#include "Runtime/Shaders/Assets/ShaderAssets.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Shaders/Assets/CGProgram.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"

namespace
{
void EnsureDefaultShader()
{
    Shader::GetDefault();
}
} // namespace

void InstallShaderAssetHooks()
{
    GetShaderRuntimeHooks().findShaderByName = &FindShaderByName;
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.ensureDefaultShader = &EnsureDefaultShader;
    setup.cleanupShaderSystem = &CleanupShaders;
    GfxReloadHooks reload = GetGfxReloadHooks();
    reload.reloadShaders = &Shader::ReloadAll;
    SetGfxReloadHooks(reload);
}
