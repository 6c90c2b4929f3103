/*
 * Draws with fixed-function state on a GLES 2.0 device, where that state is turned into generated
 * shaders, and checks pixels, key fields, fog parameters and the number of cached shaders. Tests
 * set colours, lights, fog or texture stages on the device and draw a quad, and the program is
 * chosen between the state change and the GL draw. Later tests cover user programs and immediate
 * mode. The generated programs outlive a single draw, so they are released before each test.
 */
#include "Runtime/GfxDevice/opengles20/Private/FixedFunctionGLES20.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles20/Private/GlslGpuProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/Private/ShaderGeneratorGLES20.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/SubProgram.h"
#include "Tests/Runtime/GfxDevice/GLCallRecorder.h"
#include "Tests/Runtime/GfxDevice/opengles20/GLES20DeviceTest.h"

namespace
{
class FixedFunctionGLES20Test : public GLES20DeviceTest
{
protected:
    // Empties the program caches first, so the cache counts start from zero in each test. Depth
    // test and culling are off so that neither can hide a quad.
    void SetUp() override
    {
        GLES20DeviceTest::SetUp();
        ReleaseGeneratedPrograms();
        Device().SetViewport(0, 0, m_Width, m_Height);
        gGL.glDisable(GL_DEPTH_TEST);
        gGL.glDisable(GL_CULL_FACE);
        gGL.glClearColor(0, 0, 0, 0);
        gGL.glClear(GL_COLOR_BUFFER_BIT);
    }

    // A full-screen quad with positions only, as a colourless mesh chunk draws it.
    void DrawColourlessQuad()
    {
        // Corners in strip order: lower left, lower right, upper left, upper right.
        const float vertices[] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};
        // Without this the shader would look for colours per vertex instead of the constant
        // colour.
        Device().SetVertexColorsPresent(false);
        // With buffer 0 bound, the pointer below is taken as a client address.
        gGL.glBindBuffer(GL_ARRAY_BUFFER, 0);
        gGL.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, vertices);
        gGL.glEnableVertexAttribArray(0);
        // One normal for the whole quad, pointing along +z, which the lighting test needs.
        gGL.glVertexAttrib3f(2, 0.0f, 0.0f, 1.0f);
        // Has to run after all state is set and before the draw, because it readies the program
        // for the current state.
        Device().BeforeDrawCall(false);
        gGL.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // The array is local, so the attribute must not stay enabled with a pointer to it after
        // the return.
        gGL.glDisableVertexAttribArray(0);
    }

    void SetConstantColor(float r, float g, float b, float a)
    {
        const float color[4] = {r, g, b, a};
        Device().SetColor(color);
    }

    // Slot 1 counts vertex shaders and slot 2 fragment shaders; slot 0 grows with each new
    // combination of state.
    static void CacheSizes(int out[3]) { GetGeneratedProgramCacheSizes(out[0], out[1], out[2]); }

    std::unique_ptr<SubProgram> MakeProgram(const char* text)
    {
        ShaderErrors errors;
        std::unique_ptr<SubProgram> sub;
        Printed([&] { sub.reset(new SubProgram(text, errors)); });
        return sub;
    }

    // The name must be that of a builtin vector. The result refers to the device's own storage, so
    // it shows the values as they stand when read.
    static const Vector4f& Builtin(GfxDevice& device, const char* name)
    {
        int index = -1;
        FindBuiltinVector(name, &index);
        return device.GetBuiltinParamValues().GetVectorParam(index);
    }
};

const float kZero[4] = {0, 0, 0, 0};
} // namespace

TEST_F(FixedFunctionGLES20Test, ConstantColourWithoutStages)
{
    SetConstantColor(0.25f, 0.5f, 0.75f, 1.0f);
    DrawColourlessQuad();
    // 0.25, 0.5 and 0.75 times 255 are 63.75, 127.5 and 191.25; the tolerance of 1 allows for
    // rounding either way.
    ExpectPixelNear(ReadPixel(32, 32), 64, 128, 191, 255, 1);
}

TEST_F(FixedFunctionGLES20Test, DirectionalLightOnAFacingQuad)
{
    const float diffuse[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    Device().SetLighting(true, false, kColorMatDisabled);
    // Every material colour but the diffuse one is zero, and so is the ambient light. The light
    // meets the quad head on, so the result is 0.5 * 1 * 255, about 128.
    Device().SetMaterial(kZero, diffuse, kZero, kZero, 0.0f);
    Device().SetAmbient(kZero);
    VertexLightDesc light;
    std::memset(&light, 0, sizeof(light));
    light.type = kLightDirectional;
    light.position[2] = -1.0f; // the direction the light shines: into the screen
    light.color[0] = light.color[1] = light.color[2] = light.color[3] = 1.0f;
    light.spotAngle = -1.0f;
    Device().SetLight(0, light);
    // Turns off the lights from index 1 up, leaving light 0 as the only one.
    Device().DisableLights(1);
    DrawColourlessQuad();
    ExpectPixelNear(ReadPixel(32, 32), 128, 128, 128, 255, 2);
}

TEST_F(FixedFunctionGLES20Test, QuadBeyondLinearFogEndTakesTheFogColour)
{
    Matrix4x4f world;
    world.SetTranslate(Vector3f(0.0f, 0.0f, -5.0f));
    Device().SetWorldMatrix(world);
    Matrix4x4f projection;
    // Scaling z by 0.1 brings the quad from -5 to a depth of 0.5 in size, inside the clip range;
    // unscaled it would be clipped away. The fog still sees a distance of 5, ten times the fog
    // end, so no red remains.
    projection.SetScale(Vector3f(1.0f, 1.0f, 0.1f));
    Device().SetProjectionMatrix(projection);
    FogParams fog;
    fog.mode = kFogLinear;
    fog.color[1] = 1.0f;
    fog.color[3] = 1.0f;
    fog.start = 0.0f;
    fog.end = 0.5f;
    Device().EnableFog(fog);
    SetConstantColor(1.0f, 0.0f, 0.0f, 1.0f);
    DrawColourlessQuad();
    ExpectPixelNear(ReadPixel(32, 32), 0, 255, 0, 255, 2);
}

TEST_F(FixedFunctionGLES20Test, LinearFogWithStartEqualToEnd)
{
    FogParams fog;
    fog.mode = kFogLinear;
    // The linear fog factor divides by end - start, which is 0 here. The expected z and w are
    // plain zeros, not an infinity, while x and y still follow from the density.
    fog.start = fog.end = 3.0f;
    fog.density = 0.5f;
    Device().EnableFog(fog);
    DrawColourlessQuad();
    const Vector4f& params = Builtin(Device(), "_glesFogParams");
    EXPECT_FLOAT_EQ(0.5f * 1.2011224f, params.x);
    EXPECT_FLOAT_EQ(0.5f * 1.442695f, params.y);
    EXPECT_EQ(0.0f, params.z);
    EXPECT_EQ(0.0f, params.w);
}

TEST_F(FixedFunctionGLES20Test, KeyFromLightsAndAlphaTest)
{
    // Pairs the lights that are set with the count expected in the key: two point lights are
    // widened to 4, while three directional ones stay 3. With no lights the directional flag is
    // true, since no light contradicts it.
    struct Case { int lights; int type; int count; bool directional; };
    const Case cases[] = {{2, kLightPoint, 4, false}, {3, kLightDirectional, 3, true}, {0, kLightPoint, 0, true}, {4, kLightSpot, 4, false}};
    for (const Case& c : cases)
    {
        Device().SetLighting(true, true, kColorMatAmbientAndDiffuse);
        VertexLightDesc light;
        std::memset(&light, 0, sizeof(light));
        light.type = c.type;
        for (int i = 0; i < c.lights; ++i)
            Device().SetLight(i, light);
        // Switches off the lights left from the row before: the third row sets none, so the three
        // directional lights of the second would otherwise still count.
        Device().DisableLights(c.lights);
        FixedFunctionKeyGLES20 key;
        ResetFixedFunctionKey(key);
        FillFixedFunctionKey(Device().GetState(), key, 1);
        EXPECT_EQ(c.count, key.lightCount) << c.lights;
        EXPECT_EQ(c.directional, key.onlyDirectionalLights != 0) << c.lights;
        EXPECT_EQ(1, key.useVertexColorAsAmbientAndDiffuse);
        EXPECT_EQ(1, key.fogMode);
    }
    FixedFunctionKeyGLES20 key;
    ResetFixedFunctionKey(key);
    // A fog argument of -1 gives fog mode 0 in the key, where the loop's 1 gave 1.
    FillFixedFunctionKey(Device().GetState(), key, -1);
    EXPECT_EQ(0, key.fogMode);
    EXPECT_EQ(0, key.alphaTestFunction);
}

TEST_F(FixedFunctionGLES20Test, CachesShareShadersBetweenKeys)
{
    int before[3], after[3];
    DrawColourlessQuad();
    CacheSizes(before);
    EXPECT_EQ(1, before[0]);
    {
        GLCallRecorder recorder;
        // Nothing changed since the first draw, so no shader may be compiled and no program
        // linked.
        DrawColourlessQuad();
        EXPECT_EQ(0u, recorder.Count("glCompileShader"));
        EXPECT_EQ(0u, recorder.Count("glLinkProgram"));
    }
    CacheSizes(after);
    // Copied into vectors because plain arrays would be compared by address.
    EXPECT_EQ(std::vector<int>(before, before + 3), std::vector<int>(after, after + 3));

    FogParams fog;
    fog.mode = kFogExp;
    fog.density = 0.1f;
    Device().EnableFog(fog);
    {
        GLCallRecorder recorder;
        DrawColourlessQuad();
        // Fog changes both the vertex and the fragment shader, so each is compiled once more.
        EXPECT_EQ(2u, recorder.Count("glCompileShader"));
    }
    CacheSizes(after);
    EXPECT_EQ(before[0] + 1, after[0]);
    EXPECT_EQ(before[1] + 1, after[1]);
    EXPECT_EQ(before[2] + 1, after[2]);
    Device().DisableFog();

    // One texture stage, then only its combiner word changes.
    Device().SetTexture(0, TextureID(1), kTexDim2D);
    // Writes straight into the device's state, so that a single combiner word can change with
    // nothing else.
    GLES20StateCache& state = const_cast<GLES20StateCache&>(Device().GetState());
    state.textures[0].colorCombiner = state.textures[0].alphaCombiner = 0x01010003;
    DrawColourlessQuad();
    CacheSizes(before);
    state.textures[0].colorCombiner = 0x01000003;
    {
        GLCallRecorder recorder;
        DrawColourlessQuad();
        // Only the fragment shader depends on the combiner, so the new program links it with the
        // cached vertex shader. That is why slot 1 stays the same below.
        EXPECT_EQ(1u, recorder.Count("glCompileShader"));
        EXPECT_EQ(std::vector<std::string>{GLCall("glCreateShader", {GL_FRAGMENT_SHADER})}, recorder.CallsTo("glCreateShader"));
    }
    CacheSizes(after);
    EXPECT_EQ(before[0] + 1, after[0]);
    EXPECT_EQ(before[1], after[1]);
    EXPECT_EQ(before[2] + 1, after[2]);

    Printed([&] { Device().ReleaseAllResources(); });
    CacheSizes(after);
    // Counts are not negative, so a sum of 0 means that all three caches are empty.
    EXPECT_EQ(0, after[0] + after[1] + after[2]);
    Device().SetViewport(0, 0, m_Width, m_Height);
    {
        GLCallRecorder recorder;
        DrawColourlessQuad();
        // With the caches empty, a draw has to compile both shaders again.
        EXPECT_EQ(2u, recorder.Count("glCompileShader"));
    }
}

TEST_F(FixedFunctionGLES20Test, UserProgramMadeBetweenDrawsKeepsTheSecondDrawRight)
{
    const char* text =
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform mat4 glstate_matrix_mvp;\n"
        "void main() {\n  gl_Position = glstate_matrix_mvp * _glesVertex;\n}\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() {\n  gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0);\n}\n#endif\n";
    std::unique_ptr<SubProgram> first = MakeProgram(text);
    Device().SetShaders(first.get(), nullptr, nullptr);
    DrawColourlessQuad();
    ExpectPixelNear(ReadPixel(32, 32), 0, 0, 255, 255);
    // Made while the first program is in use. Building it must not leave it as GL's current
    // program; if it did, the next draw would be red instead of blue.
    std::unique_ptr<SubProgram> second = MakeProgram(
        "!!GLES\n#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() {\n  gl_Position = _glesVertex;\n}\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() {\n  gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0);\n}\n#endif\n");
    DrawColourlessQuad();
    GLint current = 0;
    // Asks GL itself, so a wrong value in the device's own record of the current program cannot
    // hide a mistake.
    gGL.glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLint(first->GetGpuProgram() ? static_cast<GlslGpuProgramGLES20*>(first->GetGpuProgram())->GetGLName(0) : 0), current);
    ExpectPixelNear(ReadPixel(32, 32), 0, 0, 255, 255);
    // Both programs are freed when the test returns, so the device must stop using them first.
    Device().SetShaders(nullptr, nullptr, nullptr);
}

TEST_F(FixedFunctionGLES20Test, ImmediateBatchesAreCutIntoPieces)
{
    // The cuts fall between whole primitives. 3000 triangle vertices become 2046 + 954, both
    // multiples of 3. For quads, 3066 / 6 = 511 and 1434 / 6 = 239, together the 750 quads that
    // 3000 vertices make.
    struct Case { GfxPrimitiveType mode; const char* first; const char* second; };
    const Case cases[] = {
        {kPrimitiveTriangles, "glDrawArrays(4, 0, 2046)", "glDrawArrays(4, 0, 954)"},
        {kPrimitiveQuads, "glDrawElements(4, 3066, 5123, null)", "glDrawElements(4, 1434, 5123, null)"},
    };
    for (const Case& c : cases)
    {
        GLCallRecorder recorder;
        Device().ImmediateBegin(c.mode);
        for (int i = 0; i < 3000; ++i)
            Device().ImmediateVertex(0.0f, 0.0f, 0.0f);
        Device().ImmediateEnd();
        const std::vector<std::string> draws = recorder.CallsTo(c.mode == kPrimitiveQuads ? "glDrawElements" : "glDrawArrays");
        ASSERT_EQ(2u, draws.size());
        EXPECT_EQ(c.first, draws[0]);
        EXPECT_EQ(c.second, draws[1]);
    }
}

TEST_F(FixedFunctionGLES20Test, ImmediateColourIsClampedAndTruncated)
{
    // Blue is the constant colour, so it would show up if the batch ignored its own vertex
    // colours.
    SetConstantColor(0.0f, 0.0f, 1.0f, 1.0f);
    DrawColourlessQuad(); // leaves the vertex-colour flag cleared
    Device().ImmediateBegin(kPrimitiveTriangles);
    // 2.0 is clamped to 1 and -1.0 to 0, while 0.5 * 255 = 127.5 is cut to 127. The check has no
    // tolerance, so rounding up to 128 would fail.
    Device().ImmediateColor(2.0f, -1.0f, 0.5f, 1.0f);
    Device().ImmediateVertex(-1.0f, -1.0f, 0.0f);
    // One triangle reaching out to 3 covers the whole screen.
    Device().ImmediateVertex(3.0f, -1.0f, 0.0f);
    Device().ImmediateVertex(-1.0f, 3.0f, 0.0f);
    Device().ImmediateEnd();
    ExpectPixelNear(ReadPixel(32, 32), 255, 0, 127, 255, 0);
    EXPECT_EQ(1, Device().GetState().vertexColorsPresent);
}

TEST_F(FixedFunctionGLES20Test, ImmediateQuadIndexBufferIsDeletedOnlyWhileTheContextLives)
{
    auto drawQuad = [&] {
        Device().ImmediateBegin(kPrimitiveQuads);
        Device().ImmediateColor(1.0f, 0.0f, 0.0f, 1.0f);
        Device().ImmediateVertex(-1.0f, -1.0f, 0.0f);
        Device().ImmediateVertex(1.0f, -1.0f, 0.0f);
        Device().ImmediateVertex(1.0f, 1.0f, 0.0f);
        Device().ImmediateVertex(-1.0f, 1.0f, 0.0f);
        Device().ImmediateEnd();
    };
    drawQuad();
    ExpectPixelNear(ReadPixel(32, 32), 255, 0, 0, 255, 0);
    {
        GLCallRecorder recorder;
        // The context is still alive, so the quad index buffer is deleted through GL.
        Device().InvalidateState();
        EXPECT_EQ(1u, recorder.Count("glDeleteBuffers"));
    }
    Device().SetViewport(0, 0, m_Width, m_Height);
    {
        GLCallRecorder recorder;
        // The next quad has to create the index buffer again.
        drawQuad();
        EXPECT_EQ(1u, recorder.Count("glGenBuffers"));
    }
    Printed([&] { Device().ReleaseAllResources(); });
    {
        GLCallRecorder recorder;
        // Buffer names end with their context, so after the release there is no name left that may
        // be passed to glDeleteBuffers.
        Device().InvalidateState();
        EXPECT_EQ(0u, recorder.Count("glDeleteBuffers"));
    }
}
