#pragma once

#include <vector>

#include "Runtime/Graphics/ParticleSystem/ParticleSystemState.h"

class ParticleSystem;
class ParticleSystemRenderer;
namespace Vorna { class GameObject; }

// The particle classes on top of the camera test's class list; once per binary.
void RegisterParticleRendererTestClasses();
// A game object with a transform, a renderer and a stopped system holding no particles.
Vorna::GameObject* MakeParticleObject(const char* name);
// A record of the given place and size, white, living 5 of 5 seconds.
ParticleRecord MakeParticleRecord(const Vector3f& position, float size);
