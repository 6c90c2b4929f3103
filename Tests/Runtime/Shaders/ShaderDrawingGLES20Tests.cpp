/*
 * Draws compiled shaders on a real ES 2.0 device and compares pixels and device state with values
 * worked out by hand. Each test compiles a text, clears the target, applies the first pass of the
 * sole subshader with the shader's default properties and draws a quad. The fixture brings up the
 * device, the hooks and the shader system in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/ShaderBuilder.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Shaders/SubShader.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
// Compiled shaders applied on the ES 2.0 device of a Mesa context, drawn over a full-screen quad.
class ShaderDrawingGLES20Test : public GLES20DeviceTest
{
protected:
    void SetUp() override
    {
        GLES20DeviceTest::SetUp();
        ResetShaderRuntimeHooks();
        InitShaderSystem();
        Device().SetViewport(0, 0, m_Width, m_Height);
    }
    void TearDown() override
    {
        // The tree goes before the shader system is cleaned up, and the device goes last,
        // reversing SetUp. Shaders held by a test body are already destroyed by now.
        m_Tree.reset();
        CleanupShaderSystem();
        ResetShaderRuntimeHooks();
        GLES20DeviceTest::TearDown();
    }

    std::unique_ptr<Lumaform::IntShader> Compile(const std::string& text)
    {
        Lumaform::IntShader* shader =
            Lumaform::CompileShader(text.c_str(), (int)text.size(), m_Tree, m_Errors, kGfxRendererOpenGLES20);
        // A failed compile gives null, which skips PostLoad and is returned as an empty pointer
        // for the test to assert on.
        if (shader)
            shader->PostLoad();
        return std::unique_ptr<Lumaform::IntShader>(shader);
    }

    void ClearTo(float r, float g, float b, float a)
    {
        gGL.glClearColor(r, g, b, a);
        gGL.glClearDepthf(1.0f);
        gGL.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // Applies the first pass and draws a full-screen quad with positions only.
    void DrawFirstPass(Lumaform::IntShader& shader)
    {
        ASSERT_EQ(1, shader.GetSubShaderCount());
        // The pass must be applied before the draw, since it sets up the state that the quad is
        // drawn with.
        ASSERT_NE(nullptr, shader.GetSubShader(0).GetPass(0)->ApplyPass(shader.GetDefaultProperties()));
        DrawPositionsOnlyQuad(Device());
    }

    std::unique_ptr<ParsedShader> m_Tree;
    ShaderErrors m_Errors;
};

// The engine's default shader text: one stage that reads no texture and gives a constant colour.
const char* const kDefaultShaderText = "Shader \"Default\" {\tSubShader { Tags { \"ForceSupported\" = \"True\" } Pass{ Cull "
                                       "Off SetTexture[_Dummy] { constantColor (1,0,1,1) combine constant }}}\t \n}";

// A global, so that the hook's lambda can read it without a capture.
int gPublishedFogMode = 0;
} // namespace

TEST_F(ShaderDrawingGLES20Test, DefaultShaderTextDrawsMagenta)
{
    std::unique_ptr<Lumaform::IntShader> shader = Compile(kDefaultShaderText);
    ASSERT_NE(nullptr, shader);
    ClearTo(0, 0, 0, 0);
    DrawFirstPass(*shader);
    ExpectPixelNear(ReadPixel(32, 32), 255, 0, 255, 255, 0);
}

TEST_F(ShaderDrawingGLES20Test, AlphaBlendedColourOverBlue)
{
    std::unique_ptr<Lumaform::IntShader> shader =
        Compile("Shader \"Blended\" { SubShader { Pass { Cull Off Blend SrcAlpha OneMinusSrcAlpha Color (1,0,0,0.5) } } }");
    ASSERT_NE(nullptr, shader);
    ClearTo(0, 0, 1, 1);
    DrawFirstPass(*shader);
    // Red is 1 * 0.5 = 128 and blue is 1 * (1 - 0.5) = 128. Alpha blends too: 0.5 * 0.5 + 1 * 0.5
    // = 0.75, or 191. The margin of 2 absorbs rounding.
    ExpectPixelNear(ReadPixel(32, 32), 128, 0, 128, 191, 2);
}

TEST_F(ShaderDrawingGLES20Test, PassWithoutFogFollowsTheSceneFogAndSetsNoMaterial)
{
    std::unique_ptr<Lumaform::IntShader> shader = Compile("Shader \"Plain\" { SubShader { Pass { Cull Off Color (0,1,0,1) } } }");
    ASSERT_NE(nullptr, shader);
    // Four different non-zero values, so that a pass overwriting the diffuse material would show
    // up in the comparison below.
    const float materialBefore[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    const float zero[4] = {0, 0, 0, 0};
    Device().SetMaterial(zero, materialBefore, zero, zero, 0.0f);

    // Without render settings the published fog is off.
    ClearTo(0, 0, 0, 1);
    DrawFirstPass(*shader);
    EXPECT_EQ(kFogDisabled, Device().GetFogParams().mode);
    ExpectPixelNear(ReadPixel(32, 32), 0, 255, 0, 255, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(materialBefore[i], Device().GetState().matDiffuse[i]) << i;

    // Published linear fog reaches the device through the same pass.
    gPublishedFogMode = kFogLinear;
    // The shader is not compiled again: the fog mode is picked up when the pass is applied, so the
    // second draw alone must change the device from disabled to linear.
    GetShaderRuntimeHooks().getSceneFogMode = [] { return gPublishedFogMode; };
    DrawFirstPass(*shader);
    EXPECT_EQ(kFogLinear, Device().GetFogParams().mode);
}
