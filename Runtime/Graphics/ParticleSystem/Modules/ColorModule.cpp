/*
 * Tints each particle by its normalized age, using its random value to choose between two colours
 * or gradients.
 */
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ColorModule.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

ColorModule::ColorModule() : ParticleSystemModule(false)
{
}

void ColorModule::Update(const ParticleStore& ps, ParticleRenderArrays& out) const
{
    const size_t count = ps.array_size();
    for (size_t i = 0; i < count; ++i)
    {
        const ColorRGBA32 c(m_Gradient.Evaluate(NormalizedAge(ps, i), ps.randomValue[i]));
        // Scales the colour already in the array, so a white gradient leaves it unchanged and
        // earlier tints are kept.
        out.color[i] = ColorRGBA32Multiply(out.color[i], c);
    }
}

template<class TransferFunction>
void ColorModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Gradient, "gradient");
}

INSTANTIATE_PARTICLE_MODULE(ColorModule)
