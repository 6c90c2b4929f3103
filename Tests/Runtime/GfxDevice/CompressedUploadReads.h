#pragma once

#include <stdint.h>

#include <vector>

class GfxDevice;
class GLCallRecorder;

// While it lives, the bytes each glCompressedTexImage2D through the recorder is told to read are
// kept before the call goes on to GL; a read that starts inside the source buffer but runs past its
// end is kept as empty (nothing beyond the buffer is touched).
class CompressedUploadReads
{
public:
    CompressedUploadReads(GLCallRecorder& recorder, const std::vector<uint8_t>& source);
    ~CompressedUploadReads();
    CompressedUploadReads(const CompressedUploadReads&) = delete;
    CompressedUploadReads& operator=(const CompressedUploadReads&) = delete;

    const std::vector<std::vector<uint8_t>>& Reads() const { return m_Reads; }

    // Uploads ETC mip chains whose levels are not whole blocks (12x12 with 6x6 and 3x3 below it; a
    // lone 6x6) through the device and expects GL to read each level's own bytes, zero-padded to
    // whole blocks, and nothing past them.
    static void ExpectPartBlockETCLevelsPadded(GfxDevice& device);

private:
    const std::vector<uint8_t>& m_Source;
    std::vector<std::vector<uint8_t>> m_Reads;
    GLCallRecorder& m_Recorder;
};
