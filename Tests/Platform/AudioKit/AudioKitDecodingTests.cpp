/*
 * Checks that AudioKit decodes sound files correctly and refuses damaged ones with a precise
 * reason. For good input, command-line tools write a file and, for most formats, a reference
 * decoding, and the samples read back through a locked Sound are compared with it. For bad input,
 * known bytes of a valid file are changed and given to SoundDecoder::Decodes, whose reason text is
 * compared word for word. The damage tests first show that the unchanged file is accepted, so a
 * refusal can only come from the change. The fixture gives each of its tests a fresh System.
 */
#include <math.h>
#include <string.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "Platform/AudioKit/SoundDecoder.h"
#include "Platform/AudioKit/System.h"
#include "Tests/Platform/AudioKit/AudioKitTestSupport.h"
#include "Tests/Platform/AudioKit/MpegFrameCases.h"
#include "Tests/Platform/AudioKit/SoundMutants.h"
#include "Tests/Platform/AudioKit/WavHeaderCases.h"

using namespace AudioKit;

namespace
{
class AudioKitDecodingTest : public ::testing::Test
{
protected:
    void SetUp() override { m_System = MakeManualSystem(); }
    // Runs even when an ASSERT has ended the test body early, so the system is released then too.
    void TearDown() override { m_System->release(); }

    // Copies out the whole decoded sample. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; if the length call fails, bytes stays 0.
    std::vector<uint8_t> SampleBytes(Sound sound)
    {
        unsigned int bytes = 0;
        EXPECT_EQ(kOK, sound.getLength(&bytes, kTimeUnitPCMBytes));
        void* p1 = nullptr;
        void* p2 = nullptr;
        unsigned int l1 = 0, l2 = 0;
        EXPECT_EQ(kOK, sound.lock(0, bytes, &p1, &p2, &l1, &l2));
        // The lock starts at 0 and covers the full length, so nothing wraps round and the first
        // part holds all of it. The copy is made before unlock, as the pointers are good only
        // while the lock is held.
        std::vector<uint8_t> out(static_cast<uint8_t*>(p1), static_cast<uint8_t*>(p1) + l1);
        sound.unlock(p1, p2, l1, l2);
        return out;
    }

    System* m_System = nullptr;
};

struct PCMCase
{
    const char* container;
    const char* encoding;
    int bits;
    int expectedFormat;
    int expectedType;
};

TEST_F(AudioKitDecodingTest, WavAndAiffSamplesKeepTheirFormatBitExact)
{
    const PCMCase cases[] = {
        { "wav", "unsigned-integer", 8, kFormatPCM8, kSoundTypeWAV },
        { "wav", "signed-integer", 16, kFormatPCM16, kSoundTypeWAV },
        { "wav", "signed-integer", 24, kFormatPCM24, kSoundTypeWAV },
        { "wav", "signed-integer", 32, kFormatPCM32, kSoundTypeWAV },
        { "wav", "floating-point", 32, kFormatPCMFloat, kSoundTypeWAV },
        { "aiff", "signed-integer", 8, kFormatPCM8, kSoundTypeAIFF },
        { "aiff", "signed-integer", 16, kFormatPCM16, kSoundTypeAIFF },
        { "aiff", "signed-integer", 24, kFormatPCM24, kSoundTypeAIFF },
        { "aiff", "signed-integer", 32, kFormatPCM32, kSoundTypeAIFF },
    };
    const std::string folder = AudioTestFolder();
    for (const PCMCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.container) + " " + c.encoding + " " + std::to_string(c.bits));
        // Bits and encoding are both in the name because 32-bit WAV comes twice, as integer and as
        // float; with the bits alone the second would overwrite the first.
        std::string file = folder + "/pcm" + std::to_string(c.bits) + c.encoding + "." + c.container;
        std::string raw = file + ".raw";
        ASSERT_TRUE(RunTool("sox -n -r 22050 -c 2 -e " + std::string(c.encoding) + " -b " + std::to_string(c.bits) + " " + file +
                            " synth 0.25 sine 440 sine 660 vol 0.9"));
        // The reference is signed even for 8-bit WAV, which stores unsigned bytes: silence is 0x80
        // in the file and must come out as 0x00. The -L below asks for little-endian samples, so
        // the big-endian AIFF data must come out swapped.
        std::string rawEncoding = c.expectedFormat == kFormatPCMFloat ? "floating-point" : "signed-integer";
        ASSERT_TRUE(RunTool("sox " + file + " -t raw -e " + rawEncoding + " -b " + std::to_string(c.bits) + " -L " + raw));
        Sound sound = MakeMemorySound(m_System, ReadWholeFile(file), kModeCreateSample);
        ASSERT_FALSE(sound.IsNull());
        int type = 0, format = 0, channels = 0, bits = 0;
        ASSERT_EQ(kOK, sound.getFormat(&type, &format, &channels, &bits));
        EXPECT_EQ(c.expectedType, type);
        EXPECT_EQ(c.expectedFormat, format);
        EXPECT_EQ(2, channels);
        EXPECT_EQ(c.bits, bits);
        float frequency = 0;
        sound.getDefaults(&frequency, nullptr, nullptr, nullptr);
        EXPECT_EQ(22050.0f, frequency);
        std::vector<uint8_t> expected = ReadWholeFile(raw);
        EXPECT_TRUE(SampleBytes(sound) == expected);
        unsigned int frames = 0;
        sound.getLength(&frames, kTimeUnitPCM);
        // A frame is one sample for each of the 2 channels: at 24 bits that is 2 * 3 = 6 bytes.
        EXPECT_EQ(expected.size() / (2 * size_t(c.bits / 8)), frames);
        sound.release();
    }
}

// Gives the ratio of signal energy to error energy in decibels. Equal buffers would divide by
// zero, so they answer 1000, above any limit used here. A silent reference with a different test
// signal gives minus infinity and fails the check. Both buffers must hold count samples.
double SignalToNoise(const int16_t* reference, const int16_t* test, size_t count)
{
    double signal = 0, noise = 0;
    for (size_t i = 0; i < count; i++)
    {
        signal += double(reference[i]) * reference[i];
        double d = double(reference[i]) - test[i];
        noise += d * d;
    }
    return noise == 0 ? 1000.0 : 10.0 * log10(signal / noise);
}

TEST_F(AudioKitDecodingTest, MpegDecodesAsLongAsLameWithHighSignalToNoise)
{
    const std::string folder = AudioTestFolder();
    const std::string wav = folder + "/mp3source.wav", mp3 = folder + "/tone.mp3", decoded = folder + "/tone-lame.wav",
                      raw = folder + "/tone-lame.raw";
    ASSERT_TRUE(RunTool("sox -n -r 44100 -c 1 -b 16 " + wav + " synth 1 sine 1000 vol 0.5"));
    ASSERT_TRUE(RunTool("lame --quiet -b 192 " + wav + " " + mp3));
    ASSERT_TRUE(RunTool("lame --quiet --decode " + mp3 + " " + decoded));
    ASSERT_TRUE(RunTool("sox " + decoded + " -t raw -e signed-integer -b 16 -L " + raw));
    std::vector<uint8_t> reference = ReadWholeFile(raw);
    // Reads the same MP3 that lame decoded, so the two differ only by decoder. The frame count
    // must equal lame's exactly, which means the same samples are dropped at the start and the
    // end.
    Sound sound = MakeMemorySound(m_System, ReadWholeFile(mp3), kModeCreateSample | kModeMPEGSearch);
    ASSERT_FALSE(sound.IsNull());
    int type = 0, format = 0;
    sound.getFormat(&type, &format, nullptr, nullptr);
    EXPECT_EQ(kSoundTypeMPEG, type);
    EXPECT_EQ(kFormatPCM16, format);
    unsigned int frames = 0;
    sound.getLength(&frames, kTimeUnitPCM);
    EXPECT_EQ(reference.size() / 2, frames);
    std::vector<uint8_t> ours = SampleBytes(sound);
    // Must stop the test on a difference, because the comparison below reads as many samples from
    // the reference as ours holds.
    ASSERT_EQ(reference.size(), ours.size());
    // 60 dB means the error has a millionth of the signal's energy. It also proves the alignment:
    // a 1000 Hz tone at 44100 Hz shifted by a single sample reaches only about 17 dB.
    EXPECT_GT(SignalToNoise(reinterpret_cast<const int16_t*>(reference.data()), reinterpret_cast<const int16_t*>(ours.data()), ours.size() / 2), 60.0);
    unsigned int ms = 0;
    sound.getLength(&ms, kTimeUnitMS);
    // An MPEG frame of 1152 samples lasts about 26 ms at 44100 Hz, so 30 ms leaves room for one
    // frame of padding.
    EXPECT_NEAR(1000.0, double(ms), 30.0);
}

TEST_F(AudioKitDecodingTest, OggVorbisWithinOneStepOfOggdec)
{
    const std::string folder = AudioTestFolder();
    const std::string wav = folder + "/oggsource.wav", ogg = folder + "/tone.ogg", raw = folder + "/tone-oggdec.raw";
    ASSERT_TRUE(RunTool("sox -n -r 44100 -c 2 -b 16 " + wav + " synth 0.5 sine 500 sine 700 vol 0.5"));
    ASSERT_TRUE(RunTool("oggenc -Q -q 4 -o " + ogg + " " + wav));
    ASSERT_TRUE(RunTool("oggdec -Q -R -o " + raw + " " + ogg));
    std::vector<uint8_t> reference = ReadWholeFile(raw);
    Sound sound = MakeMemorySound(m_System, ReadWholeFile(ogg), kModeCreateSample);
    ASSERT_FALSE(sound.IsNull());
    int type = 0;
    sound.getFormat(&type, nullptr, nullptr, nullptr);
    EXPECT_EQ(kSoundTypeOggVorbis, type);
    std::vector<uint8_t> ours = SampleBytes(sound);
    ASSERT_EQ(reference.size(), ours.size());
    const int16_t* a = reinterpret_cast<const int16_t*>(reference.data());
    const int16_t* b = reinterpret_cast<const int16_t*>(ours.data());
    int worst = 0;
    for (size_t i = 0; i < ours.size() / 2; i++)
        worst = std::max(worst, abs(int(a[i]) - int(b[i])));
    // Vorbis decodes to fractions, and two decoders may round one to neighbouring 16-bit values. A
    // difference of 1 is accepted for that; 2 is a real difference.
    EXPECT_LE(worst, 1);
}

TEST_F(AudioKitDecodingTest, ModuleOfOnePatternLastsItsRows)
{
    Sound sound = MakeMemorySound(m_System, MakeEmptyModule(), kModeCreateSample);
    ASSERT_FALSE(sound.IsNull());
    int type = 0;
    sound.getFormat(&type, nullptr, nullptr, nullptr);
    EXPECT_EQ(kSoundTypeMOD, type);
    unsigned int ms = 0;
    sound.getLength(&ms, kTimeUnitMS);
    // At the MOD defaults of 6 ticks a row and 125 beats a minute a tick lasts 2.5 / 125 s = 20
    // ms, so 64 rows take 64 * 6 * 20 = 7680 ms. The stream below must report the same length as
    // the sample.
    EXPECT_NEAR(7680.0, double(ms), 25.0);
    Sound streamed = MakeMemorySound(m_System, MakeEmptyModule(), kModeCreateStream);
    ASSERT_FALSE(streamed.IsNull());
    streamed.getLength(&ms, kTimeUnitMS);
    EXPECT_NEAR(7680.0, double(ms), 25.0);
}

TEST(AudioKitWavHeader, AHeaderTheFormatContradictsIsRefusedWithTheField)
{
    std::string reason;
    const std::vector<uint8_t> whole = wavcases::Wav();
    EXPECT_TRUE(SoundDecoder::Decodes(whole.data(), whole.size(), 0, reason)) << reason;
    for (const wavcases::Case& c : wavcases::kCases)
    {
        const std::vector<uint8_t> bytes = wavcases::Patched(c);
        // Cleared in each round, so a decoder that refuses without setting a reason cannot pass on
        // the text of the case before.
        reason.clear();
        EXPECT_FALSE(SoundDecoder::Decodes(bytes.data(), bytes.size(), 0, reason)) << c.field;
        EXPECT_EQ(std::string("the WAV header gives ") + c.reason, reason) << c.field;
    }
}

TEST(AudioKitMpegStream, AFrameTheDecoderWouldSkipIsRefusedWithItsPlace)
{
    std::string reason;
    const std::vector<uint8_t> whole = mpegcases::Mp3();
    EXPECT_TRUE(SoundDecoder::Decodes(whole.data(), whole.size(), 0, reason)) << reason;
    // The tags around the frames are no damage.
    std::vector<uint8_t> tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
    // An ID3v2 tag is a 10-byte header and the body size it states, here 20 in the last size byte,
    // so the frames begin at byte 30.
    tagged.resize(30, 0);
    tagged.insert(tagged.end(), whole.begin(), whole.end());
    // An ID3v1 tag is a fixed 128 bytes at the end of the file and starts with "TAG".
    std::vector<uint8_t> trailer(128, 0);
    std::copy_n("TAG", 3, trailer.begin());
    tagged.insert(tagged.end(), trailer.begin(), trailer.end());
    EXPECT_TRUE(SoundDecoder::Decodes(tagged.data(), tagged.size(), 0, reason)) << reason;
    for (const mpegcases::Case& c : mpegcases::kCases)
    {
        const std::vector<uint8_t> bytes = mpegcases::Damaged(c);
        reason.clear();
        EXPECT_FALSE(SoundDecoder::Decodes(bytes.data(), bytes.size(), 0, reason)) << c.what;
        EXPECT_EQ(std::string("the MPEG stream ") + c.reason, reason) << c.what;
    }
}

TEST(AudioKitModHeader, AHeaderNoTrackerWritesIsRefusedWithTheField)
{
    // values are written over the module from offset at; reason is only the end of the message,
    // after the prefix that the loop adds.
    struct Case
    {
        const char* field;
        size_t at;
        std::vector<uint8_t> values;
        const char* reason;
    };
    // Sample 1's entry starts at 20: length at 42, finetune 44, volume 45, loop start 46, loop length 48.
    const Case cases[] = {
        {"song length 0", 950, {0}, "a song length of 0"},
        {"song length 129", 950, {129}, "a song length of 129"},
        {"order past pattern 127", 952, {200}, "pattern 200 at order position 0"},
        {"volume 65", 45, {65}, "sample 1 at volume 65"},
        {"finetune 16", 44, {16}, "sample 1 with finetune 16"},
        {"loop past the end", 42, {0, 4, 0, 0, 0, 3, 0, 2}, "sample 1 looping to word 5 of 4"},
    };
    std::string reason;
    const std::vector<uint8_t> whole = MakeEmptyModule();
    EXPECT_TRUE(SoundDecoder::Decodes(whole.data(), whole.size(), 0, reason)) << reason;
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = whole;
        std::copy(c.values.begin(), c.values.end(), bytes.begin() + c.at);
        reason.clear();
        EXPECT_FALSE(SoundDecoder::Decodes(bytes.data(), bytes.size(), 0, reason)) << c.field;
        EXPECT_EQ(std::string("the MOD header gives ") + c.reason, reason) << c.field;
    }
    // A body short of the pattern or sample bytes the header counts: the bytes kept, the pattern
    // at order position 1 and the length of sample 1 in words.
    struct Cut
    {
        const char* what;
        size_t keep;
        uint8_t secondPattern, sampleWords;
        const char* reason;
    };
    // The header takes 1084 bytes and a pattern 64 * 4 * 4 = 1024, so one pattern needs 2108 and
    // two need 3132. Five sample words add 10 bytes, giving 2118. The second case shows that the
    // order table is counted beyond the song length, which stays 1.
    const Cut cuts[] = {
        {"pattern cut", whole.size() - 1, 0, 0, "the MOD's patterns and samples need 2108 bytes, it has 2107"},
        {"a second pattern missing", whole.size(), 1, 0, "the MOD's patterns and samples need 3132 bytes, it has 2108"},
        {"sample data missing", whole.size(), 0, 5, "the MOD's patterns and samples need 2118 bytes, it has 2108"},
    };
    for (const Cut& c : cuts)
    {
        std::vector<uint8_t> bytes(whole.begin(), whole.begin() + c.keep);
        // Every cut keeps at least 2107 bytes, so both offsets are inside. 953 is order position
        // 1, and 43 is the low byte of sample 1's length.
        bytes[953] = c.secondPattern;
        bytes[43] = c.sampleWords;
        reason.clear();
        EXPECT_FALSE(SoundDecoder::Decodes(bytes.data(), bytes.size(), 0, reason)) << c.what;
        EXPECT_EQ(c.reason, reason) << c.what;
    }
    // Pattern cells no tracker writes; a cell is 4 bytes, rows of 4 channels from byte 1084.
    struct CellCase
    {
        const char* what;
        size_t row, channel;
        std::vector<uint8_t> cell;
        const char* reason;
    };
    // The low half of byte 0 and byte 1 form the period: 0x4d2 is 1234. The low half of byte 2 is
    // the effect and byte 3 its parameter. A pattern break gives its row in decimal digits, so D70
    // means row 70, past 63, and 1A has no second digit. The cases count channels from 0, the
    // messages from 1.
    const CellCase cells[] = {
        {"period off the table", 3, 1, {0x04, 0xd2, 0, 0}, "pattern 0 row 3 channel 2 gives period 1234, no note"},
        {"jump past the song", 0, 0, {0, 0, 0x0b, 0x05}, "pattern 0 row 0 channel 1 gives position jump B05 past the song's 1 positions"},
        {"break past the last row", 63, 3, {0, 0, 0x0d, 0x70}, "pattern 0 row 63 channel 4 gives pattern break D70, to no row"},
        {"break with a digit past 9", 10, 0, {0, 0, 0x0d, 0x1a}, "pattern 0 row 10 channel 1 gives pattern break D1A, to no row"},
    };
    std::vector<uint8_t> played = whole;
    // A cell that must be accepted: period 0x1ac is 428, a note in the table, and D32 breaks to
    // row 32. Without it, a check that refused every filled cell would pass.
    const uint8_t note[] = {0x01, 0xac, 0x0d, 0x32};
    std::copy(std::begin(note), std::end(note), played.begin() + 1084);
    EXPECT_TRUE(SoundDecoder::Decodes(played.data(), played.size(), 0, reason)) << reason;
    for (const CellCase& c : cells)
    {
        std::vector<uint8_t> bytes = whole;
        // Row 3, channel 1 lands at 1084 + (3 * 4 + 1) * 4 = 1136.
        std::copy(c.cell.begin(), c.cell.end(), bytes.begin() + 1084 + (c.row * 4 + c.channel) * 4);
        reason.clear();
        EXPECT_FALSE(SoundDecoder::Decodes(bytes.data(), bytes.size(), 0, reason)) << c.what;
        EXPECT_EQ(std::string("the MOD's ") + c.reason, reason) << c.what;
    }
}

// Whole files damaged from a seed: each is refused with a reason, or taken and then decoded whole;
// the cuts and the flipped structure bits are refused.
TEST_F(AudioKitDecodingTest, DamagedModulesAndMp3sAreRefusedWithAReasonOrDecodeWhole)
{
    const std::vector<uint8_t> mp3 = soundmutants::EncodedMp3(AudioTestFolder());
    // Stops here if the encoder gave too few whole frames to damage; the mutants are built from
    // this stream.
    ASSERT_GT(soundmutants::Frames(mp3).size(), 10u) << "lame's stream walks as whole frames";
    std::string reason;
    for (const std::vector<uint8_t>& whole : {soundmutants::Module(), mp3})
        ASSERT_TRUE(SoundDecoder::Decodes(whole.data(), whole.size(), 0, reason)) << reason;
    std::vector<soundmutants::Mutant> mutants = soundmutants::ModuleMutants();
    const std::vector<soundmutants::Mutant> damaged = soundmutants::Mp3Mutants(mp3);
    mutants.insert(mutants.end(), damaged.begin(), damaged.end());
    for (const soundmutants::Mutant& m : mutants)
    {
        reason.clear();
        // A refusal is a good result if it gives a reason. Only mutants that are taken go on to
        // the checks below.
        if (!SoundDecoder::Decodes(m.bytes.data(), m.bytes.size(), 0, reason))
        {
            EXPECT_FALSE(reason.empty()) << m.what;
            continue;
        }
        EXPECT_FALSE(m.mustRefuse) << m.what << " was taken";
        // Decodes and createSound must agree: whatever the first takes has to open and give
        // samples.
        Sound sound = MakeMemorySound(m_System, m.bytes, kModeCreateSample);
        ASSERT_FALSE(sound.IsNull()) << m.what << " was taken and does not open";
        unsigned int ms = 0;
        EXPECT_EQ(kOK, sound.getLength(&ms, kTimeUnitMS)) << m.what;
        EXPECT_GT(ms, 0u) << m.what;
        // Ten minutes is far more than such short files can last, so damage that turns into an
        // absurd length is caught here.
        EXPECT_LT(ms, 600000u) << m.what;
        EXPECT_FALSE(SampleBytes(sound).empty()) << m.what;
        sound.release();
    }
}

TEST_F(AudioKitDecodingTest, UnsupportedTypesAndGarbageAnswerFormat)
{
    std::vector<uint8_t> wav;
    const std::string file = AudioTestFolder() + "/short.wav";
    ASSERT_TRUE(RunTool("sox -n -r 8000 -c 1 -b 16 " + file + " synth 0.01 sine 100"));
    wav = ReadWholeFile(file);
    // The data is a valid WAV, so the format error has to come from the suggested type and not
    // from the bytes.
    for (int type : { kSoundTypeGCADPCM, kSoundTypeXMA, kSoundTypeAudioQueue })
    {
        CreateSoundExInfo info;
        memset(&info, 0, sizeof(info));
        info.cbsize = sizeof(info);
        info.length = unsigned(wav.size());
        info.suggestedsoundtype = type;
        Sound sound;
        EXPECT_EQ(kErrFormat, m_System->createSound(reinterpret_cast<const char*>(wav.data()), kModeOpenMemory | kModeCreateStream, &info, &sound));
        EXPECT_TRUE(sound.IsNull());
    }
    std::vector<uint8_t> garbage(4000, 0x55);
    CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.length = unsigned(garbage.size());
    Sound sound;
    EXPECT_EQ(kErrFormat, m_System->createSound(reinterpret_cast<const char*>(garbage.data()), kModeOpenMemory, &info, &sound));
    // A cbsize that does not fit the structure is a parameter error, told apart from the format
    // error above, where the structure was right and the data was not.
    info.cbsize = 100;
    EXPECT_EQ(kErrInvalidParam, m_System->createSound(reinterpret_cast<const char*>(wav.data()), kModeOpenMemory, &info, &sound));
    EXPECT_EQ(kErrFileNotFound, m_System->createSound("/nonexistent/file.wav", 0, nullptr, &sound));
}

TEST_F(AudioKitDecodingTest, FileRangeOpensTheSoundInsideALargerFile)
{
    const std::string folder = AudioTestFolder();
    const std::string wav = folder + "/inner.wav", big = folder + "/container.bin";
    ASSERT_TRUE(RunTool("sox -n -r 16000 -c 1 -b 16 " + wav + " synth 0.1 sine 300"));
    std::vector<uint8_t> inner = ReadWholeFile(wav);
    // The sound lies between 777 bytes of 0xab and 333 of 0xcd. Neither filling is a sound header,
    // so a reader that ignored fileoffset would not open it.
    std::vector<uint8_t> container(777 + inner.size() + 333, 0xcd);
    std::fill(container.begin(), container.begin() + 777, 0xab);
    std::copy(inner.begin(), inner.end(), container.begin() + 777);
    WriteWholeFile(big, container);
    CreateSoundExInfo info;
    memset(&info, 0, sizeof(info));
    info.cbsize = sizeof(info);
    info.fileoffset = 777;
    info.length = unsigned(inner.size());
    for (unsigned int mode : { unsigned(kModeCreateSample), unsigned(kModeCreateStream) })
    {
        Sound sound;
        ASSERT_EQ(kOK, m_System->createSound(big.c_str(), mode, &info, &sound));
        unsigned int frames = 0;
        sound.getLength(&frames, kTimeUnitPCM);
        // 0.1 s at 16000 Hz is 1600 frames, for the sample and the stream alike; the filling after
        // the sound must not count.
        EXPECT_EQ(1600u, frames);
        sound.release();
    }
}
} // namespace
