/*
 * Works out how many particles to emit over a time window, from a continuous rate plus timed
 * bursts. CalculateEmission keeps no state of its own: the caller holds the fraction that carries
 * partial particles from one call to the next.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/EmissionModule.h"

#include <algorithm>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

EmissionModule::EmissionModule() : ParticleSystemModule(true)
{
}

void EmissionModule::CheckConsistency()
{
    ParticleEmissionData& d = m_EmissionData;
    d.rate.SetScalar(FloatMax(d.rate.GetScalar(), 0.0f));
    d.rate.BuildCurves();
    // Only four bursts exist.
    if (d.burstCount > ParticleEmissionData::kMaxBursts)
        d.burstCount = ParticleEmissionData::kMaxBursts;
    for (int i = 0; i < d.burstCount; ++i)
        d.burstTime[i] = FloatMax(d.burstTime[i], 0.0f);
}

static float EmissionRateAt(const ParticleEmissionData& data, float time, float length)
{
    // A random factor of 1 selects the maximum side in the two-value modes, so the rate is not
    // random. The length must not be zero.
    return FloatMax(data.rate.Evaluate(time / length, 1.0f), 0.0f);
}

int EmissionModule::CalculateEmission(float& interval, float& fraction, const ParticleEmissionData& data, const Vector3f& emitterVelocity,
                                      float t0, float t1, float dt, float length, int& rateCount)
{
    const float t0c = FloatMax(t0, 0.0f);
    const float t1c = FloatMax(t1, 0.0f);
    // The window ran past the end of the system's cycle. With length 5, t0 = 4.8 and t1 = 0.1 it
    // covers 0.2 + 0.1 seconds, and a constant rate of 10 yields 3 particles.
    const bool wrapped = t0c > t1c;
    float amount;
    if (data.type == kEmissionTypeDistance)
        amount = EmissionRateAt(data, t1, length) * dt * Magnitude(emitterVelocity);
    else if (wrapped)
        amount = EmissionRateAt(data, t1c, length) * t1c + EmissionRateAt(data, length, length) * (length - t0c);
    else
        amount = EmissionRateAt(data, t1c, length) * (t1c - t0c);

    interval = amount >= 1e-4f ? 1.0f / amount : 1.0f;
    // A carried 0.6 plus an amount of 2.7 emits 3 and leaves about 0.3 for the next call. A NaN is
    // reset to 0.
    fraction += amount;
    // Keeps the count within int whatever the rate.
    if (!(fraction < 1e9f))
        fraction = fraction == fraction ? 1e9f : 0.0f;
    int count = int(fraction);
    fraction -= float(count);
    rateCount = count;

    if (data.type != kEmissionTypeTime)
        return count;
    const int bursts = std::min(int(data.burstCount), int(ParticleEmissionData::kMaxBursts));
    for (int i = 0; i < bursts; ++i)
    {
        const float bt = data.burstTime[i];
        // Windows include their start but not their end, so a burst on a shared boundary fires
        // once. When wrapped, the small tolerance lets a burst placed exactly at the cycle's end
        // fire too.
        const bool fires = wrapped ? ((bt >= 0.0f && bt < t1c) || (bt >= t0c && bt < length + 1e-4f)) : (bt >= t0c && bt < t1c);
        if (fires)
            count += data.burstParticleCount[i];
    }
    return count;
}

template<class TransferFunction>
void EmissionModule::Transfer(TransferFunction& transfer)
{
    ParticleEmissionData& d = m_EmissionData;
    TransferEnabled(transfer);
    transfer.Transfer(d.type, "m_Type");
    transfer.Transfer(d.rate, "rate");
    static const char* const kCounts[] = { "cnt0", "cnt1", "cnt2", "cnt3" };
    static const char* const kTimes[] = { "time0", "time1", "time2", "time3" };
    // All four slots are transferred whatever the burst count, which keeps the layout fixed.
    for (int i = 0; i < ParticleEmissionData::kMaxBursts; ++i)
        transfer.Transfer(d.burstParticleCount[i], kCounts[i]);
    for (int i = 0; i < ParticleEmissionData::kMaxBursts; ++i)
        transfer.Transfer(d.burstTime[i], kTimes[i]);
    transfer.Transfer(d.burstCount, "m_BurstCount");
    transfer.Align();
}

INSTANTIATE_PARTICLE_MODULE(EmissionModule)
