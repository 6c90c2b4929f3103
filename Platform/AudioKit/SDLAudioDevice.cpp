/*
 * Connects SDL2 audio to the kit in both directions: an output device pulls 16-bit stereo blocks
 * from the mixer on SDL's callback thread, and a capture device pushes mono samples into
 * WriteRecordInput from its own. The SDL audio subsystem starts with the first function that needs
 * it. Callbacks hold plain pointers to the SystemState, so the system must outlive its open
 * devices.
 */
#include "Platform/AudioKit/SDLAudioDevice.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include <SDL.h>

#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/Mixer.h"
#include "Platform/System/BlockingWait.h"

namespace AudioKit
{
namespace
{
// The static runs SDL_InitSubSystem once, on the first call. A failure is remembered too, so later
// calls return false without another try.
bool InitSDLAudio()
{
    static bool s_Ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return s_Ready;
}

void SDLCALL MixIntoDevice(void* user, Uint8* stream, int length)
{
    // A stereo frame of 16-bit samples takes 4 bytes: a 4096-byte buffer asks for 1024 frames.
    Mixer::MixPCM16(*static_cast<SystemState*>(user), reinterpret_cast<int16_t*>(stream), unsigned(length / 4));
}
} // namespace

SDLAudioDevice::~SDLAudioDevice()
{
    Stop();
}

Result SDLAudioDevice::Start(SystemState& system)
{
    if (!InitSDLAudio())
        return kErrOutputInit;
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = system.rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = Uint16(system.dspLength);
    want.callback = MixIntoDevice;
    want.userdata = &system;
    SDL_AudioSpec have;
    std::string name = DeviceName(system.driver, false);
    // SDL takes a null name as the default device. The final 0 allows no change to the wanted
    // format, so SDL converts where the hardware differs and the callback can count on 16-bit
    // stereo.
    m_Device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 0, &want, &have, 0);
    if (m_Device == 0)
        return kErrOutputInit;
    // SDL opens a device paused; the callback starts running from here.
    SDL_PauseAudioDevice(m_Device, 0);
    return kOK;
}

void SDLAudioDevice::Stop()
{
    if (m_Device != 0)
    {
        // Closing waits for the device's thread, which may be inside a script filter that a
        // collection stopped.
        BlockingWait wait;
        SDL_CloseAudioDevice(m_Device);
    }
    m_Device = 0;
}

int SDLAudioDevice::CountDevices(bool capture)
{
    if (!InitSDLAudio())
        return 0;
    // SDL returns -1 when it cannot list the devices, which counts as none.
    return std::max(0, SDL_GetNumAudioDevices(capture ? 1 : 0));
}

std::string SDLAudioDevice::DeviceName(int index, bool capture)
{
    if (!InitSDLAudio())
        return std::string();
    const char* name = SDL_GetAudioDeviceName(index, capture ? 1 : 0);
    return name ? name : "";
}

int SDLAudioDevice::DeviceChannels(int index)
{
#if SDL_VERSION_ATLEAST(2, 0, 16)
    SDL_AudioSpec deviceFormat;
    if (InitSDLAudio() && SDL_GetAudioDeviceSpec(index, 0, &deviceFormat) == 0 && deviceFormat.channels > 0)
        return deviceFormat.channels;
#endif
    // Stereo is the answer when SDL is too old to ask or the device does not tell.
    return 2;
}
} // namespace AudioKit

namespace AudioKit
{
namespace
{
// What the capture callback needs to know, passed to SDL as its user pointer.
struct CaptureTarget
{
    SystemState* system;
    int driver;
};

// The device gives 16-bit samples, as a microphone does; -32768 is taken as -32767.
void SDLCALL CaptureIntoSound(void* user, Uint8* stream, int length)
{
    CaptureTarget* target = static_cast<CaptureTarget*>(user);
    float samples[1024];
    const unsigned int count = unsigned(length) / 2;
    for (unsigned int done = 0; done < count;)
    {
        // Long buffers go out in pieces of at most 1024 samples: 1500 arrive as 1024 and then 476.
        const unsigned int block = std::min(count - done, unsigned(sizeof(samples) / sizeof(samples[0])));
        for (unsigned int i = 0; i < block; i++)
        {
            int16_t sample;
            // Copied bytewise because the stream is a byte pointer with no promised int16_t
            // alignment.
            memcpy(&sample, stream + size_t(done + i) * 2, 2);
            samples[i] = std::max(float(sample) / 32767.0f, -1.0f);
        }
        WriteRecordInput(*target->system, target->driver, samples, block);
        done += block;
    }
}

// Owns the callback data of the open capture devices, keyed by SDL device id, from OpenSDLCapture
// until CloseSDLCapture.
std::map<unsigned int, std::unique_ptr<CaptureTarget> >& CaptureTargets()
{
    static std::map<unsigned int, std::unique_ptr<CaptureTarget> > s_Targets;
    return s_Targets;
}
} // namespace

unsigned int OpenSDLCapture(SystemState& system, int driver, int frequency)
{
    if (!InitSDLAudio())
        return 0;
    std::unique_ptr<CaptureTarget> target(new CaptureTarget { &system, driver });
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = frequency;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = CaptureIntoSound;
    want.userdata = target.get();
    SDL_AudioSpec have;
    std::string name = SDLAudioDevice::DeviceName(driver, true);
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), 1, &want, &have, 0);
    if (device == 0)
        return 0;
    // Moving the unique_ptr leaves the CaptureTarget at its address, so the pointer SDL already
    // holds stays good. If the open fails, the target is freed on return instead.
    CaptureTargets()[device] = std::move(target);
    SDL_PauseAudioDevice(device, 0);
    return device;
}

void CloseSDLCapture(unsigned int device)
{
    if (device == 0)
        return;
    // Closing comes first: SDL waits for a running callback, which still reads the target that the
    // erase frees.
    SDL_CloseAudioDevice(device);
    CaptureTargets().erase(device);
}
} // namespace AudioKit
