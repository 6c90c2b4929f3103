/*
 * Swaps the glCompressedTexImage2D entry behind a GLCallRecorder for one that copies the bytes GL
 * is told to read and then forwards the call. The static check uploads ETC mip chains through a
 * device and compares those copies with the source bytes padded by zeros. The hook finds its
 * object through file-level pointers, so one CompressedUploadReads can be active at a time.
 */
#include "Tests/Runtime/GfxDevice/CompressedUploadReads.h"

#include <utility>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"

namespace
{
// The replacement has to be a plain function pointer, so the lambda cannot capture this and goes
// through here instead.
CompressedUploadReads* s_Reads = nullptr;
decltype(GLFunctions::glCompressedTexImage2D) s_Forward = nullptr;

// The bytes from offset on, then zeros up to size.
std::vector<uint8_t> Padded(const std::vector<uint8_t>& source, size_t offset, size_t given, size_t size)
{
    // offset + given must stay within source, or the iterators run past its end.
    std::vector<uint8_t> bytes(source.begin() + long(offset), source.begin() + long(offset + given));
    bytes.resize(size, 0);
    return bytes;
}
}

CompressedUploadReads::CompressedUploadReads(GLCallRecorder& recorder, const std::vector<uint8_t>& source)
    : m_Source(source), m_Recorder(recorder)
{
    s_Reads = this;
    s_Forward = recorder.Next().glCompressedTexImage2D;
    recorder.Next().glCompressedTexImage2D = [](GLenum target, GLint level, GLenum internalFormat, GLsizei width, GLsizei height,
                                                GLint border, GLsizei imageSize, const void* data) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        const std::vector<uint8_t>& source = s_Reads->m_Source;
        const uint8_t* begin = source.data();
        const uint8_t* end = begin + source.size();
        // Applies to pointers into the source buffer; a pointer elsewhere, such as a padded copy,
        // is read for the full imageSize. For the lone 6x6 level, 18 bytes remain but 32 are asked
        // for, so a direct upload is kept as empty and fails the comparison.
        const bool runsPastEnd = bytes >= begin && bytes < end && size_t(end - bytes) < size_t(imageSize);
        s_Reads->m_Reads.push_back(runsPastEnd ? std::vector<uint8_t>() : std::vector<uint8_t>(bytes, bytes + imageSize));
        if (s_Forward != nullptr)
            s_Forward(target, level, internalFormat, width, height, border, imageSize, data);
    };
}

CompressedUploadReads::~CompressedUploadReads()
{
    // The recorder must still be alive here, so it has to be declared before this object.
    m_Recorder.Next().glCompressedTexImage2D = s_Forward;
    s_Reads = nullptr;
}

void CompressedUploadReads::ExpectPartBlockETCLevelsPadded(GfxDevice& device)
{
    struct Case
    {
        int size;
        int mipCount;
        // Each level's source bytes and GL's whole-block bytes.
        std::vector<std::pair<size_t, size_t>> levels;
    };
    // ETC stores 8 bytes per 4x4 block. A 6x6 level has 36 * 4 / 8 = 18 source bytes but covers
    // 2x2 blocks, 32 bytes, leaving 14 zeros.
    const Case cases[] = {
        {12, 4, {{72, 72}, {18, 32}, {8, 8}, {8, 8}}},
        {6, 1, {{18, 32}}},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> source(size_t(ComputeMipChainSize(c.size, c.size, kTexFormatETC_RGB4, c.mipCount)));
        // Values run from 1 to at most 106, so no source byte can be mistaken for zero padding.
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = uint8_t(i + 1);
        std::vector<std::vector<uint8_t>> expected;
        size_t offset = 0;
        for (const std::pair<size_t, size_t>& level : c.levels)
        {
            expected.push_back(Padded(source, offset, level.first, level.second));
            // Advances by the source size, not the padded one: 72, 90, 98, 106.
            offset += level.first;
        }
        ASSERT_EQ(offset, source.size()) << c.size;

        const TextureID texture = device.CreateTextureID();
        GLCallRecorder recorder;
        {
            CompressedUploadReads reads(recorder, source);
            device.UploadTexture2D(texture, kTexDim2D, source.data(), int(source.size()), c.size, c.size, kTexFormatETC_RGB4,
                                   c.mipCount, 0, 0);
            EXPECT_EQ(expected, reads.Reads()) << c.size;
        }
        device.DeleteTexture(texture);
    }
}
