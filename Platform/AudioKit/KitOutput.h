#pragma once

#include <memory>
#include <string>

#include "Platform/AudioKit/AudioKit.h"

namespace AudioKit
{
struct SystemState;

// Where mixed blocks go: a device, a real-time discarding thread, a file, or the tests.
class KitOutput
{
public:
    virtual ~KitOutput() {}
    virtual Result Start(SystemState& system) = 0;
    virtual void Stop() = 0;
    // On the main thread, in the system's update.
    virtual void Update(SystemState& system) {}

    static std::unique_ptr<KitOutput> Create(int outputType, const std::string& wavPath);
    // Drivers of an output type (the device list for autodetection).
    static int CountDrivers(int outputType);
    static std::string DriverName(int outputType, int driver);
    static int DriverSpeakerMode(int outputType, int driver);
    // The type a new system starts with and the WAV writer's file.
    static int DefaultOutputType();
    static std::string DefaultWavPath();
    // Seconds given by AdvanceOutputTime since the last call.
    static double TakeOutputTime();
};
} // namespace AudioKit
