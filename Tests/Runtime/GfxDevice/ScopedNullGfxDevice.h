#pragma once

#include "Runtime/GfxDevice/NullGfxDevice.h"

// A null device that is the global device for the object's lifetime.
class ScopedNullGfxDevice
{
public:
    explicit ScopedNullGfxDevice(GfxDeviceRenderer renderer = kGfxRendererNull) : device(renderer) { SetGfxDevice(&device); }
    ~ScopedNullGfxDevice() { SetGfxDevice(nullptr); }
    ScopedNullGfxDevice(const ScopedNullGfxDevice&) = delete;
    ScopedNullGfxDevice& operator=(const ScopedNullGfxDevice&) = delete;
    NullGfxDevice device;
};
