/*
 * Declares the free functions that managed particle emitters, animators and renderers call to read
 * and change their native counterparts. Each function takes the managed object first. Numbers
 * travel by value and flags as MonoBoolean, while vectors go through pointers, which a getter
 * fills and a setter only reads. Particles, animation colours and UV tiles cross as managed
 * arrays. Emitting one fully described particle passes a plain block of floats instead of a long
 * parameter list.
 */
#pragma once

#include <mono/utils/mono-publib.h>

#include "Runtime/Mono/MonoTypes.h"

// A declaration is enough because vectors appear here only behind pointers; code that reads or
// writes their components has to include the full type.
struct Vector3f;

// The argument block of VornaEngine.ParticleEmitter.Emit3 (InternalEmitParticleArguments).
struct ParticleEmitArguments
{
    // Field order and types are a binary contract with the managed struct, so both sides have to
    // change together. With 4-byte floats there is no padding: position starts at byte 0, velocity
    // at 12, size at 24, energy at 28, color at 32, rotation at 48 and angularVelocity at 52, 56
    // bytes in total.
    float position[3];
    float velocity[3];
    float size;
    float energy;
    // Four separate floats, not a packed 32-bit colour; narrowing this field would shift the two
    // fields after it.
    float color[4];
    float rotation;
    float angularVelocity;
};

// Native side of the internal calls of VornaEngine.ParticleEmitter, ParticleAnimator and ParticleRenderer.

float ParticleEmitter_get_minSize(MonoObject* self);
float ParticleEmitter_get_maxSize(MonoObject* self);
float ParticleEmitter_get_minEnergy(MonoObject* self);
float ParticleEmitter_get_maxEnergy(MonoObject* self);
float ParticleEmitter_get_minEmission(MonoObject* self);
float ParticleEmitter_get_maxEmission(MonoObject* self);
float ParticleEmitter_get_emitterVelocityScale(MonoObject* self);
float ParticleEmitter_get_rndAngularVelocity(MonoObject* self);
float ParticleEmitter_get_angularVelocity(MonoObject* self);
void ParticleEmitter_set_minSize(MonoObject* self, float value);
void ParticleEmitter_set_maxSize(MonoObject* self, float value);
void ParticleEmitter_set_minEnergy(MonoObject* self, float value);
void ParticleEmitter_set_maxEnergy(MonoObject* self, float value);
void ParticleEmitter_set_minEmission(MonoObject* self, float value);
void ParticleEmitter_set_maxEmission(MonoObject* self, float value);
void ParticleEmitter_set_emitterVelocityScale(MonoObject* self, float value);
void ParticleEmitter_set_rndAngularVelocity(MonoObject* self, float value);
void ParticleEmitter_set_angularVelocity(MonoObject* self, float value);
// The result is written through value instead of being returned, so the caller has to supply
// storage for a whole vector. The other vector getters below follow the same pattern.
void ParticleEmitter_INTERNAL_get_worldVelocity(MonoObject* self, Vector3f* value);
void ParticleEmitter_INTERNAL_set_worldVelocity(MonoObject* self, const Vector3f* value);
void ParticleEmitter_INTERNAL_get_localVelocity(MonoObject* self, Vector3f* value);
void ParticleEmitter_INTERNAL_set_localVelocity(MonoObject* self, const Vector3f* value);
void ParticleEmitter_INTERNAL_get_rndVelocity(MonoObject* self, Vector3f* value);
void ParticleEmitter_INTERNAL_set_rndVelocity(MonoObject* self, const Vector3f* value);
// Flags use Mono's own boolean type rather than C++ bool, so that their width agrees with what the
// runtime passes.
MonoBoolean ParticleEmitter_get_rndRotation(MonoObject* self);
void ParticleEmitter_set_rndRotation(MonoObject* self, MonoBoolean value);
MonoBoolean ParticleEmitter_get_useWorldSpace(MonoObject* self);
void ParticleEmitter_set_useWorldSpace(MonoObject* self, MonoBoolean value);
MonoBoolean ParticleEmitter_get_emit(MonoObject* self);
void ParticleEmitter_set_emit(MonoObject* self, MonoBoolean value);
MonoBoolean ParticleEmitter_get_enabled(MonoObject* self);
void ParticleEmitter_set_enabled(MonoObject* self, MonoBoolean value);
int ParticleEmitter_get_particleCount(MonoObject* self);
// The returned array is a managed object owned by the garbage collector; native code that wants to
// hold it beyond the call needs a GC handle.
MonoArray* ParticleEmitter_get_particles(MonoObject* self);
void ParticleEmitter_set_particles(MonoObject* self, MonoArray* particles);
void ParticleEmitter_Emit2(MonoObject* self, int count);
// Unlike Emit2, which takes just a number of particles, this overload takes the complete state of
// one particle through a pointer to the block above.
void ParticleEmitter_Emit3(MonoObject* self, const ParticleEmitArguments* args);
void ParticleEmitter_INTERNAL_CALL_ClearParticles(MonoObject* self);
void ParticleEmitter_Simulate(MonoObject* self, float deltaTime);
float ParticleAnimator_get_damping(MonoObject* self);
void ParticleAnimator_set_damping(MonoObject* self, float value);
float ParticleAnimator_get_sizeGrow(MonoObject* self);
void ParticleAnimator_set_sizeGrow(MonoObject* self, float value);
void ParticleAnimator_INTERNAL_get_force(MonoObject* self, Vector3f* value);
void ParticleAnimator_INTERNAL_set_force(MonoObject* self, const Vector3f* value);
void ParticleAnimator_INTERNAL_get_rndForce(MonoObject* self, Vector3f* value);
void ParticleAnimator_INTERNAL_set_rndForce(MonoObject* self, const Vector3f* value);
void ParticleAnimator_INTERNAL_get_worldRotationAxis(MonoObject* self, Vector3f* value);
void ParticleAnimator_INTERNAL_set_worldRotationAxis(MonoObject* self, const Vector3f* value);
void ParticleAnimator_INTERNAL_get_localRotationAxis(MonoObject* self, Vector3f* value);
void ParticleAnimator_INTERNAL_set_localRotationAxis(MonoObject* self, const Vector3f* value);
MonoBoolean ParticleAnimator_get_doesAnimateColor(MonoObject* self);
void ParticleAnimator_set_doesAnimateColor(MonoObject* self, MonoBoolean value);
MonoBoolean ParticleAnimator_get_autodestruct(MonoObject* self);
void ParticleAnimator_set_autodestruct(MonoObject* self, MonoBoolean value);
MonoArray* ParticleAnimator_get_colorAnimation(MonoObject* self);
void ParticleAnimator_set_colorAnimation(MonoObject* self, MonoArray* colors);
// The mode crosses as a plain int, so the signature itself does not limit it to valid modes.
int ParticleRenderer_get_particleRenderMode(MonoObject* self);
void ParticleRenderer_set_particleRenderMode(MonoObject* self, int value);
float ParticleRenderer_get_lengthScale(MonoObject* self);
void ParticleRenderer_set_lengthScale(MonoObject* self, float value);
float ParticleRenderer_get_velocityScale(MonoObject* self);
void ParticleRenderer_set_velocityScale(MonoObject* self, float value);
float ParticleRenderer_get_cameraVelocityScale(MonoObject* self);
void ParticleRenderer_set_cameraVelocityScale(MonoObject* self, float value);
float ParticleRenderer_get_maxParticleSize(MonoObject* self);
void ParticleRenderer_set_maxParticleSize(MonoObject* self, float value);
int ParticleRenderer_get_uvAnimationXTile(MonoObject* self);
void ParticleRenderer_set_uvAnimationXTile(MonoObject* self, int value);
int ParticleRenderer_get_uvAnimationYTile(MonoObject* self);
void ParticleRenderer_set_uvAnimationYTile(MonoObject* self, int value);
float ParticleRenderer_get_uvAnimationCycles(MonoObject* self);
void ParticleRenderer_set_uvAnimationCycles(MonoObject* self, float value);
MonoArray* ParticleRenderer_get_uvTiles(MonoObject* self);
void ParticleRenderer_set_uvTiles(MonoObject* self, MonoArray* tiles);
