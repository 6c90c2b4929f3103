#include "Runtime/ExportGenerated/ParticleSystemBindings.h"

#include <string.h>

#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/ParticleSystem/MinMaxCurve.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleSystemRenderer.h"
#include "Runtime/Math/Color.h"

namespace
{
ParticleSystem* ParticleSystemOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<ParticleSystem>(self);
}

ParticleSystemRenderer* ParticleRendererOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<ParticleSystemRenderer>(self);
}

void SetCurveScalar(MinMaxCurve& curve, float value)
{
    curve.SetScalar(value);
    curve.BuildCurves();
}
} // namespace

float ParticleSystem_get_duration(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetSettings().lengthInSec : 0.0f;
}

float ParticleSystem_get_startDelay(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetSettings().startDelay : 0.0f;
}

void ParticleSystem_set_startDelay(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetSettings().startDelay = value;
}

float ParticleSystem_get_playbackSpeed(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetSettings().speed : 0.0f;
}

void ParticleSystem_set_playbackSpeed(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetSettings().speed = value;
}

MonoBoolean ParticleSystem_get_loop(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? BoolToScriptingBool(system->GetSettings().looping) : 0;
}

void ParticleSystem_set_loop(MonoObject* self, MonoBoolean value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetSettings().looping = ScriptingBoolToBool(value);
}

MonoBoolean ParticleSystem_get_playOnAwake(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? BoolToScriptingBool(system->GetSettings().playOnAwake) : 0;
}

void ParticleSystem_set_playOnAwake(MonoObject* self, MonoBoolean value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetSettings().playOnAwake = ScriptingBoolToBool(value);
}

float ParticleSystem_get_time(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetRuntime().time : 0.0f;
}

void ParticleSystem_set_time(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetRuntime().time = value;
}

MonoBoolean ParticleSystem_get_enableEmission(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? BoolToScriptingBool(system->GetEmissionModule().GetEnabled()) : 0;
}

void ParticleSystem_set_enableEmission(MonoObject* self, MonoBoolean value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetEmissionModule().SetEnabled(ScriptingBoolToBool(value));
}

float ParticleSystem_get_emissionRate(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetEmissionModule().GetEmissionData().rate.GetScalar() : 0.0f;
}

void ParticleSystem_set_emissionRate(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        SetCurveScalar(system->GetEmissionModule().GetEmissionData().rate, value);
}

float ParticleSystem_get_startSpeed(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetInitialModule().GetSpeedCurve().GetScalar() : 0.0f;
}

void ParticleSystem_set_startSpeed(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        SetCurveScalar(system->GetInitialModule().GetSpeedCurve(), value);
}

float ParticleSystem_get_startSize(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetInitialModule().GetSizeCurve().GetScalar() : 0.0f;
}

void ParticleSystem_set_startSize(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        SetCurveScalar(system->GetInitialModule().GetSizeCurve(), value);
}

float ParticleSystem_get_startRotation(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetInitialModule().GetRotationCurve().GetScalar() : 0.0f;
}

void ParticleSystem_set_startRotation(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        SetCurveScalar(system->GetInitialModule().GetRotationCurve(), value);
}

float ParticleSystem_get_startLifetime(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetInitialModule().GetLifeTimeCurve().GetScalar() : 0.0f;
}

void ParticleSystem_set_startLifetime(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        SetCurveScalar(system->GetInitialModule().GetLifeTimeCurve(), value);
}

float ParticleSystem_get_gravityModifier(MonoObject* self)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    return system != NULL ? system->GetInitialModule().GetGravityModifier() : 0.0f;
}

void ParticleSystem_set_gravityModifier(MonoObject* self, float value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetInitialModule().SetGravityModifier(value);
}

void ParticleSystem_INTERNAL_get_startColor(MonoObject* self, ColorRGBAf* value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        *value = ColorRGBAf(system->GetInitialModule().GetColor().maxColor);
}

void ParticleSystem_INTERNAL_set_startColor(MonoObject* self, const ColorRGBAf* value)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->GetInitialModule().GetColor().maxColor = ColorRGBA32(*value);
}

void ParticleSystem_Internal_Play(MonoObject* self)
{
    if (ParticleSystem* system = ParticleSystemOrRaise(self))
        system->Play(true);
}

int ParticleSystem_GetParticles(MonoObject* self, MonoArray* particles)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    if (system == NULL)
        return 0;
    const int count = system->GetParticleCount();
    const int length = particles != NULL ? int(GetScriptingArrayLength(particles)) : 0;
    const int n = length >= count ? count : length;
    system = ParticleSystemOrRaise(self);
    if (system == NULL || n <= 0)
        return 0;
    ParticleRecord* out = GetScriptingArrayStart<ParticleRecord>(particles);
    if (out == NULL)
        return 0;
    system->GetParticles(out, n);
    return n;
}

void ParticleSystem_SetParticles(MonoObject* self, MonoArray* particles, int size)
{
    ParticleSystem* system = ParticleSystemOrRaise(self);
    if (system == NULL)
        return;
    const int length = particles != NULL ? int(GetScriptingArrayLength(particles)) : 0;
    if (size < 0 || size > length)
        size = length;
    const ParticleRecord* records = size > 0 ? GetScriptingArrayStart<ParticleRecord>(particles) : NULL;
    system->SetParticles(records, records != NULL ? size : 0);
}

MonoObject* ParticleSystemRenderer_get_mesh(MonoObject* self)
{
    ParticleSystemRenderer* renderer = ParticleRendererOrRaise(self);
    return renderer != NULL ? ObjectToScriptingObject(renderer->GetMesh().Resolve()) : NULL;
}

void ParticleSystemRenderer_set_mesh(MonoObject* self, MonoObject* mesh)
{
    if (ParticleSystemRenderer* renderer = ParticleRendererOrRaise(self))
    {
        PPtr<Mesh> reference;
        reference.SetInstanceID(GetScriptingWrapperInstanceID(mesh));
        renderer->SetMesh(reference);
        renderer->UpdateCachedMesh();
    }
}
