/*
 * Declares the high-pass effect: two values whose setters store the new value and hand both to the
 * kit unit through Update.
 */
#pragma once

#include "Runtime/Audio/AudioFilter.h"

// The high-pass filter on the sound of the source or listener of its game object.
class AudioHighPassFilter : public AudioFilter
{
    REGISTER_DERIVED_CLASS(AudioHighPassFilter, AudioFilter)
    DECLARE_OBJECT_SERIALIZE(AudioHighPassFilter)

public:
    AudioHighPassFilter(MemLabelId label, ObjectCreationMode mode);
    ~AudioHighPassFilter() override;

    void CheckConsistency() override;
    void Reset() override;
    void Update() override;

    float GetCutoffFrequency() const { return m_CutoffFrequency; }
    // Takes effect at once if the unit exists; otherwise the value waits in the field until
    // CreateDSP calls Update.
    void SetCutoffFrequency(float value)
    {
        m_CutoffFrequency = value;
        Update();
    }
    float GetHighpassResonanceQ() const { return m_HighpassResonanceQ; }
    void SetHighpassResonanceQ(float value)
    {
        m_HighpassResonanceQ = value;
        Update();
    }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    // CheckConsistency keeps this between 10 and 22000.
    float m_CutoffFrequency;
    float m_HighpassResonanceQ;
};

int RegisterClass_AudioHighPassFilter();
