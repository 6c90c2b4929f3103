/*
 * Scales render sizes by a curve read at the particle's speed. The store is left unchanged, and
 * out.size must already hold the base sizes because the factor is multiplied in.
 */
#include "Runtime/Graphics/ParticleSystem/Private/Modules/SizeBySpeedModule.h"

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

SizeBySpeedModule::SizeBySpeedModule() : ParticleSystemModule(false), m_Range(0.0f, 1.0f)
{
}

void SizeBySpeedModule::CheckConsistency()
{
    // Lowers the bottom end, where RotationBySpeedModule raises the top: (2, 1) becomes (0.999,
    // 1).
    m_Range.x = FloatMin(m_Range.x, m_Range.y - 0.001f);
}

void SizeBySpeedModule::Update(const ParticleStore& ps, ParticleRenderArrays& out) const
{
    const size_t count = ps.array_size();
    for (size_t i = 0; i < count; ++i)
    {
        const float s = SpeedToUnit(ps.velocity[i] + ps.animatedVelocity[i], m_Range.x, m_Range.y);
        // Negative curve values give size 0, not a mirrored particle.
        out.size[i] *= FloatMax(m_Curve.EvaluateTwoCurves(s, ps.randomValue[i]), 0.0f);
    }
}

template<class TransferFunction>
void SizeBySpeedModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Curve, "curve");
    transfer.Transfer(m_Range, "range");
}

INSTANTIATE_PARTICLE_MODULE(SizeBySpeedModule)
