#pragma once

#include <memory>

#include "Runtime/Shaders/ShaderSystem.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"

// Cameras on the ES 1.1 device of a 128 x 128 Mesa pbuffer with 8-bit alpha. One device serves
// every test of a binary, as the default shaders live as long as the process.
class CameraGLESTest : public CameraTest
{
protected:
    static void TearDownTestSuite()
    {
        SetGfxDevice(s_GLDevice.get());
        StopGLESTestDevice(s_Context, s_GLDevice);
    }
    void SetUp() override
    {
        CameraTest::SetUp();
        if (!s_GLDevice)
            StartGLESTestDevice(128, 128, false, s_Context, s_GLDevice);
        ASSERT_TRUE(s_GLDevice != nullptr);
        SetGfxDevice(s_GLDevice.get());
        InitShaderSystem();
        SetWindow(128, 128);
    }

    inline static std::unique_ptr<GLESTestContext> s_Context;
    inline static std::unique_ptr<GfxDeviceGLES> s_GLDevice;
};
