/*
 * Checks how a texture keeps the property sheets it is bound to up to date, and how the global
 * anisotropy limits treat values out of range. The first test binds one texture to two sheets,
 * changes it, destroys it and rebinds a slot. The second captures the log, because out-of-range
 * limits are reported but still stored.
 */
#include <gtest/gtest.h>

#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Tests/Runtime/Graphics/TextureTestSupport.h"
#include "Tests/Runtime/Shaders/ShaderPropertyTestSupport.h"

namespace
{
void ExpectVector(const Vector4f* v, float x, float y, float z, float w)
{
    // A fatal assertion in a helper only leaves the helper, which is enough to avoid the null
    // dereference below.
    ASSERT_NE(nullptr, v);
    EXPECT_FLOAT_EQ(x, v->x);
    EXPECT_FLOAT_EQ(y, v->y);
    EXPECT_FLOAT_EQ(z, v->z);
    EXPECT_FLOAT_EQ(w, v->w);
}
} // namespace

TEST(Texture, SheetSeesTexelSizeUVScaleAndMipBiasAndLetsGoWhenTheTextureDies)
{
    InitializeTextureTestClasses();
    ScopedRecordingDevice device;
    InitShaderPropertyGlobals();
    {
        // The inner block destroys the sheets before the shader property globals are cleaned up.
        Lumaform::PropertySheet sheet, other;
        Texture2D* texture = static_cast<Texture2D*>(Object::CreateObjectByClassID(ClassID(Texture2D), 0, kMemBaseObject, CreateAndRegister));
        ASSERT_TRUE(texture->InitTexture(100, 50, kTexFormatRGBA32, 0, 1));
        TexEnv* env = sheet.SetTexture(PropertyName("_MainTex"), texture);
        other.SetTexture(PropertyName("_Detail"), texture);
        // The texel size uses the power-of-two size: 100 x 50 becomes 128 x 64.
        ExpectVector(sheet.GetVector(PropertyName("_MainTex_TexelSize")), 1.0f / 128, 1.0f / 64, 128, 64);
        EXPECT_EQ(2u, texture->GetTexEnvs().size());

        texture->SetUVScale(0.5f, 0.25f);
        ExpectVector(sheet.GetVector(PropertyName("_MainTex_ST")), 0.5f, 0.25f, 0, 0);
        ExpectVector(other.GetVector(PropertyName("_Detail_ST")), 0.5f, 0.25f, 0, 0);
        texture->SetMipMapBias(-1.5f);
        EXPECT_FLOAT_EQ(-1.5f, env->GetMipBias());

        DestroySingleObject(texture);
        // Destroying the texture must unlink both slots, or they would keep pointing at freed
        // memory.
        EXPECT_FALSE(env->IsListed());
        EXPECT_FALSE(other.GetTexEnv(PropertyName("_Detail"))->IsListed());
        // The slots outlive the texture and can be rebound.
        FakeTexture replacement(77);
        sheet.SetTexture(PropertyName("_MainTex"), &replacement);
        EXPECT_EQ(77u, env->GetEffectiveTextureID().m_ID);
    }
    CleanupShaderPropertyGlobals();
}

TEST(Texture, AnisotropyLimitsAssertOutsideTheirRangeButAreStored)
{
    ImageLogCapture log;
    SetAnisoLimits(0, 17);
    int minimum = -1, maximum = -1;
    GetAnisoLimits(minimum, maximum);
    EXPECT_EQ(0, minimum);
    EXPECT_EQ(17, maximum);
    EXPECT_EQ((std::vector<std::string>{ "gUserMinAniso < 1", "gUserMaxAniso > 16" }), log.Messages());
    // The limits are global, so valid ones are put back for later tests.
    SetAnisoLimits(1, 16);
}
