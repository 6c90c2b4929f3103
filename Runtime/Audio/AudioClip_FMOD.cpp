/*
 * Makes kit sounds for a clip, plays them and feeds them data. GetMode and GetCreationInfo turn
 * the clip's fields into creation arguments, CreateSound picks the source, and Reload wraps this
 * with release, error report and read-back of the format. CreateChannel then plays the sound;
 * ordinary streams use a pool of sound and channel pairs that ReleaseSounds empties. The static
 * callbacks run the other way, from kit to clip: the WWW group presents a growing download as a
 * file, and the PCM group calls the script, attaching the calling thread to Mono when it is not
 * the main one.
 */
#include <string.h>

#include <algorithm>
#include <thread>

#include <mono/metadata/object.h>

#include "Platform/AudioKit/SoundDecoder.h"
#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Private/AudioScriptBuffers.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"
#include "Runtime/WWW/WWW.h"

namespace
{
// Set once in InitializeClass and compared in WithScriptThread.
std::thread::id s_ClipMainThread;

// The state of one open file over a download, made in WWWOpen and deleted in WWWClose. Each open
// has its own position, so several sounds can read one download. The size is an estimate while
// data is still arriving.
struct WWWFileRecord
{
    WWW* download;
    UInt32 position;
    UInt32 size;
};

const size_t kPCMPieceFloats = 4096;

// Tells which types GetMode keeps as compressed samples when m_Stream is 1. The rest, such as Ogg
// Vorbis, become memory streams instead.
bool IsCompressedSampleType(int type)
{
    switch (type)
    {
        case AudioKit::kSoundTypeXMA:
        case AudioKit::kSoundTypeMPEG:
        case AudioKit::kSoundTypeGCADPCM:
        case AudioKit::kSoundTypeWAV:
        case AudioKit::kSoundTypeAIFF:
        case AudioKit::kSoundTypeIT:
        case AudioKit::kSoundTypeXM:
        case AudioKit::kSoundTypeS3M:
        case AudioKit::kSoundTypeMOD:
            return true;
        default:
            return false;
    }
}

// Runs a script callback of the clip on the calling thread, attached to the clip's domain unless
// it is the main thread; false when the thread cannot be attached.
template<class F>
void WithScriptThread(AudioClip& clip, F call)
{
    // Only a thread attached here is detached again; the main thread must stay attached. An early
    // return inside the call leaves just the lambda, so the detach still runs.
    const bool attach = std::this_thread::get_id() != s_ClipMainThread;
    if (attach && AttachCurrentThreadToMono(clip.m_ScriptDomain) == NULL)
        return;
    call();
    if (attach)
        DetachCurrentThreadFromMono();
}
} // namespace

// Must run on the main thread, as the id taken here decides which threads get attached.
void AudioClip::InitializeClass()
{
    s_ClipMainThread = std::this_thread::get_id();
}

// The tests go from the most specific source to inline data, in the same order as in CreateSound,
// so that mode and source agree. IsStream is derived from this result, which means that changing a
// field such as m_StreamWhileDownloading also changes how CreateChannel and SetData treat the
// clip.
unsigned int AudioClip::GetMode() const
{
    unsigned int mode = AudioKit::kMode3DCustomRolloff | AudioKit::kModeMPEGSearch | AudioKit::kModeLoopNormal;
    mode |= m_3D ? AudioKit::kMode3D : AudioKit::kMode2D;
    // A download taken whole is decoded into a sample, whose data can be read.
    if (m_ExternalSource)
        return mode | AudioKit::kModeSoftware | (m_StreamWhileDownloading ? AudioKit::kModeCreateStream : AudioKit::kModeCreateSample);
    if (m_IsUserSound)
        return mode | AudioKit::kModeSoftware | AudioKit::kModeOpenUser | (m_UserStream ? AudioKit::kModeCreateStream : 0u);
    if (!m_StreamingInfo.path.empty())
        return mode | AudioKit::kModeSoftware | AudioKit::kModeCreateStream;
    // Inline data with no stream flag: IsStream is false, and CreateSound may drop the bytes once
    // the kit has them.
    if (m_Stream != 1)
        return mode | AudioKit::kModeSoftware | AudioKit::kModeOpenMemory;
    if (IsCompressedSampleType(m_Type))
        return mode | AudioKit::kModeSoftware | AudioKit::kModeOpenMemory | AudioKit::kModeCreateCompressedSample;
    return mode | AudioKit::kModeSoftware | AudioKit::kModeOpenMemory | AudioKit::kModeCreateStream;
}

AudioKit::CreateSoundExInfo AudioClip::GetCreationInfo() const
{
    AudioKit::CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.suggestedsoundtype = m_Type;
    info.format = m_Format;
    info.length = unsigned(m_AudioData.size());
    info.defaultfrequency = m_Frequency;
    info.numchannels = m_Channels;
    // This is how the PCM callbacks get back to the clip.
    info.userdata = const_cast<AudioClip*>(this);
    if (m_IsUserSound)
    {
        // The length is in bytes, with 4 per float: 44100 frames in stereo give 44100 * 4 * 2 =
        // 352800.
        info.length = unsigned(m_UserLengthSamples) * 4u * unsigned(m_Channels);
        info.pcmreadcallback = PCMReadCallback;
        info.pcmsetposcallback = PCMSetPositionCallback;
    }
    if (!m_StreamingInfo.path.empty())
    {
        // The clip is one section of a shared resource file, so both its size and its start are
        // needed.
        info.length = m_StreamingInfo.size;
        info.fileoffset = m_StreamingInfo.offset;
    }
    return info;
}

// Returns an empty handle when there is no manager, no data or a download that is not usable yet.
// Callers have to test the result.
AudioKit::Sound AudioClip::CreateSound()
{
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == NULL)
        return AudioKit::Sound();
    if (m_ExternalSource && m_WWW != NULL)
    {
        // Taken whole: only a body that arrived whole, from a download that succeeded.
        if (!m_StreamWhileDownloading && !m_WWW->IsDoneAndSucceeded())
            return AudioKit::Sound();
        return manager->CreateSoundWithFileCallbacks(m_WWW, m_3D, m_Type, m_Format, m_Frequency, m_Channels, m_StreamWhileDownloading);
    }
    const unsigned int mode = GetMode();
    if (m_IsUserSound)
        return manager->CreateSoundWithInfo(GetName(), GetCreationInfo(), mode, m_UseHardware);
    if (!m_StreamingInfo.path.empty())
        return manager->CreateSoundWithInfo(m_StreamingInfo.path.c_str(), GetCreationInfo(), mode, m_UseHardware);
    if (m_AudioData.empty())
        return AudioKit::Sound();
    AudioKit::Sound sound = manager->CreateSoundWithInfo(reinterpret_cast<const char*>(m_AudioData.data()), GetCreationInfo(), mode, m_UseHardware);
    // Only data the kit took is let go: refused data stays for a later try.
    if (!(mode & AudioKit::kModeCreateStream) && sound)
        m_AudioData.clear();
    return sound;
}

// Copies back what the kit found. Type and format are filled only where they were 0, so a declared
// value stays, while channels, bits, frequency and the 3D flag follow the sound.
void AudioClip::ReadSoundInfo()
{
    int type = 0, format = 0, channels = 0, bits = 0;
    if (m_Sound.getFormat(&type, &format, &channels, &bits) == AudioKit::kOK)
    {
        if (m_Type == 0)
            m_Type = type;
        if (m_Format == 0)
            m_Format = format;
        m_Channels = channels;
        m_BitsPerSample = bits;
    }
    float frequency = 0.0f;
    if (m_Sound.getDefaults(&frequency, NULL, NULL, NULL) == AudioKit::kOK)
        m_Frequency = int(frequency);
    unsigned int mode = 0;
    if (m_Sound.getMode(&mode) == AudioKit::kOK)
        m_3D = (mode & AudioKit::kMode3D) != 0;
}

void AudioClip::ReportLoadFailure()
{
    AudioManager* manager = GetAudioManagerPtr();
    if (m_LoadErrorReported || manager == NULL || manager->GetKitSystem() == NULL || m_IsUserSound)
        return;
    const bool downloaded = m_ExternalSource && m_WWW != NULL && m_WWW->IsDone() && m_WWW->GetError() == NULL;
    // Having no bytes is not a decoding failure: a download still under way or an empty clip stays
    // silent and can be tried again.
    if (!downloaded && m_AudioData.empty() && m_StreamingInfo.path.empty())
        return;
    std::string reason = downloaded && m_WWW->GetSize() == 0 ? std::string("the download is empty") : AudioKit::SoundDecoder::LastFailure();
    if (reason.empty())
        reason = manager->GetLastErrorText();
    // Set before logging, so repeated tries from ReadyToPlay do not fill the log.
    m_LoadErrorReported = true;
    const std::string name = m_ExternalSource && m_WWW != NULL ? std::string(m_WWW->GetUrl()) : std::string(GetName());
    const std::string message = Format("The AudioClip '%s' could not be loaded: %s", name.c_str(), reason.c_str());
    if (downloaded)
        m_WWW->SetContentError(message);
    // A download has to grant the log line first; other clips log without asking.
    if (!downloaded || m_WWW->ClaimFailureLine())
        LogMessageString(message, 0, __FILE__, __LINE__, kError, GetInstanceID());
}

// Replaces the clip's sound. On failure the old sound is already gone and m_Sound is empty.
bool AudioClip::Reload()
{
    ReleaseSounds();
    m_Sound = CreateSound();
    if (!m_Sound)
    {
        ReportLoadFailure();
        return false;
    }
    m_LoadState = 0;
    // The first stream enters the pool with an empty channel, so the first CreateChannel call can
    // play it without making another.
    if (IsStream() && !m_UseHardware && !m_StreamWhileDownloading)
        m_StreamInstances.push_back(std::make_pair(m_Sound, AudioKit::Channel()));
    ReadSoundInfo();
    // A hardware stream is opened here just to read its format, so the release has to follow
    // ReadSoundInfo. CreateChannel opens a new one for each play.
    if (m_UseHardware && IsStream())
    {
        m_Sound.release();
        m_Sound = AudioKit::Sound();
    }
    return true;
}

// With a filled pool the sounds are released through it alone: Reload stores the same handle in
// m_Sound and in the pool, and releasing both would release one sound twice.
void AudioClip::ReleaseSounds()
{
    if (m_StreamInstances.empty())
    {
        if (m_Sound)
            m_Sound.release();
    }
    else
    {
        for (StreamInstances::value_type& instance : m_StreamInstances)
        {
            // The channel is stopped before the sound it plays is released.
            if (instance.second)
                instance.second.stop();
            if (instance.first)
                instance.first.release();
        }
        m_StreamInstances.clear();
    }
    m_Sound = AudioKit::Sound();
}

// Starts the clip on a free channel, paused, and returns that channel, or an empty one on failure.
// A decoded sample can be shared by many channels, but a stream has one read position, so each
// simultaneous play needs its own sound.
AudioKit::Channel AudioClip::CreateChannel()
{
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == NULL)
        return AudioKit::Channel();
    AudioKit::Channel channel;
    if (!IsStream())
        channel = manager->StartSoundOnFreeChannel(m_Sound, true);
    else if (m_StreamWhileDownloading)
    {
        // WWWSeek refuses to move in such a download, so a used stream cannot be rewound. A new
        // sound opens the download again at position 0.
        if (m_Sound)
            m_Sound.release();
        m_Sound = CreateSound();
        channel = manager->StartSoundOnFreeChannel(m_Sound, true);
    }
    else if (m_UseHardware)
    {
        if (m_Sound)
            m_Sound.release();
        const char* nameOrData = !m_StreamingInfo.path.empty() ? m_StreamingInfo.path.c_str() : reinterpret_cast<const char*>(m_AudioData.data());
        m_Sound = manager->CreateSoundWithInfo(nameOrData, GetCreationInfo(), GetMode(), m_UseHardware);
        channel = manager->StartSoundOnFreeChannel(m_Sound, true);
    }
    else
    {
        // Looks for a pooled stream that is not playing. If two are in the pool and both are busy,
        // nothing is reused and a third is made below.
        for (StreamInstances::value_type& instance : m_StreamInstances)
        {
            m_Sound = instance.first;
            if (instance.second)
            {
                bool playing = false;
                if (instance.second.isPlaying(&playing) == AudioKit::kOK && playing)
                    continue;
                void* userData = NULL;
                // The old channel has ended but still carries user data, so its source is stopped
                // before the stream goes to a new play.
                if (instance.second.getUserData(&userData) == AudioKit::kOK && userData != NULL && GetAudioComponentHooks().stopSourceOfChannel)
                    GetAudioComponentHooks().stopSourceOfChannel(instance.second);
            }
            AudioKit::Channel played;
            if (manager->GetKitSystem())
                manager->GetKitSystem()->playSound(AudioKit::kChannelFree, instance.first, true, &played);
            // Stored even when empty, so the pair does not keep a channel that has ended.
            instance.second = played;
            if (played)
            {
                channel = played;
                break;
            }
        }
        if (!channel)
        {
            m_Sound = CreateSound();
            if (!m_Sound)
                return AudioKit::Channel();
            channel = manager->StartSoundOnFreeChannel(m_Sound, true);
            // Only a stream that got a channel joins the pool, where later calls can reuse it.
            if (channel)
                m_StreamInstances.push_back(std::make_pair(m_Sound, channel));
        }
    }
    // Starting paused lets the 2D or 3D mode be in place before anything is heard.
    if (channel)
        channel.setMode(m_3D ? AudioKit::kMode3D : AudioKit::kMode2D);
    return channel;
}

// Matters for web clips: each call before the first success tries a full Reload, as more data may
// have arrived. Clips without a download report true at once, even if they have no sound.
bool AudioClip::ReadyToPlay()
{
    if (m_WWW == NULL || m_LoadState == 0)
        return true;
    Reload();
    if (!m_Sound)
    {
        m_LoadState = 3;
        return false;
    }
    m_LoadState = 0;
    return true;
}

// The name is not text but the download's own pointer. The lock keeps size and progress from
// changing between the reads.
AudioKit::Result AudioClip::WWWOpen(const char* name, int, unsigned int* fileSize, void** handle, void** userData)
{
    WWW* download = reinterpret_cast<WWW*>(const_cast<char*>(name));
    if (download == NULL)
        return AudioKit::kErrInvalidParam;
    download->LockPartialData();
    const size_t arrived = download->GetPartialSize();
    // Not ready, rather than an error, since the data may still come.
    if (arrived == 0)
    {
        download->UnlockPartialData();
        return AudioKit::kErrNotReady;
    }
    // Before any progress the size is unknown.
    const double progress = double(download->GetProgress());
    // The full size is estimated from the share that has arrived: 50000 bytes at progress 0.25
    // give 4 * 50000 = 200000.
    double estimate = progress > 0.0 ? (1.0 / progress) * double(arrived) : 4294967295.0;
    // Estimates that do not fit 32 bits become the largest value, because converting them directly
    // is undefined. The self-comparison catches NaN.
    UInt32 size = estimate >= 4294967295.0 || !(estimate == estimate) ? 0xffffffffu : UInt32(estimate);
    if (fileSize)
        *fileSize = size;
    *handle = download;
    *userData = new WWWFileRecord { download, 0, size };
    download->UnlockPartialData();
    return AudioKit::kOK;
}

AudioKit::Result AudioClip::WWWClose(void* handle, void* userData)
{
    if (handle == NULL)
        return AudioKit::kErrInvalidParam;
    // Frees only the record; the download belongs to the clip that retained it.
    delete static_cast<WWWFileRecord*>(userData);
    return AudioKit::kOK;
}

// Copies what has arrived, up to the size asked for, and moves the position by that amount. The
// lock covers both the size and the data pointer, so the copy stays within the bytes counted.
AudioKit::Result AudioClip::WWWRead(void* handle, void* buffer, unsigned int sizeBytes, unsigned int* bytesRead, void* userData)
{
    if (handle == NULL || userData == NULL)
        return AudioKit::kErrInvalidParam;
    WWWFileRecord* record = static_cast<WWWFileRecord*>(userData);
    WWW* download = record->download;
    download->LockPartialData();
    const size_t arrived = download->GetPartialSize();
    // A seek is checked against the estimated size, so the position can lie beyond the data: at
    // 60000 with 50000 arrived, the read has to wait.
    if (arrived < record->position)
    {
        download->UnlockPartialData();
        return AudioKit::kErrNotReady;
    }
    // With 50000 bytes arrived, position 48000 and 4096 asked for, 2000 are copied. The short read
    // is reported as end of file, though bytesRead still gives the 2000.
    const size_t count = std::min<size_t>(arrived - record->position, sizeBytes);
    if (count > 0)
        memcpy(buffer, download->GetPartialData() + record->position, count);
    record->position += UInt32(count);
    if (bytesRead)
        *bytesRead = unsigned(count);
    download->UnlockPartialData();
    return count < sizeBytes ? AudioKit::kErrFileEOF : AudioKit::kOK;
}

AudioKit::Result AudioClip::WWWSeek(void* handle, unsigned int position, void* userData)
{
    if (handle == NULL || userData == NULL)
        return AudioKit::kErrInvalidParam;
    WWWFileRecord* record = static_cast<WWWFileRecord*>(userData);
    AudioClip* clip = record->download->GetAudioClip();
    // While streaming, the reader moves forward only; this refusal is why CreateChannel makes a
    // new sound for each play.
    if (clip != NULL && clip->m_StreamWhileDownloading)
        return AudioKit::kErrFileCouldNotSeek;
    // The position just past the last byte is allowed; a read there yields nothing until more
    // arrives.
    if (position > record->size)
        return AudioKit::kErrFileCouldNotSeek;
    record->position = position;
    return AudioKit::kOK;
}

// Fills the kit's buffer with floats from the script. It returns OK even when no script could be
// called, and the buffer is then left as it was.
AudioKit::Result AudioClip::PCMReadCallback(AudioKit::Sound sound, void* data, unsigned int dataLength)
{
    void* userData = NULL;
    sound.getUserData(&userData);
    AudioClip* clip = static_cast<AudioClip*>(userData);
    AudioManager* manager = GetAudioManagerPtr();
    AudioScriptBuffers* buffers = manager ? manager->GetFilterBuffers() : NULL;
    if (clip == NULL || buffers == NULL || clip->m_PCMReaderMethod == NULL)
        return AudioKit::kOK;
    WithScriptThread(*clip, [&]() {
        MonoObject* wrapper = clip->GetCachedScriptingObject();
        if (wrapper == NULL)
            return;
        // The kit asks in bytes: 40000 make 10000 floats, read in pieces of 4096, 4096 and 1808.
        const size_t total = dataLength / sizeof(float);
        // The shared array holds 4096 floats: larger requests go in pieces.
        for (size_t at = 0; at < total; at += kPCMPieceFloats)
        {
            const size_t piece = std::min(kPCMPieceFloats, total - at);
            MonoArray* array = buffers->GetPCMArray(int(piece));
            if (array == NULL)
                return;
            void* arguments[1] = { array };
            MonoObject* exception = NULL;
            mono_runtime_invoke(clip->m_PCMReaderMethod, wrapper, arguments, &exception);
            if (exception != NULL)
            {
                LogScriptException(reinterpret_cast<MonoException*>(exception), clip->GetInstanceID(), NULL);
                // Ends the whole request, so the remaining pieces are not asked for; pieces
                // already copied stay.
                return;
            }
            // The script writes into the managed array, so each piece is copied out before the
            // next call can use the array again.
            memcpy(static_cast<float*>(data) + at, mono_array_addr_with_size(array, sizeof(float), 0), piece * sizeof(float));
        }
    });
    return AudioKit::kOK;
}

// Tells the script where reading continues, with the same thread handling as the read callback. It
// needs no shared buffer, so it works without the manager.
AudioKit::Result AudioClip::PCMSetPositionCallback(AudioKit::Sound sound, int, unsigned int position, unsigned int)
{
    void* userData = NULL;
    sound.getUserData(&userData);
    AudioClip* clip = static_cast<AudioClip*>(userData);
    if (clip == NULL || clip->m_PCMSetPositionMethod == NULL)
        return AudioKit::kOK;
    WithScriptThread(*clip, [&]() {
        MonoObject* wrapper = clip->GetCachedScriptingObject();
        if (wrapper == NULL)
            return;
        int value = int(position);
        // Mono takes a value type as a pointer to it, whereas the array in the read callback is
        // passed as the object itself.
        void* arguments[1] = { &value };
        MonoObject* exception = NULL;
        mono_runtime_invoke(clip->m_PCMSetPositionMethod, wrapper, arguments, &exception);
        if (exception != NULL)
            LogScriptException(reinterpret_cast<MonoException*>(exception), clip->GetInstanceID(), NULL);
    });
    return AudioKit::kOK;
}
