#pragma once

// Puts the shader, program, name map and material classes into the class list.
void RegisterShaderAssetClasses();
// The shader look-up, default shader, reload and clean-up hooks of the engine and the device.
void InstallShaderAssetHooks();
