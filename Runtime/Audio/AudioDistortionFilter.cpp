/*
 * Keeps the distortion level and writes it to parameter 0 of the kit unit that the base class
 * makes from m_DSPType.
 */
#include "Runtime/Audio/AudioDistortionFilter.h"

#include <algorithm>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

AudioDistortionFilter::AudioDistortionFilter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_DistortionLevel(0.5f)
{
    m_DSPType = 8;
}

AudioDistortionFilter::~AudioDistortionFilter()
{
}

template<class TransferFunction>
void AudioDistortionFilter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_DistortionLevel, "m_DistortionLevel");
}

IMPLEMENT_CLASS(AudioDistortionFilter)
IMPLEMENT_OBJECT_SERIALIZE(AudioDistortionFilter)

void AudioDistortionFilter::CheckConsistency()
{
    Super::CheckConsistency();
    // The setter does not clamp, so the range holds after this check: 1.5 becomes 1 and -0.2
    // becomes 0.
    m_DistortionLevel = std::min(std::max(m_DistortionLevel, 0.0f), 1.0f);
}

void AudioDistortionFilter::Reset()
{
    Super::Reset();
    m_DistortionLevel = 0.5f;
}

void AudioDistortionFilter::Update()
{
    if (!m_DSP)
        return;
    m_DSP.setParameter(0, m_DistortionLevel);
}
