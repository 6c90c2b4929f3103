#include <gtest/gtest.h>

#include <stdlib.h>
#include <string>

#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Runtime/Camera/CameraGLESTest.h"
#include "Tests/Runtime/Camera/RenderLoops/LightingPictureTest.h"

namespace
{
// Cameras, the vertex-lit loop and the built-in "VertexLit" on the ES 1.1 device of a 128 x 128
// Mesa pbuffer.
class LightingGLESTest : public LightingPictureTest<CameraGLESTest>
{
protected:
    Vorna::Material* VertexLitMaterial()
    {
        const char* source = getenv("VORNA_SOURCE_DIR");
        EXPECT_NE(nullptr, source);
        std::string text;
        EXPECT_TRUE(ReadStringFromFile(&text, std::string(source ? source : ".") + "/Samples/DefaultResources/Shaders/Normal-VertexLit.shader"));
        Vorna::Material* material = MakeMaterial(MakeShader(text));
        FastPropertyName mainTex;
        mainTex.Init("_MainTex");
        material->SetTexture(mainTex, WhiteTexture());
        return material;
    }
};
} // namespace

TEST_F(LightingGLESTest, ADefaultCameraWithoutRenderersLeavesItsBackgroundColour)
{
    Camera* camera = MakeCamera("Default");
    camera->SetDepth(1);
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(0, 0), 49, 77, 121, 5, 0);
    ExpectPixelNear(ReadPixelRGBA(127, 127), 49, 77, 121, 5, 0);
}

TEST_F(LightingGLESTest, TwoCamerasDrawIntoTheirOwnViewports)
{
    m_Camera->SetBackgroundColor(ColorRGBAf(0, 0, 1, 1));
    Camera* corner = MakeCamera("Corner");
    corner->SetDepth(1);
    corner->SetClearFlags(Camera::kSolidColor);
    corner->SetBackgroundColor(ColorRGBAf(1, 0, 0, 1));
    corner->SetNormalizedViewportRect(Rectf(0, 0, 0.5f, 0.25f));
    RenderFrame();
    struct Case
    {
        int x, y, r, b;
    } cases[] = { { 0, 0, 255, 0 }, { 63, 31, 255, 0 }, { 64, 31, 0, 255 }, { 63, 32, 0, 255 }, { 127, 127, 0, 255 } };
    for (const Case& c : cases)
        ExpectPixelNear(ReadPixelRGBA(c.x, c.y), c.r, 0, c.b, 255, 0);
}

// "VertexLit" culls back faces: the quad is turned to face the camera, the light follows it. It
// counts lights twice through its doubling combiner. The camera looks along world +x, so a light
// left in eye space instead of world space would miss.
TEST_F(LightingGLESTest, VertexLitLightsAQuadByTheCosineOfTheLightInWorldSpace)
{
    m_Camera->GetGameObject()->QueryComponent<Transform>()->SetRotation(EulerToQuaternion(Vector3f(0, 90, 0) * kDeg2Rad));
    NewQuad(VertexLitMaterial(), 0.0f, 270.0f);
    m_Objects.back()->QueryComponent<Transform>()->SetPosition(Vector3f(5, 0, 0));
    Light* light = NewDirectionalLight(ColorRGBAf(0.5f, 0.25f, 0.125f, 1.0f), 270.0f);
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 255, 128, 64, 255, 1);
    light->GetGameObject()->QueryComponent<Transform>()->SetRotation(EulerToQuaternion(Vector3f(0, 330, 0) * kDeg2Rad));
    RenderFrame();
    ExpectPixelNear(ReadPixelRGBA(64, 64), 128, 64, 32, 255, 1);
}
