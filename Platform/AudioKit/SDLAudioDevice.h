#pragma once

#include <string>

#include "Platform/AudioKit/KitOutput.h"

namespace AudioKit
{
// Output through SDL2 audio: its callback thread mixes. Also lists capture devices.
class SDLAudioDevice : public KitOutput
{
public:
    ~SDLAudioDevice() override;
    Result Start(SystemState& system) override;
    void Stop() override;

    static int CountDevices(bool capture);
    static std::string DeviceName(int index, bool capture);
    static int DeviceChannels(int index);

private:
    unsigned int m_Device = 0;
};
} // namespace AudioKit

namespace AudioKit
{
// A 16-bit capture device handing its mono samples to WriteRecordInput; 0 when it cannot open.
unsigned int OpenSDLCapture(SystemState& system, int driver, int frequency);
void CloseSDLCapture(unsigned int device);
} // namespace AudioKit
