/*
 * Tints each particle by its total speed, mapped through m_Range onto the gradient. It multiplies
 * into the output colour, so that colour must be filled in before Update runs.
 */
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ColorBySpeedModule.h"

#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

ColorBySpeedModule::ColorBySpeedModule() : ParticleSystemModule(false), m_Range(0.0f, 1.0f)
{
}

void ColorBySpeedModule::CheckConsistency()
{
    // The lower bound gives way and the upper one stays: a range of (1, 1) becomes (0.999, 1).
    m_Range.x = FloatMin(m_Range.x, m_Range.y - 0.001f);
}

void ColorBySpeedModule::Update(const ParticleStore& ps, ParticleRenderArrays& out) const
{
    const size_t count = ps.array_size();
    for (size_t i = 0; i < count; ++i)
    {
        const float s = SpeedToUnit(ps.velocity[i] + ps.animatedVelocity[i], m_Range.x, m_Range.y);
        const ColorRGBA32 c(m_Gradient.Evaluate(s, ps.randomValue[i]));
        // Fractions are dropped per channel: 200 times 128 gives 100.
        out.color[i] = ColorRGBA32Multiply(out.color[i], c);
    }
}

template<class TransferFunction>
void ColorBySpeedModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Gradient, "gradient");
    transfer.Transfer(m_Range, "range");
}

INSTANTIATE_PARTICLE_MODULE(ColorBySpeedModule)
