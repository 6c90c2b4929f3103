/*
 * Turns output time into mixed blocks and appends them to a WAV file. Start opens the file and
 * writes a header for zero frames, which reserves its 44 bytes; Update adds whole blocks and
 * rewrites the header with the new size; Stop does so a last time and closes the file. m_File is
 * null when no file is open, which makes Update and Stop do nothing.
 */
#include "Platform/AudioKit/WavFileOutput.h"

#include <string.h>

#include <vector>

#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/Mixer.h"

namespace AudioKit
{
namespace
{
void PutLE32(uint8_t* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
    at[2] = uint8_t(value >> 16);
    at[3] = uint8_t(value >> 24);
}

void PutLE16(uint8_t* at, uint16_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}
} // namespace

WavFileOutput::~WavFileOutput()
{
    Stop();
}

Result WavFileOutput::Start(SystemState& system)
{
    m_File = fopen(m_Path.c_str(), "wb");
    if (!m_File)
        return kErrOutputInit;
    m_Rate = system.rate;
    m_Frames = 0;
    m_Carry = 0.0;
    // The result is dropped, so time given before the start adds no samples.
    KitOutput::TakeOutputTime();
    WriteHeader();
    return kOK;
}

void WavFileOutput::WriteHeader()
{
    uint8_t header[44];
    // Four bytes per frame: two channels of 16 bits.
    uint64_t dataBytes = m_Frames * 4;
    // The size fields have 32 bits. The cap leaves room for the 36 added below: 0xffffffd0 + 36 is
    // 0xfffffff4, which still fits.
    uint32_t dataSize = dataBytes > 0xffffffd0u ? 0xffffffd0u : uint32_t(dataBytes);
    memcpy(header, "RIFF", 4);
    PutLE32(header + 4, 36 + dataSize);
    memcpy(header + 8, "WAVEfmt ", 8);
    PutLE32(header + 16, 16);
    PutLE16(header + 20, 1);
    PutLE16(header + 22, 2);
    PutLE32(header + 24, uint32_t(m_Rate));
    PutLE32(header + 28, uint32_t(m_Rate) * 4);
    PutLE16(header + 32, 4);
    PutLE16(header + 34, 16);
    memcpy(header + 36, "data", 4);
    PutLE32(header + 40, dataSize);
    fseek(m_File, 0, SEEK_SET);
    fwrite(header, 1, sizeof(header), m_File);
    // Back to the end, or the next block would overwrite the samples after the header.
    fseek(m_File, 0, SEEK_END);
}

void WavFileOutput::Update(SystemState& system)
{
    if (!m_File)
        return;
    // The carry holds the frames owed but not yet mixed. At 48000 Hz with 1024-frame blocks, an
    // update of 1/60 s adds 800: the first writes nothing, the second reaches 1600, writes one
    // block and keeps 576.
    m_Carry += KitOutput::TakeOutputTime() * double(m_Rate);
    const unsigned int block = system.dspLength;
    std::vector<int16_t> samples(size_t(block) * 2);
    while (m_Carry >= double(block))
    {
        Mixer::MixPCM16(system, samples.data(), block);
        fwrite(samples.data(), sizeof(int16_t), samples.size(), m_File);
        m_Frames += block;
        m_Carry -= double(block);
    }
    // Rewritten and flushed on every update, so the file on disk matches its header even if Stop
    // never runs.
    WriteHeader();
    fflush(m_File);
}

void WavFileOutput::Stop()
{
    if (!m_File)
        return;
    WriteHeader();
    fclose(m_File);
    m_File = nullptr;
}
} // namespace AudioKit
