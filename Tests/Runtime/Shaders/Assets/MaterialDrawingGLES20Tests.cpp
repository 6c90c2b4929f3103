/*
 * Draws a quad with materials on a real ES 2.0 context and reads back a pixel to see which shader
 * was used. The context and device are static and started by the first test; each SetUp makes the
 * device global again and initializes the shader system on it. DrawWith then clears, sets the
 * single pass, draws and returns the centre pixel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"
#include "Tests/Runtime/Shaders/Assets/ShaderAssetTestSupport.h"

namespace
{
// Materials drawn through the ES 2.0 device of a Mesa context over a full-screen quad. The
// default and error shaders live as long as the process, as in the player, so one device serves
// every test here.
class MaterialDrawingGLES20Test : public ShaderAssetTest
{
protected:
    static void TearDownTestSuite()
    {
        // The TearDown of each test sets the global device to null, so the device is made global
        // again before it is stopped.
        SetGfxDevice(s_GLDevice.get());
        StopGLES20TestDevice(s_Context, s_GLDevice);
    }
    void SetUp() override
    {
        ShaderAssetTest::SetUp();
        if (!s_GLDevice)
            StartGLES20TestDevice(64, 64, s_Context, s_GLDevice);
        ASSERT_TRUE(s_GLDevice != nullptr);
        // The base SetUp has just installed the recording device, so this must come after it, and
        // before the shader system starts on the current device.
        SetGfxDevice(s_GLDevice.get());
        InitShaderSystem();
        s_GLDevice->SetViewport(0, 0, 64, 64);
    }

    uint32_t DrawWith(Vorna::Material& material)
    {
        // Clearing to zero, alpha included, means a quad that was not drawn reads as 0 and matches
        // none of the expected colours.
        gGL.glClearColor(0, 0, 0, 0);
        gGL.glClearDepthf(1.0f);
        gGL.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        EXPECT_EQ(1, material.GetPassCount());
        EXPECT_NE(nullptr, material.SetPass(0));
        DrawPositionsOnlyQuad(*s_GLDevice);
        return ReadPixelRGBA(32, 32);
    }

    static std::unique_ptr<GLESTestContext> s_Context;
    static std::unique_ptr<GfxDeviceGLES20> s_GLDevice;
};

std::unique_ptr<GLESTestContext> MaterialDrawingGLES20Test::s_Context;
std::unique_ptr<GfxDeviceGLES20> MaterialDrawingGLES20Test::s_GLDevice;

const char* const kGreenShader = "Shader \"Test/Green\" { SubShader { Pass { Cull Off Color (0,1,0,1) } } }";
} // namespace

TEST_F(MaterialDrawingGLES20Test, MaterialWithoutShaderDrawsMagenta)
{
    Vorna::Material* material = MakeMaterial(nullptr);
    EXPECT_EQ(2000, material->GetRenderQueue());
    ExpectPixelNear(DrawWith(*material), 255, 0, 255, 255, 0);
}

TEST_F(MaterialDrawingGLES20Test, MaterialOfAnUnusableShaderDrawsMagenta)
{
    Shader* shader = MakeShader(kGreenShader);
    Vorna::Material* material = MakeMaterial(shader);
    // Green first proves that the material works, so the magenta below can come only from the
    // shader's new text.
    ExpectPixelNear(DrawWith(*material), 0, 255, 0, 255, 0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(shader->SetScript(ScriptText("Shader \"Broken/One\" { SubShader { Pass { Bogus } } }")));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Unsupported: Broken/One"));
    ExpectPixelNear(DrawWith(*material), 255, 0, 255, 255, 0);
    // Drawing again checks that the fallback lasts beyond the first use; the next line checks a
    // material made after the failure.
    ExpectPixelNear(DrawWith(*material), 255, 0, 255, 255, 0);
    ExpectPixelNear(DrawWith(*MakeMaterial(shader)), 255, 0, 255, 255, 0);
}

TEST_F(MaterialDrawingGLES20Test, ReloadAllDrawsTheSamePixels)
{
    Vorna::Material* material = MakeMaterial(MakeShader(kGreenShader));
    const uint32_t before = DrawWith(*material);
    ExpectPixelNear(before, 0, 255, 0, 255, 0);
    Shader::ReloadAll();
    // Packed pixels are compared exactly, so even a difference of one step in a channel counts.
    EXPECT_EQ(before, DrawWith(*material));
}
