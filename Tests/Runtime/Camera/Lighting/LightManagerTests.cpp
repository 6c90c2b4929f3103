/*
 * Pins down how LightManager picks the main light, culls lights for a camera and shares out an
 * object's lights. BeginCamera fills the list of visible lights; the object set-up then ranks
 * those that reach the object and splits them into pixel lights, up to four vertex lights and
 * spherical harmonics, with other rules for lightmapped objects and the fallback path. Most
 * forward cases go through the Forward helper, which returns a view into m_Block. Lights made with
 * equal settings tie on purpose, so their creation order decides and the expected lists are exact.
 */
#include <gtest/gtest.h>

#include <math.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Shaders/Base/ShaderKeywordSet.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Tests/Runtime/Camera/Lighting/LightTestSupport.h"

namespace
{
class LightManagerTest : public LightTest
{
protected:
    // Forward light data of an object at the position after culling the lights for the box camera.
    const ForwardLightData& Forward(const LightObjectInfo& object, int pixelLimit, bool noAdditivePasses = false, bool lightmapped = false,
                                    bool fallback = false, const ColorRGBAf& ambient = ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f))
    {
        m_Manager.BeginCamera(BoxCullData(), false);
        size_t offset = m_Manager.SetupForwardObjectLights(object, lightmapped, false, fallback, pixelLimit, noAdditivePasses, ambient,
                                                           m_Block, m_Scratch);
        // The scratch block is working space only: the set-up must hand it back empty, whichever
        // path it took.
        EXPECT_EQ(0u, m_Scratch.GetSize());
        return *reinterpret_cast<const ForwardLightData*>(m_Block.At(offset));
    }

    // The lights share one position, 2 above the centre, so they are equally important and rank in
    // the order they were created.
    std::vector<Light*> PointLightsAround(int count, const Vector3f& center)
    {
        std::vector<Light*> lights;
        for (int i = 0; i < count; i++)
            lights.push_back(NewLight(kLightPoint, center + Vector3f(0.0f, 2.0f, 0.0f)));
        return lights;
    }

    LightDataBlock m_Block;
    LightDataBlock m_Scratch;
};

// std::isfinite rejects NaN as well as both infinities.
bool AllFinite(const float* values, int count)
{
    for (int i = 0; i < count; i++)
        if (!std::isfinite(values[i]))
            return false;
    return true;
}
} // namespace

TEST_F(LightManagerTest, TheBrightestDirectionalLightIsTheMainLightAndShadowsCountSixteenTimes)
{
    Light* plain = NewLight(kLightDirectional);
    EXPECT_EQ(plain, m_Manager.GetMainLight());
    Light* shadowed = NewLight(kLightDirectional);
    shadowed->SetIntensity(0.1f);
    // Intensity 0.1 without shadows scores below the plain light's 1.
    EXPECT_EQ(plain, m_Manager.GetMainLight());
    shadowed->SetShadowType(1);
    EXPECT_EQ(shadowed, m_Manager.GetMainLight());
    // 0.1 x 16 = 1.6, which beats the plain light's score of 1.
    EXPECT_NEAR(1.6f, m_Manager.GetMainLightScore(), 1e-5f);

    // Equal scores keep the first; removing the main light chooses again.
    Light* same = NewLight(kLightDirectional);
    same->SetIntensity(0.1f);
    same->SetShadowType(1);
    EXPECT_EQ(shadowed, m_Manager.GetMainLight());
    // Of the lights left, the second shadowed one scores 1.6 and the plain one 1.
    shadowed->SetEnabled(false);
    EXPECT_EQ(same, m_Manager.GetMainLight());
    same->SetEnabled(false);
    EXPECT_EQ(plain, m_Manager.GetMainLight());

    // A main light whose score drops makes the manager look again.
    Light* bright = NewLight(kLightDirectional);
    bright->SetIntensity(2.0f);
    EXPECT_EQ(bright, m_Manager.GetMainLight());
    // The score falls from 2 to 0.5. Comparing only the changed light with itself would keep it;
    // the other lights have to be looked at again to find the plain one with 1.
    bright->SetIntensity(0.5f);
    EXPECT_EQ(plain, m_Manager.GetMainLight());

    // Point lights, not-important and baked-only lights never are main lights.
    plain->SetEnabled(false);
    bright->SetEnabled(false);
    NewLight(kLightPoint);
    Light* notImportant = NewLight(kLightDirectional);
    notImportant->SetRenderMode(kLightRenderModeNotImportant);
    Light* baked = NewLight(kLightDirectional);
    baked->SetLightmapping(kLightmappingBakedOnly);
    baked->SetActuallyLightmapped(true);
    // The lights got their modes after they were created, so an explicit search judges them by
    // their final settings.
    m_Manager.FindMainLight();
    EXPECT_EQ(nullptr, m_Manager.GetMainLight());
}

TEST_F(LightManagerTest, FivePointLightsWithTwoPixelLightsFadeTheSecondIntoTheVertexLights)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    std::vector<Light*> lights = PointLightsAround(5, center);
    // The packed list holds the pixel lights first and the vertex lights right behind them:
    // indices 0 and 1, then 2 to 5.
    const ForwardLightData& data = Forward(ObjectAt(center), 2);
    ASSERT_EQ(2, data.pixelLightCount);
    EXPECT_EQ(lights[0], data.GetLights()[0]);
    EXPECT_EQ(lights[1], data.GetLights()[1]);
    // The light next in line is just as important as the second pixel light, so that one is fully
    // faded out. Its vertex copy at index 2 then carries the full strength, 1 - 0.
    EXPECT_EQ(0.0f, data.pixelFade);
    ASSERT_EQ(4, data.vertexLightCount);
    EXPECT_EQ(lights[1], data.GetLights()[2]);
    EXPECT_EQ(lights[2], data.GetLights()[3]);
    EXPECT_EQ(lights[4], data.GetLights()[5]);
    // The copy and lights 2, 3 and 4 fill the four vertex slots exactly. No light waits behind the
    // last one, so it is not faded.
    EXPECT_EQ(1.0f, data.vertexFade);
    EXPECT_EQ(nullptr, data.mainLight);
    // No ambient was given and no light is left over, so the coefficients must be exactly zero.
    for (int i = 0; i < kSHCoefficientFloats; i++)
        EXPECT_EQ(0.0f, data.sh[i]) << i;
}

TEST_F(LightManagerTest, LightsPastTheFourthVertexLightGoToSphericalHarmonics)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    std::vector<Light*> lights = PointLightsAround(9, center);
    // Of nine lights, 0 and 1 are pixel lights and 2 to 5 would be the vertex lights. The copy of
    // light 1 pushes light 5 out, and 6, 7 and 8 go to the spherical harmonics.
    const ForwardLightData& data = Forward(ObjectAt(center), 2);
    EXPECT_EQ(2, data.pixelLightCount);
    ASSERT_EQ(4, data.vertexLightCount);
    // The repeated pixel light first; the fourth vertex light of the plain list fell away.
    EXPECT_EQ(lights[1], data.GetLights()[2]);
    EXPECT_EQ(lights[4], data.GetLights()[5]);
    // The lights behind the last vertex light are equally important, so it is faded out
    // completely, unlike in the test with five lights.
    EXPECT_EQ(0.0f, data.vertexFade);
    // Three lights above the object: the constant and the y term are lit.
    EXPECT_GT(data.sh[0], 0.0f);
    // Coefficients are stored as index x 3 + colour channel; index 1 is y, 2 is z and 3 is x. In
    // this sign convention light from above makes the y term negative.
    EXPECT_LT(data.sh[1 * 3], 0.0f);
    EXPECT_NEAR(0.0f, data.sh[3 * 3], 1e-6f);
}

TEST_F(LightManagerTest, RenderModesDecidePerPixelLightsWhateverTheLimit)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    Light* important = NewLight(kLightPoint, center + Vector3f(1.0f, 0.0f, 0.0f));
    important->SetRenderMode(kLightRenderModeImportant);
    Light* notImportant = NewLight(kLightPoint, center + Vector3f(-1.0f, 0.0f, 0.0f));
    notImportant->SetRenderMode(kLightRenderModeNotImportant);
    // Eight times the intensity would win on importance, which shows that the render mode is
    // decided before the ranking.
    notImportant->SetIntensity(8.0f);
    const ForwardLightData& none = Forward(ObjectAt(center), 0);
    ASSERT_EQ(1, none.pixelLightCount);
    EXPECT_EQ(important, none.GetLights()[0]);
    // The not-important light is the only vertex light: the pixel light is not faded, so no copy
    // of it is added.
    EXPECT_EQ(1, none.vertexLightCount);
    EXPECT_EQ(notImportant, none.GetLights()[1]);
    EXPECT_EQ(1.0f, none.pixelFade);

    // The earlier result lies in this block, so it is not read again after this line.
    m_Block.Clear();
    // Room for eight pixel lights does not promote the not-important light.
    const ForwardLightData& many = Forward(ObjectAt(center), 8);
    EXPECT_EQ(1, many.pixelLightCount);
    EXPECT_EQ(important, many.GetLights()[0]);

    // Without additive passes every light is a vertex light.
    m_Block.Clear();
    const ForwardLightData& base = Forward(ObjectAt(center), 8, true);
    EXPECT_EQ(0, base.pixelLightCount);
    EXPECT_EQ(2, base.vertexLightCount);
}

TEST_F(LightManagerTest, APointLightOutsideTheCameraFrustumIsNeverAPixelLight)
{
    // The object reaches out of the frustum; the light behind the camera touches only that part.
    const Vector3f center(0.0f, 0.0f, 0.5f);
    Light* behind = NewLight(kLightPoint, Vector3f(0.0f, 0.0f, -3.0f));
    // The light's sphere spans z from -5 to -1, wholly behind the camera.
    behind->SetRange(2.0f);
    // Even the mode that ignores the pixel limit must not override the frustum test.
    behind->SetRenderMode(kLightRenderModeImportant);
    LightObjectInfo object = ObjectAt(center, 2.0f);
    const ForwardLightData& data = Forward(object, 4);
    EXPECT_EQ(0, data.pixelLightCount);
    // The light stays in the visible list because it can still reach an object that sticks out of
    // the frustum; insideFrustum is what bars it from being a pixel light.
    ASSERT_EQ(1u, m_Manager.GetVisibleLights().size());
    EXPECT_EQ(0, m_Manager.GetVisibleLights()[0].insideFrustum);
}

TEST_F(LightManagerTest, TheMainLightLightsTheBasePassAndOtherDirectionalLightsGoToSphericalHarmonics)
{
    Light* main = NewLight(kLightDirectional);
    Light* second = NewLight(kLightDirectional, Vector3f(0.0f, 0.0f, 0.0f), Vector3f(90.0f, 0.0f, 0.0f));
    second->SetIntensity(0.5f);
    // Being not important keeps this light from taking a pixel pass, and a directional light takes
    // no vertex slot here, which leaves the spherical harmonics.
    second->SetRenderMode(kLightRenderModeNotImportant);
    const ForwardLightData& data = Forward(ObjectAt(Vector3f(0.0f, 0.0f, 10.0f)), 4, false, false, false, ColorRGBAf(0.4f, 0.4f, 0.4f, 1.0f));
    EXPECT_EQ(main, data.mainLight);
    // The main light belongs to the base pass and is not counted among the pixel lights.
    EXPECT_EQ(0, data.pixelLightCount);
    EXPECT_EQ(0, data.vertexLightCount);
    // Ambient 0.4 as the constant term plus the second light, turned onto the y axis: its y term
    // is lit, its x and z terms are not.
    EXPECT_GT(data.sh[0], 0.4f * 3.5449078f);
    EXPECT_GT(fabsf(data.sh[3]), 0.1f);
    EXPECT_NEAR(0.0f, data.sh[6], 1e-5f);
    EXPECT_NEAR(0.0f, data.sh[9], 1e-5f);

    // A layer outside the main light's mask: no main light, and a not-important light never is one.
    main->SetCullingMask(2u);
    m_Block.Clear();
    const ForwardLightData& other = Forward(ObjectAt(Vector3f(0.0f, 0.0f, 10.0f)), 4);
    EXPECT_EQ(nullptr, other.mainLight);
}

TEST_F(LightManagerTest, AmbientAloneFillsOnlyTheConstantCoefficient)
{
    const ForwardLightData& data = Forward(ObjectAt(Vector3f(0.0f, 0.0f, 10.0f)), 4, false, false, false, ColorRGBAf(0.4f, 0.4f, 0.4f, 1.0f));
    EXPECT_NEAR(0.4f, 0.28209478f * data.sh[0], 1e-6f);
    // The first three floats are the constant term of the three colour channels; the directional
    // terms start at 3.
    for (int i = 3; i < kSHCoefficientFloats; i++)
        EXPECT_EQ(0.0f, data.sh[i]);
    EXPECT_EQ(nullptr, data.mainLight);
}

TEST_F(LightManagerTest, APointLightAtTheObjectsCentreGivesFiniteCoefficients)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    Light* light = NewLight(kLightPoint, center);
    LightObjectInfo object = ObjectAt(center);
    float sh[kSHCoefficientFloats] = {};
    // The light sits exactly at the object's centre, so the vector between them has length 0 and
    // normalising it without a check would give NaN.
    LightManager::AddLightToSH(object, *light, sh, 1.0f);
    EXPECT_TRUE(AllFinite(sh, kSHCoefficientFloats));
    EXPECT_GT(sh[0], 0.0f);
    // With no direction to speak of, the light may add to the constant term but not to the y term.
    EXPECT_EQ(0.0f, sh[3]);

    // Through the light choice too: the light goes to SH past four vertex lights.
    PointLightsAround(4, center);
    light->SetRenderMode(kLightRenderModeNotImportant);
    // With a pixel limit of 0, five lights compete for four vertex slots and one is left for the
    // spherical harmonics.
    const ForwardLightData& data = Forward(object, 0);
    EXPECT_EQ(4, data.vertexLightCount);
    EXPECT_TRUE(AllFinite(data.sh, kSHCoefficientFloats));
}

TEST_F(LightManagerTest, LightmappedObjectsTakeNoVertexLightsAndNoAutoLightmappedPixelLights)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    Light* baked = NewLight(kLightPoint, center + Vector3f(0.0f, 1.0f, 0.0f));
    // This light keeps its default lightmapping mode and is marked as present in the lightmap, so
    // adding it again as a pixel light would light the object twice.
    baked->SetActuallyLightmapped(true);
    Light* realtime = NewLight(kLightPoint, center + Vector3f(0.0f, 1.0f, 0.0f));
    realtime->SetLightmapping(kLightmappingRealtimeOnly);
    // On an object without a lightmap these three would be candidates for vertex lights.
    PointLightsAround(3, center);
    // The baked and the realtime light are both 1 away, attenuation 1 / (0.25 + 1) = 0.8 against
    // 0.5 for the three others. The baked one was created first and would win the single pixel
    // slot if it were not left out.
    const ForwardLightData& data = Forward(ObjectAt(center), 1, false, true);
    EXPECT_EQ(1, data.pixelLightCount);
    EXPECT_EQ(0, data.vertexLightCount);
    for (int i = 0; i < data.GetLightCount(); i++)
        EXPECT_NE(baked, data.GetLights()[i]);
}

TEST_F(LightManagerTest, FallbackAndVertexLitListsTakeTheFirstLightsUpToTheDeviceMaximum)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    std::vector<Light*> lights = PointLightsAround(10, center);
    const ForwardLightData& fallback = Forward(ObjectAt(center), 2, false, false, true);
    // The fallback path makes no pixel lights, whatever the limit, and its list may run past the
    // usual four vertex lights.
    EXPECT_EQ(0, fallback.pixelLightCount);
    EXPECT_EQ(8, fallback.vertexLightCount);
    EXPECT_EQ(lights[7], fallback.GetLights()[7]);

    // The device limit is global and is lowered before the next call, which then cuts the same ten
    // lights to four instead of eight.
    gGraphicsCaps.maxLights = 4;
    // The block is not cleared, so this list gets an offset of its own. The block may have moved
    // while growing, so its address is taken again through At.
    size_t offset = m_Manager.SetupVertexLitObjectLights(ObjectAt(center), false, m_Block, m_Scratch);
    const VertexLitLightList& list = *reinterpret_cast<const VertexLitLightList*>(m_Block.At(offset));
    ASSERT_EQ(4, list.count);
    EXPECT_EQ(lights[0], list.GetLights()[0]);
    EXPECT_EQ(lights[3], list.GetLights()[3]);

    SetFixedFunctionLights(list.count, list.GetLights());
    EXPECT_EQ(4u, m_Device.lights.size());
    // Four lights are set in slots 0 to 3, and one call switches off the slots from 4 upwards.
    EXPECT_EQ(std::vector<int>({ 4 }), m_Device.disabledFrom);
}

TEST_F(LightManagerTest, LightCullingSkipsBakedAndMaskedLightsAndSpotsBeyondTheFarPlane)
{
    Light* baked = NewLight(kLightPoint);
    baked->SetLightmapping(kLightmappingBakedOnly);
    baked->SetActuallyLightmapped(true);
    Light* masked = NewLight(kLightPoint);
    masked->SetCullingMask(0);
    Light* far = NewLight(kLightSpot, Vector3f(0.0f, 0.0f, 60.0f));
    far->SetRange(5.0f);
    Light* near = NewLight(kLightSpot, Vector3f(0.0f, 0.0f, 40.0f));
    near->SetRange(5.0f);
    Light* directional = NewLight(kLightDirectional);
    // The far plane lies at 50: the spot at 60 starts beyond it, while the one at 40 with range 5
    // ends at 45, inside.
    m_Manager.BeginCamera(BoxCullData(100.0f, 0.3f, 50.0f), false);
    const dynamic_array<VisibleLight>& visible = m_Manager.GetVisibleLights();
    // Five lights exist. The baked-only one and the one with an empty mask are dropped; the spot
    // beyond the far plane stays in the list and is merely flagged.
    ASSERT_EQ(3u, visible.size());
    EXPECT_EQ(far, visible[0].light);
    EXPECT_EQ(0, visible[0].insideFrustum);
    EXPECT_EQ(near, visible[1].light);
    EXPECT_EQ(1, visible[1].insideFrustum);
    // The cone box: apex and the four far corners 5 ahead.
    EXPECT_NEAR(40.0f + 2.5f, visible[1].worldBox.GetCenter().z, 1e-4f);
    EXPECT_EQ(directional, visible[2].light);
    EXPECT_EQ(1, visible[2].insideFrustum);
    m_Manager.EndCamera();
    EXPECT_TRUE(m_Manager.GetVisibleLights().empty());
    // With the second argument set, BeginCamera lists no lights although the same ones are still
    // enabled.
    m_Manager.BeginCamera(BoxCullData(), true);
    EXPECT_TRUE(m_Manager.GetVisibleLights().empty());
}

TEST_F(LightManagerTest, ObjectLightsAreTheLightsThatReachTheObjectByImportance)
{
    const Vector3f center(0.0f, 0.0f, 10.0f);
    Light* far = NewLight(kLightPoint, center + Vector3f(0.0f, 5.0f, 0.0f));
    Light* near = NewLight(kLightPoint, center + Vector3f(0.0f, 1.0f, 0.0f));
    // At a distance of 20 the object lies outside the light's range of 10.
    Light* outOfReach = NewLight(kLightPoint, center + Vector3f(0.0f, 20.0f, 0.0f));
    // A spot aimed away from the object does not reach it; one aimed at it does.
    Light* away = NewLight(kLightSpot, center + Vector3f(0.0f, 0.0f, -2.0f), Vector3f(0.0f, 180.0f, 0.0f));
    Light* toward = NewLight(kLightSpot, center + Vector3f(0.0f, 0.0f, -2.0f));
    // Dimming it to a hundredth puts this spot last, although it is closer than the point light 5
    // away.
    toward->SetIntensity(0.01f);
    // Standing at the object's centre it would rank first, so only its mask keeps it out.
    Light* otherLayer = NewLight(kLightPoint, center);
    otherLayer->SetCullingMask(2u);
    (void)outOfReach;
    (void)away;
    m_Manager.BeginCamera(BoxCullData(), false);
    size_t offset = 0;
    // The entries are written to the scratch block, where they start at the returned offset, and
    // are sorted with the most important first.
    const int count = m_Manager.FindObjectLights(ObjectAt(center), false, m_Scratch, offset);
    ASSERT_EQ(3, count);
    const ObjectLight* entries = reinterpret_cast<const ObjectLight*>(m_Scratch.At(offset));
    EXPECT_EQ(near, entries[0].light);
    EXPECT_EQ(far, entries[1].light);
    EXPECT_EQ(toward, entries[2].light);
    // Attenuation 1 / (d^2 25 / r^2 + 1) at the box centre.
    EXPECT_NEAR(1.0f / (25.0f * 25.0f / 100.0f + 1.0f), entries[1].importance, 1e-6f);
}

TEST_F(LightManagerTest, ResetShadowKeywordsLeavesOtherKeywordsAlone)
{
    const int off = GetShaderKeywordIndex("SHADOWS_OFF");
    const int soft = GetShaderKeywordIndex("SHADOWS_SOFT");
    const int nativeShadows = GetShaderKeywordIndex("SHADOWS_NATIVE");
    const int lightmapOn = GetShaderKeywordIndex("LIGHTMAP_ON");
    // Starts from a known state, since the keyword set is shared by the whole process.
    g_ShaderKeywords.Reset();
    g_ShaderKeywords.Enable(soft);
    g_ShaderKeywords.Enable(nativeShadows);
    g_ShaderKeywords.Enable(lightmapOn);
    ResetShadowKeywords();
    // Shadows off is a keyword of its own that has to be switched on; clearing the other shadow
    // keywords is not enough.
    EXPECT_TRUE(g_ShaderKeywords.IsEnabled(off));
    EXPECT_FALSE(g_ShaderKeywords.IsEnabled(soft));
    EXPECT_FALSE(g_ShaderKeywords.IsEnabled(nativeShadows));
    EXPECT_TRUE(g_ShaderKeywords.IsEnabled(lightmapOn));
    g_ShaderKeywords.Reset();
}
