#pragma once

#include "Runtime/GameCode/Behaviour.h"

// The common base of the components the audio manager updates (listeners and sources).
class AudioBehaviour : public Behaviour
{
    REGISTER_DERIVED_ABSTRACT_CLASS(AudioBehaviour, Behaviour)

public:
    AudioBehaviour(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}

    static void InitializeClass() {}
    static void CleanupClass() {}
};

int RegisterClass_AudioBehaviour();
