/*
 * Declares a chorus filter whose settings live in plain float members, with the DSP unit as their
 * receiver. Each setter stores its value and then calls Update, which sends the whole set, so a
 * change is heard at once when a DSP exists. The setters store what they are given; the ranges are
 * applied in CheckConsistency.
 */
#pragma once

#include "Runtime/Audio/AudioFilter.h"

// The chorus effect on the sound of the source or listener of its game object.
class AudioChorusFilter : public AudioFilter
{
    REGISTER_DERIVED_CLASS(AudioChorusFilter, AudioFilter)
    DECLARE_OBJECT_SERIALIZE(AudioChorusFilter)

public:
    AudioChorusFilter(MemLabelId label, ObjectCreationMode mode);
    ~AudioChorusFilter() override;

    void CheckConsistency() override;
    void Reset() override;
    void Update() override;

    float GetDryMix() const { return m_DryMix; }
    // The member has to be written before Update, which takes no argument and reads the members.
    // With no DSP yet, the value simply waits in the member. The other setters work the same way.
    void SetDryMix(float value)
    {
        m_DryMix = value;
        Update();
    }
    float GetWetMix1() const { return m_WetMix1; }
    void SetWetMix1(float value)
    {
        m_WetMix1 = value;
        Update();
    }
    float GetWetMix2() const { return m_WetMix2; }
    void SetWetMix2(float value)
    {
        m_WetMix2 = value;
        Update();
    }
    float GetWetMix3() const { return m_WetMix3; }
    void SetWetMix3(float value)
    {
        m_WetMix3 = value;
        Update();
    }
    float GetDelay() const { return m_Delay; }
    void SetDelay(float value)
    {
        m_Delay = value;
        Update();
    }
    float GetRate() const { return m_Rate; }
    void SetRate(float value)
    {
        m_Rate = value;
        Update();
    }
    float GetDepth() const { return m_Depth; }
    void SetDepth(float value)
    {
        m_Depth = value;
        Update();
    }
    float GetFeedBack() const { return m_FeedBack; }
    void SetFeedBack(float value)
    {
        m_FeedBack = value;
        Update();
    }

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    float m_DryMix;
    float m_WetMix1;
    float m_WetMix2;
    float m_WetMix3;
    float m_Delay;
    float m_Rate;
    float m_Depth;
    float m_FeedBack;
};

int RegisterClass_AudioChorusFilter();
