/*
 * Connects the managed particle emitter, animator and renderer to their native components. Scalar
 * setters clamp and forward a single value, while particles, colors and tiles travel as managed
 * arrays whose elements are read and written in their native layout. A wrapper without a native
 * object ends the call early, with NULL where an array is expected. The array setters differ on a
 * null array: the particle one takes it as empty, the other two raise.
 */
#include "Runtime/ExportGenerated/LegacyParticlesBindings.h"

#include <vector>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Filters/Particles/ParticleAnimator.h"
#include "Runtime/Filters/Particles/ParticleEmitter.h"
#include "Runtime/Filters/Particles/ParticleRenderer.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector3.h"

namespace
{
ParticleEmitter* LegacyEmitterOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<ParticleEmitter>(self);
}

ParticleAnimator* LegacyAnimatorOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<ParticleAnimator>(self);
}

ParticleRenderer* LegacyRendererOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<ParticleRenderer>(self);
}

// Finds the element class for the arrays built below; the result is NULL while there is no
// MonoManager.
MonoClass* LegacyParticleValueClass(int which)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(which) : NULL;
}

// Raises negative input to zero and leaves the rest alone: -2.5 becomes 0, 3 stays 3. The
// emitter's scalar setters below all pass through here, so the rule is changed in one place.
float ClampedEmitterValue(float value)
{
    return value < 0.0f ? 0.0f : value;
}
} // namespace

void ParticleEmitter_set_minSize(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetMinSize(ClampedEmitterValue(value));
}

void ParticleEmitter_set_maxSize(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetMaxSize(ClampedEmitterValue(value));
}

void ParticleEmitter_set_minEnergy(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetMinEnergy(ClampedEmitterValue(value));
}

void ParticleEmitter_set_maxEnergy(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetMaxEnergy(ClampedEmitterValue(value));
}

void ParticleEmitter_set_minEmission(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetMinEmission(ClampedEmitterValue(value));
}

void ParticleEmitter_set_maxEmission(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetMaxEmission(ClampedEmitterValue(value));
}

void ParticleEmitter_set_rndAngularVelocity(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetRndAngularVelocity(ClampedEmitterValue(value));
}

MonoArray* ParticleEmitter_get_particles(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    if (emitter == NULL)
        return NULL;
    const int count = emitter->GetParticleCount();
    // Sized up front because GetParticles writes into existing elements. With no particles the
    // copy is skipped and the array is created with length 0, which keeps an empty emitter
    // distinct from the NULL of a missing one.
    std::vector<ScriptParticle> records(static_cast<size_t>(count));
    if (count > 0)
        emitter->GetParticles(records.data(), 0, count);
    return CreateScriptingValueArray(records.data(), records.size(), LegacyParticleValueClass(CommonScriptingClasses::kParticle));
}

void ParticleEmitter_set_particles(MonoObject* self, MonoArray* particles)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    if (emitter == NULL)
        return;
    // A null and an empty array both end as SetParticles(NULL, 0).
    const int length = particles != NULL ? int(GetScriptingArrayLength(particles)) : 0;
    const ScriptParticle* records = length > 0 ? GetScriptingArrayStart<ScriptParticle>(particles) : NULL;
    // The count follows the pointer, so a positive length never goes along with a NULL pointer.
    emitter->SetParticles(records, records != NULL ? length : 0);
}

void ParticleEmitter_Emit2(MonoObject* self, int count)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
    {
        // The reset has to come before Emit, which then works from the position state it leaves.
        emitter->ResetEmitterPos();
        emitter->Emit(count, 0.0f);
    }
}

void ParticleEmitter_Emit3(MonoObject* self, const ParticleEmitArguments* args)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    if (emitter == NULL)
        return;
    ColorRGBA32 color;
    // The arguments bring color as four floats, but EmitOne takes the packed 32-bit form.
    ColorRGBAfToColorRGBA32(color, ColorRGBAf(args->color[0], args->color[1], args->color[2], args->color[3]));
    emitter->EmitOne(Vector3f(args->position[0], args->position[1], args->position[2]), Vector3f(args->velocity[0], args->velocity[1], args->velocity[2]),
                     args->size, args->energy, color, args->rotation, args->angularVelocity);
}

MonoArray* ParticleAnimator_get_colorAnimation(MonoObject* self)
{
    ParticleAnimator* animator = LegacyAnimatorOrRaise(self);
    if (animator == NULL)
        return NULL;
    ColorRGBAf colors[ParticleAnimator::kColorKeys];
    animator->GetColorAnimation(colors);
    return CreateScriptingValueArray(colors, size_t(ParticleAnimator::kColorKeys), LegacyParticleValueClass(CommonScriptingClasses::kColor));
}

// Checks the array before the wrapper, so a null or wrongly sized array is reported even when the
// animator is gone as well.
void ParticleAnimator_set_colorAnimation(MonoObject* self, MonoArray* colors)
{
    if (colors == NULL)
    {
        RaiseNullReferenceException("(null)");
        return;
    }
    // SetColorAnimation gets a bare pointer and no length, so this check is what guarantees
    // kColorKeys readable elements. The message spells the number out; a change of the constant
    // needs a change of the text.
    if (GetScriptingArrayLength(colors) != ParticleAnimator::kColorKeys)
    {
        RaiseVornaException(" Array needs to contain exactly 5 Colors for colorAnimation.");
        return;
    }
    ParticleAnimator* animator = LegacyAnimatorOrRaise(self);
    const ColorRGBAf* values = GetScriptingArrayStart<ColorRGBAf>(colors);
    if (animator != NULL && values != NULL)
        animator->SetColorAnimation(values);
}

MonoArray* ParticleRenderer_get_uvTiles(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    if (renderer == NULL)
        return NULL;
    return CreateScriptingValueArray(renderer->GetFrames(), size_t(renderer->GetFrameCount()), LegacyParticleValueClass(CommonScriptingClasses::kRect));
}

// As with the colors, a null array raises before the wrapper is looked at. An empty array is valid
// and arrives as NULL with length 0.
void ParticleRenderer_set_uvTiles(MonoObject* self, MonoArray* tiles)
{
    if (tiles == NULL)
    {
        RaiseNullReferenceException("(null)");
        return;
    }
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    if (renderer == NULL)
        return;
    const int length = int(GetScriptingArrayLength(tiles));
    renderer->SetUVFrames(length > 0 ? GetScriptingArrayStart<Rectf>(tiles) : NULL, length);
}
