/*
 * Checks the light component through its public interface: defaults, clamping, cookie choice,
 * serialization, the light record sent to the device, light matrices, manager membership, and halo
 * and flare calls. Each test makes lights with NewLight, changes them through setters or their
 * game object, then reads back either the light's derived values or what the fixture's device,
 * manager and hooks received. The last two tests cover SetupVertexLights, which turns a list of
 * lights into consecutive device slots.
 */
#include <gtest/gtest.h>

#include <math.h>

#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/CubemapTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Camera/Lighting/LightTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
class LightComponentTest : public LightTest
{
};

// The texture is not added to m_Objects, so a test that makes one destroys it itself.
Texture2D* NewTexture2D(int width, int height)
{
    Texture2D* texture = static_cast<Texture2D*>(Object::CreateObjectByClassID(Texture2D::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    texture->Reset();
    texture->InitTexture(width, height, kTexFormatAlpha8, 0, 1);
    return texture;
}

// No image data is set up; the cookie test depends on the texture's class and identity, not its
// contents.
Cubemap* NewCubemap()
{
    Cubemap* cube = static_cast<Cubemap*>(Object::CreateObjectByClassID(Cubemap::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    cube->Reset();
    return cube;
}

// Compares element by element with a tolerance, since the matrices come from trigonometry and
// inversion; the index in the message tells which of the 16 differs.
void ExpectMatrixNear(const Matrix4x4f& expected, const Matrix4x4f& actual)
{
    for (int i = 0; i < 16; i++)
        EXPECT_NEAR(expected.GetPtr()[i], actual.GetPtr()[i], 1e-5f) << "element " << i;
}
} // namespace

// Pins the values after Reset, as NewLight changes only the type. The cotangent and inverse cosine
// are derived values, so they also show that the spot angle's cached terms are ready without a
// call to SetSpotAngle.
TEST_F(LightComponentTest, AFreshLightIsAWhitePointLightOfRangeTenOnAllLayers)
{
    Light* light = NewLight(kLightPoint);
    EXPECT_EQ(kLightPoint, light->GetType());
    EXPECT_EQ(10.0f, light->GetRange());
    EXPECT_EQ(1.0f, light->GetIntensity());
    EXPECT_EQ(ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f), light->GetColor());
    EXPECT_EQ(0xFFFFFFFFu, light->GetCullingMask());
    EXPECT_EQ(0, light->GetShadowType());
    EXPECT_EQ(kLightmappingAuto, light->GetLightmapping());
    EXPECT_EQ(30.0f, light->GetSpotAngle());
    EXPECT_EQ(10.0f, light->GetCookieSize());
    EXPECT_EQ(kLightRenderModeAuto, light->GetRenderMode());
    EXPECT_EQ(-1, light->GetShadowSettings().m_Resolution);
    EXPECT_FLOAT_EQ(0.05f, light->GetShadowSettings().m_Bias);
    // Half of 30 degrees.
    EXPECT_NEAR(1.0f / tanf(15.0f * kDeg2Rad), light->GetCotanHalfSpotAngle(), 1e-5f);
    EXPECT_NEAR(1.0f / cosf(15.0f * kDeg2Rad), light->GetInvCosHalfSpotAngle(), 1e-5f);
    EXPECT_EQ(kLightKeywordPoint, light->GetLightKeyword());
}

TEST_F(LightComponentTest, ConsistencyChecksAndSettersClampTheValues)
{
    // Lambdas without captures convert to plain function pointers, which lets a table row carry
    // both the change and the read-back.
    struct Case
    {
        const char* what;
        void (*apply)(Light&);
        float (*read)(const Light&);
        float expected;
    };
    // The setters clamp on their own. The shadow settings are written directly through a
    // reference, so those rows call CheckConsistency to bring the value into range, for example
    // bias 11 down to 10.
    const Case cases[] = {
        { "spot angle 200", [](Light& l) { l.SetSpotAngle(200.0f); }, [](const Light& l) { return l.GetSpotAngle(); }, 179.0f },
        { "spot angle 0.5", [](Light& l) { l.SetSpotAngle(0.5f); }, [](const Light& l) { return l.GetSpotAngle(); }, 1.0f },
        { "range -3", [](Light& l) { l.SetRange(-3.0f); }, [](const Light& l) { return l.GetRange(); }, 0.0f },
        { "intensity 9", [](Light& l) { l.SetIntensity(9.0f); }, [](const Light& l) { return l.GetIntensity(); }, 8.0f },
        { "intensity -1", [](Light& l) { l.SetIntensity(-1.0f); }, [](const Light& l) { return l.GetIntensity(); }, 0.0f },
        { "cookie size -2", [](Light& l) { l.SetCookieSize(-2.0f); }, [](const Light& l) { return l.GetCookieSize(); }, 0.0f },
        { "bias 11", [](Light& l) { l.GetShadowSettings().m_Bias = 11.0f; l.CheckConsistency(); },
          [](const Light& l) { return l.GetShadowSettings().m_Bias; }, 10.0f },
        { "softness 0", [](Light& l) { l.GetShadowSettings().m_Softness = 0.0f; l.CheckConsistency(); },
          [](const Light& l) { return l.GetShadowSettings().m_Softness; }, 1.0f },
        { "softness fade 9", [](Light& l) { l.GetShadowSettings().m_SoftnessFade = 9.0f; l.CheckConsistency(); },
          [](const Light& l) { return l.GetShadowSettings().m_SoftnessFade; }, 5.0f },
    };
    for (const Case& c : cases)
    {
        // A new light for each row keeps one row's change from affecting the next. Exact
        // comparison works because a clamped value is the limit itself.
        Light* light = NewLight(kLightSpot);
        c.apply(*light);
        EXPECT_EQ(c.expected, c.read(*light)) << c.what;
    }
    Light* light = NewLight(kLightSpot);
    // Half of 90 degrees is 45, where the cotangent is 1 and 1 / cos is the square root of 2. Both
    // must be recomputed when the angle changes.
    light->SetSpotAngle(90.0f);
    EXPECT_NEAR(1.0f, light->GetCotanHalfSpotAngle(), 1e-6f);
    EXPECT_NEAR(sqrtf(2.0f), light->GetInvCosHalfSpotAngle(), 1e-5f);
    // The final colour is colour times intensity, alpha included: (1, 0.5, 0.25, 1) x 0.5 gives
    // (0.5, 0.25, 0.125, 0.5).
    light->SetIntensity(0.5f);
    light->SetColor(ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(ColorRGBAf(0.5f, 0.25f, 0.125f, 0.5f), light->GetFinalColor());
}

// A point light takes a cubemap, a directional light a 2D texture and a spot light a square 2D
// texture. An unsuitable cookie reads back as null, and the keyword and light texture fall back to
// those of a light without a cookie.
TEST_F(LightComponentTest, CookiesMustSuitTheLightType)
{
    LogRecorder log;
    Texture2D* flat = NewTexture2D(8, 8);
    Texture2D* wide = NewTexture2D(8, 4);
    Cubemap* cube = NewCubemap();

    Light* point = NewLight(kLightPoint);
    // A rejected cookie leaves the point light on the shared attenuation texture rather than on no
    // texture at all.
    point->SetCookie(flat);
    EXPECT_EQ(nullptr, point->GetCookie());
    EXPECT_EQ(kLightKeywordPoint, point->GetLightKeyword());
    EXPECT_EQ(static_cast<Texture*>(GetAttenuationTexture()), point->GetLightTexture());
    point->SetCookie(cube);
    EXPECT_EQ(cube, point->GetCookie());
    EXPECT_EQ(kLightKeywordPointCookie, point->GetLightKeyword());
    EXPECT_EQ(cube, point->GetLightTexture());

    Light* directional = NewLight(kLightDirectional);
    // Without a cookie, a directional light has its own texture kind; the kind and the keyword
    // must change together once a flat cookie is accepted.
    directional->SetCookie(cube);
    EXPECT_EQ(nullptr, directional->GetCookie());
    EXPECT_EQ(kLightKeywordDirectional, directional->GetLightKeyword());
    EXPECT_EQ(kLightTextureDirectional, directional->GetLightTextureKind());
    directional->SetCookie(flat);
    EXPECT_EQ(kLightKeywordDirectionalCookie, directional->GetLightKeyword());
    EXPECT_EQ(kLightTextureDirectionalCookie, directional->GetLightTextureKind());

    Light* spot = NewLight(kLightSpot);
    // A spot light without its own cookie borrows the one from the render settings, and does so
    // without a warning, hence the count of 0 before the 8 x 4 texture is tried.
    EXPECT_EQ(kLightKeywordSpot, spot->GetLightKeyword());
    EXPECT_EQ(SpotCookieOfRenderSettings(), spot->GetLightTexture());
    EXPECT_EQ(0u, log.Count("Spotlight cookies must be square (width and height must be equal)"));
    // 8 x 4 is not square: the cookie is refused with one logged message and the render-settings
    // cookie stays in use.
    spot->SetCookie(wide);
    EXPECT_EQ(1u, log.Count("Spotlight cookies must be square (width and height must be equal)"));
    EXPECT_EQ(nullptr, spot->GetCookie());
    EXPECT_EQ(SpotCookieOfRenderSettings(), spot->GetLightTexture());
    spot->SetCookie(flat);
    EXPECT_EQ(flat, spot->GetLightTexture());

    for (Object* object : { static_cast<Object*>(flat), static_cast<Object*>(wide), static_cast<Object*>(cube) })
        DestroySingleObject(object);
}

// Covers two separate promises: values survive writing and reading, and the type tree lists the
// fields in a fixed order with fixed sizes and flags. Data written earlier depends on that layout,
// so a reordered field fails here even if the round trip still works.
TEST_F(LightComponentTest, TheSerializedFormRoundTripsInItsFieldOrder)
{
    // Nearly every value set here differs from the defaults, so a field that is not transferred
    // shows up as a default in the loaded light.
    Light* source = NewLight(kLightSpot);
    source->SetColor(ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f));
    source->SetIntensity(2.0f);
    source->SetRange(4.0f);
    source->SetSpotAngle(45.0f);
    source->SetCullingMask(0x30u);
    source->SetRenderMode(kLightRenderModeImportant);
    source->SetLightmapping(kLightmappingBakedOnly);
    source->GetShadowSettings().m_Type = 2;
    dynamic_array<UInt8> bytes(kMemSerialization);
    SerializeObjectToBytes(*source, bytes);

    // Starts as a point light so that the spot type can only come from the bytes.
    Light* loaded = NewLight(kLightPoint);
    DeserializeObjectFromBytes(*loaded, bytes);
    // The keyword and final colour checked below are derived, not among the listed fields, so they
    // have to be right once loading has finished.
    loaded->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_EQ(kLightSpot, loaded->GetType());
    EXPECT_EQ(ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f), loaded->GetColor());
    EXPECT_EQ(2.0f, loaded->GetIntensity());
    EXPECT_EQ(4.0f, loaded->GetRange());
    EXPECT_EQ(45.0f, loaded->GetSpotAngle());
    EXPECT_EQ(0x30u, loaded->GetCullingMask());
    EXPECT_EQ(kLightRenderModeImportant, loaded->GetRenderMode());
    EXPECT_EQ(kLightmappingBakedOnly, loaded->GetLightmapping());
    EXPECT_EQ(2, loaded->GetShadowType());
    EXPECT_EQ(kLightKeywordSpot, loaded->GetLightKeyword());
    // Intensity 2 doubles every channel, alpha too: 0.75 becomes 1.5 and 1 becomes 2, with no
    // clamping to 1.
    EXPECT_EQ(ColorRGBAf(0.5f, 1.0f, 1.5f, 2.0f), loaded->GetFinalColor());

    TypeTree tree;
    BuildTypeTree(*loaded, tree);
    std::string described = DescribeTree(tree);
    // Entries are matched as substrings, so some stop after the field name and leave size, index
    // and flags unchecked. The leading spaces give the nesting depth and tell the shadow settings'
    // m_Type from the light's own.
    const char* const inOrder[] = {
        "Light Base size=99 index=0 array=0 version=3",
        "  UInt8 m_Enabled",
        "  int m_Type size=4 index=5 array=0 version=1 flags=0x800",
        "  ColorRGBA m_Color size=16 index=6 array=0 version=1 flags=0x200800",
        "  float m_Intensity size=4 index=11 array=0 version=1 flags=0x0",
        "  float m_Range size=4 index=12 array=0 version=1 flags=0x800",
        "  float m_SpotAngle size=4 index=13 array=0 version=1 flags=0x800",
        "  float m_CookieSize size=4 index=14 array=0 version=1 flags=0x0",
        "  ShadowSettings m_Shadows size=24 index=15 array=0 version=1 flags=0x0",
        "    int m_Type size=4 index=16 array=0 version=1 flags=0x800",
        "    int m_Resolution size=4 index=17 array=0 version=1 flags=0x0",
        "    float m_Strength",
        "    float m_Bias",
        "    float m_Softness ",
        "    float m_SoftnessFade",
        "  PPtr<Texture> m_Cookie",
        "  bool m_DrawHalo size=1 index=25 array=0 version=1 flags=0x800",
        "  bool m_ActuallyLightmapped size=1 index=26 array=0 version=1 flags=0x4000",
        "  PPtr<Flare> m_Flare",
        "  int m_RenderMode size=4 index=30 array=0 version=1 flags=0x0",
        "  BitField m_CullingMask",
        "  int m_Lightmapping size=4 index=33 array=0 version=1 flags=0x0",
    };
    size_t at = 0;
    for (const char* line : inOrder)
    {
        // Searching from the previous match enforces the order while allowing other lines, such as
        // child fields, in between.
        size_t found = described.find(line, at);
        ASSERT_NE(std::string::npos, found) << line << "\n" << described;
        at = found;
    }
}

// The record's fields change meaning with the type. Point and spot lights store a position with w
// = 1 or a real spot angle, while a directional light stores a direction with w = 0 in the
// position slot; lights other than spots report a spot angle of -1.
TEST_F(LightComponentTest, TheDeviceLightRecordFollowsTheTypeAndTheTransform)
{
    Light* point = NewLight(kLightPoint, Vector3f(1.0f, 2.0f, 3.0f));
    point->SetRange(5.0f);
    VertexLightDesc d = point->GetVertexLightDesc();
    EXPECT_EQ(kLightPoint, d.type);
    EXPECT_EQ(1.0f, d.position[0]);
    EXPECT_EQ(2.0f, d.position[1]);
    EXPECT_EQ(3.0f, d.position[2]);
    EXPECT_EQ(1.0f, d.position[3]);
    EXPECT_EQ(1.0f, d.spotDirection[0]);
    // The expected attenuations fit 25 / (range x range): 25 / 25 = 1 at range 5 here, and 25 /
    // 100 = 0.25 for the spot light below at the default range 10.
    EXPECT_FLOAT_EQ(1.0f, d.quadAtten);
    EXPECT_EQ(-1.0f, d.spotAngle);
    EXPECT_EQ(5.0f, d.range);

    // Cached until something changes; a move makes it new.
    TransformOf(point->GetGameObject())->SetPosition(Vector3f(4.0f, 0.0f, 0.0f));
    // The record was already fetched once before the move, so a stale cached copy would still give
    // x = 1.
    EXPECT_EQ(4.0f, point->GetVertexLightDesc().position[0]);
    EXPECT_EQ(Vector3f(4.0f, 0.0f, 0.0f), point->GetWorldPosition());

    // Turned 90 degrees about y, a light's +z points along world +x.
    Light* spot = NewLight(kLightSpot, Vector3f(0.0f, 1.0f, 0.0f), Vector3f(0.0f, 90.0f, 0.0f));
    spot->SetColor(ColorRGBAf(1.0f, 0.5f, 0.0f, 1.0f));
    d = spot->GetVertexLightDesc();
    EXPECT_NEAR(1.0f, d.spotDirection[0], 1e-6f);
    EXPECT_NEAR(0.0f, d.spotDirection[2], 1e-6f);
    EXPECT_EQ(0.0f, d.spotDirection[3]);
    EXPECT_EQ(30.0f, d.spotAngle);
    EXPECT_FLOAT_EQ(0.25f, d.quadAtten);
    EXPECT_EQ(0.5f, d.color[1]);

    Light* directional = NewLight(kLightDirectional, Vector3f(5.0f, 5.0f, 5.0f), Vector3f(0.0f, 90.0f, 0.0f));
    d = directional->GetVertexLightDesc();
    // The position slot holds the light's forward axis, world +x after the turn; the light's own
    // place at (5, 5, 5) does not appear.
    EXPECT_NEAR(1.0f, d.position[0], 1e-6f);
    EXPECT_NEAR(0.0f, d.position[2], 1e-6f);
    EXPECT_EQ(0.0f, d.position[3]);
    EXPECT_EQ(0.0f, d.quadAtten);
    EXPECT_EQ(-1.0f, d.spotAngle);

    // The slot number passes through unchanged, and the record carries the moved position, x = 4.
    point->SetupVertexLight(2, m_Device);
    ASSERT_EQ(1u, m_Device.lights.size());
    EXPECT_EQ(2, m_Device.lights[0].first);
    EXPECT_EQ(4.0f, m_Device.lights[0].second.position[0]);
}

// Each matrix takes world space to the light's lookup space, so its scale follows from range,
// cookie size or cone angle.
TEST_F(LightComponentTest, TheLightMatrixMapsTheLightVolume)
{
    Light* point = NewLight(kLightPoint, Vector3f(1.0f, 0.0f, 0.0f));
    point->SetRange(2.0f);
    Matrix4x4f m;
    ASSERT_TRUE(point->GetLightMatrix(m));
    // Range 2 scales by 1/2, and the position x = 1 becomes an offset of -0.5. A point at the edge
    // of the range, x = 3, maps to 1.5 - 0.5 = 1.
    Matrix4x4f expected(0.5f, 0, 0, -0.5f, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1);
    ExpectMatrixNear(expected, m);

    Light* directional = NewLight(kLightDirectional);
    // A directional light has no range to scale by, so it gets a matrix only once a cookie gives
    // it a size.
    EXPECT_FALSE(directional->GetLightMatrix(m));
    Texture2D* flat = NewTexture2D(4, 4);
    directional->SetCookie(flat);
    directional->SetCookieSize(4.0f);
    ASSERT_TRUE(directional->GetLightMatrix(m));
    // Cookie size 4 scales by 1/4 and the 0.5 offset centres it: x from -2 to 2 maps to 0 to 1.
    // The z row is zero because depth along the light does not matter.
    ExpectMatrixNear(Matrix4x4f(0.25f, 0, 0, 0.5f, 0, 0.25f, 0, 0.5f, 0, 0, 0, 0, 0, 0, 0, 1), m);

    Light* spot = NewLight(kLightSpot);
    spot->SetSpotAngle(90.0f);
    spot->SetRange(4.0f);
    ASSERT_TRUE(spot->GetLightMatrix(m));
    // The last row makes w = z / 2, so dividing by w projects the cone. At z = 4 the 90-degree
    // cone's edge is x = 4, giving 1 / 2 = 0.5, while z itself maps to 1 at the full range.
    ExpectMatrixNear(Matrix4x4f(0.25f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0, 0.25f, 0, 0, 0, 0.5f, 0), m);
    DestroySingleObject(flat);
}

// Membership needs both an enabled light and an active game object. Each is switched off and on
// separately, and destroying the object must also remove the light, so the manager keeps no
// pointer to it.
TEST_F(LightComponentTest, AnEnabledLightIsInItsManagerWhileActive)
{
    Light* light = NewLight(kLightDirectional);
    EXPECT_TRUE(light->is_attached());
    EXPECT_EQ(1u, m_Manager.GetLightCount());
    EXPECT_EQ(light, m_Manager.GetMainLight());
    light->SetEnabled(false);
    EXPECT_FALSE(light->is_attached());
    EXPECT_EQ(nullptr, m_Manager.GetMainLight());
    light->SetEnabled(true);
    EXPECT_EQ(light, m_Manager.GetMainLight());
    light->GetGameObject()->Deactivate();
    EXPECT_EQ(0u, m_Manager.GetLightCount());
    light->GetGameObject()->Activate();
    // Fetched before the destruction, after which the light must not be touched; only the manager
    // is asked from here on.
    Vorna::GameObject* gameObject = light->GetGameObject();
    DestroyGameObjectHierarchy(gameObject);
    EXPECT_EQ(0u, m_Manager.GetLightCount());
    EXPECT_EQ(nullptr, m_Manager.GetMainLight());
}

// The fixture's hooks log each request, so the exact strings check order and arguments. A halo has
// to be added before it is updated, because the update passes the handle that the add returned.
TEST_F(LightComponentTest, HalosAndFlaresFollowTheLight)
{
    Light* light = NewLight(kLightPoint, Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(HaloFlareCalls().empty());
    light->SetColor(ColorRGBAf(1.0f, 0.5f, 0.0f, 1.0f));
    light->SetIntensity(2.0f);
    // Drops whatever the colour and intensity setters logged, leaving only the calls caused by
    // SetDrawHalo.
    HaloFlareCalls().clear();
    light->SetDrawHalo(true);
    // Colour x (strength 0.5 x intensity 2 x alpha 1); size 0.5 x range 10; layer 0.
    ASSERT_EQ(2u, HaloFlareCalls().size());
    EXPECT_EQ("addHalo", HaloFlareCalls()[0]);
    // Green 0.5 x 255 = 127.5 rounds to 128. The 7 is the fixture's halo handle, and the final 1
    // is the mask bit of layer 0.
    EXPECT_EQ("updateHalo 7 (1, 2, 3) (255, 128, 0, 255) 5 1", HaloFlareCalls()[1]);
    HaloFlareCalls().clear();
    light->SetEnabled(false);
    EXPECT_EQ(std::vector<std::string>({ "deleteHalo 7" }), HaloFlareCalls());
    // 0 stands for no halo, whereas the flare handle below uses -1 for no flare.
    EXPECT_EQ(0, light->GetHaloHandle());

    // A flare reference that resolves to nothing registers no flare.
    HaloFlareCalls().clear();
    light->SetEnabled(true);
    light->SetDrawHalo(false);
    // Enabling the light and turning the halo off may log calls of their own; clearing them
    // isolates the flare assignment.
    HaloFlareCalls().clear();
    light->SetFlareInstanceID(123456);
    EXPECT_TRUE(HaloFlareCalls().empty());
    EXPECT_EQ(-1, light->GetFlareHandle());
}

// The null entry in the middle is skipped without using up a slot, so the two lights land in slots
// 0 and 1. Ambient (0.2, 0.4, 0.6, 0.8) reaches the device as (0.1, 0.2, 0.3, 0.8).
TEST_F(LightComponentTest, SetupVertexLightsHalvesTheAmbientColourButNotItsAlpha)
{
    SetAmbientOfRenderSettings(ColorRGBAf(0.2f, 0.4f, 0.6f, 0.8f));
    Light* a = NewLight(kLightPoint);
    Light* b = NewLight(kLightDirectional);
    const Light* lights[] = { a, nullptr, b };
    SetupVertexLights(lights, 3);
    EXPECT_FLOAT_EQ(0.1f, m_Device.lastAmbient.r);
    EXPECT_FLOAT_EQ(0.2f, m_Device.lastAmbient.g);
    EXPECT_FLOAT_EQ(0.3f, m_Device.lastAmbient.b);
    EXPECT_FLOAT_EQ(0.8f, m_Device.lastAmbient.a);
    ASSERT_EQ(2u, m_Device.lights.size());
    EXPECT_EQ(0, m_Device.lights[0].first);
    EXPECT_EQ(kLightPoint, m_Device.lights[0].second.type);
    EXPECT_EQ(1, m_Device.lights[1].first);
    EXPECT_EQ(kLightDirectional, m_Device.lights[1].second.type);
    // Disabling starts at the number of lights set, so slots left over from an earlier setup are
    // switched off.
    EXPECT_EQ(std::vector<int>({ 2 }), m_Device.disabledFrom);
}

// The list has seven entries: six lights and a null at index 2. With a limit of 4, slots 0 to 3
// are filled from entries 0, 1, 3 and 4, which shows that the limit counts lights set rather than
// entries visited.
TEST_F(LightComponentTest, SetupVertexLightsStopsAtTheDevicesLightCount)
{
    const int savedMaxLights = gGraphicsCaps.maxLights;
    gGraphicsCaps.maxLights = 4;
    std::vector<const Light*> lights;
    for (int i = 0; i < 6; i++)
    {
        lights.push_back(NewLight(kLightPoint));
        if (i == 1)
            lights.push_back(nullptr);
    }
    SetupVertexLights(lights.data(), (int)lights.size());
    // Restored before the assertions, because a failing ASSERT returns from the test at once and
    // would skip this line.
    gGraphicsCaps.maxLights = savedMaxLights;
    ASSERT_EQ(4u, m_Device.lights.size());
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(i, m_Device.lights[i].first);
    // Disabling is still requested when the slots are full, starting at the limit itself.
    EXPECT_EQ(std::vector<int>({ 4 }), m_Device.disabledFrom);
}
