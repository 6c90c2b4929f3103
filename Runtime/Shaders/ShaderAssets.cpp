/*
 * Connects the shader classes to the rest of the engine through function pointers, so that class
 * registration, engine setup and device reload can reach them. Both functions only store pointers
 * or pass them on; the work happens when the engine calls them.
 */
#include "Runtime/Shaders/ShaderAssets.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Shaders/CGProgram.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"

namespace
{
void EnsureDefaultShader()
{
    Shader::GetDefault();
}
} // namespace

void RegisterShaderAssetClasses()
{
    SetClassRegistrationFunction(Vorna::Material::GetClassIDStatic(), &Vorna::RegisterClass_Material, &Vorna::Material::RegisterClassRecord);
    SetClassRegistrationFunction(Shader::GetClassIDStatic(), &RegisterClass_Shader, &Shader::RegisterClassRecord);
    SetClassRegistrationFunction(ScriptMapper::GetClassIDStatic(), &RegisterClass_ScriptMapper, &ScriptMapper::RegisterClassRecord);
    SetClassRegistrationFunction(CGProgram::GetClassIDStatic(), &RegisterClass_CGProgram, &CGProgram::RegisterClassRecord);
}

void InstallShaderAssetHooks()
{
    GetShaderRuntimeHooks().findShaderByName = &FindShaderByName;
    EngineSetupHooks& setup = GetEngineSetupHooks();
    setup.ensureDefaultShader = &EnsureDefaultShader;
    setup.cleanupShaderSystem = &CleanupShaders;
    // This table is copied, changed and stored back, which keeps the entries that others have set.
    // The setup hooks above are written in place through a reference.
    GfxReloadHooks reload = GetGfxReloadHooks();
    reload.reloadShaders = &Shader::ReloadAll;
    SetGfxReloadHooks(reload);
}
