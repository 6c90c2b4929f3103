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

MonoClass* LegacyParticleValueClass(int which)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(which) : NULL;
}

float ClampedEmitterValue(float value)
{
    return value < 0.0f ? 0.0f : value;
}
} // namespace

float ParticleEmitter_get_minSize(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetMinSize() : 0.0f;
}

float ParticleEmitter_get_maxSize(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetMaxSize() : 0.0f;
}

float ParticleEmitter_get_minEnergy(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetMinEnergy() : 0.0f;
}

float ParticleEmitter_get_maxEnergy(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetMaxEnergy() : 0.0f;
}

float ParticleEmitter_get_minEmission(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetMinEmission() : 0.0f;
}

float ParticleEmitter_get_maxEmission(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetMaxEmission() : 0.0f;
}

float ParticleEmitter_get_emitterVelocityScale(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetEmitterVelocityScale() : 0.0f;
}

float ParticleEmitter_get_rndAngularVelocity(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetRndAngularVelocity() : 0.0f;
}

float ParticleEmitter_get_angularVelocity(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetAngularVelocity() : 0.0f;
}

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

void ParticleEmitter_set_emitterVelocityScale(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetEmitterVelocityScale(value);
}

void ParticleEmitter_set_rndAngularVelocity(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetRndAngularVelocity(ClampedEmitterValue(value));
}

void ParticleEmitter_set_angularVelocity(MonoObject* self, float value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetAngularVelocity(value);
}

void ParticleEmitter_INTERNAL_get_worldVelocity(MonoObject* self, Vector3f* value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        *value = emitter->GetWorldVelocity();
}

void ParticleEmitter_INTERNAL_set_worldVelocity(MonoObject* self, const Vector3f* value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetWorldVelocity(*value);
}

void ParticleEmitter_INTERNAL_get_localVelocity(MonoObject* self, Vector3f* value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        *value = emitter->GetLocalVelocity();
}

void ParticleEmitter_INTERNAL_set_localVelocity(MonoObject* self, const Vector3f* value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetLocalVelocity(*value);
}

void ParticleEmitter_INTERNAL_get_rndVelocity(MonoObject* self, Vector3f* value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        *value = emitter->GetRndVelocity();
}

void ParticleEmitter_INTERNAL_set_rndVelocity(MonoObject* self, const Vector3f* value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetRndVelocity(*value);
}

MonoBoolean ParticleEmitter_get_rndRotation(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? BoolToScriptingBool(emitter->GetRndRotation()) : 0;
}

void ParticleEmitter_set_rndRotation(MonoObject* self, MonoBoolean value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetRndRotation(ScriptingBoolToBool(value));
}

MonoBoolean ParticleEmitter_get_useWorldSpace(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? BoolToScriptingBool(emitter->GetUseWorldSpace()) : 0;
}

void ParticleEmitter_set_useWorldSpace(MonoObject* self, MonoBoolean value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetUseWorldSpace(ScriptingBoolToBool(value));
}

MonoBoolean ParticleEmitter_get_emit(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? BoolToScriptingBool(emitter->IsEmitting()) : 0;
}

void ParticleEmitter_set_emit(MonoObject* self, MonoBoolean value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetEmit(ScriptingBoolToBool(value));
}

MonoBoolean ParticleEmitter_get_enabled(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? BoolToScriptingBool(emitter->GetEnabled()) : 0;
}

void ParticleEmitter_set_enabled(MonoObject* self, MonoBoolean value)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->SetEnabled(ScriptingBoolToBool(value));
}

int ParticleEmitter_get_particleCount(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    return emitter != NULL ? emitter->GetParticleCount() : 0;
}

MonoArray* ParticleEmitter_get_particles(MonoObject* self)
{
    ParticleEmitter* emitter = LegacyEmitterOrRaise(self);
    if (emitter == NULL)
        return NULL;
    const int count = emitter->GetParticleCount();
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
    const int length = particles != NULL ? int(GetScriptingArrayLength(particles)) : 0;
    const ScriptParticle* records = length > 0 ? GetScriptingArrayStart<ScriptParticle>(particles) : NULL;
    emitter->SetParticles(records, records != NULL ? length : 0);
}

void ParticleEmitter_Emit2(MonoObject* self, int count)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
    {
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
    ColorRGBAfToColorRGBA32(color, ColorRGBAf(args->color[0], args->color[1], args->color[2], args->color[3]));
    emitter->EmitOne(Vector3f(args->position[0], args->position[1], args->position[2]), Vector3f(args->velocity[0], args->velocity[1], args->velocity[2]),
                     args->size, args->energy, color, args->rotation, args->angularVelocity);
}

void ParticleEmitter_INTERNAL_CALL_ClearParticles(MonoObject* self)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->ClearParticles();
}

void ParticleEmitter_Simulate(MonoObject* self, float deltaTime)
{
    if (ParticleEmitter* emitter = LegacyEmitterOrRaise(self))
        emitter->Update(deltaTime);
}

float ParticleAnimator_get_damping(MonoObject* self)
{
    ParticleAnimator* animator = LegacyAnimatorOrRaise(self);
    return animator != NULL ? animator->GetDamping() : 0.0f;
}

void ParticleAnimator_set_damping(MonoObject* self, float value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetDamping(value);
}

float ParticleAnimator_get_sizeGrow(MonoObject* self)
{
    ParticleAnimator* animator = LegacyAnimatorOrRaise(self);
    return animator != NULL ? animator->GetSizeGrow() : 0.0f;
}

void ParticleAnimator_set_sizeGrow(MonoObject* self, float value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetSizeGrow(value);
}

void ParticleAnimator_INTERNAL_get_force(MonoObject* self, Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        *value = animator->GetForce();
}

void ParticleAnimator_INTERNAL_set_force(MonoObject* self, const Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetForce(*value);
}

void ParticleAnimator_INTERNAL_get_rndForce(MonoObject* self, Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        *value = animator->GetRndForce();
}

void ParticleAnimator_INTERNAL_set_rndForce(MonoObject* self, const Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetRndForce(*value);
}

void ParticleAnimator_INTERNAL_get_worldRotationAxis(MonoObject* self, Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        *value = animator->GetWorldRotationAxis();
}

void ParticleAnimator_INTERNAL_set_worldRotationAxis(MonoObject* self, const Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetWorldRotationAxis(*value);
}

void ParticleAnimator_INTERNAL_get_localRotationAxis(MonoObject* self, Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        *value = animator->GetLocalRotationAxis();
}

void ParticleAnimator_INTERNAL_set_localRotationAxis(MonoObject* self, const Vector3f* value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetLocalRotationAxis(*value);
}

MonoBoolean ParticleAnimator_get_doesAnimateColor(MonoObject* self)
{
    ParticleAnimator* animator = LegacyAnimatorOrRaise(self);
    return animator != NULL ? BoolToScriptingBool(animator->GetDoesAnimateColor()) : 0;
}

void ParticleAnimator_set_doesAnimateColor(MonoObject* self, MonoBoolean value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetDoesAnimateColor(ScriptingBoolToBool(value));
}

MonoBoolean ParticleAnimator_get_autodestruct(MonoObject* self)
{
    ParticleAnimator* animator = LegacyAnimatorOrRaise(self);
    return animator != NULL ? BoolToScriptingBool(animator->GetAutodestruct()) : 0;
}

void ParticleAnimator_set_autodestruct(MonoObject* self, MonoBoolean value)
{
    if (ParticleAnimator* animator = LegacyAnimatorOrRaise(self))
        animator->SetAutodestruct(ScriptingBoolToBool(value));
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

void ParticleAnimator_set_colorAnimation(MonoObject* self, MonoArray* colors)
{
    if (colors == NULL)
    {
        RaiseNullReferenceException("(null)");
        return;
    }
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

int ParticleRenderer_get_particleRenderMode(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetRenderMode() : 0;
}

void ParticleRenderer_set_particleRenderMode(MonoObject* self, int value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetRenderMode(value);
}

float ParticleRenderer_get_lengthScale(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetLengthScale() : 0.0f;
}

void ParticleRenderer_set_lengthScale(MonoObject* self, float value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetLengthScale(value);
}

float ParticleRenderer_get_velocityScale(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetVelocityScale() : 0.0f;
}

void ParticleRenderer_set_velocityScale(MonoObject* self, float value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetVelocityScale(value);
}

float ParticleRenderer_get_cameraVelocityScale(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetCameraVelocityScale() : 0.0f;
}

void ParticleRenderer_set_cameraVelocityScale(MonoObject* self, float value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetCameraVelocityScale(value);
}

float ParticleRenderer_get_maxParticleSize(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetMaxParticleSize() : 0.0f;
}

void ParticleRenderer_set_maxParticleSize(MonoObject* self, float value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetMaxParticleSize(value);
}

int ParticleRenderer_get_uvAnimationXTile(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetXTile() : 0;
}

void ParticleRenderer_set_uvAnimationXTile(MonoObject* self, int value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetXTile(value);
}

int ParticleRenderer_get_uvAnimationYTile(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetYTile() : 0;
}

void ParticleRenderer_set_uvAnimationYTile(MonoObject* self, int value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetYTile(value);
}

float ParticleRenderer_get_uvAnimationCycles(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    return renderer != NULL ? renderer->GetCycles() : 0.0f;
}

void ParticleRenderer_set_uvAnimationCycles(MonoObject* self, float value)
{
    if (ParticleRenderer* renderer = LegacyRendererOrRaise(self))
        renderer->SetCycles(value);
}

MonoArray* ParticleRenderer_get_uvTiles(MonoObject* self)
{
    ParticleRenderer* renderer = LegacyRendererOrRaise(self);
    if (renderer == NULL)
        return NULL;
    return CreateScriptingValueArray(renderer->GetFrames(), size_t(renderer->GetFrameCount()), LegacyParticleValueClass(CommonScriptingClasses::kRect));
}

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
