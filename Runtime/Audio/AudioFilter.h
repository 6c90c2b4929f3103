#pragma once

#include <vector>

#include "Platform/AudioKit/DSP.h"
#include "Runtime/GameCode/Behaviour.h"

// The base of the effect filters: it owns one kit unit of the filter's type, bypassed while the
// component is disabled. Behaviour::Update hands the filter's parameters to the unit.
class AudioFilter : public Behaviour
{
    REGISTER_DERIVED_ABSTRACT_CLASS(AudioFilter, Behaviour)

public:
    AudioFilter(MemLabelId label, ObjectCreationMode mode);
    ~AudioFilter() override;

    void AwakeAfterLoad(int awakeMode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void CreateDSP();
    AudioKit::DSP GetDSP();
    void ReleaseDSP();
    AudioKit::DSP GetExistingDSP() const { return m_DSP; }
    int GetDSPType() const { return m_DSPType; }

    static void InitializeClass() {}
    static void CleanupClass() {}

protected:
    int m_DSPType;
    AudioKit::DSP m_DSP;
};

// The filter units of a game object's components in component order: effect filters always made
// on demand, script filters made only when create is set. False when there is none.
bool CollectAudioFilterUnits(Vorna::GameObject* gameObject, bool create, std::vector<AudioKit::DSP>& units);

int RegisterClass_AudioFilter();
