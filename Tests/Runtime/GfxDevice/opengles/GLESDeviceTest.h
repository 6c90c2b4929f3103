#pragma once

#include <stdint.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

// A fresh Mesa ES 1.1 context of the given size and an ES 1.1 device on it, made the global
// device; a test failure when Mesa gives no context. Stop undoes it all.
void StartGLESTestDevice(int width, int height, bool rgb565, std::unique_ptr<GLESTestContext>& context,
                         std::unique_ptr<GfxDeviceGLES>& device);
void StopGLESTestDevice(std::unique_ptr<GLESTestContext>& context, std::unique_ptr<GfxDeviceGLES>& device);
// Collects the engine log's messages while it lives.
class ScopedLogCapture
{
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    const std::vector<std::string>& Messages() const;
    bool Contains(const std::string& message) const;
};

// An ES 1.1 device on a fresh Mesa context of the given size, made the global device.
class GLESDeviceTest : public testing::Test
{
protected:
    explicit GLESDeviceTest(int width = 64, int height = 64, bool rgb565 = false)
        : m_Width(width), m_Height(height), m_RGB565(rgb565) {}
    void SetUp() override;
    void TearDown() override;

    GfxDeviceGLES& Device() { return *m_Device; }
    // Runs the call with standard output captured and returns what it printed.
    template<class F>
    std::string Printed(F call)
    {
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }
    // A full-viewport quad of the given positions' depth, drawn through the device's immediate mode.
    void DrawImmediateQuad(float z = 0.0f);
    // Identity matrices and a viewport over the whole pbuffer.
    void ResetView();

    int m_Width;
    int m_Height;
    bool m_RGB565;
    std::unique_ptr<GLESTestContext> m_Context;
    std::unique_ptr<GfxDeviceGLES> m_Device;
};
