/*
 * Turns a sound's encoded bytes into SoundData, either decoded whole into data.bytes or wrapped in
 * a stream that decodes as it is read. Open picks a ByteSource for memory, a file range or user
 * callbacks, detects the type from the first bytes, looks for damage the libraries would let
 * through, then gives modules to libopenmpt and the rest to libsndfile. The checks move the
 * source's position, so it returns to 0 before decoding starts. Failures leave their reason in a
 * per-thread string that LastFailure returns.
 */
#include "Platform/AudioKit/SoundDecoder.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include <libopenmpt/libopenmpt.h>
#include <sndfile.h>

#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/StreamSource.h"

namespace AudioKit
{
namespace
{
// One text per thread, so sounds decoding at the same time do not overwrite each other's reason.
thread_local std::string t_LastFailure;

// Records the reason and hands the code back, so a failure can be written as a single return.
Result Fail(Result result, const std::string& reason)
{
    t_LastFailure = reason;
    return result;
}

// Random access to a sound's encoded bytes.
class ByteSource
{
public:
    // Virtual because sources are deleted through unique_ptr<ByteSource>.
    virtual ~ByteSource() {}
    virtual int64_t Size() = 0;
    // Returns the bytes delivered, possibly fewer than count and 0 at the end or on failure, never
    // a negative number. The position moves by the same amount.
    virtual int64_t Read(void* out, int64_t count) = 0;
    // A refused target leaves the position unchanged. Seeking to exactly Size() is allowed, and
    // the next read there gives 0.
    virtual bool Seek(int64_t position) = 0;
    int64_t Tell() const { return m_Position; }

protected:
    int64_t m_Position = 0;
};

// Borrows the caller's bytes without a copy, so they must live as long as this source, including
// while a SndfileStream owns it.
class MemoryByteSource : public ByteSource
{
public:
    MemoryByteSource(const uint8_t* data, size_t size) : m_Data(data), m_Size(int64_t(size)) {}
    int64_t Size() override { return m_Size; }
    int64_t Read(void* out, int64_t count) override
    {
        // Near the end the count shrinks to what is left: size 100, position 90 and count 20 give
        // 10. The max turns a negative count into 0.
        int64_t n = std::max<int64_t>(0, std::min(count, m_Size - m_Position));
        if (n > 0)
            memcpy(out, m_Data + m_Position, size_t(n));
        m_Position += n;
        return n;
    }
    bool Seek(int64_t position) override
    {
        if (position < 0 || position > m_Size)
            return false;
        m_Position = position;
        return true;
    }

private:
    const uint8_t* m_Data;
    int64_t m_Size;
};

// Presents a range inside a file as if it were a file of its own, so a sound packed into a larger
// file decodes in place. Positions count from the start of the range, and m_Offset is added only
// when seeking.
class FileRangeByteSource : public ByteSource
{
public:
    ~FileRangeByteSource() override
    {
        // Open can fail after fopen has succeeded; the file is closed here in that case too.
        if (m_File)
            fclose(m_File);
    }
    bool Open(const std::string& path, uint32_t offset, uint32_t length)
    {
        m_File = fopen(path.c_str(), "rb");
        if (!m_File || fseeko(m_File, 0, SEEK_END) != 0)
            return false;
        int64_t fileSize = ftello(m_File);
        if (fileSize < 0 || int64_t(offset) > fileSize)
            return false;
        m_Offset = offset;
        // A length of 0 means up to the file's end, and a longer range is cut there: offset 400
        // and length 900 in a 1000-byte file give 600.
        m_Size = length != 0 ? std::min<int64_t>(length, fileSize - offset) : fileSize - offset;
        return fseeko(m_File, m_Offset, SEEK_SET) == 0;
    }
    int64_t Size() override { return m_Size; }
    int64_t Read(void* out, int64_t count) override
    {
        // Without this limit a read would run on into whatever follows the range in the file.
        int64_t n = std::max<int64_t>(0, std::min(count, m_Size - m_Position));
        n = int64_t(fread(out, 1, size_t(n), m_File));
        m_Position += n;
        return n;
    }
    bool Seek(int64_t position) override
    {
        if (position < 0 || position > m_Size || fseeko(m_File, m_Offset + position, SEEK_SET) != 0)
            return false;
        m_Position = position;
        return true;
    }

private:
    FILE* m_File = nullptr;
    int64_t m_Offset = 0;
    int64_t m_Size = 0;
};

// The user's file system may refuse every seek (a download read while it arrives): the first bytes
// are kept so that type detection and header parsing can go back over them, and a forward seek
// that is refused reads up to its target instead.
class UserFileByteSource : public ByteSource
{
public:
    ~UserFileByteSource() override
    {
        // Only an open that succeeded is paired with a close.
        if (m_Opened && m_Close)
            m_Close(m_Handle, m_UserData);
    }
    Result Open(const SoundSource& source)
    {
        m_Close = source.close;
        m_Read = source.read;
        m_Seek = source.seek;
        unsigned int size = 0;
        Result result = source.open(source.name, 0, &size, &m_Handle, &m_UserData);
        if (result != kOK)
            return result;
        m_Opened = true;
        m_Size = size;
        return kOK;
    }
    int64_t Size() override { return m_Size; }
    int64_t Read(void* out, int64_t count) override
    {
        uint8_t* target = static_cast<uint8_t*>(out);
        int64_t done = 0;
        // Kept bytes are served first and the source supplies the rest. With 1084 bytes kept, a
        // read of 2000 from position 0 copies 1084 and asks the source for 916.
        if (count > 0 && m_Position < int64_t(m_Head.size()))
        {
            int64_t take = std::min<int64_t>(count, int64_t(m_Head.size()) - m_Position);
            memcpy(target, m_Head.data() + m_Position, size_t(take));
            done += take;
            m_Position += take;
        }
        // The user's handle may stand elsewhere after earlier seeks, so it is brought to the
        // logical position before reading.
        if (done < count && MoveSourceTo(m_Position))
        {
            int64_t got = ReadSource(target + done, count - done);
            done += got;
            m_Position += got;
        }
        return done;
    }
    bool Seek(int64_t position) override
    {
        if (position < 0 || position > m_Size)
            return false;
        // Inside the kept bytes only the logical position moves. That is how going back to the
        // start works even when the user's seek refuses.
        if (position > int64_t(m_Head.size()) && !MoveSourceTo(position))
            return false;
        m_Position = position;
        return true;
    }

private:
    static const size_t kHeadBytes = 65536;

    // Reads at the source's own position and is the one place that fills m_Head, so bytes read
    // merely to be skipped are kept as well.
    int64_t ReadSource(uint8_t* out, int64_t count)
    {
        if (!m_Read || count <= 0)
            return 0;
        unsigned int got = 0;
        Result result = m_Read(m_Handle, out, unsigned(std::min<int64_t>(count, 0x7fffffff)), &got, m_UserData);
        // An end-of-file result may still come with bytes, so got counts there; any other error
        // counts as no data.
        if (result != kOK && result != kErrFileEOF)
            return 0;
        // A callback that reports more than it was asked for is cut back, so the copy into m_Head
        // stays within out.
        got = std::min<unsigned>(got, unsigned(count));
        // Bytes are kept only when they continue m_Head without a gap. After a successful seek far
        // ahead nothing is added, since later bytes would land at the wrong offset.
        if (m_SourcePosition == int64_t(m_Head.size()) && m_Head.size() < kHeadBytes)
            m_Head.insert(m_Head.end(), out, out + std::min<size_t>(got, kHeadBytes - m_Head.size()));
        m_SourcePosition += got;
        return got;
    }
    // Without a working seek this can only go forwards. With the source at 5000 and a target of
    // 2000, the loop does not run and the last comparison returns false.
    bool MoveSourceTo(int64_t position)
    {
        if (position == m_SourcePosition)
            return true;
        // The callback takes a 32-bit position, so targets beyond that go straight to reading
        // ahead.
        if (m_Seek && position <= 0xffffffffLL && m_Seek(m_Handle, unsigned(position), m_UserData) == kOK)
        {
            m_SourcePosition = position;
            return true;
        }
        uint8_t skipped[4096];
        while (m_SourcePosition < position)
        {
            if (ReadSource(skipped, std::min<int64_t>(sizeof(skipped), position - m_SourcePosition)) == 0)
                return false;
        }
        return m_SourcePosition == position;
    }

    FileCloseCallback m_Close = nullptr;
    FileReadCallback m_Read = nullptr;
    FileSeekCallback m_Seek = nullptr;
    void* m_Handle = nullptr;
    void* m_UserData = nullptr;
    bool m_Opened = false;
    int64_t m_Size = 0;
    // Where the user's handle stands, which can differ from m_Position: after 1084 bytes are read
    // and Seek(0) follows, m_Position is 0 and this stays at 1084.
    int64_t m_SourcePosition = 0;
    // The source's first bytes without gaps, at most kHeadBytes of them.
    std::vector<uint8_t> m_Head;
};

// Callbacks win over data, and data over a path. out is set only on success, and every failure to
// open a path is reported as kErrFileNotFound.
Result OpenByteSource(const SoundSource& source, std::unique_ptr<ByteSource>& out)
{
    if (source.open)
    {
        std::unique_ptr<UserFileByteSource> user(new UserFileByteSource());
        Result result = user->Open(source);
        if (result != kOK)
            return result;
        out = std::move(user);
        return kOK;
    }
    if (source.data)
    {
        out.reset(new MemoryByteSource(source.data, source.size));
        return kOK;
    }
    std::unique_ptr<FileRangeByteSource> file(new FileRangeByteSource());
    if (!file->Open(source.path, source.offset, source.length))
        return kErrFileNotFound;
    out = std::move(file);
    return kOK;
}

sf_count_t VirtualLength(void* user)
{
    return static_cast<ByteSource*>(user)->Size();
}

// Turns fseek-style arguments into an absolute position: in 1000 bytes, -128 from SEEK_END is 872.
// The result is that position, or -1 if the source refuses it.
sf_count_t VirtualSeek(sf_count_t offset, int whence, void* user)
{
    ByteSource* source = static_cast<ByteSource*>(user);
    sf_count_t target = offset;
    if (whence == SEEK_CUR)
        target = source->Tell() + offset;
    else if (whence == SEEK_END)
        target = source->Size() + offset;
    if (!source->Seek(target))
        return -1;
    return source->Tell();
}

sf_count_t VirtualRead(void* out, sf_count_t count, void* user)
{
    return static_cast<ByteSource*>(user)->Read(out, count);
}

// Files are opened for reading only, but the callback table has a slot for writing, so this
// accepts nothing.
sf_count_t VirtualWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t VirtualTell(void* user)
{
    return static_cast<ByteSource*>(user)->Tell();
}

// The user pointer in these callbacks is the ByteSource that Open passes to sf_open_virtual.
SF_VIRTUAL_IO s_VirtualIO = { VirtualLength, VirtualSeek, VirtualRead, VirtualWrite, VirtualTell };

// Rounds to the nearest step and saturates: 0.5 gives 16384, while 1.0 scales to 32768 and is held
// at 32767. The negated comparison also catches NaN, whose conversion to an integer would be
// undefined, and gives -32768.
int16_t FloatToPCM16(float value)
{
    float scaled = floorf(value * 32768.0f + 0.5f);
    if (!(scaled > -32768.0f))
        return -32768;
    if (scaled > 32767.0f)
        return 32767;
    return int16_t(scaled);
}

// Owns both the libsndfile handle and the bytes it reads through. The destructor body closes the
// file before the members go, so libsndfile never sees a dead source.
class SndfileStream : public StreamSource
{
public:
    SndfileStream(std::unique_ptr<ByteSource> bytes, SNDFILE* file) : m_Bytes(std::move(bytes)), m_File(file) {}
    ~SndfileStream() override { sf_close(m_File); }
    // A negative count from libsndfile becomes 0 frames, because the unsigned return type would
    // turn it into a huge number.
    size_t Read(float* out, size_t frames) override { return size_t(std::max<sf_count_t>(0, sf_readf_float(m_File, out, sf_count_t(frames)))); }
    bool Rewind() override { return sf_seek(m_File, 0, SEEK_SET) == 0; }

private:
    std::unique_ptr<ByteSource> m_Bytes;
    SNDFILE* m_File;
};

// Renders at 48000 Hz in stereo, the same rate and channel count that OpenModule writes into
// SoundData; the two must change together.
class ModuleStream : public StreamSource
{
public:
    ModuleStream(std::vector<uint8_t> bytes, openmpt_module* module) : m_Bytes(std::move(bytes)), m_Module(module) {}
    ~ModuleStream() override { openmpt_module_destroy(m_Module); }
    size_t Read(float* out, size_t frames) override { return openmpt_module_read_interleaved_float_stereo(m_Module, 48000, frames, out); }
    bool Rewind() override
    {
        openmpt_module_set_position_seconds(m_Module, 0.0);
        return true;
    }

private:
    std::vector<uint8_t> m_Bytes;
    openmpt_module* m_Module;
};

// The size is tested before the compare, so a head too short for the text gives false instead of a
// read past its end.
bool StartsWith(const uint8_t* head, size_t size, size_t at, const char* text)
{
    size_t n = strlen(text);
    return size >= at + n && memcmp(head + at, text, n) == 0;
}

bool IsModuleType(int type)
{
    return type == kSoundTypeIT || type == kSoundTypeMOD || type == kSoundTypeS3M || type == kSoundTypeXM;
}

// Any name other than the three tested counts as MOD, so the many MOD variants share one type.
// Null gives 0.
int ModuleTypeFromName(const char* name)
{
    if (!name)
        return 0;
    if (strcmp(name, "it") == 0)
        return kSoundTypeIT;
    if (strcmp(name, "s3m") == 0)
        return kSoundTypeS3M;
    if (strcmp(name, "xm") == 0)
        return kSoundTypeXM;
    return kSoundTypeMOD;
}

// Reads the whole encoded module into memory even for a stream; streaming saves only the rendering
// up front. Either way the result is described as 48000 Hz stereo float, whatever the module
// holds.
Result OpenModule(ByteSource& bytes, bool stream, SoundData& data)
{
    int64_t size = bytes.Size();
    // The limit is tested before the allocation, since a user's file system can report any size.
    if (size <= 0 || size > (int64_t(1) << 30))
        return Fail(kErrFormat, "the module is empty or larger than 1 GB");
    std::vector<uint8_t> encoded(static_cast<size_t>(size));
    if (!bytes.Seek(0) || bytes.Read(encoded.data(), size) != size)
        return Fail(kErrFileBad, "the module's bytes cannot be read");
    int error = 0;
    const char* errorText = nullptr;
    openmpt_module* module = openmpt_module_create_from_memory2(encoded.data(), encoded.size(), openmpt_log_func_silent, nullptr,
                                                                openmpt_error_func_ignore, nullptr, &error, &errorText, nullptr);
    if (!module)
    {
        // The text is copied before openmpt_free_string releases it, because Fail still needs it
        // afterwards.
        std::string reason = errorText != nullptr && *errorText ? errorText : "the module does not load";
        openmpt_free_string(errorText);
        return Fail(kErrFormat, "tracker module: " + reason);
    }
    openmpt_free_string(errorText);
    const char* typeName = openmpt_module_get_metadata(module, "type");
    data.type = ModuleTypeFromName(typeName);
    openmpt_free_string(typeName);
    data.channels = 2;
    data.frequency = 48000.0f;
    data.format = kFormatPCMFloat;
    data.bits = 32;
    double seconds = openmpt_module_get_duration_seconds(module);
    // Rounded to the nearest frame: 2.5 seconds give 120000. A duration of zero or of a day and
    // more counts as unknown and gives 0; just under a day is about 4147200000 frames, which still
    // fits 32 bits.
    data.frames = seconds > 0.0 && seconds < 86400.0 ? uint32_t(seconds * 48000.0 + 0.5) : 0;
    data.encodedSize = encoded.size();
    if (stream)
    {
        data.isStream = true;
        // The vector is moved away here, so encodedSize had to be taken from it earlier. The
        // stream now owns the module and destroys it.
        data.stream.reset(new ModuleStream(std::move(encoded), module));
        return kOK;
    }
    std::vector<float> frames;
    std::vector<float> block(2 * 4096);
    for (;;)
    {
        size_t got = openmpt_module_read_interleaved_float_stereo(module, 48000, 4096, block.data());
        if (got == 0)
            break;
        frames.insert(frames.end(), block.begin(), block.begin() + got * 2);
        // Bounds a module that keeps on rendering: past one hour, or 345600000 floats, the loop
        // stops and keeps what it has rather than failing.
        if (frames.size() > size_t(48000) * 2 * 3600)
            break;
    }
    openmpt_module_destroy(module);
    // The song ends at its length; the renderer may run on past it.
    if (data.frames > 0 && frames.size() / 2 > data.frames)
        frames.resize(size_t(data.frames) * 2);
    // The count actually rendered replaces the estimate from the duration, so frames and bytes
    // agree.
    data.frames = uint32_t(frames.size() / 2);
    data.bytes.resize(frames.size() * sizeof(float));
    if (!frames.empty())
        memcpy(data.bytes.data(), frames.data(), data.bytes.size());
    return kOK;
}

// Chooses the sample format to keep. Doubles narrow to float, unsigned 8-bit data becomes signed,
// and subtypes not listed set compressed, which makes DecodeAll read floats and store 16-bit
// samples.
int FormatOfSubtype(int subtype, bool& compressed)
{
    compressed = false;
    switch (subtype)
    {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
            return kFormatPCM8;
        case SF_FORMAT_PCM_16:
            return kFormatPCM16;
        case SF_FORMAT_PCM_24:
            return kFormatPCM24;
        case SF_FORMAT_PCM_32:
            return kFormatPCM32;
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE:
            return kFormatPCMFloat;
        default:
            compressed = true;
            return kFormatPCM16;
    }
}

// Containers not listed give kSoundTypeUnknown, and Open then falls back on the type it detected
// itself.
int TypeOfMajor(int major)
{
    switch (major)
    {
        case SF_FORMAT_WAV:
        case SF_FORMAT_WAVEX:
            return kSoundTypeWAV;
        case SF_FORMAT_AIFF:
            return kSoundTypeAIFF;
        case SF_FORMAT_OGG:
            return kSoundTypeOggVorbis;
        case SF_FORMAT_MPEG:
            return kSoundTypeMPEG;
        default:
            return kSoundTypeUnknown;
    }
}

// libsndfile reads a WAV or AIFF sample chunk that runs past the file's end up to the end and
// notes it in its log as "data : 8000 (should be 1956)".
std::string CutChunkLine(SNDFILE* file)
{
    char log[8192];
    // Leaves a valid empty string should the command write nothing.
    log[0] = '\0';
    sf_command(file, SFC_GET_LOG_INFO, log, sizeof(log));
    std::string text(log);
    size_t at = 0;
    while (at < text.size())
    {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        // The test goes line by line, so a size note about some other chunk does not count as cut
        // sample data. WAV names its sample chunk data, AIFF names it SSND.
        if ((line.compare(0, 4, "data") == 0 || line.compare(0, 4, "SSND") == 0) && line.find("(should be") != std::string::npos)
            return line;
        at = end + 1;
    }
    return std::string();
}

// 172800000 frames: an hour at 48000 Hz, but only half an hour at 96000 Hz, since the limit counts
// frames and not time.
const sf_count_t kMaxDecodedFrames = sf_count_t(48000) * 3600;

// Works from the last byte down so that the first ends up lowest: 80 bb 00 00 gives 48000. The
// result holds at most 4 bytes.
uint32_t LittleEndian(const uint8_t* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; i--)
        value = (value << 8) | bytes[i];
    return value;
}

// A rate below this holds no sound as it was meant to be heard.
const uint32_t kMinSampleRate = 1000;

// What libsndfile lets through in a WAV header: a sample size, block align or byte rate that the
// format contradicts, a rate too low to be a sound, or a data chunk without one whole frame.
// Empty when the header holds together or is not read this far (libsndfile then judges it).
std::string WavHeaderFault(ByteSource& bytes)
{
    const int64_t size = bytes.Size();
    bool haveFormat = false;
    uint32_t tag = 0, channels = 0, rate = 0, byteRate = 0, align = 0, bits = 0;
    // The first chunk follows the 12 bytes of "RIFF", the file size and "WAVE".
    int64_t at = 12;
    while (at + 8 <= size)
    {
        uint8_t head[8];
        if (!bytes.Seek(at) || bytes.Read(head, 8) != 8)
            break;
        const uint32_t length = LittleEndian(head + 4, 4);
        // The fields checked below fill the first 16 bytes. A longer chunk is fine, because the
        // step to the next one uses its stated length.
        if (memcmp(head, "fmt ", 4) == 0 && length >= 16)
        {
            uint8_t format[16];
            if (bytes.Read(format, 16) != 16)
                break;
            tag = LittleEndian(format, 2);
            channels = LittleEndian(format + 2, 2);
            rate = LittleEndian(format + 4, 4);
            byteRate = LittleEndian(format + 8, 4);
            align = LittleEndian(format + 12, 2);
            bits = LittleEndian(format + 14, 2);
            haveFormat = true;
        }
        else if (memcmp(head, "data", 4) == 0)
        {
            // Sample data before any format, or a format of no channels, gives nothing to check
            // against.
            if (!haveFormat || channels == 0)
                break;
            if (rate < kMinSampleRate)
                return "a sample rate of " + std::to_string(rate) + " Hz, below " + std::to_string(kMinSampleRate);
            // Tags 1, 3 and 0xfffe are PCM, float and extensible, where sizes follow from the bits
            // per sample. Other formats pack samples in blocks of their own size, so only a block
            // align of 0 is refused for them.
            const bool pcm = tag == 1 || tag == 3 || tag == 0xfffe;
            if (pcm)
            {
                if (bits == 0 || bits % 8 != 0 || bits > 64)
                    return std::to_string(bits) + " bits per sample";
                // For 16-bit stereo the align must be 2 x 16 / 8 = 4.
                if (align != channels * bits / 8)
                    return "a block align of " + std::to_string(align) + " where " + std::to_string(channels) + " channels of " +
                           std::to_string(bits) + " bits take " + std::to_string(channels * bits / 8);
                // Compared in 64 bits because rate times align can exceed 32. At 44100 Hz and 4
                // bytes a frame the header must say 176400.
                if (uint64_t(byteRate) != uint64_t(rate) * align)
                    return "a byte rate of " + std::to_string(byteRate) + " where " + std::to_string(rate) + " frames a second of " +
                           std::to_string(align) + " bytes take " + std::to_string(uint64_t(rate) * align);
            }
            else if (align == 0)
                return "a block align of 0";
            if (length < align || length == 0)
                return "a data chunk of " + std::to_string(length) + " bytes, less than one frame of " + std::to_string(align);
            break;
        }
        // RIFF pads a chunk of odd length with one byte: a 5-byte chunk moves on by 14. Without
        // the padding the next header would be read one byte early.
        at += 8 + int64_t(length) + (length & 1);
    }
    return std::string();
}

// The frames in their native format, or as 16-bit for compressed data. Data that stops short of
// the frame count its header gives is damaged, where that count is exact (not for MPEG).
Result DecodeAll(SNDFILE* file, const SF_INFO& info, bool compressed, SoundData& data)
{
    const int channels = info.channels;
    const int bytesPerSample = BytesPerSample(data.format);
    std::vector<uint8_t>& out = data.bytes;
    out.clear();
    const sf_count_t kBlock = 4096;
    std::vector<float> floats(size_t(kBlock * channels));
    std::vector<int> ints(size_t(kBlock * channels));
    sf_count_t total = 0;
    for (;;)
    {
        sf_count_t got;
        size_t at = out.size();
        // Integer formats are read as 32-bit ints with the sample in the top bits, so the shifts
        // below bring back the stored value: 16-bit 0x1234 arrives as 0x12340000. Float and
        // compressed data are read as floats.
        if (data.format == kFormatPCMFloat || compressed)
            got = sf_readf_float(file, floats.data(), kBlock);
        else
            got = sf_readf_int(file, ints.data(), kBlock);
        if (got <= 0)
            break;
        size_t samples = size_t(got * channels);
        out.resize(at + samples * size_t(bytesPerSample));
        uint8_t* dst = out.data() + at;
        for (size_t i = 0; i < samples; i++)
        {
            switch (data.format)
            {
                case kFormatPCM8:
                    dst[i] = uint8_t(int8_t(ints[i] >> 24));
                    break;
                case kFormatPCM16:
                {
                    // Decoded compressed data can go beyond full scale, so it takes the saturating
                    // conversion.
                    int16_t v = compressed ? FloatToPCM16(floats[i]) : int16_t(ints[i] >> 16);
                    memcpy(dst + i * 2, &v, 2);
                    break;
                }
                case kFormatPCM24:
                {
                    int v = ints[i] >> 8;
                    // Three bytes a sample, lowest first and without padding, to match the 3 bytes
                    // BytesPerSample must give for this format.
                    dst[i * 3] = uint8_t(v);
                    dst[i * 3 + 1] = uint8_t(v >> 8);
                    dst[i * 3 + 2] = uint8_t(v >> 16);
                    break;
                }
                case kFormatPCM32:
                    memcpy(dst + i * 4, &ints[i], 4);
                    break;
                default:
                    memcpy(dst + i * 4, &floats[i], 4);
                    break;
            }
        }
        total += got;
        if (total > kMaxDecodedFrames)
            return Fail(kErrMemory, "more than an hour of frames");
    }
    // An error before the first frame is a format failure with libsndfile's own text. An error
    // after some frames is left to the count comparison below.
    if (sf_error(file) != SF_ERR_NO_ERROR && total == 0)
        return Fail(kErrFormat, sf_strerror(file));
    if (total == 0 && info.frames > 0)
        return Fail(kErrFileBad, "no frame decodes");
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_MPEG && info.frames > 0 && total < info.frames)
        return Fail(kErrFileBad, "the data ends after " + std::to_string(total) + " of " + std::to_string(info.frames) + " frames");
    // A chunk cut by the file's end can still match the frame count, as libsndfile reads only up
    // to that end; its log is where the loss still shows.
    const std::string cut = CutChunkLine(file);
    if (!cut.empty())
        return Fail(kErrFileBad, "the data ends early (" + cut + ")");
    data.frames = uint32_t(total);
    return kOK;
}
// An MPEG audio frame header's fields; valid is false where one holds a reserved value.
struct MpegFrameHeader
{
    // When false, fault says why and the remaining fields are zero.
    bool valid;
    std::string fault;
    int version; // 1, 2 or 25 (2.5)
    int layer;
    int bitRate; // kbit/s, 0 for a free rate
    int sampleRate;
    bool mono;
    // Bytes in the whole frame, header included, so adding it to a frame's position gives the next
    // one. It says nothing for a free rate, where the bit rate is 0.
    int64_t length;
};

// Reads 4 bytes from h. For example, ff fb 90 00 is MPEG-1 layer 3, bit rate index 9 (128 kbit/s)
// and 44100 Hz without padding: 144 x 128000 / 44100 gives a length of 417 bytes.
MpegFrameHeader ReadMpegFrameHeader(const uint8_t* h)
{
    static const int kBitRates[5][16] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
    };
    static const int kSampleRates[3] = {44100, 48000, 32000};
    MpegFrameHeader header = {};
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0)
    {
        header.fault = "no frame sync";
        return header;
    }
    const int versionBits = (h[1] >> 3) & 3, layerBits = (h[1] >> 1) & 3;
    const int rateIndex = h[2] >> 4, sampleIndex = (h[2] >> 2) & 3;
    if (versionBits == 1)
        header.fault = "a reserved MPEG version";
    else if (layerBits == 0)
        header.fault = "a reserved layer";
    else if (rateIndex == 15)
        header.fault = "bit rate index 15";
    else if (sampleIndex == 3)
        header.fault = "sample rate index 3";
    // Returning here keeps rate index 15 and sample index 3 from being used below; the latter
    // would read past kSampleRates.
    if (!header.fault.empty())
        return header;
    header.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    header.layer = 4 - layerBits;
    // Rows 0 to 2 are MPEG-1 layers 1 to 3. MPEG-2 and 2.5 share the other two: row 3 for layer 1,
    // row 4 for layers 2 and 3.
    const int table = header.version == 1 ? header.layer - 1 : header.layer == 1 ? 3 : 4;
    header.bitRate = kBitRates[table][rateIndex];
    // The table holds MPEG-1 rates; MPEG-2 halves them and 2.5 quarters them, so index 0 means
    // 44100, 22050 or 11025 Hz.
    header.sampleRate = kSampleRates[sampleIndex] / (header.version == 1 ? 1 : header.version == 2 ? 2 : 4);
    header.mono = (h[3] >> 6) == 3;
    const int64_t padding = (h[2] >> 1) & 1;
    const int64_t bits = int64_t(header.bitRate) * 1000;
    // Layer 1 counts its length in slots of 4 bytes, so the division is cut to whole slots before
    // the multiplication. Layer 3 of MPEG-2 and 2.5 carries half the samples per frame, hence 72
    // in place of 144.
    if (header.layer == 1)
        header.length = (12 * bits / header.sampleRate + padding) * 4;
    else if (header.layer == 3 && header.version != 1)
        header.length = 72 * bits / header.sampleRate + padding;
    else
        header.length = 144 * bits / header.sampleRate + padding;
    header.valid = true;
    return header;
}

std::string DescribeMpegFrame(const MpegFrameHeader& header)
{
    return "MPEG-" + (header.version == 25 ? std::string("2.5") : std::to_string(header.version)) + " layer " + std::to_string(header.layer) +
           " at " + std::to_string(header.sampleRate) + " Hz " + (header.mono ? "mono" : "stereo");
}

// What the MPEG decoder skips over without a word: a frame whose header is damaged or missing
// where the previous frame ends, a frame that changes the stream's version, layer, rate or
// channels, or a last frame cut short. Tags before (ID3v2) and after (ID3v1, APE) the frames are
// passed over; bytes that start with no frame, or a stream of free bit rate frames, are left to
// the decoder.
std::string MpegStreamFault(ByteSource& bytes)
{
    const int64_t size = bytes.Size();
    uint8_t h[10];
    int64_t at = 0;
    if (bytes.Seek(0) && bytes.Read(h, 10) == 10 && memcmp(h, "ID3", 3) == 0)
    {
        // The tag's size is four bytes of 7 bits each and leaves out its own 10-byte header: 00 00
        // 02 01 is 2 x 128 + 1 = 257, so the frames start at byte 267.
        at = 10 + ((int64_t(h[6] & 0x7f) << 21) | (int64_t(h[7] & 0x7f) << 14) | (int64_t(h[8] & 0x7f) << 7) | int64_t(h[9] & 0x7f));
        // This flag marks a 10-byte footer that the size leaves out as well.
        if (h[5] & 0x10)
            at += 10;
    }
    MpegFrameHeader first = {};
    for (int64_t frame = 1; at < size; frame++)
    {
        const std::string where = "frame " + std::to_string(frame) + " at byte " + std::to_string(at);
        if (!bytes.Seek(at))
            return std::string();
        // A frame header takes 4 bytes, but the APE tag's name takes 8. Near the end fewer may
        // arrive, so the tests use got before they look at h.
        const int64_t got = bytes.Read(h, 8);
        // An ID3v1 tag is exactly the last 128 bytes, so "TAG" anywhere else still counts as a
        // missing frame.
        if (frame > 1 && ((got >= 3 && memcmp(h, "TAG", 3) == 0 && size - at == 128) || (got == 8 && memcmp(h, "APETAGEX", 8) == 0)))
            return std::string();
        if (got < 4)
            return where + " has " + std::to_string(got) + " of the 4 header bytes";
        const MpegFrameHeader header = ReadMpegFrameHeader(h);
        // Bytes that do not start with a frame are no MPEG stream: the decoder says so.
        if (!header.valid && frame == 1)
            return std::string();
        if (!header.valid)
            return header.fault == "no frame sync" ? "has no frame at byte " + std::to_string(at) + ", after " + std::to_string(frame - 1) + " frames"
                                                   : where + " gives " + header.fault;
        // A free-rate header does not tell the frame's length, so the walk cannot step past it.
        if (header.bitRate == 0)
        {
            if (frame == 1)
                return std::string();
            return where + " has a free bit rate in a stream of fixed ones";
        }
        // The bit rate is left out of the comparison, so streams of variable bit rate pass.
        if (frame == 1)
            first = header;
        else if (header.version != first.version || header.layer != first.layer || header.sampleRate != first.sampleRate || header.mono != first.mono)
            return where + " is " + DescribeMpegFrame(header) + " in a stream of " + DescribeMpegFrame(first);
        if (at + header.length > size)
            return where + " needs " + std::to_string(header.length) + " bytes, " + std::to_string(size - at) + " are left";
        // A fixed-rate frame has a positive length, so the walk always moves on. It ends without a
        // fault when the last frame stops exactly at the file's end.
        at += header.length;
    }
    return std::string();
}

// The bytes a tagged MOD needs for its patterns and samples, or 0 when the tag's layout is not
// the plain one (FLT8 stores each pattern as two).
int ModChannels(const uint8_t* head)
{
    // Any other tag counts as four channels. That includes FLT8, which ModBodyEnd turns away
    // before it asks for the channels.
    return memcmp(head + 1080, "6CHN", 4) == 0 ? 6 : memcmp(head + 1080, "8CHN", 4) == 0 ? 8 : 4;
}

// Patterns are stored up to the highest the order table names.
int ModPatternCount(const uint8_t* head)
{
    int patterns = 0;
    // All 128 entries count, even those past the song's length: a highest entry of 5 means 6
    // stored patterns.
    for (int i = 0; i < 128; i++)
        patterns = std::max(patterns, head[952 + i] + 1);
    return patterns;
}

// A pattern is 64 rows of 4-byte cells, or 1024 bytes with four channels, and sample lengths are
// big-endian counts of 2-byte words. Ten patterns and 20000 words of samples end at 1084 + 10240 +
// 40000 = 51324. A return of 0 lets any size pass the caller's test.
int64_t ModBodyEnd(const uint8_t* head)
{
    if (memcmp(head + 1080, "FLT8", 4) == 0)
        return 0;
    int64_t end = 1084 + int64_t(ModPatternCount(head)) * 64 * ModChannels(head) * 4;
    for (int sample = 0; sample < 31; sample++)
        end += 2 * int64_t((unsigned(head[20 + sample * 30 + 22]) << 8) | head[20 + sample * 30 + 23]);
    return end;
}

// What a tagged MOD's pattern cells give that no tracker writes: a period no note of the period
// table has (five octaves at finetune 0, as the trackers store them), a position jump past the
// song, or a pattern break to no row. Empty for a layout other than the plain one.
std::string ModPatternFault(ByteSource& bytes, const uint8_t* head)
{
    static const uint16_t kPeriods[] = {1712, 1616, 1525, 1440, 1357, 1281, 1209, 1141, 1077, 1017, 961, 907, 856, 808, 762,
                                        720,  678,  640,  604,  570,  538,  508,  480,  453,  428,  404, 381, 360, 339, 320,
                                        302,  285,  269,  254,  240,  226,  214,  202,  190,  180,  170, 160, 151, 143, 135,
                                        127,  120,  113,  107,  101,  95,   90,   85,   80,   76,   71,  67,  64,  60,  57};
    if (ModBodyEnd(head) == 0)
        return std::string();
    const int channels = ModChannels(head);
    std::vector<uint8_t> cells(size_t(ModPatternCount(head)) * 64 * channels * 4);
    // Cells that cannot be read give no fault here; the caller compares the file's size with
    // ModBodyEnd beforehand.
    if (!bytes.Seek(1084) || bytes.Read(cells.data(), int64_t(cells.size())) != int64_t(cells.size()))
        return std::string();
    for (size_t at = 0; at < cells.size(); at += 4)
    {
        const uint8_t* cell = &cells[at];
        const size_t index = at / 4;
        // Cells run channel by channel, then row by row. With four channels, cell 300 is pattern 1
        // (300 / 256), row 11 (75 % 64) and channel 1.
        const std::string where = "pattern " + std::to_string(index / (64 * channels)) + " row " + std::to_string(index / channels % 64) +
                                  " channel " + std::to_string(index % channels + 1);
        // The period has 12 bits, the top four in the low half of the first byte: 01 ac is 428,
        // which is in the table. The high half belongs to the sample number and is masked off.
        const unsigned period = (unsigned(cell[0] & 0x0f) << 8) | cell[1];
        const unsigned effect = cell[2] & 0x0f, parameter = cell[3];
        char command[8];
        snprintf(command, sizeof(command), "%X%02X", effect, parameter);
        // Period 0 means the cell starts no note.
        if (period != 0 && std::find(std::begin(kPeriods), std::end(kPeriods), period) == std::end(kPeriods))
            return where + " gives period " + std::to_string(period) + ", no note";
        // Positions count from 0, so a song of 20 positions accepts jumps up to 19.
        if (effect == 0xb && parameter >= head[950])
            return where + " gives position jump " + command + " past the song's " + std::to_string(head[950]) + " positions";
        // The row is written as two decimal digits, one in each half of the byte: 0x32 is row 32,
        // 0x3a is no decimal number and 0x64 is past the last row, 63.
        if (effect == 0xd && ((parameter & 0x0f) > 9 || (parameter >> 4) * 10 + (parameter & 0x0f) > 63))
            return where + " gives pattern break " + command + ", to no row";
    }
    return std::string();
}

// What a tagged MOD header gives that no tracker writes: a song of no or more than 128
// positions, an order naming a pattern past 127, a sample louder than 64 or tuned past 15, or a
// sample loop that runs past its end. The header is the first 1084 bytes.
std::string ModHeaderFault(const uint8_t* head)
{
    const unsigned songLength = head[950];
    if (songLength == 0 || songLength > 128)
        return "a song length of " + std::to_string(songLength);
    for (unsigned i = 0; i < songLength; i++)
    {
        if (head[952 + i] > 127)
            return "pattern " + std::to_string(head[952 + i]) + " at order position " + std::to_string(i);
    }
    for (int sample = 0; sample < 31; sample++)
    {
        // Sample entries of 30 bytes follow the 20-byte title. Their lengths and loop points are
        // big-endian and count 2-byte words.
        const uint8_t* entry = head + 20 + sample * 30;
        const unsigned length = (unsigned(entry[22]) << 8) | entry[23];
        const unsigned finetune = entry[24], volume = entry[25];
        const unsigned loopStart = (unsigned(entry[26]) << 8) | entry[27];
        const unsigned loopLength = (unsigned(entry[28]) << 8) | entry[29];
        const std::string which = "sample " + std::to_string(sample + 1);
        if (volume > 64)
            return which + " at volume " + std::to_string(volume);
        if (finetune > 15)
            return which + " with finetune " + std::to_string(finetune);
        // A loop length of 0 or 1 word means no loop. Start 100 and length 50 in a sample of 140
        // words reach 150 and are refused.
        if (loopLength > 1 && loopStart + loopLength > length)
            return which + " looping to word " + std::to_string(loopStart + loopLength) + " of " + std::to_string(length);
    }
    return std::string();
}
} // namespace

// Text signatures come before the MPEG sync test, which looks at just two bytes and could match
// other data by chance. A short head simply fails the tests that reach beyond it.
int SoundDecoder::DetectType(const uint8_t* head, size_t size)
{
    if (StartsWith(head, size, 0, "RIFF") && StartsWith(head, size, 8, "WAVE"))
        return kSoundTypeWAV;
    if (StartsWith(head, size, 0, "FORM") && (StartsWith(head, size, 8, "AIFF") || StartsWith(head, size, 8, "AIFC")))
        return kSoundTypeAIFF;
    if (StartsWith(head, size, 0, "OggS"))
        return kSoundTypeOggVorbis;
    if (StartsWith(head, size, 0, "IMPM"))
        return kSoundTypeIT;
    if (StartsWith(head, size, 0, "Extended Module: "))
        return kSoundTypeXM;
    if (StartsWith(head, size, 44, "SCRM"))
        return kSoundTypeS3M;
    // The tag sits after the title (20 bytes), 31 sample entries (930), song length and restart
    // byte (2) and order table (128), which makes 1080.
    static const char* const kModTags[] = { "M.K.", "M!K!", "FLT4", "FLT8", "4CHN", "6CHN", "8CHN" };
    for (const char* tag : kModTags)
    {
        if (StartsWith(head, size, 1080, tag))
            return kSoundTypeMOD;
    }
    if (StartsWith(head, size, 0, "ID3"))
        return kSoundTypeMPEG;
    // Eleven set sync bits and a layer that is not the reserved 0: ff fb passes and ff f1 does
    // not.
    if (size >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0 && (head[1] & 0x06) != 0)
        return kSoundTypeMPEG;
    return kSoundTypeUnknown;
}

// The reference leads to the calling thread's own text, which that thread's next Open clears; copy
// it to keep it.
const std::string& SoundDecoder::LastFailure()
{
    return t_LastFailure;
}

// Runs a full decode and throws the samples away, so it costs as much as loading the sound. reason
// is written only when the result is false.
bool SoundDecoder::Decodes(const uint8_t* data, size_t size, int suggestedType, std::string& reason)
{
    SoundSource source;
    source.data = data;
    source.size = size;
    SoundData decoded;
    // Caught before Open, where a null data pointer would make the source look like a path.
    if (size == 0)
    {
        reason = "no bytes";
        return false;
    }
    if (Open(source, suggestedType, false, decoded) == kOK)
        return true;
    reason = t_LastFailure;
    return false;
}

// When the result is not kOK, data may already be partly filled and should not be used.
Result SoundDecoder::Open(const SoundSource& source, int suggestedType, bool stream, SoundData& data)
{
    t_LastFailure.clear();
    if (suggestedType == kSoundTypeGCADPCM || suggestedType == kSoundTypeXMA || suggestedType == kSoundTypeAudioQueue)
        return Fail(kErrFormat, "sound type " + std::to_string(suggestedType) + " has no decoder here");
    std::unique_ptr<ByteSource> bytes;
    Result result = OpenByteSource(source, bytes);
    if (result != kOK)
        return Fail(result, "the sound's bytes cannot be opened");

    // Long enough to include the MOD tag at byte 1080, the farthest place DetectType looks.
    uint8_t head[1084];
    int64_t headSize = bytes->Read(head, sizeof(head));
    if (!bytes->Seek(0))
        return Fail(kErrFileCouldNotSeek, "the sound's start cannot be read again");
    int type = SoundDecoder::DetectType(head, size_t(std::max<int64_t>(0, headSize)));
    // The bytes decide and the suggestion only fills in when they say nothing: a RIFF WAVE head
    // suggested as MPEG is still read as WAV.
    if (type == kSoundTypeUnknown && IsModuleType(suggestedType))
        type = suggestedType;
    if (type == kSoundTypeUnknown && suggestedType == kSoundTypeMPEG)
        type = kSoundTypeMPEG;
    if (type == kSoundTypeUnknown)
        return Fail(kErrFormat, "the bytes start like no known sound format");
    // The MOD helpers index the head up to byte 1083, so a shorter one must not reach them.
    if (type == kSoundTypeMOD && headSize >= int64_t(sizeof(head)))
    {
        const std::string fault = ModHeaderFault(head);
        if (!fault.empty())
            return Fail(kErrFormat, "the MOD header gives " + fault);
        const int64_t end = ModBodyEnd(head);
        // For FLT8 the end is 0, so this test always passes.
        if (bytes->Size() < end)
            return Fail(kErrFileBad, "the MOD's patterns and samples need " + std::to_string(end) + " bytes, it has " +
                                         std::to_string(bytes->Size()));
        // Past the first bytes a caller's file system that cannot seek is read only once.
        const std::string cell = !source.open || source.seek ? ModPatternFault(*bytes, head) : std::string();
        if (!cell.empty())
            return Fail(kErrFileBad, "the MOD's " + cell);
        if (!bytes->Seek(0))
            return Fail(kErrFileCouldNotSeek, "the sound's start cannot be read again");
    }
    if (IsModuleType(type))
        return OpenModule(*bytes, stream, data);

    if (type == kSoundTypeWAV)
    {
        const std::string fault = WavHeaderFault(*bytes);
        if (!fault.empty())
            return Fail(kErrFormat, "the WAV header gives " + fault);
        if (!bytes->Seek(0))
            return Fail(kErrFileCouldNotSeek, "the sound's start cannot be read again");
    }

    // The walk reads every frame header first: not for a sound played as it streams in, nor from a
    // caller's file system that cannot seek.
    if (type == kSoundTypeMPEG && !stream && (!source.open || source.seek))
    {
        const std::string fault = MpegStreamFault(*bytes);
        if (!fault.empty())
            return Fail(kErrFileBad, "the MPEG stream " + fault);
        if (!bytes->Seek(0))
            return Fail(kErrFileCouldNotSeek, "the sound's start cannot be read again");
    }

    SF_INFO info;
    // libsndfile also reads from this struct when opening, so it must not hold leftover values.
    memset(&info, 0, sizeof(info));
    if (type == kSoundTypeMPEG)
        info.format = SF_FORMAT_MPEG;
    // libsndfile keeps the plain pointer to the source, so bytes must outlive file. Below, either
    // the stream takes both or file is closed before bytes goes out of scope.
    SNDFILE* file = sf_open_virtual(&s_VirtualIO, SFM_READ, &info, bytes.get());
    if (!file)
        return Fail(kErrFormat, sf_strerror(nullptr));
    // Checked before DecodeAll sizes its buffers by the channel count.
    if (info.channels <= 0 || info.channels > 8 || info.samplerate <= 0 || info.samplerate > 384000)
    {
        sf_close(file);
        return Fail(kErrFormat, std::to_string(info.channels) + " channels at " + std::to_string(info.samplerate) + " Hz");
    }
    bool compressed = false;
    data.format = FormatOfSubtype(info.format & SF_FORMAT_SUBMASK, compressed);
    data.type = TypeOfMajor(info.format & SF_FORMAT_TYPEMASK);
    if (data.type == kSoundTypeUnknown)
        data.type = type;
    data.bits = BytesPerSample(data.format) * 8;
    data.channels = info.channels;
    data.frequency = float(info.samplerate);
    // A count that is missing or too large for 32 bits becomes 0. A full decode replaces it with
    // the frames it really got; a stream keeps it.
    data.frames = info.frames > 0 && info.frames < sf_count_t(0xffffffffu) ? uint32_t(info.frames) : 0;
    data.encodedSize = size_t(bytes->Size());
    // Integer reads of float data stay within the integer range.
    sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    if (stream)
    {
        data.isStream = true;
        // Moving the unique_ptr does not move the ByteSource, so libsndfile's pointer stays good.
        // The size had to be read before, as bytes is empty afterwards.
        data.stream.reset(new SndfileStream(std::move(bytes), file));
        return kOK;
    }
    result = DecodeAll(file, info, compressed, data);
    sf_close(file);
    return result;
}
} // namespace AudioKit
