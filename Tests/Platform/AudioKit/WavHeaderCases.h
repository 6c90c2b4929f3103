#pragma once

// A canonical 16-bit mono WAV at 8000 Hz and the header fields a damaged one gets wrong: each
// case patches one field, and the decoder names it in its reason.
#include <stddef.h>
#include <stdint.h>

#include <vector>

namespace wavcases
{
inline void Put(std::vector<uint8_t>& bytes, size_t at, size_t width, uint32_t value)
{
    for (size_t i = 0; i < width; i++)
        bytes[at + i] = uint8_t(value >> (8 * i));
}

// RIFF, a 16-byte "fmt " chunk and a data chunk of frames samples of a slow ramp.
inline std::vector<uint8_t> Wav(uint32_t frames = 400)
{
    std::vector<uint8_t> bytes(44 + frames * 2);
    const char* tags[] = {"RIFF", "WAVE", "fmt ", "data"};
    const size_t places[] = {0, 8, 12, 36};
    for (int i = 0; i < 4; i++)
        for (int c = 0; c < 4; c++)
            bytes[places[i] + c] = uint8_t(tags[i][c]);
    Put(bytes, 4, 4, uint32_t(bytes.size() - 8));
    Put(bytes, 16, 4, 16);
    Put(bytes, 20, 2, 1);
    Put(bytes, 22, 2, 1);
    Put(bytes, 24, 4, 8000);
    Put(bytes, 28, 4, 16000);
    Put(bytes, 32, 2, 2);
    Put(bytes, 34, 2, 16);
    Put(bytes, 40, 4, frames * 2);
    for (uint32_t i = 0; i < frames; i++)
        Put(bytes, 44 + i * 2, 2, uint32_t(int16_t(i * 64)) & 0xffff);
    return bytes;
}

struct Case
{
    const char* field;
    size_t at, width;
    uint32_t value;
    const char* reason;
};

const Case kCases[] = {
    {"block align 0", 32, 2, 0, "a block align of 0 where 1 channels of 16 bits take 2"},
    {"block align 0xffff", 32, 2, 0xffff, "a block align of 65535 where 1 channels of 16 bits take 2"},
    {"1 bit per sample", 34, 2, 1, "1 bits per sample"},
    {"7 bits per sample", 34, 2, 7, "7 bits per sample"},
    {"byte rate 0", 28, 4, 0, "a byte rate of 0 where 8000 frames a second of 2 bytes take 16000"},
    {"byte rate 0xffffffff", 28, 4, 0xffffffffu, "a byte rate of 4294967295 where 8000 frames a second of 2 bytes take 16000"},
    {"data size 0", 40, 4, 0, "a data chunk of 0 bytes, less than one frame of 2"},
    {"data size 1", 40, 4, 1, "a data chunk of 1 bytes, less than one frame of 2"},
    {"sample rate 1", 24, 4, 1, "a sample rate of 1 Hz, below 1000"},
};

inline std::vector<uint8_t> Patched(const Case& c)
{
    std::vector<uint8_t> bytes = Wav();
    Put(bytes, c.at, c.width, c.value);
    return bytes;
}
} // namespace wavcases
