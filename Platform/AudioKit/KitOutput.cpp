/*
 * Creates the output that fits a requested type and answers questions about its drivers. Injected
 * drivers, when present, take the place of the SDL devices throughout, so no real device is opened
 * or listed. The default type, the WAV path and the pending output time are file-level state
 * behind one lock. AdvanceOutputTime adds to that time and TakeOutputTime empties it.
 */
#include "Platform/AudioKit/KitOutput.h"

#include <mutex>

#include "Platform/AudioKit/KitCore.h"
#include "Platform/AudioKit/NoSoundOutput.h"
#include "Platform/AudioKit/SDLAudioDevice.h"
#include "Platform/AudioKit/System.h"
#include "Platform/AudioKit/WavFileOutput.h"

namespace AudioKit
{
namespace
{
// The tests call the mixer themselves.
class ManualOutput : public KitOutput
{
public:
    // Starts no thread and opens no device, so this output asks for no blocks by itself.
    Result Start(SystemState&) override { return kOK; }
    void Stop() override {}
};

// Guards the three settings below; the getters return copies made while it is held.
std::mutex s_OutputSettingsLock;
int s_DefaultOutputType = kOutputAutodetect;
std::string s_DefaultWavPath;
double s_PendingOutputTime = 0.0;
} // namespace

void SetDefaultOutput(int outputType, const char* wavPath)
{
    std::lock_guard<std::mutex> lock(s_OutputSettingsLock);
    s_DefaultOutputType = outputType;
    // A std::string cannot be assigned from a null pointer, so null becomes the empty path.
    s_DefaultWavPath = wavPath ? wavPath : "";
}

void AdvanceOutputTime(double seconds)
{
    std::lock_guard<std::mutex> lock(s_OutputSettingsLock);
    // Zero, negative and NaN values are ignored, so the pending time cannot shrink here.
    if (seconds > 0.0)
        s_PendingOutputTime += seconds;
}

int KitOutput::DefaultOutputType()
{
    std::lock_guard<std::mutex> lock(s_OutputSettingsLock);
    return s_DefaultOutputType;
}

std::string KitOutput::DefaultWavPath()
{
    std::lock_guard<std::mutex> lock(s_OutputSettingsLock);
    return s_DefaultWavPath;
}

double KitOutput::TakeOutputTime()
{
    std::lock_guard<std::mutex> lock(s_OutputSettingsLock);
    // Read and reset under one lock, so time added by another thread is not lost in between. After
    // 0.5 and 0.25 were added, this returns 0.75 and the next call 0.
    double seconds = s_PendingOutputTime;
    s_PendingOutputTime = 0.0;
    return seconds;
}

std::unique_ptr<KitOutput> KitOutput::Create(int outputType, const std::string& wavPath)
{
    switch (outputType)
    {
        case kOutputNoSound:
            return std::unique_ptr<KitOutput>(new NoSoundOutput());
        case kOutputManual:
            return std::unique_ptr<KitOutput>(new ManualOutput());
        case kOutputWavWriter:
            return std::unique_ptr<KitOutput>(new WavFileOutput(wavPath));
        // Takes autodetection and also every type not listed above.
        default:
            if (InjectedOutputDrivers())
                return std::unique_ptr<KitOutput>(new ManualOutput());
            return std::unique_ptr<KitOutput>(new SDLAudioDevice());
    }
}

int KitOutput::CountDrivers(int outputType)
{
    // An explicitly chosen type counts as a single driver; autodetection is what has a list.
    if (outputType != kOutputAutodetect)
        return 1;
    if (const std::vector<InjectedDriver>* drivers = InjectedOutputDrivers())
        return int(drivers->size());
    return SDLAudioDevice::CountDevices(false);
}

std::string KitOutput::DriverName(int outputType, int driver)
{
    switch (outputType)
    {
        case kOutputNoSound:
            return "No sound";
        case kOutputManual:
            return "Manual";
        case kOutputWavWriter:
            return "WAV file";
        default:
            // An index outside the injected list gives an empty name instead of reading past the
            // vector.
            if (const std::vector<InjectedDriver>* drivers = InjectedOutputDrivers())
                return driver >= 0 && driver < int(drivers->size()) ? (*drivers)[size_t(driver)].name : "";
            return SDLAudioDevice::DeviceName(driver, false);
    }
}

int KitOutput::DriverSpeakerMode(int outputType, int driver)
{
    if (outputType != kOutputAutodetect)
        return kSpeakerModeStereo;
    if (const std::vector<InjectedDriver>* drivers = InjectedOutputDrivers())
        return driver >= 0 && driver < int(drivers->size()) ? (*drivers)[size_t(driver)].speakerMode : kSpeakerModeStereo;
    // Two channels and counts without a case, such as 3, end up as stereo.
    switch (SDLAudioDevice::DeviceChannels(driver))
    {
        case 1:
            return kSpeakerModeMono;
        case 4:
            return kSpeakerModeQuad;
        case 5:
            return kSpeakerModeSurround;
        case 6:
            return kSpeakerMode5Point1;
        case 8:
            return kSpeakerMode7Point1;
        default:
            return kSpeakerModeStereo;
    }
}
} // namespace AudioKit
