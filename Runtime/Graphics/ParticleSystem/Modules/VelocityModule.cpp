/*
 * Adds the velocity given by three curves to animatedVelocity for the particles in [from, to).
 * Update first gets the matrix from the module's space to the simulation space, then either adds
 * one shared vector or evaluates the curves per particle. Transfer stores the curves and the space
 * flag.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/VelocityModule.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

VelocityModule::VelocityModule() : ParticleSystemModule(false), m_InWorldSpace(false)
{
}

void VelocityModule::Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to) const
{
    Matrix4x4f matrix;
    const bool convert = GetModuleToSimulationMatrix(roState.moveWithTransform, m_InWorldSpace, state.localToWorld, matrix);
    const bool factors = AxisCurvesNeedRandomFactors(m_X, m_Y, m_Z);
    if (!factors)
    {
        // Three constants: one velocity for every particle.
        Vector3f v(m_X.scalar, m_Y.scalar, m_Z.scalar);
        if (convert)
            v = matrix.MultiplyVector3(v);
        for (size_t i = from; i < to; ++i)
            ps.animatedVelocity[i] += v;
        return;
    }
    for (size_t i = from; i < to; ++i)
    {
        // The factors derive from the stored randomValue, so while that value stands a particle
        // keeps its place between the curve limits from step to step.
        const float t = NormalizedAge(ps, i);
        const Vector3f f = factors ? AxisRandomFactors(ps.randomValue[i]) : Vector3f(0.0f, 0.0f, 0.0f);
        Vector3f v(m_X.Evaluate(t, f.x), m_Y.Evaluate(t, f.y), m_Z.Evaluate(t, f.z));
        if (convert)
            v = matrix.MultiplyVector3(v);
        ps.animatedVelocity[i] += v;
    }
}

template<class TransferFunction>
void VelocityModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_X, "x");
    transfer.Transfer(m_Y, "y");
    transfer.Transfer(m_Z, "z");
    transfer.Transfer(m_InWorldSpace, "inWorldSpace");
    transfer.Align();
}

INSTANTIATE_PARTICLE_MODULE(VelocityModule)
