#pragma once

#include "Runtime/Mono/MonoTypes.h"

// The natives of VornaEngine.TextAsset and VornaEngine.ProceduralMaterial.

// The content up to its first NUL byte as UTF-8 text; "" when it is not UTF-8.
MonoString* TextAsset_Get_Custom_PropText(MonoObject* self);
// Every byte of the content, NUL bytes included.
MonoArray* TextAsset_Get_Custom_PropBytes(MonoObject* self);
// Procedural materials are not built in this player: nothing to stop.
void ProceduralMaterial_CUSTOM_StopRebuilds();
