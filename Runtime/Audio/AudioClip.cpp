/*
 * Loads, describes and edits a sound asset, whatever its bytes come from: serialized data, a
 * streamed resource, a download or a script. Each entry point first fills the fields that tell the
 * source, then has the kit sound made by Reload or CreateSound, which choose their path from those
 * fields. SetSound is the exception and adopts a sound that was made elsewhere. SetData and
 * GetData work on the sample memory of that sound, so they refuse streams. The fields must
 * therefore be complete before the sound is made.
 */
#include "Runtime/Audio/AudioClip.h"

#include <string.h>

#include <algorithm>
#include <thread>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include "Platform/AudioKit/System.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/Audio/Private/Utilities/Conversion.h"
#include "Runtime/Misc/Player.h"
#include "Runtime/Persistence/PersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"
#include "Runtime/WWW/WWW.h"

namespace
{
const TransferMetaFlags kClipFieldFlags = TransferMetaFlags(0x10);
}

AudioClip::AudioClip(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_Frequency(0), m_Type(0), m_Format(0), m_Channels(0), m_3D(true), m_UseHardware(false), m_BitsPerSample(0),
      m_AudioData(kMemAudioData), m_Stream(0), m_IsUserSound(false), m_UserLengthSamples(0), m_UserStream(true), m_WWW(NULL),
      m_ExternalSource(false), m_LoadState(3), m_ScriptDomain(NULL), m_PCMReaderMethod(NULL), m_PCMSetPositionMethod(NULL),
      m_StreamWhileDownloading(false), m_LoadErrorReported(false)
{
}

AudioClip::~AudioClip()
{
    // Sounds go first, since their callbacks reach this clip through the user data and read from
    // the download released below.
    ReleaseSounds();
    if (m_WWW != NULL)
    {
        // The download can outlive the clip when others hold it, so its pointer back to the clip
        // is cleared before the reference is given up.
        m_WWW->SetAudioClip(NULL);
        m_WWW->Release();
        m_WWW = NULL;
    }
    m_StreamInstances.clear();
    m_StreamingInfo.path.clear();
    m_AudioData.clear();
}

template<class TransferFunction>
void AudioClip::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(4);
    transfer.TransferWithTypeString(m_Format, "m_Format", "SInt32", kClipFieldFlags);
    transfer.TransferWithTypeString(m_Type, "m_Type", "SInt32", kClipFieldFlags);
    transfer.Transfer(m_3D, "m_3D", kClipFieldFlags);
    transfer.Transfer(m_UseHardware, "m_UseHardware", kClipFieldFlags);
    transfer.Align();
    transfer.Transfer(m_Stream, "m_Stream", kClipFieldFlags);
    // Only this reader can meet data kept outside the serialized file. It then takes a reference
    // to the bytes in place of the bytes and returns before the inline array.
    if constexpr (std::is_same<TransferFunction, StreamReadTransfer>::value)
    {
        if (m_Stream == 2)
            transfer.SetActiveResourceImage(transfer.GetResourceImage(kResourceImageGroupStreamed));
        if (transfer.GetActiveResourceImage() != NULL)
        {
            // Drops bytes from an earlier load, which the streamed reference now replaces.
            m_AudioData.clear();
            transfer.TransferStreamedResource(m_StreamingInfo);
            return;
        }
        // An old path would win over the inline data, as GetMode and CreateSound test the path
        // first.
        m_StreamingInfo = StreamedResourceRef();
    }
    transfer.Transfer(m_AudioData, "m_AudioData");
    transfer.Align();
}

void AudioClip::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // In a threaded load ThreadAwake does the Reload; another one here would release that sound
    // and make it again.
    if (awakeMode & kDidLoadThreaded)
        return;
    Reload();
}

void AudioClip::CheckConsistency()
{
    Super::CheckConsistency();
    // A type outside this list becomes 0, and with 0 ReadSoundInfo later fills in the type that
    // the kit reports.
    static const int kTypes[] = { 0, 2, 9, 10, 12, 13, 14, 16, 17, 20, 21, 22, 24 };
    if (std::find(std::begin(kTypes), std::end(kTypes), m_Type) == std::end(kTypes))
    {
        ReportOutOfRangeField(*this, "m_Type", m_Type, 0, __FILE__, __LINE__);
        m_Type = 0;
    }
    KeepFieldInRange(*this, m_Format, int(AudioKit::kFormatNone), int(AudioKit::kFormatPCMFloat), int(AudioKit::kFormatNone), "m_Format");
    KeepFieldInRange(*this, m_Stream, 0, 2, 0, "m_Stream");
}

void AudioClip::ThreadAwake()
{
    Reload();
}

// Counts by where the bytes are held. For m_Stream 1 and Ogg Vorbis, the encoded array is added to
// the kit's own use: 2000 bytes in the kit and a capacity of 50000 give 52000. For m_Stream 2 the
// result is the system's stream buffer size, or 0 without a manager or system.
int AudioClip::GetRuntimeMemorySize() const
{
    unsigned int used = 0;
    if (m_Sound)
        AudioKit::Sound(m_Sound).getMemoryInfo(&used);
    switch (m_Stream)
    {
        case 0:
            return int(used);
        case 1:
            if (m_Type == AudioKit::kSoundTypeOggVorbis)
                return int(used + m_AudioData.capacity());
            if (m_Type == AudioKit::kSoundTypeXMA || m_Type == AudioKit::kSoundTypeGCADPCM)
                return int(m_AudioData.capacity());
            return int(used);
        case 2:
        {
            unsigned int size = 0;
            AudioManager* manager = GetAudioManagerPtr();
            if (manager && manager->GetKitSystem())
                manager->GetKitSystem()->getStreamBufferSize(&size, NULL);
            return int(size);
        }
        default:
            return 0;
    }
}

// Counts frames, not single values: one second of stereo at 44100 Hz gives 44100. Without a sound
// the result is 0.
unsigned int AudioClip::GetSampleCount()
{
    unsigned int length = 0;
    if (m_Sound)
        m_Sound.getLength(&length, AudioKit::kTimeUnitPCM);
    return length;
}

float AudioClip::GetLength()
{
    unsigned int length = 0;
    if (!m_Sound)
        return 0.0f;
    m_Sound.getLength(&length, AudioKit::kTimeUnitMS);
    // The kit reports whole milliseconds, so 1500 becomes 1.5 seconds.
    return float(length) / 1000.0f;
}

// Writes interleaved floats into the sample, converted to the clip's format. The values array must
// hold frames times channels floats.
void AudioClip::SetData(const float* values, unsigned int frames, unsigned int offsetFrames)
{
    if (IsStream())
    {
        LogMessageString("Cannot set data on streamed sample", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    if (!m_Sound)
        return;
    const unsigned int available = GetSampleCount();
    if (frames > available)
    {
        WarningString(Format("Data too long to fit the audioclip: %s. %i sample(s) discarded", GetName(), int(frames - available)));
        frames = available;
    }
    // The lock takes bytes, while callers count frames. Stereo at 16 bits has 4 bytes per frame,
    // so an offset of 100 frames starts at byte 400.
    const unsigned int frameBytes = unsigned(m_Channels) * unsigned(m_BitsPerSample / 8);
    void* p1 = NULL;
    void* p2 = NULL;
    unsigned int l1 = 0, l2 = 0;
    int result = m_Sound.lock(offsetFrames * frameBytes, frames * frameBytes, &p1, &p2, &l1, &l2);
    if (result != AudioKit::kOK)
    {
        ErrorString(AudioKit::ResultString(result));
        return;
    }
    // The lock may hand back two pieces when the range wraps past the end of the sample. For 100
    // stereo frames at 16 bits, total is 200; if l1 is 240 bytes, the first 120 values go to p1
    // and the other 80 to p2.
    const size_t total = size_t(frames) * size_t(m_Channels);
    const int width = BytesPerSampleOfFormat(m_Format);
    const size_t first = width > 0 ? std::min(total, size_t(l1 / unsigned(width))) : 0;
    ConvertFromFloat(values, first, m_Format, p1);
    if (p2 != NULL && total > first)
        ConvertFromFloat(values + first, std::min(total - first, size_t(l2 / unsigned(width))), m_Format, p2);
    // The unlock needs the same pointers and lengths that the lock returned.
    m_Sound.unlock(p1, p2, l1, l2);
}

// The reverse of SetData: locks the same kind of byte range and converts it to floats in the
// caller's array.
void AudioClip::GetData(float* values, unsigned int frames, unsigned int offsetFrames)
{
    if (IsStream())
    {
        LogMessageString("Cannot get data from streamed sample", 0, __FILE__, __LINE__, kError, GetInstanceID());
        return;
    }
    if (!m_Sound)
        return;
    const unsigned int available = GetSampleCount();
    if (frames > available)
    {
        WarningString(Format("Data longer than the AudioClip: %s. %i sample(s) copied", GetName(), int(available)));
        frames = available;
    }
    const unsigned int frameBytes = unsigned(m_Channels) * unsigned(m_BitsPerSample / 8);
    void* p1 = NULL;
    void* p2 = NULL;
    unsigned int l1 = 0, l2 = 0;
    int result = m_Sound.lock(offsetFrames * frameBytes, frames * frameBytes, &p1, &p2, &l1, &l2);
    if (result != AudioKit::kOK)
    {
        ErrorString(AudioKit::ResultString(result));
        return;
    }
    if (p2 == NULL || l2 == 0)
        ConvertToFloat(p1, l1, m_Format, values);
    else if (frames * frameBytes < l1 + l2)
        WarningString(Format("Array can not hold the number of samples (%d)", int(l1 + l2 - frames * frameBytes)));
    else
    {
        // The count of floats made from the first piece is where the second piece continues in the
        // output.
        size_t firstValues = ConvertToFloat(p1, l1, m_Format, values);
        ConvertToFloat(p2, l2, m_Format, values + firstValues);
    }
    m_Sound.unlock(p1, p2, l1, l2);
}

// Works on the text alone: "music/a.OGG?v=1.2" is cut to "music/a.OGG", and its extension is
// lowered to "ogg". A null URL counts as an empty one and gives 0.
int AudioTypeFromURL(const char* url)
{
    std::string text = url ? url : "";
    // The query and fragment go first, or a dot in them, as in "?v=1.2", would be taken for the
    // start of the extension.
    text = text.substr(0, text.find_first_of("?#"));
    size_t slash = text.rfind('/');
    size_t dot = text.rfind('.');
    // A dot before the last slash belongs to a folder, as in "v1.2/song", which has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return 0;
    std::string extension = text.substr(dot + 1);
    for (char& c : extension)
    {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (extension == "mp2" || extension == "mp3")
        return AudioKit::kSoundTypeMPEG;
    if (extension == "wav")
        return AudioKit::kSoundTypeWAV;
    if (extension == "ogg" || extension == "oga")
        return AudioKit::kSoundTypeOggVorbis;
    if (extension == "it")
        return AudioKit::kSoundTypeIT;
    if (extension == "xm")
        return AudioKit::kSoundTypeXM;
    if (extension == "s3m")
        return AudioKit::kSoundTypeS3M;
    if (extension == "mod")
        return AudioKit::kSoundTypeMOD;
    return 0;
}

// The comparison is exact, so letter case and trailing parameters count; a type that is not in the
// table gives 0.
int AudioTypeFromContentType(const std::string& type)
{
    static const struct
    {
        const char* type;
        int sound;
    } kTypes[] = {
        { "audio/ogg", AudioKit::kSoundTypeOggVorbis }, { "audio/vorbis", AudioKit::kSoundTypeOggVorbis },
        { "application/ogg", AudioKit::kSoundTypeOggVorbis }, { "audio/x-vorbis+ogg", AudioKit::kSoundTypeOggVorbis },
        { "audio/wav", AudioKit::kSoundTypeWAV }, { "audio/x-wav", AudioKit::kSoundTypeWAV }, { "audio/wave", AudioKit::kSoundTypeWAV },
        { "audio/vnd.wave", AudioKit::kSoundTypeWAV }, { "audio/mpeg", AudioKit::kSoundTypeMPEG }, { "audio/mp3", AudioKit::kSoundTypeMPEG },
        { "audio/x-it", AudioKit::kSoundTypeIT }, { "audio/it", AudioKit::kSoundTypeIT }, { "audio/x-xm", AudioKit::kSoundTypeXM },
        { "audio/xm", AudioKit::kSoundTypeXM }, { "audio/x-s3m", AudioKit::kSoundTypeS3M }, { "audio/s3m", AudioKit::kSoundTypeS3M },
        { "audio/x-mod", AudioKit::kSoundTypeMOD }, { "audio/mod", AudioKit::kSoundTypeMOD },
    };
    for (const auto& entry : kTypes)
        if (type == entry.type)
            return entry.sound;
    return 0;
}

// Binds the clip to a download. A type given by the caller wins; otherwise the URL is tried, then
// the content type. The result tells whether a type was found, not whether the sound is ready:
// with little data arrived the Reload can fail, and ReadyToPlay tries again later.
bool AudioClip::InitFromWWW(WWW* download, bool streamWhileDownloading, int soundType)
{
    m_WWW = download;
    if (soundType != 0)
        m_Type = soundType;
    else
    {
        m_Type = AudioTypeFromURL(download->GetUrl());
        if (m_Type == 0)
            m_Type = AudioTypeFromContentType(download->GetContentType());
        if (m_Type == 0)
        {
            ErrorString(Format("Unable to determine the audio type from the URL (%s) . Please specify the type.", download->GetUrl()));
            // The download has not been retained yet, so the destructor must not find it here and
            // release it.
            m_WWW = NULL;
            return false;
        }
    }
    download->SetAudioClip(this);
    download->Retain();
    // Both flags steer GetMode and CreateSound, so they are set before Reload.
    m_StreamWhileDownloading = streamWhileDownloading;
    m_ExternalSource = true;
    Reload();
    return true;
}

bool AudioClip::ReloadAudio()
{
    // CreateSound empties m_AudioData once the kit has taken a sample, so an ordinary saved clip
    // has to fetch its bytes from disk again. Clips with another source of data skip this.
    if (m_AudioData.empty() && !m_IsUserSound && !m_ExternalSource && m_StreamingInfo.path.empty() && IsPersistent())
        GetPersistentManager().ReloadFromDisk(this);
    return Reload();
}

// Makes a clip whose samples come from the script callbacks. The format fields are filled by hand,
// as ReadSoundInfo is not called here; 32 bits match the float format.
bool AudioClip::CreateUserSound(const std::string& name, int lengthSamples, short channels, int frequency, bool threeD, bool stream)
{
    ReleaseSounds();
    m_IsUserSound = true;
    m_UserLengthSamples = lengthSamples;
    m_UserStream = stream;
    m_Channels = channels;
    m_Frequency = frequency;
    m_Format = AudioKit::kFormatPCMFloat;
    m_BitsPerSample = 32;
    m_3D = threeD;
    SetName(name.c_str());
    // Has to precede CreateSound, so that a read made while the sound is being created already
    // finds the script methods.
    LookUpScriptCallbacks();
    m_Sound = CreateSound();
    DontDestroyOnLoadIfPlaying(this);
    return true;
}

bool AudioClip::SetSound(AudioKit::Sound sound)
{
    ReleaseSounds();
    LookUpScriptCallbacks();
    m_LoadState = 0;
    m_Sound = sound;
    ReadSoundInfo();
    // The PCM callbacks find their clip through the sound's user data, and this sound was made
    // without GetCreationInfo.
    m_Sound.setUserData(this);
    return true;
}

void AudioClip::LookUpScriptCallbacks()
{
    // The callbacks may run on a thread that Mono does not know; WithScriptThread attaches it to
    // this domain.
    m_ScriptDomain = mono_domain_get();
    m_PCMReaderMethod = NULL;
    m_PCMSetPositionMethod = NULL;
    MonoObject* wrapper = GetCachedScriptingObject();
    // With no script object the methods stay NULL, and the callbacks return without calling any
    // script.
    if (wrapper == NULL)
        return;
    MonoClass* klass = mono_object_get_class(wrapper);
    m_PCMReaderMethod = mono_class_get_method_from_name(klass, "InvokePCMReaderCallback_Internal", 1);
    m_PCMSetPositionMethod = mono_class_get_method_from_name(klass, "InvokePCMSetPositionCallback_Internal", 1);
}

// The variant with an init step is needed because InitializeClass records the main thread's id.
IMPLEMENT_CLASS_HAS_INIT(AudioClip)
IMPLEMENT_OBJECT_SERIALIZE(AudioClip)
