#pragma once

#include <stdint.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Graphics/ParticleSystem/MinMaxCurve.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"

// The serialized playback settings of one system (the modules' "read-only state").
struct ParticleSystemSettings
{
    float lengthInSec = 5.0f;
    float startDelay = 0.0f;
    float speed = 1.0f;
    uint32_t randomSeed = 0;
    bool looping = true;
    bool prewarm = false;
    bool playOnAwake = true;
    bool moveWithTransform = true;

    // lengthInSec at least 0.1, startDelay and speed at least 0.
    void CheckConsistency();
};

// What a sub-emitter emits with: the emission module's fields from m_Type to m_BurstCount.
struct ParticleEmissionData
{
    enum { kMaxBursts = 4 };

    int type = 0;
    MinMaxCurve rate;
    float burstTime[kMaxBursts] = { 0.0f, 0.0f, 0.0f, 0.0f };
    uint16_t burstParticleCount[kMaxBursts] = { 30, 30, 30, 30 };
    uint8_t burstCount = 0;
};

// One request to spawn particles in a sub-emitter; written by jobs, carried out on the main thread.
struct SubEmitterCommand
{
    float emissionSpacing;
    float emissionOffset;
    Vector3f position;
    Vector3f velocity;
    int32_t subEmitterIndex;
    int32_t count;
    int32_t rateCount;
    float deltaTime;
    float time;
    float age;
};

enum SubEmitterKind
{
    kSubEmitterBirth = 0,
    kSubEmitterDeath = 1,
    kSubEmitterCollision = 2,
    kSubEmitterKindCount = 3,
};

// The simulation state of one system.
struct ParticleSystemRuntime
{
    float accumulatedTime = 0.0f;
    float delayRemaining = 0.0f;
    bool playing = false;
    bool needRestart = true;
    bool stopEmitting = false;
    bool isSubEmitter = false;
    bool emitByDistance = false;
    int32_t pendingEmitCount = 0;
    Matrix4x4f localToWorld = Matrix4x4f::identity;
    Vector3f emitterVelocity = Vector3f(0.0f, 0.0f, 0.0f);
    MinMaxAABB bounds = MinMaxAABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f));
    float time = 0.0f;
    Vector3f previousPosition = Vector3f(0.0f, 0.0f, 0.0f);
    int32_t remainingSteps = 0;
    float maxSize = 1.0f;
    int32_t numTilesX = 1;
    int32_t numTilesY = 1;
    int32_t sortMode = 0;

    SubEmitterCommand* subEmitterCommands = nullptr;
    int32_t subEmitterCommandCount = 0;
    int32_t subEmitterCommandCapacity = 0;
    ParticleEmissionData subEmitterEmission[kSubEmitterKindCount];
    float birthSubEmitterDelay = 0.0f;
    float birthSubEmitterDuration = 0.0f;
    float birthSubEmitterLifetime = 0.0f;
    bool hasSubEmitter[kSubEmitterKindCount] = { false, false, false };

    float emissionSpacing = 0.0f;
    float emissionOffset = 0.0f;
    // Gravity of the physics, read on the main thread before the jobs.
    Vector3f gravity = Vector3f(0.0f, 0.0f, 0.0f);

    bool HasCommandRoom() const { return subEmitterCommandCount < subEmitterCommandCapacity; }
};

// The 80-byte particle record scripts exchange.
struct ParticleRecord
{
    Vector3f position;
    Vector3f velocity;
    Vector3f animatedVelocity;
    Vector3f axisOfRotation;
    float rotation;
    float angularVelocity;
    float size;
    ColorRGBA32 color;
    float randomValue;
    float lifetime;
    float startLifetime;
    float emitAccumulator;
};
static_assert(sizeof(ParticleRecord) == 80, "the script particle record is 80 bytes");

// What the colour, size and sheet modules write for drawing, one entry per particle.
struct ParticleRenderArrays
{
    ColorRGBA32* color;
    float* size;
    float* sheetIndex;
};
