/*
 * Adds spin to particles according to their speed, which SpeedToUnit maps from m_Range onto the
 * curve's 0 to 1 axis. It adds to angularVelocity, so InitialModule::Update must have cleared that
 * first.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/RotationBySpeedModule.h"

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

RotationBySpeedModule::RotationBySpeedModule() : ParticleSystemModule(false), m_Range(0.0f, 1.0f)
{
}

void RotationBySpeedModule::CheckConsistency()
{
    // Keeps the divisor in SpeedToUnit from being zero or negative: (2, 1) becomes (2, 2.001).
    m_Range.y = FloatMax(m_Range.y, m_Range.x + 0.001f);
}

void RotationBySpeedModule::Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to) const
{
    for (size_t i = from; i < to; ++i)
    {
        const float s = SpeedToUnit(ps.velocity[i] + ps.animatedVelocity[i], m_Range.x, m_Range.y);
        ps.angularVelocity[i] += m_Curve.EvaluateTwoCurves(s, ps.randomValue[i]);
    }
}

template<class TransferFunction>
void RotationBySpeedModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Curve, "curve");
    transfer.Transfer(m_Range, "range");
}

INSTANTIATE_PARTICLE_MODULE(RotationBySpeedModule)
