#pragma once

#include "Runtime/Filters/Particles/ParticleStruct.h"

class Matrix4x4f;

// Orders the particles by ascending view depth without translation (far to near), keeping
// particles of equal depth in their order.
void SortLegacyParticlesByDepth(ParticleArray& particles, const Matrix4x4f& view);
