/*
 * Keeps the cutoff and resonance of a high-pass effect and writes them to parameters 0 and 1 of
 * the kit unit made by the base class.
 */
#include "Runtime/Audio/AudioHighPassFilter.h"

#include <algorithm>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

AudioHighPassFilter::AudioHighPassFilter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_CutoffFrequency(5000.0f), m_HighpassResonanceQ(1.0f)
{
    // The base constructor leaves 0 here; CreateDSP reads this value later to choose the kit's
    // effect.
    m_DSPType = 5;
}

AudioHighPassFilter::~AudioHighPassFilter()
{
}

template<class TransferFunction>
void AudioHighPassFilter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_CutoffFrequency, "m_CutoffFrequency");
    transfer.Transfer(m_HighpassResonanceQ, "m_HighpassResonanceQ");
}

IMPLEMENT_CLASS(AudioHighPassFilter)
IMPLEMENT_OBJECT_SERIALIZE(AudioHighPassFilter)

void AudioHighPassFilter::CheckConsistency()
{
    Super::CheckConsistency();
    // A loaded cutoff of 5 becomes 10 and one of 30000 becomes 22000; the setters do not apply
    // these limits.
    m_CutoffFrequency = std::min(std::max(m_CutoffFrequency, 10.0f), 22000.0f);
    m_HighpassResonanceQ = std::min(std::max(m_HighpassResonanceQ, 1.0f), 10.0f);
}

void AudioHighPassFilter::Reset()
{
    Super::Reset();
    m_CutoffFrequency = 5000.0f;
    m_HighpassResonanceQ = 1.0f;
}

void AudioHighPassFilter::Update()
{
    if (!m_DSP)
        return;
    m_DSP.setParameter(0, m_CutoffFrequency);
    m_DSP.setParameter(1, m_HighpassResonanceQ);
}
