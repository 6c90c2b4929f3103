/*
 * Brings up and tears down the ES 1.1 context and device that the tests run on, and collects log
 * messages. Start creates the context, loads the GL functions, then creates the device and makes
 * it global; Stop undoes this in reverse and resets the global capabilities. The fixture's SetUp
 * and TearDown forward to this pair.
 */
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"

#include <algorithm>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/Private/RenderTextureGLES.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
std::vector<std::string>& CapturedMessages()
{
    // Shared by all captures, because the log hook is a plain function with no object to write to.
    // Captures must therefore not overlap: a new one empties the list, and the end of either
    // removes the hook.
    static std::vector<std::string> messages;
    return messages;
}

void CaptureMessage(const std::string& message, std::string&, std::string&, int, std::string&, int&, int, int)
{
    CapturedMessages().push_back(message);
}
}

ScopedLogCapture::ScopedLogCapture()
{
    CapturedMessages().clear();
    SetLogMessageHook(&CaptureMessage);
}

ScopedLogCapture::~ScopedLogCapture()
{
    SetLogMessageHook(nullptr);
}

const std::vector<std::string>& ScopedLogCapture::Messages() const
{
    return CapturedMessages();
}

bool ScopedLogCapture::Contains(const std::string& message) const
{
    const std::vector<std::string>& m = CapturedMessages();
    return std::find(m.begin(), m.end(), message) != m.end();
}

void StartGLESTestDevice(int width, int height, bool rgb565, std::unique_ptr<GLESTestContext>& context,
                         std::unique_ptr<GfxDeviceGLES>& device)
{
    context.reset(new GLESTestContext(1, width, height, rgb565));
    // A failed assertion returns from this function with the device still null, a case the stop
    // function allows for.
    ASSERT_TRUE(context->IsOk()) << "no EGL/GL ES 1.1 context (Mesa's llvmpipe is needed)";
    ASSERT_TRUE(LoadGLFunctions(kGLApiES1, GLESTestContext::GetProcAddress));
    ResetGLExtensionCache();
    ForgetRenderSurfaceBindingGLES();
    // Keeps the text printed while the device is created out of the test output.
    testing::internal::CaptureStdout();
    device.reset(static_cast<GfxDeviceGLES*>(CreateGfxDeviceGLES()));
    testing::internal::GetCapturedStdout();
    SetGfxDevice(device.get());
}

void StopGLESTestDevice(std::unique_ptr<GLESTestContext>& context, std::unique_ptr<GfxDeviceGLES>& device)
{
    if (device)
    {
        // The render target is released while device and context still exist, and the device goes
        // before the context.
        SetRenderTargetGLES(RenderSurfaceHandle(), RenderSurfaceHandle(), -1);
        ForgetRenderSurfaceBindingGLES();
        SetGfxDevice(nullptr);
        device.reset();
    }
    // Outside the check, since a failed start can leave a context without a device.
    context.reset();
    // Tests overwrite single capabilities, so they are put back to defaults here and do not leak
    // into the next test.
    gGraphicsCaps = GraphicsCapabilities();
    ResetGLExtensionCache();
}

void GLESDeviceTest::SetUp()
{
    StartGLESTestDevice(m_Width, m_Height, m_RGB565, m_Context, m_Device);
}

void GLESDeviceTest::TearDown()
{
    StopGLESTestDevice(m_Context, m_Device);
}

void GLESDeviceTest::ResetView()
{
    Device().SetViewMatrix(Matrix4x4f::identity);
    Device().SetProjectionMatrix(Matrix4x4f::identity);
    Device().SetViewport(0, 0, m_Width, m_Height);
}

void GLESDeviceTest::DrawImmediateQuad(float z)
{
    GfxDeviceGLES& device = Device();
    device.ImmediateBegin(kPrimitiveQuads);
    const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const float uv[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i)
    {
        // Comes before the vertex, which takes up the current texture coordinates.
        device.ImmediateTexCoordAll(uv[i][0], uv[i][1], 0.0f);
        device.ImmediateVertex(corners[i][0], corners[i][1], z);
    }
    device.ImmediateEnd();
}
