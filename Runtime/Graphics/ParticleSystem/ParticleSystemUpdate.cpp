/*
 * Advances a batch of particle systems by one delta time. The calling thread first estimates
 * command room, creates optional particle arrays and copies scene state into each runtime record.
 * Each active system is then simulated by a job that splits the time into small steps and writes
 * its sub-emitter requests into its own slice of one shared buffer. After the wait the calling
 * thread carries out those requests, stops finished systems and hands bounds to renderers.
 * Simulate sends a single system down the same path with fixed steps to jump to a given time.
 */
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/Private/ParticleEmission.h"
#include "Runtime/Graphics/ParticleSystem/Private/ParticleSubEmitters.h"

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
// Read on the main thread before any job starts.
float s_FixedDeltaTime = 0.02f;

float FixedDeltaTimeNow()
{
    TimeManager* time = GetTimeManagerPtr();
    return time != NULL ? time->GetFixedDeltaTime() : 0.02f;
}

Transform* TransformOfSystem(ParticleSystem& system)
{
    Vorna::GameObject* go = system.GetGameObject();
    return go != NULL ? go->QueryComponent<Transform>() : NULL;
}

ParticleSystemRendererInterface* RendererOfSystem(ParticleSystem& system)
{
    ParticleSystemHooks& hooks = GetParticleSystemHooks();
    return hooks.getRenderer != NULL ? hooks.getRenderer(system) : NULL;
}

float ModuloLength(float t, float length)
{
    return fmodf(t, length);
}
} // namespace

float ParticleSystem::GetStepLength(float dt, bool fixedTimeStep)
{
    // The value cached in s_FixedDeltaTime is used, so jobs do not have to ask the time manager;
    // UpdateAll and Simulate refresh it beforehand.
    if (fixedTimeStep)
        return s_FixedDeltaTime;
    if (dt <= 0.03f)
        return dt;
    // Rounding the step count up keeps the steps equal and within the limit: 0.1 s gives
    // ceil(3.33) = 4 steps of 0.025 s.
    return dt / ceilf(dt / 0.03f);
}

void ParticleSystem::UpdateAllParticleSystems()
{
    TimeManager* time = GetTimeManagerPtr();
    if (time == NULL)
        return;
    UpdateAllParticleSystems(time->GetDeltaTime(), GetJobScheduler());
}

void ParticleSystem::UpdateAllParticleSystems(float dt, JobScheduler& scheduler)
{
    if (dt < 0.0001f)
        return;
    UpdateList& list = GetUpdateList();
    // The list is copied first because EndUpdate can unlink a system from it, which must not
    // happen under a running iterator.
    std::vector<ParticleSystem*> systems;
    for (UpdateList::iterator i = list.begin(); i != list.end(); ++i)
        systems.push_back(i->GetData());
    UpdateAll(systems.data(), systems.size(), dt, false, scheduler);
}

void ParticleSystem::UpdateAll(ParticleSystem* const* systems, size_t count, float dt, bool fixedTimeStep, JobScheduler& scheduler)
{
    s_FixedDeltaTime = FixedDeltaTimeNow();
    // With practically no time to simulate, active systems still refresh their transform data and
    // hand over their bounds, but no job runs.
    if (dt < 0.0001f)
    {
        for (size_t i = 0; i < count; ++i)
        {
            if (systems[i]->BeginUpdate(dt))
                systems[i]->EndUpdate();
        }
        return;
    }

    // First pass: estimates, sub-emitter marking and every ensure, before any job runs.
    std::vector<int> capacities(count);
    size_t total = 0;
    for (size_t i = 0; i < count; ++i)
    {
        // The capacity is fixed before the jobs start; a job that fills its slice finds no command
        // room left, as the buffer cannot grow while others write to it.
        capacities[i] = std::min(ParticleSubEmitters(*systems[i]).EstimateSubEmitterCommands(dt, fixedTimeStep), ParticleSubEmitters::kMaxCommandsPerSystem);
        total += size_t(capacities[i]);
    }
    for (size_t i = 0; i < count; ++i)
        systems[i]->PrepareBeforeJobs();

    // Jobs hold raw pointers into this vector, so it must keep its size and outlive the wait
    // below.
    std::vector<SubEmitterCommand> buffer(total);
    const int group = scheduler.BeginGroup(int(count));
    size_t cursor = 0;
    std::vector<bool> started(count, false);
    for (size_t i = 0; i < count; ++i)
    {
        ParticleSystem& system = *systems[i];
        // An inactive system takes no slice and no job. The cursor then stays put, so the slices
        // handed out still fit in the total.
        if (!system.BeginUpdate(dt))
            continue;
        ParticleSystemRuntime& rt = *system.m_Runtime;
        // Slices lie end to end: capacities 10, 0 and 5 start at offsets 0, 10 and 10. The zero
        // capacity keeps the second system from writing into the third one's slice.
        rt.subEmitterCommands = total != 0 ? buffer.data() + cursor : NULL;
        rt.subEmitterCommandCount = 0;
        rt.subEmitterCommandCapacity = capacities[i];
        cursor += size_t(capacities[i]);
        system.m_JobDeltaTime = dt;
        system.m_JobFixedTimeStep = fixedTimeStep;
        started[i] = true;
        // Without a group, or when the job is not accepted, the update runs right here, so a
        // started system is simulated either way.
        if (group < 0 || !scheduler.SubmitJob(group, &ParticleSystem::UpdateJob, &system, NULL))
            UpdateJob(&system);
    }
    // Everything below reads what the jobs wrote, so no job may still be running past this point.
    if (group >= 0)
        scheduler.WaitForGroup(group);

    for (size_t i = 0; i < count; ++i)
    {
        ParticleSystem& system = *systems[i];
        ParticleSystemRuntime& rt = *system.m_Runtime;
        if (started[i] && rt.subEmitterCommandCount > 0)
            ParticleSubEmitters(system).ProcessSubEmitterCommands(fixedTimeStep);
        // The buffer dies with this call, so the pointer and capacity are cleared; HasCommandRoom
        // then answers false until the next update hands out a slice.
        rt.subEmitterCommands = NULL;
        rt.subEmitterCommandCount = 0;
        rt.subEmitterCommandCapacity = 0;
        rt.birthSubEmitterDelay = rt.birthSubEmitterDuration = rt.birthSubEmitterLifetime = 0.0f;
        for (bool& has : rt.hasSubEmitter)
            has = false;
    }
    // A separate loop, run after all commands: a system that just received particles from another
    // one's command is not empty when EndUpdate tests it.
    for (size_t i = 0; i < count; ++i)
        systems[i]->EndUpdate();
}

// Creates the optional particle arrays before any job can touch a store. Inactive systems are
// skipped, as they get no job.
void ParticleSystem::PrepareBeforeJobs()
{
    if (!IsActive())
        return;
    ParticleSystem* subs[kSubEmitterKindCount];
    GetUniqueSubEmitters(subs);
    if (ParticleSystemRendererInterface* renderer = RendererOfSystem(*this))
    {
        if (renderer->GetRenderMode() == ParticleSystemRendererInterface::kRenderModeMesh)
        {
            EnsureAxisOfRotation();
            for (ParticleSystem* sub : subs)
            {
                // A sub-emitter with a renderer of its own is left out here, since its own render
                // mode decides when it is prepared.
                if (sub != NULL && RendererOfSystem(*sub) == NULL)
                    sub->EnsureAxisOfRotation();
            }
        }
    }
    // UpdateParticles runs the birth pass only if this array exists, so without this step no birth
    // commands would be written.
    if (m_SubModule->GetEnabled() && subs[kSubEmitterBirth] != NULL)
        EnsureEmitAccumulators();
}

// Takes in what the job needs from the scene: matrix, emitter velocity, gravity, collision planes
// and sort mode. The job then works from the runtime record. False means the system is inactive
// and must not be simulated.
bool ParticleSystem::BeginUpdate(float dt)
{
    if (!IsActive())
        return false;
    ParticleSystemRuntime& rt = *m_Runtime;
    rt.emitByDistance = m_EmissionModule.GetEmissionData().type == EmissionModule::kEmissionTypeDistance;
    Transform* transform = TransformOfSystem(*this);
    if (transform != NULL)
        rt.localToWorld = transform->GetWorldMatrixWithoutScale();
    if (rt.playing && dt > 0.0001f)
    {
        const Vector3f p = transform != NULL ? transform->GetPosition() : Vector3f(0.0f, 0.0f, 0.0f);
        // Only world-space systems get an emitter velocity: moving 0.5 units in 0.02 s gives 25
        // units per second. With moveWithTransform the particles already follow the transform, so
        // it is zero.
        rt.emitterVelocity = m_Settings->moveWithTransform ? Vector3f(0.0f, 0.0f, 0.0f) : (p - rt.previousPosition) / dt;
        rt.previousPosition = p;
    }
    ParticleSystemHooks& hooks = GetParticleSystemHooks();
    rt.gravity = hooks.getGravity != NULL ? hooks.getGravity() : Vector3f(0.0f, 0.0f, 0.0f);
    if (m_CollisionModule->GetEnabled())
        m_CollisionModule->UpdatePlanes(*m_Settings, rt);
    if (ParticleSystemRendererInterface* renderer = RendererOfSystem(*this))
        rt.sortMode = renderer->GetSortMode();
    return true;
}

void* ParticleSystem::UpdateJob(void* userData)
{
    ParticleSystem& system = *static_cast<ParticleSystem*>(userData);
    // A job receives one pointer only, so UpdateAll leaves the delta time and step mode in members
    // before submitting.
    system.Update(system.m_JobDeltaTime, system.m_JobFixedTimeStep);
    return NULL;
}

void ParticleSystem::Update(float dt, bool fixedTimeStep)
{
    ParticleSystemRuntime& rt = *m_Runtime;
    const ParticleSystemSettings& s = *m_Settings;
    const float scaled = dt * FloatMax(s.speed, 0.0f);
    const float step = GetStepLength(scaled, fixedTimeStep);
    // Written as a negated comparison so that a NaN step is rejected too. A speed of 0 also ends
    // here when steps are not fixed.
    if (!(step >= 0.00001f))
        return;
    if (rt.playing)
    {
        rt.accumulatedTime += scaled;
        // Distance emission happens once for the whole delta, because emitterVelocity describes
        // the movement of the whole frame; UpdateSteps therefore switches it off in its own
        // emission calls.
        if (rt.emitByDistance)
        {
            float end = rt.time + rt.accumulatedTime;
            // The end time is worked out ahead, as UpdateSteps has not moved the clock yet. With
            // length 5, time 4.9 and 0.2 s accumulated, a looping system ends at 0.1, any other at
            // 5.
            end = s.looping ? ModuloLength(end, s.lengthInSec) : FloatMin(end, s.lengthInSec);
            ParticleEmission(*this).EmitParticles(rt.time, end, scaled, true);
        }
        UpdateSteps(0, step);
        UpdateMaxima();
    }
    UpdateBounds();
    // These two orders need no camera, so the job can sort with an identity matrix.
    if (rt.sortMode == kParticleSortOldestFirst || rt.sortMode == kParticleSortYoungestFirst)
        SortParticles(m_Particles, Matrix4x4f::identity, rt.sortMode);
}

void ParticleSystem::AdvanceSystemTime(float dt)
{
    ParticleSystemRuntime& rt = *m_Runtime;
    const ParticleSystemSettings& s = *m_Settings;
    rt.time += dt;
    // Commands written in earlier steps grow older with the clock, so each one knows how much of
    // this update has passed since it was recorded.
    for (int i = 0; i < rt.subEmitterCommandCount; ++i)
        rt.subEmitterCommands[i].age += dt;
    if (!s.looping)
        rt.time = FloatMin(rt.time, s.lengthInSec);
    else if (rt.time > s.lengthInSec)
        rt.time -= s.lengthInSec;
}

void ParticleSystem::UpdateSteps(size_t first, float step)
{
    ParticleSystemRuntime& rt = *m_Runtime;
    const ParticleSystemSettings& s = *m_Settings;
    // The start delay uses up time before any step: with 0.5 s of delay and 0.02 s accumulated,
    // 0.48 s remain and no step runs.
    if (rt.delayRemaining > 0.0f)
    {
        const float d = FloatMin(rt.delayRemaining, rt.accumulatedTime);
        rt.delayRemaining -= d;
        rt.accumulatedTime -= d;
    }
    const int n = int(rt.accumulatedTime / step);
    // Time too short for a full step stays in accumulatedTime for the next update: 0.05 s in steps
    // of 0.02 s runs two steps and keeps about 0.01 s.
    while (step <= rt.accumulatedTime)
    {
        const float t0 = rt.time;
        AdvanceSystemTime(step);
        rt.remainingSteps = n - 1;
        const float t1 = rt.time;
        // A one-shot system that reaches its end only stops emitting here. It goes on playing
        // until EndUpdate finds no particles left.
        if (!s.looping && t1 >= s.lengthInSec)
        {
            rt.needRestart = true;
            rt.stopEmitting = true;
        }
        // Existing particles move before new ones are emitted, so a new particle does not go
        // through this step's UpdateParticles as well.
        UpdateParticles(first, step);
        ParticleEmission(*this).EmitParticles(t0, t1, step, !rt.emitByDistance && !rt.stopEmitting);
        const float before = rt.accumulatedTime;
        rt.accumulatedTime -= step;
        // A step too small to lower the time would never end the loop.
        if (!(rt.accumulatedTime < before))
            break;
    }
    rt.remainingSteps = 0;
}

void ParticleSystem::UpdateModulesForRange(size_t from, size_t to, float step)
{
    const ParticleSystemSettings& s = *m_Settings;
    ParticleSystemRuntime& rt = *m_Runtime;
    // The initial module has no enabled test. Each later module works on the values the earlier
    // ones left in the store, so the order affects the result: clamping comes after velocity and
    // force, and rotation by speed after clamping.
    m_InitialModule.Update(s, rt, m_Particles, from, to, step);
    if (m_RotationModule->GetEnabled())
        m_RotationModule->Update(s, rt, m_Particles, from, to);
    if (m_VelocityModule->GetEnabled())
        m_VelocityModule->Update(s, rt, m_Particles, from, to);
    if (m_ForceModule->GetEnabled())
        m_ForceModule->Update(s, rt, m_Particles, from, to, step);
    if (m_ClampVelocityModule->GetEnabled())
        m_ClampVelocityModule->Update(s, rt, m_Particles, from, to, step);
    if (m_RotationBySpeedModule->GetEnabled())
        m_RotationBySpeedModule->Update(s, rt, m_Particles, from, to);
}

void ParticleSystem::UpdateParticles(size_t first, float step)
{
    UpdateModulesForRange(first, m_Particles.array_size(), step);
    Integrate(first, step);
    // The size is read again because Integrate may have removed particles; the old count would run
    // past the end of the store.
    size_t count = m_Particles.array_size();
    if (m_SubModule->GetEnabled() && m_Particles.UsesEmitAccumulator())
        m_SubModule->UpdateBirth(*m_Settings, *m_Runtime, m_Particles, first, count, step);
    if (m_CollisionModule->GetEnabled())
        m_CollisionModule->Update(*m_Settings, *m_Runtime, m_Particles, first, count, step);
}

void ParticleSystem::Integrate(size_t first, float step)
{
    ParticleStore& ps = m_Particles;
    size_t count = ps.array_size();
    size_t i = first;
    while (i < count)
    {
        ps.lifetime[i] -= step;
        // A particle whose lifetime is exactly 0 survives this step.
        if (ps.lifetime[i] < 0.0f)
        {
            KillParticle(*m_Settings, *m_Runtime, ps, i, count);
            // The index stays, because the last particle now sits in this slot and has not been
            // aged yet. If particle 1 of 5 dies, particle 4 moves to slot 1 and is handled next,
            // with 4 left.
            continue;
        }
        ps.position[i] += (ps.velocity[i] + ps.animatedVelocity[i]) * step;
        ps.rotation[i] += ps.angularVelocity[i] * step;
        ++i;
    }
    // Kills only lower the local count, so the store is cut to size once at the end.
    ps.array_resize(count);
}

// Removes a particle by copying the last live one over it, so the order of particles is not kept.
// Only count changes; the caller must resize the store afterwards.
void ParticleSystem::KillParticle(const ParticleSystemSettings& roState, ParticleSystemRuntime& state, ParticleStore& ps, size_t index, size_t& count)
{
    // The death command must be written before the slot is overwritten, since it refers to the
    // particle by index. With no command room left the particle dies without one.
    if (state.hasSubEmitter[kSubEmitterDeath] && state.HasCommandRoom())
    {
        float spacing = 0.0f, offset = 0.0f;
        AddSubEmitterCommand(spacing, offset, roState, state, ps, kSubEmitterDeath, index, 0.0f, 0.0001f, 1.0f);
    }
    ps.element_assign(index, count - 1);
    --count;
}

void ParticleSystem::GetParticleWorldPositionAndVelocity(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state,
                                                         const ParticleStore& ps, size_t index, Vector3f& position, Vector3f& velocity)
{
    // World-space particles are already stored in world coordinates, so only systems with
    // moveWithTransform go through the matrix. The velocity is transformed as a direction, without
    // the translation.
    position = ps.position[index];
    velocity = ps.velocity[index] + ps.animatedVelocity[index];
    if (roState.moveWithTransform)
    {
        position = state.localToWorld.MultiplyPoint3(position);
        velocity = state.localToWorld.MultiplyVector3(velocity);
    }
}

// Multiplies the scalars of the size curves in use, for UpdateBounds: a start size of 2 and an
// enabled size curve of 0.5 give 1. Disabled modules leave the product and the tile counts alone.
void ParticleSystem::UpdateMaxima()
{
    ParticleSystemRuntime& rt = *m_Runtime;
    rt.maxSize = 1.0f;
    rt.numTilesX = rt.numTilesY = 1;
    rt.maxSize *= m_InitialModule.GetSizeCurve().GetScalar();
    if (m_SizeModule->GetEnabled())
        rt.maxSize *= m_SizeModule->GetCurve().GetScalar();
    if (m_UVModule->GetEnabled())
    {
        rt.numTilesX = m_UVModule->GetTilesX();
        rt.numTilesY = m_UVModule->GetTilesY();
    }
    if (m_SizeBySpeedModule->GetEnabled())
        rt.maxSize *= m_SizeBySpeedModule->GetCurve().GetScalar();
}

void ParticleSystem::UpdateBounds()
{
    ParticleSystemRuntime& rt = *m_Runtime;
    const ParticleStore& ps = m_Particles;
    const size_t n = ps.array_size();
    if (n == 0)
    {
        rt.bounds = MinMaxAABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f));
        return;
    }
    MinMaxAABB box;
    for (size_t i = 0; i < n; ++i)
        box.Encapsulate(ps.position[i]);
    // The box covers particle centres only, so it grows by the particle extent: a maxSize of 2
    // adds 1.42 on every side. While playing, UpdateMaxima must therefore run first.
    const float grow = rt.maxSize * 1.42f * 0.5f;
    const Vector3f g(grow, grow, grow);
    rt.bounds = MinMaxAABB(box.m_Min - g, box.m_Max + g);
}

void ParticleSystem::HandBoundsToRenderer()
{
    ParticleSystemRendererInterface* renderer = RendererOfSystem(*this);
    if (renderer == NULL)
        return;
    AABB box(m_Runtime->bounds);
    // The stored bounds are in particle space, while the renderer expects world bounds. Position
    // and rotation are enough, since the particle matrix leaves out scale.
    if (m_Settings->moveWithTransform)
    {
        if (Transform* transform = TransformOfSystem(*this))
        {
            Vector3f position;
            Quaternionf rotation;
            transform->GetPositionAndRotation(position, rotation);
            box = TransformAABB(box, position, rotation);
        }
    }
    renderer->SetParticleBounds(box);
}

void ParticleSystem::EndUpdate()
{
    ParticleSystemRuntime& rt = *m_Runtime;
    // All three conditions are needed: a system that still emits may be empty for a moment between
    // particles and must stay in the update list.
    if (m_Particles.array_size() == 0 && rt.playing && rt.stopEmitting)
    {
        rt.playing = false;
        RemoveFromUpdateList();
    }
    HandBoundsToRenderer();
}

// Finds the longest time a chain of sub-emitters can last, starting from base. With base 2, a
// sub-emitter lifetime of 3 and a nested one of 1, the result is 6; without sub-emitters it is 0.
float ParticleSystem::GetMaxSubEmitterLifetime(float base, std::vector<const ParticleSystem*>& visited) const
{
    // A system reached again through its own chain ends the chain there.
    visited.push_back(this);
    float result = 0.0f;
    ParticleSystem* subs[kSubEmitterKindCount];
    GetSubEmitters(subs);
    for (ParticleSystem* sub : subs)
    {
        if (sub == NULL || std::find(visited.begin(), visited.end(), sub) != visited.end())
            continue;
        const float sum = base + sub->m_InitialModule.GetLifeTimeCurve().GetScalar();
        result = FloatMax(result, sum);
        if (sub->m_SubModule->GetEnabled())
            result = FloatMax(result, sub->GetMaxSubEmitterLifetime(sum, visited));
    }
    // Only the current chain is remembered, so a system shared by two branches counts in both.
    visited.pop_back();
    return result;
}

// Moves the clock so that only the last stretch has to be simulated, since older particles would
// be dead by t. With t = 10, lifetime 3, length 5 and no sub-emitters or remainder, it starts at
// 7, which is 2 within the loop, and simTime is 3.
bool ParticleSystem::SimulateSetup(float t, float& simTime)
{
    ParticleSystemRuntime& rt = *m_Runtime;
    const ParticleSystemSettings& s = *m_Settings;
    const float F = s_FixedDeltaTime;
    const float L = s.lengthInSec;
    const float S0 = m_InitialModule.GetLifeTimeCurve().GetScalar();
    // By then even the last particle this system could emit has run out, so there is nothing to
    // simulate.
    if (!s.looping && t > L + S0)
        return false;
    std::vector<const ParticleSystem*> visited;
    const float m = FloatMax(S0, m_SubModule->GetEnabled() ? GetMaxSubEmitterLifetime(S0, visited) : 0.0f);
    const float r = fmodf(t, F);
    float start = t - m - r;
    simTime = m + r;
    // Without prewarm nothing exists before time 0: t = 1 with a lifetime of 3 would start at -2,
    // so it starts at 0 and simulates 1 s.
    if (!s.prewarm)
    {
        start = FloatMax(start, 0.0f);
        simTime = FloatMin(simTime, t);
    }
    const float sign = start >= 0.0f ? 1.0f : -1.0f;
    const float span = fabsf(start);
    float w = start;
    // A prewarmed start before 0 is moved into an earlier loop: -3 with length 5 becomes 2, and 3
    // s of simulation then end on the loop boundary.
    while (w < 0.0f)
        w += L;
    rt.time = fmodf(w, L);
    float interval = 0.0f, fraction = 0.0f;
    const Vector3f still(0.0f, 0.0f, 0.0f);
    // Replays the emission timing of the skipped stretch without creating particles. The counts
    // are dropped; what matters is the fraction carried from step to step.
    for (float x = w; x + 0.0001f < w + span;)
    {
        int rateCount = 0;
        EmissionModule::CalculateEmission(interval, fraction, m_EmissionModule.GetEmissionData(), still, fmodf(x, L), fmodf(x + F, L), F, L, rateCount);
        const float next = x + F;
        // Ends the loop if adding the step no longer changes the float, which would otherwise
        // repeat forever.
        if (!(next > x))
            break;
        x = next;
    }
    // For a start before 0 the fraction is mirrored, so 0.3 becomes 0.7 before the small offset is
    // added.
    rt.emissionOffset = (sign > 0.0f ? fraction : 1.0f - fraction) + 0.0001f;
    return true;
}

void ParticleSystem::Simulate(float t)
{
    s_FixedDeltaTime = FixedDeltaTimeNow();
    ParticleSystemRuntime& rt = *m_Runtime;
    if (!rt.playing)
        Play(false);
    if (rt.delayRemaining > 0.0f)
    {
        // The start delay counts towards the requested time: a delay of 1 and t = 3 leave 2 s to
        // simulate.
        const float d = FloatMin(rt.delayRemaining, t);
        rt.delayRemaining -= d;
        t -= d;
    }
    float simTime = 0.0f;
    if (!SimulateSetup(t, simTime))
        return;
    // An array of one, so the update list keeps the system where it is.
    ParticleSystem* self = this;
    UpdateAll(&self, 1, simTime, true, GetJobScheduler());
    // The system is left holding its particles, neither playing nor waiting for a restart, so
    // IsStopped answers false.
    rt.playing = false;
    rt.needRestart = false;
}

void ParticleSystem::Prewarm()
{
    if (m_Settings->looping)
        Simulate(0.0f);
}

int ParticleSystem::AddSubEmitterCommand(float& spacing, float& offset, const ParticleSystemSettings& roState, ParticleSystemRuntime& state,
                                         ParticleStore& ps, int kind, size_t index, float t, float dt, float length)
{
    // Gives the modules and KillParticle a way to the private class through the public header.
    return ParticleSubEmitters::AddSubEmitterCommand(spacing, offset, roState, state, ps, kind, index, t, dt, length);
}
