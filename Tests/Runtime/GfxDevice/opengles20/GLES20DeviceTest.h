#pragma once

#include <stdint.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

// A fresh Mesa context of the given size and an ES 2.0 device on it, made the global device; a
// test failure when Mesa gives no context. Stop undoes it all.
void StartGLES20TestDevice(int width, int height, std::unique_ptr<GLESTestContext>& context,
                           std::unique_ptr<GfxDeviceGLES20>& device);
void StopGLES20TestDevice(std::unique_ptr<GLESTestContext>& context, std::unique_ptr<GfxDeviceGLES20>& device);
// A full-screen quad with positions only, drawn through the device's current state.
void DrawPositionsOnlyQuad(GfxDeviceGLES20& device);

// A pixel as ReadPixel gives it: red in the low byte.
inline uint32_t PackedRGBA(int r, int g, int b, int a)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

// An ES 2.0 device on a fresh Mesa context of the given size, made the global device.
class GLES20DeviceTest : public testing::Test
{
protected:
    explicit GLES20DeviceTest(int width = 64, int height = 64) : m_Width(width), m_Height(height) {}
    void SetUp() override;
    void TearDown() override;

    GfxDeviceGLES20& Device() { return *m_Device; }
    uint32_t ReadPixel(int x, int y) { return ReadPixelRGBA(x, y); }
    // The texel at (x, y) of a 2D texture's level, read through a framebuffer it is attached to;
    // the framebuffer bound before is bound again.
    uint32_t TexturePixel(TextureID texture, int level, int x, int y);
    uint32_t TexturePixel(TextureID texture, int x, int y) { return TexturePixel(texture, 0, x, y); }
    // Runs the call with standard output captured and returns what it printed.
    template<class F>
    std::string Printed(F call)
    {
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }

    int m_Width;
    int m_Height;
    std::unique_ptr<GLESTestContext> m_Context;
    std::unique_ptr<GfxDeviceGLES20> m_Device;
};
