/*
 * Lets the particles of one system emit particles in other systems. EstimateSubEmitterCommands
 * runs first: it copies the sub-emitters' settings into the runtime state and bounds the number of
 * commands an update may need. During the update AddSubEmitterCommand queues commands in that
 * state, without touching the target system. ProcessSubEmitterCommands then replays the queue,
 * starts the particles in the target systems and empties it. Commands carry world-space positions
 * and velocities, which are converted for the target only at replay.
 */
#include "Runtime/Graphics/ParticleSystem/Private/ParticleSubEmitters.h"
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

namespace
{
// Wraps a time into a loop: 5.5 with length 5 gives 0.5, and exactly 5 gives 0. The length must
// not be zero, since fmodf then returns NaN.
float ModuloLength(float t, float length)
{
    return fmodf(t, length);
}
} // namespace

ParticleSubEmitters::ParticleSubEmitters(ParticleSystem& system) : m_System(system)
{
}

// Besides estimating, this prepares the state that AddSubEmitterCommand reads, so it has to run
// before commands are queued. A result of 0 means the module is off or no sub-emitter was found.
int ParticleSubEmitters::EstimateSubEmitterCommands(float dt, bool fixedTimeStep)
{
    if (!m_System.m_SubModule->GetEnabled())
        return 0;
    ParticleSystemRuntime& rt = *m_System.m_Runtime;
    ParticleSystem* subs[kSubEmitterKindCount];
    m_System.GetUniqueSubEmitters(subs);
    int resolved = 0;
    for (int kind = 0; kind < kSubEmitterKindCount; ++kind)
    {
        ParticleSystem* sub = subs[kind];
        if (sub == NULL)
            continue;
        ++resolved;
        rt.hasSubEmitter[kind] = true;
        rt.subEmitterEmission[kind] = sub->m_EmissionModule.GetEmissionData();
        // From here on the sub-system emits on its parent's behalf: with isSubEmitter set, its own
        // Play returns at once.
        sub->m_Runtime->stopEmitting = true;
        sub->m_Runtime->isSubEmitter = true;
        if (kind == kSubEmitterBirth)
        {
            rt.birthSubEmitterDelay = sub->m_Settings->startDelay;
            // A looping sub-emitter never reaches the end of its duration.
            rt.birthSubEmitterDuration = sub->m_Settings->looping ? FLT_MAX : sub->m_Settings->lengthInSec;
            rt.birthSubEmitterLifetime = sub->m_InitialModule.GetLifeTimeCurve().GetScalar();
        }
    }
    if (resolved == 0)
        return 0;

    const ParticleSystemSettings& s = *m_System.m_Settings;
    const float step = m_System.GetStepLength(dt, fixedTimeStep);
    const int particleCount = int(m_System.m_Particles.array_size());
    long long sum = 0;
    long long running = particleCount;
    int repetitions = 0;
    // A step of almost zero would keep the loop below from using up the frame time.
    if (step > 0.00001f)
    {
        // The projection works on local copies of the time and emission state, so the real
        // emission is not advanced.
        float interval = 0.0f, fraction = 0.0f;
        float t = rt.time;
        float rest = dt;
        // The estimate is bounded by the cap, so long frames stop counting once past it.
        while (rest >= step && sum < kMaxCommandsPerSystem)
        {
            float t1 = t + step;
            t1 = s.looping ? ModuloLength(t1, s.lengthInSec) : FloatMin(t1, s.lengthInSec);
            int rateCount = 0;
            // Deaths are not subtracted. Starting with 10 particles and emitting 2 per step, three
            // steps give 12, 14 and 16, so sum is 42; with the last 16 and the margin of 5 that
            // makes 63 per sub-emitter.
            running += EmissionModule::CalculateEmission(interval, fraction, m_System.m_EmissionModule.GetEmissionData(), rt.emitterVelocity, t, t1, step,
                                                         s.lengthInSec, rateCount);
            sum += running;
            t = t1;
            rest -= step;
            ++repetitions;
        }
    }
    // When no whole step fits into the frame, the present particles plus the margin are enough.
    long long estimate = repetitions == 0 ? (particleCount + 5) : (sum + running + 5);
    estimate *= resolved;
    return int(std::min<long long>(estimate, kMaxCommandsPerSystem));
}

// Queues what one particle emits into a sub-emitter between t and t + dt, and returns the number
// of particles queued. The spacing and offset belong to the caller and carry the emission state
// from call to call.
int ParticleSubEmitters::AddSubEmitterCommand(float& spacing, float& offset, const ParticleSystemSettings& roState, ParticleSystemRuntime& state,
                                              ParticleStore& ps, int kind, size_t index, float t, float dt, float length)
{
    Vector3f position, velocity;
    ParticleSystem::GetParticleWorldPositionAndVelocity(roState, state, ps, index, position, velocity);
    int rateCount = 0;
    const int count = EmissionModule::CalculateEmission(spacing, offset, state.subEmitterEmission[kind], velocity, t, t + dt, dt, length, rateCount);
    // The room check comes after the emission was computed, so with a full queue this emission is
    // lost, not postponed. It must also precede the increment below, which claims the slot.
    if (count <= 0 || !state.HasCommandRoom())
        return 0;
    SubEmitterCommand& c = state.subEmitterCommands[state.subEmitterCommandCount++];
    c.emissionSpacing = spacing;
    c.emissionOffset = offset;
    c.position = position;
    c.velocity = velocity;
    c.subEmitterIndex = kind;
    c.count = count;
    c.rateCount = rateCount;
    c.deltaTime = dt;
    c.time = t;
    c.age = 0.0f;
    return count;
}

// Turns each queued command into particles of its sub-emitter, then empties the queue. It writes
// to the stores of other systems.
void ParticleSubEmitters::ProcessSubEmitterCommands(bool fixedTimeStep)
{
    ParticleSystemRuntime& rt = *m_System.m_Runtime;
    ParticleSystem* subs[kSubEmitterKindCount];
    m_System.GetUniqueSubEmitters(subs);
    for (int c = 0; c < rt.subEmitterCommandCount; ++c)
    {
        const SubEmitterCommand& command = rt.subEmitterCommands[c];
        if (command.subEmitterIndex < 0 || command.subEmitterIndex >= kSubEmitterKindCount)
            continue;
        ParticleSystem* sub = subs[command.subEmitterIndex];
        if (sub == NULL || command.count <= 0)
            continue;

        Vector3f d = command.velocity;
        const float length = Magnitude(d);
        // Below this length the direction is meaningless, so d becomes zero and the matrix keeps
        // the identity rotation.
        d = length > 1e-5f ? d / length : Vector3f(0.0f, 0.0f, 0.0f);
        Matrix4x4f m = Matrix4x4f::identity;
        if (length > 1e-5f)
        {
            const float cz = fabsf(Dot(d, Vector3f(0.0f, 0.0f, 1.0f)));
            // Leans the up vector away from the direction of flight: flying along z gives cz = 1
            // and up = y, flying along y gives cz = 0 and up = z. If the two still line up, the
            // cross product is near zero and the rotation stays identity.
            const Vector3f up = Vector3f(0.0f, 1.0f, 0.0f) * cz + Vector3f(0.0f, 0.0f, 1.0f) * (1.0f - cz);
            Vector3f x = Cross(up, d);
            const float xLength = Magnitude(x);
            if (xLength > 1e-5f)
            {
                x = x / xLength;
                const Vector3f y = Cross(d, x);
                const bool orthonormal = fabsf(Dot(x, y)) < 1e-4f && fabsf(Dot(x, d)) < 1e-4f && fabsf(SqrMagnitude(y) - 1.0f) < 1e-4f;
                if (orthonormal)
                {
                    // The axes x, y and d fill one column each, so the emitter's z axis points
                    // along the flight.
                    m[0] = x.x; m[1] = x.y; m[2] = x.z;
                    m[4] = y.x; m[5] = y.y; m[6] = y.z;
                    m[8] = d.x; m[9] = d.y; m[10] = d.z;
                }
            }
        }
        m.SetPosition(command.position);
        Vector3f velocity = command.velocity;
        // The command is in world space, while such a sub-emitter simulates in its own, so both
        // matrix and velocity go through the inverse.
        if (sub->m_Settings->moveWithTransform)
        {
            Matrix4x4f inverse;
            InvertMatrix4x4Affine(sub->m_Runtime->localToWorld, inverse);
            m = inverse * m;
            velocity = inverse.MultiplyVector3(velocity);
        }
        float t = command.time;
        if (sub->m_Settings->looping)
            t = ModuloLength(t, sub->m_Settings->lengthInSec);
        const size_t first = ParticleEmission(*sub).ReserveParticles(command.count);
        ParticleEmission(*sub).StartParticles(command.emissionSpacing, command.emissionOffset, velocity, m, first, command.deltaTime, t, command.rateCount);
        // The store was empty before this command, so the sub-emitter may have stopped and would
        // not be updated without a restart.
        if (first == 0)
            sub->RestartIfStopped();
        // Catches up on the time since the command was made, for the particles from first on. An
        // age of 0.05 with h = 0.02 runs two steps; the remaining 0.01 is not simulated.
        float a = command.age;
        const float h = m_System.GetStepLength(a, fixedTimeStep);
        if (h > 0.0001f)
        {
            while (a >= h)
            {
                a -= h;
                sub->UpdateParticles(first, h);
            }
        }
    }
    rt.subEmitterCommandCount = 0;
}
