/*
 * Adds force times dt to particle velocities over a given range. The force comes from three axis
 * curves and is rotated into simulation space where the two spaces differ. Three constants take a
 * short path with a single shared step; otherwise each particle is evaluated at its own age, with
 * factors from the module's generator or from the particle's own random value.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/ForceModule.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

ForceModule::ForceModule() : ParticleSystemModule(false), m_InWorldSpace(false), m_RandomizePerFrame(false), m_Random(0)
{
}

void ForceModule::Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt)
{
    Matrix4x4f matrix;
    const bool convert = GetModuleToSimulationMatrix(roState.moveWithTransform, m_InWorldSpace, state.localToWorld, matrix);
    const bool factors = AxisCurvesNeedRandomFactors(m_X, m_Y, m_Z);
    if (!factors)
    {
        // Three constants: one force for every particle. Draws made per frame are still taken,
        // so the generator's sequence does not depend on the curves' modes.
        if (m_RandomizePerFrame)
            for (size_t i = from; i < to; ++i)
                for (int axis = 0; axis < 3; ++axis)
                    Random01(m_Random);
        // The scalars are the whole force here, so no curve needs evaluating.
        Vector3f f(m_X.scalar, m_Y.scalar, m_Z.scalar);
        if (convert)
            f = matrix.MultiplyVector3(f);
        const Vector3f step = f * dt;
        for (size_t i = from; i < to; ++i)
            ps.velocity[i] += step;
        return;
    }
    for (size_t i = from; i < to; ++i)
    {
        const float t = NormalizedAge(ps, i);
        Vector3f r(0.0f, 0.0f, 0.0f);
        if (m_RandomizePerFrame)
        {
            // Three draws per particle in x, y, z order, matching the number taken on the constant
            // path.
            r.x = Random01(m_Random);
            r.y = Random01(m_Random);
            r.z = Random01(m_Random);
        }
        else if (factors)
            r = AxisRandomFactors(ps.randomValue[i]);
        Vector3f f(m_X.Evaluate(t, r.x), m_Y.Evaluate(t, r.y), m_Z.Evaluate(t, r.z));
        // Converted after evaluation, because the curves describe the axes of the module's own
        // space.
        if (convert)
            f = matrix.MultiplyVector3(f);
        ps.velocity[i] += f * dt;
    }
}

template<class TransferFunction>
void ForceModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_X, "x");
    transfer.Transfer(m_Y, "y");
    transfer.Transfer(m_Z, "z");
    transfer.Transfer(m_InWorldSpace, "inWorldSpace");
    transfer.Transfer(m_RandomizePerFrame, "randomizePerFrame");
    transfer.Align();
}

INSTANTIATE_PARTICLE_MODULE(ForceModule)
