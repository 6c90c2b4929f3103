/*
 * Softly limits particle speed, either per axis or by overall magnitude. The limit applies to the
 * sum of stored and animated velocity, and the animated part is subtracted again before storing.
 * CheckConsistency prepares the limits that Update evaluates over each particle's age.
 */
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ClampVelocityModule.h"

#include <math.h>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

ClampVelocityModule::ClampVelocityModule() : ParticleSystemModule(false), m_SeparateAxis(false), m_Dampen(1.0f)
{
}

void ClampVelocityModule::CheckConsistency()
{
    m_Dampen = clamp(m_Dampen, 0.0f, 1.0f);
    MinMaxCurve* curves[] = { &m_X, &m_Y, &m_Z, &m_Magnitude };
    for (MinMaxCurve* c : curves)
    {
        // The scalar is clamped before BuildCurves because the polynomials have it multiplied in.
        c->SetScalar(FloatMax(c->GetScalar(), 0.0f));
        c->BuildCurves();
    }
}

// Removes the dampen share of the excess over the limit and keeps the sign. A value of -10 with
// limit 4 and dampen 0.5 gives -(4 + 6 * 0.5) = -7; dampen 1 is a hard clamp.
float ClampVelocityModule::Damp(float value, float limit, float dampen)
{
    const float sign = value < 0.0f ? -1.0f : 1.0f;
    const float a = fabsf(value);
    return sign * (a > limit ? limit + (a - limit) * (1.0f - dampen) : a);
}

void ClampVelocityModule::Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt) const
{
    const bool factors = m_SeparateAxis && AxisCurvesNeedRandomFactors(m_X, m_Y, m_Z);
    for (size_t i = from; i < to; ++i)
    {
        const float t = NormalizedAge(ps, i);
        const Vector3f a = ps.animatedVelocity[i];
        const Vector3f v = ps.velocity[i] + a;
        if (m_SeparateAxis)
        {
            const Vector3f f = factors ? AxisRandomFactors(ps.randomValue[i]) : Vector3f(0.0f, 0.0f, 0.0f);
            const Vector3f limit(m_X.Evaluate(t, f.x), m_Y.Evaluate(t, f.y), m_Z.Evaluate(t, f.z));
            ps.velocity[i] = Vector3f(Damp(v.x, limit.x, m_Dampen) - a.x, Damp(v.y, limit.y, m_Dampen) - a.y, Damp(v.z, limit.z, m_Dampen) - a.z);
        }
        else
        {
            const float s = Magnitude(v);
            const float limit = m_Magnitude.EvaluateTwoCurves(t, ps.randomValue[i]);
            const float damped = Damp(s, limit, m_Dampen);
            // A nearly still particle has no usable direction, and dividing by its speed could
            // blow up. With a zero direction its total velocity becomes zero.
            const Vector3f direction = s > 1e-5f ? v / s : Vector3f(0.0f, 0.0f, 0.0f);
            ps.velocity[i] = direction * damped - a;
        }
    }
}

template<class TransferFunction>
void ClampVelocityModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_X, "x");
    transfer.Transfer(m_Y, "y");
    transfer.Transfer(m_Z, "z");
    transfer.Transfer(m_Magnitude, "magnitude");
    transfer.Transfer(m_SeparateAxis, "separateAxis");
    // Pads after the bool so that the float that follows starts aligned.
    transfer.Align();
    transfer.Transfer(m_Dampen, "dampen");
}

INSTANTIATE_PARTICLE_MODULE(ClampVelocityModule)
