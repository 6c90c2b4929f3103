#pragma once

#include "Runtime/Mono/MonoTypes.h"

class ChannelAssigns;
class MaterialPropertyBlock;

// The channel set of the last successful Material.SetPass, while the shader it came from still
// exists; null before one. Render and the immediate mesh draws need it.
const ChannelAssigns* GetRememberedPassChannels();
// Forgets the remembered pass (for tests and shutdown).
void ForgetRememberedPass();

// The property block a managed MaterialPropertyBlock holds; null with NullReferenceException
// pending for a null wrapper or one whose block was destroyed.
MaterialPropertyBlock* ScriptingWrapperToPropertyBlock(MonoObject* wrapper);
