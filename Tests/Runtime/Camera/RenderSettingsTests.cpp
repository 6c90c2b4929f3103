/*
 * Exercises how scene render settings reach the graphics device, the global property sheet and a
 * camera's clears. The tests share the fixture's settings object and its fake device: a test sets
 * values through the settings or a camera, then reads back what the device recorded. Device
 * counters and lists run on through a test, so later steps either take a difference or clear them
 * first. The last two tests add the skybox, which is drawn in one of two ways depending on the
 * material's pass count.
 */
#include <gtest/gtest.h>

#include <math.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Tests/Runtime/Camera/CameraTestSupport.h"
#include "Tests/Runtime/Serialize/SerializeTestSupport.h"

namespace
{
// An unknown name fails the test but still returns a default vector, so the remaining checks run
// without indexing the table with -1.
Vector4f DeviceVector(const GfxDevice& device, const char* name)
{
    int index = -1;
    EXPECT_TRUE(FindBuiltinVector(name, &index)) << name;
    return index >= 0 ? device.GetBuiltinParamValues().GetVectorParam(index) : Vector4f();
}
} // namespace

TEST_F(CameraTest, FogReachesTheDeviceAndIsOffWhateverTheModeSays)
{
    // The mode is stored while fog is off, but the scene reports mode 0 and a fog factor of 0
    // until SetUseFog(true).
    m_Settings->SetFogMode(1);
    EXPECT_EQ(0, GetSceneFogMode());
    EXPECT_FLOAT_EQ(0.0f, m_Settings->CalcFogFactor(100.0f));
    m_Settings->SetUseFog(true);
    EXPECT_EQ(1, GetSceneFogMode());
    m_Settings->SetLinearFogStart(5.0f);
    m_Settings->SetLinearFogEnd(50.0f);
    m_Settings->SetFogDensity(0.5f);
    m_Settings->SetFogColor(ColorRGBAf(0.25f, 0.5f, 0.75f, 1.0f));
    // The scalars sit in different components: start in w, end in x and density in z. Reading
    // another component would miss the value.
    EXPECT_FLOAT_EQ(5.0f, DeviceVector(m_Device, "vorna_FogStart").w);
    EXPECT_FLOAT_EQ(50.0f, DeviceVector(m_Device, "vorna_FogEnd").x);
    EXPECT_FLOAT_EQ(0.5f, DeviceVector(m_Device, "vorna_FogDensity").z);
    EXPECT_FLOAT_EQ(0.75f, DeviceVector(m_Device, "vorna_FogColor").z);
    // Density 0.5 times distance 2 is 1, so the factor is 1 - 1/e, about 0.632. Linear fog from 5
    // to 50 would give 0 at this distance, so the result shows that density decides here.
    EXPECT_FLOAT_EQ(1.0f - expf(-1.0f), m_Settings->CalcFogFactor(2.0f));
    m_Settings->SetUseFog(false);
    EXPECT_EQ(0, GetSceneFogMode());
}

TEST_F(CameraTest, DensityAndHaloStrengthAreClampedOnLoad)
{
    struct Case
    {
        float loaded, expected;
    } cases[] = { { 1.5f, 1.0f }, { -0.25f, 0.0f }, { 0.3f, 0.3f } };
    // Both values share the range 0 to 1: 1.5 comes back as 1, -0.25 as 0, and 0.3 is left alone.
    for (const Case& c : cases)
    {
        m_Settings->SetFogDensity(c.loaded);
        m_Settings->SetHaloStrength(c.loaded);
        m_Settings->CheckConsistency();
        EXPECT_FLOAT_EQ(c.expected, m_Settings->GetFogDensity());
        EXPECT_FLOAT_EQ(c.expected, m_Settings->GetHaloStrength());
    }
}

TEST_F(CameraTest, AmbientReachesTheDeviceHalved)
{
    m_Settings->Reset();
    m_Settings->SetupAmbient();
    // Alpha is halved along with the colour, so 0.1 and 0.5 on the device stand for 0.2 and 1 in
    // the reset settings.
    EXPECT_FLOAT_EQ(0.1f, m_Device.ambient[0]);
    EXPECT_FLOAT_EQ(0.1f, m_Device.ambient[2]);
    EXPECT_FLOAT_EQ(0.5f, m_Device.ambient[3]);
}

TEST_F(CameraTest, TheSerializedRenderSettingsInTransferOrder)
{
    TypeTree tree;
    TypeTreeTransfer transfer(tree, 0, nullptr, 0);
    m_Settings->TransferTypeTree(transfer);
    std::string names;
    // Children are joined in tree order, with a star after those carrying the simple editor flag.
    // Reordering, renaming or reflagging a transferred field changes the string.
    for (const TypeTree& child : tree)
        names += child.m_Name + (child.m_MetaFlag & kSimpleEditorMask ? "* " : " ");
    EXPECT_EQ("m_Fog* m_FogColor* m_FogMode* m_FogDensity* m_LinearFogStart* m_LinearFogEnd* m_AmbientLight* "
              "m_SkyboxMaterial* m_HaloStrength m_FlareStrength m_HaloTexture m_SpotCookie ",
              names);
}

TEST_F(CameraTest, TheFirstAwakeMakesTheBuiltinTexturesAndPublishesThem)
{
    m_Settings->AwakeAfterLoad(kDidLoadFromDisk);
    ASSERT_NE(nullptr, GetWhiteTexture());
    Lumaform::PropertySheet* global = GetGlobalPropertySheet();
    ASSERT_NE(nullptr, global);
    FastPropertyName attenuation, halo;
    attenuation.Init("_LightTextureB0");
    halo.Init("_HaloFalloff");
    ASSERT_NE(nullptr, global->GetTexEnv(attenuation));
    ASSERT_NE(nullptr, global->GetTexEnv(halo));
    // IDs are compared because the sheet stores a texture binding, not the texture object. The
    // halo name is bound to the default spot cookie.
    EXPECT_EQ(GetAttenuationTexture()->GetTextureID(), global->GetTexEnv(attenuation)->GetTextureID());
    EXPECT_EQ(GetDefaultSpotCookie()->GetTextureID(), global->GetTexEnv(halo)->GetTextureID());
}

TEST_F(CameraTest, ASixPassSkyboxDrawsOneQuadPerFace)
{
    const char* const kSixPasses =
        "Shader \"Test/Six\" { SubShader { Pass { Color (1,0,0,1) } Pass { Color (0,1,0,1) } Pass { Color (0,0,1,1) } "
        "Pass { Color (1,1,0,1) } Pass { Color (0,1,1,1) } Pass { Color (1,0,1,1) } } }";
    Camera* camera = MakeCamera();
    Vorna::Material* six = MakeMaterial(MakeShader(kSixPasses));
    ASSERT_EQ(6, six->GetPassCount());
    NullDynamicVBO& vbo = static_cast<NullDynamicVBO&>(m_Device.GetDynamicVBO());
    // The buffer's draw count keeps running, so only the difference belongs to this skybox.
    const int drawsBefore = vbo.GetDrawCount();
    const Matrix4x4f viewBefore = m_Device.GetViewMatrix();
    Skybox::RenderSkybox(six, *camera);
    EXPECT_EQ(6, vbo.GetDrawCount() - drawsBefore);
    EXPECT_EQ(4u, vbo.GetLastChunkVertices());
    // With six passes the faces go through the dynamic buffer and nothing through immediate mode.
    // The view matrix must be back to its old value afterwards.
    EXPECT_EQ(0, m_Device.immediateBegins);
    EXPECT_TRUE(CompareApproximately(viewBefore, m_Device.GetViewMatrix()));

    // Two passes are not one per face, so this material takes the immediate path, with one begin
    // per pass. The null material after it draws nothing and leaves the count at 2.
    Skybox::RenderSkybox(MakeMaterial(MakeShader("Shader \"Test/Two\" { SubShader { Pass { } Pass { } } }")), *camera);
    EXPECT_EQ(2, m_Device.immediateBegins);
    Skybox::RenderSkybox(nullptr, *camera);
    EXPECT_EQ(2, m_Device.immediateBegins);
}

TEST_F(CameraTest, ClearsFollowTheClearFlags)
{
    Camera* camera = MakeCamera();
    // The camera covers the right half of the target, so the clear must be limited by a scissor
    // starting at x 64, 64 wide and 128 high.
    camera->SetNormalizedViewportRect(Rectf(0.5f, 0, 0.5f, 1));
    struct Case
    {
        UInt32 flags;
        bool skybox;
        int clears;
        uint32_t bits;
    } cases[] = { { 1, false, 1, 7 }, { 1, true, 1, 6 }, { 2, true, 1, 7 }, { 3, false, 1, 6 }, { 4, false, 0, 0 } };
    // Flag 1 clears with bits 7 when there is no skybox, but with 6 when there is one. Flag 2
    // ignores the skybox, flag 3 gives 6 without one, and flag 4 clears nothing.
    for (const Case& c : cases)
    {
        m_Device.clears.clear();
        // A material without a shader is enough here, since DoClear only has to find that a skybox
        // is set.
        m_Settings->SetSkyboxMaterial(c.skybox ? MakeMaterial(nullptr) : nullptr);
        camera->SetClearFlags(c.flags);
        camera->DoClear();
        ASSERT_EQ(size_t(c.clears), m_Device.clears.size()) << c.flags;
        if (c.clears == 0)
            continue;
        EXPECT_EQ(c.bits, m_Device.clears[0].flags) << c.flags << " " << c.skybox;
        EXPECT_EQ(64, m_Device.clears[0].scissor[0]);
        EXPECT_EQ(64, m_Device.clears[0].scissor[2]);
        EXPECT_EQ(128, m_Device.clears[0].scissor[3]);
        EXPECT_FLOAT_EQ(5.0f / 255.0f, m_Device.clears[0].color[3]);
    }
    // DoClear must switch its scissor off again, or later drawing would stay cut to the half view.
    EXPECT_FALSE(m_Device.IsScissorEnabled());

    m_Device.clears.clear();
    m_Device.immediateBegins = 0;
    m_Settings->SetSkyboxMaterial(nullptr);
    // Without a skybox material, or without a camera, the script call does nothing at all.
    Camera::ClearWithSkyboxForScript(true, camera);
    Camera::ClearWithSkyboxForScript(true, nullptr);
    EXPECT_TRUE(m_Device.clears.empty());
    m_Settings->SetSkyboxMaterial(MakeMaterial(MakeShader("Shader \"Test/Sky\" { SubShader { Pass { } } }")));
    // The camera still has flag 4 from the last case, which clears nothing in DoClear. The script
    // call clears all the same, then draws the single sky pass.
    Camera::ClearWithSkyboxForScript(true, camera);
    ASSERT_EQ(1u, m_Device.clears.size());
    EXPECT_EQ(6u, m_Device.clears[0].flags);
    EXPECT_EQ(1, m_Device.immediateBegins);
}
