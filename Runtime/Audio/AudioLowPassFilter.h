#pragma once

#include "Runtime/Animation/AnimationCurve.h"
#include "Runtime/Audio/AudioFilter.h"

// The low-pass filter on the sound of the source or listener of its game object; a source on the
// same game object drives its cutoff from a curve over distance.
class AudioLowPassFilter : public AudioFilter
{
    REGISTER_DERIVED_CLASS(AudioLowPassFilter, AudioFilter)
    DECLARE_OBJECT_SERIALIZE(AudioLowPassFilter)

public:
    AudioLowPassFilter(MemLabelId label, ObjectCreationMode mode);
    ~AudioLowPassFilter() override;

    void CheckConsistency() override;
    void Reset() override;
    void Update() override;

    float GetCutoffFrequency() const { return m_CutoffFrequency; }
    void SetCutoffFrequency(float value)
    {
        m_CutoffFrequency = value;
        Update();
    }
    float GetLowpassResonanceQ() const { return m_LowpassResonanceQ; }
    void SetLowpassResonanceQ(float value)
    {
        m_LowpassResonanceQ = value;
        Update();
    }
    AnimationCurve& GetCustomLowpassLevelCurve() { return lowpassLevelCustomCurve; }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    float m_CutoffFrequency;
    float m_LowpassResonanceQ;
    AnimationCurve lowpassLevelCustomCurve;
};

int RegisterClass_AudioLowPassFilter();
