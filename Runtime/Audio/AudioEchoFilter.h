#pragma once

#include "Runtime/Audio/AudioFilter.h"

// The echo effect on the sound of the source or listener of its game object.
class AudioEchoFilter : public AudioFilter
{
    REGISTER_DERIVED_CLASS(AudioEchoFilter, AudioFilter)
    DECLARE_OBJECT_SERIALIZE(AudioEchoFilter)

public:
    AudioEchoFilter(MemLabelId label, ObjectCreationMode mode);
    ~AudioEchoFilter() override;

    void CheckConsistency() override;
    void Reset() override;
    void Update() override;

    // Milliseconds; scripts see a float, truncated on the way in.
    unsigned int GetDelay() const { return m_Delay; }
    void SetDelay(unsigned int value)
    {
        m_Delay = value;
        Update();
    }
    void SetDelayFromScript(float value);
    float GetDecayRatio() const { return m_DecayRatio; }
    void SetDecayRatio(float value)
    {
        m_DecayRatio = value;
        Update();
    }
    float GetDryMix() const { return m_DryMix; }
    void SetDryMix(float value)
    {
        m_DryMix = value;
        Update();
    }
    float GetWetMix() const { return m_WetMix; }
    void SetWetMix(float value)
    {
        m_WetMix = value;
        Update();
    }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    unsigned int m_Delay;
    float m_DecayRatio;
    float m_DryMix;
    float m_WetMix;
};

int RegisterClass_AudioEchoFilter();
