/*
 * Runs the forward light set-up from light choice to shader input and reads the result back by
 * name. Choose culls the lights for a box camera and packs a ForwardLightData into m_Block;
 * SetupForwardBaseLights or SetupForwardAddLight then turns lights into built-in vectors, a matrix
 * and keywords. The vectors and matrices are read from m_Device, the keywords from the global
 * g_ShaderKeywords. Both keep their state between set-ups, so later steps of a test can tell what
 * a call overwrites from what it leaves alone.
 */
#include <gtest/gtest.h>

#include <string.h>

#include "Runtime/Camera/Lighting/ForwardLightSetup.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Tests/Runtime/Camera/Lighting/LightTestSupport.h"

namespace
{
class ForwardLightSetupTest : public LightTest
{
protected:
    // The result is a reference into m_Block, not a copy. Read what you need from it before the
    // block is cleared or filled again; the default ambient of 0 keeps ambient light out of the
    // spherical harmonics.
    const ForwardLightData& Choose(const LightObjectInfo& object, int pixelLimit, const ColorRGBAf& ambient = ColorRGBAf(0, 0, 0, 0))
    {
        // Culling has to come first, because the object's lights are picked from the lights found
        // for this camera.
        m_Manager.BeginCamera(BoxCullData(), false);
        size_t offset = m_Manager.SetupForwardObjectLights(object, false, false, false, pixelLimit, false, ambient, m_Block, m_Scratch);
        return *reinterpret_cast<const ForwardLightData*>(m_Block.At(offset));
    }

    Vector4f Vector(const char* name) const
    {
        int index = -1;
        if (FindBuiltinVector(name, &index))
            return m_Device.GetBuiltinParamValues().GetVectorParam(index);
        // An unknown name fails the test but lets it run on, with the name in the message and a
        // default vector as the value.
        ADD_FAILURE() << name;
        return Vector4f();
    }

    Matrix4x4f Matrix(const char* name) const
    {
        int index = -1;
        if (FindBuiltinMatrix(name, &index))
            return m_Device.GetBuiltinParamValues().GetMatrixParam(index);
        ADD_FAILURE() << name;
        return Matrix4x4f();
    }

    // Reads the process-wide keyword set, not anything kept in the device.
    bool Keyword(const char* name) const { return g_ShaderKeywords.IsEnabled(GetShaderKeywordIndex(name)); }

    LightDataBlock m_Block;
    LightDataBlock m_Scratch;
};
} // namespace

TEST_F(ForwardLightSetupTest, AmbientAloneReachesTheConstantSphericalHarmonicsTerm)
{
    const ForwardLightData& data = Choose(ObjectAt(Vector3f(0.0f, 0.0f, 10.0f)), 4, ColorRGBAf(0.4f, 0.4f, 0.4f, 1.0f));
    SetupForwardBaseLights(m_Device, data);
    // The w component of the SHA vectors holds the constant term, so ambient 0.4 comes back as 0.4
    // there, while x, a directional term, stays exactly 0.
    EXPECT_NEAR(0.4f, Vector("vorna_SHAr").w, 1e-6f);
    EXPECT_NEAR(0.4f, Vector("vorna_SHAb").w, 1e-6f);
    EXPECT_EQ(0.0f, Vector("vorna_SHAr").x);
    EXPECT_EQ(Vector4f(0.0f, 0.0f, 0.0f, 0.0f), Vector("vorna_SHBg"));
    EXPECT_EQ(Vector4f(0.0f, 0.0f, 0.0f, 1.0f), Vector("vorna_SHC"));
    // No light exists, so there is no main light and the base pass gets a black light colour
    // rather than one left from before.
    EXPECT_EQ(Vector4f(0.0f, 0.0f, 0.0f, 0.0f), Vector("_LightColor0"));
    EXPECT_FALSE(Keyword("VERTEXLIGHT_ON"));

    // The "ALWAYS" set-up: all-zero coefficients.
    SetSHConstants(m_Device, nullptr);
    EXPECT_EQ(Vector4f(0.0f, 0.0f, 0.0f, 0.0f), Vector("vorna_SHAr"));
    EXPECT_EQ(Vector4f(0.0f, 0.0f, 0.0f, 1.0f), Vector("vorna_SHC"));
}

TEST_F(ForwardLightSetupTest, VertexLightsAreTwiceTheirColourAndKeepTheirConstantsWhenOff)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    std::vector<Light*> lights;
    for (int i = 0; i < 5; i++)
    {
        lights.push_back(NewLight(kLightPoint, center + Vector3f((float)i, 2.0f, 0.0f)));
        // The steps of 0.001 make the ranges differ while leaving them close enough to 10 for the
        // attenuation check below.
        lights.back()->SetRange(10.0f + (float)i * 0.001f);
    }
    lights[0]->SetColor(ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f));
    // Two pixel lights are allowed, so GetLights() holds those at 0 and 1 and the vertex lights at
    // 2 to 5. The second pixel light appears again at index 2.
    const ForwardLightData& data = Choose(ObjectAt(center), 2);
    ASSERT_EQ(4, data.vertexLightCount);
    const float fade = data.pixelFade;
    SetupForwardBaseLights(m_Device, data);
    EXPECT_TRUE(Keyword("VERTEXLIGHT_ON"));
    // The first vertex light repeats the faded pixel light: colour x 2 x intensity x (1 - fade).
    const Light* first = data.GetLights()[2];
    EXPECT_NEAR(first->GetColor().r * 2.0f * (1.0f - fade), Vector("vorna_LightColor0").x, 1e-5f);
    EXPECT_EQ(first->GetWorldPosition().x, Vector("vorna_4LightPosX0").x);
    EXPECT_EQ(data.GetLights()[5]->GetWorldPosition().x, Vector("vorna_4LightPosX0").w);
    EXPECT_EQ(2.0f, Vector("vorna_4LightPosY0").y);
    // The attenuation factor is 25 / range²: for a range near 10 that is 25 / 100 = 0.25.
    EXPECT_NEAR(0.25f, Vector("vorna_4LightAtten0").z, 1e-3f);
    // The last vertex light is scaled by vertexFade, and its green is 1, which leaves 2 x
    // vertexFade.
    EXPECT_NEAR(2.0f * data.vertexFade, Vector("vorna_LightColor3").y, 1e-5f);

    // One vertex light: the empty slots get position 0, attenuation 1 and colour 0.
    const Vector4f before = Vector("vorna_4LightPosX0");
    for (size_t i = 1; i < lights.size(); i++)
        lights[i]->SetEnabled(false);
    m_Block.Clear();
    // With a pixel limit of 0 the one enabled light has to become a vertex light.
    const ForwardLightData& one = Choose(ObjectAt(center), 0);
    ASSERT_EQ(1, one.vertexLightCount);
    SetupForwardBaseLights(m_Device, one);
    // lights[0] stands at x = 0, the same value an empty slot has, so the ones in the attenuation
    // are what mark the three empty slots.
    EXPECT_EQ(Vector4f(0.0f, 1.0f, 1.0f, 1.0f), Vector4f(Vector("vorna_4LightPosX0").x, Vector("vorna_4LightAtten0").y, Vector("vorna_4LightAtten0").z, Vector("vorna_4LightAtten0").w));
    EXPECT_EQ(Vector4f(0.0f, 0.0f, 0.0f, 0.0f), Vector("vorna_LightColor1"));
    EXPECT_NE(before, Vector("vorna_4LightPosX0"));

    // None: the keyword goes off and the constants stay as they were.
    const Vector4f kept = Vector("vorna_LightColor0");
    lights[0]->SetEnabled(false);
    m_Block.Clear();
    SetupForwardBaseLights(m_Device, Choose(ObjectAt(center), 0));
    EXPECT_FALSE(Keyword("VERTEXLIGHT_ON"));
    EXPECT_EQ(kept, Vector("vorna_LightColor0"));
}

TEST_F(ForwardLightSetupTest, TheMainLightAndAdditiveLightsSetPositionColourMatrixAndKeyword)
{
    Light* sun = NewLight(kLightDirectional);
    sun->SetColor(ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f));
    sun->SetIntensity(0.5f);
    const ForwardLightData& data = Choose(ObjectAt(Vector3f(0.0f, 0.0f, 10.0f)), 4);
    ASSERT_EQ(sun, data.mainLight);
    SetupForwardBaseLights(m_Device, data);
    // Colour times intensity in all four channels: (1, 0.5, 0.25, 1) x 0.5. The main light is not
    // doubled as vertex lights are.
    EXPECT_EQ(Vector4f(0.5f, 0.25f, 0.125f, 0.5f), Vector("_LightColor0"));
    // For a directional light the vector points back towards the light and w is 0; an unrotated
    // light shines along +z, which gives (0, 0, -1, 0).
    EXPECT_EQ(Vector4f(0.0f, 0.0f, -1.0f, 0.0f), Vector("_WorldSpaceLightPos0"));
    EXPECT_TRUE(Keyword("DIRECTIONAL"));
    EXPECT_FALSE(Keyword("POINT"));

    Light* point = NewLight(kLightPoint, Vector3f(1.0f, 2.0f, 3.0f));
    point->SetRange(2.0f);
    // The last argument scales the colour: white x 0.25. The point light was created after Choose,
    // so it reaches the device through this call alone.
    SetupForwardAddLight(m_Device, *point, 0.25f);
    EXPECT_EQ(Vector4f(1.0f, 2.0f, 3.0f, 1.0f), Vector("_WorldSpaceLightPos0"));
    EXPECT_EQ(Vector4f(0.25f, 0.25f, 0.25f, 0.25f), Vector("_LightColor0"));
    EXPECT_TRUE(Keyword("POINT"));
    EXPECT_FALSE(Keyword("DIRECTIONAL"));
    // The light matrix moves the world to the light and divides by its range of 2: scale 1 / 2 =
    // 0.5, and x offset -1 / 2 = -0.5.
    EXPECT_FLOAT_EQ(0.5f, Matrix("_LightMatrix0").Get(0, 0));
    EXPECT_FLOAT_EQ(-0.5f, Matrix("_LightMatrix0").Get(0, 3));
    // The keyword set outlives the fixture, so POINT would otherwise still be on after this test.
    g_ShaderKeywords.Reset();
}
