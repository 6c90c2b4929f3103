#pragma once

#include "Runtime/Audio/AudioFilter.h"

// The distortion effect on the sound of the source or listener of its game object.
class AudioDistortionFilter : public AudioFilter
{
    REGISTER_DERIVED_CLASS(AudioDistortionFilter, AudioFilter)
    DECLARE_OBJECT_SERIALIZE(AudioDistortionFilter)

public:
    AudioDistortionFilter(MemLabelId label, ObjectCreationMode mode);
    ~AudioDistortionFilter() override;

    void CheckConsistency() override;
    void Reset() override;
    void Update() override;

    float GetDistortionLevel() const { return m_DistortionLevel; }
    void SetDistortionLevel(float value)
    {
        m_DistortionLevel = value;
        Update();
    }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    float m_DistortionLevel;
};

int RegisterClass_AudioDistortionFilter();
