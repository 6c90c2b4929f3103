/*
 * Keeps the delay, decay and mix levels of an echo and writes them to the kit unit made by the
 * base class. Values are limited in CheckConsistency, while the setters pass theirs to the unit as
 * given.
 */
#include "Runtime/Audio/AudioEchoFilter.h"

#include <algorithm>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

AudioEchoFilter::AudioEchoFilter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Delay(500), m_DecayRatio(0.5f), m_DryMix(1.0f), m_WetMix(1.0f)
{
    m_DSPType = 6;
}

AudioEchoFilter::~AudioEchoFilter()
{
}

template<class TransferFunction>
void AudioEchoFilter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Delay, "m_Delay");
    transfer.Transfer(m_DecayRatio, "m_DecayRatio");
    transfer.Transfer(m_WetMix, "m_WetMix");
    transfer.Transfer(m_DryMix, "m_DryMix");
}

IMPLEMENT_CLASS(AudioEchoFilter)
IMPLEMENT_OBJECT_SERIALIZE(AudioEchoFilter)

void AudioEchoFilter::CheckConsistency()
{
    Super::CheckConsistency();
    m_Delay = unsigned(std::min(std::max(int(m_Delay), 10), 5000));
    m_DecayRatio = std::min(std::max(m_DecayRatio, 0.0f), 1.0f);
    m_DryMix = std::min(std::max(m_DryMix, 0.0f), 1.0f);
    m_WetMix = std::min(std::max(m_WetMix, 0.0f), 1.0f);
}

void AudioEchoFilter::Reset()
{
    Super::Reset();
    m_Delay = 500;
    m_DecayRatio = 0.5f;
    m_DryMix = 1.0f;
    m_WetMix = 1.0f;
}

void AudioEchoFilter::SetDelayFromScript(float value)
{
    // A negative or NaN value would be undefined in the unsigned conversion.
    if (!(value > 0.0f))
        value = 0.0f;
    // 4294967295 rounds up to 4294967296 as a float, so the test catches the values unsigned
    // cannot hold; below it 12.9 becomes 12. The limits of CheckConsistency are not applied here.
    SetDelay(value >= 4294967295.0f ? 4294967295u : unsigned(value));
}

void AudioEchoFilter::Update()
{
    if (!m_DSP)
        return;
    m_DSP.setParameter(0, float(m_Delay));
    m_DSP.setParameter(1, m_DecayRatio);
    // Index 2 is skipped and keeps the unit's own value.
    m_DSP.setParameter(3, m_DryMix);
    m_DSP.setParameter(4, m_WetMix);
}
