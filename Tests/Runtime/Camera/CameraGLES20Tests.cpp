#include <gtest/gtest.h>

#include <memory>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Tests/Runtime/Camera/CameraGLES20Test.h"

namespace
{
class CameraPicturesTest : public CameraGLES20Test
{
protected:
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

};
} // namespace

TEST_F(CameraPicturesTest, ADefaultCameraWithoutRenderersLeavesItsBackgroundColour)
{
    MakeCamera();
    m_Manager->RenderOffscreenCameras();
    m_Manager->RenderCameras();
    ExpectEveryPixel(49, 77, 121, 5);
}

TEST_F(CameraPicturesTest, TwoCamerasDrawIntoTheirOwnViewports)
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

TEST_F(CameraPicturesTest, ASixSidedSkyboxShowsFaceZeroAheadOfTheCamera)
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
