/*
 * Checks the fixed-function side of the ES 1.1 device: lights, materials, fog, immediate mode and
 * texture matrices. Some tests wrap the GL entry points in a GLCallRecorder and compare the exact
 * calls, which also shows that repeated settings are held back; others read values from GL or
 * pixels from a drawn quad. The fixture sets up a device per test, and its helpers build a light,
 * draw a lit quad and format the expected call text. A recorder is cleared between steps, so each
 * comparison covers just the calls made since then.
 */
#include "Runtime/GfxDevice/opengles/GfxDeviceGLES.h"

#include <math.h>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/opengles/Private/VBOGLES.h"
#include "Tests/Runtime/GfxDevice/opengles/GLESDeviceTest.h"

namespace
{
class FixedFunctionGLESTest : public GLESDeviceTest
{
protected:
    // Lighting on with one directional light, sent as the GL direction given; white diffuse material.
    void LightFrom(float x, float y, float z, const float color[4])
    {
        // With black ambient, specular and emission and a white diffuse material, the lit colour
        // is simply the light's colour times the cosine between normal and light.
        const float black[4] = {0, 0, 0, 1};
        const float white[4] = {1, 1, 1, 1};
        Device().SetLighting(true, false, kColorMatDisabled);
        Device().SetAmbient(black);
        Device().SetMaterial(black, white, black, black, 0.0f);
        // The device negates a directional light's vector before sending it, so negating it here
        // too makes GL receive x, y, z as given.
        VertexLightDesc light = DirectionalLight(-x, -y, -z);
        for (int i = 0; i < 4; ++i)
            light.color[i] = color[i];
        Device().SetLight(0, light);
        // Switches off lights from index 1 upwards, so nothing but light 0 adds to the result.
        Device().DisableLights(1);
    }

    // Zero-initialising leaves the attenuations and position[3] at 0, so a test sets just what it
    // varies. A spotAngle of -1 stands for no cone.
    static VertexLightDesc DirectionalLight(float x, float y, float z)
    {
        VertexLightDesc light = {};
        light.position[0] = x;
        light.position[1] = y;
        light.position[2] = z;
        light.spotDirection[0] = 1.0f;
        light.color[0] = light.color[1] = light.color[2] = light.color[3] = 1.0f;
        light.spotAngle = -1.0f;
        light.type = kLightDirectional;
        return light;
    }

    uint32_t DrawLitQuad()
    {
        // The view is reset before drawing because the quad's corners are given in clip space and
        // fill the viewport only under identity matrices.
        ResetView();
        const float black[4] = {0, 0, 0, 1};
        Device().Clear(kGfxClearAll, black, 1.0f, 0);
        // DrawImmediateQuad sets texture coordinates and positions but no normal, so the normal
        // has to be set beforehand. It points along +z, which makes a light from (0, 0, 1) hit
        // head on.
        Device().ImmediateNormal(0, 0, 1);
        DrawImmediateQuad();
        return ReadPixelRGBA(m_Width / 2, m_Height / 2);
    }

    // The value is passed as text because it must match the recorder's print of a float, such as
    // "15" or "0.25".
    static std::string Lightf(GLenum name, const char* value)
    {
        return "glLightf(" + std::to_string(GL_LIGHT0) + ", " + std::to_string(name) + ", " + value + ")";
    }
};
}

TEST_F(FixedFunctionGLESTest, ADirectionalLightIsSentPointingTheOtherWay)
{
    // GL transforms a light position by the modelview matrix current when it is sent, so an
    // identity view is needed for the values to read back unrotated.
    Device().SetViewMatrix(Matrix4x4f::identity);
    Device().SetLight(0, DirectionalLight(0, 1, 0));
    // Filled with 9 so that a query which writes nothing cannot pass for the expected zeros.
    GLfloat position[4] = {9, 9, 9, 9};
    gGL.glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_EQ(0.0f, position[0]);
    EXPECT_EQ(-1.0f, position[1]);
    EXPECT_EQ(0.0f, position[2]);
    EXPECT_EQ(0.0f, position[3]);
    EXPECT_TRUE(gGL.glIsEnabled(GL_LIGHT0));
}

TEST_F(FixedFunctionGLESTest, SpotAnglesAndAttenuationAreSentOnChange)
{
    VertexLightDesc spot = DirectionalLight(0, 0, 0);
    spot.position[3] = 1.0f;
    // A full cone angle. GL's cutoff is measured from the axis, so 30 is expected to arrive as 15.
    spot.spotAngle = 30.0f;
    spot.quadAtten = 0.25f;
    GLCallRecorder recorder;
    Device().SetLight(0, spot);
    EXPECT_EQ((std::vector<std::string>{Lightf(GL_CONSTANT_ATTENUATION, "1"), Lightf(GL_QUADRATIC_ATTENUATION, "0.25"),
                                        Lightf(GL_SPOT_CUTOFF, "15"), Lightf(GL_SPOT_EXPONENT, "15")}),
              recorder.CallsTo("glLightf"));
    EXPECT_EQ(1u, recorder.Count("glEnable"));
    recorder.Clear();
    Device().SetLight(0, spot);
    // The scalar parameters are compared with the last ones sent, so an equal light sends none of
    // them, while the five vector parameters go out again.
    EXPECT_TRUE(recorder.CallsTo("glLightf").empty());
    EXPECT_EQ(5u, recorder.Count("glLightfv")); // position, spot direction, diffuse, specular, ambient
    // Dropping the cone must send 180, the GL cutoff for a light that shines in all directions;
    // the exponent is not sent again.
    spot.spotAngle = -1.0f;
    Device().SetLight(0, spot);
    EXPECT_EQ((std::vector<std::string>{Lightf(GL_SPOT_CUTOFF, "180")}), recorder.CallsTo("glLightf"));
}

TEST_F(FixedFunctionGLESTest, LightsAtOrAboveTheMaximumAreRefused)
{
    GLCallRecorder recorder;
    // With eight lights the valid indices are 0 to 7. Both 8 and -1 must be turned away before any
    // GL call is made.
    Device().SetLight(8, DirectionalLight(0, 1, 0));
    Device().SetLight(-1, DirectionalLight(0, 1, 0));
    EXPECT_TRUE(recorder.Calls().empty());
    Device().SetLight(7, DirectionalLight(0, 1, 0));
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_LIGHT7})}), recorder.CallsTo("glEnable"));
    recorder.Clear();
    // Turns off light 6 and those above it. Light 6 gets a glDisable although this test never
    // enabled it, and the second call adds nothing.
    Device().DisableLights(6);
    Device().DisableLights(6);
    EXPECT_EQ((std::vector<std::string>{GLCall("glDisable", {GL_LIGHT6}), GLCall("glDisable", {GL_LIGHT7})}),
              recorder.CallsTo("glDisable"));
}

TEST_F(FixedFunctionGLESTest, ShininessIsClampedAndScaled)
{
    const float c[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    const std::string prefix = "glMaterialf(" + std::to_string(GL_FRONT_AND_BACK) + ", " + std::to_string(GL_SHININESS) + ", ";
    GLCallRecorder recorder;
    // Shininess is clamped to 0..1 and then multiplied by 128, GL's upper limit: 2 gives 128, -1
    // gives 0 and 0.25 gives 32.
    Device().SetMaterial(c, c, c, c, 2.0f);
    Device().SetMaterial(c, c, c, c, -1.0f);
    Device().SetMaterial(c, c, c, c, 0.25f);
    EXPECT_EQ((std::vector<std::string>{prefix + "128)", prefix + "0)", prefix + "32)"}), recorder.CallsTo("glMaterialf"));
    GLfloat ambient[4];
    // The ambient alpha reads back as 1 although 0.5 was passed in, while the diffuse alpha keeps
    // its 0.5.
    gGL.glGetMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    EXPECT_EQ(1.0f, ambient[3]);
    GLfloat diffuse[4];
    gGL.glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    EXPECT_EQ(0.5f, diffuse[3]);
}

TEST_F(FixedFunctionGLESTest, ColourMaterialModes)
{
    ScopedLogCapture log;
    GLCallRecorder recorder;
    Device().SetLighting(true, true, kColorMatAmbientAndDiffuse);
    // An identical second call must add nothing to the two enables expected below.
    Device().SetLighting(true, true, kColorMatAmbientAndDiffuse);
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_LIGHTING}), GLCall("glEnable", {GL_COLOR_MATERIAL})}), recorder.Calls());
    EXPECT_TRUE(log.Messages().empty());
    recorder.Clear();
    // The unsupported mode is reported in the log, and the colour material enable is sent once
    // more although it is already on.
    Device().SetLighting(true, true, kColorMatEmission);
    EXPECT_EQ((std::vector<std::string>{"Unsupported color material mode (only AmbientAndDiffuse is supported by OpenGLES)!"}),
              log.Messages());
    EXPECT_EQ((std::vector<std::string>{GLCall("glEnable", {GL_COLOR_MATERIAL})}), recorder.Calls());
}

TEST_F(FixedFunctionGLESTest, FogIsSentOnChangeAndSwitchedOffOnce)
{
    FogParams fog;
    fog.mode = kFogExp2;
    fog.density = 0.5f;
    fog.color[1] = 1.0f;
    GLCallRecorder recorder;
    Device().EnableFog(fog);
    // Start and end are sent even though exponential fog does not use them, so the full set of
    // parameters goes out whatever the mode.
    EXPECT_EQ((std::vector<std::string>{"glFogf(" + std::to_string(GL_FOG_MODE) + ", " + std::to_string(GL_EXP2) + ")",
                                        GLCall("glEnable", {GL_FOG}), "glFogf(" + std::to_string(GL_FOG_START) + ", 0)",
                                        "glFogf(" + std::to_string(GL_FOG_END) + ", 0)",
                                        "glFogf(" + std::to_string(GL_FOG_DENSITY) + ", 0.5)",
                                        "glFogfv(" + std::to_string(GL_FOG_COLOR) + ", ptr)"}),
              recorder.Calls());
    recorder.Clear();
    Device().EnableFog(fog);
    EXPECT_TRUE(recorder.Calls().empty());
    // Switching off also sends a density of 0 ahead of the glDisable. The second call finds fog
    // already off and sends nothing.
    Device().DisableFog();
    Device().DisableFog();
    EXPECT_EQ((std::vector<std::string>{"glFogf(" + std::to_string(GL_FOG_DENSITY) + ", 0)", GLCall("glDisable", {GL_FOG})}),
              recorder.Calls());
}

TEST_F(FixedFunctionGLESTest, ImmediateBatchesSplitAtTwoHundredAndFiftyTwoVertices)
{
    GLCallRecorder recorder;
    // Eight vertices make two quads, which become four triangles and so 12 indices.
    Device().ImmediateBegin(kPrimitiveQuads);
    for (int i = 0; i < 8; ++i)
        Device().ImmediateVertex(float(i), 0, 0);
    Device().ImmediateEnd();
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawElements", {GL_TRIANGLES, 12, GL_UNSIGNED_SHORT}, "ptr")}),
              recorder.CallsTo("glDrawElements"));
    // 300 vertices go out as 252 and 48. Since 252 divides by both 3 and 4, a split never cuts
    // through a triangle or a quad.
    Device().ImmediateBegin(kPrimitiveTriangles);
    for (int i = 0; i < 300; ++i)
        Device().ImmediateVertex(0, float(i), 0);
    Device().ImmediateEnd();
    EXPECT_EQ((std::vector<std::string>{GLCall("glDrawArrays", {GL_TRIANGLES, 0, 252}), GLCall("glDrawArrays", {GL_TRIANGLES, 0, 48})}),
              recorder.CallsTo("glDrawArrays"));
    EXPECT_EQ(0u, GetEnabledClientArraysGLES());
    recorder.Clear();
    // Ending again with no vertices gathered must not reach GL.
    Device().ImmediateEnd();
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(FixedFunctionGLESTest, ImmediateVertexValues)
{
    // Channels are clamped to 0..1 and truncated to bytes: 1.5 becomes 255, -2 becomes 0, and 0.5
    // * 255 = 127.5 becomes 127.
    Device().ImmediateColor(1.5f, 0.5f, -2.0f, 1.0f);
    const uint8_t* color = Device().GetCurrentImmediateVertex().color;
    EXPECT_EQ((std::vector<int>{255, 127, 0, 255}), (std::vector<int>{color[0], color[1], color[2], color[3]}));
    ScopedLogCapture log;
    Device().ImmediateTexCoord(7, 0.25f, 0.5f, 0.0f);
    EXPECT_TRUE(log.Messages().empty());
    // Units run from 0 to 7, so 8 is logged and the value stored for unit 7 stays as it was.
    Device().ImmediateTexCoord(8, 1.0f, 1.0f, 0.0f);
    EXPECT_EQ((std::vector<std::string>{"Invalid unit for texcoord"}), log.Messages());
    EXPECT_EQ(0.5f, Device().GetCurrentImmediateVertex().texCoords[7][1]);
}

TEST_F(FixedFunctionGLESTest, TextureMatricesReachGLOnlyWhenNeeded)
{
    Device().SetTexture(0, TextureID(3), kTexDim2D);
    Device().SetTextureTransform(0, kTexDim2D, 0, true, nullptr);
    GLCallRecorder recorder;
    // The first draw uploads the pending matrix and returns to modelview mode; the next one finds
    // nothing changed and stays silent.
    Device().BeforeDrawCall(false);
    EXPECT_EQ((std::vector<std::string>{GLCall("glMatrixMode", {GL_TEXTURE}), "glLoadIdentity()", GLCall("glMatrixMode", {GL_MODELVIEW})}),
              recorder.Calls());
    recorder.Clear();
    Device().BeforeDrawCall(false);
    EXPECT_TRUE(recorder.Calls().empty());

    ScopedLogCapture log;
    Device().SetTextureTransform(0, kTexDim2D, 4, true, nullptr);
    Device().BeforeDrawCall(false);
    Device().BeforeDrawCall(false);
    EXPECT_EQ(2u, log.Messages().size());
    EXPECT_EQ("TexGen cube modes are not supported by OpenGLES!", log.Messages().at(0));
    EXPECT_FALSE(Device().IsNormalRequiredForTexGen());

    Device().SetTextureTransform(0, kTexDim2D, 1, true, nullptr);
    EXPECT_TRUE(Device().IsNormalRequiredForTexGenUnit(0));
    EXPECT_FALSE(Device().IsNormalRequiredForTexGenUnit(1));
    Matrix4x4f view;
    view.SetScale(Vector3f(2, 2, 2));
    Device().SetViewMatrix(view);
    // The matrix for this mode depends on the view, so it is worked out at draw time, after
    // SetViewMatrix.
    Device().BeforeDrawCall(false);
    // GL_TEXTURE_MATRIX reads the active unit's matrix, so unit 0 has to be active before the
    // query.
    Device().ActivateTextureUnit(0);
    GLfloat sphere[16];
    gGL.glMatrixMode(GL_TEXTURE);
    gGL.glGetFloatv(GL_TEXTURE_MATRIX, sphere);
    gGL.glMatrixMode(GL_MODELVIEW);
    // Normals scaled by the view come back into 0..1: 0.5 / 2 times the view, plus a half.
    EXPECT_FLOAT_EQ(0.5f, sphere[0]);
    // The array is column-major: 12 and 13 are the translation, and 10 is the z scale, which is 0
    // here.
    EXPECT_FLOAT_EQ(0.0f, sphere[10]);
    EXPECT_FLOAT_EQ(0.5f, sphere[12]);
    EXPECT_FLOAT_EQ(0.5f, sphere[13]);
}

TEST_F(FixedFunctionGLESTest, AWhiteQuadFacingTheLightTakesItsColour)
{
    const float color[4] = {1.0f, 0.5f, 0.25f, 1.0f};
    LightFrom(0, 0, 1, color);
    ExpectPixelNear(DrawLitQuad(), 255, 128, 64, 255, 1);
    // At 60 degrees the cosine is 0.5, so each colour channel halves: 255, 128, 64 becomes 128,
    // 64, 32, with one step allowed for rounding.
    const float angle = 60.0f * 3.14159265f / 180.0f;
    LightFrom(sinf(angle), 0, cosf(angle), color);
    ExpectPixelNear(DrawLitQuad(), 128, 64, 32, 255, 1);
}

TEST_F(FixedFunctionGLESTest, AQuadBeyondLinearFogEndTakesTheFogColour)
{
    ResetView();
    const float black[4] = {0, 0, 0, 1};
    Device().Clear(kGfxClearAll, black, 1.0f, 0);
    Device().ImmediateColor(1, 1, 1, 1);
    FogParams fog;
    fog.mode = kFogLinear;
    fog.start = 0.1f;
    fog.end = 0.4f;
    fog.color[0] = 0.0f;
    fog.color[1] = 0.0f;
    fog.color[2] = 1.0f;
    fog.color[3] = 1.0f;
    Device().EnableFog(fog);
    // Under identity matrices z = -0.5 is an eye distance of 0.5. The fog factor (0.4 - 0.5) /
    // (0.4 - 0.1) is negative and clamps to 0, leaving pure fog colour.
    DrawImmediateQuad(-0.5f);
    ExpectPixelNear(ReadPixelRGBA(32, 32), 0, 0, 255, 255, 1);
    Device().DisableFog();
    DrawImmediateQuad(-0.5f);
    ExpectPixelNear(ReadPixelRGBA(32, 32), 255, 255, 255, 255, 0);
}
