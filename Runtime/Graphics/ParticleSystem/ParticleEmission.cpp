/*
 * Creates the new particles of one simulation step and brings them to the state they have at the
 * end of that step. EmitParticles adds the computed emission to the pending count,
 * ReserveParticles grows the store within the particle cap, and StartParticles initialises the new
 * tail entries and ages each by the part of the step it has already lived. The index returned by
 * ReserveParticles links the last two: the entries from there on are uninitialised until
 * StartParticles has run.
 */
#include "Runtime/Graphics/ParticleSystem/Private/ParticleEmission.h"

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"

#include <float.h>
#include <math.h>
#include <algorithm>
#include <vector>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ClampVelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/CollisionModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ForceModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/RotationBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/RotationModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/SizeBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/SizeModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/SubModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/UVModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/VelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemHooks.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemRendererInterface.h"
#include "Runtime/Graphics/ParticleSystem/SortParticles.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Threads/JobScheduler.h"

ParticleEmission::ParticleEmission(ParticleSystem& system) : m_System(system)
{
}

void ParticleEmission::EmitParticles(float t0, float t1, float dt, bool rateOn)
{
    ParticleSystemRuntime& rt = *m_System.m_Runtime;
    int rateCount = 0;
    if (rateOn && m_System.m_EmissionModule.GetEnabled())
    {
        const int n = EmissionModule::CalculateEmission(rt.emissionSpacing, rt.emissionOffset, m_System.m_EmissionModule.GetEmissionData(), rt.emitterVelocity,
                                                        t0, t1, dt, m_System.m_Settings->lengthInSec, rateCount);
        // The sum is made in 64 bits and held at the int maximum: 2147483000 pending plus 1000
        // gives 2147483647 instead of wrapping negative.
        rt.pendingEmitCount = int(std::min<long long>((long long)rt.pendingEmitCount + n, 0x7FFFFFFF));
    }
    if (rt.pendingEmitCount > 0)
    {
        const size_t first = ReserveParticles(rt.pendingEmitCount);
        // With moveWithTransform the particles live in the emitter's own space, so no transform is
        // applied at birth.
        const Matrix4x4f& matrix = m_System.m_Settings->moveWithTransform ? Matrix4x4f::identity : rt.localToWorld;
        StartParticles(rt.emissionSpacing, rt.emissionOffset, rt.emitterVelocity, matrix, first, dt, t1, rateCount);
    }
    // Requests beyond the cap are dropped here, not carried into the next step.
    rt.pendingEmitCount = 0;
}

// Returns the index of the first new entry. With 90 particles, a cap of 100 and a count of 20, the
// store grows to 100 and 90 is returned. A store already at or over the cap is left as it is, and
// the result then equals its size, which StartParticles takes as nothing to do.
size_t ParticleEmission::ReserveParticles(int count)
{
    const size_t old = m_System.m_Particles.array_size();
    const long long limit = std::max(m_System.m_InitialModule.GetMaxNumParticles(), 0);
    long long wanted = (long long)old + std::max(count, 0);
    if (wanted > limit)
        wanted = limit;
    // Reserving never shrinks the store.
    if (wanted > (long long)old)
        m_System.m_Particles.array_resize(size_t(wanted));
    return old;
}

void ParticleEmission::StartParticles(float spacing, float offset, const Vector3f& v, const Matrix4x4f& matrix, size_t first, float dt, float t, int rateCount)
{
    ParticleStore& ps = m_System.m_Particles;
    const ParticleSystemSettings& s = *m_System.m_Settings;
    ParticleSystemRuntime& rt = *m_System.m_Runtime;
    if (first >= ps.array_size())
        return;
    m_System.m_InitialModule.Start(s, ps, matrix, first, t);
    if (m_System.m_ShapeModule.GetEnabled())
        m_System.m_ShapeModule.Start(s, rt, ps, matrix, first, t);
    const MinMaxCurve& speed = m_System.m_InitialModule.GetSpeedCurve();
    const float inherit = m_System.m_InitialModule.GetInheritVelocity();
    const float normalizedTime = t / s.lengthInSec;
    size_t count = ps.array_size();
    size_t i = first;
    while (i < count)
    {
        const size_t k = i - first;
        // The first rateCount particles are spread over the step, the others are born at its end.
        // With spacing 0.25, offset 0.5 and dt 0.02, k = 1 gives frac 0.375 and an age of 0.0075.
        const float frac = (long long)k < rateCount ? (float(k) + offset) * spacing : 0.0f;
        const float age = frac * dt;
        ps.velocity[i] *= speed.Evaluate(normalizedTime, ps.randomValue[i]);
        m_System.UpdateModulesForRange(i, i + 1, age);
        // Added after the speed factor and the modules, so neither changes the inherited part.
        ps.velocity[i] += v * inherit;
        // Moves the birth point back along the emitter's path. With dt 0.02, frac 0.5 and 2 steps
        // remaining that is 0.05 seconds of travel.
        ps.position[i] -= v * (dt * (frac + float(rt.remainingSteps)));
        ps.lifetime[i] -= age;
        if (ps.lifetime[i] < 0.0f)
        {
            m_System.KillParticle(s, rt, ps, i, count);
            ps.array_resize(count);
            // The index stays put because the kill lowers count and slot i must be looked at
            // again.
            continue;
        }
        ps.position[i] += (ps.velocity[i] + ps.animatedVelocity[i]) * (dt * frac);
        ps.rotation[i] += ps.angularVelocity[i] * (dt * frac);
        if (m_System.m_SubModule->GetEnabled() && ps.UsesEmitAccumulator())
            m_System.m_SubModule->UpdateBirth(s, rt, ps, i, i + 1, age);
        if (m_System.m_CollisionModule->GetEnabled())
        {
            size_t end = i + 1;
            m_System.m_CollisionModule->Update(s, rt, ps, i, end, age);
            if (ps.array_size() < count)
            {
                // A collision can remove the particle, so count follows the store and slot i is
                // started afresh.
                count = ps.array_size();
                continue;
            }
        }
        ++i;
    }
    ps.array_resize(count);
}
