/*
 * Gives scripts their native entry points for audio: listener and source output, clip creation and
 * sample data, microphones, and clips made from downloads. Calls made on an object unwrap its
 * script wrapper, test the native pointer for null, then forward to it or to the audio manager.
 * Sample arrays travel as a pointer to their elements plus a count, through helpers shared by the
 * listener, source and clip calls. A clip built by script takes two calls in order,
 * AudioClip_Construct_Internal and then AudioClip_Init_Internal. Clips from a download check the
 * download first and are destroyed again if loading fails.
 */
#include "Runtime/ExportGenerated/AudioBindings.h"

#include <string>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/Word.h"
#include "Runtime/WWW/WWW.h"

namespace
{
// The result can still be null after the raising lookup, so callers test it before use and return
// a neutral value.
AudioSource* SourceOrRaise(MonoObject* self)
{
    return ScriptingWrapperToObjectOrRaise<AudioSource>(self);
}

// Yields the array's own elements, not a copy, so samples written through the pointer land in the
// script's array. A null array gives NULL together with a count of 0, which keeps the pair
// consistent for callers that do not test the array themselves.
float* ArrayFloats(MonoArray* samples, int* count)
{
    *count = samples ? int(mono_array_length(samples)) : 0;
    return samples ? GetScriptingArrayStart<float>(samples) : NULL;
}

// read(master group, samples, count) on the mixer's master group; the kit's error without one.
template<class Read>
int ReadMasterChannelGroup(MonoArray* samples, Read read)
{
    // Kit codes go back to the script as plain int, so a missing system or a failed group lookup
    // reads like a failed sample read. The array is looked at only once the group is at hand.
    AudioKit::System* system = GetAudioManager().GetKitSystem();
    if (system == NULL)
        return AudioKit::kErrInvalidHandle;
    AudioKit::ChannelGroup master;
    AudioKit::Result result = system->getMasterChannelGroup(&master);
    if (result != AudioKit::kOK)
        return result;
    int count = 0;
    float* data = ArrayFloats(samples, &count);
    return read(master, data, count);
}

// copy(clip, samples, whole frames the samples hold) for a live clip and a non-null array.
template<class Copy>
void CopyClipData(MonoObject* self, MonoArray* data, Copy copy)
{
    AudioClip* clip = ScriptingWrapperToObjectOrRaise<AudioClip>(self);
    if (clip == NULL || data == NULL)
        return;
    int count = 0;
    float* values = ArrayFloats(data, &count);
    // The array holds interleaved values, so its length is divided by the channel count and any
    // remainder is dropped: 4097 values for a 2-channel clip make 2048 frames. A clip with no
    // channels yields 0 frames instead of a division by zero.
    copy(*clip, values, clip->GetChannelCount() > 0 ? unsigned(count) / unsigned(clip->GetChannelCount()) : 0);
}
} // namespace

int AudioListener_GetOutputDataHelper(MonoArray* samples, int channel)
{
    return ReadMasterChannelGroup(samples, [channel](AudioKit::ChannelGroup& master, float* data, int count) {
        return master.getWaveData(data, count, channel);
    });
}

int AudioListener_GetSpectrumDataHelper(MonoArray* samples, int channel, int window)
{
    return ReadMasterChannelGroup(samples, [channel, window](AudioKit::ChannelGroup& master, float* data, int count) {
        return master.getSpectrum(data, count, channel, window);
    });
}

void AudioSource_Play(MonoObject* self, uint64_t delay)
{
    // The delay is counted in samples at 44100 Hz and rescaled to the output rate. With output at
    // 22050 Hz the ratio is 0.5, so a delay of 44100 becomes 22050, still one second. The cast
    // drops any fraction, and a delay of 0 needs no rate.
    if (delay != 0)
        delay = uint64_t(double(delay) * (double(GetAudioManager().GetOutputSampleRate()) / 44100.0));
    if (AudioSource* source = SourceOrRaise(self))
        source->Play(delay);
}

// Only the source goes through the raising lookup. A null or destroyed clip is an accepted
// argument and simply plays nothing.
void AudioSource_PlayOneShot(MonoObject* self, MonoObject* clip, float volumeScale)
{
    AudioSource* source = SourceOrRaise(self);
    AudioClip* audioClip = ScriptingWrapperToObject<AudioClip>(clip);
    if (source != NULL && audioClip != NULL)
        source->PlayOneShot(*audioClip, volumeScale);
}

int AudioSource_get_timeSamples(MonoObject* self)
{
    AudioSource* source = SourceOrRaise(self);
    return source ? int(source->GetSamplePosition()) : 0;
}

void AudioSource_GetOutputDataHelper(MonoObject* self, MonoArray* samples, int channel)
{
    AudioSource* source = SourceOrRaise(self);
    int count = 0;
    float* data = ArrayFloats(samples, &count);
    // Without a channel the script's array keeps its old contents. The kit's result is dropped
    // here, while the listener counterparts return theirs.
    if (source != NULL && source->GetChannel())
        source->GetChannel().getWaveData(data, count, channel);
}

void AudioSource_GetSpectrumDataHelper(MonoObject* self, MonoArray* samples, int channel, int window)
{
    AudioSource* source = SourceOrRaise(self);
    int count = 0;
    float* data = ArrayFloats(samples, &count);
    if (source != NULL && source->GetChannel())
        source->GetChannel().getSpectrum(data, count, channel, window);
}

// The retired getters ignore the wrapper, so they log and return 0 even for a null or destroyed
// source.
float AudioSource_get_minVolume(MonoObject*)
{
    ErrorString("minVolume is not supported anymore. Use min-, maxDistance and rolloffMode instead.");
    return 0.0f;
}

float AudioSource_get_maxVolume(MonoObject*)
{
    ErrorString("maxVolume is not supported anymore. Use min-, maxDistance and rolloffMode instead.");
    return 0.0f;
}

float AudioSource_get_rolloffFactor(MonoObject*)
{
    ErrorString("rolloffFactor is not supported anymore. Use min-, maxDistance and rolloffMode instead.");
    return 0.0f;
}

// The retired setters log and discard the value; no source is looked up or changed.
void AudioSource_set_minVolume(MonoObject*, float)
{
    ErrorString("minVolume is not supported anymore. Use min-, maxDistance and rolloffMode instead.");
}

void AudioSource_set_maxVolume(MonoObject*, float)
{
    ErrorString("maxVolume is not supported anymore. Use min-, maxDistance and rolloffMode instead.");
}

void AudioSource_set_rolloffFactor(MonoObject*, float)
{
    ErrorString("rolloffFactor is not supported anymore. Use min-, maxDistance and rolloffMode instead.");
}

void AudioSettings_GetDSPBufferSize(int* bufferLength, int* numBuffers)
{
    GetAudioManager().GetDSPBufferSize(bufferLength, numBuffers);
}

// Builds an empty clip: Reset and AwakeAfterLoad both run before the wrapper is handed to the
// script. The sound comes later, from AudioClip_Init_Internal.
MonoObject* AudioClip_Construct_Internal()
{
    Object* clip = Object::CreateObjectByClassID(AudioClip::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    if (clip == NULL)
        return NULL;
    clip->Reset();
    clip->AwakeAfterLoad(0);
    return ObjectToScriptingObject(clip);
}

void AudioClip_Init_Internal(MonoObject* self, MonoString* name, int lengthSamples, int channels, int frequency, MonoBoolean threeD, MonoBoolean stream)
{
    AudioClip* clip = ScriptingWrapperToObjectOrRaise<AudioClip>(self);
    if (clip == NULL)
        return;
    // mono_string_to_utf8 allocates a buffer that the caller must release with mono_free. Copying
    // it into clipName first lets it be released before the clip is touched. A null name becomes
    // an empty one.
    char* text = name ? mono_string_to_utf8(name) : NULL;
    const std::string clipName = text ? text : "";
    mono_free(text);
    clip->CreateUserSound(clipName, lengthSamples, short(channels), frequency, threeD != 0, stream != 0);
}

int AudioClip_get_samples(MonoObject* self)
{
    AudioClip* clip = ScriptingWrapperToObjectOrRaise<AudioClip>(self);
    return clip ? int(clip->GetSampleCount()) : 0;
}

void AudioClip_SetData(MonoObject* self, MonoArray* data, int offsetSamples)
{
    // The array's length decides how many frames are written; offsetSamples is handed on unchanged
    // apart from its type.
    CopyClipData(self, data, [offsetSamples](AudioClip& clip, float* values, unsigned frames) { clip.SetData(values, frames, unsigned(offsetSamples)); });
}

void AudioClip_GetData(MonoObject* self, MonoArray* data, int offsetSamples)
{
    // The mirror of AudioClip_SetData: the clip fills the script's array in place, so nothing has
    // to be returned.
    CopyClipData(self, data, [offsetSamples](AudioClip& clip, float* values, unsigned frames) { clip.GetData(values, frames, unsigned(offsetSamples)); });
}

namespace
{
// Scripts know devices by name and the manager by index. The name is looked up again on each call,
// so no index is kept between calls.
int MicrophoneIndex(MonoString* deviceName)
{
    return GetAudioManager().MicrophoneIndexFromName(MonoStringToStdString(deviceName));
}
} // namespace

MonoArray* Microphone_get_devices()
{
    const std::vector<std::string> names = GetAudioManager().ListMicrophoneDevices();
    // With no devices the script gets an array of length 0, not null. The cast on each element
    // works because a Mono string is itself an object.
    MonoArray* array = NewScriptingArray(mono_get_string_class(), names.size());
    for (size_t i = 0; i < names.size(); i++)
        SetScriptingArrayElement(array, i, reinterpret_cast<MonoObject*>(ScriptingStringFromCString(names[i].c_str())));
    return array;
}

MonoObject* Microphone_Start(MonoString* deviceName, MonoBoolean loop, int lengthSec, int frequency)
{
    const int device = MicrophoneIndex(deviceName);
    // The manager returns a reference, which has to be resolved to an object before it can be
    // wrapped.
    return ObjectToScriptingObject(GetAudioManager().StartMicrophone(device, ScriptingBoolToBool(loop), lengthSec, frequency).Resolve());
}

void Microphone_End(MonoString* deviceName)
{
    GetAudioManager().StopMicrophone(MicrophoneIndex(deviceName));
}

MonoBoolean Microphone_IsRecording(MonoString* deviceName)
{
    return GetAudioManager().IsMicrophoneRecording(MicrophoneIndex(deviceName)) ? 1 : 0;
}

int Microphone_GetPosition(MonoString* deviceName)
{
    return GetAudioManager().GetMicrophonePosition(MicrophoneIndex(deviceName));
}

void Microphone_GetDeviceCaps(MonoString* deviceName, int* minFreq, int* maxFreq)
{
    GetAudioManager().GetMicrophoneCaps(MicrophoneIndex(deviceName), minFreq, maxFreq);
}

namespace
{
// The download behind a WWW wrapper; null with the disposed exception pending.
WWW* AudioDownloadOrRaise(MonoObject* self)
{
    // A null wrapper and one whose native pointer is gone end the same way, with the exception
    // raised and null returned.
    WWW* www = self != NULL ? static_cast<WWW*>(GetValueWrapperPointer(self)) : NULL;
    if (www == NULL)
        RaiseSystemException("NullReferenceException", "%s", "WWW class has already been disposed.");
    return www;
}

// True means refused, with the error already logged, so callers just return null.
bool RefuseCachedAudioDownload(WWW* www)
{
    if (www->GetType() != WWW::kCachedRequest)
        return false;
    ErrorString("WWWCached data can only be accessed using the assetBundle property!");
    return true;
}
} // namespace

// Accepts a download still in progress: the whole-body check runs only once IsDone is true, which
// lets a clip be made while data is arriving. WWW_get_oggVorbis makes that check unconditionally.
MonoObject* WWW_GetAudioClip(MonoObject* self, MonoBoolean threeD, MonoBoolean stream, int audioType)
{
    WWW* www = AudioDownloadOrRaise(self);
    if (www == NULL || RefuseCachedAudioDownload(www))
        return NULL;
    // A download that failed has only part of its body, or another one.
    if (www->IsDone() && !www->CheckWholeFor("AudioClip"))
        return NULL;
    AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(AudioClip::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (clip == NULL)
        return NULL;
    clip->Reset();
    // Set after Reset, which could overwrite it, and before InitFromWWW, so the flag is in place
    // when the sound is initialised.
    clip->m_3D = ScriptingBoolToBool(threeD);
    if (!clip->InitFromWWW(www, ScriptingBoolToBool(stream), audioType))
    {
        // The clip is already registered by now, so returning without destroying it would leave an
        // object nobody refers to.
        DestroySingleObject(clip);
        return NULL;
    }
    return ObjectToScriptingObject(clip);
}

MonoObject* WWW_get_oggVorbis(MonoObject* self)
{
    WWW* www = AudioDownloadOrRaise(self);
    if (www == NULL || RefuseCachedAudioDownload(www) || !www->CheckWholeFor("AudioClip"))
        return NULL;
    if (www->GetSize() == 0)
    {
        // Claiming succeeds once per download, so a script that polls this property gets one log
        // line rather than one per call.
        if (www->ClaimFailureLine())
            ErrorString(Format("WWW: no AudioClip from %s: the download is empty", www->GetUrl()));
        return NULL;
    }
    AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(AudioClip::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    if (clip == NULL)
        return NULL;
    clip->Reset();
    std::string url = www->GetUrl();
    // The query and fragment go before the last path component is taken, since they may contain
    // slashes. "music/theme.ogg?from=a/b" is cut to "music/theme.ogg" and gives the name
    // "theme.ogg"; uncut it would give "b". With neither mark present, find_first_of returns npos
    // and substr keeps the whole address.
    url = url.substr(0, url.find_first_of("?#"));
    clip->SetName(GetLastPathNameComponent(url).c_str());
    DontDestroyOnLoadIfPlaying(clip);
    clip->m_Type = AudioKit::kSoundTypeOggVorbis;
    const UInt8* bytes = www->GetData();
    // The clip takes its own copy of the body, so it does not depend on the download's buffer
    // afterwards.
    clip->m_AudioData.assign(bytes, bytes + www->GetSize());
    // The body's fault is told once, however often a clip is asked of it.
    const bool told = www->FailureLineClaimed();
    // Must be set before Reload, which is where a load error can arise. On the first request told
    // is false; after a failure the claim below makes it true for later requests.
    clip->m_LoadErrorReported = told;
    if (!clip->Reload())
    {
        // Called only for its effect of marking the line as used; the result does not matter here.
        www->ClaimFailureLine();
        DestroySingleObject(clip);
        return NULL;
    }
    return ObjectToScriptingObject(clip);
}
