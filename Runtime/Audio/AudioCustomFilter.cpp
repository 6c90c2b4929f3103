/*
 * Lets a script process audio blocks: an AudioCustomFilter owns a kit unit whose read callback
 * hands the samples to the script method and copies the result to the output. The thread that
 * makes the unit is recorded as the main thread, while the callback can run on a mixer thread,
 * which has to be attached to Mono first. The hooks installed at the end are how MonoBehaviour
 * makes, bypasses and destroys its filter.
 */
#include "Runtime/Audio/Private/AudioCustomFilter.h"

#include <string.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Private/AudioScriptBuffers.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
std::atomic<std::thread::id> s_FilterMainThread;
std::atomic<bool> s_NoSlotLogged(false);

bool FilterKitCheck(AudioKit::Result result)
{
    if (result == AudioKit::kOK)
        return true;
    ErrorString(AudioKit::ResultString(result));
    return false;
}

// A mixer thread stays attached from its first script block until it ends, so a block does not
// make a new managed thread object.
struct MixerThreadAttachment
{
    bool attached = false;
    ~MixerThreadAttachment()
    {
        if (attached)
            DetachCurrentThreadFromMono();
    }
};
thread_local MixerThreadAttachment t_MixerAttachment;

// A kit shutdown destroys every unit: a handle from before it leads nowhere.
bool IsLiveFilterUnit(AudioKit::DSP& unit)
{
    void* userData = NULL;
    return unit && unit.getUserData(&userData) == AudioKit::kOK;
}

// True when the calling thread may run script code. The recorded main thread and threads that
// attached earlier pass at once; another thread is attached here, and false means Mono gave it no
// thread object.
bool AttachMixerThread(MonoDomain* domain)
{
    if (std::this_thread::get_id() == s_FilterMainThread.load() || t_MixerAttachment.attached)
        return true;
    if (AttachCurrentThreadToMono(domain) == NULL)
        return false;
    // Between blocks the thread stays outside the script runtime; ReadCallback enters it through
    // ScriptRuntimeVisit for one block at a time.
    LeaveScriptRuntime();
    t_MixerAttachment.attached = true;
    return true;
}
} // namespace

AudioCustomFilter::AudioCustomFilter(MonoBehaviour* behaviour)
    : m_ScriptDomain(NULL), m_Behaviour(behaviour), m_PlayingSource(NULL)
{
    CreateDSP();
}

AudioCustomFilter::~AudioCustomFilter()
{
    ReleaseDSP();
}

void AudioCustomFilter::CreateDSP()
{
    s_FilterMainThread.store(std::this_thread::get_id());
    // A handle left from a kit shutdown is dropped, so the next test makes a new unit. Without a
    // kit system the method returns, and GetDSP tries again on its next call.
    if (!IsLiveFilterUnit(m_DSP))
        m_DSP = AudioKit::DSP();
    if (!m_DSP)
    {
        AudioManager* manager = GetAudioManagerPtr();
        AudioKit::System* system = manager ? manager->GetKitSystem() : NULL;
        if (system == NULL)
            return;
        AudioKit::DSPDescription description;
        memset(&description, 0, sizeof(description));
        description.read = &AudioCustomFilter::ReadCallback;
        // ReadCallback gets this pointer back as plugindata, so the filter has to outlive its
        // unit; the destructor releases the unit for that reason.
        description.userdata = this;
        if (!FilterKitCheck(system->createDSP(&description, &m_DSP)))
        {
            m_DSP = AudioKit::DSP();
            return;
        }
        m_DSP.setBypass(true);
    }
    m_ScriptDomain = mono_domain_get();
}

AudioKit::DSP AudioCustomFilter::GetDSP()
{
    if (!IsLiveFilterUnit(m_DSP))
        CreateDSP();
    return m_DSP;
}

AudioKit::DSP AudioCustomFilter::GetExistingDSP()
{
    return IsLiveFilterUnit(m_DSP) ? m_DSP : AudioKit::DSP();
}

// Gives the address of the member, not of a copy: it is valid as long as this filter exists, and
// the handle behind it changes when CreateDSP makes a new unit.
AudioKit::DSP* AudioCustomFilter::GetDSPHandle()
{
    GetDSP();
    return m_DSP ? &m_DSP : NULL;
}

void AudioCustomFilter::ReleaseDSP()
{
    if (!m_DSP)
        return;
    if (m_PlayingSource != NULL)
        m_PlayingSource->Stop();
    m_PlayingSource = NULL;
    if (IsLiveFilterUnit(m_DSP))
        FilterKitCheck(m_DSP.release());
    m_DSP = AudioKit::DSP();
}

AudioKit::Result AudioCustomFilter::ReadCallback(AudioKit::DSPState* state, float* input, float* output, unsigned int frames, int inputChannels, int)
{
    AudioCustomFilter* filter = static_cast<AudioCustomFilter*>(state->plugindata);
    if (filter == NULL || filter->m_Behaviour == NULL || !filter->m_Behaviour->GetEnabled())
        return AudioKit::kOK;
    const size_t total = size_t(frames) * size_t(std::max(inputChannels, 0));
    if (!AttachMixerThread(filter->m_ScriptDomain))
    {
        memcpy(output, input, total * sizeof(float));
        if (!s_NoSlotLogged.exchange(true))
            ErrorString("All script thread slots are taken: script audio filters pass their input through");
        return AudioKit::kOK;
    }
    ScriptRuntimeVisit visit;
    AudioManager* manager = GetAudioManagerPtr();
    AudioScriptBuffers* buffers = manager ? manager->GetFilterBuffers() : NULL;
    MonoArray* samples = buffers ? buffers->GetFilterArray(int(std::min<size_t>(total, 0x7fffffff))) : NULL;
    MonoMethod* method = filter->m_Behaviour->GetMethod(MonoScript::kOnAudioFilterRead);
    MonoObject* instance = filter->m_Behaviour->GetInstance();
    if (samples == NULL || method == NULL || instance == NULL)
        return AudioKit::kOK;
    // The array can be shorter than the block. With 1024 frames of 2 channels total is 2048; an
    // array of 1500 lends 1500 samples to the script, and the last 548 go from input to output
    // unchanged.
    const size_t lent = std::min<size_t>(total, mono_array_length(samples));
    float* lentSamples = mono_array_addr(samples, float, 0);
    memcpy(lentSamples, input, lent * sizeof(float));
    int channels = inputChannels;
    // Mono takes a reference argument as the object pointer itself and a value argument by
    // address.
    void* arguments[] = { samples, &channels };
    MonoObject* exception = NULL;
    mono_runtime_invoke(method, instance, arguments, &exception);
    if (exception != NULL)
    {
        LogScriptException(reinterpret_cast<MonoException*>(exception), filter->m_Behaviour->GetInstanceID(), NULL);
        return AudioKit::kOK;
    }
    memcpy(output, lentSamples, lent * sizeof(float));
    if (lent < total)
        memcpy(output + lent, input + lent, (total - lent) * sizeof(float));
    return AudioKit::kOK;
}

void InstallAudioCustomFilterHooks()
{
    // Starts from the current table so that hooks set elsewhere survive the write back.
    MonoBehaviourHooks hooks = GetMonoBehaviourHooks();
    hooks.createAudioFilter = [](MonoBehaviour& behaviour) -> void* { return new AudioCustomFilter(&behaviour); };
    hooks.destroyAudioFilter = [](void* filter) { delete static_cast<AudioCustomFilter*>(filter); };
    hooks.getAudioFilterUnit = [](void* filter) -> void* { return static_cast<AudioCustomFilter*>(filter)->GetDSPHandle(); };
    hooks.setAudioFilterBypass = [](void* filter, bool bypass) {
        // Takes the existing unit, so a bypass change does not create one.
        AudioKit::DSP unit = static_cast<AudioCustomFilter*>(filter)->GetExistingDSP();
        if (unit)
            unit.setBypass(bypass);
    };
    SetMonoBehaviourHooks(hooks);
}
