/*
 * Holds the settings of a reverb unit and feeds them to the kit. Values arrive by loading, by
 * Reset or from the setters; CheckConsistency limits them and Update sends them to m_DSP by
 * parameter index. Before sending, Update runs ApplyPreset, so a preset number in the table's
 * range overwrites stored values and any other number leaves them. Without a unit Update does
 * nothing, and the fields wait for a later call.
 */
#include "Runtime/Audio/AudioReverbFilter.h"

#include <algorithm>

#include "Runtime/Audio/Private/AudioReverbPresets.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

// The starting values match those of Reset, so the two lists have to change together. Preset 27
// lies just past the presets 0 to 26, which makes a new filter use its own values.
AudioReverbFilter::AudioReverbFilter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_DryLevel(0.0f), m_Room(0.0f), m_RoomHF(0.0f), m_RoomRolloff(10.0f), m_DecayTime(1.0f), m_DecayHFRatio(0.5f), m_ReflectionsLevel(-10000.0f), m_ReflectionsDelay(0.0f), m_ReverbLevel(0.0f), m_ReverbDelay(0.04f), m_Diffusion(100.0f), m_Density(100.0f), m_HFReference(5000.0f), m_RoomLF(0.0f), m_LFReference(250.0f), m_ReverbPreset(27)
{
    m_DSPType = 17;
}

AudioReverbFilter::~AudioReverbFilter()
{
}

template<class TransferFunction>
void AudioReverbFilter::Transfer(TransferFunction& transfer)
{
    // The order here is not the declaration order: m_ReflectionsDelay comes near the end. Values
    // are passed on as they are; limiting is the work of CheckConsistency.
    Super::Transfer(transfer);
    transfer.Transfer(m_DryLevel, "m_DryLevel");
    transfer.Transfer(m_Room, "m_Room");
    transfer.Transfer(m_RoomHF, "m_RoomHF");
    transfer.Transfer(m_RoomRolloff, "m_RoomRolloff");
    transfer.Transfer(m_DecayTime, "m_DecayTime");
    transfer.Transfer(m_DecayHFRatio, "m_DecayHFRatio");
    transfer.Transfer(m_ReflectionsLevel, "m_ReflectionsLevel");
    transfer.Transfer(m_ReverbLevel, "m_ReverbLevel");
    transfer.Transfer(m_ReverbDelay, "m_ReverbDelay");
    transfer.Transfer(m_Diffusion, "m_Diffusion");
    transfer.Transfer(m_Density, "m_Density");
    transfer.Transfer(m_HFReference, "m_HFReference");
    transfer.Transfer(m_RoomLF, "m_RoomLF");
    transfer.Transfer(m_LFReference, "m_LFReference");
    transfer.Transfer(m_ReflectionsDelay, "m_ReflectionsDelay");
    transfer.Transfer(m_ReverbPreset, "m_ReverbPreset");
}

IMPLEMENT_CLASS(AudioReverbFilter)
IMPLEMENT_OBJECT_SERIALIZE(AudioReverbFilter)

void AudioReverbFilter::CheckConsistency()
{
    Super::CheckConsistency();
    // The inner std::max raises to the lower bound and the outer std::min cuts at the upper one: a
    // dry level of 500 becomes 0, and -20000 becomes -10000.
    m_DryLevel = std::min(std::max(m_DryLevel, -10000.0f), 0.0f);
    m_Room = std::min(std::max(m_Room, -10000.0f), 0.0f);
    m_RoomHF = std::min(std::max(m_RoomHF, -10000.0f), 0.0f);
    m_RoomRolloff = std::min(std::max(m_RoomRolloff, -10000.0f), 0.0f);
    m_DecayTime = std::min(std::max(m_DecayTime, 0.1f), 20.0f);
    m_DecayHFRatio = std::min(std::max(m_DecayHFRatio, 0.1f), 2.0f);
    m_ReflectionsLevel = std::min(std::max(m_ReflectionsLevel, -10000.0f), 1000.0f);
    m_ReverbLevel = std::min(std::max(m_ReverbLevel, -10000.0f), 2000.0f);
    m_ReverbDelay = std::min(std::max(m_ReverbDelay, 0.0f), 0.1f);
    m_Diffusion = std::min(std::max(m_Diffusion, 0.0f), 100.0f);
    m_Density = std::min(std::max(m_Density, 0.0f), 100.0f);
    m_HFReference = std::min(std::max(m_HFReference, 20.0f), 20000.0f);
    m_RoomLF = std::min(std::max(m_RoomLF, -10000.0f), 0.0f);
    m_LFReference = std::min(std::max(m_LFReference, 20.0f), 10000.0f);
}

void AudioReverbFilter::Reset()
{
    Super::Reset();
    m_DryLevel = 0.0f;
    m_Room = 0.0f;
    m_RoomHF = 0.0f;
    m_RoomRolloff = 10.0f;
    m_DecayTime = 1.0f;
    m_DecayHFRatio = 0.5f;
    m_ReflectionsLevel = -10000.0f;
    m_ReverbLevel = 0.0f;
    m_ReverbDelay = 0.04f;
    m_Diffusion = 100.0f;
    m_Density = 100.0f;
    m_HFReference = 5000.0f;
    m_RoomLF = 0.0f;
    m_LFReference = 250.0f;
    m_ReflectionsDelay = 0.0f;
    m_ReverbPreset = 27;
}

void AudioReverbFilter::ApplyPreset()
{
    // A number outside the table, such as 27 or -1, means own values, and the check also keeps the
    // lookup below in range.
    if (m_ReverbPreset < 0 || m_ReverbPreset >= kAudioReverbPresetCount)
        return;
    const AudioKit::ReverbProperties& preset = GetAudioReverbPreset(m_ReverbPreset);
    // Levels are converted to float because this class stores them so, while the zone keeps the
    // same values as int. m_DryLevel takes no part in a preset and keeps its value.
    m_Room = float(preset.Room);
    m_RoomHF = float(preset.RoomHF);
    m_RoomLF = float(preset.RoomLF);
    m_DecayTime = preset.DecayTime;
    m_DecayHFRatio = preset.DecayHFRatio;
    m_ReflectionsLevel = float(preset.Reflections);
    m_ReverbLevel = float(preset.Reverb);
    m_ReverbDelay = preset.ReverbDelay;
    m_HFReference = preset.HFReference;
    m_LFReference = preset.LFReference;
    m_Diffusion = preset.Diffusion;
    m_Density = preset.Density;
}

void AudioReverbFilter::Update()
{
    if (!m_DSP)
        return;
    // Reapplied on each update, so with a preset in range a value set through SetRoom is replaced
    // again before it is sent.
    ApplyPreset();
    m_DSP.setParameter(0, m_DryLevel);
    m_DSP.setParameter(1, m_Room);
    m_DSP.setParameter(2, m_RoomHF);
    m_DSP.setParameter(3, m_DecayTime);
    m_DSP.setParameter(4, m_DecayHFRatio);
    m_DSP.setParameter(5, m_ReflectionsLevel);
    m_DSP.setParameter(6, m_ReflectionsDelay);
    m_DSP.setParameter(7, m_ReverbLevel);
    m_DSP.setParameter(8, m_ReverbDelay);
    m_DSP.setParameter(9, m_Diffusion);
    m_DSP.setParameter(10, m_Density);
    m_DSP.setParameter(11, m_HFReference);
    m_DSP.setParameter(12, m_RoomLF);
    m_DSP.setParameter(13, m_LFReference);
}
