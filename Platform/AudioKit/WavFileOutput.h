#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string>

#include "Platform/AudioKit/KitOutput.h"

namespace AudioKit
{
// Writes the mix as a 16-bit stereo WAV file: each update mixes the whole blocks that fit in the
// output time given since the last one, so a run at a fixed frame time writes the same file.
class WavFileOutput : public KitOutput
{
public:
    explicit WavFileOutput(const std::string& path) : m_Path(path) {}
    ~WavFileOutput() override;
    Result Start(SystemState& system) override;
    void Stop() override;
    void Update(SystemState& system) override;

private:
    void WriteHeader();

    std::string m_Path;
    FILE* m_File = nullptr;
    int m_Rate = 48000;
    uint64_t m_Frames = 0;
    double m_Carry = 0.0;
};
} // namespace AudioKit
