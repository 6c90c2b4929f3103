/*
 * Adds spin to particles from a curve read at their normalised age.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/RotationModule.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

RotationModule::RotationModule() : ParticleSystemModule(false)
{
}

void RotationModule::Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to) const
{
    // Adding lets this sum with RotationBySpeedModule. The stored randomValue keeps a particle at
    // the same blend between two curves throughout its life.
    for (size_t i = from; i < to; ++i)
        ps.angularVelocity[i] += m_Curve.EvaluateTwoCurves(NormalizedAge(ps, i), ps.randomValue[i]);
}

template<class TransferFunction>
void RotationModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Curve, "curve");
}

INSTANTIATE_PARTICLE_MODULE(RotationModule)
