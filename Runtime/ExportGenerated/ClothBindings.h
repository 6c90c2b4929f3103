#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of the cloth family that are built: VornaEngine.ClothRenderer.

MonoBoolean ClothRenderer_get_pauseWhenNotVisible(MonoObject* self);
void ClothRenderer_set_pauseWhenNotVisible(MonoObject* self, MonoBoolean value);
