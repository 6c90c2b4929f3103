#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

// A depth state with its GL function, the value the device's cache compares and whether the test is off.
struct GLESDepthState : DeviceDepthState
{
    GLESDepthState(const DepthStateDesc& d, unsigned func, int cacheKey, bool testOff)
        : DeviceDepthState(d), glFunc(func), key(cacheKey), off(testOff)
    {
    }
    int CacheKey() const { return key; }
    bool TestOff() const { return off; }

    unsigned glFunc;
    int key;
    bool off;
};
