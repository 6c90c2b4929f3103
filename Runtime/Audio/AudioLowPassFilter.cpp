/*
 * Keeps the cutoff, resonance and level curve of a low-pass effect. The two numbers go to
 * parameters 0 and 1 of the kit unit; the curve is not written by Update, it is stored here and
 * lent out through GetCustomLowpassLevelCurve.
 */
#include "Runtime/Audio/AudioLowPassFilter.h"

#include <algorithm>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

AudioLowPassFilter::AudioLowPassFilter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_CutoffFrequency(5000.0f), m_LowpassResonanceQ(1.0f)
{
    m_DSPType = 3;
}

AudioLowPassFilter::~AudioLowPassFilter()
{
}

template<class TransferFunction>
void AudioLowPassFilter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_CutoffFrequency, "m_CutoffFrequency");
    transfer.Transfer(m_LowpassResonanceQ, "m_LowpassResonanceQ");
    transfer.Transfer(lowpassLevelCustomCurve, "lowpassLevelCustomCurve");
}

IMPLEMENT_CLASS(AudioLowPassFilter)
IMPLEMENT_OBJECT_SERIALIZE(AudioLowPassFilter)

void AudioLowPassFilter::CheckConsistency()
{
    Super::CheckConsistency();
    m_CutoffFrequency = std::min(std::max(m_CutoffFrequency, 10.0f), 22000.0f);
    m_LowpassResonanceQ = std::min(std::max(m_LowpassResonanceQ, 1.0f), 10.0f);
    if (lowpassLevelCustomCurve.GetKeyCount() == 0)
    {
        AnimationCurve::Keyframe key;
        key.time = 0.0f;
        // Runs after the clamp, so the key lies between 0 and about 0.9995: a cutoff of 5000 gives
        // 1 - 5000 / 22000, about 0.773, and 22000 gives 0.
        key.value = 1.0f - m_CutoffFrequency / 22000.0f;
        key.inSlope = 0.0f;
        key.outSlope = 0.0f;
        lowpassLevelCustomCurve.Assign(&key, &key + 1);
    }
}

void AudioLowPassFilter::Reset()
{
    Super::Reset();
    m_CutoffFrequency = 5000.0f;
    m_LowpassResonanceQ = 1.0f;
    lowpassLevelCustomCurve.Assign(NULL, NULL);
    // Fills the emptied curve with the key for the default cutoff.
    CheckConsistency();
}

void AudioLowPassFilter::Update()
{
    if (!m_DSP)
        return;
    m_DSP.setParameter(0, m_CutoffFrequency);
    m_DSP.setParameter(1, m_LowpassResonanceQ);
}
