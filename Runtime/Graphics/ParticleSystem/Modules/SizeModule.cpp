/*
 * Scales render sizes by a curve over normalised age, leaving the store itself unchanged.
 */
#include "Runtime/Graphics/ParticleSystem/Private/Modules/SizeModule.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

SizeModule::SizeModule() : ParticleSystemModule(false)
{
}

void SizeModule::Update(const ParticleStore& ps, ParticleRenderArrays& out) const
{
    const size_t count = ps.array_size();
    // Multiplies into sizes the caller has already filled, so the order relative to
    // SizeBySpeedModule does not change the product beyond rounding.
    for (size_t i = 0; i < count; ++i)
        out.size[i] *= FloatMax(m_Curve.EvaluateTwoCurves(NormalizedAge(ps, i), ps.randomValue[i]), 0.0f);
}

template<class TransferFunction>
void SizeModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Curve, "curve");
}

INSTANTIATE_PARTICLE_MODULE(SizeModule)
