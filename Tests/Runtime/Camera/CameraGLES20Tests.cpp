#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/GfxDevice/opengles/GLFunctions.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
// Cameras rendered by the render manager on the ES 2.0 device of a 128 x 128 Mesa pbuffer with
// 8-bit alpha. One device serves every test, as the default shaders live as long as the process.
class CameraGLES20Test : public CameraTest
{
protected:
    static void TearDownTestSuite()
    {
        SetGfxDevice(s_GLDevice.get());
        StopGLES20TestDevice(s_Context, s_GLDevice);
    }
    void SetUp() override
    {
        CameraTest::SetUp();
        if (!s_GLDevice)
            StartGLES20TestDevice(128, 128, s_Context, s_GLDevice);
        ASSERT_TRUE(s_GLDevice != nullptr);
        SetGfxDevice(s_GLDevice.get());
        InitShaderSystem();
        SetWindow(128, 128);
    }

    void ExpectEveryPixel(int r, int g, int b, int a)
    {
        std::vector<uint8_t> pixels(128 * 128 * 4);
        gGL.glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gGL.glReadPixels(0, 0, 128, 128, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int wrong = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
        {
            if (pixels[i] != r || pixels[i + 1] != g || pixels[i + 2] != b || pixels[i + 3] != a)
                ++wrong;
        }
        EXPECT_EQ(0, wrong) << "first pixel " << int(pixels[0]) << " " << int(pixels[1]) << " " << int(pixels[2]) << " " << int(pixels[3]);
    }

    static std::unique_ptr<GLESTestContext> s_Context;
    static std::unique_ptr<GfxDeviceGLES20> s_GLDevice;
};

std::unique_ptr<GLESTestContext> CameraGLES20Test::s_Context;
std::unique_ptr<GfxDeviceGLES20> CameraGLES20Test::s_GLDevice;
} // namespace

TEST_F(CameraGLES20Test, ADefaultCameraWithoutRenderersLeavesItsBackgroundColour)
{
    MakeCamera();
    m_Manager->RenderOffscreenCameras();
    m_Manager->RenderCameras();
    ExpectEveryPixel(49, 77, 121, 5);
}

TEST_F(CameraGLES20Test, TwoCamerasDrawIntoTheirOwnViewports)
{
    Camera* full = MakeCamera("Full");
    full->SetClearFlags(Camera::kSolidColor);
    full->SetBackgroundColor(ColorRGBAf(0, 0, 1, 1));
    Camera* corner = MakeCamera("Corner");
    corner->SetDepth(1);
    corner->SetClearFlags(Camera::kSolidColor);
    corner->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    corner->SetNormalizedViewportRect(Rectf(0, 0, 0.5f, 0.25f));
    m_Manager->RenderCameras();
    ExpectPixelNear(ReadPixelRGBA(63, 31), 255, 0, 0, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(0, 0), 255, 0, 0, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(64, 31), 0, 0, 255, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(63, 32), 0, 0, 255, 255, 0);
    ExpectPixelNear(ReadPixelRGBA(127, 127), 0, 0, 255, 255, 0);
}

TEST_F(CameraGLES20Test, ASixSidedSkyboxShowsFaceZeroAheadOfTheCamera)
{
    const char* const kSixFaces =
        "Shader \"Test/SixFaces\" { SubShader { Cull Off ZWrite Off "
        "Pass { Color (1,0,0,1) } Pass { Color (0,1,0,1) } Pass { Color (0,0,1,1) } "
        "Pass { Color (1,1,0,1) } Pass { Color (0,1,1,1) } Pass { Color (1,0,1,1) } } }";
    m_Settings->SetSkyboxMaterial(MakeMaterial(MakeShader(kSixFaces)));
    Camera* camera = MakeCamera();
    ASSERT_EQ(1u, camera->GetClearFlags());
    m_Manager->RenderCameras();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 255, 0, 0, 255, 0);
}
