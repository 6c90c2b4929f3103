#pragma once

#include <stddef.h>

#include "Runtime/Graphics/ParticleSystem/ParticleStore.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemState.h"

// The base of the fifteen modules: an enabled flag serialized before the module's own fields.
class ParticleSystemModule
{
public:
    explicit ParticleSystemModule(bool enabled) : m_Enabled(enabled) {}
    virtual ~ParticleSystemModule() {}

    // Clamps the settings into their ranges after every transfer.
    virtual void CheckConsistency() {}
    virtual const char* GetName() const = 0;

    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    template<class TransferFunction>
    void TransferEnabled(TransferFunction& transfer)
    {
        transfer.Transfer(m_Enabled, "enabled");
        transfer.Align();
    }

protected:
    bool m_Enabled;
};

// The normalised age of particle i; 0 for a particle born with no lifetime.
inline float NormalizedAge(const ParticleStore& ps, size_t i)
{
    const float start = ps.startLifetime[i];
    return start > 0.0f ? (start - ps.lifetime[i]) / start : 0.0f;
}

// (r, g1, g2): g1 and g2 are the first two unit draws of a generator seeded with r's bits.
Vector3f AxisRandomFactors(float r);
// Constants read no random factor: the factors are drawn only when some curve of the three needs them.
inline bool AxisCurvesNeedRandomFactors(const MinMaxCurve& x, const MinMaxCurve& y, const MinMaxCurve& z)
{
    return x.minMaxState != kMMCScalar || y.minMaxState != kMMCScalar || z.minMaxState != kMMCScalar;
}

// Whether module vectors need turning into simulation space, and the matrix that does it.
bool GetModuleToSimulationMatrix(bool moveWithTransform, bool inWorldSpace, const Matrix4x4f& emitterMatrix, Matrix4x4f& out);

// clamp(k |v| - k lo, 0, 1) with k = 1 / (hi - lo).
float SpeedToUnit(const Vector3f& v, float lo, float hi);

#define DECLARE_PARTICLE_MODULE(CLASS, MIGHT_CONTAIN_PPTR) \
public: \
    static const char* GetTypeString() { return #CLASS; } \
    static constexpr bool MightContainPPtr() { return MIGHT_CONTAIN_PPTR; } \
    const char* GetName() const override { return #CLASS; } \
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

#define INSTANTIATE_PARTICLE_MODULE(CLASS) \
    template void CLASS::Transfer<StreamWriteTransfer>(StreamWriteTransfer&); \
    template void CLASS::Transfer<StreamReadTransfer>(StreamReadTransfer&); \
    template void CLASS::Transfer<PPtrRemapTransfer>(PPtrRemapTransfer&); \
    template void CLASS::Transfer<TypeTreeTransfer>(TypeTreeTransfer&);
