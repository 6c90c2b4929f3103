#pragma once

#include "Runtime/Mono/MonoTypes.h"

// Native side of the internal calls of VornaEngine.TerrainCollider.

MonoObject* TerrainCollider_get_terrainData(MonoObject* self);
void TerrainCollider_set_terrainData(MonoObject* self, MonoObject* value);
