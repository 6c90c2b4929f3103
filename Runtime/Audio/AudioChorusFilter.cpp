/*
 * Keeps the chorus settings through loading, limiting and resetting, and hands them to the
 * effect's DSP unit. Transfer reads or writes the fields, CheckConsistency pulls them into range,
 * and Update copies them to the DSP. The constructor and Reset use the same defaults, so a change
 * to one has to be made in the other.
 */
#include "Runtime/Audio/AudioChorusFilter.h"

#include <algorithm>

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

AudioChorusFilter::AudioChorusFilter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_DryMix(0.5f), m_WetMix1(0.5f), m_WetMix2(0.5f), m_WetMix3(0.5f), m_Delay(40.0f), m_Rate(0.8f), m_Depth(0.03f), m_FeedBack(0.0f)
{
    m_DSPType = 12;
}

AudioChorusFilter::~AudioChorusFilter()
{
}

template<class TransferFunction>
void AudioChorusFilter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_DryMix, "m_DryMix");
    transfer.Transfer(m_WetMix1, "m_WetMix1");
    transfer.Transfer(m_WetMix2, "m_WetMix2");
    transfer.Transfer(m_WetMix3, "m_WetMix3");
    transfer.Transfer(m_Delay, "m_Delay");
    transfer.Transfer(m_Rate, "m_Rate");
    transfer.Transfer(m_Depth, "m_Depth");
    transfer.Transfer(m_FeedBack, "m_FeedBack");
}

IMPLEMENT_CLASS(AudioChorusFilter)
IMPLEMENT_OBJECT_SERIALIZE(AudioChorusFilter)

void AudioChorusFilter::CheckConsistency()
{
    // Each limit takes the larger of value and minimum, then the smaller of that and the maximum:
    // a delay of 0 becomes 0.1 and one of 250 becomes 100.
    Super::CheckConsistency();
    m_DryMix = std::min(std::max(m_DryMix, 0.0f), 1.0f);
    m_WetMix1 = std::min(std::max(m_WetMix1, 0.0f), 1.0f);
    m_WetMix2 = std::min(std::max(m_WetMix2, 0.0f), 1.0f);
    m_WetMix3 = std::min(std::max(m_WetMix3, 0.0f), 1.0f);
    m_Delay = std::min(std::max(m_Delay, 0.1f), 100.0f);
    m_Rate = std::min(std::max(m_Rate, 0.0f), 20.0f);
    m_Depth = std::min(std::max(m_Depth, 0.0f), 1.0f);
    m_FeedBack = std::min(std::max(m_FeedBack, 0.0f), 1.0f);
}

void AudioChorusFilter::Reset()
{
    Super::Reset();
    m_DryMix = 0.5f;
    m_WetMix1 = 0.5f;
    m_WetMix2 = 0.5f;
    m_WetMix3 = 0.5f;
    m_Delay = 40.0f;
    m_Rate = 0.8f;
    m_Depth = 0.03f;
    m_FeedBack = 0.0f;
}

void AudioChorusFilter::Update()
{
    // Without a DSP there is nothing to set; the members keep their values for a later Update.
    if (!m_DSP)
        return;
    // The index selects the DSP parameter, so this order is fixed by the DSP and not by the order
    // of the members.
    m_DSP.setParameter(0, m_DryMix);
    m_DSP.setParameter(1, m_WetMix1);
    m_DSP.setParameter(2, m_WetMix2);
    m_DSP.setParameter(3, m_WetMix3);
    m_DSP.setParameter(4, m_Delay);
    m_DSP.setParameter(5, m_Rate);
    m_DSP.setParameter(6, m_Depth);
    m_DSP.setParameter(7, m_FeedBack);
}
