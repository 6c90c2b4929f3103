/*
 * Checks how an audio clip gets its sound from script-made samples, serialized bytes, a resource
 * image or a download, and what it answers when the data is damaged. The fixture starts the test
 * audio engine and a manager, and keeps the clips a test makes so that they can be destroyed
 * before the manager. Sound files come from external command-line encoders, written to the test
 * folder and read back as bytes. Loading tests fill a clip's fields and then call AwakeAfterLoad,
 * which makes the sound; download tests pass a fake download to InitFromWWW and then poll
 * ReadyToPlay. A clip holds its download, so a test destroys the clip before the download goes
 * away.
 */
#include <math.h>
#include <string.h>

#include <mutex>

#include <algorithm>

#include <gtest/gtest.h>

#include "Platform/AudioKit/AudioKitTestControl.h"
#include "Platform/AudioKit/SoundDecoder.h"
#include "Platform/AudioKit/System.h"
#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/Private/Utilities/Conversion.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/WWW/WWW.h"
#include "Tests/Platform/AudioKit/MpegFrameCases.h"
#include "Tests/Platform/AudioKit/SoundMutants.h"
#include "Tests/Platform/AudioKit/WavHeaderCases.h"
#include "Tests/Runtime/Audio/AudioTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// A download whose bytes and progress the test sets.
class FakeDownload : public WWW
{
public:
    // The count changed by Retain and Release deletes nothing when it falls to zero. A download
    // can therefore live on the stack, and one made with new is deleted by the test itself. Tests
    // read the count to see whether a clip still holds the download.
    FakeDownload(const std::string& url) : WWW(false, 0), m_Url(url) {}
    int Retain() override { return ++m_Count; }
    int Release() override { return --m_Count; }
    // Whole and partial data are the same buffer here, so a half-finished download is simply a
    // shorter m_Bytes with a progress below 1.
    const UInt8* GetData() override { return m_Bytes.data(); }
    const UInt8* GetPartialData() override { return m_Bytes.data(); }
    size_t GetSize() override { return m_Bytes.size(); }
    size_t GetPartialSize() override { return m_Bytes.size(); }
    double GetETA() override { return 0.0; }
    // The mutex is not recursive: a thread that locks the partial data must unlock it before
    // locking again.
    void LockPartialData() override { m_Lock.lock(); }
    void UnlockPartialData() override { m_Lock.unlock(); }
    void Cancel() override {}
    // Exact comparison is fine because tests assign 1.0f literally; 0.5f or 0.25f means still
    // downloading.
    bool IsDone() override { return m_Progress == 1.0f; }
    float GetProgress() override { return m_Progress; }
    float GetUploadProgress() override { return 1.0f; }
    // The transfer itself never fails. An error a test sees through GetReportedError therefore
    // comes from the clip that refused the bytes, not from the fake.
    const char* GetError() override { return NULL; }
    const char* GetUrl() override { return m_Url.c_str(); }
    bool IsDownloadingDone() override { return IsDone(); }
    float GetStreamLoadProgress() override { return m_Progress; }
    Type GetType() override { return kPlatformRequest; }

    // Set directly by tests between calls, without taking m_Lock, to move the download forward.
    std::vector<UInt8> m_Bytes;
    float m_Progress = 0.0f;
    int m_Count = 0;

private:
    std::string m_Url;
    std::mutex m_Lock;
};

class AudioClipTest : public ::testing::Test
{
protected:
    // The manager is made last, after the engine, the download support and the kit's test state
    // are in place.
    void SetUp() override
    {
        InitializeAudioTestEngine();
        InstallIPhoneWWW();
        AudioKitTestControl::Reset();
        m_Manager = NewLoadedAudioManager();
    }
    // Clips go before the manager, since their sounds belong to the audio system it runs. A test
    // that destroys a clip itself must also take it out of m_Clips, or it would be destroyed twice
    // here.
    void TearDown() override
    {
        for (AudioClip* clip : m_Clips)
            DestroySingleObject(clip);
        DestroyAudioManager();
        AudioKitTestControl::Reset();
    }
    // Creates the clip through the object factory, as a registered object with no sound yet, and
    // leaves its destruction to TearDown.
    AudioClip* NewClip()
    {
        AudioClip* clip = static_cast<AudioClip*>(Object::CreateObjectByClassID(ClassID(AudioClip), 0, kMemBaseObject, CreateAndRegister));
        m_Clips.push_back(clip);
        return clip;
    }
    // WWW.GetAudioClip of a finished download of bytes: with a reason the download's error gives
    // it, logged once, and the clip never becomes ready; without one the clip is ready to play.
    void ExpectClipFromDownload(const std::string& what, const std::string& url, const std::vector<uint8_t>& bytes, const std::string& reason)
    {
        // Declared before the clip is made and still alive when the clip is destroyed below,
        // because the clip keeps a pointer to it from InitFromWWW on.
        FakeDownload download(url);
        download.m_Bytes.assign(bytes.begin(), bytes.end());
        // Marks the download as finished before the clip sees it, so the first ReadyToPlay has to
        // decide on the complete data.
        download.m_Progress = 1.0f;
        LogRecorder log;
        AudioClip* clip = NewClip();
        ASSERT_TRUE(clip->InitFromWWW(&download, false, 0)) << what;
        // ReadyToPlay is what makes the clip try the bytes, so the reported error is looked at
        // after this call.
        EXPECT_EQ(reason.empty(), clip->ReadyToPlay()) << what;
        if (reason.empty())
            EXPECT_EQ(nullptr, download.GetReportedError()) << what << ": " << download.GetReportedError();
        else
        {
            ASSERT_NE(nullptr, download.GetReportedError()) << what;
            // The whole text is compared, with the URL standing in for the clip's name, so a
            // change to the wording or to a decoder's reason shows up here.
            EXPECT_EQ("The AudioClip '" + url + "' could not be loaded: " + reason, download.GetReportedError());
            EXPECT_EQ(1u, log.Count("could not be loaded")) << what;
        }
        // Destroyed now rather than in TearDown, because the download ends with this function.
        // Clearing the list forgets every clip made so far, so callers must not keep other clips
        // of their own in it.
        DestroySingleObject(clip);
        m_Clips.clear();
    }
    // Takes the route of a deserialized clip: the encoded bytes and the stream setting are put in
    // place first, then AwakeAfterLoad turns them into a sound. Setting m_Stream afterwards would
    // come too late for that sound.
    AudioClip* ClipFromFile(const std::string& path, int stream)
    {
        AudioClip* clip = NewClip();
        std::vector<unsigned char> bytes = ReadAudioFile(path);
        clip->m_AudioData.assign(bytes.data(), bytes.data() + bytes.size());
        clip->m_Stream = stream;
        clip->AwakeAfterLoad(0);
        return clip;
    }
    // Writes a generated WAV file and returns its path. The sox command wants output options
    // before the file name and effects after it, so the text is split at the word synth: "-r 8000
    // -c 1 synth 0.5 sine 300" becomes "sox -n -r 8000 -c 1 path synth 0.5 sine 300". The text
    // must contain synth, as without it the second substr throws.
    std::string Wav(const char* name, const char* synth)
    {
        std::string path = AudioTestFolder() + "/" + name;
        std::string arguments = synth;
        size_t effects = arguments.find("synth");
        EXPECT_TRUE(RunAudioTool("sox -n " + arguments.substr(0, effects) + path + " " + arguments.substr(effects)));
        return path;
    }
    // Looks for the message as a part of each recorded entry, so any prefix or suffix the log adds
    // does not matter.
    bool Logged(LogRecorder& log, const std::string& message)
    {
        for (const LogRecorder::Entry& entry : log.Entries())
        {
            if (entry.message.find(message) != std::string::npos)
                return true;
        }
        return false;
    }

    AudioManager* m_Manager = nullptr;
    std::vector<AudioClip*> m_Clips;
};

TEST_F(AudioClipTest, ScriptClipModeAndCreationRecord)
{
    AudioClip* clip = NewClip();
    // Script clips hold 32-bit floats, so the length in bytes is 1000 frames * 2 channels * 4
    // bytes = 8000.
    ASSERT_TRUE(clip->CreateUserSound("made", 1000, 2, 44100, true, false));
    EXPECT_EQ(8000u, clip->GetCreationInfo().length);
    EXPECT_EQ(0x4008002u | 0x10u | 0x40u | 0x400u, clip->GetMode());
    EXPECT_FALSE(clip->IsStream());
    EXPECT_EQ(1000u, clip->GetSampleCount());
    EXPECT_EQ(5, clip->m_Format);
    EXPECT_EQ(32, clip->m_BitsPerSample);
    EXPECT_STREQ("made", clip->GetName());
    AudioClip* streamed = NewClip();
    // With the last two flags swapped, the mode has 0x8 where the first clip had 0x10 and gains
    // 0x80. One channel gives 1000 * 1 * 4 = 4000 bytes.
    streamed->CreateUserSound("streamed", 1000, 1, 8000, false, true);
    EXPECT_EQ(0x4008002u | 0x8u | 0x40u | 0x400u | 0x80u, streamed->GetMode());
    EXPECT_EQ(4000u, streamed->GetCreationInfo().length);
}

TEST_F(AudioClipTest, LoadedWavBecomesASampleAndFreesItsData)
{
    // Half a second at 22050 frames a second gives the 11025 frames and the length of 0.5 expected
    // below.
    AudioClip* clip = ClipFromFile(Wav("sample.wav", "-r 22050 -c 2 -b 16 synth 0.5 sine 440"), 0);
    // The sound holds its own decoded samples once it is made, so the encoded bytes are given up.
    // The clip's frequency, channels, type and format are then those found in the file.
    EXPECT_TRUE(clip->m_AudioData.empty());
    EXPECT_EQ(0, clip->m_LoadState);
    EXPECT_EQ(22050, clip->m_Frequency);
    EXPECT_EQ(2, clip->GetChannelCount());
    EXPECT_EQ(16, clip->m_BitsPerSample);
    EXPECT_EQ(AudioKit::kSoundTypeWAV, clip->m_Type);
    EXPECT_EQ(AudioKit::kFormatPCM16, clip->m_Format);
    EXPECT_EQ(11025u, clip->GetSampleCount());
    EXPECT_FLOAT_EQ(0.5f, clip->GetLength());
    // A new channel starts paused, which leaves the caller time to set it up before anything is
    // heard.
    AudioKit::Channel channel = clip->CreateChannel();
    bool paused = false;
    ASSERT_EQ(AudioKit::kOK, channel.getPaused(&paused));
    EXPECT_TRUE(paused);
    unsigned int mode = 0;
    channel.getMode(&mode);
    EXPECT_TRUE(mode & AudioKit::kMode3D);
}

TEST_F(AudioClipTest, RefusedDataIsKept)
{
    AudioClip* clip = NewClip();
    // 3000 equal bytes carry no header the decoder knows, so making the sound fails with a format
    // error.
    std::vector<UInt8> garbage(3000, 0x42);
    clip->m_AudioData.assign(garbage.data(), garbage.data() + garbage.size());
    clip->AwakeAfterLoad(0);
    // After a failure the clip keeps its bytes, and load state 3 replaces the 0 of a good load.
    // Queries on the clip answer with a null channel and zeros rather than failing.
    EXPECT_EQ(3000u, clip->m_AudioData.size());
    EXPECT_EQ(3, clip->m_LoadState);
    EXPECT_EQ(AudioKit::kErrFormat, m_Manager->GetLastErrorCode());
    EXPECT_TRUE(clip->CreateChannel().IsNull());
    EXPECT_EQ(0u, clip->GetSampleCount());
    EXPECT_EQ(0.0f, clip->GetLength());
}

TEST_F(AudioClipTest, DamagedSoundIsOneErrorNamingTheClip)
{
    std::vector<unsigned char> wav = ReadAudioFile(Wav("damaged.wav", "-r 8000 -c 1 -b 16 synth 0.5 sine 300"));
    // One way of damaging the file: keep is the number of leading bytes left, and 0 stands for
    // garbage instead of the WAV. An empty reason accepts any text after the fixed part of the
    // message.
    struct Case
    {
        const char* name;
        size_t keep;
        const char* reason;
    };
    // The whole file has a 44-byte header and 0.5 s * 8000 * 2 bytes = 8000 bytes of samples.
    // Keeping 30 bytes cuts the header itself; keeping 2000 leaves 2000 - 44 = 1956 bytes of
    // samples, the figure in the message.
    const Case cases[] = { { "header", 30, "" }, { "cut", 2000, "the data ends early (data : 8000 (should be 1956))" }, { "garbage", 0, "" } };
    for (const Case& c : cases)
    {
        AudioClip* clip = NewClip();
        clip->SetName(c.name);
        if (c.keep != 0)
            clip->m_AudioData.assign(wav.data(), wav.data() + c.keep);
        else
        {
            const std::vector<UInt8> garbage(3000, 0x42);
            clip->m_AudioData.assign(garbage.data(), garbage.data() + garbage.size());
        }
        // Recording starts after the clip is set up and covers the load, the refused play and the
        // reload. All three meet the same bad data, yet a single entry of any kind may appear.
        LogRecorder log;
        clip->AwakeAfterLoad(0);
        EXPECT_TRUE(clip->CreateChannel().IsNull());
        clip->Reload();
        std::vector<LogRecorder::Entry> entries = log.Entries();
        ASSERT_EQ(1u, entries.size()) << c.name;
        EXPECT_NE(std::string::npos, entries[0].message.find(std::string("The AudioClip '") + c.name + "' could not be loaded: " + c.reason))
            << entries[0].message;
    }
}

TEST_F(AudioClipTest, DamagedDownloadSetsTheDownloadsError)
{
    FakeDownload download("http://host/clip.wav");
    std::vector<unsigned char> wav = ReadAudioFile(Wav("webdamaged.wav", "-r 8000 -c 1 -b 16 synth 0.5 sine 300"));
    // 40 bytes end inside the 44-byte WAV header, so a finished download still has no usable
    // sound.
    download.m_Bytes.assign(wav.begin(), wav.begin() + 40);
    download.m_Progress = 1.0f;
    LogRecorder log;
    AudioClip* clip = NewClip();
    ASSERT_TRUE(clip->InitFromWWW(&download, false, 0));
    EXPECT_FALSE(clip->ReadyToPlay());
    ASSERT_NE(nullptr, download.GetReportedError());
    // A find result of 0 means the error begins with this text; the decoder's reason after it is
    // left open.
    EXPECT_EQ(0u, std::string(download.GetReportedError()).find("The AudioClip 'http://host/clip.wav' could not be loaded: "));
    EXPECT_EQ(1u, log.Count("could not be loaded"));
    // The clip must let go of the download before the stack object ends, and TearDown must not
    // meet the clip again.
    DestroySingleObject(clip);
    m_Clips.clear();
}

// WWW.GetAudioClip of a download whose WAV header the format contradicts, or whose MPEG stream
// has a frame its decoder would skip over: the download's error names the place and the clip
// never becomes ready.
TEST_F(AudioClipTest, ADownloadWithAContradictoryWavHeaderOrADamagedMpegFrameSetsTheError)
{
    // One refused download. The URL's extension selects the decoder, so it has to fit the kind of
    // bytes.
    struct Download
    {
        std::string what, url;
        std::vector<uint8_t> bytes;
        std::string reason;
    };
    std::vector<Download> downloads;
    // Each case holds just the end of the sentence; the beginning added here is what the reader of
    // that format puts before it.
    for (const wavcases::Case& c : wavcases::kCases)
        downloads.push_back({c.field, "http://host/patched.wav", wavcases::Patched(c), std::string("the WAV header gives ") + c.reason});
    for (const mpegcases::Case& c : mpegcases::kCases)
        downloads.push_back({c.what, "http://host/damaged.mp3", mpegcases::Damaged(c), std::string("the MPEG stream ") + c.reason});
    for (const Download& d : downloads)
        ExpectClipFromDownload(d.what, d.url, d.bytes, d.reason);
}

// WWW.GetAudioClip of whole modules and MP3s damaged from a seed: a download the decoder refuses
// sets the error with the decoder's reason and its clip never becomes ready (the cuts and the
// flipped structure bits among them); the others become clips ready to play.
TEST_F(AudioClipTest, DamagedModuleAndMp3DownloadsSetTheDecodersReasonOrBecomeReady)
{
    const std::vector<uint8_t> mp3 = soundmutants::EncodedMp3(AudioTestFolder());
    // Without this check an empty list would let the loop below pass without trying a single MP3.
    ASSERT_FALSE(soundmutants::Mp3Mutants(mp3).empty());
    // The type is handed to the decoder directly, while the clip has to find the same one from the
    // URL's extension.
    struct Kind
    {
        const char* url;
        int type;
        std::vector<soundmutants::Mutant> mutants;
    };
    const Kind kinds[] = {{"http://host/damaged.mod", AudioKit::kSoundTypeMOD, soundmutants::ModuleMutants()},
                          {"http://host/damaged.mp3", AudioKit::kSoundTypeMPEG, soundmutants::Mp3Mutants(mp3)}};
    for (const Kind& kind : kinds)
        for (const soundmutants::Mutant& m : kind.mutants)
        {
            std::string reason;
            // The decoder's own verdict sets what is expected of the clip: the same bytes must
            // give the same answer, and the same reason, through a download.
            const bool decodes = AudioKit::SoundDecoder::Decodes(m.bytes.data(), m.bytes.size(), kind.type, reason);
            // Mutants marked mustRefuse may not decode. The others may go either way, as some
            // damage still leaves a playable file.
            EXPECT_FALSE(decodes && m.mustRefuse) << m.what << " was taken";
            // An empty reason tells the helper to expect a clip that is ready and a download
            // without an error.
            ExpectClipFromDownload(m.what, kind.url, m.bytes, decodes ? std::string() : reason);
        }
}

TEST_F(AudioClipTest, CompressedInMemoryModes)
{
    const std::string wav = Wav("compressed.wav", "-r 22050 -c 1 -b 16 synth 0.3 sine 440");
    const std::string mp3 = AudioTestFolder() + "/compressed.mp3", ogg = AudioTestFolder() + "/compressed.ogg";
    ASSERT_TRUE(RunAudioTool("lame --quiet " + wav + " " + mp3));
    ASSERT_TRUE(RunAudioTool("oggenc -Q -o " + ogg + " " + wav));
    AudioClip* mpeg = NewClip();
    // Type and stream setting are given before the bytes are loaded, because GetMode builds the
    // mode from them.
    mpeg->m_Type = AudioKit::kSoundTypeMPEG;
    std::vector<unsigned char> bytes = ReadAudioFile(mp3);
    mpeg->m_AudioData.assign(bytes.data(), bytes.data() + bytes.size());
    mpeg->m_Stream = 1;
    // The MPEG mode has 0x200 where the Vorbis mode below has 0x80, the bit a streamed script clip
    // also carries. This clip becomes a sound in memory and frees its bytes, while the Vorbis one
    // is a stream and keeps them.
    EXPECT_EQ(0x4008002u | 0x10u | 0xA40u, mpeg->GetMode());
    mpeg->AwakeAfterLoad(0);
    EXPECT_TRUE(mpeg->m_AudioData.empty());
    AudioClip* vorbis = NewClip();
    vorbis->m_Type = AudioKit::kSoundTypeOggVorbis;
    bytes = ReadAudioFile(ogg);
    vorbis->m_AudioData.assign(bytes.data(), bytes.data() + bytes.size());
    vorbis->m_Stream = 1;
    EXPECT_EQ(0x4008002u | 0x10u | 0x8C0u, vorbis->GetMode());
    vorbis->AwakeAfterLoad(0);
    EXPECT_FALSE(vorbis->m_AudioData.empty());
    EXPECT_TRUE(vorbis->IsStream());
    // Loading already makes one instance. The first play takes it, so two plays at once end with
    // two instances and not three.
    ASSERT_EQ(1u, vorbis->m_StreamInstances.size());
    // Two plays of one stream clip take two instances; an ended one is used again.
    AudioKit::Channel first = vorbis->CreateChannel();
    AudioKit::Channel second = vorbis->CreateChannel();
    EXPECT_FALSE(first.IsNull());
    EXPECT_FALSE(second.IsNull());
    EXPECT_EQ(2u, vorbis->m_StreamInstances.size());
    // Stopping frees the first instance, so the third play leaves the count at two.
    first.stop();
    AudioKit::Channel third = vorbis->CreateChannel();
    EXPECT_FALSE(third.IsNull());
    EXPECT_EQ(2u, vorbis->m_StreamInstances.size());
    // The reported size covers more than the encoded bytes the clip keeps.
    EXPECT_GT(vorbis->GetRuntimeMemorySize(), int(vorbis->m_AudioData.size()));
}

TEST_F(AudioClipTest, StreamedMpegTriesTheHardwareTypeFirst)
{
    const std::string wav = Wav("streamed.wav", "-r 22050 -c 1 -b 16 synth 0.3 sine 440");
    const std::string mp3 = AudioTestFolder() + "/streamed.mp3";
    ASSERT_TRUE(RunAudioTool("lame --quiet " + wav + " " + mp3));
    AudioClip* clip = NewClip();
    clip->m_Type = AudioKit::kSoundTypeMPEG;
    // A path and size in the streaming info, with m_AudioData left empty, make the clip open its
    // sound from the file.
    clip->m_StreamingInfo.path = mp3;
    clip->m_StreamingInfo.size = unsigned(ReadAudioFile(mp3).size());
    // Recording starts right before the load, so the first recorded call is this clip's own.
    AudioKitTestControl::StartRecordingCalls();
    clip->AwakeAfterLoad(0);
    std::vector<std::string> calls = AudioKitTestControl::TakeRecordedCalls();
    ASSERT_GE(calls.size(), 2u);
    // Both attempts use the same mode, 0x4008002 | 0x10 | 0x40 | 0x80 = 0x40080d2, and differ in
    // the sound type alone. The second call shows that the kit did not take the first one; the
    // clip must still end up as a playable stream.
    EXPECT_EQ("System::createSound(0x40080d2, 24)", calls[0]);
    EXPECT_EQ("System::createSound(0x40080d2, 13)", calls[1]);
    EXPECT_TRUE(clip->IsStream());
    EXPECT_FALSE(clip->CreateChannel().IsNull());
}

// Returns the clip as it would be written to a serialized file, copied out of the engine's array
// so that it can be compared and edited.
std::vector<UInt8> ClipBytes(AudioClip& clip)
{
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(clip, bytes, kReadWriteFromSerializedFile);
    return std::vector<UInt8>(bytes.begin(), bytes.end());
}

TEST_F(AudioClipTest, StreamedResourceClipReadsItsRange)
{
    const std::string wav = Wav("resource.wav", "-r 16000 -c 1 -b 16 synth 0.25 sine 300");
    std::vector<unsigned char> inner = ReadAudioFile(wav);
    const std::string resource = AudioTestFolder() + "/level.resS";
    // 100 filler bytes of value 7 precede the WAV data. A clip that ignored its offset would read
    // filler instead of a header and fail to load.
    std::vector<unsigned char> image(100 + inner.size(), 7);
    std::copy(inner.begin(), inner.end(), image.begin() + 100);
    FILE* file = fopen(resource.c_str(), "wb");
    fwrite(image.data(), 1, image.size(), file);
    fclose(file);

    AudioClip* source = NewClip();
    source->SetName("streamed");
    // The reading clip takes this value from the bytes; together with the image given to the
    // transfer it selects the range form instead of inline data.
    source->m_Stream = 2;
    std::vector<UInt8> bytes = ClipBytes(*source);
    // The inline empty array's count is replaced by the image range.
    bytes.resize(bytes.size() - 4);
    // The size comes first and the offset second. The 4-byte count of zero gives way to these 8
    // bytes, so the edited data is 4 bytes longer than what was written.
    UInt32 range[2] = { UInt32(inner.size()), 100 };
    bytes.insert(bytes.end(), reinterpret_cast<UInt8*>(range), reinterpret_cast<UInt8*>(range) + 8);

    AudioClip* clip = NewClip();
    ResourceImage streamed(resource, true);
    dynamic_array<UInt8> stream(kMemSerialization);
    stream.assign(bytes.data(), bytes.data() + bytes.size());
    MemoryCacheReader cache(stream);
    StreamReadTransfer read;
    read.SetFlags(kReadWriteFromSerializedFile);
    // The reader needs this image to turn the range into a path, and it must be set before the
    // transfer runs.
    read.SetResourceImages(NULL, NULL, &streamed);
    read.GetCachedReader().BeginReading(cache, 0, stream.size());
    clip->TransferStreamRead(read);
    // The reader must stop exactly at the end. A range read with the wrong width would leave the
    // position short of it or past it.
    EXPECT_EQ(bytes.size(), read.GetCachedReader().EndReading());
    // Reading records where the data lies and loads none of it; the file is opened by
    // AwakeAfterLoad below.
    EXPECT_TRUE(clip->m_AudioData.empty());
    EXPECT_EQ(resource, clip->m_StreamingInfo.path);
    EXPECT_EQ(100u, clip->m_StreamingInfo.offset);
    EXPECT_EQ(inner.size(), size_t(clip->m_StreamingInfo.size));
    clip->AwakeAfterLoad(0);
    EXPECT_TRUE(clip->IsStream());
    // 0.25 s * 16000 = 4000 frames. The runtime size is not that of the samples, which would take
    // 4000 * 2 = 8000 bytes.
    EXPECT_EQ(4000u, clip->GetSampleCount());
    EXPECT_EQ(int(64000), clip->GetRuntimeMemorySize());
    EXPECT_FALSE(clip->CreateChannel().IsNull());
}

TEST_F(AudioClipTest, TransferWritesItsFieldsInline)
{
    AudioClip* clip = NewClip();
    clip->SetName("ab");
    clip->m_Format = 2;
    clip->m_Type = 20;
    clip->m_3D = false;
    clip->m_UseHardware = true;
    clip->m_Stream = 1;
    const UInt8 data[3] = { 1, 2, 3 };
    clip->m_AudioData.assign(data, data + 3);
    std::vector<UInt8> bytes = ClipBytes(*clip);
    // Pins the serialized layout: name length 2, "ab" padded to 4 bytes, format 2, type 20, the
    // two flags 0 and 1 padded to 4, stream 1, then count 3 and the data padded to 4. That makes
    // 32 bytes, with integers in little-endian order. Reordering the fields, or dropping a padding
    // step, would change how existing data is read.
    const UInt8 expected[] = { 2, 0, 0, 0, 'a', 'b', 0, 0, 2, 0, 0, 0, 20, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3, 0 };
    EXPECT_EQ(std::vector<UInt8>(expected, expected + sizeof(expected)), bytes);
}

TEST_F(AudioClipTest, SetAndGetDataClampTheirFrameCounts)
{
    // A WAV file of four 16-bit mono frames.
    const UInt8 header[44] = { 'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                               0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a', 8, 0, 0, 0 };
    AudioClip* clip = NewClip();
    // The header announces 8 bytes of samples, so 8 zero bytes follow it: 8 / 2 bytes = 4 frames.
    clip->m_AudioData.assign(header, header + 44);
    for (int i = 0; i < 8; i++)
        clip->m_AudioData.push_back(0);
    clip->AwakeAfterLoad(0);
    ASSERT_EQ(4u, clip->GetSampleCount());
    // The warnings quote the clip's name, so it is set before the first access.
    clip->SetName("four");
    float values[10] = { 0.5f, -0.25f, 0.123456f, -1.0f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f };
    LogRecorder log;
    // Ten values meet four frames: the first four are stored and 10 - 4 = 6 are reported as
    // discarded.
    clip->SetData(values, 10, 0);
    EXPECT_TRUE(Logged(log, "Data too long to fit the audioclip: four. 6 sample(s) discarded"));
    float read[10] = {};
    // Reading has the same limit but reports the number copied, 4, instead of the number left out.
    clip->GetData(read, 10, 0);
    EXPECT_TRUE(Logged(log, "Data longer than the AudioClip: four. 4 sample(s) copied"));
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(float(int(values[i] * 32768.0f)) / 32768.0f, read[i]) << i;
    // The fifth value lies past the clip's end and stays 0 instead of the 0.9 that was offered.
    EXPECT_EQ(0.0f, read[4]);
}

TEST_F(AudioClipTest, StreamsRefuseDataAccess)
{
    AudioClip* clip = NewClip();
    // The last argument makes this a streamed clip, which has no fixed sample buffer to write or
    // read.
    clip->CreateUserSound("stream", 100, 1, 8000, false, true);
    LogRecorder log;
    float values[4] = {};
    clip->SetData(values, 4, 0);
    clip->GetData(values, 4, 0);
    EXPECT_TRUE(Logged(log, "Cannot set data on streamed sample"));
    EXPECT_TRUE(Logged(log, "Cannot get data from streamed sample"));
}

TEST(AudioConversion, FormatsToAndFromFloat)
{
    const float values[4] = { 1.0f, -1.0f, 0.5f, -0.00001f };
    short pcm16[4];
    // The third argument selects the target format. Full scale 1.0 would be 32768, one more than a
    // short holds, so it is clamped to 32767, while -1.0 fits exactly. The last value, -0.33 after
    // scaling, truncates to 0, where rounding down would give -1.
    ConvertFromFloat(values, 4, 2, pcm16);
    EXPECT_EQ(32767, pcm16[0]);
    EXPECT_EQ(-32768, pcm16[1]);
    EXPECT_EQ(16384, pcm16[2]);
    EXPECT_EQ(0, pcm16[3]);
    signed char pcm8[4];
    ConvertFromFloat(values, 4, 1, pcm8);
    EXPECT_EQ(127, pcm8[0]);
    EXPECT_EQ(-128, pcm8[1]);
    int pcm32[4];
    ConvertFromFloat(values, 4, 4, pcm32);
    EXPECT_EQ(2147483647, pcm32[0]);
    // Written as a difference because 2147483648 does not fit an int as a literal.
    EXPECT_EQ(-2147483647 - 1, pcm32[1]);
    // Two little-endian 24-bit samples, the largest (0x7fffff = 8388607) and the smallest
    // (0x800000, read as -8388608).
    unsigned char pcm24[6] = { 0xff, 0xff, 0x7f, 0x00, 0x00, 0x80 };
    float back[2];
    // The length goes in as bytes and comes back as samples: 6 / 3 = 2. The sign has to be carried
    // up from the third byte, or the second value would be +1.
    EXPECT_EQ(2u, ConvertToFloat(pcm24, 6, 3, back));
    EXPECT_FLOAT_EQ(8388607.0f / 8388608.0f, back[0]);
    EXPECT_EQ(-1.0f, back[1]);
    // 24-bit data can be turned into floats but not made from them; the result 0 says that nothing
    // was converted.
    EXPECT_EQ(0u, ConvertFromFloat(values, 2, 3, pcm24));
    LogRecorder log;
    EXPECT_EQ(0u, ConvertToFloat(pcm24, 6, 7, back));
    bool logged = false;
    for (const LogRecorder::Entry& entry : log.Entries())
        logged = logged || entry.message == "Conversion from this format NOT supported";
    EXPECT_TRUE(logged);
}

TEST_F(AudioClipTest, DownloadTypesFromTheURL)
{
    struct Case
    {
        const char* url;
        int type;
    };
    // Type 0 means that none could be told. Letter case does not count, and the dot in a host name
    // such as h.com is not taken for an extension.
    const Case cases[] = { { "http://host/a/SONG.MP3", 13 }, { "http://host/x.mp2", 13 }, { "http://h/t.wav", 20 }, { "http://h/t.it", 10 },
                           { "http://h/t.xm", 21 },       { "http://h/t.s3m", 17 },    { "http://h/t.mod", 12 }, { "http://h/t.ogg", 14 },
                           { "http://h.com/file", 0 },    { "http://h/t.oga", 14 },    { "http://h/T.OGA", 14 },
                           // The path's extension: a query or fragment does not hide it, nor lends one.
                           { "http://h/t.wav?x=1", 20 },  { "http://h/t.ogg#start", 14 }, { "http://h/file?name=t.wav", 0 } };
    for (const Case& c : cases)
        EXPECT_EQ(c.type, AudioTypeFromURL(c.url)) << c.url;
    FakeDownload download("http://host/file?token=1.wav");
    AudioClip* clip = NewClip();
    LogRecorder log;
    EXPECT_FALSE(clip->InitFromWWW(&download, false, 0));
    EXPECT_TRUE(Logged(log, "Unable to determine the audio type from the URL (http://host/file?token=1.wav) . Please specify the type."));
    // A refused download leaves no trace: the clip does not point to it and its count is back at,
    // or still at, zero.
    EXPECT_EQ(nullptr, clip->m_WWW);
    EXPECT_EQ(0, download.m_Count);
}

TEST_F(AudioClipTest, WebClipWaitsForItsDownload)
{
    FakeDownload* download = new FakeDownload("http://host/clip.WAV");
    std::vector<unsigned char> bytes = ReadAudioFile(Wav("web.wav", "-r 8000 -c 1 -b 16 synth 0.1 sine 200"));
    AudioClip* clip = NewClip();
    ASSERT_TRUE(clip->InitFromWWW(download, false, 0));
    EXPECT_EQ(20, clip->m_Type);
    // The clip takes one hold on the download, and the download points back to the clip.
    // Destroying the clip has to undo both, which the end of this test checks.
    EXPECT_EQ(1, download->m_Count);
    EXPECT_EQ(clip, download->GetAudioClip());
    EXPECT_FALSE(clip->ReadyToPlay());
    download->m_Bytes.assign(bytes.begin(), bytes.begin() + 100);
    download->m_Progress = 0.5f;
    // This clip does not stream, so the 100 bytes present at half progress, though they include a
    // whole header, are not enough.
    EXPECT_FALSE(clip->ReadyToPlay());
    download->m_Bytes = bytes;
    download->m_Progress = 1.0f;
    EXPECT_TRUE(clip->ReadyToPlay());
    // 0.1 s * 8000 = 800 frames.
    EXPECT_EQ(800u, clip->GetSampleCount());
    // Taken whole, the clip is a sample: its data can be read.
    EXPECT_FALSE(clip->IsStream());
    std::vector<float> samples(800, 0.0f);
    LogRecorder log;
    clip->GetData(samples.data(), 800, 0);
    EXPECT_EQ(0u, log.Count("Cannot get data from streamed sample"));
    float loudest = 0.0f;
    for (float v : samples)
        loudest = std::max(loudest, std::fabs(v));
    // A buffer of zeros would pass the log check above, so the sine's peak shows that real samples
    // were copied.
    EXPECT_GT(loudest, 0.5f) << "the sine's samples";
    EXPECT_FALSE(clip->CreateChannel().IsNull());
    DestroySingleObject(clip);
    m_Clips.clear();
    EXPECT_EQ(0, download->m_Count);
    EXPECT_EQ(nullptr, download->GetAudioClip());
    delete download;
}

TEST_F(AudioClipTest, WebFileCallbacksAnswerTheKitsCodes)
{
    FakeDownload download("http://host/a.mp3");
    unsigned int size = 0;
    void* handle = nullptr;
    void* record = nullptr;
    // The kit passes a file name to these callbacks, and here the name is the download's address
    // cast to a character pointer. A null name is refused, and a download without bytes is not
    // ready yet.
    EXPECT_EQ(AudioKit::kErrInvalidParam, AudioClip::WWWOpen(nullptr, 0, &size, &handle, &record));
    EXPECT_EQ(AudioKit::kErrNotReady, AudioClip::WWWOpen(reinterpret_cast<const char*>(&download), 0, &size, &handle, &record));
    download.m_Bytes.assign(1000, 1);
    download.m_Progress = 0.0f;
    ASSERT_EQ(AudioKit::kOK, AudioClip::WWWOpen(reinterpret_cast<const char*>(&download), 0, &size, &handle, &record));
    // At progress 0 the total cannot be estimated from the bytes present, so the size is given as
    // 0xffffffff.
    EXPECT_EQ(0xffffffffu, size);
    // Each successful open is paired with a close, since the next open overwrites handle and
    // record.
    AudioClip::WWWClose(handle, record);
    download.m_Progress = 0.25f;
    ASSERT_EQ(AudioKit::kOK, AudioClip::WWWOpen(reinterpret_cast<const char*>(&download), 0, &size, &handle, &record));
    // The total is estimated as bytes present divided by progress: 1000 / 0.25 = 4000.
    EXPECT_EQ(4000u, size);
    unsigned char buffer[800];
    unsigned int got = 0;
    EXPECT_EQ(AudioKit::kOK, AudioClip::WWWRead(handle, buffer, 800, &got, record));
    EXPECT_EQ(800u, got);
    // Of the 1000 bytes present 800 are read, so the second read returns the 200 left together
    // with the end-of-file code.
    EXPECT_EQ(AudioKit::kErrFileEOF, AudioClip::WWWRead(handle, buffer, 800, &got, record));
    EXPECT_EQ(200u, got);
    // 3000 lies inside the estimated 4000, so the seek succeeds although those bytes have not
    // arrived; the read there then answers not ready. 5000 is past the estimate and the seek
    // itself fails.
    EXPECT_EQ(AudioKit::kOK, AudioClip::WWWSeek(handle, 3000, record));
    EXPECT_EQ(AudioKit::kErrNotReady, AudioClip::WWWRead(handle, buffer, 10, &got, record));
    EXPECT_EQ(AudioKit::kErrFileCouldNotSeek, AudioClip::WWWSeek(handle, 5000, record));
    AudioClip* clip = NewClip();
    clip->m_StreamWhileDownloading = true;
    download.SetAudioClip(clip);
    // With a clip that streams while downloading attached, even a seek back to the start is
    // refused.
    EXPECT_EQ(AudioKit::kErrFileCouldNotSeek, AudioClip::WWWSeek(handle, 0, record));
    download.SetAudioClip(nullptr);
    EXPECT_EQ(AudioKit::kOK, AudioClip::WWWClose(handle, record));
    EXPECT_EQ(AudioKit::kErrInvalidParam, AudioClip::WWWClose(nullptr, nullptr));
}

TEST_F(AudioClipTest, ShutdownReleasesAndRestartReloads)
{
    AudioClip* clip = NewClip();
    clip->CreateUserSound("kept", 100, 1, 8000, false, false);
    ASSERT_FALSE(clip->m_Sound.IsNull());
    // A copy of the handle, kept to show that shutdown destroys the sound itself and does not
    // merely clear the clip's field.
    AudioKit::Sound before = clip->m_Sound;
    m_Manager->ShutdownAudioSystem();
    EXPECT_TRUE(clip->m_Sound.IsNull());
    unsigned int mode = 0;
    EXPECT_EQ(AudioKit::kErrInvalidHandle, before.getMode(&mode));
    // The clip has no encoded bytes to load from; its sound is made again with the 100 frames it
    // was created with.
    m_Manager->RestartAudioSystem();
    EXPECT_FALSE(clip->m_Sound.IsNull());
    EXPECT_EQ(100u, clip->GetSampleCount());
}
TEST_F(AudioClipTest, StreamingWebClipIsReadyWithItsFirstBytes)
{
    // (The Ogg reader looks for the stream's last page: a streamed Ogg download opens once complete.)
    for (const char* kind : { "wav", "mp3" })
    {
        // Names the kind in any failure, as both rounds run the same checks.
        SCOPED_TRACE(kind);
        const std::string wav = Wav((std::string("webstream-") + kind + ".wav").c_str(), "-r 22050 -c 1 -b 16 synth 0.5 sine 300");
        std::string file = wav;
        if (std::string(kind) == "mp3")
        {
            file = wav + ".mp3";
            ASSERT_TRUE(RunAudioTool("lame --quiet " + wav + " " + file));
        }
        std::vector<unsigned char> bytes = ReadAudioFile(file);
        FakeDownload* download = new FakeDownload(std::string("http://host/clip.") + kind);
        // Half of the bytes at half progress: the header or first frames are there, and the
        // streaming flag given to InitFromWWW lets the clip open on them.
        download->m_Bytes.assign(bytes.begin(), bytes.begin() + bytes.size() / 2);
        download->m_Progress = 0.5f;
        AudioClip* clip = NewClip();
        ASSERT_TRUE(clip->InitFromWWW(download, true, 0));
        EXPECT_TRUE(clip->ReadyToPlay()) << m_Manager->GetLastErrorText();
        EXPECT_FALSE(clip->CreateChannel().IsNull());
        // The clip just made is the last in the list. It is removed and destroyed before its
        // download is deleted, so the next round starts with neither.
        m_Clips.pop_back();
        DestroySingleObject(clip);
        delete download;
    }
}

} // namespace
