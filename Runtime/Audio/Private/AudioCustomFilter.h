#pragma once

#include "Platform/AudioKit/AudioKit.h"
#include "Platform/AudioKit/DSP.h"

typedef struct _MonoDomain MonoDomain;
class MonoBehaviour;
class AudioSource;

// A script filter: a kit unit whose read callback runs the behaviour's OnAudioFilterRead on the
// kit's mixer thread with the block's samples in the manager's pinned filter array.
class AudioCustomFilter
{
public:
    explicit AudioCustomFilter(MonoBehaviour* behaviour);
    virtual ~AudioCustomFilter();
    AudioCustomFilter(const AudioCustomFilter&) = delete;
    AudioCustomFilter& operator=(const AudioCustomFilter&) = delete;

    void CreateDSP();
    AudioKit::DSP GetDSP();
    // The unit when it exists in the running kit, else null; never makes one.
    AudioKit::DSP GetExistingDSP();
    // The unit handle, made on demand; null when the kit makes none.
    AudioKit::DSP* GetDSPHandle();
    void ReleaseDSP();
    MonoBehaviour* GetBehaviour() const { return m_Behaviour; }
    AudioSource* GetPlayingSource() const { return m_PlayingSource; }
    void SetPlayingSource(AudioSource* source) { m_PlayingSource = source; }

    static AudioKit::Result ReadCallback(AudioKit::DSPState* state, float* input, float* output, unsigned int frames, int inputChannels, int outputChannels);

private:
    MonoDomain* m_ScriptDomain;
    AudioKit::DSP m_DSP;
    MonoBehaviour* m_Behaviour;
    AudioSource* m_PlayingSource;
};

// Fills the script behaviours' audio members (made, destroyed, unit, bypass) with this class.
void InstallAudioCustomFilterHooks();
