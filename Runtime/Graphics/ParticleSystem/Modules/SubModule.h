#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ParticleSystemModule.h"

class ParticleSystem;

// The systems emitted from this system's particles at their birth, death and collision.
class SubModule : public ParticleSystemModule
{
    DECLARE_PARTICLE_MODULE(SubModule, true)
public:
    SubModule();

    // Birth requests for particles [from, to).
    void UpdateBirth(const ParticleSystemSettings& roState, ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt) const;
    // Birth, death, collision; null where unset or gone.
    void GetSubEmitters(ParticleSystem* out[kSubEmitterKindCount]) const;
    bool HasSubEmitter(int kind) const;
    void SetSubEmitter(int kind, ParticleSystem* system);

private:
    PPtr<ParticleSystem> m_SubEmitters[kSubEmitterKindCount];
};

// Clears an earlier entry that equals a later one: each system stays in its last slot.
void RemoveDuplicateSubEmitters(ParticleSystem* systems[kSubEmitterKindCount]);
