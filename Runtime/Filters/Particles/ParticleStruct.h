#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

// One legacy particle, in world space or relative to the emitter's position and rotation.
struct Particle
{
    Vector3f position;
    Vector3f velocity;
    float size;
    float rotation;
    float angularVelocity;
    float energy;
    float startEnergy;
    ColorRGBA32 color;
};
static_assert(sizeof(Particle) == 48, "legacy particle");

// The managed particle record: angles in degrees, the colour as floats.
struct ScriptParticle
{
    Vector3f position;
    Vector3f velocity;
    float size;
    float rotation;
    float angularVelocity;
    float energy;
    float startEnergy;
    ColorRGBAf color;
};
static_assert(sizeof(ScriptParticle) == 60, "script particle");

// What the emitter shares with its animator, collider and renderer each step.
struct ParticleEmitterInfo
{
    MinMaxAABB bounds;
    float maxEmitterSize;
    float maxParticleSize;
    float maxEnergy;
    bool useWorldSpace;
    bool hasEmitted;
    bool isEmitting;

    ParticleEmitterInfo()
        : maxEmitterSize(0.0f), maxParticleSize(0.0f), maxEnergy(0.0f), useWorldSpace(false), hasEmitted(false), isEmitting(false)
    {
    }
};

typedef dynamic_array<Particle> ParticleArray;

enum { kMaxLegacyParticleCount = 16250 };
