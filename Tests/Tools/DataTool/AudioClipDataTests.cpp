/*
 * Builds data files holding AudioClip objects by running the data tool over a clip.json and a
 * sound file, then checks the written bytes, the dumped JSON or the error text. Everything lives
 * in m_Folder: the inputs sit at its top and results go under out/ or again/. A clip with m_Stream
 * 0 is expected to carry its sound inside the built file, one with m_Stream 2 in a .resS file
 * beside it. The refusal tests write clip.json once and then replace the sound under the same
 * name, so the description stays fixed while the bytes change.
 */
#include <string.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/AudioKit/SoundDecoder.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Platform/AudioKit/MpegFrameCases.h"
#include "Tests/Platform/AudioKit/SoundMutants.h"
#include "Tests/Platform/AudioKit/WavHeaderCases.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

namespace
{
// A file that cannot be read and an empty file both give an empty vector, so a caller that needs
// real content has to check for emptiness itself.
std::vector<UInt8> FileBytes(const std::string& path)
{
    std::string text;
    if (!ReadStringFromFile(&text, path))
        return std::vector<UInt8>();
    return std::vector<UInt8>(text.begin(), text.end());
}

// std::search finds an empty needle at the start of any haystack that has bytes, so the needle
// must not be empty for a true result to mean something.
bool Contains(const std::vector<UInt8>& haystack, const std::vector<UInt8>& needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

class AudioClipDataTest : public DataToolFolderTest
{
protected:
    // Has sox synthesize a mono 16-bit sine at 8000 samples a second. The 0.05 seconds make 400
    // samples, so 800 bytes of sample data follow the header. Another hertz value gives a sound
    // with different bytes.
    std::vector<UInt8> MakeSound(const std::string& name = "t.wav", int hertz = 300)
    {
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a vector cannot do. The single quotes keep a folder path with spaces as one
        // shell argument.
        EXPECT_EQ(0, system(("sox -n -r 8000 -c 1 -b 16 '" + m_Folder / name + "' synth 0.05 sine " + std::to_string(hertz) +
                             " 2>/dev/null").c_str()));
        return FileBytes(m_Folder / name);
    }
    // Builds clip.json over bytes written to file, which the tool refuses with reason.
    void ExpectRefused(const std::string& file, const std::vector<uint8_t>& bytes, const std::string& what, const std::string& reason)
    {
        // A failed ASSERT leaves only this helper, so a caller's loop still goes on to its next
        // case. The caller must already have written a clip.json that names the same file.
        ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), m_Folder / file));
        EXPECT_NE(0, RunTool(m_Folder, "build clip.json -o out/clip.assets", m_Folder.Path()).status) << what;
        const std::string error = ToolErrorText(m_Folder);
        // Searching for the text rather than comparing the whole message leaves the tool free to
        // put the object and field before it. The file name and the start of the reason must stand
        // together, as in "t.mp3: the sound does not decode: the MPEG stream ...".
        EXPECT_NE(std::string::npos, error.find(file + ": the sound does not decode: " + reason)) << what << ": " << error;
    }
    // Describes one clip whose data is a reference to a file, not bytes in the JSON, so one text
    // serves every damaged version of that file. The tests pair type 20 with WAV, 13 with MP3 and
    // 12 with MOD; Source(0, 13, "t.mp3") gives an inline MP3 clip.
    std::string Source(int stream, int type = 20, const std::string& file = "t.wav")
    {
        return "{\"objects\": [{\"class\": \"AudioClip\", \"name\": \"Clip\", \"fields\": {\"m_Name\": \"Clip\", \"m_Type\": " +
               std::to_string(type) + ", \"m_Stream\": " + std::to_string(stream) + ", \"m_AudioData\": {\"file\": \"" + file + "\"}}}]}";
    }
};

TEST_F(AudioClipDataTest, InlineClipTakesTheSoundFilesBytes)
{
    std::vector<UInt8> wav = MakeSound();
    // Without this check a failed sox run would leave nothing to look for in the built file.
    ASSERT_FALSE(wav.empty());
    std::string source = Source(0);
    ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
    ToolResult built = RunTool(m_Folder, "build clip.json -o out/clip.assets", m_Folder.Path());
    ASSERT_EQ(0, built.status) << ToolErrorText(m_Folder);
    std::vector<UInt8> file = FileBytes(m_Folder / "out/clip.assets");
    EXPECT_TRUE(Contains(file, wav));
    EXPECT_FALSE(IsFileCreated(m_Folder / "out/clip.assets.resS"));
    ToolResult dumped = RunTool(m_Folder, "dump out/clip.assets", m_Folder.Path());
    ASSERT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
    Json dump = Json::parse(dumped.output);
    // The dump writes the sound as a JSON array with one number per byte, so the array's length is
    // the byte count.
    EXPECT_EQ(wav.size(), dump["objects"][0]["fields"]["m_AudioData"].size());
}

TEST_F(AudioClipDataTest, FileStreamedClipPutsItsBytesInTheResourceImage)
{
    std::vector<UInt8> wav = MakeSound();
    std::string source = Source(2);
    ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
    ToolResult built = RunTool(m_Folder, "build clip.json -o out/level", m_Folder.Path());
    ASSERT_EQ(0, built.status) << ToolErrorText(m_Folder);
    // With a single clip the resource file is exactly the sound file, with nothing before or after
    // it.
    EXPECT_EQ(wav, FileBytes(m_Folder / "out/level.resS"));
    std::vector<UInt8> file = FileBytes(m_Folder / "out/level");
    EXPECT_FALSE(Contains(file, wav));
    // The built file holds the clip's size and then its offset in the resource file, 4 bytes each.
    // The offset is 0 because this is the only clip; a sound of 844 bytes would give the pair 844,
    // 0.
    const UInt32 range[2] = { UInt32(wav.size()), 0 };
    const std::vector<UInt8> rangeBytes(reinterpret_cast<const UInt8*>(range), reinterpret_cast<const UInt8*>(range) + 8);
    EXPECT_TRUE(Contains(file, rangeBytes));
}

TEST_F(AudioClipDataTest, FileStreamedClipDumpsItsBytesAndRebuildsTheSameFiles)
{
    std::vector<UInt8> wav = MakeSound();
    // The other pitch makes the two sounds differ, so swapped clips or a second clip read from
    // offset 0 would show up in the comparisons below.
    std::vector<UInt8> other = MakeSound("u.wav", 500);
    ASSERT_FALSE(wav.empty());
    ASSERT_NE(wav, other);
    // Two clips, so the second one's bytes start past the first's in the resource file.
    std::string source = "{\"objects\": [{\"class\": \"AudioClip\", \"name\": \"A\", \"fields\": {\"m_Name\": \"A\", \"m_Type\": 20, "
                         "\"m_Stream\": 2, \"m_AudioData\": {\"file\": \"t.wav\"}}}, {\"class\": \"AudioClip\", \"name\": \"B\", "
                         "\"fields\": {\"m_Name\": \"B\", \"m_Type\": 20, \"m_Stream\": 2, \"m_AudioData\": {\"file\": \"u.wav\"}}}]}";
    ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
    ASSERT_EQ(0, RunTool(m_Folder, "build clip.json -o out/level", m_Folder.Path()).status) << ToolErrorText(m_Folder);
    ToolResult dumped = RunTool(m_Folder, "dump out/level", m_Folder.Path());
    ASSERT_EQ(0, dumped.status) << ToolErrorText(m_Folder);
    Json dump = Json::parse(dumped.output);
    EXPECT_EQ(wav, dump["objects"][0]["fields"]["m_AudioData"].get<std::vector<UInt8>>());
    EXPECT_EQ(other, dump["objects"][1]["fields"]["m_AudioData"].get<std::vector<UInt8>>());
    // The dump has to keep the stream value as well as the bytes, or the rebuild would put the
    // sound inside the file instead of in a .resS.
    EXPECT_EQ(2, dump["objects"][1]["fields"]["m_Stream"]);

    // The dump is used as a description as it stands. Its sounds are now byte arrays instead of
    // file references, and both built files must still come out the same.
    ASSERT_TRUE(WriteBytesToFile(dumped.output.data(), dumped.output.size(), m_Folder / "again.json"));
    ASSERT_EQ(0, RunTool(m_Folder, "build again.json -o again/level", m_Folder.Path()).status) << ToolErrorText(m_Folder);
    EXPECT_EQ(FileBytes(m_Folder / "out/level"), FileBytes(m_Folder / "again/level"));
    EXPECT_EQ(FileBytes(m_Folder / "out/level.resS"), FileBytes(m_Folder / "again/level.resS"));

    // A resource file cut short, or none, is named in the error.
    const std::vector<UInt8> shortened(wav.begin(), wav.begin() + wav.size() / 2);
    // Half of the first sound is too short even for the first clip's range, while out/level still
    // records the full sizes.
    ASSERT_TRUE(WriteBytesToFile(shortened.data(), shortened.size(), m_Folder / "out/level.resS"));
    EXPECT_NE(0, RunTool(m_Folder, "dump out/level", m_Folder.Path()).status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("streamed resource file")) << ToolErrorText(m_Folder);
    ASSERT_EQ(0, unlink((m_Folder / "out/level.resS").c_str()));
    EXPECT_NE(0, RunTool(m_Folder, "dump out/level", m_Folder.Path()).status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("level.resS")) << ToolErrorText(m_Folder);
}

TEST_F(AudioClipDataTest, AMissingSoundFileIsAnError)
{
    // No t.wav is written here, so the file reference inside m_AudioData is what fails, and the
    // error has to name that field.
    std::string source = Source(0);
    ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
    ToolResult built = RunTool(m_Folder, "build clip.json -o out/clip.assets", m_Folder.Path());
    EXPECT_NE(0, built.status);
    EXPECT_NE(std::string::npos, ToolErrorText(m_Folder).find("m_AudioData"));
}
TEST_F(AudioClipDataTest, ASoundThatDoesNotDecodeIsRefused)
{
    std::vector<UInt8> wav = MakeSound();
    // The largest cut below keeps 400 bytes, so the sound must be longer for that to be a cut and
    // for the iterator range to stay inside the vector.
    ASSERT_GT(wav.size(), 400u);
    std::string source = Source(0);
    ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
    struct Case
    {
        size_t keep;
        const char* reason;
    };
    // A keep of 30 ends inside the header, and its empty reason accepts whatever the decoder says
    // after the common prefix. A keep of 400 gets past the header and ends among the samples. A
    // keep of 0 does not stand for an empty file: the loop writes 500 'x' bytes instead.
    const Case cases[] = { { 30, "" }, { 400, "the data ends early" }, { 0, "the bytes start like no known sound format" } };
    for (const Case& c : cases)
    {
        std::vector<UInt8> bytes(wav.begin(), wav.begin() + c.keep);
        if (c.keep == 0)
            bytes.assign(500, 'x');
        ASSERT_TRUE(WriteBytesToFile(bytes.data(), bytes.size(), m_Folder / "t.wav"));
        ToolResult built = RunTool(m_Folder, "build clip.json -o out/clip.assets", m_Folder.Path());
        EXPECT_NE(0, built.status) << c.keep;
        const std::string error = ToolErrorText(m_Folder);
        EXPECT_NE(std::string::npos, error.find("m_AudioData: ")) << error;
        EXPECT_NE(std::string::npos, error.find(std::string("t.wav: the sound does not decode: ") + c.reason)) << error;
    }
}

TEST_F(AudioClipDataTest, AWavHeaderTheFormatContradictsIsRefusedWithTheField)
{
    std::string source = Source(0);
    ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
    // The field name only labels a failing case; the reason is what the tool's message is checked
    // for.
    for (const wavcases::Case& c : wavcases::kCases)
        ExpectRefused("t.wav", wavcases::Patched(c), c.field, std::string("the WAV header gives ") + c.reason);
}

TEST_F(AudioClipDataTest, AnMpegFrameTheDecoderWouldSkipIsRefusedWithItsPlace)
{
    std::string source = Source(0, 13, "t.mp3");
    ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
    const std::vector<uint8_t> whole = mpegcases::Mp3();
    ASSERT_TRUE(WriteBytesToFile(whole.data(), whole.size(), m_Folder / "t.mp3"));
    // The undamaged stream has to build first, which shows that the refusals below come from the
    // damage and not from the description.
    EXPECT_EQ(0, RunTool(m_Folder, "build clip.json -o out/clip.assets", m_Folder.Path()).status) << ToolErrorText(m_Folder);
    for (const mpegcases::Case& c : mpegcases::kCases)
        ExpectRefused("t.mp3", mpegcases::Damaged(c), c.what, std::string("the MPEG stream ") + c.reason);
}

// Whole modules and MP3s damaged from a seed: the tool refuses each the player's decoder refuses,
// with its reason, the cuts and flipped structure bits among them, and builds the others.
TEST_F(AudioClipDataTest, DamagedModulesAndMp3sAreRefusedWithTheDecodersReasonOrBuilt)
{
    const std::vector<uint8_t> mp3 = soundmutants::EncodedMp3(m_Folder.Path());
    // With no mutants the MP3 round of the loop would pass without checking anything.
    ASSERT_FALSE(soundmutants::Mp3Mutants(mp3).empty());
    struct Kind
    {
        const char* file;
        int type;
        std::vector<soundmutants::Mutant> mutants;
    };
    const Kind kinds[] = {{"t.mod", 12, soundmutants::ModuleMutants()}, {"t.mp3", 13, soundmutants::Mp3Mutants(mp3)}};
    for (const Kind& kind : kinds)
    {
        const std::string source = Source(0, kind.type, kind.file);
        ASSERT_TRUE(WriteBytesToFile(source.data(), source.size(), m_Folder / "clip.json"));
        for (const soundmutants::Mutant& m : kind.mutants)
        {
            std::string reason;
            // The decoder is called directly here to decide what the tool must do with the same
            // bytes. If it refuses, its reason has to appear in the tool's error; if it accepts,
            // the build has to succeed.
            if (!AudioKit::SoundDecoder::Decodes(m.bytes.data(), m.bytes.size(), kind.type, reason))
            {
                ExpectRefused(kind.file, m.bytes, m.what, reason);
                continue;
            }
            // Agreement between tool and decoder is not enough for these mutants: one marked
            // mustRefuse that decodes is a failure of the decoder itself.
            EXPECT_FALSE(m.mustRefuse) << m.what << " was taken";
            ASSERT_TRUE(WriteBytesToFile(m.bytes.data(), m.bytes.size(), m_Folder / kind.file));
            EXPECT_EQ(0, RunTool(m_Folder, "build clip.json -o out/clip.assets", m_Folder.Path()).status)
                << m.what << ": " << ToolErrorText(m_Folder);
        }
    }
}
} // namespace
