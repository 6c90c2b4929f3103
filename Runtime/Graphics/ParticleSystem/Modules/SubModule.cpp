/*
 * Links a system to the sub-emitters for its particles' birth, death and collision. UpdateBirth
 * queues emission commands for particles whose age lies within the birth emitter's active window,
 * and the other methods resolve or set the references. The store must have its emit accumulators
 * in use before UpdateBirth runs.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/SubModule.h"

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

SubModule::SubModule() : ParticleSystemModule(false)
{
}

void SubModule::UpdateBirth(const ParticleSystemSettings& roState, ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt) const
{
    if (!state.hasSubEmitter[kSubEmitterBirth] || state.birthSubEmitterLifetime < state.time)
        return;
    const float c = state.birthSubEmitterDelay;
    const float length = state.birthSubEmitterDuration;
    for (size_t i = from; i < to; ++i)
    {
        // Age at the start of this step, less the delay; lifetime must already be reduced by dt.
        // With start 5, lifetime 4, dt 0.1 and delay 0.5, a is 0.4.
        const float a = FloatMax(ps.startLifetime[i] - ps.lifetime[i] - dt, 0.0f) - c;
        // The window includes 0 but excludes length. When the command buffer is full, the
        // accumulator stays untouched.
        if (a < 0.0f || a >= length || !state.HasCommandRoom())
            continue;
        float spacing = 0.0f;
        float offset = ps.emitAccumulator[i];
        ParticleSystem::AddSubEmitterCommand(spacing, offset, roState, state, ps, kSubEmitterBirth, i, a, dt, length);
        // Stored per particle, so the next step continues from this offset.
        ps.emitAccumulator[i] = offset;
    }
}

void SubModule::GetSubEmitters(ParticleSystem* out[kSubEmitterKindCount]) const
{
    for (int i = 0; i < kSubEmitterKindCount; ++i)
        out[i] = m_SubEmitters[i].Resolve();
}

bool SubModule::HasSubEmitter(int kind) const
{
    // The range test comes first, so a bad kind never indexes the array.
    return kind >= 0 && kind < kSubEmitterKindCount && m_SubEmitters[kind].Resolve() != NULL;
}

void SubModule::SetSubEmitter(int kind, ParticleSystem* system)
{
    if (kind >= 0 && kind < kSubEmitterKindCount)
        m_SubEmitters[kind] = system;
}

void RemoveDuplicateSubEmitters(ParticleSystem* systems[kSubEmitterKindCount])
{
    for (int i = 0; i < kSubEmitterKindCount; ++i)
    {
        for (int j = i + 1; j < kSubEmitterKindCount; ++j)
        {
            // (A, B, A) becomes (null, B, A).
            if (systems[i] != NULL && systems[i] == systems[j])
                systems[i] = NULL;
        }
    }
}

template<class TransferFunction>
void SubModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_SubEmitters[kSubEmitterBirth], "subEmitterBirth");
    transfer.Transfer(m_SubEmitters[kSubEmitterDeath], "subEmitterDeath");
    transfer.Transfer(m_SubEmitters[kSubEmitterCollision], "subEmitterCollision");
}

INSTANTIATE_PARTICLE_MODULE(SubModule)
